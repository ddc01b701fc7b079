#!/usr/bin/python3
"""Prints our sprite loop against the peer's: bench_peer_table.py OURS.json PEER.txt

Each side counts the median of its runs (the same statistic on both). Goals: at least 50 times cheaper than the peer at 1,000 and 10,000 sprites,
and our cost per sprite at 100,000 at most 1.5 times that at 10,000. Exits 1
when a figure is missing; BENCH_STRICT=1 also fails on a missed goal.
"""
import json
import os
import re
import statistics
import sys

ours = {}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    m = re.match(r"BM_PeerSprites/(\d+)", b.get("run_name", b["name"]))
    if m and b.get("run_type", "iteration") == "iteration" and not b.get("error_occurred"):
        scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[b["time_unit"]]
        ours.setdefault(int(m.group(1)), []).append(b["real_time"] * scale)
peer = {}
for line in open(sys.argv[2]):
    m = re.search(r"sprites=(\d+) .*us_per_frame=([0-9.]+)", line)
    if m:
        peer.setdefault(int(m.group(1)), []).append(float(m.group(2)))
runs = {n: (len(ours.get(n, [])), len(peer.get(n, []))) for n in set(ours) | set(peer)}
ours = {n: statistics.median(v) for n, v in ours.items()}
peer = {n: statistics.median(v) for n, v in peer.items()}

missed = 0
print(f"{'Sprites':>8}  {'Runs (peer, ours)':>17}  {'Peer us/frame':>14}  {'Ours us/frame':>14}  {'Peer / ours':>12}  Goal")
for n in sorted(set(ours) | set(peer)):
    p, o = peer.get(n), ours.get(n)
    ratio = p / o if p and o else None
    goal = ""
    if n in (1000, 10000) and ratio is not None:
        ok = ratio >= 50
        missed += not ok
        goal = ">= 50x " + ("ok" if ok else "MISSED")
    shown = lambda v, f: "-" if v is None else f.format(v)
    print(f"{n:>8}  {f'{runs[n][1]}, {runs[n][0]}':>17}  {shown(p, '{:.1f}'):>14}  {shown(o, '{:.1f}'):>14}  {shown(ratio, '{:.1f}x'):>12}  {goal}")
if 10000 in ours and 100000 in ours:
    growth = (ours[100000] / 100000) / (ours[10000] / 10000)
    ok = growth <= 1.5
    missed += not ok
    print(f"Our cost per sprite, 100,000 / 10,000 sprites: {growth:.2f}x (goal <= 1.5x) {'ok' if ok else 'MISSED'}")
if not ours or not peer:
    print("bench-peer: figures missing", file=sys.stderr)
    sys.exit(1)
if missed and os.environ.get("BENCH_STRICT") == "1":
    sys.exit(1)
