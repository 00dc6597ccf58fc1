"""The common route's comics strips (1800 x 640, three panels) and item pictures (512 x 512,
transparent): big simple shapes, sound words rather than speech."""

import math
import random

from svg import path, ellipse, circle, rect, group, lin, rad, fmt, svg_doc, write, cr, strand
import story_characters as sc
from story_pieces import (TEXT, person, sparkle, raccoon, string_lights, guitar, bubble_word, rays, neon_a)

CW, CH = 1800, 640
PW, PH, GAP, TOP = 560, 580, 20, 30
XS = [GAP + 10 + i * (PW + GAP) for i in range(3)]


def strip(defs, panels, comment):
    """Three panels side by side on a paper ground, each clipped to its frame and outlined."""
    defs = list(defs) + ['<clipPath id="panel%d"><rect x="%d" y="%d" width="%d" height="%d" rx="10"/></clipPath>' % (i, x, TOP, PW, PH)
                         for i, x in enumerate(XS)]
    items = [rect(0, 0, CW, CH, '#fbf7ef', rx=18)]
    for i, panel in enumerate(panels):
        items.append(group(panel, clip_path='url(#panel%d)' % i))
        items.append(rect(XS[i], TOP, PW, PH, 'none', rx=10, stroke='#1e1a24', stroke_width=8))
    return svg_doc(CW, CH, defs, items, comment)


def speed_lines(x0, y0, x1, n, rng, colour='#ffffff'):
    return [path('M%s %s L%s %s' % (fmt(x0), fmt(y), fmt(x0 + rng.uniform(0.5, 1) * (x1 - x0)), fmt(y)), stroke=colour, sw=6, opacity=0.7)
            for y in [y0 + k * 34 + rng.uniform(-8, 8) for k in range(n)]]


def sandwich(x, y, s, turn=0):
    return group([path('M-90 10 Q0 -10 90 10 L84 40 Q0 56 -84 40 Z', fill='#e8b86a', stroke='#7a4a1a', sw=5),
                  path('M-96 4 q16 -18 32 0 q16 -18 32 0 q16 -18 32 0 q16 -18 32 0 q16 -18 32 0 q16 -18 32 0 L96 14 L-96 14 Z', fill='#6ac04a',
                       stroke='#2a6a1a', sw=4),
                  rect(-88, -14, 176, 16, '#e85a4a', rx=6, stroke='#8a2a1a', stroke_width=3),
                  rect(-86, -26, 172, 14, '#f4d04a', rx=4, stroke='#a8801a', stroke_width=3),
                  path('M-90 -26 Q0 -80 90 -26 Z', fill='#e8b86a', stroke='#7a4a1a', sw=5),
                  circle(-30, -44, 3, '#fff4d0'), circle(10, -52, 3, '#fff4d0'), circle(44, -40, 3, '#fff4d0')],
                 transform='translate(%s %s) rotate(%s) scale(%s)' % (fmt(x), fmt(y), fmt(turn), fmt(s)))


def night_stage(x, defs_prefix):
    return [rect(x, TOP, PW, PH, 'url(#cnight)')] + string_lights([(x - 20, TOP + 40), (x + 280, TOP + 110), (x + 600, TOP + 40)], 40, 7, r=8) + [
        rect(x, TOP + 470, PW, 140, '#b88a52', stroke='#5a3a1a', stroke_width=4),
        path('M%d %d L%d %d' % (x, TOP + 520, x + PW, TOP + 520), stroke='#5a3a1a', sw=3)]


# ---------------------------------------------------------------------------------------------
# Juniper Nights: Gerald steals a sandwich off the stage

