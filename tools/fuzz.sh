#!/usr/bin/env bash
# Runs each fuzzer (tests/fuzz/fuzz_targets.def) for a while, starting from
# the kept corpus. A crash is saved under the build folder; copy it into
# tests/fuzz/corpus/<folder>/ so the corpus test keeps it fixed.
#   tools/fuzz.sh [BUILD] [SECONDS]      (FUZZ_JOBS fuzzers at once, one a core by default)
set -euo pipefail
build=${1:-build-fuzz}
seconds=${2:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/tools/sanitizer_options.sh"
list="$build/tests/fuzz/targets.txt"
if [ ! -s "$list" ]; then
  echo "fuzz: $list not found; configure with the fuzz preset first (make fuzz)" >&2
  exit 1
fi
# One fuzzer a core at once: each is single-threaded, and CI's time is short.
jobs=${FUZZ_JOBS:-$(nproc 2>/dev/null || echo 2)}

# fuzz_one ENTRY CORPUS: one fuzzer for its time; non-zero when it found a problem.
fuzz_one() {
  local entry=$1 corpus=$2 work="$build/fuzz-work/$1"
  mkdir -p "$work"
  for f in "$root/tests/fuzz/corpus/$corpus/"*; do
    [ -e "$work/${f##*/}" ] || cp -- "$f" "$work/"
  done
  if ! "$build/tests/fuzz/fuzz_$entry" -max_total_time="$seconds" -rss_limit_mb=2048 \
       -artifact_prefix="$build/fuzz-work/crash-$entry-" "$work" >"$build/fuzz-work/$entry.log" 2>&1 </dev/null; then
    echo "fuzz: $entry found a problem; see $build/fuzz-work/$entry.log and $build/fuzz-work/crash-$entry-*"
    tail -n 40 "$build/fuzz-work/$entry.log"
    return 1
  fi
}

status=0
running=0
while read -r entry corpus; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
  echo "fuzz: $entry for ${seconds}s"
  fuzz_one "$entry" "$corpus" &
  running=$((running + 1))
done <"$list"
while [ "$running" -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done
exit $status
