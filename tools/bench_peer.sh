#!/usr/bin/env bash
# Runs the peer engine's sprite loop and ours side by side and prints the
# ratios: tools/bench_peer.sh [BUILD]
#   PEER_SIZES   sprite counts the peer runs (default "1000 10000"; add
#                100000 for the largest, which takes the peer minutes to set up)
#   PEER_FRAMES  frames the peer times (default 300)
#   PEER_RUNS    runs of the peer at each count (default 3)
#   PEER_DIR     the peer's project (default ../shared/peers/godot-sprites)
# Ours always runs 1,000, 10,000 and 100,000 sprites, five times each. Each
# side counts the median of its runs, the same statistic for both.
set -euo pipefail
build=${1:-build-bench}
root=$(cd "$(dirname "$0")/.." && pwd)
sizes=${PEER_SIZES:-1000 10000}
frames=${PEER_FRAMES:-300}
runs=${PEER_RUNS:-3}
peer_src=${PEER_DIR:-$root/../shared/peers/godot-sprites}
[ -d "$peer_src" ] || peer_src=/work/shared/peers/godot-sprites
out="$build/bench-peer"
mkdir -p "$out"

if ! command -v godot3-server >/dev/null; then
  "$root/tools/setup.sh" godot3-server
fi
if [ ! -f "$peer_src/project.godot" ]; then
  echo "bench-peer: no peer project at $peer_src (set PEER_DIR)" >&2
  exit 1
fi
# The peer writes into its project folder; the shared one is read-only.
rm -rf "$out/peer"
cp -r "$peer_src" "$out/peer"
chmod -R u+w "$out/peer"

echo "bench-peer: ours (1,000 / 10,000 / 100,000 sprites)"
if ! "$build/bench/lagoonetta_bench" --benchmark_filter='^BM_PeerSprites/' --benchmark_min_time=0.3 --benchmark_repetitions=5 \
     --benchmark_format=json --benchmark_out="$out/ours.json" --benchmark_out_format=json \
     >/dev/null 2>"$out/ours.log" </dev/null; then
  echo "bench-peer: our benchmark failed:" >&2
  tail -n 40 "$out/ours.log" >&2
  exit 1
fi

: >"$out/peer.txt"
for n in $sizes; do
  for run in $(seq "$runs"); do
    echo "bench-peer: peer, $n sprites, $frames frames (run $run of $runs)"
    log="$out/peer-$n-$run.log"
    if ! LANG=C.UTF-8 godot3-server --path "$out/peer" --fixed-fps 60 -- --n="$n" --frames="$frames" \
         >"$log" 2>&1 </dev/null; then
      echo "bench-peer: the peer failed at $n sprites:" >&2
      tail -n 20 "$log" >&2
      exit 1
    fi
    # A missing line is reported below, with the log's name.
    line=$(grep -m1 '^peer sprites=' "$log") || {
      echo "bench-peer: the peer printed no timing at $n sprites; see $log" >&2
      exit 1
    }
    echo "$line" >>"$out/peer.txt"
  done
done
/usr/bin/python3 "$root/tools/bench_peer_table.py" "$out/ours.json" "$out/peer.txt"
