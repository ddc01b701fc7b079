#!/usr/bin/env bash
# Runs a command on the current X display with a window manager (fluxbox)
# looking after its windows. Exit 77 (skipped) without fluxbox.
#   with_window_manager.sh COMMAND ARGS...
set -euo pipefail
command -v fluxbox >/dev/null || { echo "no fluxbox: skipped"; exit 77; }
home=$(mktemp -d)
HOME=$home fluxbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm 2>/dev/null; wait $wm 2>/dev/null; rm -rf "$home"' EXIT
# The manager announces itself on the root window once it runs (its first
# start writes its settings, slow on a loaded machine: up to a minute).
for _ in $(seq 600); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || { echo "fluxbox did not start" >&2; exit 1; }
"$@"
