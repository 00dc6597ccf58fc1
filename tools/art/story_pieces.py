"""Pieces the common route's CGs and comics share: the cast placed inside a picture, the motel's
neon sign, Gerald the raccoon, string lights, crowds and a location reused as a backdrop."""

import math
import re

from svg import path, ellipse, circle, rect, group, lin, rad, fmt, cr, strand, limb
import face
import story_characters as sc
import story_cast
import story_scenes

TEXT = 'font-family="DejaVu Sans" font-weight="bold"'


def cast_member(char_id):
    return next(c for c in story_cast.CAST if c['id'] == char_id)


def outlook_or(char_id, wanted, fallback):
    """The outlook the story asks for when the cast has it drawn, otherwise the nearest one."""
    return wanted if wanted in cast_member(char_id)['outlooks'] else fallback


# June's yellow summer dress, when the cast has no drawn one: her travel clothes recoloured, the
# skirt and blouse yellow under a cream cardigan.
DRESS_COLOURS = (('#e8b24e', '#fbf1dc'), ('#c98c2c', '#e2d2b2'), ('#f4ca6c', '#fffaf0'), ('#8a6426', '#a8946c'),
                 ('#fffaf2', '#f6d25a'), ('#eadfd0', '#e0b038'), ('#4e6f9e', '#f2c84a'), ('#35507a', '#d6a42a'),
                 ('#6283b2', '#f8dc7a'), ('#2c3f60', '#9a7218'), ('#9d8f80', '#a88428'))


def person(char_id, outlook, expression, x, y, s, mirror=False, tag='', eyes=None, recolour=(), body=True,
           turn=0, head_at=False, cut=None):
    """A cast member as the stage stacks it, placed with its seat point at (x, y) and scale s
    (or, with head_at, its head point at (x, y)); turn rotates the figure about that point.
    eyes overrides the expression's eyes ('blink' for closed ones); cut hides the figure below that
    canvas height (for someone sitting, whose legs the picture draws itself). Returns defs, group."""
    ch = cast_member(char_id)
    pid = 'f%d%s%s' % (char_id, tag, expression.replace('_', ''))
    if outlook not in ch['outlooks']:
        outlook = next(iter(ch['outlooks']))
    defs, items = story_scenes.figure_layers(ch, outlook, expression, pid, body, eyes)
    for old, new in recolour:
        defs = [t.replace(old, new) for t in defs]
        items = [t.replace(old, new) for t in items]
    if cut is not None:
        defs.append('<clipPath id="%scut"><rect x="-400" y="-400" width="1600" height="%d"/></clipPath>' % (pid, cut + 400))
        items = [group(items, clip_path='url(#%scut)' % pid)]
    ax, ay = (ch['face'][0], ch['face'][1]) if head_at else sc.PIVOT
    transform = 'translate(%s %s) rotate(%s) scale(%s) translate(%d %d)' % (fmt(x), fmt(y), fmt(turn), fmt(s), -ax, -ay)
    if mirror:
        transform += ' translate(%d 0) scale(-1 1)' % (2 * ax)
    return defs, group(items, transform=transform)


def add(defs, items, piece):
    d, g = piece
    defs += d
    items.append(g)


def embed(doc, prefix, drop=()):
    """Another picture of ours as a backdrop: its defs and shapes with every id prefixed, so it
    can sit under new shapes without clashing; drop lists patterns of elements to leave out."""
    body = doc.split('\n', 1)[1].rsplit('</svg>', 1)[0]
    body = re.sub(r'<!--.*?-->', '', body)
    for pattern in drop:
        body = re.sub(pattern, '', body)
    body = re.sub(r'id="([^"]+)"', lambda m: 'id="%s%s"' % (prefix, m.group(1)), body)
    return re.sub(r'url\(#([^)]+)\)', lambda m: 'url(#%s%s)' % (prefix, m.group(1)), body)


def sparkle(x, y, s, colour='#ffffff', opacity=1.0):
    return path('M0 -1 L0.2 -0.2 L1 0 L0.2 0.2 L0 1 L-0.2 0.2 L-1 0 L-0.2 -0.2 Z', fill=colour, opacity=opacity,
                transform='translate(%s %s) scale(%s)' % (fmt(x), fmt(y), fmt(s)))


