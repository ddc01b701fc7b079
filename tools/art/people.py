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


# The bath's face looks a little to the left: the features sit left of the
# box's middle and the near cheek runs on towards the ear. Its outline, and
# the hair's window that follows it, in the face's own pixels (64 x 60).
TURNED_FACE = ('M6 5 Q0 12 0.3 22 Q1 34 8 44 Q14 55 21 57.5 Q30 59 42 52 Q56 44 60 30 '
               'Q62 12 52 4 Q30 -2 6 5 Z')
TURNED_WINDOW = ('M5 9 Q0.6 14 0.8 22 Q2 33 9 43 Q15 53 21 55.5 Q30 57 40 51 Q47 46 49 36 '
                 'Q51 20 47 7 Q26 0 5 9 Z')


def oval(cx, cy, rx, ry):
    """An ellipse as a path, for outlines that masks and clips share."""
    return 'M%s %s A%s %s 0 1 0 %s %s A%s %s 0 1 0 %s %s Z' % tuple(n(v) for v in (cx - rx, cy, rx, ry, cx + rx, cy, rx, ry, cx - rx, cy))


def face(w, h, holes, skin=SKIN, outline=None):
    """A round face (or the given outline); the eye windows stay open for
    the eyes behind."""
    sw = stroke_for(w, h)
    cx, cy = w / 2, h / 2
    eyes_y = sum(y + bh / 2 for _, y, _, bh in holes) / max(1, len(holes)) if holes else h * 0.5
    out = [_hole_mask('eyes', w, h, holes), '<g mask="url(#eyes)">']
    if outline:
        out += ['<clipPath id="skin">%s</clipPath>' % path(outline, '#000'), path(outline, skin),
                '<g clip-path="url(#skin)">',
                ellipse(cx + w * 0.2, cy + h * 0.18, w * 0.36, h * 0.34, dark(skin, 0.06), extra=' opacity="0.6"'),
                ellipse(cx - w * 0.02, cy - h * 0.06, w * 0.38, h * 0.36, skin), '</g>',
                path(outline, 'none', dark(skin, 0.3), sw)]
    else:
        out += [ellipse(cx, cy, w / 2 - sw, h / 2 - sw, skin, dark(skin, 0.3), sw),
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
            out.append(ellipse(x + bw / 2, y + bh / 2, bw / 2 + 0.3, bh / 2 + 0.3, 'none', dark(skin, 0.3), 1))
    out.append('</g>')
    return out


def hair(w, h, window, colour=HAIR, long_hair=True, face_outline=None, face_at=(0, 0), neck=None):
    """Hair framing the face: a cap over the head, a fringe, and (long) two
    locks down the sides; open in the window and below it, so the face and
    the body show. With `face_outline` (the face's own outline, its box at
    `face_at` in the hair's pixels) the opening follows the face. `neck`
    (x, top, bottom, width) draws the neck under the chin, behind the locks,
    where the rig lays the head above a body that starts lower down."""
    sw = stroke_for(w, h)
    wx, wy, ww, wh = window
    mid = wx + ww / 2
    half = min(ww * 0.72, mid - sw, w - mid - sw)
    line = dark(colour, 0.3)
    # the window a little inside the face's box: hair overlaps the face's
    # edge, so nothing behind shows between them
    inner = (wx + ww * 0.06, wy + wh * 0.08, ww * 0.88, wh * 0.96)
    if face_outline:
        # a little inside the face's outline, so no gap shows between them
        cx, cy = wx + ww / 2 - face_at[0], wy + wh / 2 - face_at[1]
        fit = 'translate(%s %s) translate(%s %s) scale(0.95) translate(%s %s)' % tuple(n(v) for v in (face_at[0], face_at[1], cx, cy, -cx, -cy))
        # open where the face is and the window is too: the cap still covers the head
        outside = 'M0 0 H%d V%d H0 Z ' % (w, h) + oval(inner[0] + inner[2] / 2, inner[1] + inner[3] / 2, inner[2] / 2, inner[3] / 2)
        out = ['<mask id="face"><rect width="%d" height="%d" fill="#fff"/><path d="%s" fill="#000" transform="%s"/>'
               '<path d="%s" fill="#fff" fill-rule="evenodd"/></mask>' % (w, h, face_outline, fit, outside),
               '<g mask="url(#face)">']
    else:
        out = [_hole_mask('face', w, h, [inner]), '<g mask="url(#face)">']
    cap_bottom = wy + wh * (0.75 if long_hair else 0.45)
    if neck:
        # neck, shoulders and the top of her dress, which the body below carries on
        x, top, bottom, nw = neck
        skin_line, dress_line = dark(SKIN, 0.3), dark(DRESS)
        sh = top + nw * 1.4
        out += [rect(x - nw / 2, top, nw, sh - top + 6, SKIN, nw * 0.3, skin_line, 2),
                path('M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s L%s %s Z' % tuple(n(v) for v in (
                    x - nw * 2.35, bottom, x - nw * 2.35, sh + 12, x - nw * 2.2, sh, x - nw * 0.6, sh,
                    x + nw * 0.6, sh, x + nw * 2.2, sh, x + nw * 2.35, sh + 12, x + nw * 2.35, bottom)), SKIN, skin_line, 2),
                path('M%s %s L%s %s Q%s %s %s %s L%s %s Z' % tuple(n(v) for v in (
                    x - nw * 2.2, bottom + 2, x - nw * 2.1, sh + nw * 1.5, x, sh + nw * 2.3, x + nw * 2.1, sh + nw * 1.5,
                    x + nw * 2.2, bottom + 2)), DRESS, dress_line, 2.5),
                ellipse(x, sh + nw * 2.05, 3.5, 3.5, '#ffd35c', dark('#ffd35c'), 1.2)]
    if long_hair:
        lock_w = max(ww * 0.3, half - ww / 2 + ww * 0.12)
        bottom = h - sw
        for side in (-1, 1):
            outer = mid + side * half
            inner = mid + side * (half - lock_w)
            out.append(path('M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
                outer, wy + wh * 0.2, outer + side * lock_w * 0.25, (wy + bottom) / 2, outer - side * lock_w * 0.1, bottom,
                (outer + inner) / 2, bottom + sw, inner, bottom - lock_w * 0.5,
                inner + side * lock_w * 0.15, (wy + bottom) / 2, inner, wy + wh * 0.3,
                (outer + inner) / 2, wy, outer, wy + wh * 0.2)), colour, line, sw))
            out.append(path('M%s %s Q%s %s %s %s' % tuple(n(v) for v in (
                (outer + inner) / 2, wy + wh * 0.4, (outer + inner) / 2 + side * lock_w * 0.15, (wy + bottom) / 2, (outer + inner) / 2, bottom - lock_w)),
                'none', dark(colour, 0.12), sw))
    out.append(ellipse(mid, (sw + cap_bottom) / 2, half, (cap_bottom - sw) / 2, colour, line, sw))
    out.append(path('M%s %s Q%s %s %s %s' % tuple(n(v) for v in (mid - half * 0.55, sw + (cap_bottom - sw) * 0.22, mid, sw + 1, mid + half * 0.4, sw + (cap_bottom - sw) * 0.18)),
                    'none', light(colour, 0.35), sw * 1.4, ' opacity="0.8"'))
    # a fringe sweeping over the top of the window
    out.append(path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
        wx - ww * 0.05, wy + wh * 0.3, mid - ww * 0.1, wy - wh * 0.1, wx + ww * 1.05, wy + wh * 0.35,
        mid + ww * 0.05, wy + wh * 0.12, wx - ww * 0.05, wy + wh * 0.3)), colour, line, max(1, sw - 1)))
    out.append('</g>')
    return out


