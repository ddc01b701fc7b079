#!/usr/bin/env bash
# Runs the benchmarks and a few whole-program measurements, then prints
# each figure against its target.
set -euo pipefail
build=${1:-build-bench}
out=$build/bench
mkdir -p "$out"
echo "bench: micro benchmarks (this takes a minute)"
"$build/bench/lagoonetta_bench" --benchmark_format=json --benchmark_out="$out/bench.json" \
  --benchmark_out_format=json --benchmark_min_time=0.2 >/dev/null 2>"$out/bench.log" || true
echo "bench: whole-program runs"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
script="$(dirname "$0")/../apps/scripts/tour.script"
"$build/lagoonetta" --headless --stats --seconds 0 --data-dir "$data" 2>"$out/startup.log" >/dev/null || true
"$build/lagoonetta" --headless --stats --script "$script" --data-dir "$data" 2>"$out/tour.log" >/dev/null || true
/usr/bin/python3 "$(dirname "$0")/bench_table.py" "$out"
