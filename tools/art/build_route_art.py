#!/usr/bin/env python3
"""Writes the character route pictures under data/art/story/routes/ (SVG; the build rasterises
them to PNG): one 1920 x 1080 picture per route, shown behind the route's title and summary when
the player chooses a route. Each puts the route's character, drawn from the stage layers, on the
right of a place of the story, facing left towards the text; the left part stays calm and dark
enough for the light text laid over it.

Run from anywhere:  python3 tools/art/build_route_art.py
"""

import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from svg import path, ellipse, circle, rect, group, lin, rad, fmt, svg_doc, write  # noqa: E402
from svg import stars  # noqa: E402
from story_scenes import figure  # noqa: E402

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
OUT = os.path.join(REPO, 'data', 'art', 'story', 'routes')
W, H = 1920, 1080

# Where the figure stands: canvas x 400 (the seat) at screen x 1380, the hair clear of the top edge.
FIGURE_AT = 'translate(900 30) scale(1.2)'


def text(x, y, s, size, fill, **extra):
    more = ''.join(' %s="%s"' % (k.replace('_', '-'), v) for k, v in extra.items())
    return ('<text x="%s" y="%s" font-family="DejaVu Sans" font-weight="bold" font-size="%s" fill="%s" '
            'text-anchor="middle"%s>%s</text>' % (fmt(x), fmt(y), fmt(size), fill, more, s))


def left_shade():
    """A soft darkening over the left part, where the route's texts sit."""
    return [lin('leftshade', [(0, '#140a24', 0.55), (0.45, '#140a24', 0.25), (0.7, '#140a24', 0)], x1=0, y1=0, x2=1, y2=0)], \
        [rect(0, 0, W, H, 'url(#leftshade)')]


def finish(defs, items, char_id, outlook, expression, comment):
    d, g = figure(char_id, outlook, expression, FIGURE_AT)
    sd, si = left_shade()
    defs = defs + d + sd + [rad('routevig', [(0.55, '#000000', 0), (1, '#12081e', 0.5)])]
    items = items + [g] + si + [rect(0, 0, W, H, 'url(#routevig)')]
    return svg_doc(W, H, defs, items, comment)


# ---------------------------------------------------------------------------------------------
# Ye: the garage across the road, at dusk, the motel's sign glowing beyond the open door

