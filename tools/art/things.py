"""Things the player sees and taps: buttons with their signs, bath tools,
water, plants, clouds, toys, food, lights and party pieces."""
import math

from kit import ball, block, dark, ellipse, light, mix, n, path, rect, shiny, solid, stroke_for


def button(w, h, colour, sign=None):
    """A round, glossy button with a white sign drawn by `sign(cx, cy, r)`."""
    sw = stroke_for(w, h)
    r = min(w, h) / 2 - sw
    cx, cy = w / 2, h / 2
    out = [ellipse(cx, cy + sw, r, r, dark(colour, 0.3)), ball(cx, cy, r, r, colour, sw)]
    if sign:
        out.append(sign(cx, cy, r))
    return out


def _white(d, r):
    return path(d, '#ffffff', dark('#ffffff', 0.25), max(1.5, r * 0.05))


def sign_home(cx, cy, r):
    s = r * 0.55
    return _white('M%s %s L%s %s L%s %s L%s %s L%s %s Z' % tuple(n(v) for v in (
        cx, cy - s, cx + s, cy, cx + s * 0.7, cy + s * 0.75, cx - s * 0.7, cy + s * 0.75, cx - s, cy)), r)


def sign_arrow(left):
    def draw(cx, cy, r):
        s = r * 0.5 * (-1 if left else 1)
        return _white('M%s %s L%s %s L%s %s Z' % tuple(n(v) for v in (
            cx - s * 0.6, cy - r * 0.5, cx + s, cy, cx - s * 0.6, cy + r * 0.5)), r)
    return draw


def sign_play(cx, cy, r):
    return sign_arrow(False)(cx + r * 0.1, cy, r * 1.2)


def sign_note(off):
    def draw(cx, cy, r):
        s = r * 0.5
        out = [ellipse(cx - s * 0.4, cy + s * 0.5, s * 0.35, s * 0.28, '#ffffff'),
               rect(cx - s * 0.12, cy - s * 0.8, s * 0.16, s * 1.3, '#ffffff'),
               path('M%s %s Q%s %s %s %s' % tuple(n(v) for v in (cx - s * 0.05, cy - s * 0.78, cx + s * 0.6, cy - s * 0.5, cx + s * 0.5, cy - s * 0.05)), 'none', '#ffffff', s * 0.18)]
        if off:
            out.append(path('M%s %s L%s %s' % tuple(n(v) for v in (cx - r * 0.6, cy - r * 0.6, cx + r * 0.6, cy + r * 0.6)), 'none', '#e04848', r * 0.14))
        return ''.join(out)
    return draw


def sign_voice(off):
    def draw(cx, cy, r):
        s = r * 0.5
        out = [ellipse(cx - s * 0.2, cy, s * 0.7, s * 0.55, '#ffffff'),
               path('M%s %s L%s %s L%s %s Z' % tuple(n(v) for v in (cx - s * 0.6, cy + s * 0.3, cx - s * 0.8, cy + s * 0.9, cx - s * 0.1, cy + s * 0.5)), '#ffffff')]
        for i in (1, 2):
            out.append(path('M%s %s Q%s %s %s %s' % tuple(n(v) for v in (cx + s * (0.6 + i * 0.3), cy - s * 0.4 * i, cx + s * (0.85 + i * 0.3), cy, cx + s * (0.6 + i * 0.3), cy + s * 0.4 * i)), 'none', '#ffffff', s * 0.14))
        if off:
            out.append(path('M%s %s L%s %s' % tuple(n(v) for v in (cx - r * 0.6, cy - r * 0.6, cx + r * 0.6, cy + r * 0.6)), 'none', '#e04848', r * 0.14))
        return ''.join(out)
    return draw


def sign_levels(cx, cy, r):
    s = r * 0.26
    return ''.join(rect(cx + dx * s * 1.2 - s / 2, cy + dy * s * 1.2 - s / 2, s, s, '#ffffff', s * 0.25)
                   for dx in (-0.5, 0.5) for dy in (-0.5, 0.5))


def sign_cup(cx, cy, r):
    s = r * 0.5
    return ''.join([_white('M%s %s L%s %s L%s %s L%s %s Z' % tuple(n(v) for v in (cx - s * 0.6, cy - s * 0.6, cx + s * 0.6, cy - s * 0.6, cx + s * 0.4, cy + s * 0.8, cx - s * 0.4, cy + s * 0.8)), r),
                    path('M%s %s L%s %s' % tuple(n(v) for v in (cx + s * 0.1, cy - s * 0.5, cx + s * 0.5, cy - s * 1.1)), 'none', '#ffffff', s * 0.15)])


