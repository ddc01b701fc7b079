#!/usr/bin/env bash
# The back key on the title hands over to the host. With no Java host to
# take it a window run ends, as a phone's home screen would take over; a
# headless run goes on so a script can carry on; with the Java host the
# window stays.
#   check_back_key.sh PROGRAM     (under a virtual X server)
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
# The title takes the back key after one second.
printf 'wait 1.5\nkey back\nwait 20\ndump\n' >"$work/back.script"
# The script's last line dumps the scene: a run that got there went on.
went_on() { grep -q '"ev":"dump"' "$1"; }
handed_over() { grep -q "\"method\":\"getInstance\",\"signature\":\"()V\",\"args\":\[\],\"found\":$2" "$1"; }

"$bin" --window 640x480 --seconds 30 --start MainScreen --script "$work/back.script" --data-dir "$work/data" \
  --trace "$work/window.jsonl" 2>"$work/window.err" || fail "window run exited with $?: $(cat "$work/window.err")"
grep -q '"ev":"screen","name":"MainScreen"' "$work/window.jsonl" || fail "no title screen"
handed_over "$work/window.jsonl" false || fail "the back key did not reach the host"
grep -q '"ev":"director","state":"end"' "$work/window.jsonl" || fail "no end asked for"
! went_on "$work/window.jsonl" || fail "the window run went on after the back key"

"$bin" --headless --start MainScreen --script "$work/back.script" --data-dir "$work/data" \
  --trace "$work/headless.jsonl" 2>/dev/null
handed_over "$work/headless.jsonl" false || fail "headless: the back key did not reach the host"
went_on "$work/headless.jsonl" || fail "the headless run stopped at the back key"

printf 'wait 1.5\nkey back\nwait 1\ndump\nquit\n' >"$work/short.script"
"$bin" --window 640x480 --seconds 30 --java-host --start MainScreen --script "$work/short.script" --data-dir "$work/data" \
  --trace "$work/java.jsonl" 2>"$work/java.err" || fail "java run exited with $?: $(cat "$work/java.err")"
if handed_over "$work/java.jsonl" true; then
  went_on "$work/java.jsonl" || fail "the Java host took the back key but the window closed"
else
  echo "note: no Java host in this build; its case is left out"
fi
echo ok
