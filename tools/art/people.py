"""The princess and the boy: faces with eye windows, hair that frames the
face, lids, eyes, lips, brows, ears, bodies and hands. Every piece the rig
moves is drawn inside the box the manifest gives it, so it lines up."""
from kit import ball, dark, ellipse, light, mix, n, path, rect, shiny, solid, stroke_for

SKIN = '#f9d2b8'
BOY_SKIN = '#e8b48f'
HAIR = '#8b4a2b'
BOY_HAIR = '#4a2c1a'
CHEEK = '#f4a6a0'
DRESS = '#f7a8c8'
SHIRT = '#5bbce4'


def _hole_mask(mid, w, h, holes):
    cut = ''.join(ellipse(x + bw / 2, y + bh / 2, bw / 2, bh / 2, '#000') for x, y, bw, bh in holes)
    return '<mask id="%s"><rect width="%d" height="%d" fill="#fff"/>%s</mask>' % (mid, w, h, cut)


def face(w, h, holes, skin=SKIN):
    """A round face; the eye windows stay open for the eyes behind."""
    sw = stroke_for(w, h)
    cx, cy = w / 2, h / 2
    eyes_y = sum(y + bh / 2 for _, y, _, bh in holes) / max(1, len(holes)) if holes else h * 0.5
    out = [_hole_mask('eyes', w, h, holes), '<g mask="url(#eyes)">',
           ellipse(cx, cy, w / 2 - sw, h / 2 - sw, skin, dark(skin, 0.3), sw),
           ellipse(cx + w * 0.08, cy + h * 0.1, w * 0.36, h * 0.34, dark(skin, 0.06), extra=' opacity="0.6"'),
           ellipse(cx - w * 0.05, cy - h * 0.05, w * 0.36, h * 0.34, skin)]
    if len(holes) >= 2:
        lx = holes[0][0] + holes[0][2] / 2
        rx = holes[1][0] + holes[1][2] / 2
        cheek_y = eyes_y + h * 0.16
        out += [ellipse(lx - w * 0.02, cheek_y, w * 0.09, h * 0.05, CHEEK, extra=' opacity="0.7"'),
                ellipse(rx + w * 0.02, cheek_y, w * 0.09, h * 0.05, CHEEK, extra=' opacity="0.7"'),
                ellipse((lx + rx) / 2, eyes_y + h * 0.11, w * 0.03, h * 0.025, dark(skin, 0.18))]
        # the eye rims, drawn around each window
        for x, y, bw, bh in holes:
            out.append(ellipse(x + bw / 2, y + bh / 2, bw / 2 + 0.5, bh / 2 + 0.5, 'none', dark(skin, 0.45), max(1, sw - 1)))
    out.append('</g>')
    return out


def hair(w, h, window, colour=HAIR, long_hair=True):
    """Hair framing the face: a window where the face shows through."""
    sw = stroke_for(w, h)
    wx, wy, ww, wh = window
    mid = wx + ww / 2
    out = [_hole_mask('face', w, h, [window]), '<g mask="url(#face)">']
    if long_hair:
        body = ('M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Q%s %s %s %s C%s %s %s %s %s %s Z' % tuple(
            n(v) for v in (mid, sw, w - sw, sw, w - sw, h * 0.35, w - sw * 2, h * 0.7,
                           w - sw, h * 0.86, w * 0.8, h - sw, w * 0.62, h - sw * 2,
                           mid, h * 0.88, w * 0.38, h - sw * 2,
                           w * 0.2, h - sw, sw, h * 0.86, sw * 2, h * 0.7)))
        body = body.replace('Z', 'C%s %s %s %s %s %s Z' % (n(sw), n(h * 0.35), n(sw), n(sw), n(mid), n(sw)))
    else:
        body = 'M%s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %s Z' % tuple(n(v) for v in (
            sw, h * 0.75, sw, -h * 0.1, w - sw, -h * 0.1, w - sw, h * 0.75,
            w - sw * 3, h * 0.75, w * 0.7, h * 0.35, w * 0.3, h * 0.35, sw * 3, h * 0.75))
    out += [path(body, colour, dark(colour, 0.3), sw),
            path('M%s %s Q%s %s %s %s' % (n(w * 0.28), n(h * 0.08 + sw), n(mid), n(sw * 0.5), n(w * 0.72), n(h * 0.1 + sw)),
                 'none', light(colour, 0.35), sw * 1.4, ' opacity="0.8"')]
    # a fringe sweeping over the top of the window
    out.append(path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
        wx - ww * 0.05, wy + wh * 0.25, mid, wy - wh * 0.15, wx + ww * 1.05, wy + wh * 0.3,
        mid + ww * 0.1, wy + wh * 0.12, wx - ww * 0.05, wy + wh * 0.25)), colour, dark(colour, 0.3), max(1, sw - 1)))
    out.append('</g>')
    return out


