"""The common route's CGs (1920 x 1080 each, one flat picture per CG): the cast drawn from their
stage layers, the places drawn to match the locations."""

import math
import random

import svg
from svg import path, ellipse, circle, rect, group, lin, rad, fmt, svg_doc, write, cr, limb, strand
import story_characters as sc
import story_outlooks as so
import story_places
from story_pieces import (TEXT, person, add, embed, sparkle, neon_sign, raccoon, string_lights, crowd, rain, lightning,
                          candle, flame_defs, guitar, vignette, outlook_or, DRESS_COLOURS, neon_a, seated_legs)

W, H = 1920, 1080

# The lobby's reception plate stays out of the pictures: they show no readable signs indoors.
NO_LOBBY_SIGN = (r'<text[^>]*>RECEPTION</text>',)


def stars(rng, n, y_max, x0=0, x1=W):
    return svg.stars(rng, n, y_max, x0, x1, r_max=2.6, min_opacity=0.35)


def lobby_backdrop(prefix):
    return embed(story_places.lobby('evening'), prefix, NO_LOBBY_SIGN)


def lot_backdrop(prefix, a_lit):
    return embed(story_places.motel_lot('night' if a_lit else 'vacncy'), prefix)


def hand_at(x, y, st, side=1, s=1.0, turn=0):
    return group(sc.hand(0, 0, st['skin'], st['skin_line'], side, 1.0),
                 transform='translate(%s %s) rotate(%s) scale(%s)' % (fmt(x), fmt(y), fmt(turn), fmt(s)))


def doc(defs, items, comment):
    return svg_doc(W, H, defs, items, comment)


# ---------------------------------------------------------------------------------------------
# 1-5: Ye shows June how to change a fan belt under the garage's bay light

def engine_bay(x, y):
    """The open engine bay of the old blue pickup seen from its front, the belt round three pulleys."""
    items = [path('M%d %d L%d %d L%d %d L%d %d Z' % (x - 420, y, x + 420, y, x + 470, y + 330, x - 470, y + 330), fill='#2a5a8a',
                  stroke='#12283e', sw=6),
             path('M%d %d L%d %d L%d %d L%d %d Z' % (x - 360, y + 20, x + 360, y + 20, x + 340, y + 200, x - 340, y + 200), fill='#1a1c22',
                  stroke='#0a0c10', sw=4),
             rect(x - 250, y + 40, 500, 150, '#3a3c44', rx=18, stroke='#16181c', stroke_width=4),
             rect(x - 200, y + 60, 400, 40, '#5a5c66', rx=8)]
    pulleys = [(x - 140, y + 150, 46), (x + 120, y + 140, 40), (x - 10, y + 80, 30)]
    for px, py, r in pulleys:
        items += [circle(px, py, r, '#8a8c96', stroke='#2a2c32', stroke_width=4), circle(px, py, r * 0.35, '#4a4c54')]
    items.append(path('M%d %d L%d %d L%d %d L%d %d L%d %d Z' % (x - 186, y + 150, x - 40, y + 70, x + 20, y + 60, x + 160, y + 140,
                                                             x - 140, y + 196), stroke='#141414', sw=10))
    # grille, headlights and the bumper in front of the bay
    items += [rect(x - 470, y + 330, 940, 140, '#2e6496', stroke='#12283e', stroke_width=6, rx=10),
              rect(x - 300, y + 350, 600, 100, '#c8ccd4', rx=12, stroke='#5a5e68', stroke_width=4)]
    for k in range(9):
        items.append(rect(x - 280 + k * 64, y + 364, 40, 72, '#3a3e48', rx=6))
    for side in (-1, 1):
        items += [circle(x + side * 385, y + 400, 48, '#fff6d0', stroke='#5a5e68', stroke_width=6),
                  circle(x + side * 385, y + 400, 26, '#ffffff')]
    items.append(rect(x - 520, y + 470, 1040, 60, '#b8bcc6', rx=16, stroke='#4a4e58', stroke_width=5))
    return items


def cg_fan_belt():
    rng = random.Random(102)
    defs = [lin('gwall', [(0, '#4a3a36'), (1, '#2a2024')]), lin('gfloor', [(0, '#5a5450'), (1, '#2e2a2a')]),
            lin('cone', [(0, '#fff2c8', 0.55), (1, '#fff2c8', 0)]), rad('bulb', [(0, '#fff6d8', 0.9), (1, '#ffd890', 0)]),
            lin('dusk', [(0, '#3a2e5e'), (0.6, '#c8587a'), (1, '#f49a62')]), vignette('gvig', '#140a10', 0.6),
            lin('hood', [(0, '#3a78b0'), (1, '#1e4a74')])]
    items = [rect(0, 0, W, H, 'url(#gwall)')]
    # the open bay door on the left with the dusk outside, the pegboard of tools on the right
    items += [rect(0, 120, 360, 700, 'url(#dusk)'), path('M0 640 L120 600 L240 630 L360 590 L360 820 L0 820 Z', fill='#4a2a44'),
              rect(360, 100, 30, 740, '#6a5a50')]
    for k in range(6):
        items.append(rect(0, 100 + k * 22, 390, 8, '#5a4a44'))
    items.append(rect(1460, 180, 420, 360, '#8a6a4a', stroke='#4a3422', stroke_width=6))
    for gx in range(1480, 1860, 30):
        for gy in range(200, 530, 30):
            items.append(circle(gx, gy, 3, '#4a3422'))
    for k, (tx, ty, tl) in enumerate(((1510, 230, 170), (1570, 220, 200), (1640, 240, 150), (1720, 230, 190), (1800, 220, 160))):
        items.append(path('M%d %d L%d %d' % (tx, ty, tx, ty + tl), stroke=('#9aa0aa', '#c8463a', '#9aa0aa', '#d8a030', '#9aa0aa')[k], sw=14))
        items.append(circle(tx, ty + tl, 16, 'none', stroke='#9aa0aa', stroke_width=8))
    # the ladder against the wall
    for lx in (1300, 1400):
        items.append(path('M%d 160 L%d 900' % (lx, lx + 60), stroke='#b88a4a', sw=16))
    for k in range(9):
        yy = 220 + k * 80
        items.append(path('M%s %d L%s %d' % (fmt(1300 + (yy - 160) * 60 / 740.0), yy, fmt(1400 + (yy - 160) * 60 / 740.0), yy),
                          stroke='#a87a3a', sw=10))
    items += [rect(0, 840, W, 240, 'url(#gfloor)')]
    # the bay light and its cone
    items += [path('M960 0 L960 110', stroke='#1a1a1a', sw=6), path('M880 150 L1040 150 L1000 110 L920 110 Z', fill='#3a5a3a', stroke='#1a2a1a', sw=4),
              circle(960, 160, 120, 'url(#bulb)'), path('M890 150 L1030 150 L1500 1080 L420 1080 Z', fill='url(#cone)')]
    # the raised hood behind the engine
    items.append(path('M620 560 L1300 560 L1220 260 L700 260 Z', fill='url(#hood)', stroke='#12283e', sw=6))
    items.append(path('M700 280 L1220 280', stroke='#6aa0d0', sw=4, opacity=0.5))
    # June on the left, turned towards Ye; Ye on the right, pointing at the belt
    add(defs, items, person(3, 'casual', 'Surprised_01', 500, 1240, 1.22, mirror=True))
    add(defs, items, person(5, outlook_or(5, 'work', 'casual'), 'Smile_01', 1450, 1210, 1.26))
    items += engine_bay(960, 600)
    # Ye's hand on the belt with his wrench, June's hand on the fender
    items.append(path(limb([(1380, 620), (1220, 690), (1090, 700)], [34, 28, 22]), fill='#b8363a', stroke='#5a1a1a', sw=4))
    items.append(hand_at(1080, 690, sc.YE_ST, 1, 1.1, 80))
    items.append(path('M1050 700 L930 668', stroke='#7a808a', sw=16))
    items.append(circle(922, 666, 20, 'none', stroke='#7a808a', stroke_width=10))
    items.append(hand_at(560, 620, sc.JUNE_ST, -1, 1.05, -70))
    items += [sparkle(880, 660, 18), sparkle(1140, 560, 12, opacity=0.8)]
    # dust in the light
    for _ in range(40):
        items.append(circle(rng.uniform(600, 1300), rng.uniform(180, 900), rng.uniform(1.5, 3.5), '#fff4d0', opacity=round(rng.uniform(0.2, 0.6), 2)))
    items.append(rect(0, 0, W, H, 'url(#gvig)'))
    return doc(defs, items, "CG: Ye shows June how to change a fan belt in his garage")