def comics_sandwich():
    rng = random.Random(26)
    defs = [lin('cnight', [(0, '#141838'), (1, '#3a2e5e')]), rad('cspot', [(0, '#fff2c8', 0.45), (1, '#fff2c8', 0)])]
    defs_k, kit = person(6, 'main', 'Happy_01', XS[1] + 280, TOP + 820, 0.78)
    defs += defs_k
    x = XS[0]
    p1 = night_stage(x, 'a') + [
        circle(x + 300, TOP + 360, 220, 'url(#cspot)'),
        path('M%d %d L%d %d' % (x + 300, TOP + 470, x + 300, TOP + 360), stroke='#5a3a1a', sw=12),
        ellipse(x + 300, TOP + 352, 90, 20, '#8a5a2a', stroke='#3a2410', stroke_width=4),
        ellipse(x + 300, TOP + 336, 110, 18, '#f4f0e8', stroke='#a8a090', stroke_width=3),
        sandwich(x + 300, TOP + 318, 0.9),
        # two masked eyes and a paw coming up over the stage's edge
        path('M%d %d Q%d %d %d %d Q%d %d %d %d Z' % (x + 60, TOP + 480, x + 140, TOP + 440, x + 220, TOP + 480, x + 140, TOP + 500, x + 60, TOP + 480),
             fill='#3a3a44'),
        circle(x + 112, TOP + 474, 9, '#ffffff'), circle(x + 168, TOP + 474, 9, '#ffffff'),
        ellipse(x + 230, TOP + 462, 26, 16, '#8a8a96', stroke='#3a3a44', stroke_width=4),
        path('M%d %d l14 -22 M%d %d l0 -26 M%d %d l-14 -22' % (x + 200, TOP + 430, x + 230, TOP + 424, x + 260, TOP + 430), stroke='#ffe86a', sw=5),
        bubble_word(x + 40, TOP + 110, 'SNIFF', 56, '#ffe86a', '#7a3a10', -8),
        bubble_word(x + 300, TOP + 200, 'SNIFF', 44, '#ffe86a', '#7a3a10', 6)]
    x = XS[1]
    p2 = night_stage(x, 'b') + [circle(x + 280, TOP + 300, 300, 'url(#cspot)')] + rays(x + 280, TOP + 260, 200, 460, 16, '#fff2d0', 8, 0.3) + [
        kit, guitar(x + 250, TOP + 420, 0.7, -60),
        bubble_word(x + 330, TOP + 110, 'STRUM!', 60, '#8af0e0', '#1a4a5a', 8),
        '<text x="%d" y="%d" %s font-size="70" fill="#fff4d0" stroke="#8a4a2a" stroke-width="3">&#9834;</text>' % (x + 60, TOP + 200, TEXT)]
    x = XS[2]
    p3 = [rect(x, TOP, PW, PH, 'url(#cnight)'), circle(x + 460, TOP + 100, 46, '#fff6dc'),
          rect(x, TOP + 440, PW, 170, '#2a2a36')]
    p3 += speed_lines(x + 330, TOP + 250, x + 560, 6, rng)
    p3 += [raccoon(x + 220, TOP + 470, 0.95, mood='sly', turn=-8, holding=sandwich(0, -120, 0.8, -10)),
           bubble_word(x + 40, TOP + 110, 'CHOMP!', 72, '#ff8a6a', '#6a1a10', -10)]
    return strip(defs, (p1, p2, p3), 'Comics: Juniper Nights, Gerald steals a sandwich off the stage')


# ---------------------------------------------------------------------------------------------
# The car-wash water fight

def water_arc(x0, y0, x1, y1, lift, rng):
    items = [path('M%s %s Q%s %s %s %s' % (fmt(x0), fmt(y0), fmt((x0 + x1) / 2), fmt(min(y0, y1) - lift), fmt(x1), fmt(y1)),
                  stroke='#8ad8ff', sw=26, opacity=0.85),
             path('M%s %s Q%s %s %s %s' % (fmt(x0), fmt(y0 - 4), fmt((x0 + x1) / 2), fmt(min(y0, y1) - lift - 4), fmt(x1), fmt(y1 - 4)),
                  stroke='#ffffff', sw=6, opacity=0.8)]
    for _ in range(14):
        items.append(circle(x1 + rng.uniform(-70, 70), y1 + rng.uniform(-70, 70), rng.uniform(6, 14), '#bfe8ff', opacity=0.9))
    return items


