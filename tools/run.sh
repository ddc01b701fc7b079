#!/usr/bin/env bash
# Opens the game in a 1024 x 768 window where there is a display; otherwise
# says so and plays the headless tour, saving a screenshot of every screen.
#   tools/run.sh [BUILD] [program options...]
set -euo pipefail
build=${1:-build}
[ $# -gt 0 ] && shift
if [ ! -x "$build/lagoonetta" ]; then
  echo "run: $build/lagoonetta not found; build first (make build)" >&2
  exit 1
fi
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  if why=$("$build/lagoonetta" --check-display 2>&1); then
    exec "$build/lagoonetta" --window 1024x768 "$@"
  fi
  # The last line is the program's reason; SDL may say more before it.
  echo "run: the display (DISPLAY=${DISPLAY:-} WAYLAND_DISPLAY=${WAYLAND_DISPLAY:-}) cannot be opened: ${why##*$'\n'}; playing the headless tour instead"
else
  echo "run: no display found (DISPLAY and WAYLAND_DISPLAY are unset); playing the headless tour instead"
fi
exec "$(dirname "$0")/tour.sh" "$build" out/tour