def sign_horn(cx, cy, r):
    s = r * 0.55
    return _white('M%s %s L%s %s L%s %s L%s %s Z' % tuple(n(v) for v in (cx - s, cy - s * 0.15, cx + s * 0.7, cy - s * 0.7, cx + s * 0.7, cy + s * 0.7, cx - s, cy + s * 0.15)), r)


def sign_balloons(cx, cy, r):
    s = r * 0.3
    return ''.join([ellipse(cx - s * 0.7, cy - s * 0.4, s * 0.75, s * 0.9, '#ffffff'),
                    ellipse(cx + s * 0.7, cy - s * 0.6, s * 0.75, s * 0.9, '#ffffff'),
                    path('M%s %s L%s %s L%s %s' % tuple(n(v) for v in (cx - s * 0.7, cy + s * 0.5, cx, cy + s * 1.8, cx + s * 0.7, cy + s * 0.3)), 'none', '#ffffff', 2)])


def sign_drop(cx, cy, r):
    s = r * 0.45
    return _white('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (cx, cy - s, cx + s, cy + s * 0.3, cx, cy + s * 0.8, cx - s, cy + s * 0.3, cx, cy - s)), r)


def plain_button(w, h, colour):
    return [rect(3, 6, w - 6, h - 8, dark(colour, 0.3), h * 0.4), block(3, 2, w - 6, h - 8, colour, h * 0.4)]


def bubble(cx, cy, r, tint='#ffffff', sw=2):
    return ''.join([ellipse(cx, cy, r, r, tint, extra=' opacity="0.45"'),
                    ellipse(cx, cy, r, r, 'none', dark(tint, 0.2), sw, ' opacity="0.8"'),
                    ellipse(cx - r * 0.35, cy - r * 0.35, r * 0.25, r * 0.18, '#ffffff', extra=' opacity="0.9"')])


def foam(w, h, tint='#ffffff', seed=1, opacity=0.9):
    """A soft heap of foam bubbles, transparent between them."""
    out = []
    k = seed * 7
    rows = max(2, int(h / max(18, min(w, h) * 0.3)))
    for i in range(rows * 4):
        k = (k * 1103515245 + 12345) & 0x7fffffff
        fx = (k % 1000) / 1000
        k = (k * 1103515245 + 12345) & 0x7fffffff
        fy = (k % 1000) / 1000
        x = w * (0.15 + 0.7 * fx)
        y = h * (0.2 + 0.6 * fy)
        r = min(w, h) * (0.14 + 0.1 * ((i * 37) % 10) / 10)
        edge = 1 - ((x - w / 2) / (w / 2)) ** 2 - ((y - h / 2) / (h / 2)) ** 2
        if edge < 0.1:
            continue
        out.append(ellipse(x, y, r, r, solid(tint), mix(tint, '#9ccbe6', 0.45), 2, ' opacity="%s"' % n(opacity)))
        out.append(ellipse(x - r * 0.35, y - r * 0.35, r * 0.22, r * 0.16, '#ffffff'))
    return out


def flower(cx, cy, r, colour, centre='#ffd35c'):
    out = []
    for i in range(5):
        a = i * 2 * math.pi / 5 - math.pi / 2
        out.append(ellipse(cx + math.cos(a) * r * 0.55, cy + math.sin(a) * r * 0.55, r * 0.45, r * 0.45, colour, dark(colour), max(1, r * 0.06)))
    out.append(ellipse(cx, cy, r * 0.32, r * 0.32, centre, dark(centre), max(1, r * 0.06)))
    return ''.join(out)


def leafy_tree(w, h, trunk_box=None, leaf_box=None, green='#7ccf6b', palm=False):
    """A tree: trunk and leaf puffs (or palm fronds), transparent around."""
    sw = stroke_for(w, h)
    tx, ty, tw, th = trunk_box or (w * 0.44, h * 0.5, w * 0.12, h * 0.5 - sw)
    lx, ly, lw, lh = leaf_box or (sw, sw, w - 2 * sw, h * 0.62)
    wood = '#a86b3c'
    out = [path('M%s %s L%s %s L%s %s L%s %s Z' % tuple(n(v) for v in (tx + tw * 0.2, ty, tx + tw * 0.8, ty, tx + tw, ty + th, tx, ty + th)), wood, dark(wood), sw)]
    if palm:
        top_x, top_y = tx + tw / 2, ty + lh * 0.08
        for i, a in enumerate((-160, -120, -80, -40, -10, 200)):
            ang = math.radians(a)
            ex, ey = top_x + math.cos(ang) * lw * 0.5, top_y + math.sin(ang) * lh * 0.45 + lh * 0.2
            mx, my = (top_x + ex) / 2, min(top_y, ey) - lh * 0.18
            out.append(path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (top_x, top_y, mx, my - lh * 0.1, ex, ey, mx, my + lh * 0.12, top_x, top_y)), green if i % 2 else dark(green, 0.12), dark(green), sw))
        out.append(ellipse(top_x, top_y, tw * 0.7, tw * 0.6, '#7a4a28'))
        return out
    puffs = [(0.5, 0.3, 0.36), (0.25, 0.55, 0.27), (0.75, 0.55, 0.27), (0.5, 0.68, 0.3), (0.3, 0.28, 0.22), (0.7, 0.28, 0.22)]
    shapes = [(lx + lw * px, ly + lh * py, lw * pr * 0.9, lh * pr * 0.75) for px, py, pr in puffs]
    for x, y, rx, ry in shapes:
        out.append(ellipse(x, y, rx + sw, ry + sw, dark(green)))
    for x, y, rx, ry in shapes:
        out.append(ellipse(x, y, rx, ry, green))
    for x, y, rx, ry in shapes[:3]:
        out.append(ellipse(x - rx * 0.25, y - ry * 0.3, rx * 0.4, ry * 0.3, light(green, 0.25)))
    return out


