#!/usr/bin/env bash
# Runs the monkey on several seeds at once: tools/monkey.sh BUILD SECONDS SEED...
set -euo pipefail
if [ $# -lt 3 ]; then
  echo "usage: tools/monkey.sh BUILD SECONDS SEED..." >&2
  exit 2
fi
build=$1; seconds=$2; shift 2
. "$(dirname "$0")/sanitizer_options.sh"
if [ ! -x "$build/lagoonetta" ]; then
  echo "monkey: $build/lagoonetta not found; build first" >&2
  exit 1
fi
out="$build/monkey"
mkdir -p "$out"
pids=()
for seed in "$@"; do
  rm -rf "$out/data-$seed"
  "$build/lagoonetta" --monkey "$seconds" --seed "$seed" --data-dir "$out/data-$seed" >"$out/seed-$seed.log" 2>&1 </dev/null &
  pids+=($!)
done
status=0
i=0
for seed in "$@"; do
  if wait "${pids[$i]}"; then
    echo "monkey: seed $seed, $seconds s of play: clean"
  else
    echo "monkey: seed $seed FAILED:"
    tail -n 60 "$out/seed-$seed.log"
    status=1
  fi
  i=$((i + 1))
done
exit $status