def neon_sign(pre, x, y, s, a_lit=True, pole=620, lit=True):
    """The motel's tall sign: the pink MOTEL box on its pole and the teal VACANCY board under it.
    Without a_lit the board's A is a dark gap (VAC NCY). (x, y) is the top-left of the box."""
    defs = [rad(pre + 'pink', [(0, '#ff5aa0', 0.6), (1, '#ff5aa0', 0)]),
            rad(pre + 'teal', [(0, '#4af0e0', 0.55), (1, '#4af0e0', 0)])]
    pink, teal = ('#ff6aa8', '#4af0e0') if lit else ('#6a4a5a', '#3a5a5a')
    # The stolen A leaves an empty gap: the letter keeps its place but draws nothing.
    a = '<tspan fill="none" stroke="none">A</tspan>' if not a_lit else 'A'
    items = [rect(110, 330, 24, pole, '#3a3a48'), rect(104, 330, 36, 16, '#2a2a36')]
    if lit:
        items.append(circle(125, 160, 330, 'url(#%spink)' % pre))
    items += [rect(0, 0, 250, 330, '#1e1a32', rx=20, stroke=pink, stroke_width=8),
              '<text x="150" y="185" %s font-size="64" fill="%s" stroke="%s" stroke-width="3" text-anchor="middle" '
              'transform="rotate(-90 150 165)">MOTEL</text>' % (TEXT, '#ffd6ea' if lit else '#8a6a7a', pink),
              path('M40 170 q30 -50 60 0 q-30 40 -60 0 Z', stroke='#ffd0e4' if lit else '#7a5a6a', sw=5)]
    if lit:
        items.append(circle(125, 430, 150, 'url(#%steal)' % pre))
    items += [rect(-20, 380, 290, 90, '#1e1a32', rx=14, stroke=teal, stroke_width=6),
              '<text x="125" y="442" %s font-size="46" fill="%s" stroke="%s" stroke-width="2" text-anchor="middle" '
              'letter-spacing="3">VAC%sNCY</text>' % (TEXT, '#d8fffa' if lit else '#6a8a8a', '#2ad0c0' if lit else '#4a6a6a', a)]
    return defs, group(items, transform='translate(%s %s) scale(%s)' % (fmt(x), fmt(y), fmt(s)))


def raccoon(x, y, s, mood='sly', holding=None, turn=0):
    """Gerald: a round grey raccoon, sitting up, his ringed tail curled beside him. (x, y) is the
    middle of his seat; mood is 'sly' (half-lidded), 'proud' (eyes shut, chin up) or 'alert'."""
    fur, dark, light = '#8a8a96', '#3a3a44', '#e8e4ec'
    tail = [path(strand((60, -40), (170, -190), 34, -0.35, 0.08), fill=fur, stroke=dark, sw=5)]
    for k in range(1, 4):
        t = k / 4.0
        tail.append(path('M%s %s l%s %s' % (fmt(60 + 110 * t - 28), fmt(-40 - 150 * t + 6), fmt(56), fmt(-12)), stroke=dark, sw=16))
    items = tail + [
        ellipse(0, -80, 95, 90, fur, stroke=dark, stroke_width=5),
        ellipse(0, -60, 52, 56, light),
        ellipse(-66, -250, 30, 40, fur, stroke=dark, stroke_width=4), ellipse(66, -250, 30, 40, fur, stroke=dark, stroke_width=4),
        ellipse(-66, -246, 14, 20, '#5a5a66'), ellipse(66, -246, 14, 20, '#5a5a66'),
        ellipse(0, -185, 112, 88, fur, stroke=dark, stroke_width=5),
        path('M-108 -196 Q0 -250 108 -196 Q0 -150 -108 -196 Z', fill=dark),
        ellipse(0, -140, 52, 34, light),
        ellipse(0, -158, 15, 10, '#1a1a1a')]
    if mood == 'proud':
        items += [path('M-58 -196 q16 -14 32 0 M26 -196 q16 -14 32 0', stroke='#ffffff', sw=6)]
    elif mood == 'alert':
        items += [circle(-42, -196, 16, '#ffffff'), circle(42, -196, 16, '#ffffff'),
                  circle(-40, -194, 8, '#1a1a1a'), circle(44, -194, 8, '#1a1a1a')]
    else:
        items += [path('M-58 -192 Q-42 -208 -26 -192 Z', fill='#ffffff'), path('M26 -192 Q42 -208 58 -192 Z', fill='#ffffff'),
                  circle(-40, -196, 5, '#1a1a1a'), circle(44, -196, 5, '#1a1a1a')]
    items.append(path('M0 -146 q-10 14 -22 6 M0 -146 q10 14 22 6', stroke='#1a1a1a', sw=4))
    if holding:
        items.append(holding)
    items += [ellipse(-48, -70, 24, 18, fur, stroke=dark, stroke_width=4), ellipse(48, -70, 24, 18, fur, stroke=dark, stroke_width=4),
              ellipse(-50, 0, 36, 18, fur, stroke=dark, stroke_width=4), ellipse(50, 0, 36, 18, fur, stroke=dark, stroke_width=4)]
    return group(items, transform='translate(%s %s) rotate(%s) scale(%s)' % (fmt(x), fmt(y), fmt(turn), fmt(s)))


