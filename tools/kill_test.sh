#!/usr/bin/env bash
# Kills the real program with SIGKILL at random instants while it saves
# its settings again and again, and checks after every trial that the file
# is byte for byte one the program wrote whole: the old or the new, never
# a torn one.   tools/kill_test.sh BUILD TRIALS [SEED]
# KILL_TEST_PROGRAM (default BUILD/lagoonetta) and KILL_TEST_LAUNCHER (such
# as wine) test another program; KILL_TEST_WINDOW_MS (default 400) is how
# long after its start the kill may come.
set -euo pipefail
build=$1; trials=$2; RANDOM=${3:-15}
bin=${KILL_TEST_PROGRAM:-$build/lagoonetta}
launcher=${KILL_TEST_LAUNCHER:-}
window_ms=${KILL_TEST_WINDOW_MS:-400}
work="$build/kill-test"
rm -rf "$work"; mkdir -p "$work"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}

values=$(seq 80 99)
# Each host call saves: 2000 saves, the scale changing every time.
for i in $(seq 1 100); do for v in $values; do echo "host ScaleMyView $v"; done; done >"$work/saves.script"

# Every whole file a save can leave: start-up's and one for each value.
known="$work/known"
: >"$known"
for v in "" $values; do
  rm -rf "$work/one"
  if [ -n "$v" ]; then echo "host ScaleMyView $v" >"$work/one.script"; else : >"$work/one.script"; fi
  $launcher "$bin" --headless --script "$work/one.script" --data-dir "$work/one" >/dev/null 2>&1
  sha256sum <"$work/one/settings.xml" | cut -d' ' -f1 >>"$known"
done
sort -u -o "$known" "$known"

data="$work/data"
$launcher "$bin" --headless --seconds 0 --data-dir "$data" >/dev/null 2>&1  # the file exists before the first kill
torn=0; never=0
for trial in $(seq 1 "$trials"); do
  $launcher "$bin" --headless --script "$work/saves.script" --data-dir "$data" >/dev/null 2>&1 &
  pid=$!
  # Anywhere from start-up to well into the saves.
  ms=$((RANDOM % window_ms))
  sleep "$((ms / 1000)).$(printf '%03d' $((ms % 1000)))"
  if kill -KILL "$pid" 2>/dev/null; then :; else never=$((never + 1)); fi
  wait "$pid" 2>/dev/null || true
  file="$data/settings.xml"
  if [ ! -f "$file" ] || ! grep -qx "$(sha256sum <"$file" | cut -d' ' -f1)" "$known"; then
    torn=$((torn + 1))
    cp "$file" "$work/torn-$trial.xml" 2>/dev/null || true
    echo "kill test: trial $trial left a file the program never wrote whole (kept as $work/torn-$trial.xml)"
  fi
  if ls "$data" | grep -q unreadable; then
    echo "kill test: trial $trial: the next start found the file unreadable"; torn=$((torn + 1))
  fi
done
left=$(ls "$data" | grep -c '\.tmp-' || true)
echo "kill test: $trials trials, $torn torn files, $never runs ended before their kill, $left temporary files left"
[ "$torn" -eq 0 ] && [ "$left" -le 1 ]