def crown(w, h):
    sw = stroke_for(w, h)
    gold = '#ffd35c'
    d = 'M%s %s L%s %s L%s %s L%s %s L%s %s L%s %s L%s %s Z' % tuple(n(v) for v in (
        sw, h - sw, sw, h * 0.3, w * 0.3, h * 0.6, w * 0.5, sw, w * 0.7, h * 0.6, w - sw, h * 0.3, w - sw, h - sw))
    return [path(d, gold, dark(gold), sw), ellipse(w / 2, h * 0.7, w * 0.08, h * 0.12, '#ff6b6b')]


def lids(w, h, boxes, skin=SKIN):
    """One blink frame: skin lids over the eyes from the top of each eye down
    to the box's lower edge, lashes along it. The lid is clipped to a shape a
    little larger than the eye, so it covers the eye's rim as it closes and
    leaves the face around alone."""
    clip = ''.join(ellipse(x + bw / 2, y + bw * 0.4, bw / 2 + 2.4, bw * 0.4 + 3.5, '#000') for x, y, bw, bh in boxes)
    out = ['<clipPath id="eyes">%s</clipPath>' % clip, '<g clip-path="url(#eyes)">']
    for x, y, bw, bh in boxes:
        cx = x + bw / 2
        out.append(path('M%s %s L%s %s L%s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
            x - 3, y - 4, x + bw + 3, y - 4, x + bw + 3, y + bh - 1, cx, y + bh + 1.5, x - 3, y + bh - 1)), skin))
    out.append('</g>')
    for x, y, bw, bh in boxes:
        cx = x + bw / 2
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


