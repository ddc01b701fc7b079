#!/usr/bin/env bash
# Peak resident memory of a window (Xvfb: a display without a GPU, so
# pixman draws): each screen started on its own for SECONDS_EACH (default
# 7; the splash moves on at 8 s), and the whole tour. Prints
# "window_rss_kb SCREEN KB" lines to OUT.
#   tools/window_memory.sh BUILD OUT
set -euo pipefail
build=${1:?usage: window_memory.sh BUILD OUT}
out=${2:?usage: window_memory.sh BUILD OUT}
root=$(cd "$(dirname "$0")/.." && pwd)
command -v xvfb-run >/dev/null && [ -x /usr/bin/time ] || { echo "window_memory: needs xvfb-run and /usr/bin/time" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
: >"$out"
# peak NAME ARGS...: one window run, its peak RSS appended to OUT.
peak() {
  local name=$1; shift
  rm -rf "$work/data"
  if ! env -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x1024x24" \
      /usr/bin/time -f "%M" -o "$work/rss" "$build/lagoonetta" --data-dir "$work/data" "$@" \
      >"$work/log" 2>&1 </dev/null; then
    echo "window_memory: $name failed" >&2; tail -n 20 "$work/log" >&2; exit 1
  fi
  echo "window_rss_kb $name $(tail -n 1 "$work/rss")" | tee -a "$out"
}
for screen in SplashScreen MainScreen LevelSelection BathView Pool_View Princess_Phase3 DanceParty; do
  peak "$screen" --start "$screen" --seconds "${SECONDS_EACH:-7}"
done
# A window goes on after its script ends: the tour takes 152 s of game time.
peak tour --script "$root/apps/scripts/tour.script" --seconds 155
