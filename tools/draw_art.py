#!/usr/bin/env python3
"""Writes the pack's drawings, assets/art/<screen>/<name>.svg, from a
library of parts (tools/art/). The build reads only the SVG files: edit any
of them in a vector editor and the next build uses it; rerun this to start
a drawing over from its parts (it overwrites the files it writes).

    tools/draw_art.py [--manifest DIR] [--out DIR] [--only REGEX]
"""
import argparse
import math
import os
import re
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), 'art'))

import people  # noqa: E402
import scenes  # noqa: E402
import things  # noqa: E402
from kit import alpha_of, ball, block, dark, document, ellipse, light, n, path, rect, solid, stroke_for  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


class Image:
    def __init__(self, screen, name, size, look):
        self.screen, self.name = screen, name
        self.w, self.h = (int(v) for v in size.split('x'))
        parts = []
        for i, piece in enumerate(look.split(';')):
            where = None
            if '@' in piece:
                piece, box = piece.rsplit('@', 1)
                where = tuple(float(v) for v in box.split(','))
            shape, colour, label = (piece.split(',', 2) + ['', ''])[:3]
            parts.append((shape, colour, label, where or (0, 0, self.w, self.h)))
        self.shape, self.colour, self.label, _ = parts[0]
        self.parts = parts[1:]

    @property
    def holes(self):
        return [box for shape, colour, _, box in self.parts if colour.lower().endswith('00') and len(colour) == 9]

    @property
    def filled(self):
        return [(colour, label, box) for shape, colour, label, box in self.parts if not (len(colour) == 9 and colour.lower().endswith('00'))]

    def number(self, default=1):
        found = re.findall(r'(\d+)', self.name)
        return int(found[-1]) if found else default


def read_manifest(folder):
    images = []
    for file in sorted(os.listdir(folder)):
        if not file.endswith('.tsv'):
            continue
        screen = file[:-4]
        header = True
        with open(os.path.join(folder, file), encoding='utf-8') as f:
            for line in f:
                line = line.rstrip('\n')
                if not line or line.startswith('#'):
                    continue
                if header:
                    header = False
                    continue
                cols = line.split('\t')
                if len(cols) >= 4 and cols[1] == 'image':
                    images.append(Image(screen, cols[0], cols[2], cols[3]))
    return images


def translucent(img, body):
    a = alpha_of(img.colour)
    return ['<g opacity="%s">' % n(a)] + body + ['</g>'] if a < 0.99 else body


def at(box, body):
    x, y, _, _ = box
    return '<g transform="translate(%s %s)">%s</g>' % (n(x), n(y), ''.join(body))


# ---- the people

def is_boy(img):
    return 'boy' in img.name.lower() or img.name.startswith('P4B')


# Faces centred on their eyes, which the rig places off the box's middle,
# so the ear it lays beside them sits on the cheek's edge: the oval in the
# face's pixels, and where the face's box lies in its hair's pixels.
FACE_OVALS = {
    'face_0f_girl_02.png': ((31, 46, 29.5, 43), 'hair_of_girl_02.png', (50, 27)),
    'P4B_face_of_boy.png': ((62.5, 68, 42, 59), 'phase4_boy_hair.png', (21, 1)),
    'face_0f_girl_03.png': ((41, 62, 40, 57), 'hair_of_girl_03.png', (57, 37)),
}
HAIR_OF = {hair_name: (people.oval(*shape), at) for shape, hair_name, at in FACE_OVALS.values()}


def face(img):
    if img.name == 'P1_char2_face.png':
        return people.face(img.w, img.h, img.holes, outline=people.TURNED_FACE)
    if img.name in FACE_OVALS:
        outline = people.oval(*FACE_OVALS[img.name][0])
        return people.face(img.w, img.h, img.holes, people.BOY_SKIN if is_boy(img) else people.SKIN, outline=outline)
    return people.face(img.w, img.h, img.holes, people.BOY_SKIN if is_boy(img) else people.SKIN)


def hair(img):
    window = img.holes[0] if img.holes else (img.w * 0.25, img.h * 0.2, img.w * 0.5, img.h * 0.4)
    outline, at = HAIR_OF.get(img.name, (None, (0, 0)))
    if 'boy' in img.name:
        return people.hair(img.w, img.h, window, people.BOY_HAIR, long_hair=False, face_outline=outline, face_at=at)
    if img.name == 'P1_char2_hair.png':
        return people.bath_hair(img.w, img.h, window)
    # on the ball and in the ring the rig holds her head a neck's length above the body
    neck = (86, 110, 212, 17) if img.name == 'hair_of_girl_02.png' else None
    return people.hair(img.w, img.h, window, face_outline=outline, face_at=at, neck=neck)


def hair_mask(img):
    window = img.holes[0]
    return ['<g opacity="0.8">'] + people.hair(img.w, img.h, window, solid(img.colour)) + [
        ''.join(things.bubble(img.w * (0.2 + 0.15 * i), img.h * (0.15 + 0.1 * (i % 3)), 8) for i in range(5)), '</g>']


def lids(img):
    boxes = [box for _, _, _, box in img.parts]
    return people.lids(img.w, img.h, boxes, people.BOY_SKIN if is_boy(img) else people.SKIN)