# ---------------------------------------------------------------------------------------------
# 1-7: Room 7 opened: the lamp, the crayon drawings, June's silhouette in the doorway

def crayon_drawing(x, y, turn, kind, paper='#fbf6e8'):
    items = [rect(-70, -60, 140, 120, paper, stroke='#c8b898', stroke_width=2), circle(0, -54, 5, '#d84a3a')]
    if kind == 0:      # sun over a house
        items += [circle(40, -28, 16, '#f4c02a'), path('M-40 40 L-40 0 L-10 -26 L20 0 L20 40 Z', fill='none', stroke='#d84a3a', sw=4),
                  path('M-60 44 L60 44', stroke='#4aa04a', sw=5)]
    elif kind == 1:    # two stick people holding hands, a tall one and a small one
        items += [circle(-24, -24, 10, 'none', stroke='#3a6ad8', stroke_width=3), path('M-24 -14 L-24 20 M-24 20 L-34 44 M-24 20 L-14 44 M-40 -2 L8 4',
                                                                                       stroke='#3a6ad8', sw=3),
                  circle(20, 0, 8, 'none', stroke='#d84aa0', stroke_width=3), path('M20 8 L20 28 M20 28 L12 44 M20 28 L28 44 M8 4 L32 14',
                                                                                  stroke='#d84aa0', sw=3)]
    elif kind == 2:    # a cactus and a car
        items += [path('M-30 40 L-30 -30 M-30 -6 L-46 -14 L-46 -30 M-30 6 L-14 -4 L-14 -20', stroke='#2a9a4a', sw=6),
                  path('M0 30 L10 10 L40 10 L50 30 Z', fill='#3a7ad8'), circle(12, 34, 6, '#222'), circle(40, 34, 6, '#222')]
    else:              # the sign, in crayon, with all its letters
        items += [rect(-50, -30, 100, 40, 'none', stroke='#e84a9a', stroke_width=4), path('M-36 -10 l8 14 l8 -14 M-10 4 l8 -16 l8 16',
                                                                                           stroke='#2ac0c0', sw=3),
                  path('M0 10 L0 48', stroke='#6a6a6a', sw=4), path('M-56 48 L56 48', stroke='#c8a040', sw=4)]
    return group(items, transform='translate(%s %s) rotate(%s)' % (fmt(x), fmt(y), fmt(turn)))


def cg_room7_opened():
    rng = random.Random(107)
    defs = [lin('r7wall', [(0, '#4a3a52'), (1, '#2e2434')]), lin('r7floor', [(0, '#4a3a36'), (1, '#241c1c')]),
            rad('lampglow', [(0, '#ffe8a8', 0.85), (0.35, '#ffc870', 0.35), (1, '#ffb060', 0)]),
            lin('outside', [(0, '#0c0e2a'), (0.7, '#2a2a5a'), (1, '#3a2e50')]),
            rad('doorglow', [(0, '#ff7ab8', 0.35), (1, '#ff7ab8', 0)]),
            lin('quilt', [(0, '#9a4a4a'), (1, '#6a2e36')]), lin('spill', [(0, '#c8c0e8', 0.28), (1, '#c8c0e8', 0)]),
            '<filter id="sil" x="0" y="0" width="1" height="1"><feFlood flood-color="#181226"/>'
            '<feComposite in2="SourceAlpha" operator="in"/></filter>',
            vignette('r7vig', '#0a0610', 0.65)]
    items = [rect(0, 0, W, H, 'url(#r7wall)')]
    for x in range(0, W, 80):
        items.append(path('M%d 0 L%d 800' % (x, x), stroke='#5a4a62', sw=3, opacity=0.35))
    items += [rect(0, 800, W, 280, 'url(#r7floor)'), rect(0, 790, W, 16, '#3a2a30')]
    # the doorway, left: the night lot outside, the neon's pink on the frame
    items += [rect(200, 130, 440, 680, 'url(#outside)')] + stars(rng, 30, 420, 200, 640)
    items += [circle(560, 220, 200, 'url(#doorglow)'), path('M200 640 L640 600 L640 810 L200 810 Z', fill='#1e1e2a'),
              rect(180, 110, 480, 24, '#6a4a3a'), rect(180, 110, 24, 700, '#6a4a3a'), rect(636, 110, 24, 700, '#6a4a3a'),
              path('M660 130 L820 170 L820 790 L660 810 Z', fill='#3a5a6a', stroke='#1a2a32', sw=4),
              circle(790, 480, 8, '#e8c060'),
              '<text x="740" y="260" %s font-size="40" fill="#e8d8b0" text-anchor="middle">7</text>' % TEXT]
    # the light from the doorway falling across the floor
    items.append(path('M200 810 L640 810 L1000 1080 L0 1080 Z', fill='url(#spill)'))
    # June in the doorway, a dark shape against the night
    add(defs, items, person(3, 'main', 'Normal_01', 430, 1010, 0.9))
    items[-1] = items[-1].replace('<g transform', '<g filter="url(#sil)" transform', 1)
    items.append(path('M330 300 Q300 500 340 800', stroke='#ff9ac8', sw=4, opacity=0.5))
    # the bed, the quilt, the drawings pinned above it, the nightstand and its lamp
    items += [rect(1020, 560, 820, 80, '#6a4a3a', rx=12, stroke='#3a2418', stroke_width=4),
              path('M1000 640 L1880 640 L1920 900 L980 900 Z', fill='url(#quilt)', stroke='#3a1a20', sw=5),
              ellipse(1140, 650, 110, 40, '#efe6d8', stroke='#a89a88', stroke_width=3)]
    for k in range(6):
        items.append(path('M%d 660 L%d 900' % (1100 + k * 140, 1080 + k * 150), stroke='#e8c888', sw=3, opacity=0.35))
    for k, (dx, dy, t) in enumerate(((1120, 320, -6), (1300, 290, 4), (1480, 330, -3), (1660, 300, 7))):
        items.append(crayon_drawing(dx, dy, t, k))
    items += [circle(960, 470, 420, 'url(#lampglow)'),
              rect(880, 600, 170, 230, '#5a3a2a', stroke='#2a1a12', stroke_width=4), rect(895, 640, 140, 70, '#6a4a36', stroke='#2a1a12', stroke_width=3),
              path('M940 600 L990 600 L980 520 L950 520 Z', fill='#c8a060', stroke='#5a3a1a', sw=3),
              path('M900 520 L1030 520 L1000 420 L930 420 Z', fill='#fff0c8', stroke='#c89a5a', sw=4),
              circle(965, 560, 10, '#8a6a3a')]
    # the old suitcase at the foot of the bed
    items += [rect(1250, 860, 300, 180, '#8a5a32', rx=14, stroke='#3a2412', stroke_width=5),
              rect(1250, 900, 300, 14, '#5a3a1e'), path('M1360 860 Q1400 820 1440 860', stroke='#3a2412', sw=10),
              rect(1280, 850, 30, 50, '#c8a050', rx=4), rect(1490, 850, 30, 50, '#c8a050', rx=4),
              rect(1300, 940, 90, 50, '#e8dcc0', rx=4, opacity=0.8, transform='rotate(-6 1345 965)')]
    # dust hanging in the lamplight
    for _ in range(60):
        items.append(circle(rng.uniform(700, 1300), rng.uniform(200, 800), rng.uniform(1.2, 3.2), '#fff4d0', opacity=round(rng.uniform(0.2, 0.6), 2)))
    items.append(rect(0, 0, W, H, 'url(#r7vig)'))
    return doc(defs, items, 'CG: Room 7 opened after thirty years, June in the doorway')