def cloud(w, h):
    sw = stroke_for(w, h)
    shapes = [(0.3, 0.62, 0.22, 0.3), (0.5, 0.45, 0.25, 0.38), (0.72, 0.6, 0.22, 0.3), (0.5, 0.7, 0.38, 0.24)]
    out = [ellipse(w * x, h * y, w * rx + sw, h * ry + sw, '#cfe6f3') for x, y, rx, ry in shapes]
    out += [ellipse(w * x, h * y, w * rx, h * ry, '#ffffff') for x, y, rx, ry in shapes]
    return out


def bottle(w, h, colour, cap='#ffffff'):
    sw = stroke_for(w, h)
    out = [rect(w * 0.35, sw, w * 0.3, h * 0.2, cap, 4, dark(cap, 0.3), sw),
           block(sw, h * 0.18, w - 2 * sw, h * 0.82 - sw, colour, w * 0.3, sw),
           ellipse(w / 2, h * 0.6, w * 0.25, h * 0.12, '#ffffff', extra=' opacity="0.8"'),
           ellipse(w / 2, h * 0.6, w * 0.12, h * 0.06, colour)]
    return out


def soap(w, h, colour):
    sw = stroke_for(w, h)
    return [block(sw, h * 0.15, w - 2 * sw, h * 0.75, colour, h * 0.35, sw),
            bubble(w * 0.8, h * 0.2, h * 0.14, '#ffffff', 1.5)]


def towel(w, h, colour):
    sw = stroke_for(w, h)
    out = [block(sw, sw, w - 2 * sw, h - 2 * sw, colour, 10, sw)]
    for i in range(3):
        y = h * (0.25 + i * 0.22)
        out.append(rect(sw * 2, y, w - sw * 4, h * 0.06, light(colour, 0.4), 2))
    return out


def shower_head(w, h):
    sw = stroke_for(w, h)
    metal = '#b0bec5'
    return [rect(w * 0.42, sw, w * 0.16, h * 0.5, metal, 4, dark(metal), sw),
            path('M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
                w * 0.2, h * 0.5, w * 0.8, h * 0.5, w * 1.0, h - sw, w * 0.5, h - sw, 0, h - sw, w * 0.2, h * 0.5)),
                 metal, dark(metal), sw)] + [
        ellipse(w * (0.25 + 0.17 * i), h * 0.86, 2, 2, dark(metal, 0.4)) for i in range(4)]


