#!/usr/bin/env bash
# Runs each fuzzer (tests/fuzz/fuzz_targets.def) for a while, starting from
# the kept corpus. A crash is saved under the build folder; copy it into
# tests/fuzz/corpus/<folder>/ so the corpus test keeps it fixed.
#   tools/fuzz.sh [BUILD] [SECONDS]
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
status=0
while read -r entry corpus; do
  work="$build/fuzz-work/$entry"
  mkdir -p "$work"
  for f in "$root/tests/fuzz/corpus/$corpus/"*; do
    [ -e "$work/${f##*/}" ] || cp -- "$f" "$work/"
  done
  echo "fuzz: $entry for ${seconds}s"
  if ! "$build/tests/fuzz/fuzz_$entry" -max_total_time="$seconds" -rss_limit_mb=2048 \
       -artifact_prefix="$build/fuzz-work/crash-$entry-" "$work" >"$build/fuzz-work/$entry.log" 2>&1 </dev/null; then
    echo "fuzz: $entry found a problem; see $build/fuzz-work/$entry.log and $build/fuzz-work/crash-$entry-*"
    tail -n 40 "$build/fuzz-work/$entry.log"
    status=1
  fi
done <"$list"
exit $status