def lips(img):
    name = img.name
    mood = 'smile'
    if re.search(r'lips_2', name):
        mood = 'grin'
    elif re.search(r'char1_lips_3|P4B_char1_lips_3', name):
        mood = 'open'
    elif re.search(r'lips_3_0[234]', name):
        mood = 'chew' if name.endswith(('02.png', '04.png')) else 'open'
    elif 'lips_3_01' in name or 'p3_girl_lips_3' in name:
        mood = 'grin'
    elif 'lips_4' in name:
        mood = 'flat'
    elif 'lips_5' in name:
        mood = 'sad'
    return people.lips(img.w, img.h, img.colour, mood)


BODY_NECKS = {  # where the rig's head sits on each body: the neck's top, the head's width
    'bath_body01.png': (113, 112, 64),
    'girl_body.png': (96, 6, 110),
    'P4G_body.png': (96, 6, 110),
    'P4B_body.png': (85, 70, 110),
    'chair-body.png': (136, 32, 80),
}


def body(img):
    nx, ny, head = BODY_NECKS[img.name]
    if img.name == 'bath_body01.png':
        # she stands in the tub: cut where its rim passes in front of her
        # (the body's box starts at x 465, y 91 in the bathroom's pixels)
        return people.bather(img.w, img.h, nx - 3, 116, head, lambda x: scenes.tub_edge(x + 465) - 91)
    if img.name == 'chair-body.png':
        return people.sitter(img.w, img.h, nx, ny, head)
    if img.name in ('girl_body.png', 'P4G_body.png'):
        # in the spa's tub and the garden's, the same swim dress as in the bath
        return people.bather(img.w, img.h, nx, ny + 8, head, stretch=1.0)
    if img.name == 'P4B_body.png':
        return people.body(img.w, img.h, nx, ny, head, skin=people.BOY_SKIN, boy=True)
    return people.body(img.w, img.h, nx, ny, head)


def rider(img):
    """The princess on the ball or in the ring, from the neck down: the rig
    lays her head above the image."""
    w, h = img.w, img.h
    skin = people.SKIN
    nx = w * 0.53
    out = []
    if 'ball' in img.name:
        out.append(at((nx - 55, h * 0.28, 0, 0), things.beach_ball(110, 110)))
    out.append(rect(nx - 9, 0, 18, h * 0.2, skin, 6, dark(skin, 0.3), 2))
    out.append(path('M%s %s Q%s %s %s %s L%s %s L%s %s Z' % tuple(n(v) for v in (
        nx - 38, h * 0.3, nx, h * 0.08, nx + 38, h * 0.3, nx + 32, h * 0.75, nx - 32, h * 0.75)), people.DRESS, dark(people.DRESS), 3))
    for side in (-1, 1):
        d = 'M%s %s Q%s %s %s %s' % tuple(n(v) for v in (nx + side * 34, h * 0.28, nx + side * 75, h * 0.45, nx + side * 40, h * 0.62))
        out.append(path(d, 'none', dark(skin, 0.3), 18))
        out.append(path(d, 'none', skin, 13))
        out.append(ellipse(nx + side * 40, h * 0.62, 9, 9, skin, dark(skin, 0.3), 2))
    if 'tube' in img.name:
        out.append(at((nx - 95, h * 0.5, 0, 0), things.ring(190, 62, (55, 16, 80, 30), '#ff9f43')))
    out.append(things.water_band(w, h * 0.3, '#5bbce4', 1)[0].replace('<path', '<path transform="translate(0 %s)"' % n(h * 0.72)))
    return out


def swimmer(img):
    """The princess swimming, on the ball or on the ring: head, hair and arms
    above the water line."""
    w, h = img.w, img.h
    frame = img.number() if 'swimming' in img.name else 0
    out = []
    if 'ball' in img.name:
        out.append(at((w * 0.55, h * 0.35, 0, 0), things.beach_ball(90, 90)))
    if 'tube' in img.name:
        out.append(at((w * 0.15, h * 0.45, 0, 0), things.ring(180, 70, (50, 18, 80, 34), '#ff9f43')))
    skin = people.SKIN
    for side in (-1, 1):
        lift = ((frame + (0 if side < 0 else 2)) % 5) / 4
        x0, y0 = w * 0.42 + side * w * 0.08, h * 0.6
        out.append(path('M%s %s Q%s %s %s %s' % tuple(n(v) for v in (x0, y0, x0 + side * w * 0.12, y0 - h * 0.5 * lift, x0 + side * w * 0.22, y0 - h * 0.1)), 'none', dark(skin, 0.3), 16))
        out.append(path('M%s %s Q%s %s %s %s' % tuple(n(v) for v in (x0, y0, x0 + side * w * 0.12, y0 - h * 0.5 * lift, x0 + side * w * 0.22, y0 - h * 0.1)), 'none', skin, 11))
    out += [ellipse(w * 0.42, h * 0.42, 34, 30, people.HAIR, dark(people.HAIR, 0.3), 3),
            ellipse(w * 0.42, h * 0.46, 24, 24, skin, dark(skin, 0.3), 2.5),
            path('M%s %s Q%s %s %s %s Z' % tuple(n(v) for v in (w * 0.42 - 28, h * 0.4, w * 0.42, h * 0.1, w * 0.42 + 28, h * 0.4)), people.HAIR)]
    for side in (-1, 1):
        out.append(ellipse(w * 0.42 + side * 8, h * 0.47, 3, 4, '#3a2a20'))
    out.append(path('M%s %s Q%s %s %s %s' % tuple(n(v) for v in (w * 0.42 - 6, h * 0.56, w * 0.42, h * 0.61, w * 0.42 + 6, h * 0.56)), 'none', '#e76fa5', 2))
    out.append(things.water_band(w, h * 0.35, '#5bbce4', frame)[0].replace('<path', '<path transform="translate(0 %s)"' % n(h * 0.65)))
    return out


