#!/usr/bin/env bash
# Opens the game in a window where there is a display; otherwise says so
# and plays the headless tour, saving a screenshot of every screen.
set -euo pipefail
build=${1:-build}
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$build/lagoonetta" --window 1024x768
fi
echo "run: no display found (DISPLAY and WAYLAND_DISPLAY are unset); playing the headless tour instead"
exec "$(dirname "$0")/tour.sh" "$build" out/tour