# ---------------------------------------------------------------------------------------------
# 2-5: Kit sits on the lobby counter playing, June laughing behind the desk

def cg_counter_song():
    defs = [rad('warm', [(0, '#ffe0a0', 0.35), (1, '#ffe0a0', 0)]), vignette('csvig', '#2a1010', 0.45),
            lin('csdesk', [(0, '#a0603a'), (0.5, '#7e4628'), (1, '#5a2e1a')])]
    items = [lobby_backdrop('lb')]
    # June behind the desk, laughing, turned to him
    top = 700
    add(defs, items, person(3, 'casual', 'Happy_01', 1120, 1000, 0.95, mirror=True))
    # the counter drawn again closer, so Kit can sit on its end
    items += [rect(900, top + 30, 1020, 420, 'url(#csdesk)', stroke='#3a1a0e', stroke_width=5),
              rect(880, top, 1040, 40, '#c88a58', stroke='#5a2e1a', stroke_width=5), rect(880, top + 32, 1040, 8, '#5a2e1a', opacity=0.6)]
    for k in range(4):
        items.append(rect(940 + k * 245, top + 80, 205, 360, 'none', rx=8, stroke='#4a2414', stroke_width=4, opacity=0.7))
    items += [ellipse(1000, top, 46, 14, '#8a6a20'), path('M960 %d Q1000 %d 1040 %d Z' % (top, top - 70, top), fill='#e8c050', stroke='#8a6a20', sw=3),
              circle(1000, top - 62, 7, '#e8c050')]
    # Kit sitting on the counter's end, the guitar across his lap, legs hanging down its front
    kx, ks = 1580, 0.88
    items += [ellipse(kx, top + 4, 150, 12, '#3a1a0e', opacity=0.35), ellipse(kx, top + 120, 130, 40, '#2a120a', opacity=0.25)]
    # the legs first: the guitar on his lap covers where they meet the seat
    items += seated_legs(kx, top + 4, top + 300, ks, '#3b3a44', '#17161c', '#4a4956', '#6a3a1e', hip=50, knee=58, rise=-30, foot=-14, lean=8)
    add(defs, items, person(6, outlook_or(6, 'main_guitar', 'main'), 'Smile_01', kx, top + 4 + 210 * ks, ks, cut=690))
    # the guitar's body rests on his thighs, below where the figure is cut off
    defs.append('<clipPath id="cslap"><rect x="0" y="684" width="800" height="200"/></clipPath>')
    items.append(group([so.guitar(410, 618, -58)], clip_path='url(#cslap)',
                       transform='translate(%s %s) scale(%s) translate(-400 -900)' % (fmt(kx), fmt(top + 4 + 210 * ks), fmt(ks))))
    for x, y, s in ((1200, 300, 1.0), (1300, 200, 0.8), (1260, 420, 0.7)):
        items.append('<text x="0" y="0" %s font-size="70" fill="#fff4d0" stroke="#8a4a2a" stroke-width="3" '
                     'transform="translate(%d %d) rotate(-12) scale(%s)">&#9834;</text>' % (TEXT, x, y, fmt(s)))
    items += [circle(1300, 600, 600, 'url(#warm)'), rect(0, 0, W, H, 'url(#csvig)')]
    return doc(defs, items, 'CG: Kit plays on the lobby counter while June laughs')


# ---------------------------------------------------------------------------------------------
# 2-8: Lam and June over Rosa's files by lamplight, papers everywhere

def paper(x, y, w, h, turn, lines=5, colour='#f8f2e4'):
    items = [rect(-w / 2, -h / 2, w, h, colour, stroke='#b8a888', stroke_width=2)]
    for k in range(lines):
        yy = -h / 2 + 24 + k * (h - 40) / max(lines, 1)
        items.append(path('M%s %s L%s %s' % (fmt(-w / 2 + 16), fmt(yy), fmt(w / 2 - 16 - (k % 3) * 20), fmt(yy)), stroke='#8a8aa0', sw=3, opacity=0.6))
    return group(items, transform='translate(%s %s) rotate(%s)' % (fmt(x), fmt(y), fmt(turn)))