def tap(w, h, on):
    """A wall tap whose spout points left: the stream the game hangs beside
    it starts just left of the image, 0.42 of the way down."""
    sw = stroke_for(w, h)
    metal = '#c7d3da'
    knob = '#ff6b6b' if on else '#5bbce4'
    mouth_y = h * 0.42
    out = [rect(w * 0.62, h * 0.2, w * 0.3, h * 0.5, metal, 8, dark(metal), sw),
           path('M%s %s L%s %s L%s %s L%s %s Q%s %s %s %s L%s %s Z' % tuple(n(v) for v in (
               w * 0.66, h * 0.24, sw * 2.5, h * 0.24, sw * 1.2, h * 0.3, sw * 1.2, mouth_y,
               sw * 5, mouth_y + 3, sw * 8.5, mouth_y, w * 0.66, h * 0.38)), metal, dark(metal), sw),
           rect(w * 0.66, h * 0.04, w * 0.22, h * 0.16, knob, 5, dark(knob), sw),
           shiny(w * 0.4, h * 0.3, w * 0.3, h * 0.08)]
    if on:
        out.append(ellipse(sw * 5, mouth_y + 4, sw * 2, sw * 1.5, '#8fd3f4', extra=' opacity="0.85"'))
    return out


def water_band(w, h, colour, wave=0, top_wave=True, opaque=False):
    """Water with a wavy top edge and a light line along it."""
    base = solid(colour)
    amp = min(h * 0.12, 12)
    steps = 8
    d = 'M0 %s' % n(amp * 1.5)
    for i in range(steps):
        x0 = w * i / steps
        d += ' Q%s %s %s %s' % (n(x0 + w / steps / 2), n(amp * (0.2 if (i + wave) % 2 else 2.8)), n(x0 + w / steps), n(amp * 1.5))
    d += ' L%s %s L0 %s Z' % (n(w), n(h), n(h))
    op = '' if opaque else ' opacity="%s"' % n(max(0.55, min(1, 0.75)))
    out = [path(d, base, extra=op)]
    out.append(path(d.split(' L')[0], 'none', light(base, 0.6), 3, ' opacity="0.9"'))
    out.append(rect(0, h * 0.6, w, h * 0.4, dark(base, 0.1), extra=' opacity="0.35"'))
    return out


def ring(w, h, hole, colour):
    sw = stroke_for(w, h)
    hx, hy, hw, hh = hole
    stripe = '#ffffff'
    return ['<mask id="hole"><rect width="%d" height="%d" fill="#fff"/>%s</mask>' % (w, h, ellipse(hx + hw / 2, hy + hh / 2, hw / 2, hh / 2, '#000')),
            '<g mask="url(#hole)">', ball(w / 2, h / 2, w / 2 - sw, h / 2 - sw, colour, sw),
            path('M%s %s L%s %s M%s %s L%s %s' % tuple(n(v) for v in (w * 0.15, h * 0.2, w * 0.32, h * 0.35, w * 0.85, h * 0.8, w * 0.68, h * 0.65)), 'none', stripe, w * 0.08),
            ellipse(hx + hw / 2, hy + hh / 2, hw / 2, hh / 2, 'none', dark(colour), sw), '</g>']


def beach_ball(w, h):
    sw = stroke_for(w, h)
    r = min(w, h) / 2 - sw
    cx, cy = w / 2, h / 2
    out = ['<clipPath id="b">%s</clipPath>' % ellipse(cx, cy, r, r, '#000'), ellipse(cx, cy, r, r, '#ffffff'), '<g clip-path="url(#b)">']
    for i, c in enumerate(('#ff6b6b', '#ffd35c', '#5bbce4')):
        a = i * 120
        out.append(path('M%s %s L%s %s A%s %s 0 0 1 %s %s Z' % tuple(n(v) for v in (
            cx, cy, cx + r * 1.2 * math.cos(math.radians(a)), cy + r * 1.2 * math.sin(math.radians(a)), r * 1.2, r * 1.2,
            cx + r * 1.2 * math.cos(math.radians(a + 60)), cy + r * 1.2 * math.sin(math.radians(a + 60)))), c))
    out += ['</g>', ellipse(cx, cy, r, r, 'none', '#8a6a5a', sw), ellipse(cx, cy, r * 0.15, r * 0.15, '#ffffff', '#8a6a5a', 1.5), shiny(cx, cy, r, r)]
    return out