def neon_a(x, y, s, turn=0, lit=True):
    """The sign's stolen letter, a little bent."""
    colour, edge = ('#ffd6ea', '#ff4a98') if lit else ('#e8c8d4', '#b06a88')
    return ('<text x="0" y="0" %s font-size="120" fill="%s" stroke="%s" stroke-width="4" text-anchor="middle" '
            'transform="translate(%s %s) rotate(%s) scale(%s)">A</text>' % (TEXT, colour, edge, fmt(x), fmt(y), fmt(turn), fmt(s)))


def string_lights(points, sag, per_span, colours=('#ffe08a', '#ff9a6a', '#fff4c8', '#8af0e0', '#ff8ac0'), r=9):
    """A wire hung between the points, sagging by sag, with glowing bulbs along each span."""
    items, bulbs = [], []
    k = 0
    for (x1, y1), (x2, y2) in zip(points, points[1:]):
        mx, my = (x1 + x2) / 2, (y1 + y2) / 2 + sag
        items.append(path('M%s %s Q%s %s %s %s' % (fmt(x1), fmt(y1), fmt(mx), fmt(my), fmt(x2), fmt(y2)), stroke='#1a1420', sw=3))
        for i in range(1, per_span):
            t = i / per_span
            bx = (1 - t) ** 2 * x1 + 2 * t * (1 - t) * mx + t * t * x2
            by = (1 - t) ** 2 * y1 + 2 * t * (1 - t) * my + t * t * y2
            c = colours[k % len(colours)]
            k += 1
            bulbs += [circle(bx, by + r, r * 3.2, c, opacity=0.22), circle(bx, by + r, r, c), circle(bx - r * 0.3, by + r * 0.7, r * 0.35, '#ffffff', opacity=0.8)]
    return items + bulbs


def crowd(rng, y, x0, x1, step, colours, scale=1.0, arms=0.25):
    """Heads and shoulders seen from behind, in a row along y; some raise a hand."""
    items = []
    x = x0
    while x < x1:
        s = scale * rng.uniform(0.85, 1.15)
        c = rng.choice(colours)
        hx, hy = x + rng.uniform(-10, 10), y + rng.uniform(-14, 14)
        if rng.random() < arms:
            side = rng.choice((-1, 1))
            items.append(path('M%s %s Q%s %s %s %s' % (fmt(hx + side * 40 * s), fmt(hy + 70 * s), fmt(hx + side * 70 * s), fmt(hy - 10 * s),
                                                        fmt(hx + side * 60 * s), fmt(hy - 90 * s)), stroke=c, sw=22 * s))
            items.append(circle(hx + side * 60 * s, hy - 96 * s, 14 * s, c))
        items.append(path(cr([(hx - 70 * s, hy + 200 * s), (hx - 64 * s, hy + 70 * s), (hx - 30 * s, hy + 40 * s), (hx + 30 * s, hy + 40 * s),
                              (hx + 64 * s, hy + 70 * s), (hx + 70 * s, hy + 200 * s)]), fill=c))
        items.append(ellipse(hx, hy, 34 * s, 40 * s, c))
        x += step * rng.uniform(0.8, 1.2)
    return items