def crown(w, h):
    sw = stroke_for(w, h)
    gold = '#ffd35c'
    d = 'M%s %s L%s %s L%s %s L%s %s L%s %s L%s %s L%s %s Z' % tuple(n(v) for v in (
        sw, h - sw, sw, h * 0.3, w * 0.3, h * 0.6, w * 0.5, sw, w * 0.7, h * 0.6, w - sw, h * 0.3, w - sw, h - sw))
    return [path(d, gold, dark(gold), sw), ellipse(w / 2, h * 0.7, w * 0.08, h * 0.12, '#ff6b6b')]


def lids(w, h, boxes, skin=SKIN):
    """One blink frame: skin lids over the eyes, lashes on their lower edge."""
    out = []
    for x, y, bw, bh in boxes:
        cx = x + bw / 2
        out.append(path('M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
            x, y + bh * 0.6, cx, y - bh * 0.4, x + bw, y + bh * 0.6, x + bw, y + bh,
            cx, y + bh * 1.05, x, y + bh)), skin))
        out.append(path('M%s %s Q%s %s %s %s' % tuple(n(v) for v in (x + 0.5, y + bh - 0.5, cx, y + bh + 1, x + bw - 0.5, y + bh - 0.5)),
                        'none', '#5a3424', 1.2 if bh < 6 else 1.6))
    return out


def eye_white(w, h):
    return [ellipse(w / 2, h / 2, w / 2 - 0.5, h / 2 - 0.5, '#ffffff', '#d9c7c0', 1)]


def pupil(w, h, iris='#6b4a2b'):
    """Iris, black pupil and a white glint."""
    r = min(w, h) / 2
    return [ellipse(w / 2, h / 2, w / 2, h / 2, iris),
            ellipse(w / 2, h / 2 + 0.3, w * 0.3, h * 0.3, '#1c1410'),
            ellipse(w * 0.36, h * 0.32, max(0.8, r * 0.3), max(0.8, r * 0.3), '#ffffff')]


def lips(w, h, colour, mood):
    """Mouth frames: 'smile', 'grin', 'open', 'chew', 'flat', 'sad'."""
    c = solid(colour)
    sw = max(1.2, h / 6)
    if mood == 'smile':
        return [path('M%s %s Q%s %s %s %s' % tuple(n(v) for v in (w * 0.12, h * 0.3, w / 2, h * 1.0, w * 0.88, h * 0.3)),
                     'none', c, sw)]
    if mood == 'grin':
        return [path('M%s %s Q%s %s %s %s Z' % tuple(n(v) for v in (w * 0.1, h * 0.2, w / 2, h * 1.2, w * 0.9, h * 0.2)),
                     dark(c, 0.45), c, sw * 0.7),
                rect(w * 0.3, h * 0.2, w * 0.4, h * 0.2, '#ffffff')]
    if mood in ('open', 'chew'):
        ry = h * (0.42 if mood == 'open' else 0.28)
        return [ellipse(w / 2, h / 2, w * (0.28 if mood == 'open' else 0.36), ry, dark(c, 0.45), c, sw * 0.7),
                ellipse(w / 2, h / 2 + ry * 0.45, w * 0.14, ry * 0.4, '#f47c8a')]
    if mood == 'flat':
        return [path('M%s %s Q%s %s %s %s Q%s %s %s %s' % tuple(n(v) for v in (
            w * 0.15, h * 0.55, w * 0.33, h * 0.35, w / 2, h * 0.55, w * 0.67, h * 0.75, w * 0.85, h * 0.5)), 'none', c, sw)]
    return [path('M%s %s Q%s %s %s %s' % tuple(n(v) for v in (w * 0.15, h * 0.8, w / 2, h * 0.05, w * 0.85, h * 0.8)),
                 'none', c, sw)]


def brow(w, h, colour, left=True):
    d = 'M%s %s Q%s %s %s %s' % tuple(n(v) for v in (1.5, h - 1.5, w / 2, -h * 0.3, w - 1.5, h * 0.7 if left else h - 1.5))
    if not left:
        d = 'M%s %s Q%s %s %s %s' % tuple(n(v) for v in (1.5, h * 0.7, w / 2, -h * 0.3, w - 1.5, h - 1.5))
    return [path(d, 'none', solid(colour), max(1.5, h * 0.45))]


def ear(w, h, skin=SKIN):
    sw = stroke_for(w, h)
    return [ellipse(w / 2, h / 2, w / 2 - 1, h / 2 - 1, skin, dark(skin, 0.3), max(1, sw - 1)),
            ellipse(w / 2 + 1, h / 2, w * 0.2, h * 0.25, dark(skin, 0.12))]


