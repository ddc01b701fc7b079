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

echo "bench: micro benchmarks, ${BENCH_REPETITIONS:-5} runs each (this takes a few minutes)"
checked "$out/bench.log" "$build/bench/lagoonetta_bench" --benchmark_format=json --benchmark_out="$out/bench.json" \
  --benchmark_out_format=json --benchmark_min_time=0.2 --benchmark_repetitions="${BENCH_REPETITIONS:-5}"
echo "bench: whole-program runs"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
script="$root/apps/scripts/tour.script"
# Three runs of each; the table takes the median.
for run in 1 2 3; do
  checked "$out/startup-$run.log" "$build/lagoonetta" --headless --stats --seconds 0 --data-dir "$data"
  # The tour with every trace event written, as tools replay it.
  checked "$out/tour-$run.log" "$build/lagoonetta" --headless --stats --script "$script" --data-dir "$data" \
    --trace "$out/tour.jsonl"
done
# A window at the title on a display with only software GL (Xvfb): CPU
# time of one core, start-up included.
rm -f "$out/window.time"
if command -v xvfb-run >/dev/null && [ -x /usr/bin/time ]; then
  echo "bench: a window at the title under Xvfb, 10 s"
  checked "$out/window.log" env SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" \
    /usr/bin/time -f "window_cpu_pct=%P" -o "$out/window.time" \
    "$build/lagoonetta" --start MainScreen --seconds 10 --data-dir "$data"
fi
echo "bench: frame times, every frame of the tour drawn as a window without a GPU draws it, 3 runs at 2 sizes"
checked "$out/frames.log" "$root/tools/frame_bench.sh" "$out" "$build"
rm -f "$out/window_memory.txt"
if command -v xvfb-run >/dev/null && [ -x /usr/bin/time ]; then
  echo "bench: window memory under Xvfb, each screen 7 s, then the tour (about 3 minutes)"
  checked "$out/window_memory.log" "$root/tools/window_memory.sh" "$build" "$out/window_memory.txt"
fi
/usr/bin/python3 "$root/tools/bench_table.py" "$out"
echo "bench: the table in Markdown: $out/table.md"