def duck(w, h):
    sw = stroke_for(w, h)
    y = '#ffd35c'
    return [ellipse(w * 0.5, h * 0.68, w * 0.42, h * 0.28, y, dark(y), sw),
            ellipse(w * 0.35, h * 0.35, w * 0.22, h * 0.28, y, dark(y), sw),
            path('M%s %s L%s %s L%s %s Z' % tuple(n(v) for v in (w * 0.14, h * 0.33, w * 0.02, h * 0.42, w * 0.16, h * 0.46)), '#ff9f43', dark('#ff9f43'), 1.5),
            ellipse(w * 0.3, h * 0.3, 2.5, 2.5, '#2b2b2b'),
            path('M%s %s Q%s %s %s %s' % tuple(n(v) for v in (w * 0.5, h * 0.6, w * 0.7, h * 0.5, w * 0.8, h * 0.7)), 'none', dark(y, 0.2), sw)]


def balloon(w, h, colour, popped=False):
    sw = stroke_for(w, h)
    if popped:
        out = []
        for i in range(8):
            a = math.radians(i * 45)
            out.append(path('M%s %s L%s %s' % tuple(n(v) for v in (w / 2 + math.cos(a) * w * 0.12, h * 0.4 + math.sin(a) * w * 0.12, w / 2 + math.cos(a) * w * 0.42, h * 0.4 + math.sin(a) * w * 0.42)), 'none', solid(colour), sw * 1.5))
        out.append(flower(w / 2, h * 0.4, w * 0.18, light(colour, 0.4), '#ffffff'))
        return out
    return [path('M%s %s Q%s %s %s %s' % tuple(n(v) for v in (w / 2, h * 0.78, w * 0.42, h * 0.9, w / 2, h)), 'none', '#9e9e9e', 1.5),
            path('M%s %s L%s %s L%s %s Z' % tuple(n(v) for v in (w / 2, h * 0.74, w * 0.44, h * 0.8, w * 0.56, h * 0.8)), dark(colour, 0.1)),
            ball(w / 2, h * 0.4, w / 2 - sw, h * 0.36, colour, sw)]


def disco(w, h, box, hanger, colour):
    sw = stroke_for(w, h)
    bx, by, bw, bh = box
    hx, hy, hw, hh = hanger
    cx, cy, r = bx + bw / 2, by + bh / 2, min(bw, bh) / 2 - sw
    out = [rect(hx + hw * 0.3, hy, hw * 0.4, hh, '#9e9e9e'),
           '<clipPath id="d">%s</clipPath>' % ellipse(cx, cy, r, r, '#000'),
           ellipse(cx, cy, r, r, '#d7dde2'), '<g clip-path="url(#d)">']
    size = r / 4
    for i in range(-5, 6):
        for j in range(-5, 6):
            shade = (i * 3 + j * 5) % 4
            fill = [solid(colour), '#ffffff', '#b0bec5', light(colour, 0.5)][shade]
            out.append(rect(cx + i * size, cy + j * size, size - 1.5, size - 1.5, fill, 1))
    out += ['</g>', ellipse(cx, cy, r, r, 'none', '#78909c', sw), shiny(cx, cy, r, r)]
    return out


def radio(w, h, colour):
    sw = stroke_for(w, h)
    return [path('M%s %s L%s %s' % tuple(n(v) for v in (w * 0.3, h * 0.25, w * 0.2, sw)), 'none', '#78909c', sw),
            block(sw, h * 0.25, w - 2 * sw, h * 0.72, colour, 14, sw),
            ellipse(w * 0.33, h * 0.62, h * 0.2, h * 0.2, '#5a4a4a', '#3a2a2a', sw),
            ellipse(w * 0.33, h * 0.62, h * 0.08, h * 0.08, '#8a7a7a'),
            rect(w * 0.6, h * 0.45, w * 0.28, h * 0.12, '#fff3c4', 3),
            ellipse(w * 0.68, h * 0.75, 5, 5, '#ffd35c'), ellipse(w * 0.82, h * 0.75, 5, 5, '#4cd3a5')]


def clock(w, h):
    sw = stroke_for(w, h)
    r = min(w, h) / 2 - sw
    out = [ball(w / 2, h / 2, r, r, '#ff9f43', sw), ellipse(w / 2, h / 2, r * 0.8, r * 0.8, '#fffdf2', '#e0c9a0', 2)]
    for i in range(12):
        a = math.radians(i * 30)
        out.append(ellipse(w / 2 + math.cos(a) * r * 0.66, h / 2 + math.sin(a) * r * 0.66, 2.5, 2.5, '#7a4a28'))
    out += [path('M%s %s L%s %s' % tuple(n(v) for v in (w / 2, h / 2, w / 2 + r * 0.35, h / 2 + r * 0.1)), 'none', '#424242', 5),
            ellipse(w / 2, h / 2, 5, 5, '#424242')]
    return out


