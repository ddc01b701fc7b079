#!/usr/bin/env bash
# The mix of a monkey run, heard: tools/mix_check.sh BUILD SECONDS SEED
# Plays SECONDS of the monkey headless (fast, with its trace), then replays
# its sound requests through the SDL mixer in real time on SDL's disk driver
# (so this takes SECONDS of wall time) and measures the file the mixer wrote.
# Exit 1 when a sample reaches full scale.
set -euo pipefail
if [ $# -ne 3 ]; then
  echo "usage: tools/mix_check.sh BUILD SECONDS SEED" >&2
  exit 2
fi
build=$1; seconds=$2; seed=$3
for program in lagoonetta mix_replay; do
  if [ ! -x "$build/$program" ]; then
    echo "mix_check: $build/$program not found; build first" >&2
    exit 1
  fi
done
out="$build/mix_check"
rm -rf "$out"
mkdir -p "$out"
"$build/lagoonetta" --headless --monkey "$seconds" --seed "$seed" --data-dir "$out/data" --trace "$out/monkey.trace" \
  >"$out/monkey.log" 2>&1 </dev/null
echo "mix_check: $seconds s of the monkey on seed $seed traced; replaying its sound in real time"
# Quiet the disk driver's own notice; keep the mixer's line and the figures.
status=0
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$out/mix.f32" "$build/mix_replay" --assets "$build/assets" "$out/monkey.trace" \
  2> >(grep -v "disk i/o audio driver\|Writing to file" >&2) </dev/null || status=$?
rm -f "$out/mix.f32"  # 200 MB for ten minutes
exit $status
