"""Backgrounds and whole little scenes: lighter and less saturated than the
things in front, without outlines, so the things read first."""
import math

import people
import things
from kit import ball, block, dark, ellipse, light, mix, n, path, rect, solid, stroke_for


def sky(w, h, top='#8fd3f4', bottom='#e6f6fd'):
    return ['<linearGradient id="sky" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>' % (top, bottom),
            rect(0, 0, w, h, 'url(#sky)')]


def soft_cloud(cx, cy, s):
    return ''.join(ellipse(cx + dx * s, cy + dy * s, r * s, r * s * 0.7, '#ffffff', extra=' opacity="0.9"')
                   for dx, dy, r in ((-0.8, 0.1, 0.6), (0, -0.2, 0.8), (0.8, 0.1, 0.6)))


def bathroom(w, h, tap_box=None, shower_box=None):
    wall, tile = '#e4f4f6', '#d2ebef'
    out = [rect(0, 0, w, h, wall)]
    for y in range(0, int(h * 0.72), 64):
        for x in range(0 if (y // 64) % 2 else 32, w, 64):
            out.append(rect(x + 2, y + 2, 60, 60, tile, 8))
    out.append(rect(0, h * 0.72, w, h * 0.28, '#f7e2b5'))
    for x in range(0, w, 96):
        out.append(rect(x + 3, h * 0.72 + 3, 90, h * 0.28, '#efd08e', 6, extra=' opacity="0.5"'))
    out.append(rect(0, h * 0.7, w, 14, '#ffffff'))
    out.append(rect(w * 0.06, h * 0.1, 150, 190, '#bfe3ee', 18))
    out.append(rect(w * 0.06 + 12, h * 0.1 + 12, 126, 166, '#e6f6fd', 12))
    out.append(things.flower(w * 0.9, h * 0.2, 28, '#f7a8c8'))
    out += bathtub()
    if shower_box:
        x, y, bw, bh = shower_box
        out.append(rect(x + bw * 0.45, 0, bw * 0.1, bh * 0.6, '#b0bec5'))
        out.append(path('M%s %s L%s %s Q%s %s %s %s Z' % tuple(n(v) for v in (x + bw * 0.15, y + bh * 0.5, x + bw * 0.85, y + bh * 0.5, x + bw / 2, y + bh * 1.2, x + bw * 0.15, y + bh * 0.5)), '#c7d3da', '#8a9ba5', 3))
    if tap_box:
        # the tap's stream hangs from just left of the box's top corner
        x, y, bw, bh = tap_box
        metal = '#c7d3da'
        out += [rect(x + bw * 0.55, y + bh * 0.1, bw * 0.3, bh * 0.8, metal, 10, dark(metal), 3),
                path('M%s %s C%s %s %s %s %s %s' % tuple(n(v) for v in (
                    x + bw * 0.6, y + bh * 0.3, x + bw * 0.3, y - 42, x - 22, y - 42, x - 22, y - 4)), 'none', dark(metal), 17),
                path('M%s %s C%s %s %s %s %s %s' % tuple(n(v) for v in (
                    x + bw * 0.6, y + bh * 0.3, x + bw * 0.3, y - 42, x - 22, y - 42, x - 22, y - 4)), 'none', metal, 11),
                ellipse(x + bw * 0.7, y + bh * 0.15, bw * 0.22, bh * 0.1, '#5bbce4', dark('#5bbce4'), 3),
                ellipse(x + bw * 0.7, y + bh * 0.7, bw * 0.12, bh * 0.12, '#ffffff', extra=' opacity="0.6"')]
    return out


# The bathtub the princess stands in, in the bathroom's own pixels: its rim
# is an oval around the water's place, its front wall below. The layer's x
# squeeze makes it read rounder on screen.
TUB_X, TUB_Y = 569, 560
TUB_RX, TUB_RY = 275, 55          # the rim's outer edge
TUB_INNER_RX, TUB_INNER_RY = 252, 42
TUB_BOTTOM = 728


def tub_edge(x, inner=True):
    """How far down the rim's front edge is at x (bathroom pixels)."""
    rx, ry = (TUB_INNER_RX, TUB_INNER_RY) if inner else (TUB_RX, TUB_RY)
    t = max(0.0, 1 - ((x - TUB_X) / rx) ** 2)
    return TUB_Y + (2 if inner else 0) + ry * math.sqrt(t)


def bathtub():
    """A deep enamel tub on golden feet, pale pink outside, white rim."""
    x, y, rx, ry = TUB_X, TUB_Y, TUB_RX, TUB_RY
    outside, line = '#fbd3e3', '#d99ab5'
    gold = '#ffd35c'
    wall = 'M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z' % tuple(n(v) for v in (
        x - rx, y, x - rx + 6, TUB_BOTTOM - 30, x - rx * 0.6, TUB_BOTTOM, x, TUB_BOTTOM,
        x + rx * 0.6, TUB_BOTTOM, x + rx - 6, TUB_BOTTOM - 30, x + rx, y))
    out = [ellipse(x, TUB_BOTTOM + 22, rx * 0.85, 16, '#e3c98f', extra=' opacity="0.6"')]
    for side in (-1, 1):
        fx = x + side * rx * 0.62
        out.append(path('M%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
            fx - 16, TUB_BOTTOM - 16, fx + side * 4, TUB_BOTTOM + 6, fx + side * 12, TUB_BOTTOM + 26,
            fx + side * 30, TUB_BOTTOM + 26, fx + side * 22, TUB_BOTTOM, fx + 16, TUB_BOTTOM - 16)), gold, dark(gold), 3))
    out += [path(wall, outside, line, 4),
            '<clipPath id="tub_wall">%s</clipPath>' % path(wall, '#000'),
            ellipse(x + rx * 0.75, TUB_BOTTOM - 40, rx * 0.55, 150, dark(outside, 0.07), extra=' clip-path="url(#tub_wall)"'),
            path('M%s %s Q%s %s %s %s' % tuple(n(v) for v in (x - rx * 0.78, y + ry + 24, x - rx * 0.8, y + ry + 60, x - rx * 0.7, y + ry + 86)),
                 'none', '#ffffff', 10, ' opacity="0.6"'),
            path(wall, 'none', line, 4),
            ellipse(x, y, rx, ry, '#ffffff', line, 4),
            ellipse(x, y + 2, TUB_INNER_RX, TUB_INNER_RY, '#dcecf4'),
            path('M%s %s A%s %s 0 0 1 %s %s' % tuple(n(v) for v in (
                x - TUB_INNER_RX, y + 2, TUB_INNER_RX, TUB_INNER_RY, x + TUB_INNER_RX, y + 2)), 'none', '#c4dce8', 10),
            ellipse(x, y + 2, TUB_INNER_RX, TUB_INNER_RY, 'none', '#b9d3e0', 2.5)]
    return out