def hand_of_clock(w, h):
    return [rect(w * 0.25, 1, w * 0.5, h - 2, '#424242', w * 0.25)]


def ice_cream(w, h, colour):
    sw = stroke_for(w, h)
    cone = '#efd08e'
    return [path('M%s %s L%s %s L%s %s Z' % tuple(n(v) for v in (w * 0.18, h * 0.45, w * 0.82, h * 0.45, w / 2, h - sw)), cone, dark(cone), sw),
            path('M%s %s L%s %s M%s %s L%s %s' % tuple(n(v) for v in (w * 0.3, h * 0.55, w * 0.62, h * 0.8, w * 0.7, h * 0.55, w * 0.4, h * 0.8)), 'none', dark(cone, 0.2), 1.5),
            ball(w / 2, h * 0.35, w * 0.38, h * 0.27, colour, sw),
            ellipse(w / 2, h * 0.08 + sw, w * 0.08, w * 0.08, '#ff6b6b')]


def food_piece(w, h, colour, kind):
    """Small treats on the spa's plates, by index: fruit, berries, cake."""
    sw = stroke_for(w, h)
    if kind % 3 == 0:
        return [ball(w / 2, h * 0.55, w * 0.38, h * 0.38, colour, sw), ellipse(w * 0.55, h * 0.14, w * 0.1, h * 0.08, '#55b04a')]
    if kind % 3 == 1:
        return [ball(w * (0.3 + 0.2 * i), h * (0.6 if i != 1 else 0.4), w * 0.18, h * 0.2, colour, 1.5) for i in range(3)]
    return [block(w * 0.12, h * 0.3, w * 0.76, h * 0.6, colour, 8, sw), rect(w * 0.12, h * 0.28, w * 0.76, h * 0.14, '#fff3e0', 6)]


def plate(w, h):
    sw = stroke_for(w, h)
    return [ellipse(w / 2, h * 0.55, w / 2 - sw, h * 0.42, '#ffffff', '#c9b9b0', sw),
            ellipse(w / 2, h * 0.5, w * 0.38, h * 0.26, '#f7f0ea')]


def light_string(w, h, colour):
    """A garland of bulbs, transparent between them."""
    out = [path('M0 %s Q%s %s %s %s' % (n(h * 0.2), n(w / 2), n(h * 0.7), n(w), n(h * 0.2)), 'none', '#7a4a28', 3)]
    k = 9
    for i in range(k):
        t = (i + 0.5) / k
        x = w * t
        y = h * 0.2 + (h * 0.5) * 4 * t * (1 - t) * 0.9
        c = solid(colour) if i % 2 == 0 else ['#ffd35c', '#ff6b6b', '#4cd3a5', '#b78ce0'][i % 4]
        out.append(ellipse(x, y + h * 0.14, h * 0.12, h * 0.16, c, dark(c), 2))
    return out


def garland(w, h, colour):
    """Bunting: triangle flags on a rope."""
    out = [path('M0 %s Q%s %s %s %s' % (n(h * 0.15), n(w / 2), n(h * 0.45), n(w), n(h * 0.15)), 'none', '#a86b3c', 3)]
    k = 8
    for i in range(k):
        t0, t1 = i / k + 0.01, (i + 1) / k - 0.01
        def y(t):
            return h * 0.15 + h * 0.3 * 4 * t * (1 - t) * 0.75
        c = solid(colour) if i % 2 == 0 else light(colour, 0.45)
        out.append(path('M%s %s L%s %s L%s %s Z' % tuple(n(v) for v in (w * t0, y(t0), w * t1, y(t1), w * (t0 + t1) / 2, y((t0 + t1) / 2) + h * 0.5)), c, dark(c), 2))
    return out