def comics_car_wash():
    rng = random.Random(29)
    defs = [lin('cday', [(0, '#7ac8f0'), (1, '#d8f0fa')]), lin('truck', [(0, '#3a78b0'), (1, '#1e4a74')])]
    d1, ye = person(5, 'casual', 'Happy_01', XS[1] + 300, TOP + 900, 0.8, tag='w')
    d2, june = person(3, 'casual', 'Surprised_01', XS[2] + 300, TOP + 900, 0.8, tag='w', mirror=True)
    defs += d1 + d2
    x = XS[0]
    p1 = [rect(x, TOP, PW, PH, 'url(#cday)'), rect(x, TOP + 440, PW, 170, '#c8b89a'),
          path('M%d %d L%d %d L%d %d L%d %d L%d %d L%d %d Z' % (x + 40, TOP + 460, x + 60, TOP + 330, x + 200, TOP + 320, x + 250, TOP + 230,
                                                               x + 420, TOP + 230, x + 470, TOP + 460), fill='url(#truck)', stroke='#12283e', sw=6),
          path('M%d %d L%d %d L%d %d L%d %d Z' % (x + 270, TOP + 250, x + 400, TOP + 250, x + 430, TOP + 320, x + 250, TOP + 320), fill='#bfe0f0',
               stroke='#12283e', sw=4),
          circle(x + 140, TOP + 470, 50, '#1a1a22'), circle(x + 140, TOP + 470, 20, '#8a8c96'),
          circle(x + 390, TOP + 470, 50, '#1a1a22'), circle(x + 390, TOP + 470, 20, '#8a8c96')]
    for _ in range(22):
        bx, by, r = x + rng.uniform(60, 460), TOP + rng.uniform(230, 460), rng.uniform(12, 34)
        p1 += [circle(bx, by, r, '#ffffff', opacity=0.85, stroke='#a8d8f0', stroke_width=3), circle(bx - r * 0.35, by - r * 0.35, r * 0.25, '#ffffff')]
    p1 += [path('M%d %d L%d %d L%d %d L%d %d Z' % (x + 440, TOP + 500, x + 540, TOP + 500, x + 530, TOP + 590, x + 450, TOP + 590), fill='#e84a4a',
                stroke='#6a1a1a', sw=5),
           bubble_word(x + 30, TOP + 110, 'SCRUB', 60, '#ffffff', '#2a6a9a', -8),
           bubble_word(x + 250, TOP + 180, 'SCRUB', 46, '#ffffff', '#2a6a9a', 6)]
    x = XS[1]
    p2 = [rect(x, TOP, PW, PH, 'url(#cday)')] + rays(x + 300, TOP + 300, 160, 500, 18, '#ffffff', 10, 0.45) + [ye]
    p2 += [path('M%d %d Q%d %d %d %d' % (x + 250, TOP + 640, x + 200, TOP + 480, x + 330, TOP + 440), stroke='#3a8a3a', sw=16),
           rect(x + 318, TOP + 424, 60, 26, '#e8c040', rx=6, stroke='#6a5010', stroke_width=4)]
    p2 += water_arc(x + 380, TOP + 436, x + 620, TOP + 380, 80, rng)
    p2.append(bubble_word(x + 30, TOP + 110, 'SPLOOSH!', 64, '#8ad8ff', '#1a3a6a', -6))
    x = XS[2]
    p3 = [rect(x, TOP, PW, PH, 'url(#cday)'), june]
    for _ in range(26):
        dx, dy = x + rng.uniform(120, 460), TOP + rng.uniform(40, 560)
        p3.append(path('M%s %s q10 18 0 26 q-10 -8 0 -26 Z' % (fmt(dx), fmt(dy)), fill='#8ad8ff', stroke='#2a6a9a', sw=2))
    p3 += [group([path('M-70 -60 L70 -60 L56 60 L-56 60 Z', fill='#e84a4a', stroke='#6a1a1a', sw=5), path('M-70 -60 Q0 -130 70 -60', stroke='#6a6a6a', sw=5)],
                 transform='translate(%d %d) rotate(-150)' % (x + 440, TOP + 170))]
    p3 += water_arc(x + 420, TOP + 190, x - 40, TOP + 240, 120, rng)
    p3.append(bubble_word(x + 40, TOP + 560, 'SPLASH!', 70, '#8ad8ff', '#1a3a6a', -4))
    return strip(defs, (p1, p2, p3), 'Comics: the car-wash water fight')


# ---------------------------------------------------------------------------------------------
# Gerald's den under the office: the A and forty spoons

def spoon(x, y, s, turn):
    return group([path('M-6 0 L-4 -120 Q0 -128 4 -120 L6 0 Z', fill='#d8dce4', stroke='#5a606c', sw=3),
                  ellipse(0, 30, 22, 34, '#e8ecf4', stroke='#5a606c', stroke_width=3), ellipse(-6, 22, 6, 12, '#ffffff', opacity=0.8)],
                 transform='translate(%s %s) rotate(%s) scale(%s)' % (fmt(x), fmt(y), fmt(turn), fmt(s)))


def spoon_heap(rng, cx, cy, n, spread, s=1.0):
    return [spoon(cx + rng.uniform(-spread, spread), cy + rng.uniform(-spread * 0.3, spread * 0.3), s * rng.uniform(0.8, 1.1), rng.uniform(0, 360))
            for _ in range(n)]


def crawlspace(x):
    items = [rect(x, TOP, PW, PH, '#120e14')]
    for k in range(6):
        items.append(rect(x, TOP + k * 26, PW, 20, '#3a2a22', stroke='#1a120e', stroke_width=3))
    for k in range(4):
        items.append(rect(x + 40 + k * 150, TOP, 30, 200, '#2a1e18'))
    items.append(rect(x, TOP + 500, PW, 110, '#2a2018'))
    return items


