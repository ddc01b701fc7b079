#!/usr/bin/python3
"""Prints the benchmark figures against their targets.

Exits 1 when a figure could not be measured (a benchmark reported an error
or a run left no figures); a missed target only fails with BENCH_STRICT=1.
"""
import json
import os
import re
import sys
from pathlib import Path

out = Path(sys.argv[1])
rows = []


def add(name, value, unit, target, ok):
    shown = "n/a" if value is None else f"{value:.3f} {unit}"
    verdict = "n/a" if value is None else ("ok" if ok else "MISSED")
    rows.append((name, shown, target, verdict))


bench = {}
errors = []
try:
    # Each benchmark runs a few times: its time is the median run, so one
    # run disturbed by other work on the machine does not decide the row;
    # the allocation figure is the worst run.
    runs = {}
    for b in json.loads((out / "bench.json").read_text())["benchmarks"]:
        if b.get("error_occurred"):
            errors.append(f"{b['name']}: {b.get('error_message', 'error')}")
            continue
        if b.get("run_type", "iteration") == "iteration":
            runs.setdefault(b.get("run_name", b["name"]), []).append(b)
    for name, rs in runs.items():
        rs = sorted(rs, key=lambda b: b["real_time"])
        b = dict(rs[(len(rs) - 1) // 2])
        if "frames_without_allocation_pct" in b:
            b["frames_without_allocation_pct"] = min(r["frames_without_allocation_pct"] for r in rs)
        b["repetitions"] = len(rs)
        bench[name] = b
except (OSError, ValueError, KeyError) as e:
    errors.append(f"{out / 'bench.json'}: {e}")


def time_us(b):
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}[b["time_unit"]]
    return b["real_time"] * scale


updates = [b for n, b in bench.items() if n.startswith("BM_ScreenUpdate/")]
if updates:
    worst = max(updates, key=time_us)
    add(f"Engine update, busiest screen ({worst.get('label', '?')})", time_us(worst), "us", "<= 17 us", time_us(worst) <= 17)
    steady = min(b.get("frames_without_allocation_pct", 0) for b in updates)
    add("Frames with no heap allocation, no touch (worst screen)", steady, "%", "100 %", steady >= 100)
else:
    add("Engine update, busiest screen", None, "", "<= 17 us", False)
draws = [b for n, b in bench.items() if n.startswith("BM_ScreenDraw/")]
if draws:
    # Every screen has the target, not only the busiest.
    for b in sorted(draws, key=lambda b: int(b["name"].split("/")[1])):
        ms = time_us(b) / 1000
        add(f"Update + software drawing (pixman), {b.get('label', '?')}", ms, "ms", "<= 1.5 ms", ms <= 1.5)
else:
    add("Update + software drawing", None, "", "<= 1.5 ms", False)
# Cost in proportion to pixels: each screen's drawing at 2560x1440 against
# 1024x768, at most 1.2 times pixman's own growth (a full-frame blend).
over = {n.split("/")[1]: time_us(b) for n, b in bench.items() if n.startswith("BM_PixmanOver/")}
large = {n.split("/")[1]: b for n, b in bench.items() if n.startswith("BM_ScreenDrawLarge/")}
if "1024" in over and "2560" in over and large:
    growth = over["2560"] / over["1024"]
    add("pixman's own full-frame blend, 2560x1440 / 1024x768", growth, "x", "(the yardstick)", True)
    for b in sorted(draws, key=lambda b: int(b["name"].split("/")[1])):
        big = large.get(b["name"].split("/")[1])
        if not big:
            continue
        ratio = time_us(big) / time_us(b) if time_us(b) > 0 else 0
        # A screen that paints nothing when steady costs its update alone.
        idle = time_us(b) < 10
        add(f"Drawing at 2560x1440 / 1024x768, {b.get('label', '?')}", ratio, "x",
            f"<= {1.2 * growth:.2f}x" + (" (nothing painted)" if idle else ""), idle or ratio <= 1.2 * growth)
popups = {n.split("/")[1]: time_us(b) / 1000 for n, b in bench.items() if n.startswith("BM_PopupDraw/")}
for width, target in (("1024", 1.0), ("2560", 4.0)):
    ms = popups.get(width)
    add(f"A frame with the exit popup open over the pool ({width} wide)", ms, "ms", f"<= {target:g} ms",
        ms is not None and ms <= target)
builds = [b for n, b in bench.items() if n.startswith("BM_ScreenBuildWarm/")]
if builds:
    worst = max(builds, key=time_us)
    add(f"Screen build, warm cache ({worst.get('label', '?')})", time_us(worst) / 1000, "ms", "<= 2 ms", time_us(worst) <= 2000)
forever = {int(n.split("/")[1]): time_us(b) for n, b in bench.items() if re.match(r"BM_ForeverSequences/\d+$", n)}
for n in sorted(forever):
    target = "<= 1 ms" if n == 10000 else "linear"
    ok = forever[n] <= 1000 if n == 10000 else True
    add(f"{n} sprites with forever sequences, a frame", forever[n] / 1000, "ms", target, ok)
if len(forever) >= 2:
    ns = sorted(forever)
    ratio = (forever[ns[-1]] / ns[-1]) / (forever[ns[0]] / ns[0])
    add("Cost per sprite, largest / smallest count", ratio, "x", "< 3x (1 is linear)", ratio < 3)
peer = {int(n.split("/")[1]): time_us(b) for n, b in bench.items() if re.match(r"BM_PeerSprites/\d+$", n)}
for n in sorted(peer):
    add(f"{n} sprites with the peer's loops and transforms, a frame", peer[n] / 1000, "ms", "see bench-peer", True)
if 10000 in peer and 100000 in peer:
    growth = (peer[100000] / 100000) / (peer[10000] / 10000)
    add("Cost per sprite with the peer's loops, 100,000 / 10,000", growth, "x", "<= 1.5x", growth <= 1.5)
if "BM_TouchDispatch1000" in bench:
    t = time_us(bench["BM_TouchDispatch1000"])
    add("Touch dispatch with 1,000 listeners", t, "us", "<= 20 us", t <= 20)


def stats(name):
    try:
        m = re.search(r"stats: (.*)", (out / name).read_text())
        return dict(kv.split("=") for kv in m.group(1).split()) if m else None
    except OSError:
        return None


def median_of(runs, figure):
    """The median of a figure over the runs that printed it (None if none)."""
    values = sorted(figure(r) for r in runs if r)
    return values[(len(values) - 1) // 2] if values else None


def runs_of(stem):
    return [stats(f"{stem}-{run}.log") for run in (1, 2, 3)]


startup = median_of(runs_of("startup"), lambda s: float(s["startup_ms"]))
add("Start-up to the first drawn frame, headless", startup, "ms", "<= 150 ms", startup is not None and startup <= 150)
tours = [t for t in runs_of("tour") if t and float(t["wall_s"]) > 0]
speed = median_of(tours, lambda t: float(t["game_s"]) / float(t["wall_s"]))
add("Headless replay speed, visit of every screen", speed, "x real time", ">= 2000x", speed is not None and speed >= 2000)
rss = median_of(tours, lambda t: float(t["maxrss_kb"]) / 1024)
add("Peak resident memory, visit of every screen", rss, "MB", "<= 80 MB", rss is not None and rss <= 80)

try:
    m = re.search(r"window_cpu_pct=([0-9.]+)%", (out / "window.time").read_text())
    if m:
        cpu = float(m.group(1))
        add("A window at the title, software GL only (Xvfb), 60 frames a second", cpu, "% of a core", "< 30 %", cpu < 30)
except OSError:
    pass  # no Xvfb here: not measured

# Every frame of the tour as a window draws it (tools/frame_bench.sh); the
# first frame, start-up before any window shows, is left out of the worst.
try:
    frames = json.loads((out / "frames.json").read_text())
except (OSError, ValueError):
    frames = {}
    errors.append(f"{out / 'frames.json'}: no frame times")
for size, worst_target in (("1024x768", 16.7), ("2560x1440", 16.7)):
    kinds = frames.get(f"now {size}", {})
    if size == "1024x768":
        steady = kinds.get("steady play")
        add(f"Frame time, steady play, p99 ({size})", steady and steady[1], "ms", "<= 1 ms", bool(steady) and steady[1] <= 1)
    played = {k: v for k, v in kinds.items() if not k.startswith("start-up")}
    if played:
        kind, v = max(played.items(), key=lambda kv: kv[1][2])
        add(f"Frame time, worst frame of the tour ({size}, {kind})", v[2], "ms", f"<= {worst_target} ms",
            v[2] <= worst_target)
    else:
        add(f"Frame time, worst frame of the tour ({size})", None, "", f"<= {worst_target} ms", False)
try:
    for line in (out / "window_memory.txt").read_text().splitlines():
        _, name, kb = line.split()
        mib = float(kb) / 1024
        what = "the tour" if name == "tour" else name
        add(f"Peak resident memory, a window (Xvfb, pixman), {what}", mib, "MiB", "<= 64 MiB", mib <= 64)
except (OSError, ValueError):
    pass  # no Xvfb here: not measured

# The same table in Markdown, for the README.
with open(out / "table.md", "w") as md:
    md.write("| Figure | Measured | Target | Verdict |\n|---|---|---|---|\n")
    for name, shown, target, verdict in rows:
        md.write(f"| {name} | {shown} | {target.replace('<=', '≤').replace('>=', '≥')} | {verdict} |\n")

w = max(len(r[0]) for r in rows)
print(f"{'Figure'.ljust(w)}  {'Measured':>18}  {'Target':>16}  Verdict")
for name, shown, target, verdict in rows:
    print(f"{name.ljust(w)}  {shown:>18}  {target:>16}  {verdict}")

for e in errors:
    print(f"bench: error: {e}", file=sys.stderr)
missing = [r[0] for r in rows if r[3] == "n/a"]
missed = [r[0] for r in rows if r[3] == "MISSED"]
if missed:
    print(f"bench: {len(missed)} of {len(rows)} targets MISSED")
else:
    print(f"bench: all {len(rows)} targets met")
if errors or missing:
    print(f"bench: {len(missing)} figures could not be measured", file=sys.stderr)
    sys.exit(1)
if missed and os.environ.get("BENCH_STRICT") == "1":
    sys.exit(1)
