#!/usr/bin/env bash
# Plays the tour script headless and saves a screenshot of each screen.
set -euo pipefail
build=${1:-build}
out=${2:-out/tour}
mkdir -p "$out"
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
  "$build/lagoonetta" --headless --script "$(dirname "$0")/../assets/tour.script" \
  --screenshot-dir "$out" --data-dir "$data" --trace "$out/trace.jsonl"
echo "tour: screenshots in $out/"
ls "$out"/*.png 2>/dev/null || echo "tour: (this build could not draw pictures)"