def comics_den():
    rng = random.Random(38)
    defs = [lin('beam', [(0, '#fff6c8', 0.7), (1, '#fff6c8', 0.05)], x1=0, y1=0, x2=1, y2=0), rad('shine', [(0, '#fff8d8', 0.6), (1, '#fff8d8', 0)])]
    x = XS[0]
    p1 = crawlspace(x) + [path('M%d %d L%d %d L%d %d Z' % (x - 10, TOP + 330, x + 560, TOP + 200, x + 560, TOP + 520), fill='url(#beam)'),
                          group([rect(-70, -26, 120, 52, '#e8c040', rx=10, stroke='#6a5010', stroke_width=5), rect(50, -34, 30, 68, '#c8a030', stroke='#6a5010', stroke_width=5)],
                                transform='translate(%d %d) rotate(-8)' % (x + 40, TOP + 340)),
                          circle(x + 420, TOP + 380, 14, '#fff4a0'), circle(x + 470, TOP + 380, 14, '#fff4a0'),
                          circle(x + 422, TOP + 382, 6, '#1a1a1a'), circle(x + 472, TOP + 382, 6, '#1a1a1a'),
                          bubble_word(x + 30, TOP + 250, 'CREAK...', 58, '#e8d8c0', '#3a2418', -4)]
    x = XS[1]
    p2 = crawlspace(x) + [circle(x + 280, TOP + 430, 260, 'url(#shine)')] + spoon_heap(rng, x + 280, TOP + 460, 40, 190)
    for sx, sy, s in ((x + 150, TOP + 330, 26), (x + 360, TOP + 300, 34), (x + 440, TOP + 420, 22), (x + 240, TOP + 400, 18)):
        p2.append(sparkle(sx, sy, s))
    p2.append(bubble_word(x + 60, TOP + 150, 'GLINT!', 76, '#fff4a0', '#6a5010', -6))
    x = XS[2]
    p3 = crawlspace(x) + [circle(x + 280, TOP + 400, 280, 'url(#shine)')] + spoon_heap(rng, x + 280, TOP + 540, 24, 240, 0.9)
    p3 += [neon_a(x + 290, TOP + 560, 3.4, 8, lit=False),
           raccoon(x + 300, TOP + 470, 0.85, mood='proud', holding=spoon(70, -90, 1.0, 20)),
           bubble_word(x + 30, TOP + 100, '...chirp!', 50, '#ffffff', '#24303a', 0)]
    return strip(defs, (p1, p2, p3), "Comics: Gerald's den under the office, the A and forty spoons")


# ---------------------------------------------------------------------------------------------
# Festival prep chaos: a ladder, a tangle of lights, a goat

def goat(x, y, s, chewing=None):
    fur, line = '#f4f0e8', '#5a5048'
    items = []
    for lx in (-70, -30, 40, 80):
        items.append(rect(lx - 10, 40, 20, 110, fur, stroke=line, stroke_width=4))
        items.append(rect(lx - 10, 136, 20, 16, '#3a3030'))
    items += [ellipse(0, 20, 130, 70, fur, stroke=line, stroke_width=5), ellipse(30, 10, 40, 26, '#d8d0c4'),
              path('M-110 -10 Q-150 -70 -130 -120 Q-110 -150 -80 -130 Q-70 -80 -70 -20 Z', fill=fur, stroke=line, sw=5),
              ellipse(-150, -120, 46, 36, fur, stroke=line, stroke_width=5),
              path('M-150 -150 Q-170 -200 -130 -210 Q-150 -180 -136 -150 Z', fill='#c8b8a0', stroke=line, sw=4),
              path('M-120 -150 Q-110 -196 -76 -196 Q-100 -176 -104 -146 Z', fill='#c8b8a0', stroke=line, sw=4),
              path('M-110 -130 Q-80 -140 -70 -118 Q-90 -112 -110 -122 Z', fill=fur, stroke=line, sw=4),
              path('M-170 -100 Q-176 -60 -160 -50 Q-150 -70 -156 -100 Z', fill='#d8d0c4', stroke=line, sw=3),
              path('M-160 -128 q8 -6 16 0', stroke='#1a1a1a', sw=5),
              ellipse(-186, -112, 8, 6, '#3a3030'),
              path('M120 -10 Q150 -40 140 -60', stroke=line, sw=10)]
    if chewing:
        items.append(chewing)
    return group(items, transform='translate(%s %s) scale(%s)' % (fmt(x), fmt(y), fmt(s)))