def route_ye():
    defs = [lin('gwall', [(0, '#3a3046'), (1, '#261e30')]),
            lin('gsky', [(0, '#4a3070'), (0.55, '#c8587a'), (1, '#f4a062')]),
            lin('gfloor', [(0, '#3a3236'), (1, '#1c161c')]),
            rad('gbulb', [(0, '#ffe6a8', 0.8), (0.35, '#ffcf7a', 0.35), (1, '#ffcf7a', 0)]),
            rad('gneon', [(0, '#ff5aa0', 0.6), (1, '#ff5aa0', 0)]),
            lin('gdrum', [(0, '#a8343e'), (0.5, '#d8584a'), (1, '#7a1e2a')], x1=0, y1=0, x2=1, y2=0)]
    items = [rect(0, 0, W, H, 'url(#gwall)')]
    # corrugated wall
    for x in range(0, W, 48):
        items.append(rect(x, 0, 20, 780, '#ffffff', opacity=0.035))
    # the open roller door with the dusk road outside
    dx, dy, dw, dh = 140, 180, 760, 560
    items += [rect(dx - 30, dy - 40, dw + 60, dh + 40, '#1a1420'), rect(dx, dy, dw, dh, 'url(#gsky)'),
              circle(dx + 560, dy + 360, 80, '#ffe8b0', opacity=0.85),
              path('M%d %d L%d %d L%d %d L%d %d L%d %d Z' % (dx, dy + 420, dx + 200, dy + 370, dx + 420, dy + 410, dx + 620, dy + 360,
                                                             dx + dw, dy + 400), fill='#5a2e4a'),
              rect(dx, dy + 420, dw, dh - 420, '#2e1a2e'),
              path('M%d %d L%d %d' % (dx, dy + 470, dx + dw, dy + 470), stroke='#ffd070', sw=5, stroke_dasharray='30 24')]
    # the motel across the road: a long low roof and its sign
    items += [rect(dx + 60, dy + 330, 420, 80, '#6a4a5a'), path('M%d %d L%d %d L%d %d L%d %d Z' % (
        dx + 40, dy + 330, dx + 500, dy + 330, dx + 480, dy + 306, dx + 60, dy + 306), fill='#6a2e3a')]
    for i in range(6):
        items.append(rect(dx + 80 + i * 66, dy + 350, 30, 26, '#ffd880'))
    items += [circle(dx + 620, dy + 250, 90, 'url(#gneon)'),
              rect(dx + 570, dy + 200, 100, 110, '#1e1a32', rx=10, stroke='#ff6aa8', stroke_width=4),
              text(dx + 620, dy + 264, 'MOTEL', 22, '#ffd6ea'),
              rect(dx + 614, dy + 310, 12, 110, '#3a3a48')]
    # the door's slats rolled up at the top
    items.append(rect(dx - 30, dy - 40, dw + 60, 60, '#4a4050'))
    for k in range(3):
        items.append(rect(dx - 30, dy - 36 + k * 18, dw + 60, 4, '#2a2030'))
    # pegboard with tools on the right wall
    px, py = 1000, 150
    items += [rect(px, py, 820, 420, '#6a4a36', rx=8, stroke='#3a2418', stroke_width=5)]
    for r in range(7):
        for c in range(14):
            items.append(circle(px + 30 + c * 58, py + 30 + r * 58, 4, '#3a2418'))
    for k, (x, ln) in enumerate(((1060, 180), (1130, 150), (1200, 210), (1660, 170), (1730, 140))):
        items += [path('M%d %d L%d %d' % (x, py + 60, x, py + 60 + ln), stroke='#b8bcc8', sw=14),
                  circle(x, py + 60 + ln, 18, 'none', stroke='#b8bcc8', stroke_width=8)]
    # work lamp
    items += [path('M560 0 L560 80', stroke='#1a1420', sw=4), path('M520 110 Q560 60 600 110 Z', fill='#e8b04a', stroke='#6a4a1a', sw=3),
              circle(560, 130, 340, 'url(#gbulb)')]
    # floor, oil drums, a toolbox and the car's front with the hood up at the left
    items += [rect(0, 780, W, 300, 'url(#gfloor)'), rect(0, 770, W, 14, '#4a3e44'),
              ellipse(420, 900, 300, 40, '#000000', opacity=0.3)]
    items += [rect(40, 700, 110, 170, 'url(#gdrum)', rx=10, stroke='#3a0e16', stroke_width=4),
              rect(40, 740, 110, 10, '#7a1e2a'), rect(40, 810, 110, 10, '#7a1e2a')]
    car = [path('M180 860 L180 760 Q190 720 260 712 L640 712 Q700 720 710 760 L710 860 Z', fill='#3a6a8a', stroke='#16283a', sw=5),
           path('M220 712 L300 560 L660 560 L680 712 Z', fill='#4a7a9a', stroke='#16283a', sw=5),
           path('M250 700 L310 590 L640 590 L655 700 Z', fill='#1e2a36'),
           rect(220, 770, 90, 40, '#ffe8a0', rx=10), rect(580, 770, 90, 40, '#ffe8a0', rx=10),
           rect(340, 780, 200, 50, '#2a3a48', rx=6), circle(250, 870, 44, '#16161c'), circle(640, 870, 44, '#16161c')]
    items += car
    for s in ((330, 640, 16), (590, 620, 12), (470, 690, 10)):
        items.append(path('M0 -1 L0.2 -0.2 L1 0 L0.2 0.2 L0 1 L-0.2 0.2 L-1 0 L-0.2 -0.2 Z', fill='#fff2b0',
                          transform='translate(%d %d) scale(%d)' % s))
    return finish(defs, items, 5, 'casual', 'Smile_01', "Route: Ye's garage across the road, at dusk")


# ---------------------------------------------------------------------------------------------
# Kit: the motel's porch at night under string lights, music in the air