def garden(w, h, sea=True):
    out = sky(w, h * 0.6)
    out += [soft_cloud(w * 0.2, h * 0.12, 60), soft_cloud(w * 0.72, h * 0.08, 45)]
    if sea:
        out.append(rect(0, h * 0.42, w, h * 0.14, '#8fd3f4'))
        out.append(rect(0, h * 0.42, w, 4, '#ffffff', extra=' opacity="0.7"'))
    out.append(path('M0 %s Q%s %s %s %s L%s %s L0 %s Z' % tuple(n(v) for v in (h * 0.55, w * 0.5, h * 0.45, w, h * 0.55, w, h, h)), '#a8dd9c'))
    out.append(path('M0 %s Q%s %s %s %s L%s %s L0 %s Z' % tuple(n(v) for v in (h * 0.7, w * 0.4, h * 0.62, w, h * 0.72, w, h, h)), '#94d28a'))
    for i in range(14):
        x = (i * 97) % w
        y = h * (0.72 + (i % 5) * 0.05)
        out.append(things.flower(x, y, 10, ['#f7a8c8', '#ffd35c', '#ffffff', '#b78ce0'][i % 4]))
    return out


def beach(w, h):
    out = [rect(0, 0, w, h, '#f7e2b5')]
    for i in range(30):
        out.append(ellipse((i * 131) % w, (i * 89) % h, 6, 3, '#efd08e'))
    return out


