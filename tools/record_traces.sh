#!/usr/bin/env bash
# Records the headless traces a behaviour-keeping change must leave
# byte-identical: the tour, every visit script, each screen started with a
# dump every 0.1 s, and the monkey on a few seeds.
#   tools/record_traces.sh BUILD OUT        (MONKEY_SECONDS, MONKEY_SEEDS)
# Compare two recordings with: diff -r OUT_BEFORE OUT_AFTER
set -euo pipefail
build=${1:?usage: record_traces.sh BUILD OUT}
out=${2:?usage: record_traces.sh BUILD OUT}
root=$(cd "$(dirname "$0")/.." && pwd)
bin="$build/lagoonetta"
[ -x "$bin" ] || { echo "record_traces: $bin not found; build first" >&2; exit 1; }
export SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen} SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# run NAME ARGS...: one headless run with a fresh data folder.
run() {
  local name=$1; shift
  rm -rf "$work/data"
  "$bin" --headless --data-dir "$work/data" --trace "$out/$name.jsonl" "$@" 2>"$work/log" || {
    echo "record_traces: $name failed" >&2; cat "$work/log" >&2; exit 1; }
}

run tour --script "$root/apps/scripts/tour.script"
declare -A start=([bath]=BathView [pool]=Pool_View [spa]=Princess_Phase3 [party]=DanceParty)
for script in "$root"/tests/activities/*/*.script; do
  activity=$(basename "$(dirname "$script")")
  run "visit_$(basename "$script" .script)" --start "${start[$activity]}" --script "$script"
done
# Each screen on its own, dumped every 0.1 s for 20 s.
dumps="$work/dumps.script"
for _ in $(seq 200); do printf 'wait 0.1\ndump\n'; done > "$dumps"
for screen in SplashScreen MainScreen LevelSelection BathView Pool_View Princess_Phase3 DanceParty; do
  run "screen_$screen" --start "$screen" --script "$dumps"
done
for seed in ${MONKEY_SEEDS:-1 2 3 4 5 6}; do
  run "monkey_$seed" --seed "$seed" --monkey "${MONKEY_SECONDS:-300}"
done
echo "record_traces: $(ls "$out" | wc -l) traces, $(cat "$out"/*.jsonl | wc -c) bytes in $out"
