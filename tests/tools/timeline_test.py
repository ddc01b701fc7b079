#!/usr/bin/env python3
"""tools/trace_timeline.py draws a bath visit with every channel, keeps
working past lines that are not events, and refuses an empty trace.
  timeline_test.py PROGRAM SOURCE_DIR WORK_DIR"""
import os
import subprocess
import sys
import xml.etree.ElementTree as ET

program, source, work = sys.argv[1:4]
os.makedirs(work, exist_ok=True)
tool = [sys.executable, os.path.join(source, "tools", "trace_timeline.py")]
trace = os.path.join(work, "bath.jsonl")
failures = []


def check(ok, what):
    if not ok:
        failures.append(what)


subprocess.run([program, "--headless", "--start", "BathView", "--script",
                os.path.join(source, "tests", "activities", "bath", "bath_visit.script"), "--data-dir",
                os.path.join(work, "data"), "--trace", trace], check=True, stderr=subprocess.DEVNULL)
with open(trace, encoding="utf-8") as f:
    lines = f.readlines()

svg = os.path.join(work, "bath.svg")
subprocess.run(tool + [trace, "-o", svg, "--title", "bath"], check=True)
root = ET.parse(svg).getroot()
texts = [t.text for t in root.iter("{http://www.w3.org/2000/svg}text")]
for row in ("screens", "music", "effects", "host calls", "touches", "timers", "random", "game seconds"):
    check(row in texts, "row %s missing" % row)
check("BathView" in texts, "the bath scene is not labelled")
tips = " ".join(t.text or "" for t in root.iter("{http://www.w3.org/2000/svg}title"))
for needle in ("touch 1:", "timer SetTouchON", "random drip pace", "pitch 1", "host "):
    check(needle in tips, "no tooltip with %r" % needle)

# Bad lines are skipped and counted; the picture is still drawn.
mixed = os.path.join(work, "mixed.jsonl")
with open(mixed, "w", encoding="utf-8") as f:
    f.write("not json\n[1, 2]\n" + "".join(lines[:50]) + '{"t": "x", "ev": "scene"}\n')
r = subprocess.run(tool + [mixed], capture_output=True, text=True)
check(r.returncode == 0 and r.stdout.startswith("<svg"), "a trace with bad lines was not drawn")
check("skipped 3 line(s)" in r.stderr, "bad lines were not counted: %r" % r.stderr)

# Nothing to draw, or nothing to read: a clear message and status 1.
empty = os.path.join(work, "empty.jsonl")
open(empty, "w").close()
for path in (empty, os.path.join(work, "missing.jsonl")):
    r = subprocess.run(tool + [path], capture_output=True, text=True)
    check(r.returncode == 1 and "trace_timeline:" in r.stderr and not r.stdout, "%s was not refused" % path)

for f in failures:
    print("FAIL:", f)
sys.exit(1 if failures else 0)
