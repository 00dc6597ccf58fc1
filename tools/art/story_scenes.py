"""Backgrounds, the CG, the comics strip and the item picture of the first chapter."""

import math
import random

from svg import path, ellipse, circle, rect, group, lin, rad, fmt, svg_doc, write, cr, limb, strand
import face
import story_characters as sc
import story_cast

W, H = 1920, 1080


def stars(rng, n, w, h, y_max):
    return [circle(rng.uniform(0, w), rng.uniform(0, y_max), rng.uniform(0.8, 2.4), '#ffffff',
                   opacity=round(rng.uniform(0.4, 0.95), 2)) for _ in range(n)]


# ---------------------------------------------------------------------------------------------
# Key: the brass room key with its diamond tag (item picture and CG)

def brass_key(tag_text='7', text_turn=0):
    """Returns defs, the key (bow on top, its top at the origin, bit at y 410) and the tag
    (its hole at the origin)."""
    defs = [lin('brass', [(0, '#fff0b0'), (0.35, '#e6b84a'), (0.7, '#b8842a'), (1, '#8a5e1a')], x1=0, y1=0, x2=1, y2=1),
            lin('tag', [(0, '#e0504a'), (1, '#a82a2a')], x1=0, y1=0, x2=1, y2=1)]
    line = '#5e3e0e'
    key = [path('M-12 130 L12 130 L12 392 L-12 392 Z', fill='url(#brass)', stroke=line, sw=5),
           path('M12 330 L54 330 L54 346 L38 346 L38 362 L54 362 L54 382 L12 396 Z', fill='url(#brass)', stroke=line, sw=5),
           path('M-4 140 L-4 372', stroke='#fff4c0', sw=4, opacity=0.7),
           path('M0 134 C46 134 70 102 70 66 C70 26 38 0 0 0 C-38 0 -70 26 -70 66 C-70 102 -46 134 0 134 Z'
                ' M0 102 C-20 102 -34 86 -34 66 C-34 46 -20 32 0 32 C20 32 34 46 34 66 C34 86 20 102 0 102 Z',
                fill='url(#brass)', stroke=line, sw=5, fill_rule='evenodd'),
           path('M-16 130 L16 130 L14 158 L-14 158 Z', fill='url(#brass)', stroke=line, sw=4),
           circle(-34, 30, 9, '#fffbe0', opacity=0.8)]
    tag = [ellipse(0, -14, 20, 26, 'none', stroke='#c8c8d0', stroke_width=6),
           path('M0 -40 L78 38 L0 116 L-78 38 Z', fill='url(#tag)', stroke='#6a1616', sw=5),
           path('M0 -22 L60 38 L0 98 L-60 38 Z', stroke='#ffd0c8', sw=3, opacity=0.6),
           '<text x="0" y="60" font-family="DejaVu Sans" font-weight="bold" font-size="58" text-anchor="middle" '
           'fill="#fff4e8" transform="rotate(%s 0 38)">%s</text>' % (fmt(text_turn), tag_text),
           circle(0, -16, 8, '#5a1414')]
    return defs, key, tag


def key_item():
    defs, key, tag = brass_key(text_turn=-150)
    defs.append(rad('glow', [(0, '#fff2c0', 0.55), (1, '#fff2c0', 0)]))
    body = [ellipse(0, 0, 300, 300, 'url(#glow)'),
            group(tag, transform='translate(-112 -182) rotate(145) translate(0 18)'),
            group(key, transform='translate(-112 -182) rotate(-35)')]
    sparkle = [path('M0 -22 L5 -5 L22 0 L5 5 L0 22 L-5 5 L-22 0 L-5 -5 Z', fill='#ffffff', transform='translate(%s %s) scale(%s)' % s)
               for s in (('170', '-150', '1.3'), ('-200', '120', '0.8'), ('190', '200', '0.7'))]
    return svg_doc(512, 512, defs, [group(body + sparkle, transform='translate(256 256) scale(0.74)')])