def body(w, h, neck_x, neck_y, head, dress=DRESS, skin=SKIN, boy=False):
    """Shoulders, arms at the sides and a dress (or the boy's shirt and
    shorts) from the neck down, sized to the head; the head is the rig's,
    laid over the neck."""
    sw = stroke_for(w, h)
    top = neck_y + head * 0.22
    shoulder = min(head * 0.62, neck_x - sw * 4, w - neck_x - sw * 4)
    arm = head * 0.2
    out = [rect(neck_x - head * 0.14, neck_y, head * 0.28, head * 0.3, skin, head * 0.08, dark(skin, 0.3), sw)]
    reach = min(h - sw * 2 - top, head * 2.3)
    for side in (-1, 1):
        x = neck_x + side * shoulder * 0.9
        d = 'M%s %s Q%s %s %s %s' % tuple(n(v) for v in (x, top + arm * 0.6, x + side * arm * 0.9, top + reach * 0.5, x + side * arm * 0.2, top + reach))
        out.append(path(d, 'none', dark(skin, 0.3), arm + sw * 2))
        out.append(path(d, 'none', skin, arm))
    if boy:
        shirt, shorts = SHIRT, '#55b04a'
        out.append(path('M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
            neck_x - shoulder, top + arm, neck_x, top - arm * 0.5, neck_x + shoulder, top + arm,
            neck_x + shoulder * 0.85, top + head * 1.4, neck_x, top + head * 1.45, neck_x - shoulder * 0.85, top + head * 1.4)), shirt, dark(shirt), sw))
        legs_top = top + head * 1.35
        out.append(rect(neck_x - shoulder * 0.85, legs_top, shoulder * 1.7, head * 0.5, shorts, 10, dark(shorts), sw))
        for side in (-1, 1):
            lx = neck_x + side * shoulder * 0.42
            out.insert(0, rect(lx - arm * 0.6, legs_top + head * 0.3, arm * 1.2, max(arm, h - sw * 2 - legs_top - head * 0.3), skin, 6, dark(skin, 0.3), sw))
        return out
    bottom = h - sw * 2
    flare = min(shoulder * 1.9, neck_x - sw, w - neck_x - sw)
    out += [path('M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
                neck_x - shoulder * 0.8, top, neck_x, top - arm * 0.6, neck_x + shoulder * 0.8, top,
                neck_x + flare, bottom, neck_x, bottom + sw * 3, neck_x - flare, bottom)), dress, dark(dress), sw),
            path('M%s %s Q%s %s %s %s' % tuple(n(v) for v in (
                neck_x - shoulder * 0.75, top + head * 0.75, neck_x, top + head * 0.85, neck_x + shoulder * 0.75, top + head * 0.75)),
                 'none', '#e76fa5', sw * 2),
            path('M%s %s Q%s %s %s %s' % tuple(n(v) for v in (neck_x + shoulder * 0.35, top + head * 0.95, neck_x + flare * 0.5, (top + bottom) / 2, neck_x + flare * 0.6, bottom - sw * 2)),
                 'none', dark(dress, 0.1), sw * 3, ' opacity="0.6"'),
            ellipse(neck_x, top + head * 0.05, head * 0.07, head * 0.07, '#ffd35c', dark('#ffd35c'), max(1, sw - 1))]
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
    line = dark(skin, 0.3)
    # four fingers, then the palm over their roots, then the thumb
    for i in range(4):
        fx = cx - r * 0.66 + i * r * 0.44
        fy = cy - r * (0.75 + 0.12 * (i in (1, 2)))
        out.append(rect(fx - r * 0.2, fy - r * 0.35, r * 0.4, r * 0.9, skin, r * 0.2, line, sw * 0.8))
    out.append(rect(cx - r * 0.9, cy - r * 0.55, r * 1.8, r * 1.5, skin, r * 0.55, line, sw))
    out.append(rect(cx - r * 0.8, cy - r * 0.5, r * 1.6, r * 0.3, skin))
    out.append(ellipse(cx - r * 1.0, cy + r * 0.1, r * 0.3, r * 0.55, skin, line, sw, ' transform="rotate(-30 %s %s)"' % (n(cx - r), n(cy))))
    return out


