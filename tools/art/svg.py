"""Small helpers for writing hand-tuned SVG art: elements, gradients, limbs, files."""

import math
import os


def fmt(v):
    """Numbers with at most one decimal, so the sources stay short and diff well."""
    if isinstance(v, float):
        r = round(v, 1)
        return str(int(r)) if r == int(r) else str(r)
    return str(v)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        out.append('%s="%s"' % (k.rstrip('_').replace('_', '-'), fmt(v)))
    return ' '.join(out)


def path(d, fill='none', stroke=None, sw=None, **kw):
    return '<path d="%s" %s/>' % (d, attrs(fill=fill, stroke=stroke, stroke_width=sw,
                                              stroke_linejoin='round' if stroke else None,
                                              stroke_linecap='round' if stroke else None, **kw))


def ellipse(cx, cy, rx, ry, fill, **kw):
    return '<ellipse %s/>' % attrs(cx=cx, cy=cy, rx=rx, ry=ry, fill=fill, **kw)


def stars(rng, n, y_max, x0=0, x1=1920, r_max=2.4, min_opacity=0.4):
    """n small white stars scattered over x0..x1 and 0..y_max of a night sky."""
    return [circle(rng.uniform(x0, x1), rng.uniform(0, y_max), rng.uniform(0.8, r_max), '#ffffff',
                   opacity=round(rng.uniform(min_opacity, 0.95), 2)) for _ in range(n)]


def circle(cx, cy, r, fill, **kw):
    return '<circle %s/>' % attrs(cx=cx, cy=cy, r=r, fill=fill, **kw)


def rect(x, y, w, h, fill, **kw):
    return '<rect %s/>' % attrs(x=x, y=y, width=w, height=h, fill=fill, **kw)


def group(items, transform=None, **kw):
    body = '\n'.join(i for i in items if i)
    return '<g %s>\n%s\n</g>' % (attrs(transform=transform, **kw), body)


def lin(gid, stops, x1=0, y1=0, x2=0, y2=1):
    s = ''.join('<stop offset="%s" stop-color="%s"%s/>' % (
        fmt(o), c, '' if a is None else ' stop-opacity="%s"' % fmt(a)) for o, c, a in _stops(stops))
    return '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>' % (
        gid, fmt(x1), fmt(y1), fmt(x2), fmt(y2), s)


def rad(gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
    s = ''.join('<stop offset="%s" stop-color="%s"%s/>' % (
        fmt(o), c, '' if a is None else ' stop-opacity="%s"' % fmt(a)) for o, c, a in _stops(stops))
    f = '' if fx is None else ' fx="%s" fy="%s"' % (fmt(fx), fmt(fy))
    return '<radialGradient id="%s" cx="%s" cy="%s" r="%s"%s>%s</radialGradient>' % (
        gid, fmt(cx), fmt(cy), fmt(r), f, s)


def _stops(stops):
    for s in stops:
        if len(s) == 2:
            yield s[0], s[1], None
        else:
            yield s


def svg_doc(width, height, defs, items, comment=None):
    head = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">' % (
        width, height, width, height)
    parts = [head]
    if comment:
        parts.append('<!-- %s -->' % comment)
    if defs:
        parts.append('<defs>\n%s\n</defs>' % '\n'.join(defs))
    parts.extend(i for i in items if i)
    parts.append('</svg>\n')
    return '\n'.join(parts)


def write(root, relative, text):
    target = os.path.join(root, relative)
    os.makedirs(os.path.dirname(target), exist_ok=True)
    # An unchanged file keeps its time stamp, so the content build rasterises only the
    # pictures a change of the scripts really changed.
    if os.path.exists(target):
        with open(target, encoding='utf-8') as f:
            if f.read() == text:
                return relative
    with open(target, 'w', encoding='utf-8') as f:
        f.write(text)
    return relative


def limb(points, widths, floor=None):
    """A rounded limb through the points (shoulder, elbow, wrist ...) with a half-width at
    each point; returns the path data of its outline. With floor, the outline goes on
    straight from its last point, along its last direction, down to y = floor (a leg that
    runs off the bottom of the picture keeps its drawn shape above the old end)."""
    n = len(points)
    left, right = [], []
    for i, (x, y) in enumerate(points):
        if i == 0:
            dx, dy = points[1][0] - x, points[1][1] - y
        elif i == n - 1:
            dx, dy = x - points[i - 1][0], y - points[i - 1][1]
        else:
            dx, dy = points[i + 1][0] - points[i - 1][0], points[i + 1][1] - points[i - 1][1]
        length = math.hypot(dx, dy) or 1.0
        nx, ny = -dy / length, dx / length
        w = widths[i]
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    d = 'M%s %s' % (fmt(left[0][0]), fmt(left[0][1]))
    d += _smooth(left)
    tip = points[-1]
    if floor is not None:
        left_end, right_end = _run_to(left, floor), _run_to(right, floor)
        tip = ((left_end[0] + right_end[0]) / 2, floor)
        d += ' L%s %s' % (fmt(left_end[0]), fmt(left_end[1]))
        d += ' Q%s %s %s %s' % (fmt(tip[0]), fmt(tip[1] + widths[-1] * 0.6), fmt(right_end[0]), fmt(right_end[1]))
        d += ' L%s %s' % (fmt(right[-1][0]), fmt(right[-1][1]))
    else:
        end = right[-1]
        d += ' Q%s %s %s %s' % (fmt(tip[0]), fmt(tip[1] + widths[-1] * 0.6), fmt(end[0]), fmt(end[1]))
    d += _smooth(list(reversed(right)))
    return d + ' Z'