def held(label):
    """What a hand holds, from its label."""
    word = label.split(' ')[0].lower() if label else ''
    if word == 'toast':
        return lambda cx, cy, s: at((cx - s * 0.35, cy - s * 0.6, 0, 0), things.drink(s * 0.7, s * 0.9, '#ff9f43'))
    if word == 'horn':
        return lambda cx, cy, s: path('M%s %s L%s %s L%s %s Z' % tuple(n(v) for v in (cx, cy, cx - s * 1.1, cy - s * 0.5, cx - s * 1.1, cy + s * 0.3)), '#ffd35c', dark('#ffd35c'), 2)
    if word == 'balloon':
        return lambda cx, cy, s: ''.join([path('M%s %s Q%s %s %s %s' % (n(cx), n(cy + s * 0.3), n(cx + s * 0.7), n(cy + s * 0.1), n(cx + s * 0.6), n(cy - s * 0.1)), 'none', '#9e9e9e', 1.5),
                                          ball(cx + s * 0.6, cy - s * 0.42, s * 0.28, s * 0.34, '#ff6b6b', 2)])
    if word == 'rose':
        return lambda cx, cy, s: ''.join([path('M%s %s L%s %s' % (n(cx), n(cy + s * 0.3), n(cx), n(cy - s * 0.6)), 'none', '#55b04a', 4),
                                          things.flower(cx, cy - s * 0.8, s * 0.4, '#ff6b6b', '#e0245e')])
    return None


def hand(img):
    skin = people.BOY_SKIN if (img.name.startswith(('P4B', 'boy'))) else people.SKIN
    label = img.label
    if img.name.startswith('girl_right_hand_rose'):
        label = 'rose'
    raised = 1.0 if 'Dance' in label else 0.0
    if img.name.startswith('drink_'):
        sip = img.filled[0]
        colour, _, box = sip
        return people.hand(img.w, img.h, skin, raised=0) + [at(box, things.drink(box[2], box[3], colour))]
    return people.hand(img.w, img.h, skin, held(label), raised)


# ---- buttons

SIGNS = {
    'home_btn.png': things.sign_home, 'next_btn.png': things.sign_arrow(False), 'prev_btn.png': things.sign_arrow(True),
    'sound_on.png': things.sign_note(False), 'sound_off.png': things.sign_note(True),
    'vocal_on.png': things.sign_voice(False), 'vocal_off.png': things.sign_voice(True),
    'level_btn.png': things.sign_levels,
    'P4_button01.png': things.sign_cup, 'P4_button02.png': things.sign_horn, 'P4_button03.png': things.sign_balloons,
    'P4_button04.png': things.sign_note(False),
}


def round_button(img):
    return things.button(img.w, img.h, solid(img.colour), SIGNS.get(img.name, things.sign_drop))


def play_button(img):
    return things.plain_button(img.w, img.h, '#4cd3a5') + [things.sign_play(img.w / 2, img.h / 2 - 2, img.h * 0.42)]


def tile(img, inner):
    w, h = img.w, img.h
    return [rect(2, 4, w - 4, h - 5, dark(img.colour, 0.3), 16), block(2, 2, w - 4, h - 6, solid(img.colour), 16, 2)] + inner


def deco_button(img):
    w, h = img.w, img.h
    line = re.search(r'Line(\d)', img.name).group(1)
    col = ['#ffd35c', '#ff6b6b', '#4cd3a5'][img.number() - 1]
    if line == '1':
        inner = things.light_string(w - 12, h * 0.6, col)
    elif line == '2':
        inner = things.garland(w - 12, h * 0.6, col)
    else:
        inner = things.plate(w - 12, h * 0.6) + [ellipse((w - 12) / 2, h * 0.28, 10, 7, col)]
    return tile(img, [at((6, h * 0.2, 0, 0), inner)])


# ---- backgrounds and scenes

def bath_background(img):
    boxes = {label: box for _, label, box in img.filled}
    return scenes.bathroom(img.w, img.h, boxes.get('Tap'), boxes.get('Shower'))


def level_background(img):
    w, h = img.w, img.h
    out = ['<linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#ffe9f3"/><stop offset="1" stop-color="#fff6e6"/></linearGradient>',
           rect(0, 0, w, h, 'url(#g)')]
    for i in range(18):
        out.append(ellipse((i * 211) % w, (i * 137) % h, 16 + (i % 4) * 8, 16 + (i % 4) * 8, ['#f7a8c8', '#ffd35c', '#8fd3f4', '#b78ce0'][i % 4], extra=' opacity="0.25"'))
    return out