def route_kit():
    rng = random.Random(23)
    defs = [lin('knight', [(0, '#0c0e2a'), (0.6, '#2a2a5e'), (1, '#5a3a6e')]),
            lin('kwall', [(0, '#b08070'), (1, '#6a4a4a')]),
            lin('kdeck', [(0, '#5a3a2e'), (1, '#2a1a16')]),
            rad('kbulb', [(0, '#ffe8a0', 0.9), (1, '#ffe8a0', 0)]),
            rad('kneon', [(0, '#ff5aa0', 0.55), (1, '#ff5aa0', 0)]),
            rad('kmoon', [(0, '#fffbe8'), (0.6, '#fff2c8'), (1, '#fff2c8', 0)])]
    items = [rect(0, 0, W, H, 'url(#knight)')] + stars(rng, 140, 600, 0, W)
    items += [circle(420, 170, 110, 'url(#kmoon)'), circle(420, 170, 52, '#fff6dc')]
    items.append(path('M0 560 L260 520 L520 548 L820 500 L1120 540 L1420 505 L1700 535 L1920 515 L1920 640 L0 640 Z', fill='#1c1a3a'))
    # the row of rooms behind the porch
    items += [rect(0, 460, W, 320, 'url(#kwall)'), path('M0 460 L1920 460 L1920 400 L0 400 Z', fill='#6a2e3a'),
              rect(0, 452, W, 16, '#8a3e4a')]
    for i in range(6):
        x = 60 + i * 320
        items += [rect(x, 540, 90, 200, '#3a5a6a' if i % 2 else '#5a3a5a', stroke='#2a1a22', stroke_width=4),
                  rect(x + 130, 560, 120, 90, '#ffd880' if i != 3 else '#3a3a5a', stroke='#2a1a22', stroke_width=4),
                  text(x + 45, 528, str(i + 1), 26, '#f4e0c0')]
    # the porch deck and its rail
    items += [rect(0, 780, W, 300, 'url(#kdeck)')]
    for x in range(0, W, 120):
        items.append(path('M%d 780 L%d 1080' % (x, x - 80 + (x - 960) * 0.15), stroke='#1a0e0a', sw=3, opacity=0.5))
    items += [rect(0, 800, W, 18, '#7a5a44')]
    for x in range(30, W, 90):
        items.append(rect(x, 818, 14, 130, '#6a4a38'))
    items.append(rect(0, 940, W, 22, '#7a5a44'))
    # string lights sagging across the top
    for span in range(4):
        x0, x1 = span * 480, span * 480 + 480
        items.append(path('M%d 300 Q%d 390 %d 300' % (x0, (x0 + x1) / 2, x1), stroke='#2a2030', sw=3))
        for k in range(1, 8):
            t = k / 8.0
            x = x0 + t * 480
            y = 300 + 4 * 90 * t * (1 - t) * 0.5 + 8
            items += [circle(x, y + 10, 44, 'url(#kbulb)'), circle(x, y + 10, 9, ['#ffe8a0', '#ff9ab8', '#a8f0e8'][(span + k) % 3])]
    # the neon sign's glow at the left edge
    items += [circle(150, 420, 260, 'url(#kneon)'),
              rect(60, 300, 180, 240, '#1e1a32', rx=16, stroke='#ff6aa8', stroke_width=6),
              text(150, 438, 'MOTEL', 40, '#ffd6ea', stroke='#ff4a98', stroke_width='2')]
    # music notes drifting from the guitar
    for x, y, s, r in ((860, 360, 1.4, -12), (980, 250, 1.0, 10), (760, 250, 0.8, -4), (1060, 420, 0.9, 14)):
        items.append(group([ellipse(0, 40, 22, 16, '#ffe8c8', transform='rotate(-20 0 40)'),
                            path('M18 36 L18 -40 Q40 -30 46 -8', stroke='#ffe8c8', sw=7)],
                           transform='translate(%d %d) rotate(%d) scale(%s)' % (x, y, r, fmt(s)), opacity=0.85))
    items.append(rect(0, 0, W, H, '#0a0a20', opacity=0.1))
    return finish(defs, items, 6, 'main', 'Happy_01', "Route: Kit on the motel's porch under the string lights")