def comics_prep():
    rng = random.Random(49)
    defs = [lin('cdusk', [(0, '#5a3a7a'), (0.6, '#e0708a'), (1, '#f8b878')])]
    d, june = person(3, 'casual', 'Surprised_01', XS[1] + 280, TOP + 880, 0.78, tag='p')
    defs += d
    x = XS[0]
    ladder = [path('M-60 0 L-20 -420 M60 0 L20 -420', stroke='#b88a4a', sw=14)]
    for k in range(6):
        yy = -40 - k * 66
        w = 60 - (40 * (-yy) / 420.0)
        ladder.append(path('M%s %d L%s %d' % (fmt(-w), yy, fmt(w), yy), stroke='#a87a3a', sw=10))
    p1 = [rect(x, TOP, PW, PH, 'url(#cdusk)'), rect(x, TOP + 500, PW, 110, '#4a3a3a'),
          rect(x + 380, TOP, 26, 600, '#3a3a48'),
          group(ladder, transform='translate(%d %d) rotate(12)' % (x + 260, TOP + 560))]
    for k in range(3):
        p1.append(path('M%d %d q-20 20 0 40' % (x + 130 - k * 20, TOP + 200 + k * 50), stroke='#ffffff', sw=6, opacity=0.8))
    # the tangle hanging from the top rung
    tangle = [path(cr([(x + 300 + rng.uniform(-60, 60), TOP + 170 + rng.uniform(-40, 120)) for _ in range(7)], closed=False), stroke='#1a1420', sw=3)
              for _ in range(5)]
    p1 += tangle + [circle(x + 300 + rng.uniform(-70, 70), TOP + 160 + rng.uniform(-40, 140), 9, rng.choice(('#ffe08a', '#ff8ac0', '#8af0e0')))
                    for _ in range(22)]
    p1.append(bubble_word(x + 30, TOP + 90, 'WOBBLE', 60, '#ffe86a', '#7a3a10', -10))
    x = XS[1]
    p2 = [rect(x, TOP, PW, PH, 'url(#cdusk)')] + rays(x + 280, TOP + 260, 180, 460, 18, '#fff2d0', 10, 0.4) + [june]
    for k in range(4):
        p2 += string_lights([(x + 100, TOP + 300 + k * 60), (x + 460, TOP + 260 + k * 70)], 60 - k * 20, 6, r=8)
    p2.append(bubble_word(x + 420, TOP + 130, '!?', 90, '#ff6a5a', '#6a1a10', 0))
    x = XS[2]
    lights = group(string_lights([(0, 0), (160, -30)], 40, 5, r=7), transform='translate(-330 -90)')
    p3 = [rect(x, TOP, PW, PH, 'url(#cdusk)'), rect(x, TOP + 480, PW, 130, '#8a7a5a'),
          rect(x + 60, TOP + 90, 440, 110, '#f4e8d0', stroke='#8a5a2a', stroke_width=5, transform='rotate(-4 %d %d)' % (x + 280, TOP + 145)),
          '<text x="%d" y="%d" %s font-size="50" fill="#c84a3a" text-anchor="middle" transform="rotate(-4 %d %d)">JAMBOREE</text>' % (
              x + 280, TOP + 165, TEXT, x + 280, TOP + 145),
          goat(x + 320, TOP + 400, 1.1, chewing=lights),
          bubble_word(x + 300, TOP + 290, 'MEHH!', 64, '#ffffff', '#5a3a2a', 8)]
    return strip(defs, (p1, p2, p3), 'Comics: festival prep chaos, a ladder, a tangle of lights and a goat')


# ---------------------------------------------------------------------------------------------
# Items: one object each, on a soft glow, 512 x 512

def item_doc(defs, shapes, comment, glow='#fff2c0'):
    defs = list(defs) + [rad('glow', [(0, glow, 0.55), (1, glow, 0)])]
    sparkles = [sparkle(x, y, s) for x, y, s in ((170, -160, 26), (-200, 130, 16), (190, 200, 14))]
    body = [ellipse(0, 0, 300, 300, 'url(#glow)')] + shapes + sparkles
    return svg_doc(512, 512, defs, [group(body, transform='translate(256 256) scale(0.74)')], comment)


def item_jacket():
    defs = [lin('olive', [(0, '#84905a'), (0.6, '#6f7a46'), (1, '#4f5a30')])]
    line = '#2e3418'
    shapes = [path('M0 -250 L0 -230', stroke='#8a8a96', sw=6), path('M-30 -250 Q0 -290 30 -250', stroke='#8a8a96', sw=6),
              path('M-200 -190 L200 -190 L0 -236 Z', fill='none', stroke='#8a6a3a', sw=10),
              path(cr([(-70, -200), (-210, -170), (-300, 160, 0), (-220, 180, 0), (-160, -20), (-150, 240, 0), (150, 240, 0), (160, -20),
                       (220, 180, 0), (300, 160, 0), (210, -170), (70, -200)]), fill='url(#olive)', stroke=line, sw=6),
              path('M-70 -200 L0 -120 L70 -200 L40 -210 L0 -160 L-40 -210 Z', fill='#5a6436', stroke=line, sw=5),
              path('M0 -120 L0 240', stroke=line, sw=5),
              rect(-130, -60, 90, 70, '#66703e', stroke=line, stroke_width=4), rect(40, -60, 90, 70, '#66703e', stroke=line, stroke_width=4),
              path('M-130 -40 L-40 -40 M40 -40 L130 -40', stroke=line, sw=3)]
    for y in (-80, 0, 80, 160):
        shapes.append(circle(-16, y, 8, '#3a4020'))
    shapes += [path('M-300 160 L-220 180 M300 160 L220 180', stroke='#3a4020', sw=12)]
    return item_doc(defs, shapes, "Item: Ye's olive field jacket")