def brush(w, h, colour):
    sw = stroke_for(w, h)
    wood = '#c98a5a'
    return [rect(w * 0.38, h * 0.3, w * 0.24, h * 0.7 - sw, wood, 6, dark(wood), sw),
            rect(w * 0.3, h * 0.22, w * 0.4, h * 0.12, '#b0bec5', 3, dark('#b0bec5'), sw),
            path('M%s %s Q%s %s %s %s Z' % tuple(n(v) for v in (w * 0.25, h * 0.24, w / 2, -h * 0.02, w * 0.75, h * 0.24)), solid(colour), dark(colour), sw)]


def jar(w, h, colour):
    sw = stroke_for(w, h)
    return [rect(w * 0.2, h * 0.12, w * 0.6, h * 0.18, '#ffffff', 4, '#c9b9b0', sw),
            block(w * 0.12, h * 0.28, w * 0.76, h * 0.62, colour, 10, sw)]


def drink(w, h, colour):
    sw = stroke_for(w, h)
    glass = '#e6f6fd'
    return [path('M%s %s L%s %s L%s %s L%s %s Z' % tuple(n(v) for v in (sw, h * 0.2, w - sw, h * 0.2, w * 0.8, h - sw, w * 0.2, h - sw)), glass, '#9ccbe6', sw),
            path('M%s %s L%s %s L%s %s L%s %s Z' % tuple(n(v) for v in (w * 0.12, h * 0.38, w * 0.88, h * 0.38, w * 0.78, h - sw * 2, w * 0.22, h - sw * 2)), solid(colour)),
            path('M%s %s L%s %s' % tuple(n(v) for v in (w * 0.6, h * 0.45, w * 0.8, sw)), 'none', '#ff6b6b', sw * 1.2)]


def puzzle_piece(w, h, colour):
    sw = stroke_for(w, h)
    d = ('M%s %s L%s %s Q%s %s %s %s Q%s %s %s %s L%s %s L%s %s Q%s %s %s %s Q%s %s %s %s L%s %s L%s %s Z' % tuple(n(v) for v in (
        sw, h * 0.2, w * 0.4, h * 0.2, w * 0.35, sw, w * 0.5, sw, w * 0.65, sw, w * 0.6, h * 0.2, w - sw * 4, h * 0.2,
        w - sw * 4, h * 0.45, w - sw, h * 0.4, w - sw, h * 0.6, w - sw, h * 0.8, w - sw * 4, h * 0.75, w - sw * 4, h - sw, sw, h - sw)))
    return [path(d, solid(colour), dark(colour), sw), ellipse(w * 0.3, h * 0.45, w * 0.08, h * 0.06, '#ffffff', extra=' opacity="0.6"')]


# Advance widths of DejaVu Sans Bold capitals, in ems: letters narrower than
# their glyph are squeezed sideways, so all stand the same height.
ADVANCE = {'L': 0.637, 'A': 0.774, 'G': 0.821, 'O': 0.85, 'N': 0.837, 'E': 0.683, 'T': 0.682, '!': 0.438}


def letter(w, h, char, colour):
    size = h * 0.8
    squeeze = min(1.0, (w - 3) / (ADVANCE.get(char, 0.75) * size))
    t = ('<text x="0" y="0" font-family="DejaVu Sans" font-weight="bold" font-size="%s" text-anchor="middle" fill="%s" '
         'stroke="#ffffff" stroke-width="5" paint-order="stroke" transform="translate(%s %s) scale(%s 1)">%s</text>')
    return [t % (n(size), solid(colour), n(w / 2), n(h * 0.8), '%.3f' % squeeze, char)]


def chair(w, h, colour, lounger=True):
    sw = stroke_for(w, h)
    wood = solid(colour)
    out = [rect(w * 0.12, h * 0.55, sw * 3, h * 0.45 - sw, dark(wood), 3), rect(w * 0.82, h * 0.55, sw * 3, h * 0.45 - sw, dark(wood), 3)]
    if lounger:
        out.append(path('M%s %s L%s %s L%s %s L%s %s L%s %s L%s %s Z' % tuple(n(v) for v in (
            sw, h * 0.1, w * 0.35, h * 0.5, w - sw, h * 0.5, w - sw, h * 0.66, w * 0.3, h * 0.66, sw, h * 0.28)), wood, dark(wood), sw))
        for i in range(4):
            x = w * (0.42 + i * 0.14)
            out.append(path('M%s %s L%s %s' % (n(x), n(h * 0.52), n(x), n(h * 0.64)), 'none', dark(wood, 0.2), 2))
        out.append(rect(w * 0.45, h * 0.4, w * 0.5, h * 0.12, '#ffffff', 6, '#d9c7c0', 2))
    else:
        out.append(block(sw, h * 0.4, w - 2 * sw, h * 0.25, wood, 10, sw))
        out.append(block(w * 0.1, sw, w * 0.8, h * 0.45, wood, 14, sw))
    return out