def splash_background(img):
    w, h = img.w, img.h
    out = [rect(0, 0, w, h, '#fff1dc')]
    for i in range(12):
        # faded as one shape, so the petals do not darken where they overlap
        out.append('<g opacity="0.35">%s</g>' % things.flower((i * 173) % w, (i * 97) % h, 24, ['#f7a8c8', '#ffd35c', '#b78ce0'][i % 3]))
    return out


def tree_from_parts(img, palm):
    trunk = next((box for c, l, box in img.filled if not l), None)
    leaf = next((box for c, l, box in img.filled if l), None)
    return things.leafy_tree(img.w, img.h, trunk, leaf, palm=palm)


def disco(img):
    hanger = next(box for c, l, box in img.filled if not l)
    colour, _, ball_box = next(p for p in img.filled if p[1])
    return things.disco(img.w, img.h, ball_box, hanger, colour)


def rope(img):
    return [rect(x, y, 2.5, h, '#9e9e9e', 1) for _, _, (x, y, w, h) in img.filled]


def stream(img, colour='#8fd3f4'):
    w, h = img.w, img.h
    frame = img.number()
    out = [rect(w * 0.2, 0, w * 0.6, h, colour, w * 0.3, extra=' opacity="0.85"'),
           rect(w * 0.35, 0, w * 0.12, h, '#ffffff', w * 0.06, extra=' opacity="0.6"')]
    for i in range(4):
        out.append(ellipse(w * (0.5 + 0.2 * ((i + frame) % 2 - 0.5)), h * ((i * 0.27 + frame * 0.1) % 1), w * 0.12, w * 0.16, '#ffffff', extra=' opacity="0.7"'))
    return out


def drop(img):
    w, h = img.w, img.h
    c = '#5bbce4'
    return [path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (w / 2, 2, w - 3, h * 0.6, w / 2, h - 3, 3, h * 0.6, w / 2, 2)), c, dark(c), 2),
            ellipse(w * 0.38, h * 0.6, w * 0.1, h * 0.12, '#ffffff', extra=' opacity="0.8"')]


def shampoo_pour(img):
    """The shampoo running from the bottle: frames 1 to 3 reach further, the
    last onto the top of her head (where the rig holds the bottle, the whole
    box would run on down to her chin)."""
    w, h = img.w, img.h
    reach = {1: 0.12, 2: 0.2, 3: 0.28}.get(img.number(), 0.25) if re.search(r'-\d-ani', img.name) else 0.25
    c = solid(img.colour)
    # along the box's left edge: the rig hangs the box by its top left corner
    # from the bottle's mouth
    return [rect(w * 0.04, 0, w * 0.3, h * reach, c, w * 0.15, dark(c, 0.2), 1.5),
            ellipse(w * 0.19, h * reach - w * 0.1, w * 0.2, w * 0.22, c, dark(c, 0.2), 1.5)]


def water_oval(img):
    w, h = img.w, img.h
    frame = img.number() if re.search(r'\d', img.name) else 0
    c = solid(img.colour)
    out = [ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2, c),
           ellipse(w / 2, h * 0.6, w * 0.44, h * 0.3, dark(c, 0.08)),
           path('M%s %s Q%s %s %s %s' % tuple(n(v) for v in (w * 0.12, h * 0.35, w * 0.35, h * (0.2 + 0.04 * (frame % 2)), w * 0.55, h * 0.3)), 'none', '#ffffff', 4, ' opacity="0.7"')]
    return translucent(img, out)


def tub_water(img):
    """The water in the bath's tub: its surface, an oval in the upper half of
    the box that fits inside the rim; the rest stays clear, so the tub's
    front wall shows below."""
    w, h = img.w, img.h
    frame = img.number() if re.search(r'\d', img.name) else 0
    c = solid(img.colour)
    cy, ry, rx = h * 0.27, h * 0.25, w * 0.48
    out = ['<clipPath id="surface">%s</clipPath>' % ellipse(w / 2, cy, rx, ry, '#000'),
           ellipse(w / 2, cy, rx, ry, c),
           '<g clip-path="url(#surface)">',
           ellipse(w / 2, cy + ry * 0.55, rx * 1.1, ry * 0.7, dark(c, 0.1), extra=' opacity="0.6"')]
    for i in range(3):
        x = w * (0.22 + 0.26 * i) + (frame % 2) * 10 * (1 if i % 2 else -1)
        y = cy - ry * 0.35 + ry * 0.3 * ((i + frame) % 3)
        out.append(path('M%s %s q14 -6 28 0 q14 6 28 0' % (n(x), n(y)), 'none', '#ffffff', 3, ' opacity="0.7"'))
    out += ['</g>', ellipse(w / 2, cy, rx, ry, 'none', light(c, 0.55), 3, ' opacity="0.9"')]
    return translucent(img, out)


# Where the overflow's boxes lie in the bathroom picture (its pixels): the
# water that runs over the tub's front follows the rim's edge.
OVERFLOW_LEFT = 297
OVERFLOW_TOP = {'bathWater_back_2.png': 573}