def body(w, h, neck_x, neck_y, dress=DRESS, skin=SKIN, boy=False):
    """Shoulders, arms at the sides and a dress (or the boy's shirt and
    shorts) from the neck down; the head is the rig's, laid over the neck."""
    sw = stroke_for(w, h)
    top = neck_y + h * 0.06
    shoulder = w * 0.36
    out = [rect(neck_x - w * 0.08, neck_y - h * 0.04, w * 0.16, h * 0.12, skin, w * 0.05, dark(skin, 0.3), sw)]
    # arms behind the dress
    for side in (-1, 1):
        x = neck_x + side * shoulder
        out.append(path('M%s %s Q%s %s %s %s' % tuple(n(v) for v in (
            x, top + h * 0.05, x + side * w * 0.1, top + h * 0.3, x + side * w * 0.02, top + h * 0.5)),
            'none', dark(skin, 0.3), w * 0.13 + sw * 2))
        out.append(path('M%s %s Q%s %s %s %s' % tuple(n(v) for v in (
            x, top + h * 0.05, x + side * w * 0.1, top + h * 0.3, x + side * w * 0.02, top + h * 0.5)),
            'none', skin, w * 0.13))
    if boy:
        shirt = SHIRT
        d = 'M%s %s Q%s %s %s %s L%s %s L%s %s L%s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
            neck_x - shoulder, top + h * 0.08, neck_x, top - h * 0.03, neck_x + shoulder, top + h * 0.08,
            neck_x + shoulder * 0.8, top + h * 0.5, neck_x - shoulder * 0.8, top + h * 0.5,
            neck_x - shoulder, top + h * 0.08, neck_x - shoulder, top + h * 0.08, neck_x - shoulder, top + h * 0.08))
        out.append(path(d, shirt, dark(shirt), sw))
        shorts = '#3c8c3a'
        out.append(rect(neck_x - shoulder * 0.8, top + h * 0.48, shoulder * 1.6, h * 0.2, shorts, 8, dark(shorts), sw))
        for side in (-1, 1):
            lx = neck_x + side * shoulder * 0.4
            out.append(rect(lx - w * 0.06, top + h * 0.66, w * 0.12, h - top - h * 0.66 - sw * 3, skin, 6, dark(skin, 0.3), sw))
        return out
    d = 'M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
        neck_x - shoulder * 0.8, top, neck_x, top - h * 0.04, neck_x + shoulder * 0.8, top,
        min(w - sw, neck_x + shoulder * 1.25), h - sw * 2, neck_x, h + h * 0.02, max(sw, neck_x - shoulder * 1.25), h - sw * 2))
    out += [path(d, dress, dark(dress), sw),
            path('M%s %s Q%s %s %s %s' % tuple(n(v) for v in (
                neck_x - shoulder * 0.7, top + h * 0.22, neck_x, top + h * 0.27, neck_x + shoulder * 0.7, top + h * 0.22)),
                 'none', dark(dress, 0.2), sw * 2),
            path('M%s %s L%s %s' % tuple(n(v) for v in (neck_x + shoulder * 0.4, top + h * 0.3, neck_x + shoulder * 0.75, h - sw * 4)),
                 'none', dark(dress, 0.12), sw * 3, ' opacity="0.6"'),
            ellipse(neck_x, top + h * 0.02, w * 0.05, w * 0.05, '#ffd35c', dark('#ffd35c'), max(1, sw - 1))]
    return out


def hand(w, h, skin, holding=None, raised=0.0):
    """An arm from the bottom edge to a round hand, optionally holding a thing
    drawn by `holding(cx, cy, size)`."""
    sw = stroke_for(w, h)
    cx, cy = w * 0.5, h * (0.38 - raised * 0.1)
    r = min(w, h) * 0.2
    out = [path('M%s %s Q%s %s %s %s' % tuple(n(v) for v in (w * 0.55, h, w * 0.62, h * 0.7, cx, cy + r)),
                'none', dark(skin, 0.3), r * 1.1 + sw * 2),
           path('M%s %s Q%s %s %s %s' % tuple(n(v) for v in (w * 0.55, h, w * 0.62, h * 0.7, cx, cy + r)),
                'none', skin, r * 1.1)]
    if holding:
        out.append(holding(cx, cy - r * 0.9, r * 2))
    out.append(ellipse(cx, cy, r, r * 1.05, skin, dark(skin, 0.3), sw))
    for i in range(3):
        fx = cx - r * 0.6 + i * r * 0.6
        out.append(path('M%s %s L%s %s' % tuple(n(v) for v in (fx, cy - r * 0.2, fx, cy - r * 0.75)), 'none', dark(skin, 0.25), max(1, sw - 1)))
    out.append(ellipse(cx - r * 1.0, cy + r * 0.1, r * 0.35, r * 0.55, skin, dark(skin, 0.3), sw, ' transform="rotate(-25 %s %s)"' % (n(cx - r), n(cy))))
    return out