def _run_to(side, floor):
    """Where one edge of a limb, going on along its last direction, reaches y = floor: the
    smooth edge ends heading from its next-to-last point to its last one."""
    (x1, y1), (x2, y2) = side[-2], side[-1]
    if y2 <= y1:
        return (x2, floor)
    return (x2 + (x2 - x1) * (floor - y2) / (y2 - y1), floor)


def _smooth(pts):
    """Quadratic curves through the midpoints, touching the inner points as controls."""
    if len(pts) == 2:
        return ' L%s %s' % (fmt(pts[1][0]), fmt(pts[1][1]))
    d = ''
    for i in range(1, len(pts) - 1):
        mx = (pts[i][0] + pts[i + 1][0]) / 2
        my = (pts[i][1] + pts[i + 1][1]) / 2
        if i == len(pts) - 2:
            mx, my = pts[i + 1]
        d += ' Q%s %s %s %s' % (fmt(pts[i][0]), fmt(pts[i][1]), fmt(mx), fmt(my))
    return d


def mirror_d(d, axis):
    """Mirrors absolute path data (M L C Q Z with number pairs) about the vertical line x = axis."""
    tokens = d.replace(',', ' ').split()
    out, expect_x = [], True
    for t in tokens:
        if t[0].isalpha():
            out.append(t[0])
            rest = t[1:]
            expect_x = True
            if not rest:
                continue
            t = rest
        v = float(t)
        if expect_x:
            v = 2 * axis - v
        out.append(fmt(v))
        expect_x = not expect_x
    return ' '.join(out)


def strand(root, tip, w, bend=0.0, curl=0.0):
    """A tapered lock of hair (or any leaf shape) from a root of half-width w to a pointed tip.
    bend pushes the middle sideways (fraction of the length); curl hooks the tip."""
    rx, ry = root
    tx, ty = tip
    dx, dy = tx - rx, ty - ry
    length = math.hypot(dx, dy) or 1.0
    ux, uy = dx / length, dy / length
    nx, ny = -uy, ux
    b = bend * length
    c = curl * length
    lx, ly = rx + nx * w, ry + ny * w
    qx, qy = rx - nx * w, ry - ny * w
    p = lambda x, y: '%s %s' % (fmt(x), fmt(y))
    d = 'M' + p(lx, ly)
    d += ' C' + p(lx + dx * 0.35 + nx * b, ly + dy * 0.35 + ny * b)
    d += ' ' + p(tx - ux * length * 0.3 + nx * (b * 0.6 + w * 0.35 + c), ty - uy * length * 0.3 + ny * (b * 0.6 + w * 0.35 + c))
    d += ' ' + p(tx, ty)
    d += ' C' + p(tx - ux * length * 0.35 + nx * (b * 0.6 - w * 0.25 + c), ty - uy * length * 0.35 + ny * (b * 0.6 - w * 0.25 + c))
    d += ' ' + p(qx + dx * 0.4 + nx * b, qy + dy * 0.4 + ny * b)
    d += ' ' + p(qx, qy)
    d += ' Q' + p(rx - ux * w, ry - uy * w) + ' ' + p(lx, ly) + ' Z'
    return d


def cr(pts, closed=True, t=1.0 / 6.0):
    """Smooth path through points (Catmull-Rom as cubic curves). A point given as (x, y, 0)
    is a corner: the curve arrives and leaves it straight."""
    P = [(p[0], p[1]) for p in pts]
    corner = [len(p) > 2 and p[2] == 0 for p in pts]
    n = len(P)
    d = 'M%s %s' % (fmt(P[0][0]), fmt(P[0][1]))
    last = n if closed else n - 1
    for i in range(last):
        p0 = P[(i - 1) % n] if (closed or i > 0) else P[i]
        p1, p2 = P[i], P[(i + 1) % n]
        p3 = P[(i + 2) % n] if (closed or i + 2 < n) else P[(i + 1) % n]
        c1 = p1 if corner[i] else (p1[0] + (p2[0] - p0[0]) * t, p1[1] + (p2[1] - p0[1]) * t)
        c2 = p2 if corner[(i + 1) % n] else (p2[0] - (p3[0] - p1[0]) * t, p2[1] - (p3[1] - p1[1]) * t)
        d += ' C%s %s %s %s %s %s' % (fmt(c1[0]), fmt(c1[1]), fmt(c2[0]), fmt(c2[1]), fmt(p2[0]), fmt(p2[1]))
    return d + (' Z' if closed else '')


def sym(x0, right):
    """Mirrors a right-hand outline (top centre to bottom centre) into a closed, symmetric one."""
    left = [tuple([2 * x0 - p[0], p[1]] + list(p[2:])) for p in reversed(right[1:-1])]
    return list(right) + left


def fpt(face, x, y):
    """A face-local point in canvas space for a face placed at (fx, fy) with scale k."""
    fx, fy, k = face
    return (fx + x * k, fy + y * k)
