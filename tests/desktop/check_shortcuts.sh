#!/usr/bin/env bash
# Every shortcut beside its plain path: the tour and every visit script
# played with all shortcuts on, all off, and only the exact ones on. The
# traces are byte-identical in all three, and the pictures of the exact
# shortcuts are those of the plain paths, byte for byte.
#   check_shortcuts.sh PROGRAM ROOT
set -euo pipefail
bin=$1 root=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# The shortcuts that are not exact (their pictures keep the reference bound).
inexact=${INEXACT_SHORTCUTS:-kept-places,stacked-blends}

declare -A start=([bath]=BathView [pool]=Pool_View [spa]=Princess_Phase3 [party]=DanceParty)
runs=("tour|$root/apps/scripts/tour.script|")
for script in "$root"/tests/activities/*/*.script; do
  activity=$(basename "$(dirname "$script")")
  runs+=("$(basename "$script" .script)|$script|${start[$activity]}")
done

# play MODE DISABLE: every run with REEF_DISABLE set to DISABLE.
play() {
  local mode=$1 disable=$2 entry name script screen
  for entry in "${runs[@]}"; do
    IFS='|' read -r name script screen <<<"$entry"
    local out="$work/$mode/$name"
    mkdir -p "$out/shots"
    rm -rf "$work/data"
    REEF_DISABLE=$disable "$bin" --headless --data-dir "$work/data" --trace "$out/trace.jsonl" \
      --screenshot-dir "$out/shots" --script "$script" ${screen:+--start "$screen"} 2>"$out/log" ||
      fail "$name with REEF_DISABLE=$disable: $(tail -3 "$out/log")"
  done
}
play on ""
play off all
play exact "$inexact"

for entry in "${runs[@]}"; do
  IFS='|' read -r name _ _ <<<"$entry"
  for mode in off exact; do
    cmp -s "$work/on/$name/trace.jsonl" "$work/$mode/$name/trace.jsonl" ||
      fail "$name: the trace with shortcuts $mode differs from the one with all on"
  done
  shots=("$work/off/$name/shots"/*.png)
  [ -e "${shots[0]}" ] || fail "$name took no picture"
  for shot in "${shots[@]}"; do
    cmp -s "$shot" "$work/exact/$name/shots/$(basename "$shot")" ||
      fail "$name: $(basename "$shot") with the exact shortcuts on differs from the plain paths' picture"
  done
  echo "$name: traces identical, ${#shots[@]} pictures identical"
done