def rain(rng, x0, y0, x1, y1, n, colour='#c8d8ff', opacity=0.45, slant=-0.25, length=(30, 70)):
    items = []
    for _ in range(n):
        x, y = rng.uniform(x0, x1), rng.uniform(y0, y1)
        l = rng.uniform(*length)
        items.append(path('M%s %s l%s %s' % (fmt(x), fmt(y), fmt(slant * l), fmt(l)), stroke=colour, sw=2.4, opacity=opacity))
    return items


def lightning(x, y, s, colour='#f4f0ff'):
    return path('M0 0 L-30 120 L10 120 L-40 260 L-10 260 L-60 420 L40 210 L0 210 L40 90 L10 90 L40 0 Z', fill=colour,
                transform='translate(%s %s) scale(%s)' % (fmt(x), fmt(y), fmt(s)))


def candle(x, y, s=1.0, pre='cd'):
    """A short candle with its flame; the glow is drawn by the caller's warm gradient (pre+'flame')."""
    return group([circle(0, -70, 90, 'url(#%sflame)' % pre),
                  rect(-14, -40, 28, 60, '#f4ead4', rx=4, stroke='#b8a888', stroke_width=2),
                  ellipse(0, -40, 14, 5, '#e0d4b8'),
                  path('M0 -44 L0 -54', stroke='#3a2a20', sw=2),
                  path('M0 -80 Q10 -62 0 -52 Q-10 -62 0 -80 Z', fill='#ffd060'),
                  path('M0 -72 Q5 -62 0 -56 Q-5 -62 0 -72 Z', fill='#fff8d8'),
                  ellipse(0, 20, 30, 8, '#a89878', stroke='#6a5a48', stroke_width=2)],
                 transform='translate(%s %s) scale(%s)' % (fmt(x), fmt(y), fmt(s)))


def flame_defs(pre='cd'):
    return [rad(pre + 'flame', [(0, '#ffe8a0', 0.7), (0.4, '#ffb860', 0.28), (1, '#ff9040', 0)])]


def guitar(x, y, s, turn=-30):
    """An acoustic guitar, its body's middle at (x, y), its neck pointing up-left before turning."""
    wood, edge = '#d8964a', '#6a3a14'
    body = [path(cr([(0, -120), (60, -110), (70, -50), (52, 0), (90, 60), (96, 130), (50, 180), (0, 186), (-50, 180), (-96, 130),
                     (-90, 60), (-52, 0), (-70, -50), (-60, -110)]), fill=wood, stroke=edge, sw=5),
            circle(0, 20, 32, '#3a2210'), circle(0, 20, 40, 'none', stroke='#8a5224', stroke_width=4),
            rect(-34, 100, 68, 14, '#4a2a12', rx=4),
            rect(-10, -420, 20, 330, '#5a3418', stroke=edge, stroke_width=3),
            path('M-16 -420 L16 -420 L20 -490 L-20 -490 Z', fill='#4a2a12', stroke=edge, sw=3)]
    for k in (-6, -2, 2, 6):
        body.append(path('M%d -480 L%d 106' % (k, k), stroke='#f0e6d0', sw=1.2, opacity=0.8))
    for yy in range(-400, -100, 40):
        body.append(path('M-10 %d L10 %d' % (yy, yy), stroke='#c8b890', sw=1.5))
    return group(body, transform='translate(%s %s) rotate(%s) scale(%s)' % (fmt(x), fmt(y), fmt(turn), fmt(s)))


def vignette(gid, colour='#1a0a18', strength=0.55, inner=0.6):
    return rad(gid, [(inner, colour, 0), (1, colour, strength)], r=0.75)


