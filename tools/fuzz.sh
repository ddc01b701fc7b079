#!/usr/bin/env bash
# Runs each fuzzer for a while, starting from the kept corpus. A crash is
# saved under the build folder; copy it into tests/fuzz/corpus/<kind>/ so
# the corpus test keeps it fixed.
set -euo pipefail
build=${1:-build-fuzz}
seconds=${2:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
declare -A kinds=([particleFile]=plist [settingsFile]=defaults [scriptText]=script [hostStrings]=host
                 [imageHeader]=image [scriptPlay]=play)
status=0
for entry in particleFile settingsFile scriptText hostStrings imageHeader scriptPlay; do
  work="$build/fuzz-work/$entry"
  mkdir -p "$work"
  cp -n "$root/tests/fuzz/corpus/${kinds[$entry]}/"* "$work/" 2>/dev/null || true
  echo "fuzz: $entry for ${seconds}s"
  if ! ASAN_OPTIONS=detect_leaks=0 "$build/tests/fuzz/fuzz_$entry" -max_total_time="$seconds" -rss_limit_mb=2048 \
       -artifact_prefix="$build/fuzz-work/crash-$entry-" "$work" >"$build/fuzz-work/$entry.log" 2>&1; then
    echo "fuzz: $entry found a problem; see $build/fuzz-work/$entry.log and $build/fuzz-work/crash-$entry-*"
    status=1
  fi
done
exit $status
