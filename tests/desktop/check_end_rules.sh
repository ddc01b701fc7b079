#!/usr/bin/env bash
# What ends a run, on the headless program, the frame-time run and a window
# (SDL's offscreen driver): --seconds, the script's end, its quit, and the game's
# end request. The splash's timer is cancelled at the end of a run, so the
# trace's last time is when the run ended.
#   check_end_rules.sh PROGRAM
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

printf 'wait 1\n' >"$work/short.script"
printf 'wait 0.5\nquit\nwait 3\n' >"$work/quit.script"
# The title takes the back key after one second; a run that goes on dumps.
printf 'wait 1.5\nkey back\nwait 2\ndump\n' >"$work/back.script"

# front   options                         script  ends at (game s; <S: by S)  dumps
# A script counts its waits in frames; a window's frame may step less
# than 1/60 s, so its quit is only bounded.
cases=(
  "headless --seconds=1                   -       1.0  -"
  "window   --seconds=1                   -       1.0  -"
  "headless --seconds=5                   short   1.0  -"
  "window   --seconds=2                   short   2.0  -"
  "headless --seconds=5                   quit    0.5  -"
  "frames   --seconds=1                   -       1.0  -"
  "frames   -                             quit    0.5  -"
  "window   --seconds=5                   quit    <0.6 -"
  "headless --start=MainScreen            back    -    yes"
  "window   --seconds=5,--start=MainScreen back   -    no"
)
n=0
for c in "${cases[@]}"; do
  read -r front opts script at dumps <<<"$c"
  n=$((n + 1))
  args=(--data-dir "$work/data" --trace "$work/$n.jsonl")
  [ "$opts" = - ] || { IFS=, read -ra extra <<<"$opts" && args+=("${extra[@]}"); }
  [ "$script" = - ] || args+=(--script "$work/$script.script")
  case $front in
    headless) args+=(--headless) ;;
    frames) args+=(--frame-times "$work/$n.tsv") ;;
    window) args+=(--window 320x240) ;;
  esac
  "$bin" "${args[@]}" 2>"$work/$n.err" || fail "case $n ($c) exited with $?: $(cat "$work/$n.err")"
  if [ "${at:0:1}" = "<" ]; then
    last=$(tail -1 "$work/$n.jsonl" | sed -n 's/^{"t":\([0-9.]*\),.*/\1/p')
    awk -v t="$last" -v at="${at:1}" 'BEGIN { exit !(t < at) }' || fail "case $n ($c) ended at t=$last"
  elif [ "$at" != - ]; then
    last=$(tail -1 "$work/$n.jsonl" | sed -n 's/^{"t":\([0-9.]*\),.*/\1/p')
    # The real clock ends on the first frame at or after the time.
    awk -v t="$last" -v at="$at" 'BEGIN { exit !(t >= at - 0.0005 && t <= at + 1 / 60 + 0.0005) }' ||
      fail "case $n ($c) ended at t=$last"
  fi
  case $dumps in
    yes) grep -q '"ev":"dump"' "$work/$n.jsonl" || fail "case $n ($c) stopped before its script's end" ;;
    no) ! grep -q '"ev":"dump"' "$work/$n.jsonl" || fail "case $n ($c) went on after the game's end" ;;
  esac
done
echo "ok: $n cases"