def sea(w, h, colour, wave):
    c = solid(colour)
    out = [rect(0, 0, w, h, mix(c, '#8fd3f4', 0.5))]
    for row in range(5):
        y = h * (0.12 + row * 0.2)
        d = 'M0 %s' % n(y)
        for i in range(16):
            x = w * i / 16 + (wave * 14)
            d += ' q%s %s %s %s' % (n(w / 32), n(-8), n(w / 16), 0)
        out.append(path(d, 'none', '#ffffff', 3, ' opacity="0.5"'))
    return out


def pool_water(w, h, colour, frame):
    c = solid(colour)
    out = [rect(0, 0, w, h, mix(c, '#5bbce4', 0.4), extra=' opacity="0.85"')]
    for i in range(10):
        x = (i * 173 + frame * 21) % w
        y = h * (0.15 + (i % 4) * 0.2)
        out.append(path('M%s %s q20 -10 40 0 q20 10 40 0' % (n(x), n(y)), 'none', '#e6f6fd', 4, ' opacity="0.7"'))
    return out


def deck(w, h):
    """The pool's deck: warm stone tiles, a white coping along the water."""
    out = [rect(0, 0, w, h, '#f3e6c8')]
    for row in range(0, h, 60):
        for x in range(-30 if (row // 60) % 2 else 0, w, 120):
            out.append(rect(x + 4, row + 4, 112, 52, '#ecdcb8', 12))
    for y in (h * 0.16, h * 0.6):
        out.append(rect(0, y, w, 14, '#ffffff', 7, extra=' opacity="0.85"'))
    return out


def floor(w, h):
    """The garden spa's terrace: warm sand stones in the grass."""
    out = [rect(0, 0, w, h, '#f3e6c8')]
    for row in range(0, h, 70):
        for i, x in enumerate(range(-40 if (row // 70) % 2 else 0, w, 110)):
            out.append(rect(x + 6, row + 6, 98, 58, '#ecdcb8', 22))
    for i in range(16):
        x, y = (i * 263) % w, 40 + (i * 151) % (h - 60)
        out.append(path('M%s %s q4 -16 8 0 q4 -12 8 0' % (n(x), n(y)), 'none', '#9ccc8a', 3))
    return out


def level_picture(w, h, which):
    """A level's thumbnail: a small picture of its activity's scene."""
    frame = ['#bde0fe', '#b9f3e4', '#ffd6e8', '#e9d5ff'][which]
    out = ['<clipPath id="card">%s</clipPath>' % rect(8, 8, w - 16, h - 16, '#000', 40),
           rect(4, 10, w - 8, h - 10, dark(frame, 0.3), 44), rect(4, 4, w - 8, h - 10, frame, 44), '<g clip-path="url(#card)">']
    if which == 0:
        out += bathroom(w, h)[:1] + [rect(0, h * 0.72, w, h * 0.28, '#f7e2b5')]
        # the bath's own pink tub, the princess in it, bubbles around her
        k = w * 0.62 / (2 * TUB_RX)
        out.append('<g transform="translate(%s %s) scale(%s)">%s</g>' % (n(w * 0.5 - TUB_X * k), n(h * 0.56 - TUB_Y * k), '%.4f' % k, ''.join(bathtub())))
        out.append('<g transform="translate(%s %s)">%s</g>' % (n(w * 0.5 - 100), n(h * 0.56 - 170), ''.join(icon_face(200, 200, backdrop=False))))
        out.append('<g transform="translate(%s %s)">%s</g>' % (n(w * 0.5 - TUB_INNER_RX * k), n(h * 0.56 - 34), ''.join(things.foam(2 * TUB_INNER_RX * k, 84, '#ffffff', 3) + things.foam(2 * TUB_INNER_RX * k, 84, '#ffffff', 6))))
        out += [things.bubble(w * x, h * y, 22) for x, y in ((0.3, 0.36), (0.36, 0.24), (0.66, 0.26), (0.72, 0.38), (0.62, 0.48))]
    elif which == 1:
        out += sky(w, h * 0.5) + [rect(0, h * 0.45, w, h * 0.55, '#5bbce4'), soft_cloud(w * 0.25, h * 0.15, 40)]
        out.append('<g transform="translate(%s %s)">%s</g>' % (n(w * 0.55), n(h * 0.5), ''.join(things.ring(200, 130, (60, 36, 80, 56), '#ff9f43'))))
        out.append('<g transform="translate(%s %s)">%s</g>' % (n(w * 0.2), n(h * 0.55), ''.join(things.beach_ball(110, 110))))
        out.append('<g transform="translate(%s %s)">%s</g>' % (n(w * 0.72), n(h * 0.05), ''.join(things.leafy_tree(200, 300, palm=True))))
    elif which == 2:
        out += floor(w, h)
        out.append('<g transform="translate(%s %s)">%s</g>' % (n(w * 0.12), n(h * 0.25), ''.join(things.bottle(90, 160, '#b78ce0'))))
        out.append('<g transform="translate(%s %s)">%s</g>' % (n(w * 0.3), n(h * 0.38), ''.join(things.jar(110, 110, '#4cd3a5'))))
        out.append('<g transform="translate(%s %s)">%s</g>' % (n(w * 0.5), n(h * 0.3), ''.join(things.plate(300, 120))))
        out.append(things.flower(w * 0.8, h * 0.25, 50, '#f7a8c8'))
    else:
        out += garden(w, h, sea=False)
        out.append('<g transform="translate(%s %s)">%s</g>' % (n(w * 0.4), n(0), ''.join(things.disco(200, 300, (30, 150, 140, 140), (95, 0, 10, 160), '#b78ce0'))))
        for i, c in enumerate(('#ff6b6b', '#ffd35c', '#b78ce0')):
            out.append('<g transform="translate(%s %s)">%s</g>' % (n(w * (0.1 + i * 0.09)), n(h * 0.2 + i * 20), ''.join(things.balloon(90, 160, c))))
        out.append('<g transform="translate(%s %s)">%s</g>' % (n(w * 0.72), n(h * 0.5), ''.join(things.radio(150, 140, '#ff6b6b'))))
    # the princess in each place
    where = [None, (0.57, 0.32), (0.36, 0.5), (0.3, 0.5)][which]
    if where:
        out.append('<g transform="translate(%s %s)">%s</g>' % (n(w * where[0]), n(h * where[1]), ''.join(icon_face(200, 200, backdrop=False))))
    out.append('</g>')
    out.append(rect(8, 8, w - 16, h - 16, 'none', 40, '#ffffff', 10))
    return out


def tub(w, h):
    sw = stroke_for(w, h)
    enamel = '#ffffff'
    return [path('M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
        sw, h * 0.25, w - sw, h * 0.25, w - sw * 2, h - sw, w * 0.75, h - sw, w * 0.25, h - sw, sw * 2, h - sw, sw, h * 0.25)), enamel, '#9ccbe6', sw),
        ellipse(w / 2, h * 0.25, w / 2 - sw, h * 0.18, '#e6f6fd', '#9ccbe6', sw)]


def tub_front(w, h):
    sw = stroke_for(w, h)
    enamel = '#ffffff'
    out = [path('M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
        sw, h * 0.12, w - sw, h * 0.12, w - sw * 3, h * 0.85, w * 0.8, h * 0.85, w * 0.2, h * 0.85, sw * 3, h * 0.85, sw, h * 0.12)), enamel, '#9ccbe6', sw),
        path('M%s %s Q%s %s %s %s' % tuple(n(v) for v in (w * 0.06, h * 0.55, w / 2, h * 0.75, w * 0.94, h * 0.55)), 'none', '#d8eef7', sw * 3),
        rect(sw, h * 0.06, w - 2 * sw, h * 0.12, '#f7a8c8', h * 0.06, dark('#f7a8c8'), sw)]
    for fx in (0.2, 0.8):
        out.append(ellipse(w * fx, h * 0.92, w * 0.05, h * 0.07, '#ffd35c', dark('#ffd35c'), sw))
    return out


def title_logo(w, h, words):
    out = [path('M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
        w * 0.06, h * 0.5, w * 0.06, h * 0.12, w * 0.5, h * 0.1, w * 0.94, h * 0.12, w * 0.94, h * 0.5,
        w * 0.94, h * 0.9, w * 0.5, h * 0.9, w * 0.06, h * 0.9, w * 0.06, h * 0.5)), '#ffffff', '#e76fa5', 4, ' opacity="0.92"')]
    size = min(h * 0.36, w * 1.5 / max(1, len(words)))
    out.append('<text x="%s" y="%s" font-family="DejaVu Sans" font-weight="bold" font-size="%s" text-anchor="middle" fill="#e76fa5" stroke="#ffffff" stroke-width="6" paint-order="stroke">%s</text>' % (n(w / 2), n(h * 0.62), n(size), words))
    out += [things.flower(w * 0.1, h * 0.2, 16, '#ffd35c', '#ff9f43'), things.flower(w * 0.9, h * 0.8, 16, '#b78ce0')]
    return out