def bubble_word(x, y, word, size, fill, edge, turn=0):
    """A comic sound word: chunky letters with a thick outline."""
    return ('<text x="0" y="0" %s font-size="%d" fill="%s" stroke="%s" stroke-width="%s" paint-order="stroke" '
            'stroke-linejoin="round" transform="translate(%s %s) rotate(%s)">%s</text>' % (
                TEXT, size, fill, edge, fmt(size / 9.0), fmt(x), fmt(y), fmt(turn), word))


def rays(cx, cy, r0, r1, n, colour, sw, opacity, start=0):
    out = []
    for k in range(n):
        a = math.radians(start + k * 360.0 / n)
        out.append(path('M%s %s L%s %s' % (fmt(cx + r0 * math.cos(a)), fmt(cy + r0 * math.sin(a)),
                                           fmt(cx + r1 * math.cos(a)), fmt(cy + r1 * math.sin(a))), stroke=colour, sw=sw, opacity=opacity))
    return out


def seated_legs(x, seat_y, ground_y, s, fill, line, lit, shoe, hip=48, knee=64, rise=70, foot=54, lean=0, sole='#140e10'):
    """The legs of someone sitting on a step or an edge, seen from the front: the thighs run
    forward and up from the seat (foreshortened, their lit tops showing), the knees stand above
    the lap and the shins drop to the feet on the ground below. lean swings the knees and feet
    to one side (a body half turned); a negative foot crosses the ankles. The thighs' tops take
    the lit colour, the shins the plain one. Drawn over the figure, which is cut off at the seat."""
    items = [path(cr([(x - (hip + 44) * s, seat_y + 6 * s), (x - (hip + 30) * s, seat_y - 34 * s), (x, seat_y - 42 * s),
                      (x + (hip + 30) * s, seat_y - 34 * s), (x + (hip + 44) * s, seat_y + 6 * s), (x, seat_y + 14 * s)]),
                  fill=fill, stroke=line, sw=3)]
    ordered = (-1, 1) if lean >= 0 else (1, -1)     # the far leg first
    for side in ordered:
        hx, kx = x + side * hip * s, x + (lean + side * knee) * s
        ky = seat_y - rise * s
        fx = x + (lean * 0.7 + side * foot) * s
        items.append(path(limb([(hx, seat_y - 6 * s), ((hx + kx) / 2, ky + rise * 0.45 * s), (kx, ky)], [56 * s, 54 * s, 48 * s]),
                          fill=lit, stroke=line, sw=3))
        items.append(path(limb([(kx, ky + 12 * s), (kx + (fx - kx) * 0.5 + side * 4 * s, (ky + ground_y) / 2), (fx, ground_y - 26 * s)],
                               [42 * s, 36 * s, 28 * s]), fill=fill, stroke=line, sw=3))
        # the shin's shaded side, the lit top of the knee
        items.append(path('M%s %s Q%s %s %s %s' % (fmt(kx - side * 26 * s), fmt(ky + 40 * s), fmt(kx - side * 30 * s), fmt((ky + ground_y) / 2),
                                                   fmt(fx - side * 20 * s), fmt(ground_y - 40 * s)), stroke=line, sw=2, opacity=0.45))
        items.append(ellipse(kx, ky + 4 * s, 48 * s, 32 * s, lit, stroke=line, stroke_width=3))
        items.append(path('M%s %s q%s 12 %s 0' % (fmt(kx - 22 * s), fmt(ky + 14 * s), fmt(22 * s), fmt(44 * s)), stroke=line, sw=1.8, opacity=0.5))
        items.append(path(cr([(fx - 36 * s, ground_y - 4 * s), (fx - 30 * s, ground_y - 30 * s), (fx + 30 * s, ground_y - 30 * s),
                              (fx + 38 * s, ground_y - 4 * s), (fx + 20 * s, ground_y + 12 * s), (fx - 20 * s, ground_y + 12 * s)]),
                          fill=shoe, stroke=sole, sw=3))
    return items
