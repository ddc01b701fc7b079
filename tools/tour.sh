#!/usr/bin/env bash
# Plays the tour (apps/scripts/tour.script) headless on the virtual clock and
# saves a picture of every screen in OUT.
#   tools/tour.sh [BUILD] [OUT]      (TOUR_TRACE=FILE keeps the trace)
set -euo pipefail
build=${1:-build}
out=${2:-out/tour}
root=$(cd "$(dirname "$0")/.." && pwd)
script="$root/apps/scripts/tour.script"
bin="$build/lagoonetta"
if [ ! -x "$bin" ]; then
  echo "tour: $bin not found; build first (make build)" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

mkdir -p "$out"
rm -f "$out"/[0-9][0-9]_*.png
"$bin" --headless --script "$script" --screenshot-dir "$out" --data-dir "$work/data" \
  --trace "${TOUR_TRACE:-$work/trace.jsonl}" 2>"$work/log" || {
  status=$?
  cat "$work/log" >&2
  exit $status
}
shots=("$out"/[0-9][0-9]_*.png)
if [ -e "${shots[0]}" ]; then
  echo "tour: ${#shots[@]} screenshots in $out/"
  printf '  %s\n' "${shots[@]}"
else
  echo "tour: no screenshots were written (this build cannot draw pictures)" >&2
  exit 1
fi