# ---------------------------------------------------------------------------------------------
# Location 1: the motel lobby and front desk, early evening

def lobby():
    rng = random.Random(7)
    defs = [lin('wall', [(0, '#c98f6a'), (0.6, '#e3b487'), (1, '#d29a70')]),
            '<pattern id="paper" width="60" height="60" patternUnits="userSpaceOnUse"><rect width="60" height="60" fill="none"/>'
            '<path d="M30 8 q8 12 0 22 q-8 -10 0 -22 Z" fill="#b97d58" opacity="0.35"/><circle cx="0" cy="45" r="3" fill="#b97d58" opacity="0.3"/>'
            '<circle cx="60" cy="45" r="3" fill="#b97d58" opacity="0.3"/></pattern>',
            lin('sunset', [(0, '#3b2a66'), (0.45, '#b04a78'), (0.75, '#f08a5a'), (1, '#ffd08a')]),
            lin('wood', [(0, '#8a5232'), (1, '#5a3020')]),
            lin('desk', [(0, '#a0603a'), (0.5, '#7e4628'), (1, '#5a2e1a')]),
            lin('desktop', [(0, '#d09060'), (1, '#a86a42')]),
            lin('floor', [(0, '#6a4a3a'), (1, '#3e2a22')]),
            rad('lamp', [(0, '#fff0c0', 0.85), (0.4, '#ffd890', 0.35), (1, '#ffd890', 0)]),
            rad('sunglow', [(0, '#ffe0a0', 0.5), (1, '#ffb070', 0)]),
            lin('shade', [(0, '#000000', 0), (1, '#2a1410', 0.45)])]
    items = [rect(0, 0, W, H, 'url(#wall)'), rect(0, 0, W, 760, 'url(#paper)'),
             rect(0, 0, W, 34, '#6a3e28'), rect(0, 34, W, 10, '#8a5a3a')]
    # window with the sunset road outside
    wx, wy, ww, wh = 120, 150, 560, 470
    items += [rect(wx - 24, wy - 24, ww + 48, wh + 48, '#6a3e28', rx=6),
              rect(wx, wy, ww, wh, 'url(#sunset)'),
              circle(wx + 380, wy + 330, 70, '#ffe8b0', opacity=0.9),
              circle(wx + 380, wy + 330, 160, 'url(#sunglow)'),
              path('M%d %d L%d %d L%d %d L%d %d L%d %d Z' % (wx, wy + 380, wx + 140, wy + 330, wx + 300, wy + 370, wx + 460, wy + 320,
                                                             wx + ww, wy + 360), fill='#5a2e4a'),
              rect(wx, wy + 380, ww, wh - 380, '#3e2238'),
              path('M%d %d L%d %d L%d %d L%d %d Z' % (wx + 250, wy + 380, wx + 300, wy + 380, wx + 420, wy + wh, wx + 120, wy + wh), fill='#2a1a2a'),
              path('M%d %d L%d %d' % (wx + 275, wy + 390, wx + 270, wy + wh), stroke='#ffd070', sw=4, stroke_dasharray='18 16')]
    # a cactus and a road sign outside
    items += [path(cr([(wx + 80, wy + 440, 0), (wx + 84, wy + 300), (wx + 100, wy + 290), (wx + 106, wy + 440, 0)]), fill='#2a2a3a'),
              path(cr([(wx + 84, wy + 360), (wx + 60, wy + 350), (wx + 58, wy + 320), (wx + 70, wy + 322), (wx + 84, wy + 340)]), fill='#2a2a3a')]
    for i in range(1, 9):
        items.append(rect(wx, wy + i * 52 - 6, ww, 7, '#f4e2c8', opacity=0.45))
    items += [rect(wx + ww / 2 - 8, wy, 16, wh, '#6a3e28'), rect(wx - 40, wy + wh + 20, ww + 80, 26, '#7a4a30', rx=4)]
    # curtains
    for x0, side in ((wx - 70, 1), (wx + ww + 70, -1)):
        items.append(path(cr([(x0, 100, 0), (x0 + side * 140, 100, 0), (x0 + side * 100, 400), (x0 + side * 130, 700, 0),
                              (x0, 700, 0)]), fill='#a8343e', stroke='#6a1c24', sw=3))
        for k in (35, 75, 110):
            items.append(path('M%d 110 Q%d 400 %d 690' % (x0 + side * k, x0 + side * (k - 14), x0 + side * (k + 8)),
                              stroke='#6a1c24', sw=2, opacity=0.5))
    items.append(rect(wx - 90, 88, ww + 180, 16, '#5a3020', rx=8))
    # key board behind the desk
    kx, ky = 1160, 170
    items += [rect(kx, ky, 560, 330, 'url(#wood)', rx=12, stroke='#3e2014', stroke_width=5),
              rect(kx + 16, ky + 16, 528, 298, '#6e3e26', rx=8)]
    for r in range(3):
        for c in range(7):
            x, y = kx + 60 + c * 74, ky + 60 + r * 96
            items.append(circle(x, y, 5, '#d8b060'))
            if (r * 7 + c) % 5 != 3:
                items += [path('M%d %d l0 26' % (x, y), stroke='#d8b060', sw=4),
                          path('M%d %d l14 22 l-14 22 l-14 -22 Z' % (x, y + 24), fill=['#d84a44', '#3a9aa0', '#e8b04a'][(r + c) % 3],
                               stroke='#3e2014', sw=2)]
    items.append('<text x="%d" y="%d" font-family="DejaVu Sans" font-weight="bold" font-size="30" fill="#ffe6a8" '
                 'text-anchor="middle" letter-spacing="6">RECEPTION</text>' % (kx + 280, ky - 22))
    # clock and a framed photograph
    items += [circle(900, 250, 64, '#f6e8cc', stroke='#5a3020', stroke_width=10), path('M900 250 L900 206 M900 250 L930 262', stroke='#3e2014', sw=6),
              rect(790, 380, 220, 160, '#5a3020', rx=6), rect(806, 396, 188, 128, '#8ab0c8'),
              path('M806 480 L860 430 L900 470 L940 440 L994 490 L994 524 L806 524 Z', fill='#c98a5a'),
              circle(950, 430, 16, '#ffe8a0')]
    # floor, wainscoting and the desk
    items += [rect(0, 760, W, 320, 'url(#floor)'), rect(0, 700, W, 70, '#7a4a30'), rect(0, 694, W, 10, '#5a3020')]
    for x in range(0, W, 160):
        items.append(path('M%d 770 L%d 1080' % (x, x - 60 + (x - 960) * 0.2), stroke='#2e1e18', sw=2, opacity=0.5))
    items += [path('M1000 640 L1900 640 L1900 1080 L1000 1080 Z', fill='url(#desk)', stroke='#3e2014', sw=4),
              path('M980 610 L1920 610 L1920 650 L980 650 Z', fill='url(#desktop)', stroke='#3e2014', sw=4)]
    for x in range(1060, 1900, 170):
        items.append(rect(x, 690, 130, 340, 'none', rx=6, stroke='#4a2414', stroke_width=3, opacity=0.7))
    # bell, guest book, phone and lamp on the desk
    items += [ellipse(1120, 608, 44, 10, '#8a6a2a'), path('M1082 606 Q1082 560 1120 558 Q1158 560 1158 606 Z', fill='#e8c050', stroke='#7a5a1a', sw=3),
              circle(1120, 552, 7, '#e8c050', stroke='#7a5a1a', stroke_width=2),
              path('M1240 606 L1420 606 L1440 590 L1260 590 Z', fill='#f4ecd8', stroke='#8a7a5a', sw=3),
              path('M1330 590 L1330 606', stroke='#8a7a5a', sw=2),
              rect(1560, 560, 90, 48, '#2e6e6a', rx=10, stroke='#163a38', stroke_width=3),
              path('M1550 562 Q1605 520 1660 562 L1650 548 Q1605 512 1560 548 Z', fill='#2e6e6a', stroke='#163a38', sw=3),
              path('M1780 606 L1800 470 L1820 606 Z', fill='#5a3020'),
              path('M1750 480 L1850 480 L1830 420 L1770 420 Z', fill='#f4d89a', stroke='#8a6a3a', sw=3),
              circle(1800, 500, 180, 'url(#lamp)')]
    # pendant lamp and its warm pool of light
    items += [path('M700 0 L700 90', stroke='#3e2014', sw=4), path('M650 130 Q700 70 750 130 Z', fill='#e89a4a', stroke='#6a3e1a', sw=3),
              circle(700, 150, 300, 'url(#lamp)'),
              # potted plant at the left edge
              path('M60 1000 L200 1000 L180 880 L80 880 Z', fill='#b85a3a', stroke='#5e2a1a', sw=4)]
    for a, b, c in ((130, 880, -60), (130, 880, 0), (130, 880, 50), (130, 880, -25), (130, 880, 25)):
        items.append(path(strand((a, b), (a + c * 1.6, 700 + abs(c)), 20, 0.1 if c < 0 else -0.1), fill='#4a8a4a', stroke='#23502a', sw=3))
    items.append(rect(0, 0, W, H, 'url(#shade)'))
    return svg_doc(W, H, defs, items, 'Location 1: motel lobby and front desk, evening')


