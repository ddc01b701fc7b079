#!/usr/bin/env bash
# The program run as a player or a script runs it: quiet by default, debug
# lines on request, a folder of one's own art laid over the pack, and each
# missing file named once.
#   check_program.sh PROGRAM PACK
set -euo pipefail
bin=$1 pack=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
run() { "$bin" --headless --data-dir "$work/data" "$@"; }

# A tap on the title, then the whole scene.
printf 'wait 0.5\ntap 100 100\nwait 0.1\ndump\n' >"$work/tap.script"

# Quiet by default; the trace keeps the debug lines all the same.
run --start MainScreen --script "$work/tap.script" --trace "$work/quiet.jsonl" 2>"$work/quiet.err"
[ ! -s "$work/quiet.err" ] || fail "a default run printed: $(head -3 "$work/quiet.err")"
grep -q '"tag":"debug","text":"[-0-9.]*,[-0-9.]*","level":"debug"' "$work/quiet.jsonl" ||
  fail "the trace lacks the title's debug line"
run --start MainScreen --script "$work/tap.script" --log-level=debug 2>"$work/debug.err"
grep -q '^\[debug\] [-0-9.]*,[-0-9.]*$' "$work/debug.err" || fail "--log-level=debug did not show the tap's line"
grep -q '^\[GoogleAnalyticsJni\] Failed to find static method' "$work/debug.err" ||
  fail "--log-level=debug did not show the analytics lookups"

# Own art: the title's background replaced by a small picture, and a
# misspelt name reported.
mkdir -p "$work/art"
cp "$pack/Icon.png" "$work/art/main_bg01.png"
cp "$pack/Icon.png" "$work/art/main_bg1.png"
run --start MainScreen --script "$work/tap.script" --assets="$work/art" --trace "$work/art.jsonl" 2>"$work/art.err"
grep -q "overrides 1 of the built-in pack's files" "$work/art.err" || fail "no override count: $(cat "$work/art.err")"
grep -q "1 files in .* match no file of the pack .*main_bg1.png" "$work/art.err" || fail "the stray file was not named"
grep '"ev":"dump"' "$work/art.jsonl" | grep -q '"image":"main_bg01.png"[^}]*"box":\[[^]]*,114\]' ||
  fail "the background was not drawn from the own art (114 high)"
if grep '"ev":"log"' "$work/art.jsonl" | grep -q 'not found'; then fail "files missing with an overlay"; fi
run --assets "$work/nowhere" --seconds 0.1 2>"$work/nowhere.err" && fail "a missing --assets folder was accepted"
grep -q "asset folder not found" "$work/nowhere.err" || fail "no message for a missing --assets folder"

# An empty pack: every missing file is named, once.
mkdir -p "$work/bin/assets"
cp "$bin" "$work/bin/lagoonetta"
printf 'wait 0.5\ntap 512 200\nwait 3\nkey back\nwait 2\ntap 512 200\nwait 3\n' >"$work/around.script"
(cd "$work" && bin/lagoonetta --headless --start MainScreen --script "$work/around.script" --data-dir "$work/data" \
  --trace "$work/empty.jsonl" 2>/dev/null)
grep '"ev":"log"' "$work/empty.jsonl" | grep 'not found' | sed 's/^{"t":[0-9.]*,//' | sort >"$work/missing"
[ -s "$work/missing" ] || fail "an empty pack reported nothing missing"
dups=$(uniq -d "$work/missing")
[ -z "$dups" ] || fail "missing files named more than once: $(echo "$dups" | head -3)"
echo ok