def cg_files_by_lamplight():
    rng = random.Random(208)
    defs = [rad('fl', [(0, '#ffe6a8', 0.8), (0.4, '#ffc870', 0.3), (1, '#ffa050', 0)]),
            lin('table', [(0, '#8a5232'), (1, '#4a2616')]), vignette('flvig', '#080410', 0.75, 0.45)]
    items = [lobby_backdrop('lf'), rect(0, 0, W, H, '#0e0c24', opacity=0.62)]
    add(defs, items, person(3, 'casual', 'Worried_01', 620, 1260, 1.25, mirror=True))
    add(defs, items, person(7, 'casual', 'Smile_01', 1330, 1250, 1.25))
    items += [circle(960, 600, 900, 'url(#fl)'),
              path('M0 800 L1920 800 L1920 1080 L0 1080 Z', fill='url(#table)'), rect(0, 790, W, 18, '#a86a42')]
    # papers everywhere, a folder, the green ledger open, a mug
    for _ in range(14):
        items.append(paper(rng.uniform(200, 1720), rng.uniform(830, 1040), rng.uniform(150, 210), rng.uniform(190, 250), rng.uniform(-30, 30)))
    items += [group([rect(-160, -110, 320, 220, '#2e6a4a', rx=8, stroke='#14301e', stroke_width=4), rect(-4, -110, 8, 220, '#14301e'),
                     rect(-150, -100, 140, 200, '#f4ecd8'), rect(10, -100, 140, 200, '#f4ecd8')]
                    + [path('M%d %d L%d %d' % (x0, y, x0 + 110, y), stroke='#6a8a6a', sw=2) for x0 in (-135, 25) for y in range(-80, 100, 22)],
                    transform='translate(960 930) rotate(4)'),
              group([rect(-36, -50, 72, 90, '#e8e0d0', rx=8, stroke='#8a7a6a', stroke_width=3), path('M36 -30 q30 0 30 24 q0 24 -30 24', stroke='#8a7a6a', sw=6),
                     ellipse(0, -48, 34, 8, '#5a3a22')], transform='translate(1660 870)')]
    # Lam's hand on a page, June's hand holding one up to the light
    items.append(hand_at(1140, 860, sc.LAM_ST, 1, 1.2, 100))
    items.append(paper(760, 700, 170, 220, -12, 7))
    items.append(hand_at(700, 760, sc.JUNE_ST, -1, 1.1, 20))
    # the desk lamp at the left
    items += [path('M260 860 L300 600 L420 520', stroke='#2a3a2a', sw=12), ellipse(250, 870, 80, 22, '#2a3a2a'),
              path('M380 470 L500 470 L540 560 L340 560 Z', fill='#2e6a4a', stroke='#14301e', sw=5), circle(440, 580, 60, 'url(#fl)')]
    items.append(rect(0, 0, W, H, 'url(#flvig)'))
    return doc(defs, items, "CG: Lam and June go through Rosa's files by lamplight")


# ---------------------------------------------------------------------------------------------
# 2-13: White and June sit on the lobby step under the stars, the sign's glow on them

def cg_step_under_stars():
    rng = random.Random(213)
    defs = [lin('sky', [(0, '#070a22'), (0.6, '#1e2250'), (1, '#3a2e5e')]),
            lin('stucco', [(0, '#a8826a'), (1, '#6a4e44')]),
            rad('winglow', [(0, '#ffd890', 0.5), (1, '#ffd890', 0)]),
            rad('milky', [(0, '#c8c0ff', 0.18), (1, '#c8c0ff', 0)]),
            rad('pinkon', [(0, '#ff5aa0', 0.3), (0.6, '#ff5aa0', 0.1), (1, '#ff5aa0', 0)]),
            rad('tealon', [(0, '#4af0e0', 0.16), (1, '#4af0e0', 0)]),
            lin('lotfloor', [(0, '#3a3444'), (1, '#1a1620')]),
            vignette('stvig', '#06040e', 0.6)]
    items = [rect(0, 0, W, H, 'url(#sky)'), ellipse(700, 200, 900, 180, 'url(#milky)', transform='rotate(-12 700 200)')]
    items += stars(rng, 260, 560)
    for x, y, s in ((420, 120, 16), (1180, 80, 12), (820, 260, 10)):
        items.append(sparkle(x, y, s))
    # the desert's edge, and the office front: its eave, its lit window and the door behind the step
    items += [path('M0 330 L300 300 L520 316 L760 290 L1000 310 L1500 300 L1920 320 L1920 900 L0 900 Z', fill='#141230'),
              rect(0, 250, 1340, 650, 'url(#stucco)'), rect(-10, 226, 1370, 34, '#6a2e3a', stroke='#3a141e', stroke_width=4),
              rect(0, 260, 1340, 14, '#3a2430', opacity=0.5),
              circle(270, 520, 300, 'url(#winglow)'), rect(110, 380, 320, 250, '#ffd880', stroke='#3a2418', stroke_width=8),
              path('M270 380 L270 630 M110 505 L430 505', stroke='#3a2418', sw=6),
              rect(850, 300, 220, 472, '#2e4a58', stroke='#1a2a32', stroke_width=8),
              rect(876, 330, 168, 170, '#ffd890', opacity=0.55, stroke='#1a2a32', stroke_width=5), circle(1040, 560, 9, '#e8c060'),
              circle(960, 286, 12, '#fff2c8'), circle(960, 300, 60, 'url(#winglow)')]
    # the sign beyond the office's end, its A gone
    add(defs, items, neon_sign('st', 1480, 40, 1.0, a_lit=False, pole=700))
    # the concrete step along the office front: its lit top edge, its riser, the lot in front
    seat = 792
    items += [rect(0, 900, W, 180, 'url(#lotfloor)'), rect(0, seat - 20, 1340, 36, '#9a8a7c'), rect(0, seat + 16, 1340, 92, '#5a4e52'),
              rect(0, seat - 24, 1340, 8, '#c8b8a8'), path('M1340 772 L1352 780 L1352 900 L1340 900 Z', fill='#4a4048')]
    for x in (260, 560, 1220):
        items.append(path('M%d 812 l-10 80' % x, stroke='#4a4048', sw=2, opacity=0.6))
    wx, ws, jx, js = 1110, 0.82, 790, 0.78
    items += [ellipse(wx, seat + 14, 200, 18, '#1a141c', opacity=0.45), ellipse(jx, seat + 14, 170, 16, '#1a141c', opacity=0.45),
              ellipse(wx - 10, 990, 170, 22, '#0a080e', opacity=0.5), ellipse(jx + 20, 990, 140, 20, '#0a080e', opacity=0.5)]
    # White on the right, his coat's tails spread on the step, hands on his knees, turned a little to her
    for side in (-1, 1):
        d = cr([(wx + side * 106 * ws, seat - 56 * ws), (wx + side * 150 * ws, seat - 8), (wx + side * 170 * ws, seat + 14, 0),
                (wx + side * 60 * ws, seat + 16, 0), (wx + side * 60 * ws, seat - 50 * ws)])
        items.append(path(d, fill='#c6c8d6', stroke='#5e6078', sw=3))
    add(defs, items, person(10, 'main', 'Smile_01', wx, seat + 210 * ws, ws, cut=690))
    items += seated_legs(wx, seat, 990, ws, '#34323e', '#121118', '#4a4858', '#2a2430', hip=54, knee=150, rise=118, foot=96, lean=-10)
    for side in (-1, 1):
        items.append(hand_at(wx + (side * 150 - 10) * ws, seat - 104 * ws, sc.WHITE_ST, side, 1.05 * ws))
    # June on the left in Ye's jacket, knees drawn up, turned towards him, her mug on the step
    add(defs, items, person(3, outlook_or(3, 'jacket', 'casual'), 'Shy_01', jx, seat + 210 * js, js, mirror=True, cut=690))
    items += seated_legs(jx, seat, 990, js, '#3d5a86', '#22344f', '#4c6b99', '#7a4a2e', hip=50, knee=122, rise=130, foot=70, lean=6)
    # her hands on her knees, half lost in the jacket's cuffs
    for side in (-1, 1):
        cx, cy = jx + (6 + side * 118) * js, seat - 130 * js
        items.append(hand_at(cx, cy + 4, sc.JUNE_ST, side, 0.8 * js))
        items.append(ellipse(cx, cy - 8, 30 * js, 16 * js, '#6f7a46', stroke='#3a4222', stroke_width=3))
    items += [group([rect(-22, -52, 44, 52, '#e8dcc8', rx=7, stroke='#6a5a4a', stroke_width=3),
                     path('M22 -40 q18 0 18 15 q0 15 -18 15', stroke='#6a5a4a', sw=5), ellipse(0, -50, 20, 5, '#4a2e1e'),
                     path('M-6 -64 q-9 -14 0 -26 q9 -12 0 -26 M9 -60 q-9 -12 0 -24', stroke='#f4f0ff', sw=3, opacity=0.4)],
                    transform='translate(600 %d)' % (seat + 4))]
    # the sign's light on them
    items += [circle(1480, 260, 900, 'url(#pinkon)'), circle(1560, 480, 600, 'url(#tealon)'), rect(0, 0, W, H, 'url(#stvig)')]
    return doc(defs, items, "CG: White and June on the lobby step under the stars")