def table(w, h, colour):
    sw = stroke_for(w, h)
    c = solid(colour)
    return [rect(w * 0.45, h * 0.3, w * 0.1, h * 0.7 - sw, dark(c), 3),
            rect(w * 0.25, h - sw * 3, w * 0.5, sw * 2, dark(c), 3),
            ellipse(w / 2, h * 0.25, w / 2 - sw, h * 0.2, c, dark(c), sw)]


def house(w, h, colour):
    sw = stroke_for(w, h)
    c = solid(colour)
    roof = '#ff6b6b'
    return [block(w * 0.1, h * 0.4, w * 0.8, h * 0.6 - sw, '#f7e2b5', 12, sw),
            path('M%s %s L%s %s L%s %s Z' % tuple(n(v) for v in (sw, h * 0.45, w / 2, sw, w - sw, h * 0.45)), roof, dark(roof), sw),
            rect(w * 0.42, h * 0.65, w * 0.18, h * 0.35 - sw * 2, c, 10, dark(c), sw),
            rect(w * 0.18, h * 0.52, w * 0.16, h * 0.14, '#8fd3f4', 6, '#5a8aa0', sw),
            rect(w * 0.68, h * 0.52, w * 0.16, h * 0.14, '#8fd3f4', 6, '#5a8aa0', sw)]


def rock(w, h):
    sw = stroke_for(w, h)
    g = '#b0a89e'
    return [path('M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (
        sw, h - sw, sw, h * 0.3, w * 0.4, h * 0.15, w * 0.8, sw, w - sw, h * 0.55, w - sw, h - sw, w / 2, h - sw)), g, dark(g), sw),
        ellipse(w * 0.4, h * 0.4, w * 0.15, h * 0.08, light(g, 0.4))]


def umbrella(w, h, pole, canopy):
    sw = stroke_for(w, h)
    px, py, pw, ph = pole
    cx, cy, cw, ch = canopy
    out = [rect(px, py, pw, ph, '#a86b3c', 3, dark('#a86b3c'), 2)]
    d = 'M%s %s Q%s %s %s %s' % tuple(n(v) for v in (cx + sw, cy + ch * 0.8, cx + cw / 2, cy - ch * 0.6, cx + cw - sw, cy + ch * 0.8))
    k = 6
    for i in range(k):
        x0 = cx + sw + (cw - 2 * sw) * i / k
        x1 = cx + sw + (cw - 2 * sw) * (i + 1) / k
        d += ' Q%s %s %s %s' % (n((x0 + x1) / 2), n(cy + ch * 0.65), n(x0), n(cy + ch * 0.8))
    # reversed order keeps the path closed along the scallops
    scallops = 'M%s %s' % (n(cx + sw), n(cy + ch * 0.8))
    for i in range(k):
        x1 = cx + sw + (cw - 2 * sw) * (i + 1) / k
        x0 = cx + sw + (cw - 2 * sw) * i / k
        scallops += ' Q%s %s %s %s' % (n((x0 + x1) / 2), n(cy + ch * 0.98), n(x1), n(cy + ch * 0.8))
    out.append(path('M%s %s Q%s %s %s %s' % tuple(n(v) for v in (cx + sw, cy + ch * 0.8, cx + cw / 2, cy - ch * 0.6, cx + cw - sw, cy + ch * 0.8)) + scallops[scallops.index(' '):].replace('M', 'L') if False else
                    scallops + ' Q%s %s %s %s Z' % (n(cx + cw / 2), n(cy - ch * 0.6), n(cx + sw), n(cy + ch * 0.8)),
                    solid(canopy_colour := '#ff6b6b'), dark(canopy_colour), sw))
    for i in range(1, k, 2):
        x = cx + sw + (cw - 2 * sw) * (i + 0.5) / k
        out.append(path('M%s %s Q%s %s %s %s' % tuple(n(v) for v in (cx + cw / 2, cy + ch * 0.05, x, cy + ch * 0.3, x, cy + ch * 0.85)), 'none', '#ffffff', sw * 3, ' opacity="0.8"'))
    return out