def item_wrench():
    defs = [lin('steel', [(0, '#f0f2f6'), (0.4, '#b8bcc6'), (1, '#6a707c')], x1=0, y1=0, x2=1, y2=1)]
    line = '#2a2e36'
    body = [path('M-28 -150 L28 -150 L24 210 L-24 210 Z', fill='url(#steel)', stroke=line, sw=6),
            path('M-70 -230 Q-90 -150 -30 -130 L30 -130 Q90 -150 70 -230 L40 -260 L40 -190 L-40 -190 L-40 -260 Z', fill='url(#steel)', stroke=line, sw=6),
            circle(0, 240, 60, 'url(#steel)', stroke=line, stroke_width=6), circle(0, 240, 28, '#00000000', stroke=line, stroke_width=6),
            path('M-12 -100 L-12 170', stroke='#ffffff', sw=5, opacity=0.7),
            '<text x="0" y="60" font-family="DejaVu Sans Mono" font-size="40" fill="none" stroke="#4a4e58" stroke-width="2.2" '
            'text-anchor="middle" transform="rotate(-90 0 40)">R.A.</text>']
    return item_doc(defs, [group(body, transform='rotate(35)')], "Item: Rosa's old wrench with R.A. scratched on it")


def item_postcard():
    defs = [lin('canyon', [(0, '#f8a860'), (1, '#c8583a')]), lin('csky', [(0, '#6ab0e8'), (1, '#c8e8f8')])]
    back = [rect(-230, -150, 460, 300, '#fbf6e8', stroke='#a89a7a', stroke_width=4), path('M20 -120 L20 120', stroke='#c8b898', sw=3),
            rect(140, -130, 70, 84, 'none', stroke='#c84a4a', stroke_width=4, stroke_dasharray='8 6'),
            path('M-200 -80 q20 -14 40 0 q20 14 40 0 q20 -14 40 0 q16 10 30 -4', stroke='#3a5ad8', sw=5),
            path('M-200 -20 q24 -16 48 0 q24 16 48 -4 q20 -12 40 4', stroke='#3a5ad8', sw=5),
            path('M-200 40 q20 14 40 0 q20 -14 40 4 q14 8 26 -6', stroke='#3a5ad8', sw=5),
            '<text x="-120" y="116" font-family="DejaVu Sans" font-style="italic" font-weight="bold" font-size="40" fill="#3a5ad8">W.</text>',
            path('M40 -20 L200 -20 M40 30 L200 30 M40 80 L170 80', stroke='#a8a090', sw=3)]
    front = [rect(-230, -150, 460, 300, '#fbf6e8', stroke='#a89a7a', stroke_width=4), rect(-212, -132, 424, 264, 'url(#csky)'),
             path('M-212 -10 L-140 -40 L-80 -20 L-10 -60 L60 -30 L130 -50 L212 -20 L212 132 L-212 132 Z', fill='url(#canyon)'),
             path('M-212 40 L-120 20 L-40 44 L40 10 L120 36 L212 16 L212 132 L-212 132 Z', fill='#a8482a'),
             path('M-212 90 L-100 70 L0 96 L100 66 L212 88 L212 132 L-212 132 Z', fill='#7a3020'),
             path('M-40 132 Q0 100 40 132 Z', fill='#4a8ac8'), circle(150, -90, 26, '#fff4c0'),
             '<text x="-196" y="-94" %s font-size="34" fill="#ffffff" stroke="#7a3020" stroke-width="2">GRAND CANYON</text>' % TEXT]
    return item_doc(defs, [group(back, transform='translate(30 70) rotate(10)'), group(front, transform='translate(-20 -50) rotate(-8)')],
                    'Item: a 1994 postcard of the Grand Canyon in a child\'s writing')


