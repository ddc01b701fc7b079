#!/usr/bin/env bash
# The frame-time table: every frame of the tour drawn as a window without a
# GPU draws it, at 1024x768 and 2560x1440, RUNS times (default 3); each
# figure is the median of the runs. With a second build (say, main's) the
# runs alternate A B A B and the table shows both side by side.
#   tools/frame_bench.sh OUT BUILD [LABEL=BUILD ...]
# Writes OUT/frames.md and OUT/frames.json (tools/frame_table.py).
set -euo pipefail
out=${1:?usage: frame_bench.sh OUT BUILD [LABEL=BUILD ...]}
shift
[ $# -ge 1 ] || { echo "usage: frame_bench.sh OUT BUILD [LABEL=BUILD ...]" >&2; exit 2; }
root=$(cd "$(dirname "$0")/.." && pwd)
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
labels=() builds=()
for b in "$@"; do
  case $b in *=*) labels+=("${b%%=*}"); builds+=("${b#*=}") ;; *) labels+=(now); builds+=("$b") ;; esac
done
args=()
for size in 1024x768 2560x1440; do
  for i in "${!builds[@]}"; do mkdir -p "$out/frames/${labels[$i]}-$size"; done
  for run in $(seq "${RUNS:-3}"); do
    for i in "${!builds[@]}"; do
      dir="$out/frames/${labels[$i]}-$size"
      rm -rf "$work/data"
      echo "frame_bench: ${labels[$i]} at $size, run $run"
      if ! "${builds[$i]}/lagoonetta" --headless --data-dir "$work/data" --window "$size" \
          --script "$root/apps/scripts/tour.script" --frame-times "$dir/$run.tsv" --trace "$dir/$run.jsonl" \
          2>"$work/log" </dev/null; then
        echo "frame_bench: the run failed" >&2; tail -n 20 "$work/log" >&2; exit 1
      fi
    done
  done
  for i in "${!builds[@]}"; do args+=("${labels[$i]} $size=$out/frames/${labels[$i]}-$size"); done
done
/usr/bin/python3 "$root/tools/frame_table.py" "$out/frames" "${args[@]}"