# ---------------------------------------------------------------------------------------------
# Lam: the lobby after midnight, the developer's contract under the desk lamp

def route_lam():
    rng = random.Random(5)
    defs = [lin('lwall', [(0, '#3a2a3e'), (1, '#22182a')]),
            lin('lnight', [(0, '#0c0e2a'), (1, '#2e2a5a')]),
            lin('ldesk', [(0, '#7e4628'), (1, '#3e2014')]),
            lin('ltop', [(0, '#b07a50'), (1, '#804e30')]),
            rad('llamp', [(0, '#fff0c0', 0.85), (0.4, '#ffd890', 0.3), (1, '#ffd890', 0)])]
    items = [rect(0, 0, W, H, 'url(#lwall)')]
    # the window onto the night road
    wx, wy, ww, wh = 120, 140, 620, 480
    items += [rect(wx - 24, wy - 24, ww + 48, wh + 48, '#4a2e20', rx=6), rect(wx, wy, ww, wh, 'url(#lnight)'),
              group(stars(rng, 50, 300, 0, ww), transform='translate(%d %d)' % (wx, wy))]
    items += [circle(wx + 470, wy + 110, 46, '#fff6dc'),
              path('M%d %d L%d %d L%d %d L%d %d Z' % (wx, wy + 380, wx + 200, wy + 340, wx + 420, wy + 370, wx + ww, wy + 330),
                   fill='#1c1a3a'),
              rect(wx, wy + 380, ww, wh - 380, '#141230'),
              rect(wx + ww / 2 - 8, wy, 16, wh, '#4a2e20')]
    for i in range(1, 9):
        items.append(rect(wx, wy + i * 52 - 6, ww, 6, '#c8b8d8', opacity=0.18))
    # wall clock past midnight
    items += [circle(960, 230, 62, '#e8dcc4', stroke='#4a2e20', stroke_width=10),
              path('M960 230 L960 186 M960 230 L972 196', stroke='#2e1a12', sw=6)]
    # the desk across the front with papers, the contract and a mug
    items += [path('M0 720 L1920 720 L1920 1080 L0 1080 Z', fill='url(#ldesk)'),
              path('M0 690 L1920 690 L1920 730 L0 730 Z', fill='url(#ltop)', stroke='#3e2014', sw=4),
              circle(620, 600, 420, 'url(#llamp)'),
              path('M560 690 L580 520 L600 690 Z', fill='#3e2014'),
              path('M510 540 L670 540 L640 470 L540 470 Z', fill='#2e6e4a', stroke='#163a26', sw=3)]
    for k in range(5):
        items.append(path('M%d %d l230 0 l14 -26 l-230 0 Z' % (120 + k * 6, 688 - k * 9), fill='#f4ecd8', stroke='#9a8a6a', sw=2))
    items += [group([rect(0, 0, 300, 120, '#fbf6ea', stroke='#9a8a6a', stroke_width=2),
                     text(150, 32, 'MESA VISTA', 22, '#6a2e3a'),
                     rect(30, 50, 240, 6, '#c8bca0'), rect(30, 68, 200, 6, '#c8bca0'), rect(30, 86, 220, 6, '#c8bca0'),
                     path('M170 106 q20 -16 40 0 q20 16 40 -4', stroke='#2e3a8a', sw=3)],
                    transform='translate(640 600) skewX(-18)'),
              rect(880, 610, 64, 76, '#e8e0d0', rx=8, stroke='#6a5a4a', stroke_width=3),
              path('M944 630 q30 0 30 24 q0 24 -30 24', stroke='#6a5a4a', sw=6)]
    for k in range(3):
        items.append(path('M%d 600 q-10 -20 0 -40 q10 -20 0 -40' % (896 + k * 16), stroke='#ffffff', sw=3, opacity=0.35))
    return finish(defs, items, 7, 'casual', 'Smile_01', 'Route: Lam in the lobby after midnight, with the contract')


# ---------------------------------------------------------------------------------------------
# White: Highway 9 at midnight and the lit door of Room 7

