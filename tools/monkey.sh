#!/usr/bin/env bash
# Runs the monkey on several seeds at once: tools/monkey.sh BUILD SECONDS SEED...
set -uo pipefail
build=$1; seconds=$2; shift 2
out="$build/monkey"
mkdir -p "$out"
pids=()
for seed in "$@"; do
  rm -rf "$out/data-$seed"
  ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1} \
    "$build/lagoonetta" --monkey "$seconds" --seed "$seed" --data-dir "$out/data-$seed" >"$out/seed-$seed.log" 2>&1 &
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
