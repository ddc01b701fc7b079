#!/usr/bin/env python3
"""Draws a trace (JSON Lines, see the README) as an SVG timeline: one row a
channel (screens, music, effects, host calls, touches, timers, random
draws), game seconds along the bottom. Hovering a mark shows its event.

  tools/trace_timeline.py TRACE [-o OUT.svg] [--from S] [--to S] [--width PX]

TRACE '-' reads standard input; without -o the picture goes to standard
output. Lines that are not JSON objects are skipped and counted on stderr.
"""
import argparse
import json
import math
import sys
from xml.sax.saxutils import escape

LABEL_W = 120      # the channel names on the left
LANE_H = 16        # one lane of marks
ROW_GAP = 10
CHAR_W = 6.2       # rough width of one character of the 10 px label font
AXIS_H = 34

COLOURS = {
    "screens": "#4c72b0", "music": "#8172b2", "effects": "#dd8452", "host": "#55a868",
    "touches": "#c44e52", "timers": "#937860", "random": "#8c8c8c",
}


class Row:
    """A channel: spans and marks packed into lanes so labels do not overlap."""

    def __init__(self, key, title, lanes):
        self.key, self.title, self.lanes = key, title, lanes
        self.items = []  # (start, end or None, label, tip, style)

    def span(self, start, end, label, tip, style="bar"):
        self.items.append((start, end, label, tip, style))

    def mark(self, t, label, tip, style="tick"):
        self.items.append((t, None, label, tip, style))


def read_events(stream):
    events, bad = [], 0
    for line in stream:
        line = line.strip()
        if not line:
            continue
        try:
            e = json.loads(line)
        except ValueError:
            bad += 1
            continue
        if not isinstance(e, dict) or not isinstance(e.get("t"), (int, float)) or "ev" not in e:
            bad += 1
            continue
        events.append(e)
    return events, bad


def build_rows(events, end_time):
    screens = Row("screens", "screens", 2)
    music = Row("music", "music", 1)
    effects = Row("effects", "effects", 4)
    host = Row("host", "host calls", 2)
    touches = Row("touches", "touches", 1)
    timers = Row("timers", "timers", 4)
    draws = Row("random", "random", 2)

    scene_at, scene_name = None, None
    music_at, music_file = None, None
    loops = {}      # effect id -> (start, file)
    touch_at = {}   # finger id -> (start, x, y)
    pending = {}    # timer name -> start of its wait

    def end_scene(t):
        if scene_at is not None:
            screens.span(scene_at, t, scene_name or "(unnamed)", "scene " + (scene_name or ""))

    def end_music(t):
        if music_at is not None:
            music.span(music_at, t, music_file, "music " + music_file)

    for e in events:
        t, ev = e["t"], e["ev"]
        if ev == "scene":
            end_scene(t)
            scene_at, scene_name = t, e.get("name", "")
        elif ev == "screen":
            screens.mark(t, e.get("name", ""), "screen built: %s" % e.get("name", ""), "dot")
        elif ev == "music":
            end_music(t)
            music_at, music_file = t, str(e.get("file", ""))
        elif ev == "music_stop":
            end_music(t)
            music_at = None
        elif ev == "effect":
            f = str(e.get("file", ""))
            tip = "effect %s (id %s, pitch %s, pan %s, gain %s)" % (
                f, e.get("id"), e.get("pitch", 1), e.get("pan", 0), e.get("gain", 1))
            if e.get("loop"):
                loops[e.get("id")] = (t, f, tip)
            else:
                effects.mark(t, f.rsplit(".", 1)[0], tip)
        elif ev == "effect_stop" and e.get("id") in loops:
            start, f, tip = loops.pop(e.get("id"))
            effects.span(start, t, f.rsplit(".", 1)[0] + " (loop)", tip)
        elif ev == "effects_stop_all":
            for start, f, tip in loops.values():
                effects.span(start, t, f.rsplit(".", 1)[0] + " (loop)", tip)
            loops.clear()
            effects.mark(t, "", "all effects stopped", "stop")
        elif ev == "host":
            m = "%s.%s" % (str(e.get("class", "")).rsplit("/", 1)[-1], e.get("method", ""))
            host.mark(t, str(e.get("method", "")), "host " + m + " " + json.dumps(e.get("args", [])))
        elif ev == "touch":
            fid, ph = e.get("id"), e.get("phase")
            if ph == "began":
                touch_at[fid] = (t, e.get("x"), e.get("y"))
            elif ph in ("ended", "cancelled") and fid in touch_at:
                start, x, y = touch_at.pop(fid)
                touches.span(start, t, "", "touch %s: (%s, %s) to (%s, %s), %s" % (
                    fid, x, y, e.get("x"), e.get("y"), ph))
        elif ev == "timer":
            name, what, delay = str(e.get("name", "")), e.get("what"), e.get("delay")
            if what in ("schedule", "retime"):
                if what == "retime" and name in pending:
                    timers.span(pending[name], t, name, "timer %s re-timed" % name, "wait")
                pending[name] = t
            elif what in ("fire", "cancel"):
                start = pending.pop(name, None)
                if start is not None:
                    timers.span(start, t, name, "timer %s: %s" % (name, what), "wait")
                timers.mark(t, "", "timer %s %s (next in %s)" % (name, what, delay),
                            "dot" if what == "fire" else "cross")
                if what == "fire" and isinstance(delay, (int, float)):
                    pending[name] = t
        elif ev == "random":
            draws.mark(t, str(e.get("why", "")), "random %s: %s in %s..%s" % (
                e.get("why", ""), e.get("value"), e.get("min"), e.get("max")))

    end_scene(end_time)
    end_music(end_time)
    for start, f, tip in loops.values():
        effects.span(start, end_time, f.rsplit(".", 1)[0] + " (loop)", tip)
    for name, start in pending.items():
        timers.span(start, end_time, name, "timer %s still pending" % name, "wait")
    return [screens, music, effects, host, touches, timers, draws]


