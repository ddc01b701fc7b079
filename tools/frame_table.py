#!/usr/bin/python3
"""The frame-time table: p50, p99 and max of each kind of frame of the tour.

  tools/frame_table.py OUT LABEL=DIR [LABEL=DIR ...]

Each DIR holds runs N.tsv (from `lagoonetta --frame-times`) with N.jsonl,
the trace of the same run. Frames are told apart by the trace: a screen
change runs from the frame that builds the new screen to 10 frames after
the fade (if any) ends; the exit popup from its opening to the next
screen; the party's dance from the radio's music to its end; the first
frame (start-up, before any window shows) apart; every other frame is
steady play. Each figure is the median over the runs. Writes OUT.md
(Markdown, printed too) and OUT.json ({label: {kind: [p50, p99, max]}}).
"""
import json
import statistics
import sys
from pathlib import Path

SCREENS = {"SplashScreen": "splash", "MainScreen": "title", "LevelSelection": "level selection",
           "BathView": "bath", "Pool_View": "pool", "Princess_Phase3": "spa", "DanceParty": "party"}
AFTER_CHANGE = 10 / 60


def kinds(trace):
    """(start, end, kind) spans of game time."""
    spans, events = [], [json.loads(line) for line in open(trace)]
    shown, change, popup, dance = None, None, None, None
    for e in events:
        t, ev, name = e["t"], e["ev"], e.get("name")
        if ev == "screen" and name in SCREENS:
            if popup is not None:
                spans.append((popup, t, "exit popup"))
                popup = None
            change = (t, f"change: {SCREENS.get(shown, 'start')} to {SCREENS[name]}")
            shown = name
        elif ev == "scene" and change:
            spans.append((change[0], t + AFTER_CHANGE, change[1]))
            change = None
        elif ev == "screen" and name == "YES_NO_Popup":
            popup = t
        elif ev == "effect" and e.get("file") == "radio music.mp3":
            dance = t
        elif ev == "timer" and name == "stopRadioParticle" and e.get("what") == "fire" and dance is not None:
            spans.append((dance, t, "party dance"))
            dance = None
    return spans


def frames(path):
    with open(path) as f:
        next(f)
        return [(float(t), float(ms)) for _, t, ms in (line.split("\t") for line in f)]


def pct(values, p):
    v = sorted(values)
    return v[min(len(v) - 1, int(round(p / 100 * (len(v) - 1))))]


def run_figures(tsv, trace):
    spans = kinds(trace)
    by_kind = {}
    for i, (t, ms) in enumerate(frames(tsv)):
        kind = "start-up (first frame)" if i == 0 else next(
            (k for a, b, k in spans if a - 1e-3 <= t <= b + 1e-3), "steady play")
        by_kind.setdefault(kind, []).append(ms)
    return {k: (pct(v, 50), pct(v, 99), max(v), len(v)) for k, v in by_kind.items()}


def figures(folder):
    runs = [run_figures(tsv, tsv.with_suffix(".jsonl")) for tsv in sorted(Path(folder).glob("*.tsv"))]
    out = {}
    for kind in runs[0]:
        got = [r[kind] for r in runs if kind in r]
        out[kind] = [statistics.median(g[i] for g in got) for i in range(3)] + [got[0][3]]
    return out


def main():
    out = Path(sys.argv[1])
    labels, results = [], {}
    for arg in sys.argv[2:]:
        label, folder = arg.split("=", 1)
        labels.append(label)
        results[label] = figures(folder)
    kinds_seen = {k for r in results.values() for k in r}
    order = ["steady play", "start-up (first frame)"] + sorted(k for k in kinds_seen if k.startswith("change")) + [
        "exit popup", "party dance"]
    rows = ["| Frames | n | " + " | ".join(f"{l}: p50 / p99 / max ms" for l in labels) + " |",
            "|---|---|" + "---|" * len(labels)]
    for k in order:
        if k not in kinds_seen:
            continue
        cells = [("%.2f / %.2f / %.2f" % tuple(results[l][k][:3])) if k in results[l] else "-" for l in labels]
        n = next(results[l][k][3] for l in labels if k in results[l])
        rows.append(f"| {k} | {n} | " + " | ".join(cells) + " |")
    out.with_suffix(".md").write_text("\n".join(rows) + "\n")
    out.with_suffix(".json").write_text(json.dumps({l: {k: v[:3] for k, v in r.items()} for l, r in results.items()}))
    print("\n".join(rows))


if __name__ == "__main__":
    main()
