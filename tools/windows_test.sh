#!/usr/bin/env bash
# The Windows program under Wine against the Linux one:
#   windows_test.sh NATIVE_BUILD WINDOWS_BUILD [OUT]
# - the headless traces of the tour and of every visit script, on seeds 1
#   and 2, byte for byte;
# - the title's picture: headless, pixel for pixel; in a window on a
#   virtual X server (Xvfb), against the native window's picture of the
#   same frame (a window's clock is real, so animated parts may be a frame
#   apart: at most 1 % of the pixels may differ by more than 10 %);
# - the same refusals of a settings file that is a folder or does not parse,
#   and of hostile asset files over the pack (too large, a folder, bombs);
# - settings under %APPDATA%\Lagoonetta, and in a folder with non-ASCII
#   letters in its name;
# - the data folder held (not movable) while the program runs; a folder open
#   to all refused as on Linux, and (as root) another user's; another
#   writer's entries kept
#   while the program saves beside it (tools/settings_writer.py);
# - a short kill test (tools/kill_test.sh): a save killed mid-write leaves
#   the old file or the new one.
# OUT (default WINDOWS_BUILD/windows-test) keeps the pictures and the screen.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
native=$(realpath "${1:?usage: windows_test.sh NATIVE_BUILD WINDOWS_BUILD [OUT]}")
win=$(realpath "${2:?usage: windows_test.sh NATIVE_BUILD WINDOWS_BUILD [OUT]}")
out=$(realpath -m "${3:-$win/windows-test}")
tools/setup.sh wine wine64 xvfb xauth x11-utils imagemagick unzip