def _ribbon(cx, cy, s, colour='#e76fa5'):
    """A bow: two loops and a knot."""
    line = dark(colour, 0.3)
    return ''.join([
        path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (cx, cy, cx - s * 1.3, cy - s * 0.9, cx - s * 1.2, cy + s * 0.5, cx - s * 0.5, cy + s * 0.7, cx, cy)), colour, line, 1.5),
        path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (cx, cy, cx + s * 1.3, cy - s * 0.9, cx + s * 1.2, cy + s * 0.5, cx + s * 0.5, cy + s * 0.7, cx, cy)), colour, line, 1.5),
        ellipse(cx, cy, s * 0.35, s * 0.35, light(colour, 0.2), line, 1.5)])


def bath_hair(w, h, window, colour=HAIR):
    """Hair up for the bath: a round bun tied with a bow on top, a cap over
    the head and soft locks down to the shoulders; open in the face's
    window. The face looks a little to the left, so the locks fall fuller on
    the right, over the ear."""
    wx, wy, ww, wh = window
    line = dark(colour, 0.3)
    shine = light(colour, 0.35)
    mid = wx + ww / 2
    top = wy                      # the face's top edge
    bottom = wy + wh              # the chin
    bun_r = min(w * 0.24, top * 0.42)
    bun_x, bun_y = mid + ww * 0.08, top - bun_r * 0.95
    # the face hangs at the hair's middle, 22 px from its own left, and the
    # rig narrows the hair to 0.96: undo both to lay the window on the face
    to_face = 'translate(%s %s) scale(%s 1) translate(-22 0)' % (n(w / 2), n(wy), '%.4f' % (1 / 0.96))
    out = ['<mask id="face"><rect width="%d" height="%d" fill="#fff"/><path d="%s" fill="#000" transform="%s"/></mask>' % (w, h, TURNED_WINDOW, to_face),
           '<g mask="url(#face)">']
    # locks: the left one a slim strand by the cheek, the right one fuller
    left = 'M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
        wx + ww * 0.02, top + wh * 0.15, wx - ww * 0.2, bottom + wh * 0.3, wx - ww * 0.02, bottom + wh * 0.75,
        wx + ww * 0.16, bottom + wh * 0.55, wx + ww * 0.14, bottom + wh * 0.1,
        wx + ww * 0.1, top + wh * 0.6, wx + ww * 0.02, top + wh * 0.15))
    right = 'M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
        wx + ww * 0.8, top, wx + ww * 1.42, top + wh * 0.3, wx + ww * 1.3, bottom + wh * 0.6,
        wx + ww * 1.4, bottom + wh * 0.95, wx + ww * 1.08, bottom + wh * 0.98,
        wx + ww * 0.8, bottom + wh * 0.7, wx + ww * 0.86, bottom,
        wx + ww * 0.98, top + wh * 0.5, wx + ww * 0.8, top))
    out += [path(left, colour, line, 2.5), path(right, colour, line, 2.5),
            path('M%s %s Q%s %s %s %s' % tuple(n(v) for v in (wx + ww * 1.12, top + wh * 0.5, wx + ww * 1.22, bottom + wh * 0.4, wx + ww * 1.16, bottom + wh * 0.8)),
                 'none', dark(colour, 0.12), 2.5)]
    # the bun, behind the cap's top edge, with its bow
    out += [ellipse(bun_x, bun_y, bun_r, bun_r * 0.92, colour, line, 3),
            path('M%s %s Q%s %s %s %s' % tuple(n(v) for v in (bun_x - bun_r * 0.6, bun_y - bun_r * 0.1, bun_x - bun_r * 0.2, bun_y - bun_r * 0.75, bun_x + bun_r * 0.45, bun_y - bun_r * 0.6)),
                 'none', shine, 3.5, ' opacity="0.8"'),
            path('M%s %s Q%s %s %s %s' % tuple(n(v) for v in (bun_x - bun_r * 0.7, bun_y + bun_r * 0.3, bun_x, bun_y + bun_r * 0.05, bun_x + bun_r * 0.7, bun_y + bun_r * 0.35)),
                 'none', dark(colour, 0.12), 2.5)]
    # the cap over the head, a little wider than the face
    cap = 'M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
        wx - ww * 0.06, top + wh * 0.55, wx - ww * 0.1, top - wh * 0.3, mid, top - wh * 0.36,
        wx + ww * 1.2, top - wh * 0.3, wx + ww * 1.18, top + wh * 0.5,
        wx + ww * 0.9, top + wh * 0.05, wx + ww * 0.45, top + wh * 0.22,
        wx + ww * 0.1, top + wh * 0.15, wx - ww * 0.06, top + wh * 0.55))
    out += [path(cap, colour, line, 3),
            path('M%s %s Q%s %s %s %s' % tuple(n(v) for v in (wx + ww * 0.05, top - wh * 0.05, mid - ww * 0.1, top - wh * 0.3, wx + ww * 0.75, top - wh * 0.24)),
                 'none', shine, 3, ' opacity="0.75"'),
            _ribbon(bun_x, top - wh * 0.28, bun_r * 0.42)]
    out.append('</g>')
    return out