# ---------------------------------------------------------------------------------------------
# Location 2: the motel parking lot at night

def parking_lot():
    rng = random.Random(11)
    defs = [lin('night', [(0, '#0c0e2a'), (0.6, '#272a5a'), (1, '#4a3a6a')]),
            lin('asphalt', [(0, '#2a2a36'), (1, '#15151c')]),
            lin('wallN', [(0, '#c9a080'), (1, '#8a6650')]),
            rad('neonglow', [(0, '#ff5aa0', 0.55), (1, '#ff5aa0', 0)]),
            rad('tealglow', [(0, '#4af0e0', 0.5), (1, '#4af0e0', 0)]),
            rad('warm', [(0, '#ffd890', 0.7), (1, '#ffd890', 0)]),
            lin('cone', [(0, '#fff0c0', 0.5), (1, '#fff0c0', 0)]),
            rad('moon', [(0, '#fffbe8'), (0.6, '#fff2c8'), (1, '#fff2c8', 0)])]
    items = [rect(0, 0, W, H, 'url(#night)')] + stars(rng, 120, W, H, 520)
    items += [circle(1620, 150, 120, 'url(#moon)'), circle(1620, 150, 58, '#fff6dc')]
    items.append(path('M0 520 L220 470 L420 500 L700 440 L960 490 L1240 450 L1500 500 L1760 460 L1920 490 L1920 620 L0 620 Z',
                      fill='#1c1a3a'))
    # the motel: one storey of rooms under a long roof
    items += [rect(80, 420, 1180, 260, 'url(#wallN)'), path('M50 420 L1290 420 L1260 370 L80 370 Z', fill='#6a2e3a', stroke='#3a141e', sw=4),
              rect(50, 416, 1240, 16, '#8a3e4a')]
    for i in range(7):
        x = 120 + i * 164
        lit = i not in (2, 5)
        items += [rect(x, 500, 70, 150, '#5a3a5a' if i % 2 else '#3a5a6a', stroke='#2a1a22', stroke_width=3),
                  circle(x + 58, 578, 4, '#e8c060'),
                  rect(x + 86, 510, 60, 56, '#ffd880' if lit else '#3a3a5a', stroke='#2a1a22', stroke_width=3),
                  '<text x="%d" y="492" font-family="DejaVu Sans" font-weight="bold" font-size="22" fill="#f4e0c0" '
                  'text-anchor="middle">%d</text>' % (x + 35, i + 1)]
        if lit:
            items.append(circle(x + 116, 538, 70, 'url(#warm)'))
    for x in range(90, 1280, 164):
        items.append(rect(x, 432, 10, 250, '#5a2a34'))
    items.append(rect(60, 676, 1220, 14, '#6a5a52'))
    # lot and parking lines
    items += [path('M0 690 L1920 690 L1920 1080 L0 1080 Z', fill='url(#asphalt)')]
    for i in range(8):
        x = 120 + i * 220
        items.append(path('M%d 720 L%d 1080' % (x, x - 180 + i * 20), stroke='#d8d0b8', sw=6, opacity=0.55))
    # a car parked in front of room 4
    tx, ty = 560, 800
    items += [path('M%d %d L%d %d L%d %d L%d %d L%d %d L%d %d Z' % (tx, ty, tx + 120, ty - 10, tx + 170, ty - 80, tx + 300, ty - 80, tx + 330, ty - 10,
                                                                   tx + 460, ty), fill='#3a6a8a', stroke='#16283a', sw=4),
              rect(tx - 10, ty, 480, 60, '#2e566e', rx=14, stroke='#16283a', stroke_width=4),
              path('M%d %d L%d %d L%d %d L%d %d Z' % (tx + 180, ty - 70, tx + 230, ty - 70, tx + 230, ty - 14, tx + 140, ty - 14), fill='#8ab0c8'),
              path('M%d %d L%d %d L%d %d L%d %d Z' % (tx + 240, ty - 70, tx + 292, ty - 70, tx + 318, ty - 14, tx + 240, ty - 14), fill='#8ab0c8'),
              circle(tx + 80, ty + 62, 42, '#16161c'), circle(tx + 80, ty + 62, 18, '#8a8a96'),
              circle(tx + 380, ty + 62, 42, '#16161c'), circle(tx + 380, ty + 62, 18, '#8a8a96'),
              rect(tx + 440, ty + 10, 26, 18, '#ffe8a0', rx=4)]
    # lamp post with its cone of light
    items += [path('M1380 1000 L1380 380 Q1380 350 1420 350 L1470 350', stroke='#3a3a48', sw=12),
              path('M1440 350 L1500 350 L1490 372 L1450 372 Z', fill='#5a5a68'),
              path('M1452 372 L1488 372 L1640 1000 L1300 1000 Z', fill='url(#cone)'),
              ellipse(1470, 1000, 180, 30, '#fff0c0', opacity=0.18)]
    # the neon sign
    sx, sy = 1560, 260
    items += [rect(sx + 110, sy + 330, 24, 430, '#3a3a48'),
              circle(sx + 120, sy + 120, 300, 'url(#neonglow)'),
              rect(sx, sy, 250, 330, '#1e1a32', rx=20, stroke='#ff6aa8', stroke_width=8),
              '<text x="%d" y="%d" font-family="DejaVu Sans" font-weight="bold" font-size="64" fill="#ffd6ea" stroke="#ff4a98" '
              'stroke-width="3" text-anchor="middle" transform="rotate(-90 %d %d)">MOTEL</text>' % (sx + 150, sy + 185, sx + 150, sy + 165),
              path('M%d %d q30 -50 60 0 q-30 40 -60 0 Z' % (sx + 40, sy + 170), fill='none', stroke='#ffd0e4', sw=5),
              circle(sx + 125, sy + 430, 110, 'url(#tealglow)'),
              rect(sx - 20, sy + 380, 290, 90, '#1e1a32', rx=14, stroke='#4af0e0', stroke_width=6),
              '<text x="%d" y="%d" font-family="DejaVu Sans" font-weight="bold" font-size="46" fill="#d8fffa" stroke="#2ad0c0" '
              'stroke-width="2" text-anchor="middle" letter-spacing="3">VACANCY</text>' % (sx + 125, sy + 442)]
    items.append(rect(0, 0, W, H, '#0a0a20', opacity=0.12))
    return svg_doc(W, H, defs, items, 'Location 2: motel parking lot, night')