zip=$(ls "$win"/lagoonetta-*-windows-x64.zip 2>/dev/null | head -1)
[ -n "$zip" ] || { echo "windows_test: no zip in $win (make windows first)" >&2; exit 1; }
work=$(mktemp -d)
xvfb=
cleanup() {
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  WINEPREFIX=$WINEPREFIX wineserver -k 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$out"
unzip -q "$zip" -d "$work"
exe=$(ls "$work"/lagoonetta-*/lagoonetta.exe)
# A prefix of our own, kept between runs (its first start takes seconds).
export WINEPREFIX=${WINEPREFIX:-$win/wineprefix} WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export SDL_AUDIODRIVER=dummy
wine_run() { wine "$exe" "$@"; }
native_run() { SDL_VIDEODRIVER=offscreen "$native/lagoonetta" "$@"; }
fail() { echo "FAIL: $*" >&2; exit 1; }
wine_run --version | grep -q '^lagoonetta ' || fail "the Windows program does not start under Wine"

# run WHO NAME ARGS...: one headless run with a fresh data folder.
run() {
  local who=$1 name=$2
  shift 2
  rm -rf "$work/data"
  "${who}_run" --headless --data-dir "$work/data" --trace "$work/$who-$name.jsonl" "$@" 2>"$work/log" ||
    { cat "$work/log" >&2; fail "$who $name exited with an error"; }
}

declare -A start=([bath]=BathView [pool]=Pool_View [spa]=Princess_Phase3 [party]=DanceParty)
traces=0
for seed in 1 2; do
  for who in native wine; do run "$who" "tour-$seed" --seed "$seed" --script "$root/apps/scripts/tour.script"; done
  cmp -s "$work/native-tour-$seed.jsonl" "$work/wine-tour-$seed.jsonl" || fail "tour trace differs on seed $seed"
  traces=$((traces + 1))
  for script in "$root"/tests/activities/*/*.script; do
    activity=$(basename "$(dirname "$script")")
    name="$(basename "$script" .script)-$seed"
    for who in native wine; do run "$who" "$name" --seed "$seed" --start "${start[$activity]}" --script "$script"; done
    cmp -s "$work/native-$name.jsonl" "$work/wine-$name.jsonl" || fail "trace of $name differs"
    traces=$((traces + 1))
  done
done
echo "windows_test: $traces traces byte-identical with the Linux program's"

# The same refusals, in the same words: a settings file that is a folder,
# and one that does not parse, are set aside and the game plays on. Both
# programs get the same path, so their traces must be the same bytes.
for who in native wine; do
  for case in folder garbage; do
    rm -rf "$work/refusal"
    mkdir -p "$work/refusal"
    if [ $case = folder ]; then mkdir "$work/refusal/settings.xml"; else printf 'garbage<<<' >"$work/refusal/settings.xml"; fi
    "${who}_run" --headless --seconds 1 --data-dir "$work/refusal" --trace "$work/$who-refusal-$case.jsonl" 2>/dev/null ||
      fail "$who stopped on a $case settings file"
    [ -e "$work/refusal/settings.xml.unreadable" ] || fail "$who did not keep the $case settings file aside"
  done
done
for case in folder garbage; do
  cmp -s "$work/native-refusal-$case.jsonl" "$work/wine-refusal-$case.jsonl" || fail "the $case refusal differs"
done
echo "windows_test: a settings file that is a folder or does not parse is refused as on Linux"

# Hostile files laid over the pack: each refused with the same line as on
# Linux (the budgets checked on what was opened), and the game plays on.
ov="$work/overlay"
corpus="$root/tests/fuzz/corpus"
mkdir -p "$ov/fonts" "$ov/main screen.mp3"
cp "$corpus/picture/frame-bomb.gif" "$ov/main_bg01.png"
cp "$corpus/picture/scan-bomb.jpg" "$ov/ice_cream_1.png"
cp "$corpus/sound/one-hertz.wav" "$ov/play button.mp3"
truncate -s 3G "$ov/ice_cream_3.png" "$ov/fonts/default.ttf" "$ov/radio_music_part_2.plist"
printf 'wait 1\ntap 843 324\nwait 2\nquit\n' >"$work/hostile.script"
for who in native wine; do
  "${who}_run" --headless --start MainScreen --script "$work/hostile.script" --assets "$ov" --data-dir "$work/h-$who" \
    --trace "$work/$who-hostile.jsonl" 2>"$work/$who-hostile.raw" || fail "$who stopped on hostile asset files"
  tr -d '\r' <"$work/$who-hostile.raw" >"$work/$who-hostile.log"
done
for line in "image too large: ice_cream_3.png" "font unreadable: $ov/fonts/default.ttf (larger than" \
  "particle file unreadable: radio_music_part_2.plist (larger than" "asset skipped: $ov/main screen.mp3 is a folder"; do
  grep -qF "$line" "$work/wine-hostile.log" || fail "no \"$line\": $(cat "$work/wine-hostile.log")"
done
cmp -s "$work/native-hostile.log" "$work/wine-hostile.log" || fail "hostile asset files are told otherwise than on Linux"
cmp -s "$work/native-hostile.jsonl" "$work/wine-hostile.jsonl" || fail "the trace among hostile asset files differs"
echo "windows_test: hostile asset files are refused in the same lines as on Linux"

# The title after 6 s, headless (pixman, the virtual clock) and in a window.
printf 'wait 6\nscreenshot title\nquit\n' >"$work/title.script"
for who in native wine; do
  mkdir -p "$work/headless-$who"
  "${who}_run" --headless --data-dir "$work/d-$who" --script "$work/title.script" --screenshot-dir "$work/headless-$who"
done
differ=$(compare -metric AE "$work/headless-native/title.png" "$work/headless-wine/title.png" null: 2>&1 || true)
[ "$differ" = 0 ] || fail "the headless title differs in $differ pixels"
echo "windows_test: the headless title is pixel for pixel the Linux one"

display=:$((90 + RANDOM % 400))
Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
mkdir -p "$work/window-native" "$work/window-wine"
SDL_VIDEODRIVER=x11 "$native/lagoonetta" --data-dir "$work/w-native" --script "$work/title.script" \
  --screenshot-dir "$work/window-native" 2>/dev/null
# The screen itself while the Windows program shows the title.
wine "$exe" --data-dir "$work/w-wine" --script "$work/title.script" --screenshot-dir "$work/window-wine" \
  --stats 2>"$work/window.log" &
game=$!
sleep 5
import -window root "$out/wine-screen.png" 2>/dev/null || true
wait "$game" || fail "the Windows program's window run failed: $(cat "$work/window.log")"
grep -q '^window: video windows' "$work/window.log" || fail "no window: $(cat "$work/window.log")"
cp "$work/window-native/title.png" "$out/title-native.png"
cp "$work/window-wine/title.png" "$out/title-wine.png"
pixels=$(identify -format '%[fx:w*h]' "$out/title-wine.png")
differ=$(compare -metric AE -fuzz 10% "$out/title-native.png" "$out/title-wine.png" "$out/title-difference.png" 2>&1 || true)
echo "windows_test: window title: $differ of $pixels pixels differ by more than 10 % ($(head -1 "$work/window.log"))"
[ "$differ" -le $((pixels / 100)) ] || fail "the window's title differs from the native one in $differ pixels"
kill "$xvfb" 2>/dev/null || true
xvfb=
unset DISPLAY

# Settings where Windows keeps them, and in a folder named in other letters.
appdata=$(wine cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')
wine_run --headless --seconds 1 >/dev/null 2>&1
settings=$(winepath -u "$appdata\\Lagoonetta\\settings.xml" 2>/dev/null)
[ -f "$settings" ] || fail "no settings in %APPDATA%\\Lagoonetta ($settings)"
odd="$work/Zoë Юля 和子"
wine_run --headless --seconds 1 --data-dir "$odd/data" >/dev/null 2>&1
[ -f "$odd/data/settings.xml" ] || fail "no settings in a folder with non-ASCII letters"
echo "windows_test: settings saved in %APPDATA%\\Lagoonetta and under \"$(basename "$odd")\""

# While the program runs, its data folder is held: Windows will not move
# it away (nor so let a link take its place); once it is done, it moves.
rm -rf "$work/held" "$work/held-moved"
mkdir "$work/held"
wine "$exe" --headless --seconds 100000 --data-dir "$work/held" --trace "$work/held.jsonl" >/dev/null 2>&1 &
game=$!
for _ in $(seq 400); do grep -q '"ev":"scene"' "$work/held.jsonl" 2>/dev/null && break; sleep 0.05; done
move_held() { wine cmd /c move "$(winepath -w "$work/held")" "$(winepath -w "$work/held-moved")" >/dev/null 2>&1 || true; }
move_held
kill "$game" 2>/dev/null || true
wait "$game" 2>/dev/null || true
[ -d "$work/held" ] && [ ! -e "$work/held-moved" ] || fail "the data folder was moved while the program ran"
move_held
[ -d "$work/held-moved" ] || fail "the data folder could not be moved after the run either: the check proves nothing"

# A folder open to everyone to write in is refused, in the same words.
for who in native wine; do
  rm -rf "$work/open" && mkdir "$work/open" && chmod 0777 "$work/open"
  "${who}_run" --headless --seconds 1 --data-dir "$work/open" --trace "$work/$who-open.jsonl" 2>"$work/$who-open.log" ||
    fail "$who stopped on a folder open to all"
  [ ! -e "$work/open/settings.xml" ] || fail "$who saved in a folder open to all"
done
grep -q 'refused (anyone may write in it)' "$work/wine-open.log" || fail "no refusal: $(cat "$work/wine-open.log")"
cmp -s "$work/native-open.jsonl" "$work/wine-open.jsonl" || fail "the refusal of a folder open to all differs"
# Another user's folder (only root can hand one away): refused too, the
# owner named as Windows names users.
if [ "$(id -u)" -eq 0 ]; then
  rm -rf "$work/theirs" && mkdir "$work/theirs" && chown nobody "$work/theirs"
  wine_run --headless --seconds 1 --data-dir "$work/theirs" 2>"$work/wine-theirs.log" >/dev/null ||
    fail "the program stopped on another user's folder"
  grep -q 'refused (it belongs to another user (S-1-' "$work/wine-theirs.log" ||
    fail "another user's folder not refused: $(cat "$work/wine-theirs.log")"
  [ ! -e "$work/theirs/settings.xml" ] || fail "the program saved in another user's folder"
fi

# Two writers at once lose none of each other's entries: the program saving
# 300 times, and a tool adding entries under the same lock meanwhile.
for i in $(seq 300); do echo "host ScaleMyView $((80 + i % 20))"; done >"$work/saves.script"
echo "host ScaleMyView 77" >>"$work/saves.script"
rm -rf "$work/two"
wine_run --headless --seconds 0 --data-dir "$work/two" >/dev/null 2>&1
wine_run --headless --script "$work/saves.script" --data-dir "$work/two" >/dev/null 2>&1 &
game=$!
written=$(tools/settings_writer.py "$work/two" folder.lock "$game")
wait "$game" || fail "the program saving beside another writer failed"
kept=$(grep -c '"tool-' "$work/two/settings.xml" || true)
[ "$kept" = "$written" ] || fail "$kept of the other writer's $written entries kept"
grep -q 'key="Scale_Ratio" type="float" value="0.76"' "$work/two/settings.xml" || fail "the program's last save is lost"
echo "windows_test: the data folder is held while the program runs; a folder open to all$([ "$(id -u)" -eq 0 ] && echo " or another user's") is refused;" \
  "beside another writer, its $written entries and ours are kept"

KILL_TEST_LAUNCHER=wine KILL_TEST_PROGRAM=$exe KILL_TEST_WINDOW_MS=1500 \
  tools/kill_test.sh "$win" "${KILL_TRIALS:-20}"
echo "windows_test: ok"