SWIMSUIT = '#f7a8c8'


def bather(w, h, neck_x, chin_y, head, cut=None, stretch=1.35):
    """The princess in a frilled swim dress, arms at her sides. `cut(x)` is
    the tub's front edge: she is drawn down to it and no further, so the tub
    in front (painted in the background) hides her legs."""
    skin, line = SKIN, dark(SKIN, 0.3)
    suit, suit_line = SWIMSUIT, dark(SWIMSUIT)
    s = head / 64
    v = stretch * s               # the bath's rig has a small head: a slim, grown-up figure under it
    cut = cut or (lambda x: h)
    shoulder_y = chin_y + 8 * v
    half = 44 * s
    pts = ' '.join('L%s %s' % (n(x), n(cut(x))) for x in range(w, -1, -8))
    clip = '<clipPath id="above_tub">%s</clipPath>' % path('M0 0 L%s 0 %s Z' % (w, pts), '#000')
    out = [clip, '<g clip-path="url(#above_tub)">']
    # legs, long enough that the tub always hides where they end
    for side in (-1, 1):
        x = neck_x + side * 15 * s
        d = 'M%s %s L%s %s' % tuple(n(v_) for v_ in (x, chin_y + 180 * v, x - side * 3 * s, h))
        out += [path(d, 'none', line, 33 * s), path(d, 'none', skin, 28 * s)]
    # arms hang beside the body, a little out, hands by the skirt
    for side in (-1, 1):
        x0 = neck_x + side * (half - 7 * s)
        hx, hy = x0 + side * 16 * s, chin_y + 168 * v
        d = 'M%s %s Q%s %s %s %s' % tuple(n(v_) for v_ in (x0, shoulder_y + 8 * s, x0 + side * 24 * s, chin_y + 100 * v, hx, hy))
        out += [path(d, 'none', line, 20 * s), path(d, 'none', skin, 15 * s),
                ellipse(hx, hy + 6 * s, 9.5 * s, 12 * s, skin, line, 2)]
    # neck and shoulders
    out.append(rect(neck_x - 9 * s, chin_y - 8 * s, 18 * s, 34 * s, skin, 6 * s, line, 2.5))
    out.append(path('M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v_) for v_ in (
        neck_x - half, shoulder_y + 18 * s, neck_x - half * 0.8, shoulder_y, neck_x, shoulder_y,
        neck_x + half * 0.8, shoulder_y, neck_x + half, shoulder_y + 18 * s,
        neck_x, shoulder_y + 34 * s, neck_x - half, shoulder_y + 18 * s)), skin))
    out.append(path('M%s %s Q%s %s %s %s' % tuple(n(v_) for v_ in (neck_x - half, shoulder_y + 18 * s, neck_x - half * 0.8, shoulder_y, neck_x - 9 * s, shoulder_y)), 'none', line, 2.5))
    out.append(path('M%s %s Q%s %s %s %s' % tuple(n(v_) for v_ in (neck_x + half, shoulder_y + 18 * s, neck_x + half * 0.8, shoulder_y, neck_x + 9 * s, shoulder_y)), 'none', line, 2.5))
    # the bodice, narrowing to the waist
    waist_y = chin_y + 100 * v
    body = 'M%s %s Q%s %s %s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z' % tuple(n(v_) for v_ in (
        neck_x - half * 0.8, shoulder_y + 30 * s, neck_x, shoulder_y + 22 * s, neck_x + half * 0.8, shoulder_y + 30 * s,
        neck_x + half * 0.6, waist_y - 30 * s, neck_x + half * 0.66, waist_y + 6 * s,
        neck_x - half * 0.66, waist_y + 6 * s,
        neck_x - half * 0.6, waist_y - 30 * s, neck_x - half * 0.8, shoulder_y + 30 * s))
    out.append(path(body, suit, suit_line, 3))
    for side in (-1, 1):
        d = 'M%s %s L%s %s' % tuple(n(v_) for v_ in (neck_x + side * half * 0.7, shoulder_y + 30 * s, neck_x + side * half * 0.5, shoulder_y + 4 * s))
        out += [path(d, 'none', suit_line, 6 * s), path(d, 'none', suit, 3.5 * s)]
    out.append(path('M%s %s Q%s %s %s %s' % tuple(n(v_) for v_ in (neck_x + half * 0.45, shoulder_y + 44 * s, neck_x + half * 0.36, waist_y - 20 * s, neck_x + half * 0.52, waist_y)),
                    'none', dark(suit, 0.1), 7 * s, ' opacity="0.7"'))
    # a skirt of two frilled tiers to above the knee, darker underneath
    k = 6
    for tier, (top, bottom, fw) in enumerate(((waist_y + 30 * v, chin_y + 196 * v, half * 1.3), (waist_y, chin_y + 160 * v, half * 1.08))):
        hem = ''.join(' Q%s %s %s %s' % tuple(n(v_) for v_ in (
            neck_x + fw - 2 * fw * (i + 0.5) / k, bottom + 10 * s, neck_x + fw - 2 * fw * (i + 1) / k, bottom)) for i in range(k))
        skirt = 'M%s %s Q%s %s %s %s L%s %s%s Z' % tuple([n(v_) for v_ in (
            neck_x - half * 0.66, top, neck_x, top - 6 * s, neck_x + half * 0.66, top, neck_x + fw, bottom)] + [hem])
        fill = suit if tier == 0 else light(suit, 0.3)
        out.append(path(skirt, fill, suit_line, 2.5))
        for i in range(1, k):
            x = neck_x + fw - 2 * fw * i / k
            out.append(path('M%s %s Q%s %s %s %s' % tuple(n(v_) for v_ in (neck_x + (x - neck_x) * 0.55, top + 6 * s, x, bottom - 16 * s, x, bottom - 2 * s)),
                            'none', dark(suit, 0.12), 2))
    out.append(path('M%s %s Q%s %s %s %s' % tuple(n(v_) for v_ in (neck_x - half * 0.64, waist_y, neck_x, waist_y - 6 * s, neck_x + half * 0.64, waist_y)), 'none', '#e76fa5', 6 * s))
    out.append(_ribbon(neck_x + half * 0.45, waist_y - 2 * s, 7 * s))
    # a flower at the neckline
    out.append(ellipse(neck_x, shoulder_y + 27 * s, 5 * s, 5 * s, '#ffd35c', dark('#ffd35c'), 1.5))
    out.append('</g>')
    return out