def overflow_sheet(img):
    """Water spilling over the tub's front rim, a sheet down its wall."""
    w, h = img.w, img.h
    top = 573 if img.name.startswith('bathWater') else 563
    rim = [(x, scenes.tub_edge(x + OVERFLOW_LEFT, inner=True) - top - 4) for x in range(0, w + 1, 20)]
    frame = img.number() if 'side' in img.name else 0
    c = solid(img.colour)
    if not img.name.startswith('bathWater'):
        # streams running down the tub's front, further each frame
        out = []
        for i, fx in enumerate((0.12, 0.3, 0.5, 0.68, 0.86)):
            x = w * fx
            y0 = scenes.tub_edge(x + OVERFLOW_LEFT, inner=False) - top
            reach = min(h - 8, y0 + (h - y0) * (0.35 + 0.13 * ((frame + i) % 5)))
            out.append(path('M%s %s L%s %s' % tuple(n(v) for v in (x, y0 - 6, x + 2, reach)), 'none', c, 9))
            out.append(path('M%s %s L%s %s' % tuple(n(v) for v in (x - 1.5, y0, x, reach - 4)), 'none', '#ffffff', 2.5, ' opacity="0.7"'))
            out.append(ellipse(x + 2, reach + 2, 7, 8, c))
        return translucent(img, out)
    d = 'M%s %s' % (n(rim[0][0]), n(rim[0][1]))
    d += ''.join(' L%s %s' % (n(x), n(y)) for x, y in rim[1:])
    bottom = [(x, min(h - 6, y + 46 + 14 * math.sin(x / 37.0))) for x, y in reversed(rim)]
    d += ''.join(' L%s %s' % (n(x), n(y)) for x, y in bottom) + ' Z'
    out = [path(d, c, extra=' opacity="0.75"'),
           path('M%s %s' % (n(rim[0][0]), n(rim[0][1] + 3)) + ''.join(' L%s %s' % (n(x), n(y + 3)) for x, y in rim[1:]), 'none', '#ffffff', 4, ' opacity="0.8"')]
    return translucent(img, out)


def water_fill(img):
    """Water in a tub, seen a little from above: its surface an oval at the
    top with ripples and a light rim, the body of water below it one step
    darker, the sides rounded like the tub's."""
    w, h = img.w, img.h
    c = solid(img.colour)
    sy, sry = h * 0.3, h * 0.27
    body = ['<clipPath id="tub">%s</clipPath>' % path('M0 %s L%s %s L%s %s Q%s %s %s %s L%s %s Q0 %s 0 %s Z' % tuple(n(v) for v in (
        sy, w, sy, w, h * 0.55, w, h, w * 0.85, h, w * 0.15, h, h, h * 0.55)), '#000'),
        rect(0, sy, w, h - sy, dark(c, 0.08), extra=' clip-path="url(#tub)"'),
        ellipse(w / 2, sy, w / 2 - 1, sry, light(c, 0.15))]
    for i in range(3):
        x = w * (0.2 + 0.28 * i)
        body.append(path('M%s %s q15 -6 30 0 q15 6 30 0' % (n(x), n(sy - sry * 0.2 + (i % 2) * sry * 0.4)), 'none', '#ffffff', 3, ' opacity="0.7"'))
    body.append(ellipse(w / 2, sy, w / 2 - 1.5, sry, 'none', light(c, 0.6), 3))
    return translucent(img, body)


def progress(img, front):
    w, h = img.w, img.h
    if front:
        return [rect(4, 4, w - 8, h - 8, '#4cd3a5', (w - 8) / 2), rect(8, 8, (w - 8) * 0.3, h - 16, '#ffffff', 4, extra=' opacity="0.45"')]
    return [rect(2, 2, w - 4, h - 4, '#f3e6de', (w - 4) / 2, '#c9b9b0', 3)]


def panel(img):
    w, h = img.w, img.h
    c = '#fff3dc'
    return [rect(3, 7, w - 6, h - 9, dark(c, 0.2), 28), rect(3, 3, w - 6, h - 9, c, 28, '#e0c9a0', 3),
            rect(14, 14, w - 28, h - 30, '#fffaf0', 20)]


def shelf(img):
    w, h = img.w, img.h
    wood = '#c98a5a'
    return [rect(4, h * 0.75, w - 8, h * 0.2, wood, 8, dark(wood), 3), rect(w * 0.1, h * 0.92, 14, h * 0.08, dark(wood), 3),
            rect(w * 0.9 - 14, h * 0.92, 14, h * 0.08, dark(wood), 3), rect(8, 6, w - 16, h * 0.7, '#fff6ea', 16, '#e0c9a0', 3)]


def popup(img):
    w, h = img.w, img.h
    c = '#b78ce0'
    return [rect(4, 10, w - 8, h - 12, dark(c, 0.3), 36), rect(4, 4, w - 8, h - 12, c, 36, dark(c), 3),
            # one inner panel round the question and both buttons, so no edge runs through them
            rect(30, 24, w - 60, h - 54, dark(c, 0.25), 24, light(c, 0.4), 3),
            things.flower(30, 24, 18, '#ffd35c', '#ff9f43'), things.flower(w - 30, 24, 18, '#f7a8c8')]