# ---------------------------------------------------------------------------------------------
# 3-4: the candlelit lobby in the storm, everyone asleep on couches and blankets

def sleeper(defs, items, char_id, outlook, hx, hy, s, turn, blanket, cover, tag, mirror=False):
    """A sleeping head on a pillow with a blanket pulled up to the chin."""
    add(defs, items, person(char_id, outlook, 'Normal_01', hx, hy, s, mirror=mirror, tag=tag, eyes='blink', head_at=True, turn=turn,
                            body=False))
    if cover:
        items.append(path(cover, fill=blanket, stroke='#2a1a24', sw=4))


def cg_candlelit_storm():
    rng = random.Random(304)
    defs = flame_defs() + [lin('couch', [(0, '#7a4a5a'), (1, '#4a2634')]), lin('chair', [(0, '#5a6a4a'), (1, '#34402a')]),
                           vignette('csvg', '#05030a', 0.7, 0.5),
                           '<clipPath id="win"><rect x="150" y="130" width="500" height="500"/></clipPath>']
    items = [lobby_backdrop('ls'), rect(0, 0, W, H, '#080a20', opacity=0.72)]
    # the storm in the window
    items.append(group([rect(150, 130, 500, 500, '#1a1e40', opacity=0.6)] + rain(rng, 150, 100, 650, 640, 90, opacity=0.6)
                       + [lightning(440, 120, 0.9), rect(150, 130, 500, 500, '#c8c8ff', opacity=0.18)], clip_path='url(#win)'))
    # Marge asleep upright in the armchair by the desk, a knitted throw on her knees
    items += [rect(1420, 520, 360, 420, 'url(#chair)', rx=60, stroke='#1a2010', stroke_width=5)]
    add(defs, items, person(12, 'main', 'Normal_01', 1600, 1040, 0.7, eyes='blink', turn=-6, tag='a'))
    items += [rect(1380, 760, 80, 260, 'url(#chair)', rx=30, stroke='#1a2010', stroke_width=5),
              rect(1740, 760, 80, 260, 'url(#chair)', rx=30, stroke='#1a2010', stroke_width=5),
              path('M1460 830 L1740 830 L1760 1000 L1440 1000 Z', fill='#c8783a', stroke='#5a2a10', sw=4)]
    for k in range(5):
        items.append(path('M%d 840 L%d 1000' % (1480 + k * 60, 1470 + k * 64), stroke='#f0c070', sw=6, opacity=0.5))
    # the couch: June and Kit head to toe under one quilt
    items += [rect(180, 640, 1060, 140, 'url(#couch)', rx=40, stroke='#2a1420', stroke_width=5),
              rect(140, 660, 120, 300, 'url(#couch)', rx=40, stroke='#2a1420', stroke_width=5),
              rect(1160, 660, 120, 300, 'url(#couch)', rx=40, stroke='#2a1420', stroke_width=5),
              rect(240, 760, 940, 180, '#5a3040', rx=20, stroke='#2a1420', stroke_width=5),
              ellipse(300, 722, 90, 44, '#e8dcc8', stroke='#8a7a6a', stroke_width=4, transform='rotate(-14 300 722)'),
              ellipse(1150, 712, 86, 42, '#e8dcc8', stroke='#8a7a6a', stroke_width=4, transform='rotate(12 1150 712)')]
    sleeper(defs, items, 3, outlook_or(3, 'jacket', 'casual'), 330, 720, 0.62, -70, '#3a6a8a',
            'M360 720 Q420 660 620 670 L1140 680 Q1200 700 1180 780 L400 800 Q340 790 360 720 Z', 'j')
    for k in range(8):
        items.append(path('M%d 680 L%d 790' % (460 + k * 90, 450 + k * 92), stroke='#f4e8d0', sw=5, opacity=0.35))
    sleeper(defs, items, 6, 'casual', 1110, 700, 0.56, 72, '#3a6a8a', '', 'k', mirror=True)
    items.append(path('M900 690 Q1000 650 1080 700 L1080 780 L900 790 Z', fill='#3a6a8a', stroke='#2a1a24', sw=4))
    # Ye on the floor in front, back against the couch, wrapped to the chin in a grey blanket
    add(defs, items, person(5, 'casual', 'Normal_01', 760, 700, 0.62, eyes='blink', head_at=True, turn=14, tag='y', body=False))
    items.append(path('M560 1080 Q550 880 630 800 Q690 748 760 752 Q840 748 900 800 Q970 880 960 1080 Z', fill='#6a6a78',
                      stroke='#2a2a34', sw=5))
    items.append(path('M700 780 Q720 900 700 1040 M820 780 Q830 900 850 1040', stroke='#8a8a98', sw=6, opacity=0.5))
    # White against the wall under the window, knees up, a blanket round his shoulders
    add(defs, items, person(10, 'main', 'Normal_01', 320, 880, 0.56, eyes='blink', head_at=True, turn=-12, tag='w', body=False))
    items.append(path('M180 1080 Q160 960 250 920 Q330 900 400 940 Q470 1000 460 1080 Z', fill='#7a466f', stroke='#2a1424', sw=5))
    # Lam in the desk chair behind the counter, head tipped back against it, glasses on
    items.append(rect(1170, 400, 180, 260, '#3a2a30', rx=40, stroke='#1a1016', stroke_width=4))
    items.append(path('M1180 640 Q1200 540 1260 530 Q1330 530 1350 640 Z', fill='#4a4f5e', stroke='#1a1c24', sw=4))
    add(defs, items, person(7, 'casual', 'Normal_01', 1262, 474, 0.5, eyes='blink', head_at=True, turn=18, tag='l', body=False))
    # candles on the desk, the floor and the couch arm, and their light
    for x, y, s in ((1080, 610, 1.0), (1880, 620, 0.9), (1040, 1030, 1.1), (120, 1000, 0.9), (1330, 1040, 0.8)):
        items.append(candle(x, y, s))
    items.append(rect(0, 0, W, H, 'url(#csvg)'))
    return doc(defs, items, 'CG: the candlelit lobby in the storm, everyone asleep')