# ---------------------------------------------------------------------------------------------
# Figures inside pictures: the stage layers of a character, stacked and placed

def figure(char_id, outlook, expression, transform, mirror=False, with_body=True):
    ch = next(c for c in story_cast.CAST if c['id'] == char_id)
    pid = 'p%d%s' % (char_id, expression.replace('_', ''))
    head_fn, body_fn = ch['outlooks'][outlook]
    ex = face.EXPRESSIONS[expression]
    defs, items = [], []
    if with_body:
        d, i = body_fn(ch, pid)
        defs += d
        items += i
    d, i = head_fn(ch, pid)
    defs += d
    items += i
    defs += face.eye_defs(ch['st'], pid) + face.mouth_defs(ch['st'], pid)
    items.append(sc.face_group(ch, face.eyes(ch['st'], expression, pid) + face.nose(ch['st'])
                               + face.mouth(ch['st'], ex['mouth'], pid)))
    if ex.get('blush'):
        d, i = face.blush(ch['st'])
        defs += [x.replace('blushg', pid + 'blushg') for x in d]
        items.append(sc.face_group(ch, [x.replace('blushg', pid + 'blushg') for x in i]))
    if ex.get('sweat'):
        d, i = face.sweat(ch['st'])
        defs += [x.replace('sweatg', pid + 'sweatg') for x in d]
        items.append(sc.face_group(ch, [x.replace('sweatg', pid + 'sweatg') for x in i]))
    d, i = ch['extra'](ch, pid)
    defs += d
    items += i
    if mirror:
        transform += ' translate(%d 0) scale(-1 1)' % sc.CANVAS_W
    return defs, group(items, transform=transform)


