"""The CG, the comics strip and the item picture of the first chapter (the locations are in story_places.py)."""

import math
import random

from svg import path, ellipse, circle, rect, group, lin, rad, fmt, svg_doc, write, cr, limb, strand
import face
import story_characters as sc
import story_cast

W, H = 1920, 1080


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
# Figures inside pictures: the stage layers of a character, stacked and placed

def figure_layers(ch, outlook, expression, pid, with_body=True, eyes=None):
    """A cast member's stage layers stacked as the stage stacks them, on the figure canvas,
    with every gradient id made unique by pid; eyes overrides the expression's eyes ('blink'
    for closed ones). Returns defs, items."""
    head_fn, body_fn = ch['outlooks'][outlook]
    ex = face.EXPRESSIONS[expression]
    st = ch['st']
    defs, items = [], []
    if with_body:
        d, i = body_fn(ch, pid)
        defs += d
        items += i
    d, i = head_fn(ch, pid)
    defs += d
    items += i
    defs += face.eye_defs(st, pid) + face.mouth_defs(st, pid)
    items.append(sc.face_group(ch, face.eyes(st, eyes or expression, pid) + face.nose(st) + face.mouth(st, ex['mouth'], pid)))
    for extra, fn in (('blush', face.blush), ('sweat', face.sweat)):
        if ex.get(extra):
            d, i = fn(st)
            defs += [t.replace(extra + 'g', pid + extra + 'g') for t in d]
            items.append(sc.face_group(ch, [t.replace(extra + 'g', pid + extra + 'g') for t in i]))
    d, i = ch['extra'](ch, pid)
    defs += d
    items += i
    return defs, items


def figure(char_id, outlook, expression, transform, mirror=False, with_body=True):
    ch = next(c for c in story_cast.CAST if c['id'] == char_id)
    defs, items = figure_layers(ch, outlook, expression, 'p%d%s' % (char_id, expression.replace('_', '')), with_body)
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
        write(out, 'cg/CG_CP01_01_key.svg', cg_key()),
        write(out, 'comics/COMICS_CP01_01_sign.svg', comics_strip()),
        write(out, 'items/ITEM_motel_key.svg', key_item()),
    ]
    return files