def route_white():
    rng = random.Random(31)
    defs = [lin('wsky', [(0, '#070820'), (0.55, '#1e2050'), (1, '#4a3a6e')]),
            lin('wroad', [(0, '#2a2a36'), (1, '#101016')]),
            lin('wmesa', [(0, '#2a1e40'), (1, '#180f26')]),
            rad('wmoon', [(0, '#fffbe8', 0.95), (0.5, '#e8e0ff', 0.35), (1, '#e8e0ff', 0)]),
            rad('wdoor', [(0, '#ffd890', 0.75), (1, '#ffd890', 0)])]
    items = [rect(0, 0, W, H, 'url(#wsky)')] + stars(rng, 220, 620, 0, W)
    items += [circle(700, 220, 260, 'url(#wmoon)'), circle(700, 220, 80, '#fbf6ff')]
    # mesas on the horizon
    items.append(path('M0 620 L120 560 L330 560 L380 610 L600 620 L700 540 L940 540 L1000 600 L1300 610 L1400 570 L1620 570 '
                      'L1700 620 L1920 610 L1920 700 L0 700 Z', fill='url(#wmesa)'))
    # the highway running away to the horizon
    items += [rect(0, 690, W, 390, '#1a1424'),
              path('M560 690 L760 690 L1380 1080 L-200 1080 Z', fill='url(#wroad)')]
    for k in range(6):
        t0, t1 = k / 6.0, (k + 0.5) / 6.0
        y0, y1 = 690 + (t0 ** 1.6) * 390, 690 + (t1 ** 1.6) * 390
        x0, x1 = 660 + (590 - 660) * t0, 660 + (590 - 660) * t1
        items.append(path('M%s %s L%s %s' % (fmt(x0), fmt(y0), fmt(x1), fmt(y1)), stroke='#ffd070', sw=fmt(3 + 14 * t0)))
    # the road sign
    items += [rect(300, 560, 12, 170, '#4a4a58'),
              rect(240, 500, 132, 96, '#2a6a4a', rx=10, stroke='#e8f0e8', stroke_width=4),
              text(306, 540, 'HWY', 24, '#e8f0e8'), text(306, 578, '9', 34, '#e8f0e8')]
    # Room 7's door at the right edge, its lamp on, the number plate lit
    items += [rect(1540, 330, 380, 420, '#8a6650'), path('M1500 330 L1920 330 L1920 290 L1520 290 Z', fill='#6a2e3a'),
              circle(1740, 520, 280, 'url(#wdoor)'),
              rect(1650, 420, 170, 320, '#5a3a5a', stroke='#2a1a22', stroke_width=5),
              circle(1790, 590, 8, '#e8c060'),
              rect(1700, 440, 70, 60, '#fbf2dc', rx=8, stroke='#6a4a1a', stroke_width=3),
              text(1735, 486, '7', 46, '#6a1616'),
              rect(1600, 360, 26, 40, '#ffe8a0', rx=6)]
    # a breath of wind: faint drifting lines and a feather
    for y in (380, 450, 520):
        items.append(path('M%d %d q120 -30 240 0 t240 0' % (860, y), stroke='#c8c0e8', sw=2, opacity=0.25))
    items.append(group([path('M0 0 Q30 -50 10 -110 Q-20 -50 0 0 Z', fill='#e8e0f4', opacity=0.8),
                        path('M0 0 L12 -100', stroke='#8a7aa8', sw=2)], transform='translate(1040 380) rotate(40)'))
    return finish(defs, items, 10, 'main', 'Normal_01', 'Route: White on Highway 9 at midnight, by the door of Room 7')


ROUTES = [
    ('ROUTE_11_Ye.svg', route_ye),
    ('ROUTE_12_Kit.svg', route_kit),
    ('ROUTE_13_Lam.svg', route_lam),
    ('ROUTE_14_White.svg', route_white),
]


def main():
    for name, build in ROUTES:
        write(OUT, name, build())
    print('wrote %d route pictures under %s' % (len(ROUTES), OUT))


if __name__ == '__main__':
    main()