# ---------------------------------------------------------------------------------------------
# 3-7: Rosa's tin letter box in Room 7, letters tied with a ribbon, a 1994 photo on top

def cg_letter_box():
    rng = random.Random(307)
    defs = [lin('tin', [(0, '#c8ccd4'), (0.5, '#8a909c'), (1, '#5a606c')], x2=1, y2=1),
            lin('tinlid', [(0, '#d8dce4'), (1, '#7a808c')]),
            rad('lamp', [(0, '#ffe6a8', 0.6), (1, '#ffb060', 0)]),
            lin('photo', [(0, '#f4b26a'), (1, '#c8683a')]),
            vignette('lbvig', '#0a0408', 0.7, 0.45)]
    items = [rect(0, 0, W, H, '#6a2e36')]
    # the quilt of Room 7's bed: patchwork squares
    for gx in range(0, W, 160):
        for gy in range(0, H, 160):
            c = rng.choice(('#9a4a4a', '#c8a060', '#4a6a8a', '#7a3a46', '#e8d8b8'))
            items.append(rect(gx, gy, 160, 160, c, stroke='#3a1a20', stroke_width=3, opacity=0.85))
            items.append(rect(gx + 14, gy + 14, 132, 132, 'none', stroke='#f4e8d0', stroke_width=2, opacity=0.3, stroke_dasharray='8 8'))
    items += [rect(0, 0, W, H, '#1a0a14', opacity=0.45), circle(1500, 100, 1000, 'url(#lamp)')]
    # the lid leaning behind the box, then the box itself
    items += [group([rect(-460, -300, 920, 300, 'url(#tinlid)', rx=20, stroke='#3a3e48', stroke_width=6),
                     rect(-420, -270, 840, 240, 'none', rx=14, stroke='#eef0f4', stroke_width=4, opacity=0.5),
                     '<text x="0" y="-130" %s font-size="44" fill="#8a4a3a" text-anchor="middle" opacity="0.8">SHORTBREAD</text>' % TEXT],
                    transform='translate(960 460) rotate(-4)'),
              path('M480 470 L1440 450 L1480 960 L440 980 Z', fill='url(#tin)', stroke='#3a3e48', sw=6),
              path('M520 500 L1400 484 L1430 920 L490 940 Z', fill='#3a3038')]
    # envelopes, bundled and tied with a red ribbon
    for k in range(7):
        items.append(group([rect(-360, -200, 720, 400, ('#f4ecd8', '#ece0c4', '#f8f2e4')[k % 3], rx=6, stroke='#a8987a', stroke_width=3),
                            path('M-360 -200 L0 20 L360 -200', stroke='#b8a888', sw=3)],
                           transform='translate(%d %d) rotate(%s)' % (960 + rng.randint(-16, 16), 720 - k * 8, fmt(rng.uniform(-4, 4)))))
    items += [rect(900, 500, 60, 420, '#c83a3a', stroke='#6a1616', stroke_width=3), rect(500, 690, 900, 50, '#c83a3a', stroke='#6a1616', stroke_width=3),
              path('M930 715 Q860 620 820 680 Q840 740 930 715 Q1000 620 1050 680 Q1030 740 930 715 Z', fill='#d84a4a', stroke='#6a1616', sw=4),
              path('M920 720 L880 820 M940 720 L990 830', stroke='#c83a3a', sw=18)]
    # the photograph on top: Rosa and a small boy under the sign, "1994" on its border
    photo = [rect(-190, -150, 380, 300, '#fbf8f0', stroke='#b8b0a0', stroke_width=3),
             rect(-166, -126, 332, 212, 'url(#photo)'),
             path('M-166 40 L-80 -10 L10 30 L90 -20 L166 20 L166 86 L-166 86 Z', fill='#a8583a'),
             rect(90, -110, 46, 60, '#3a2a40', rx=6, stroke='#ff6aa8', stroke_width=3), rect(108, -50, 8, 100, '#3a3a48'),
             circle(-40, -40, 20, '#6a3a2a'), path('M-70 86 L-64 -10 Q-40 -26 -16 -10 L-10 86 Z', fill='#4a7ab0'),
             path('M-62 -50 Q-40 -80 -18 -50 L-12 -20 L-68 -20 Z', fill='#2a1a14'),
             circle(20, 6, 14, '#e8b890'), path('M0 86 L4 20 Q20 12 36 20 L40 86 Z', fill='#d84a4a'),
             path('M8 0 Q20 -20 32 0 L32 -2 L8 -2 Z', fill='#e8e0d0'),
             '<text x="120" y="130" font-family="DejaVu Sans" font-style="italic" font-size="30" fill="#5a4a6a" text-anchor="middle">1994</text>']
    items.append(group(photo, transform='translate(1000 640) rotate(-7)'))
    items += [sparkle(1240, 470, 22, opacity=0.8), sparkle(640, 560, 14, opacity=0.6), rect(0, 0, W, H, 'url(#lbvig)')]
    return doc(defs, items, "CG: Rosa's tin letter box in Room 7")


# ---------------------------------------------------------------------------------------------
# 4-10: the Jamboree: the crowd in the lot at night under string lights, Kit on a stage of pallets

def pallet_stage(x, y, w, h):
    items = []
    rows = 3
    for r in range(rows):
        yy = y + r * h / rows
        items.append(rect(x, yy, w, h / rows - 6, '#b88a52', stroke='#5a3a1a', stroke_width=4))
        for k in range(7):
            items.append(rect(x + 20 + k * (w - 60) / 6, yy + 8, 22, h / rows - 22, '#6a4424'))
    items.append(rect(x - 10, y - 16, w + 20, 22, '#d8a868', stroke='#5a3a1a', stroke_width=4))
    return items