def nice_step(span, target=14):
    raw = span / target
    for s in (0.1, 0.2, 0.5, 1, 2, 5, 10, 15, 30, 60, 120, 300, 600):
        if s >= raw:
            return s
    return 10 ** math.ceil(math.log10(raw))


def render(rows, t0, t1, width, title):
    plot_w = width - LABEL_W - 20
    scale = plot_w / (t1 - t0) if t1 > t0 else 1.0

    def x_of(t):
        return LABEL_W + (min(max(t, t0), t1) - t0) * scale

    parts, y = [], 30
    layout = []
    for row in rows:
        h = row.lanes * LANE_H
        layout.append((row, y, h))
        y += h + ROW_GAP
    height = y + AXIS_H
    parts.append('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d" '
                 'font-family="sans-serif" font-size="10">' % (width, height, width, height))
    parts.append('<rect width="100%" height="100%" fill="#ffffff"/>')
    parts.append('<text x="%d" y="18" font-size="13" font-weight="bold">%s</text>' % (LABEL_W, escape(title)))

    step = nice_step(t1 - t0)
    tick = math.ceil(t0 / step) * step
    while tick <= t1 + 1e-9:
        x = x_of(tick)
        parts.append('<line x1="%.1f" y1="26" x2="%.1f" y2="%d" stroke="#e4e4e4"/>' % (x, x, y - ROW_GAP))
        parts.append('<text x="%.1f" y="%d" text-anchor="middle" fill="#444">%s</text>' % (
            x, y + 8, ("%g" % round(tick, 3))))
        tick += step
    parts.append('<text x="%.1f" y="%d" text-anchor="middle" fill="#444">game seconds</text>' % (
        LABEL_W + plot_w / 2, y + 24))

    for row, top, h in layout:
        colour = COLOURS[row.key]
        parts.append('<rect x="%d" y="%d" width="%.1f" height="%d" fill="#f7f7f7"/>' % (LABEL_W, top, plot_w, h))
        parts.append('<text x="8" y="%d" font-size="11" fill="%s" font-weight="bold">%s</text>' % (
            top + h / 2 + 4, colour, escape(row.title)))
        lane_end = [-1e9] * row.lanes
        for start, end, label, tip, style in sorted(row.items, key=lambda i: i[0]):
            if end is not None and (end < t0 or start > t1):
                continue
            if end is None and (start < t0 or start > t1):
                continue
            xs = x_of(start)
            xe = x_of(end) if end is not None else xs
            text_w = len(label) * CHAR_W + 6 if label else 0
            need = max(xe, xs + text_w)
            lane = next((i for i in range(row.lanes) if lane_end[i] < xs), None)
            if lane is None:  # no room for a label: the mark still shows, in the least full lane
                lane = min(range(row.lanes), key=lambda i: lane_end[i])
                label = ""
                need = xe
            lane_end[lane] = max(lane_end[lane], need + 2)
            ly = top + lane * LANE_H
            mid = ly + LANE_H / 2
            parts.append("<g><title>%s at %.3f s</title>" % (escape(tip), start))
            if end is not None:
                if style == "wait":
                    low = ly + LANE_H - 2  # under its label
                    parts.append('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="2" '
                                 'stroke-opacity="0.6"/>' % (xs, low, max(xe, xs + 1), low, colour))
                else:
                    parts.append('<rect x="%.1f" y="%.1f" width="%.1f" height="%d" fill="%s" fill-opacity="0.35" '
                                 'stroke="%s"/>' % (xs, ly + 2, max(xe - xs, 1.5), LANE_H - 4, colour, colour))
            elif style == "dot":
                parts.append('<circle cx="%.1f" cy="%.1f" r="3" fill="%s"/>' % (xs, mid, colour))
            elif style == "cross":
                parts.append('<path d="M%.1f %.1fl6 6m0 -6l-6 6" stroke="%s" stroke-width="1.5"/>' % (
                    xs - 3, mid - 3, colour))
            elif style == "stop":
                parts.append('<rect x="%.1f" y="%.1f" width="3" height="%d" fill="#333"/>' % (xs - 1, ly + 2, LANE_H - 4))
            else:
                parts.append('<line x1="%.1f" y1="%.1f" x2="%.1f" y2="%.1f" stroke="%s" stroke-width="2"/>' % (
                    xs, ly + 2, xs, ly + LANE_H - 2, colour))
            if label:
                ty = mid + 1 if style == "wait" else mid + 3.5
                parts.append('<text x="%.1f" y="%.1f" fill="#222">%s</text>' % (xs + 4, ty, escape(label)))
            parts.append("</g>")
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def main(argv):
    ap = argparse.ArgumentParser(description="Draw a Lagoonetta trace (JSON Lines) as an SVG timeline.")
    ap.add_argument("trace", help="the trace file, or - for standard input")
    ap.add_argument("-o", "--output", help="SVG file to write (default: standard output)")
    ap.add_argument("--from", dest="t0", type=float, help="first game second shown (default: the first event)")
    ap.add_argument("--to", dest="t1", type=float, help="last game second shown (default: just after the last event)")
    ap.add_argument("--width", type=int, default=1600, help="picture width in pixels (default 1600)")
    ap.add_argument("--title", help="caption (default: the trace's file name)")
    a = ap.parse_args(argv)
    if a.width < LABEL_W + 100:
        ap.error("--width must be at least %d" % (LABEL_W + 100))
    try:
        if a.trace == "-":
            events, bad = read_events(sys.stdin)
        else:
            with open(a.trace, encoding="utf-8", errors="replace") as f:
                events, bad = read_events(f)
    except OSError as err:
        print("trace_timeline: cannot read %s: %s" % (a.trace, err.strerror), file=sys.stderr)
        return 1
    if bad:
        print("trace_timeline: skipped %d line(s) that are not trace events" % bad, file=sys.stderr)
    if not events:
        print("trace_timeline: %s holds no trace events" % a.trace, file=sys.stderr)
        return 1
    first, last = events[0]["t"], max(e["t"] for e in events)
    t0 = a.t0 if a.t0 is not None else first
    t1 = a.t1 if a.t1 is not None else last + 0.04 * (last - first)  # room for the last labels
    if t1 <= t0:
        t1 = t0 + 1
    svg = render(build_rows(events, last), t0, t1, a.width, a.title or ("trace " + a.trace))
    if a.output:
        try:
            with open(a.output, "w", encoding="utf-8") as f:
                f.write(svg)
        except OSError as err:
            print("trace_timeline: cannot write %s: %s" % (a.output, err.strerror), file=sys.stderr)
            return 1
    else:
        sys.stdout.write(svg)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