def item_ledger():
    defs = [lin('green', [(0, '#3a8a5a'), (1, '#1e5a3a')], x1=0, y1=0, x2=1, y2=1)]
    line = '#0e2a1a'
    shapes = [group([rect(-170, -230, 360, 470, '#f4ecd8', rx=10, stroke='#a89a7a', stroke_width=4),
                     rect(-190, -240, 360, 470, 'url(#green)', rx=14, stroke=line, stroke_width=6),
                     rect(-190, -240, 50, 470, '#1a4a2e', rx=10, stroke=line, stroke_width=5),
                     rect(-110, -140, 240, 90, 'none', rx=8, stroke='#e8c860', stroke_width=5),
                     '<text x="10" y="-82" %s font-size="44" fill="#e8c860" text-anchor="middle" letter-spacing="3">LEDGER</text>' % TEXT,
                     path('M-140 -240 L-140 230', stroke='#e8c860', sw=3, opacity=0.6),
                     rect(100, 200, 30, 90, '#c83a3a'), path('M100 290 L115 270 L130 290', fill='#c83a3a')]
                    + [path('M-190 %d L-140 %d' % (y, y), stroke='#e8c860', sw=3) for y in (-180, 170)],
                    transform='rotate(-6)')]
    return item_doc(defs, shapes, "Item: Rosa's green ledger")


def item_flyer():
    defs = [lin('fpaper', [(0, '#fff4d8'), (1, '#f4d8a8')])]
    card = [rect(-190, -250, 380, 500, 'url(#fpaper)', stroke='#a8804a', stroke_width=5),
            rect(-170, -230, 340, 140, '#2a2050'),
            '<text x="0" y="-172" %s font-size="50" fill="#ffd6ea" stroke="#ff4a98" stroke-width="2" text-anchor="middle">JUNIPER</text>' % TEXT,
            '<text x="0" y="-112" %s font-size="50" fill="#d8fffa" stroke="#2ad0c0" stroke-width="2" text-anchor="middle">NIGHTS</text>' % TEXT,
            guitar(0, 60, 0.42, 20),
            '<text x="0" y="200" %s font-size="28" fill="#5a3a1a" text-anchor="middle">LIVE MUSIC</text>' % TEXT,
            circle(0, -270, 12, '#c84a3a')]
    for k, (sx, sy) in enumerate(((-120, -20), (120, 0), (-100, 140), (130, 150))):
        card.append(sparkle(sx, sy, 16, ('#e8a040', '#ff6aa8', '#2ac0c0', '#e8a040')[k]))
    return item_doc(defs, [group(card, transform='rotate(4)')], 'Item: the Juniper Nights flyer')


def item_letter():
    env = [rect(-240, -150, 480, 300, '#f4ecd8', rx=6, stroke='#a8987a', stroke_width=5), path('M-240 -150 L0 30 L240 -150', stroke='#b8a888', sw=4),
           '<text x="-40" y="100" font-family="DejaVu Serif" font-style="italic" font-size="64" fill="#4a3a6a">W.</text>']
    note = [rect(-170, -230, 340, 360, '#fffaf0', stroke='#c8b898', stroke_width=4)]
    for k in range(6):
        note.append(path('M-130 %d q30 -10 60 0 q30 10 60 0 q30 -10 70 2' % (-180 + k * 44), stroke='#5a4a7a', sw=4, opacity=0.8))
    return item_doc([], [group(note, transform='translate(-30 -40) rotate(-10)'), group(env, transform='translate(20 90) rotate(4)'),
                         circle(200, 160, 36, '#a83a4a', stroke='#5a1a24', stroke_width=4)],
                    'Item: Rosa\'s letter to "W."')


def item_neon_a():
    tube = 'M-150 220 L-20 -220 L40 -210 L160 200 M-80 40 L110 30'
    shapes = [path(tube, stroke='#ff5aa0', sw=60, opacity=0.25), path(tube, stroke='#ff6aa8', sw=30), path(tube, stroke='#ffd6ea', sw=12),
              circle(-150, 220, 18, '#5a5a68'), circle(160, 200, 18, '#5a5a68'), path('M-150 220 q-30 30 -70 20', stroke='#3a3a48', sw=8)]
    return item_doc([], [group(shapes, transform='rotate(-6) skewX(-4)')], 'Item: the neon letter A, a bit bent', glow='#ffd0e4')


def item_guestbook():
    defs = [lin('leather', [(0, '#a0483a'), (1, '#5a2218')], x1=0, y1=0, x2=1, y2=1)]
    shapes = [group([rect(-200, -240, 400, 480, 'url(#leather)', rx=16, stroke='#2a0e08', stroke_width=6),
                     rect(-170, -210, 340, 420, 'none', rx=10, stroke='#e8c060', stroke_width=4, stroke_dasharray='14 8'),
                     rect(-120, -120, 240, 160, '#f4e8c8', rx=6, stroke='#8a6a2a', stroke_width=4),
                     '<text x="0" y="-56" %s font-size="40" fill="#5a2a1a" text-anchor="middle">GUESTS</text>' % TEXT,
                     '<text x="0" y="10" font-family="DejaVu Serif" font-size="44" fill="#5a2a1a" text-anchor="middle">1961</text>',
                     path('M-200 -150 L-230 -150 L-230 -90 L-200 -90 M-200 90 L-230 90 L-230 150 L-200 150', fill='#e8c060', stroke='#6a4a10', sw=4),
                     path('M120 -240 L120 -290 L150 -270 L180 -290 L180 -240', fill='#c8a040')]
                    + [circle(cx, cy, 10, '#e8c060', stroke='#6a4a10', stroke_width=3) for cx, cy in ((-160, -200), (160, -200), (-160, 200), (160, 200))],
                    transform='rotate(5)')]
    return item_doc(defs, shapes, "Item: the motel's guest book from 1961")


