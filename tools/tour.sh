#!/usr/bin/env bash
# Plays the tour (apps/scripts/tour.script) headless on the virtual clock and
# saves a picture of every screen in OUT. Steps for a screen this build does
# not have are left out, so the rest of the road still runs.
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

# A screen exists when starting on it builds it.
has_screen() {
  "$bin" --headless --start "$1" --seconds 0.05 --data-dir "$work/probe" --trace - 2>/dev/null |
    grep -q "\"ev\":\"screen\",\"name\":\"$1\""
}
missing=" "
for s in $(sed -n 's/^# -- screen \([A-Za-z0-9_]*\).*/\1/p' "$script"); do
  has_screen "$s" || missing+="$s "
done
if [ "$missing" != " " ]; then
  echo "tour: this build has no${missing% }; leaving out their steps"
fi
awk -v missing="$missing" '
  /^# -- screen / { if (index(missing, " " $4 " ")) { skipping = 1; next } }
  /^# -- end/     { if (skipping) { skipping = 0; next } }
  !skipping
' "$script" > "$work/tour.script"

mkdir -p "$out"
rm -f "$out"/[0-9][0-9]_*.png
"$bin" --headless --script "$work/tour.script" --screenshot-dir "$out" --data-dir "$work/data" \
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