def icon_face(w, h, backdrop=True):
    """The princess's face, for the game's icon and the level pictures."""
    cx, cy = w / 2, h / 2
    s = w / 114
    hair_c = people.HAIR
    out = [rect(2 * s, 2 * s, w - 4 * s, h - 4 * s, '#ffd6e8', 24 * s) if backdrop else '',
           ellipse(cx, cy + 6 * s, 44 * s, 46 * s, hair_c, dark(hair_c, 0.3), 3 * s),
           rect(cx - 44 * s, cy + 6 * s, 88 * s, 44 * s, hair_c, 18 * s),
           ellipse(cx, cy + 12 * s, 30 * s, 32 * s, people.SKIN, dark(people.SKIN, 0.3), 2.5 * s),
           path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (cx - 34 * s, cy + 4 * s, cx - 10 * s, cy - 30 * s, cx + 32 * s, cy - 4 * s, cx, cy - 14 * s, cx - 34 * s, cy + 4 * s)), hair_c)]
    for side in (-1, 1):
        ex = cx + side * 11 * s
        out += [ellipse(ex, cy + 12 * s, 6 * s, 7 * s, '#ffffff', '#7a4a28', 1.2 * s),
                ellipse(ex, cy + 13 * s, 4 * s, 5 * s, '#6b4a2b'), ellipse(ex, cy + 13 * s, 2 * s, 2.5 * s, '#1c1410'),
                ellipse(ex - 1.5 * s, cy + 11 * s, 1.2 * s, 1.2 * s, '#ffffff'),
                ellipse(ex + side * 5 * s, cy + 22 * s, 5 * s, 3 * s, people.CHEEK, extra=' opacity="0.8"')]
    out.append(path('M%s %s Q%s %s %s %s' % tuple(n(v) for v in (cx - 7 * s, cy + 27 * s, cx, cy + 33 * s, cx + 7 * s, cy + 27 * s)), 'none', '#e76fa5', 2.5 * s))
    out.append('<g transform="translate(%s %s)">%s</g>' % (n(cx - 16 * s), n(cy - 44 * s), ''.join(people.crown(32 * s, 20 * s))))
    return out