def pointing_hand(w, h, skin=SKIN, cuff='#ffd35c'):
    """The helper's hand that shows where to tap: a fist with the index
    finger up to the top edge's middle, the folded fingers stacked on its
    right, the thumb on its left, a cuff at the wrist."""
    line = dark(skin, 0.3)
    fw = w * 0.17                 # a finger's width
    fx = w * 0.5                  # the index finger's middle
    top, bottom = h * 0.4, h * 0.8
    left, right = fx - fw * 0.6, w * 0.92
    out = [rect(w * 0.3, bottom - 6, w * 0.56, h - bottom + 4, cuff, 8, dark(cuff), 3),
           rect(fx - fw / 2, h * 0.03, fw, top - h * 0.03 + fw, skin, fw / 2, line, 3),
           rect(left, top, right - left, bottom - top, skin, fw * 0.6, line, 3),
           rect(fx - fw / 2 + 1.5, top - 2, fw - 3, fw, skin)]
    # three folded fingers, their tips towards the viewer
    k = 3
    for i in range(k):
        y = top + 3 + i * (bottom - top - 10) / k
        out.append(rect(fx + fw * 0.35, y, right - fx - fw * 0.35 - 2, (bottom - top - 10) / k + 2, skin, fw * 0.45, line, 2.5))
    out += [ellipse(left + fw * 0.2, top + (bottom - top) * 0.55, fw * 0.5, fw * 1.05, skin, line, 3,
                    ' transform="rotate(18 %s %s)"' % (n(left + fw * 0.2), n(top + (bottom - top) * 0.55))),
            rect(fx - fw * 0.22, h * 0.07, fw * 0.2, h * 0.14, '#ffffff', fw * 0.1, extra=' opacity="0.5"')]
    return out