def beach_toy(img):
    w, h = img.w, img.h
    k = (img.number() - 1) % 4
    c = solid(img.colour)
    if k == 0:   # starfish
        pts = []
        import math
        for i in range(10):
            r = w * (0.45 if i % 2 == 0 else 0.2)
            a = math.radians(-90 + i * 36)
            pts.append('%s %s' % (n(w / 2 + math.cos(a) * r), n(h / 2 + math.sin(a) * r)))
        return [path('M' + ' L'.join(pts) + ' Z', '#ff9f43', dark('#ff9f43'), 2)]
    if k == 1:   # shell
        return [path('M%s %s Q%s %s %s %s Q%s %s %s %s Z' % tuple(n(v) for v in (w * 0.1, h * 0.75, w / 2, -h * 0.2, w * 0.9, h * 0.75, w / 2, h, w * 0.1, h * 0.75)), c, dark(c), 2)] + [
            path('M%s %s L%s %s' % (n(w / 2), n(h * 0.85), n(w * (0.25 + i * 0.125)), n(h * 0.25)), 'none', dark(c, 0.2), 1.5) for i in range(5)]
    if k == 2:   # bucket
        return [path('M%s %s Q%s %s %s %s' % (n(w * 0.2), n(h * 0.3), n(w / 2), n(-h * 0.05), n(w * 0.8), n(h * 0.3)), 'none', '#7a4a28', 2),
                path('M%s %s L%s %s L%s %s L%s %s Z' % tuple(n(v) for v in (w * 0.15, h * 0.3, w * 0.85, h * 0.3, w * 0.75, h * 0.92, w * 0.25, h * 0.92)), c, dark(c), 2)]
    return [ball(w / 2, h / 2, w * 0.4, h * 0.4, c, 2), ellipse(w / 2, h / 2, w * 0.15, h * 0.15, '#ffffff', extra=' opacity="0.7"')]


def splash_shadow(img):
    return [rect(4, 4, img.w - 8, img.h - 8, '#e9d2bb', min(img.w, img.h) / 2, extra=' opacity="0.55"')]


def generic(img):
    """Anything without a drawing of its own: a soft shape in its colour."""
    w, h = img.w, img.h
    c = solid(img.colour) if img.colour.startswith('#') else '#f7a8c8'
    sw = stroke_for(w, h)
    if img.shape == 'ellipse':
        body = [ball(w / 2, h / 2, w / 2 - sw, h / 2 - sw, c, sw)]
    elif img.shape == 'rect':
        body = [rect(0, 0, w, h, c)]
    elif img.shape == 'text':
        body = []
    else:
        body = [block(sw, sw, w - 2 * sw, h - 2 * sw, c, None, sw)]
    return translucent(img, body)


def blast(img):
    return things.balloon(img.w, img.h, img.colour, popped=True)