def item_envelope():
    defs = [lin('kraft', [(0, '#e8c898'), (1, '#b8905a')], x1=0, y1=0, x2=1, y2=1)]
    env = [rect(-250, -150, 500, 300, 'url(#kraft)', rx=8, stroke='#6a4a22', stroke_width=5),
           rect(-236, -120, 470, 250, '#8aa878', opacity=0.18),
           path('M-250 -150 L0 40 L250 -150', fill='#d8b880', stroke='#6a4a22', sw=5),
           circle(0, 30, 28, '#a83a3a', stroke='#5a1a1a', stroke_width=4), path('M-12 30 L12 30 M0 18 L0 42', stroke='#e87a7a', sw=4),
           rect(140, -120, 80, 90, '#f4ecd8', stroke='#8a6a3a', stroke_width=3),
           circle(110, -70, 44, 'none', stroke='#5a4a6a', stroke_width=4, opacity=0.7),
           '<text x="110" y="-62" %s font-size="22" fill="#5a4a6a" text-anchor="middle" opacity="0.8">1994</text>' % TEXT,
           path('M-200 90 L-40 90 M-200 120 L-80 120', stroke='#5a4a3a', sw=4, opacity=0.6)]
    thick = [rect(-244, -140, 500, 300, '#c8a070', rx=8, stroke='#6a4a22', stroke_width=4)]
    return item_doc(defs, [group(thick + env, transform='rotate(-8)')], 'Item: a sealed 1994 envelope, thick with bills')


COMICS = [
    ('COMICS_CP02_01', comics_sandwich, 'Juniper Nights: a raccoon sniffs at the sandwich on the stage; Kit strums, eyes shut; Gerald runs off with it (CHOMP!).'),
    ('COMICS_CP02_02', comics_car_wash, 'The car wash: the soapy pickup (SCRUB SCRUB); Ye turns the hose (SPLOOSH!); June, soaked, throws a bucket back (SPLASH!).'),
    ('COMICS_CP03_01', comics_den, "Gerald's den: a flashlight under the office (CREAK...); a heap of forty spoons (GLINT!); Gerald on the neon A with a spoon."),
    ('COMICS_CP04_01', comics_prep, 'Festival prep: the ladder wobbles under a tangle of lights; June caught in the lights (!?); a goat chews them (MEHH!).'),
]

ITEMS = [
    ('ITEM_ye_jacket', item_jacket, "Ye's olive field jacket on a hanger."),
    ('ITEM_wrench', item_wrench, "Ye's old wrench, R.A. scratched into the handle: it was Rosa's."),
    ('ITEM_postcard', item_postcard, "A 1994 postcard of the Grand Canyon; behind it, its back in a child's blue scrawl signed W."),
    ('ITEM_ledger', item_ledger, "Rosa's green ledger with a red ribbon marker."),
    ('ITEM_flyer', item_flyer, 'The "Juniper Nights" flyer: the neon-coloured title, a guitar, LIVE MUSIC.'),
    ('ITEM_letter', item_letter, 'Rosa\'s letter to "W.": the page and its envelope with a wax seal.'),
    ('ITEM_neon_A', item_neon_a, "The sign's neon letter A, its tube a bit bent."),
    ('ITEM_guestbook', item_guestbook, "The motel's leather guest book, GUESTS 1961."),
    ('ITEM_envelope', item_envelope, 'A sealed 1994 envelope, thick with the bills inside, its wax seal unbroken.'),
]


def write_all(out):
    files = [write(out, 'comics/%s.svg' % cid, fn()) for cid, fn, _ in COMICS]
    return files + [write(out, 'items/%s.svg' % iid, fn()) for iid, fn, _ in ITEMS]


def readme_rows():
    return (['| `%s` | `comics/%s` | 1800 x 640, (0.5, 0.5) | %s |' % (cid, cid, text) for cid, _, text in COMICS]
            + ['| `%s` | `items/%s` | 512 x 512, (0.5, 0.5), transparent | %s |' % (iid, iid, text) for iid, _, text in ITEMS])