def sitter(w, h, neck_x, neck_y, head, dress=DRESS, skin=SKIN):
    """The princess sitting, seen from the front: her dress over her lap,
    hands resting on it, her lower legs down to little shoes."""
    sw = stroke_for(w, h)
    line, dline = dark(skin, 0.3), dark(dress)
    top = neck_y + head * 0.22
    shoulder = min(head * 0.55, neck_x - sw * 4, w - neck_x - sw * 4)
    waist, lap, hem = top + head * 1.05, top + head * 1.45, top + head * 1.75
    shoe = '#e76fa5'
    out = []
    # lower legs and shoes under the hem
    for side in (-1, 1):
        x = neck_x + side * head * 0.17
        out += [rect(x - head * 0.1, hem - 10, head * 0.2, h - sw * 3 - hem, skin, head * 0.08, line, sw),
                ellipse(x + side * 2, h - sw * 3, head * 0.14, head * 0.08, shoe, dark(shoe), sw)]
    out.append(rect(neck_x - head * 0.14, neck_y, head * 0.28, head * 0.3, skin, head * 0.08, line, sw))
    # the bodice, then the skirt spread over the knees
    out.append(path('M%s %s Q%s %s %s %s L%s %s L%s %s Z' % tuple(n(v) for v in (
        neck_x - shoulder * 0.8, top, neck_x, top - 6, neck_x + shoulder * 0.8, top,
        neck_x + shoulder * 0.7, waist, neck_x - shoulder * 0.7, waist)), dress, dline, sw))
    spread = min(shoulder * 1.45, neck_x - sw, w - neck_x - sw)
    out.append(path('M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
        neck_x - shoulder * 0.72, waist - 4, neck_x + shoulder * 0.72, waist - 4,
        neck_x + spread, lap - 6, neck_x + spread * 0.95, hem,
        neck_x + spread * 0.5, hem + 12, neck_x, hem,
        neck_x - spread * 0.5, hem + 12, neck_x - spread * 0.95, hem,
        neck_x - spread, lap - 6, neck_x - shoulder * 0.72, waist - 4)), dress, dline, sw))
    out += [path('M%s %s Q%s %s %s %s' % tuple(n(v) for v in (neck_x - spread * 0.8, lap, neck_x, lap + 10, neck_x + spread * 0.8, lap)), 'none', dark(dress, 0.1), sw),
            path('M%s %s Q%s %s %s %s' % tuple(n(v) for v in (neck_x - shoulder * 0.72, waist - 2, neck_x, waist + 2, neck_x + shoulder * 0.72, waist - 2)), 'none', '#e76fa5', sw * 2)]
    # arms from the shoulders, hands resting on the lap
    arm = head * 0.2
    for side in (-1, 1):
        x0 = neck_x + side * shoulder * 0.9
        hx, hy = neck_x + side * shoulder * 0.55, lap - 4
        d = 'M%s %s Q%s %s %s %s' % tuple(n(v) for v in (x0, top + arm * 0.6, x0 + side * arm * 1.1, waist - 10, hx, hy))
        out += [path(d, 'none', line, arm + sw * 2), path(d, 'none', skin, arm),
                ellipse(hx, hy, arm * 0.65, arm * 0.55, skin, line, sw)]
    return out