def cg_key():
    defs = [lin('cgsky', [(0, '#4a3070'), (0.5, '#c8587a'), (0.85, '#f49a62'), (1, '#ffd89a')]),
            rad('cgsun', [(0, '#fff4d0', 0.95), (0.3, '#ffd890', 0.6), (1, '#ffb070', 0)]),
            rad('cgvig', [(0.6, '#000000', 0), (1, '#2a1020', 0.55)]),
            lin('sleeve', [(0, '#b04656'), (1, '#74222f')])]
    items = [rect(0, 0, W, H, 'url(#cgsky)'), circle(1300, 360, 520, 'url(#cgsun)')]
    for a in range(0, 360, 20):
        items.append(path('M1300 360 L%s %s L%s %s Z' % (
            fmt(1300 + 1400 * math.cos(math.radians(a))),
            fmt(360 + 1400 * math.sin(math.radians(a))),
            fmt(1300 + 1400 * math.cos(math.radians(a + 7))),
            fmt(360 + 1400 * math.sin(math.radians(a + 7)))), fill='#fff0c8', opacity=0.09))
    items += [path('M0 820 L300 760 L640 800 L1000 740 L1400 790 L1920 750 L1920 1080 L0 1080 Z', fill='#6a3050', opacity=0.7),
              path('M0 900 L1920 860 L1920 1080 L0 1080 Z', fill='#3e1e36', opacity=0.8)]
    # June, large, turned towards the key
    d, g = figure(3, 'main', 'Surprised_01', 'translate(-60 -110) scale(2.0)', mirror=True)
    defs += d
    items.append(g)
    # Marge's hand offering the key from the right
    items.append(path(limb([(2000, 760), (1700, 660), (1420, 560)], [70, 60, 50]), fill='url(#sleeve)', stroke='#4a1620', sw=5))
    skin, line = sc.MARGE_ST['skin'], sc.MARGE_ST['skin_line']
    items.append(path(cr([(1440, 500), (1370, 500), (1320, 530), (1318, 560), (1360, 580), (1440, 610)]), fill=skin, stroke=line, sw=4))
    items.append(path(strand((1380, 560), (1300, 586), 16, 0.1), fill=skin, stroke=line, sw=3.5))
    items.append(path('M1372 522 Q1340 530 1334 548', stroke=line, sw=3, opacity=0.6))
    kd, key, tag = brass_key(text_turn=-50)
    defs += kd
    tag[0] = ellipse(0, -40, 20, 56, 'none', stroke='#c8c8d0', stroke_width=6)
    items.append(group(key, transform='translate(1300 560) rotate(-10) scale(0.8)'))
    items.append(group(tag, transform='translate(1300 562) rotate(50) scale(0.8) translate(0 64)'))
    items.append(group([group([path('M0 -1 L0.2 -0.2 L1 0 L0.2 0.2 L0 1 L-0.2 0.2 L-1 0 L-0.2 -0.2 Z', fill='#ffffff')],
                              transform='translate(%d %d) scale(%d)' % s) for s in
                        ((1200, 520, 30), (1460, 700, 22), (1250, 860, 18), (1520, 460, 14))]))
    items.append(rect(0, 0, W, H, 'url(#cgvig)'))
    return svg_doc(W, H, defs, items, 'CG: June receives the key of the motel')


