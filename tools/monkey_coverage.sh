#!/usr/bin/env bash
# How far the monkey gets: tools/monkey_coverage.sh BUILD SECONDS SEEDS
# plays seeds 1..SEEDS for SECONDS of game time each (8 at once) and counts
# the seeds on which each activity and the exit popup were visited and each
# activity was completed at least once.
set -euo pipefail
build=$1; seconds=$2; seeds=$3
out="$build/monkey-coverage"
rm -rf "$out"; mkdir -p "$out"
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} SDL_VIDEODRIVER=${SDL_VIDEODRIVER:-offscreen}
seq 1 "$seeds" | xargs -P 8 -I{} sh -c \
  '"$1" --monkey "$2" --seed {} --data-dir "$3/data-{}" >"$3/seed-{}.log" 2>&1 || echo "monkey: seed {} FAILED (see $3/seed-{}.log)"' \
  _ "$build/lagoonetta" "$seconds" "$out"
failed=$(grep -L "no invariant broken" "$out"/seed-*.log | wc -l)
# "monkey: activities visited and completed: BathView 7/3, Pool_View 14/8, ..."
grep -h "^monkey: activities visited and completed:" "$out"/seed-*.log | sed 's/.*completed: //; s/,//g' |
  awk -v seeds="$seeds" -v failed="$failed" '
    { for (i = 1; i <= NF; i += 2) { split($(i + 1), vc, "/"); name[i] = $i
        if (vc[1] > 0) visited[$i]++; if (vc[2] > 0) done[$i]++; total[$i] += vc[2] } }
    END { printf "monkey coverage over %d seeds (%d failed):\n", seeds, failed
      for (i = 1; i in name; i += 2) { n = name[i]
        printf "  %-16s visited on %3d seeds, completed on %3d seeds, %4d completions\n", n, visited[n], done[n], total[n] } }'
popup=$(grep -h "^monkey: seconds per screen:" "$out"/seed-*.log | grep -vc "exit popup 0 (opened 0 times)" || true)
echo "  exit popup       opened on $popup seeds"
grep -h "^monkey: seconds per screen:" "$out"/seed-*.log | sed 's/.*screen: //; s/,//g; s/exit popup/ExitPopup/; s/ (opened.*//' |
  awk '{ for (i = 1; i < NF; i += 2) s[$i] += $(i + 1) } END { printf "  mean seconds per seed:"
    for (k in s) printf " %s %.0f", k, s[k] / NR; printf "\n" }'
[ "$failed" -eq 0 ]
