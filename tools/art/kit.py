"""Small helpers for writing the pack's SVG drawings: colours, outlines,
shading and the file frame. Every drawing uses these, so one hand seems to
have drawn them all."""


def _rgb(c):
    c = c.lstrip('#')
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def _hex(rgb):
    return '#' + ''.join('%02x' % max(0, min(255, int(round(v)))) for v in rgb)


def dark(c, by=0.35):
    """The outline of a fill: its own colour, darker."""
    return _hex(v * (1 - by) for v in _rgb(c))


def light(c, by=0.5):
    return _hex(v + (255 - v) * by for v in _rgb(c))


def mix(a, b, t=0.5):
    return _hex(x + (y - x) * t for x, y in zip(_rgb(a), _rgb(b)))


def alpha_of(c):
    c = c.lstrip('#')
    return int(c[6:8], 16) / 255 if len(c) == 8 else 1.0


def solid(c):
    return '#' + c.lstrip('#')[:6]


def stroke_for(w, h):
    """About 3 px on things, 2 px on parts under 60 px."""
    return 2 if min(w, h) < 60 else 3


def n(v):
    return ('%.1f' % v).rstrip('0').rstrip('.')


def ellipse(cx, cy, rx, ry, fill, line=None, sw=3, extra=''):
    o = ' stroke="%s" stroke-width="%s"' % (line, n(sw)) if line else ''
    return '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"%s%s/>' % (n(cx), n(cy), n(rx), n(ry), fill, o, extra)


def rect(x, y, w, h, fill, r=0, line=None, sw=3, extra=''):
    o = ' stroke="%s" stroke-width="%s"' % (line, n(sw)) if line else ''
    return '<rect x="%s" y="%s" width="%s" height="%s" rx="%s" fill="%s"%s%s/>' % (
        n(x), n(y), n(w), n(h), n(r), fill, o, extra)


def path(d, fill='none', line=None, sw=3, extra=''):
    o = ' stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round"' % (line, n(sw)) if line else ''
    return '<path d="%s" fill="%s"%s%s/>' % (d, fill, o, extra)


def group(body, extra=''):
    return '<g%s>%s</g>' % (extra, ''.join(body) if isinstance(body, list) else body)


def shiny(cx, cy, rx, ry):
    """The small highlight on round, shiny things (light from the top left)."""
    return ellipse(cx - rx * 0.38, cy - ry * 0.42, rx * 0.22, ry * 0.14, '#ffffff', extra=' opacity="0.75"' +
                   ' transform="rotate(-30 %s %s)"' % (n(cx - rx * 0.38), n(cy - ry * 0.42)))


def ball(cx, cy, rx, ry, fill, sw=3):
    """A round thing: fill, a darker band away from the light, outline, shine."""
    clip = 'c%d_%d_%d' % (int(cx * 10), int(cy * 10), int(rx * 10))
    return ''.join([
        '<clipPath id="%s">%s</clipPath>' % (clip, ellipse(cx, cy, rx, ry, '#000')),
        ellipse(cx, cy, rx, ry, dark(fill, 0.14)),
        ellipse(cx - rx * 0.12, cy - ry * 0.12, rx * 0.92, ry * 0.92, solid(fill), extra=' clip-path="url(#%s)"' % clip),
        ellipse(cx, cy, rx, ry, 'none', dark(fill), sw),
        shiny(cx, cy, rx, ry),
    ])


def block(x, y, w, h, fill, r=None, sw=3):
    """A rounded box thing with one step of shading."""
    r = min(w, h) * 0.25 if r is None else r
    return ''.join([
        rect(x, y, w, h, solid(fill), r),
        rect(x, y + h * 0.62, w, h * 0.38, dark(fill, 0.12), min(r, h * 0.19)),
        rect(x, y + h * 0.45, w, h * 0.3, solid(fill)),
        rect(x, y, w, h, 'none', r, dark(fill), sw),
        rect(x + w * 0.12, y + h * 0.1, w * 0.3, max(2, h * 0.08), '#ffffff', h * 0.04, extra=' opacity="0.55"'),
    ])


def document(w, h, body, title=''):
    """A whole SVG file: 1 unit a pixel at the pack's size, transparent around."""
    head = '<?xml version="1.0" encoding="UTF-8"?>\n'
    # one element a line, so the file reads (and diffs) well in an editor
    body = [b.replace('><', '>\n<') for b in body if b]
    return (head + '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n'
            '<title>%s</title>\n%s\n</svg>\n' % (w, h, w, h, title, '\n'.join(b for b in body if b)))