# ---------------------------------------------------------------------------------------------
# Comics: three panels, the neon sign buzzes, June jumps, a raccoon is to blame

def comics_strip():
    CW, CH = 1800, 640
    pw, ph, gap, top = 560, 580, 20, 30
    defs = [lin('cnight', [(0, '#141838'), (1, '#3a2e5e')]), lin('clobby', [(0, '#e3b487'), (1, '#c98f6a')]),
            rad('cglow', [(0, '#ff5aa0', 0.6), (1, '#ff5aa0', 0)]), rad('burst', [(0, '#fff6b0'), (1, '#ffd04a')])]
    items = [rect(0, 0, CW, CH, '#fbf7ef', rx=18)]
    xs = [gap + 10 + i * (pw + gap) for i in range(3)]
    clips = []
    for i, x in enumerate(xs):
        clips.append('<clipPath id="panel%d"><rect x="%d" y="%d" width="%d" height="%d" rx="10"/></clipPath>' % (i, x, top, pw, ph))
    defs += clips
    # 1: the sign flickers
    x = xs[0]
    p1 = [rect(x, top, pw, ph, 'url(#cnight)'), circle(x + 300, top + 230, 260, 'url(#cglow)'),
          rect(x + 150, top + 120, 300, 200, '#1e1a32', rx=16, stroke='#ff6aa8', stroke_width=7),
          '<text x="%d" y="%d" font-family="DejaVu Sans" font-weight="bold" font-size="52" fill="#ffd6ea" stroke="#ff4a98" '
          'stroke-width="2" text-anchor="middle">VAC<tspan fill="#4a3a50" stroke="#4a3a50">A</tspan>NCY</text>' % (x + 300, top + 240),
          rect(x + 286, top + 320, 28, 300, '#3a3a48')]
    for a, b in ((x + 120, top + 110), (x + 480, top + 140), (x + 470, top + 320)):
        p1.append(path('M%d %d l20 -10 l-6 18 l22 -8' % (a, b), stroke='#ffe86a', sw=5))
    p1.append('<text x="%d" y="%d" font-family="DejaVu Sans" font-weight="bold" font-size="64" fill="#ffe86a" stroke="#7a3a10" '
              'stroke-width="3" transform="rotate(-8 %d %d)">BZZT!</text>' % (x + 40, top + 90, x + 40, top + 90))
    # 2: June startled at the desk
    x = xs[1]
    d, g = figure(3, 'casual', 'Surprised_01', 'translate(%d %d) scale(1.5)' % (x - 320, top - 120), with_body=True)
    defs += d
    p2 = [rect(x, top, pw, ph, 'url(#clobby)')]
    for k in range(18):
        a = math.radians(k * 20)
        p2.append(path('M%s %s L%s %s' % (fmt(x + 280 + 140 * math.cos(a)), fmt(top + 260 + 140 * math.sin(a)),
                                          fmt(x + 280 + 420 * math.cos(a)), fmt(top + 260 + 420 * math.sin(a))),
                       stroke='#fff2d0', sw=10, opacity=0.6))
    p2 += [g, '<text x="%d" y="%d" font-family="DejaVu Sans" font-weight="bold" font-size="90" fill="#ff6a5a" stroke="#6a1a10" '
              'stroke-width="4">!?</text>' % (x + 440, top + 130)]
    # 3: the culprit, a raccoon with the sign's letter in its paws
    x = xs[2]
    rx, ry = x + 280, top + 330
    fur, dark = '#8a8a96', '#3a3a44'
    p3 = [rect(x, top, pw, ph, 'url(#cnight)'), circle(x + 440, top + 110, 50, '#fff6dc'),
          path('M%d %d L%d %d L%d %d L%d %d Z' % (x + 110, top + 400, x + 450, top + 400, x + 420, top + 600, x + 140, top + 600), fill='#5a6a7a',
               stroke='#24303a', sw=5),
          rect(x + 90, top + 380, 380, 40, '#6e7e8e', rx=8, stroke='#24303a', stroke_width=5),
          ellipse(rx - 70, ry - 100, 34, 44, fur, stroke=dark, stroke_width=4), ellipse(rx + 70, ry - 100, 34, 44, fur, stroke=dark, stroke_width=4),
          ellipse(rx, ry - 20, 130, 100, fur, stroke=dark, stroke_width=5),
          path('M%d %d Q%d %d %d %d Q%d %d %d %d Z' % (rx - 120, ry - 30, rx, ry - 90, rx + 120, ry - 30, rx, ry + 20, rx - 120, ry - 30),
               fill=dark),
          ellipse(rx, ry + 40, 60, 40, '#e8e4ec'),
          circle(rx - 46, ry - 34, 16, '#ffffff'), circle(rx + 46, ry - 34, 16, '#ffffff'),
          circle(rx - 42, ry - 32, 8, '#1a1a1a'), circle(rx + 50, ry - 32, 8, '#1a1a1a'),
          ellipse(rx, ry + 16, 16, 11, '#1a1a1a'),
          path('M%d %d q-10 16 -24 6 M%d %d q10 16 24 6' % (rx, ry + 28, rx, ry + 28), stroke='#1a1a1a', sw=4),
          '<text x="%d" y="%d" font-family="DejaVu Sans" font-weight="bold" font-size="120" fill="#ffd6ea" stroke="#ff4a98" '
          'stroke-width="4" text-anchor="middle" transform="rotate(14 %d %d)">A</text>' % (rx + 150, ry + 110, rx + 150, ry + 60),
          ellipse(rx + 100, ry + 70, 26, 18, fur, stroke=dark, stroke_width=4),
          ellipse(rx - 90, ry + 80, 26, 18, fur, stroke=dark, stroke_width=4),
          '<text x="%d" y="%d" font-family="DejaVu Sans" font-weight="bold" font-size="44" fill="#ffffff" stroke="#24303a" '
          'stroke-width="2">...chirp?</text>' % (x + 40, top + 90)]
    for i, panel in enumerate((p1, p2, p3)):
        items.append(group(panel, clip_path='url(#panel%d)' % i))
        items.append(rect(xs[i], top, pw, ph, 'none', rx=10, stroke='#1e1a24', stroke_width=8))
    return svg_doc(CW, CH, defs, items, 'Comics: the flickering sign (three panels)')


def cg_flash():
    defs = [rad('flash', [(0, '#ffffff', 1), (0.55, '#fff8ec', 0.9), (1, '#ffe8d0', 0.7)], r=0.75)]
    return svg_doc(W, H, defs, [rect(0, 0, W, H, 'url(#flash)')], 'CG flash: the bright frame layer 2 fades through')


def write_all(out):
    files = [
        write(out, 'cg/CG_flash.svg', cg_flash()),
        write(out, 'locations/1_lobby_evening.svg', lobby()),
        write(out, 'locations/2_parking_lot_night.svg', parking_lot()),
        write(out, 'cg/CG_CP01_01_key.svg', cg_key()),
        write(out, 'comics/COMICS_CP01_01_sign.svg', comics_strip()),
        write(out, 'items/ITEM_motel_key.svg', key_item()),
    ]
    return files