def cg_jamboree():
    rng = random.Random(410)
    defs = [lin('spot', [(0, '#fff2c8', 0.5), (1, '#fff2c8', 0)]), rad('stageglow', [(0, '#ffd08a', 0.5), (1, '#ffd08a', 0)]),
            vignette('jvig', '#0a0418', 0.6)]
    items = [lot_backdrop('jl', a_lit=False), rect(0, 0, W, H, '#1a0a30', opacity=0.25)]
    items += string_lights([(-40, 120), (420, 260), (960, 140), (1500, 270), (1960, 130)], 90, 9)
    items += string_lights([(-40, 330), (640, 420), (1300, 380), (1960, 440)], 70, 11, r=7)
    # the spot on the stage, the stage of pallets, Kit with his guitar at the microphone
    items += [path('M860 0 L1060 0 L1300 860 L620 860 Z', fill='url(#spot)'), circle(960, 700, 460, 'url(#stageglow)')]
    items += pallet_stage(600, 770, 720, 160)
    add(defs, items, person(6, outlook_or(6, 'stage', 'main'), 'Happy_01', 960, 842, 0.78))
    items.append(guitar(930, 560, 0.62, -58))
    items += [path('M1140 770 L1140 420 L1090 380', stroke='#2a2a30', sw=8), ellipse(1085, 374, 16, 22, '#3a3a40'),
              ellipse(1140, 770, 40, 10, '#2a2a30')]
    for x, y, s in ((760, 330, 1.0), (1200, 280, 0.8), (1260, 460, 0.7), (700, 480, 0.7)):
        items.append('<text x="0" y="0" %s font-size="70" fill="#fff4d0" stroke="#8a4a2a" stroke-width="3" '
                     'transform="translate(%d %d) rotate(-12) scale(%s)">&#9834;</text>' % (TEXT, x, y, fmt(s)))
    # the crowd: two rows of heads, some hands up
    items += crowd(rng, 920, -40, W + 60, 110, ('#2a1e3a', '#34264a', '#241a32'), 1.0, 0.35)
    items += crowd(rng, 1010, -80, W + 80, 140, ('#150e22', '#1c1430', '#120a1c'), 1.35, 0.3)
    items.append(rect(0, 0, W, H, 'url(#jvig)'))
    return doc(defs, items, 'CG: the Jamboree, Kit playing on a stage of pallets')


# ---------------------------------------------------------------------------------------------
# 4-16: the hearing: June stands to speak, the hall full

def ceiling_fan(x, y, s, turn):
    blades = [path('M0 0 L190 -16 Q210 0 190 16 Z', fill='#6a4a32', stroke='#2a1a10', sw=3, transform='rotate(%d)' % (turn + k * 90))
              for k in range(4)]
    return group([path('M0 -120 L0 0', stroke='#3a3a40', sw=6)] + [group(blades, transform='scale(1 0.25)')] + [ellipse(0, 0, 26, 14, '#c8a050')],
                 transform='translate(%s %s) scale(%s)' % (fmt(x), fmt(y), fmt(s)))