RULES = [
    (r'^Complete_PopupBg', lambda i: [rect(0, 0, i.w, i.h, '#000000', extra=' opacity="%s"' % n(alpha_of(i.colour)))]),
    (r'^Exit_Popup\.png', popup),
    (r'^Exit_PopupBtn', lambda i: things.plain_button(i.w, i.h, '#ff9f43')),
    (r'^play_btn', play_button),
    (r'^(home_btn|next_btn|prev_btn|sound_o|vocal_o|level_btn|P4_button0)', round_button),
    (r'^(faceMask|hairMask)Phase3_button', lambda i: things.button(i.w, i.h, solid(i.colour), things.sign_drop)),
    (r'^decorationPhase3_Line\dbutton', deco_button),
    (r'^usedTopDecoLight', lambda i: things.light_string(i.w, i.h, i.colour)),
    (r'^usedBottomDeco', lambda i: things.garland(i.w, i.h, i.colour)),
    (r'^(face_0f_girl|P1_char2_face|P4B_face_of_boy)', face),
    (r'^hairMaskPhase3_mask', hair_mask),
    (r'^faceMaskPhase3_mask', lambda i: ['<g opacity="0.75">', ellipse(i.w / 2, i.h / 2, i.w / 2 - 2, i.h / 2 - 2, solid(i.colour), dark(i.colour, 0.2), 2)] +
     [ellipse(i.w * (0.3 + 0.2 * (k % 3)), i.h * (0.3 + 0.2 * (k // 3)), 5, 4, light(i.colour, 0.6)) for k in range(6)] + ['</g>']),
    (r'^(P1_char2_hair|hair_of_girl|phase4_boy_hair)', hair),
    (r'eye_ani_\d', lids),
    (r'eyeback', lambda i: people.eye_white(i.w, i.h)),
    (r'eyeball', lambda i: people.pupil(i.w, i.h, '#3a2a20' if is_boy(i) else '#6b4a2b')),
    (r'lips', lips),
    (r'(?i)eye_?brow', lambda i: people.brow(i.w, i.h, '#6b4226' if not is_boy(i) else '#3b2a1a', left=bool(re.search(r'(?i)_l\.png$', i.name)))),
    (r'ear\.png$', lambda i: people.ear(i.w, i.h, people.BOY_SKIN if 'boy' in i.name else people.SKIN)),
    (r'^(bath_body01|girl_body|P4G_body|P4B_body|chair-body)\.png', body),
    (r'^swimming0', swimmer),
    (r'^(body_ball|body_tube)', rider),
    (r'^clockMinuteHand', lambda i: things.hand_of_clock(i.w, i.h)),
    (r'^Hand_Tab', lambda i: people.pointing_hand(i.w, i.h)),
    (r'(?i)hand(?!le)', hand),
    (r'^Common_Indication_Round', lambda i: [ellipse(i.w / 2, i.h / 2, i.w / 2 - 8, i.h / 2 - 8, 'none', '#ffffff', 12, ' opacity="0.9"'),
                                              ellipse(i.w / 2, i.h / 2, i.w / 2 - 8, i.h / 2 - 8, 'none', '#ff6b9a', 7)]),
    (r'^bath_bg-ipad', bath_background),
    (r'^levelscreen_bg', level_background),
    (r'^levelscreen_level_(\d)', lambda i: scenes.level_picture(i.w, i.h, i.number() - 1)),
    (r'^main_bg01', lambda i: scenes.garden(i.w, i.h)),
    (r'^loading_bg', splash_background),
    (r'^loading_puzzle_piece', lambda i: things.puzzle_piece(i.w, i.h, i.colour)),
    (r'^loading_(puzzle_shadow|shadow_text)', splash_shadow),
    (r'^loading_text_', lambda i: things.letter(i.w, i.h, i.label, i.colour)),
    (r'^main_title', lambda i: scenes.title_logo(i.w, i.h, i.label)),
    (r'^Icon\.png', lambda i: scenes.icon_face(i.w, i.h)),
    (r'^bath\.png', lambda i: scenes.tub(i.w, i.h)),
    (r'^bath_front\.png', lambda i: scenes.tub_front(i.w, i.h)),
    (r'^(bathtub-water|bathTub_water_front)', tub_water),
    (r'^(bathWater_back|water_side_ani)', overflow_sheet),
    (r'^(tub_water_5|water-fill)', water_fill),
    (r'^(tap-water-down|phase3_tap_water_anim)', stream),
    (r'^phase1_water_drops', drop),
    (r'^bath-Panel_Bubble', lambda i: [things.bubble(i.w / 2, i.h / 2, i.w / 2 - 3, solid(i.colour), 2.5)]),
    (r'^bath_bubble_(blue|pink|yellow)', lambda i: things.foam(i.w, i.h, i.colour, 3)),
    (r'^Bath_bubble_part', lambda i: [things.bubble(i.w / 2, i.h / 2, i.w / 2 - 2)]),
    (r'^(bath_body-bubble|bathy_bubble)', lambda i: things.foam(i.w, i.h, '#ffffff', i.number(5))),
    (r'^bath-Panel_flower', lambda i: [things.flower(i.w / 2, i.h / 2, i.w / 2 - 3, solid(i.colour))]),
    (r'^bath_flower', lambda i: [things.flower(i.w * (0.12 + 0.19 * k), i.h / 2 + (6 if k % 2 else -6), i.h * 0.36, solid(i.colour)) for k in range(5)]),
    (r'^M_obj01', lambda i: [things.flower(30 + k * 60, 150 + (k % 2) * 14, 26, ['#f7a8c8', '#ffd35c', '#ffffff', '#b78ce0'][k % 4]) for k in range(10)] +
     [ellipse(300, 192, 300, 10, '#55b04a', extra=' opacity="0.8"')]),
    (r'^bath_use_sampoo-cap', lambda i: [block(4, 6, i.w - 8, i.h - 10, '#ffffff', 10, 2)]),
    (r'(sampoo|sampoo)_0\d', lambda i: things.bottle(i.w, i.h, solid(i.colour))),
    (r'^bath_sampoo', shampoo_pour),
    (r'(?i)soap', lambda i: things.soap(i.w, i.h, solid(i.colour))),
    (r'(?i)towel', lambda i: things.towel(i.w, i.h, solid(i.colour))),
    (r'^(bathTool_panel)', panel),
    (r'^(hairMaskPhase3_self|decorationPhase3_self)', shelf),
    (r'^progressbar-back', lambda i: progress(i, False)),
    (r'^progressbar-front', lambda i: progress(i, True)),
    # the default particle: a sparkle, a four-pointed star on a soft glow (white: the particles tint it)
    (r'^particle_dot', lambda i: ['<radialGradient id="p"><stop offset="0" stop-color="#fff"/><stop offset="0.45" stop-color="#fff" stop-opacity="0.8"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>',
                                  ellipse(i.w / 2, i.h / 2, i.w * 0.38, i.h * 0.38, 'url(#p)'),
                                  path('M16 1 Q18 14 31 16 Q18 18 16 31 Q14 18 1 16 Q14 14 16 1 Z', '#ffffff')]),
    (r'^ball_02', lambda i: things.beach_ball(i.w, i.h)),
    (r'^bath-tub_02', lambda i: things.ring(i.w, i.h, i.holes[0], '#ff9f43')),
    (r'^duck_02', lambda i: things.duck(i.w, i.h)),
    (r'^bg-down0', lambda i: scenes.sea(i.w, i.h, i.colour, i.number())),
    (r'^bg-up_02', lambda i: scenes.deck(i.w, i.h)),
    (r'^chair_on_down', lambda i: things.chair(i.w, i.h, '#c98a5a')),
    (r'^chair_handle', lambda i: [rect(4, i.h * 0.3, i.w - 8, i.h * 0.4, '#a86b3c', i.h * 0.2, '#7a4a28', 3)]),
    (r'^L-chair', lambda i: things.chair(i.w, i.h, '#c98a5a', lounger=False)),
    (r'^obj0\d_on_down', beach_toy),
    (r'^on-table_02', lambda i: things.drink(i.w, i.h, '#ff9f43' if '02_02' in i.name else '#ff6b6b')),
    (r'^phase2_(home)|^phase3_home', lambda i: things.house(i.w, i.h, '#c98a5a')),
    (r'^phase2_(left_tree|right_tree)', lambda i: tree_from_parts(i, palm=True)),
    (r'^phase2_tree_1', lambda i: things.leafy_tree(i.w, i.h)),
    (r'^top_tree_(left|right)', lambda i: things.leafy_tree(i.w, i.h, green=solid(i.colour))),
    (r'^phase2_mountain', lambda i: [path('M0 %s Q%s %s %s %s Q%s %s %s %s L%s %s L0 %s Z' % tuple(n(v) for v in (i.h, i.w * 0.25, -i.h * 0.2, i.w * 0.5, i.h * 0.6, i.w * 0.75, -i.h * 0.1, i.w, i.h * 0.7, i.w, i.h, i.h)), '#a8dd9c')]),
    (r'^phase2_rock', lambda i: things.rock(i.w, i.h)),
    (r'^phase2_sand', lambda i: scenes.beach(i.w, i.h)),
    (r'^phase2_sky', lambda i: scenes.sky(i.w, i.h) + [scenes.soft_cloud(i.w * 0.3, i.h * 0.4, 40), scenes.soft_cloud(i.w * 0.8, i.h * 0.3, 30)]),
    (r'^phase2_table', lambda i: things.table(i.w, i.h, '#c98a5a')),
    (r'^umbrella', lambda i: things.umbrella(i.w, i.h, i.filled[0][2], i.filled[1][2])),
    (r'^water_\d+\.png', lambda i: scenes.pool_water(i.w, i.h, i.colour, i.number())),
    (r'^clock\.png', lambda i: things.clock(i.w, i.h)),
    (r'^clockMinuteHand', lambda i: things.hand_of_clock(i.w, i.h)),
    (r'(?i)cloud01', lambda i: things.cloud(i.w, i.h)),
    (r'mask-brush', lambda i: things.brush(i.w, i.h, i.colour)),
    (r'^ice_cream_', lambda i: things.ice_cream(i.w, i.h, i.colour)),
    (r'^phase3_foodNw_M-side_0\d\.png', lambda i: things.plate(i.w, i.h)),
    (r'^phase3_foodNw_M-side_0\d_', lambda i: things.food_piece(i.w, i.h, i.colour, i.number())),
    (r'^(phase3_use_shower|sower)', lambda i: things.shower_head(i.w, i.h)),
    (r'^tap-(on|off)', lambda i: things.tap(i.w, i.h, 'on' in i.name)),
    (r'^phase3_bg_water_', lambda i: scenes.pool_water(i.w, i.h, i.colour, i.number())),
    (r'^phase3_bg_floar', lambda i: scenes.floor(i.w, i.h)),
    (r'^P4_balloon-rope', rope),
    (r'^P4_DL_ani', disco),
    (r'^P4_(lovender|orange|pink)-blast', blast),
    (r'^P4_(lovender|orange|pink)\.png', lambda i: things.balloon(i.w, i.h, i.colour)),
    (r'^main_radio', lambda i: things.radio(i.w, i.h, '#ff6b6b')),
]


def draw(img):
    for pattern, rule in RULES:
        if re.search(pattern, img.name):
            return rule(img), pattern
    return generic(img), None


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n\n')[0], formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--manifest', default=os.path.join(ROOT, 'assets', 'manifest'), help='the manifest folder (default: assets/manifest)')
    ap.add_argument('--out', default=os.path.join(ROOT, 'assets', 'art'), help='where the drawings go (default: assets/art); files that would not change are left alone')
    ap.add_argument('--only', help='draw only images whose name matches this regular expression')
    ap.add_argument('--list-plain', action='store_true', help='name the images no rule draws (they get a plain shape)')
    args = ap.parse_args()
    images = read_manifest(args.manifest)
    plain = []
    written = 0
    for img in images:
        if args.only and not re.search(args.only, img.name):
            continue
        body, rule = draw(img)
        if rule is None:
            plain.append(img.name)
        stem = os.path.splitext(img.name)[0]
        target = os.path.join(args.out, img.screen, stem + '.svg')
        os.makedirs(os.path.dirname(target), exist_ok=True)
        text = document(img.w, img.h, body, stem)
        old = open(target, encoding='utf-8').read() if os.path.exists(target) else None
        if old != text:
            with open(target, 'w', encoding='utf-8') as f:
                f.write(text)
            written += 1
    print('draw_art: %d images, %d files written, %d drawn as a plain shape' % (len(images), written, len(plain)))
    if args.list_plain:
        for name in plain:
            print('  plain:', name)


if __name__ == '__main__':
    main()
