#!/usr/bin/env bash
# Runs the benchmarks and a few whole-program measurements, then prints
# each figure against its target. A benchmark or a run that fails stops
# here with its log.
#   tools/bench.sh [BUILD]
set -euo pipefail
build=${1:-build-bench}
out=$build/bench
mkdir -p "$out"
root=$(cd "$(dirname "$0")/.." && pwd)

# Runs "$@" with its stderr in LOG; on failure shows the log and stops.
checked() {
  local log=$1; shift
  if ! "$@" 2>"$log" >/dev/null </dev/null; then
    echo "bench: failed: $*" >&2
    tail -n 40 "$log" >&2
    exit 1
  fi
}

echo "bench: micro benchmarks (this takes a minute)"
checked "$out/bench.log" "$build/bench/lagoonetta_bench" --benchmark_format=json --benchmark_out="$out/bench.json" \
  --benchmark_out_format=json --benchmark_min_time=0.2
echo "bench: whole-program runs"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
script="$root/apps/scripts/tour.script"
checked "$out/startup.log" "$build/lagoonetta" --headless --stats --seconds 0 --data-dir "$data"
# The tour with every trace event written, as tools replay it.
checked "$out/tour.log" "$build/lagoonetta" --headless --stats --script "$script" --data-dir "$data" \
  --trace "$out/tour.jsonl"
/usr/bin/python3 "$root/tools/bench_table.py" "$out"