def flag(x, y, s):
    items = [path('M0 0 L0 560', stroke='#c8a050', sw=8), circle(0, -8, 12, '#e8c060')]
    cloth = 'M6 20 Q80 0 150 30 Q220 60 290 30 L290 220 Q220 250 150 220 Q80 190 6 210 Z'
    items += [path(cloth, fill='#f4f0e8', stroke='#8a8a90', sw=3)]
    for k in range(7):
        if k % 2 == 0:
            yy = 20 + k * 27
            items.append(path('M6 %d Q80 %d 150 %d Q220 %d 290 %d L290 %d Q220 %d 150 %d Q80 %d 6 %d Z' % (
                yy, yy - 20, yy + 10, yy + 40, yy + 10, yy + 27, yy + 57, yy + 37, yy + 7, yy + 27), fill='#c83a3a'))
    items.append(path('M6 20 Q50 8 120 18 L120 116 Q50 106 6 112 Z', fill='#2a3a7a'))
    for k in range(12):
        items.append(circle(20 + (k % 4) * 28, 34 + (k // 4) * 28, 5, '#ffffff'))
    return group(items, transform='translate(%s %s) scale(%s)' % (fmt(x), fmt(y), fmt(s)))


def cg_hearing():
    rng = random.Random(416)
    defs = [lin('hwall', [(0, '#e8dcc4'), (1, '#c8b898')]), lin('hfloor', [(0, '#8a5a3a'), (1, '#5a3622')]),
            lin('hwin', [(0, '#fff8e0'), (1, '#f4dca0')]), lin('bench', [(0, '#8a5232'), (1, '#5a3020')]),
            lin('beam', [(0, '#fff6d8', 0.35), (1, '#fff6d8', 0)]), vignette('hvig', '#2a1a10', 0.45)]
    items = [rect(0, 0, W, H, 'url(#hwall)'), rect(0, 0, W, 60, '#8a6a4a'), rect(0, 600, W, 100, '#a88a62'),
             rect(0, 700, W, 380, 'url(#hfloor)')]
    for x in (700, 1100, 1500):
        items += [rect(x, 120, 200, 400, 'url(#hwin)', stroke='#8a6a4a', stroke_width=10), path('M%d 120 L%d 520 M%d 320 L%d 320' % (x + 100, x + 100, x, x + 200),
                                                                                             stroke='#8a6a4a', sw=6),
                  path('M%d 520 L%d 520 L%d 1080 L%d 1080 Z' % (x, x + 200, x - 100, x - 500), fill='url(#beam)')]
    items += [ceiling_fan(700, 130, 1.0, 10), ceiling_fan(1350, 130, 1.0, 40)]
    # the raised desk of the board on the left, the flag beside it
    items += [flag(420, 100, 0.9),
              path('M0 460 L560 480 L560 820 L0 820 Z', fill='#6a3e24', stroke='#2a160a', sw=6), rect(0, 440, 580, 40, '#8a5232', stroke='#2a160a', stroke_width=5)]
    for k in range(3):
        items.append(rect(40 + k * 170, 520, 130, 250, 'none', stroke='#3a1e0e', stroke_width=4, opacity=0.7))
    items.append(circle(280, 580, 50, '#c8a050', stroke='#6a4a1a', stroke_width=5))
    items.append(circle(280, 580, 32, 'none', stroke='#6a4a1a', stroke_width=3))
    # the full hall behind June: benches and heads
    for row, (y, s) in enumerate(((640, 0.6), (720, 0.72), (820, 0.86))):
        items += crowd(rng, y, 640 + row * 20, W + 40, 96 * s / 0.6, ('#5a4a44', '#3a3040', '#6a5a4a', '#4a3a3a', '#2a2430'), s, 0.05)
        items.append(rect(600, y + 80 * s, W, 50 * s, 'url(#bench)', stroke='#2a160a', stroke_width=3))
    # friends on the front bench: Marge in her hat, Ye, Kit, White; Lam at the counsel table
    add(defs, items, person(12, outlook_or(12, 'sunday', 'main'), 'Worried_01', 1780, 1280, 0.62, tag='h'))
    add(defs, items, person(5, 'casual', 'Normal_01', 1560, 1260, 0.62, tag='h'))
    add(defs, items, person(6, 'casual', 'Worried_01', 1420, 1270, 0.62, tag='h'))
    add(defs, items, person(10, 'main', 'Normal_01', 1290, 1280, 0.62, tag='h'))
    add(defs, items, person(7, 'main', 'Smile_01', 680, 1290, 0.66, tag='h', mirror=True))
    items.append(rect(560, 960, 420, 40, '#7e4628', stroke='#2a160a', stroke_width=4))
    items.append(rect(1280, 960, 700, 120, 'url(#bench)', stroke='#2a160a', stroke_width=4))
    # June, standing, speaking to the board
    dress = outlook_or(3, 'dress', 'main')
    add(defs, items, person(3, dress, 'Normal_01', 1080, 1180, 1.05, recolour=DRESS_COLOURS if dress == 'main' else ()))
    items.append(rect(0, 0, W, H, 'url(#hvig)'))
    return doc(defs, items, 'CG: the county hearing, June stands to speak')


# ---------------------------------------------------------------------------------------------
# 4-17: VACANCY lit again: everyone under the repaired sign, Gerald on top of it

def cg_vacancy_again():
    rng = random.Random(417)
    defs = [lin('vsky', [(0, '#0a0c2a'), (0.55, '#2a2a62'), (1, '#6a3a6a')]), rad('moon', [(0, '#fffbe8'), (0.6, '#fff2c8'), (1, '#fff2c8', 0)]),
            lin('vlot', [(0, '#2a2a36'), (1, '#15151c')]), lin('vwall', [(0, '#c9a080'), (1, '#8a6650')]),
            vignette('vvig', '#0a0618', 0.5)]
    items = [rect(0, 0, W, H, 'url(#vsky)')] + stars(rng, 180, 600)
    items += [circle(300, 170, 120, 'url(#moon)'), circle(300, 170, 56, '#fff6dc')]
    # the motel's row of rooms low behind them, its windows lit
    items += [path('M0 600 L300 560 L700 590 L1100 550 L1500 590 L1920 560 L1920 700 L0 700 Z', fill='#1c1a3a'),
              rect(0, 640, W, 200, 'url(#vwall)'), path('M-20 640 L1940 640 L1910 600 L10 600 Z', fill='#6a2e3a', stroke='#3a141e', sw=4)]
    for k in range(8):
        x = 40 + k * 240
        items += [rect(x, 690, 80, 150, '#5a3a5a' if k % 2 else '#3a5a6a', stroke='#2a1a22', stroke_width=3),
                  rect(x + 110, 700, 80, 60, '#ffd880', stroke='#2a1a22', stroke_width=3)]
    items.append(rect(0, 840, W, 240, 'url(#vlot)'))
    items += string_lights([(-40, 420), (500, 520), (960, 470), (1420, 520), (1960, 420)], 60, 9, r=8)
    # the sign, repaired, every letter lit, Gerald on top with his chin up
    add(defs, items, neon_sign('vs', 835, 170, 1.0, a_lit=True, pole=500))
    items.append(raccoon(960, 172, 0.55, mood='proud'))
    for x, y, s in ((760, 560, 26), (1200, 600, 20), (1290, 150, 24), (640, 260, 18), (1080, 80, 14)):
        items.append(sparkle(x, y, s))
    # everyone underneath, cheering
    for cid, outlook, expr, x, s, mirror in ((12, outlook_or(12, 'sunday', 'main'), 'Happy_01', 200, 0.72, True),
                                             (7, 'casual', 'Smile_01', 470, 0.78, True),
                                             (5, 'casual', 'Happy_01', 730, 0.82, True),
                                             (6, outlook_or(6, 'stage', 'main'), 'Happy_01', 1200, 0.8, False),
                                             (10, 'main', 'Smile_01', 1460, 0.78, False)):
        add(defs, items, person(cid, outlook, expr, x, 1400 - (1 - s) * 200, s, mirror=mirror, tag='v'))
    add(defs, items, person(3, outlook_or(3, 'casual_wave', 'casual'), 'Happy_01', 960, 1390, 0.9, tag='v'))
    # confetti
    for _ in range(80):
        x, y = rng.uniform(0, W), rng.uniform(0, 900)
        items.append(rect(x, y, rng.uniform(8, 16), rng.uniform(4, 8), rng.choice(('#ff6aa8', '#4af0e0', '#ffe08a', '#ffffff', '#ff9a6a')),
                          transform='rotate(%d %s %s)' % (rng.randint(0, 180), fmt(x), fmt(y)), opacity=0.85))
    items.append(rect(0, 0, W, H, 'url(#vvig)'))
    return doc(defs, items, 'CG: VACANCY lit again, everyone under the sign, Gerald on top')


CGS = [
    ('CG_CP01_02', (1, 5), 0, cg_fan_belt, 'LEFT_TO_RIGHT', 'CENTER',
     "Ye shows June how to change the pickup's fan belt under the garage's bay light."),
    ('CG_CP01_03', (1, 7), 30, cg_room7_opened, 'RIGHT_TO_LEFT', 'RIGHT',
     "Room 7 opened after thirty years: the lamp lit, crayon drawings over the bed, an old suitcase, June's silhouette in the doorway."),
    ('CG_CP02_01', (2, 5), 30, cg_counter_song, 'LEFT_TO_RIGHT', 'RIGHT',
     'Kit sits on the lobby counter playing his guitar; June laughs behind the desk.'),
    ('CG_CP02_02', (2, 8), 30, cg_files_by_lamplight, 'LEFT_TO_RIGHT', 'CENTER',
     "Lam and June over Rosa's files by lamplight, papers everywhere, the green ledger open."),
    ('CG_CP02_03', (2, 13), 50, cg_step_under_stars, 'TOP_TO_BOTTOM', 'CENTER',
     "White and June sit on the lobby step under the stars, the sign's pink glow (VAC NCY) on them."),
    ('CG_CP03_01', (3, 4), 30, cg_candlelit_storm, 'LEFT_TO_RIGHT', 'CENTER',
     'The candlelit lobby in the storm: everyone asleep on the couch, the armchair and the floor under blankets, lightning in the window.'),
    ('CG_CP03_02', (3, 7), 0, cg_letter_box, 'TOP_TO_BOTTOM', 'CENTER',
     "Rosa's tin letter box on Room 7's quilt: letters tied with a red ribbon, a 1994 photo of a woman and a boy under the sign on top."),
    ('CG_CP04_01', (4, 10), 50, cg_jamboree, 'BOTTOM_TO_TOP', 'CENTER',
     'The Jamboree: the crowd in the lot at night under string lights, Kit playing on a stage of pallets, the sign reading VAC NCY.'),
    ('CG_CP04_02', (4, 16), 30, cg_hearing, 'RIGHT_TO_LEFT', 'RIGHT',
     'The county hearing: June, in yellow, stands to speak; the hall is full, her friends on the front bench and Lam at the table.'),
    ('CG_CP04_03', (4, 17), 80, cg_vacancy_again, 'BOTTOM_TO_TOP', 'TOP',
     'VACANCY lit again: everyone cheering under the repaired sign, Gerald the raccoon proud on top of it.'),
]


def write_all(out):
    return [write(out, 'cg/%s.svg' % cg_id, fn()) for cg_id, _, _, fn, _, _, _ in CGS]


def readme_rows():
    return ['| `%s` | `cg/%s` | 1920 x 1080, (0.5, 0.5) | %s |' % (cg_id, cg_id, text) for cg_id, _, _, _, _, _, text in CGS]
