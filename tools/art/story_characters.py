"""The story cast: six layered figures, each cut into the layers the story stage stacks
(body, head, eyes, nose, mouth, blush, sweat, extra). Hair, faces and outfits are drawn
here; the shared facial features come from face.py."""

from svg import (path, ellipse, circle, rect, group, lin, rad, fmt, limb, strand, cr, sym, mirror_d)
import face

CANVAS_W, CANVAS_H = 800, 1200
PIVOT = (400, 900)          # pixels from the top-left corner: the seat point of every figure
# Legs, skirts and coats run on to here, past the canvas's bottom edge: the seat sits 3 units
# above it, so the cut edge stays below the screen at every aspect from 5:4 to 21:9.
FLOOR = 1212
X0 = 400


def face_group(ch, items):
    fx, fy, k = ch['face']
    return group(items, transform='translate(%s %s) scale(%s)' % (fmt(fx), fmt(fy), fmt(k)))


def hair_defs(h, pid):
    return [lin(pid + 'hair', [(0, h['hi']), (0.25, h['base']), (0.8, h['base']), (1, h['shade'])],
                x1=0, y1=-140, x2=0, y2=90).replace('<linearGradient', '<linearGradient gradientUnits="userSpaceOnUse"'),
            lin(pid + 'hairback', [(0, h['shade']), (1, h['dark'])])]


def bangs_cap(crown, tips):
    """Hair cap with its fringe as one outline: crown points go over the head from the far
    temple to the near temple; tips alternate fringe tips (sharp) and notches (round), from the
    near side back to the far side."""
    pts = list(crown)
    for i, (x, y) in enumerate(tips):
        pts.append((x, y, 0) if i % 2 == 0 else (x, y))
    return cr(pts)


def hair_shadow(st, pid, shapes):
    """The fringe's shadow on the skin: the hair shapes again, shifted down, clipped to the face."""
    clip = '<clipPath id="%sfaceclip"><path d="%s"/></clipPath>' % (pid, face.face_shape(st))
    return [clip, group([group(shapes, transform='translate(3 9)', fill=st['skin_shade'])],
                        clip_path='url(#%sfaceclip)' % pid, opacity=0.85)]


def hair_items(h, pid, cap, strands, shine=True, back=False, lines=(), st=None):
    """Hair: strands (root, tip, width, bend[, curl]) first, so the cap hides their roots,
    then the cap, the strand lines and the shine band. With the skin style st, the cap also
    casts its shadow on the forehead."""
    fill = 'url(#%s%s)' % (pid, 'hairback' if back else 'hair')
    line = h['line']
    items = []
    if st is not None and cap:
        items += hair_shadow(st, pid, ['<path d="%s"/>' % cap])
    for s in strands:
        items.append(path(strand(*s), fill=fill, stroke=line, sw=2.6))
    if cap:
        items.append(path(cap, fill=fill, stroke=line, sw=3))
    for (x1, y1), (x2, y2), bend in lines:
        mx, my = (x1 + x2) / 2 + bend, (y1 + y2) / 2
        items.append(path('M%s %s Q%s %s %s %s' % (fmt(x1), fmt(y1), fmt(mx), fmt(my), fmt(x2), fmt(y2)),
                          stroke=line, sw=1.8, opacity=0.55))
    if shine and cap and not back:
        items.append('<clipPath id="%sshine"><path d="%s"/></clipPath>' % (pid, cap))
        band = h.get('shine', 'M-100 -104 Q0 -142 110 -100 L110 -86 l-8 14 l-9 -12 l-13 16 l-8 -15 l-12 10 l-9 -13 '
                              'l-14 18 l-8 -16 l-11 9 l-12 -12 l-10 15 l-9 -14 l-13 11 l-9 -12 l-9 9 l-8 -8 L-100 -86 Z')
        items.append(group([path(band, fill=h['hi'], opacity=0.65)], clip_path='url(#%sshine)' % pid))
    return items


def cloth_defs(pid, name, base, shade, light=None):
    return lin(pid + name, [(0, light or base), (0.6, base), (1, shade)])


def hand(x, y, skin, line, side=1, scale=1.0):
    s = scale
    pts = [(x - 15 * s, y - 6 * s), (x + 16 * s, y - 6 * s), (x + 21 * s, y + 30 * s), (x + 13 * s, y + 66 * s),
           (x - 2 * s, y + 74 * s), (x - 14 * s, y + 60 * s), (x - 19 * s, y + 28 * s)]
    if side < 0:
        pts = [(2 * x - px, py) for px, py in pts]
    thumb = strand((x - side * 12 * s, y + 10 * s), (x - side * 20 * s, y + 48 * s), 8 * s, -0.1 * side)
    return [path(cr(pts), fill=skin, stroke=line, sw=2.6),
            path(thumb, fill=skin, stroke=line, sw=2.2),
            path('M%s %s q%s 16 %s 34' % (fmt(x + side * 2 * s), fmt(y + 26 * s), fmt(side * 3 * s), fmt(side * 1 * s)),
                 stroke=line, sw=1.6, opacity=0.6)]


def neck(ch):
    st = ch['st']
    d = cr([(-25, 30, 0), (-24, 125, 0), (24, 125, 0), (21, 30, 0)])
    shadow = 'M-27 46 Q-6 84 24 44 L24 64 Q-4 100 -27 72 Z'
    w = ch.get('neck_w', 1.0)
    return face_group(ch, [group([path(d, fill=st['skin'], stroke=st['skin_line'], sw=3),
                                  path(shadow, fill=st['skin_shade'], opacity=0.9)],
                                 transform='scale(%s 1)' % fmt(w))])


def on_floor(a, b):
    """The point where the straight line from a through b reaches the floor."""
    (x1, y1), (x2, y2) = a[:2], b[:2]
    return (x2 + (x2 - x1) * (FLOOR - y2) / (y2 - y1), FLOOR)


def skirt(top_l, top_r, hem_r, hem_l):
    """A skirt or coat front: straight sides from the waist points through the old hem points
    (corners), going on to the floor; the shape above the old hem stays as it was drawn."""
    return cr([top_l, top_r, hem_r + (0,), on_floor(top_r, hem_r) + (0,), on_floor(top_l, hem_l) + (0,), hem_l + (0,)])


def hem_line(a, b):
    """A straight seam or fold from a through b, on to the floor."""
    c = on_floor(a, b)
    return 'M%s %s L%s %s L%s %s' % (fmt(a[0]), fmt(a[1]), fmt(b[0]), fmt(b[1]), fmt(c[0]), fmt(c[1]))


# ---------------------------------------------------------------------------------------------
# 3: June, the young woman who inherits the motel

JUNE_ST = dict(
    skin='#fde4d3', skin_shade='#f2bea8', skin_line='#a26453', lip='#b4555a',
    iris_dark='#5a2e12', iris_mid='#a0602a', iris_light='#f0b65a', lash='#3b1f14', brow='#6b3a22',
    eye_w=1.04, eye_h=1.05, slant=0.5, iris=1.08, lash_w=5.0,
    face_far=62, face_near=70, chin=(-11, 72), jaw=0.0, blush='#ff7d8c',
)
JUNE_HAIR = dict(base='#8c4a2c', shade='#6c3420', dark='#4e2414', hi='#c9814f', line='#4a2214')


def june_head(ponytail):
    def build(ch, pid):
        h = JUNE_HAIR
        crown = [(-82, -14), (-94, -74), (-66, -130), (0, -150), (66, -136), (98, -92), (94, -24)]
        tips = [(80, -8), (68, -46), (54, -22), (42, -52), (22, -14), (12, -50), (-8, -26), (-16, -54), (-34, -10),
                (-46, -44), (-70, -4)]
        cap = bangs_cap(crown, tips)
        lines = [((40, -120), (62, -52), -4), ((22, -126), (30, -58), -6), ((0, -128), (-6, -62), -8),
                 ((-20, -124), (-44, -56), -8)]
        if ponytail:
            locks = [((-74, -60), (-80, 26), 15, 0.06, 0.02), ((84, -56), (84, 8), 13, -0.05)]
        else:
            locks = [((-74, -66), (-84, 82), 20, 0.07, 0.03), ((-66, -50), (-60, 56), 12, 0.02),
                     ((86, -60), (98, 78), 20, -0.08, -0.03), ((74, -56), (72, 50), 12, -0.02)]
        items = []
        if ponytail:
            items += hair_items(h, pid, None, [((74, -104), (162, 104), 36, -0.24, 0.06),
                                              ((92, -98), (140, 136), 22, -0.14)], shine=False)
        items += face.head_skin(ch['st'], pid)
        items += hair_items(h, pid, cap, locks, lines=lines, st=ch['st'])
        if ponytail:
            items.append(path('M76 -118 q18 -10 30 6 q-10 14 -30 6 Z', fill='#2f8f8a', stroke='#1d5c59', sw=2))
        return hair_defs(h, pid) + face.skin_defs(ch['st'], pid), [face_group(ch, items)]
    return build


def june_back_hair(ch, pid, ponytail=False):
    if ponytail:
        return ''
    d = cr([(-90, -40), (-102, 30), (-98, 96), (-60, 108), (0, 110), (60, 108), (104, 96), (106, 30), (96, -40)])
    return face_group(ch, hair_items(JUNE_HAIR, pid, d, [], shine=False, back=True))


def june_torso(top=312):
    return cr(sym(X0, [(X0, top), (428, top), (488, 332), (506, 352), (502, 400), (494, 452), (478, 530),
                       (484, 580, 0), (X0, 586, 0)]))


def june_arms(fill, line, st, widths=(25, 20, 16), bare=False, sides=(1, -1)):
    items = []
    for side in sides:
        pts = [(X0 + side * 94, 362), (X0 + side * 114, 500), (X0 + side * 116, 630)]
        items += hand(pts[2][0], pts[2][1] - 6, st['skin'], st['skin_line'], side, 0.9)
        items.append(path(limb(pts, widths), fill=fill, stroke=line, sw=3))
        items.append(path('M%s %s q%s 8 %s 18' % (fmt(pts[1][0] - side * widths[1] * 0.5), fmt(pts[1][1] - 12),
                                                   fmt(side * 8), fmt(side * 10)), stroke=line, sw=1.8, opacity=0.5))
    return items


def june_legs(fill, line):
    items = []
    for side in (1, -1):
        items.append(path(limb([(X0 + side * 46, 730), (X0 + side * 50, 880), (X0 + side * 47, 1010)], [42, 33, 28], floor=FLOOR),
                          fill=fill, stroke=line, sw=3))
        items.append(path('M%s 940 q%s 12 0 26' % (fmt(X0 + side * 40), fmt(side * 10)), stroke=line, sw=1.8, opacity=0.5))
    return items


def june_body_main(ch, pid):
    st = ch['st']
    line, cl = st['skin_line'], '#8a6426'
    defs = hair_defs(JUNE_HAIR, pid) + [
        cloth_defs(pid, 'card', '#e8b24e', '#c98c2c', '#f4ca6c'),
        cloth_defs(pid, 'blouse', '#fffaf2', '#eadfd0'),
        cloth_defs(pid, 'skirt', '#4e6f9e', '#35507a', '#6283b2'),
        lin(pid + 'tights', [(0, '#4a3a4c'), (0.5, '#5c4a5e'), (1, '#3e3040')], x1=0, y1=0, x2=1, y2=0),
    ]
    items = [june_back_hair(ch, pid)]
    items += june_legs('url(#%stights)' % pid, '#2a2030')
    items += june_arms('url(#%scard)' % pid, cl, st)
    items.append(path(cr([(316, 560, 0), (484, 560, 0), (540, 770), (400, 786), (260, 770)]), fill='url(#%sskirt)' % pid,
                      stroke='#2c3f60', sw=3))
    for x in (336, 374, 426, 464):
        items.append(path('M%s 600 Q%s 700 %s 774' % (fmt(x), fmt(x + (x - 400) * 0.1), fmt(x + (x - 400) * 0.35)),
                          stroke='#2c3f60', sw=1.8, opacity=0.45))
    items.append(neck(ch))
    items.append(path(june_torso(), fill='url(#%sblouse)' % pid, stroke='#9d8f80', sw=3))
    items.append(path('M400 318 L388 368 L400 386 L412 368 Z', fill=st['skin'], stroke=line, sw=2))
    items.append(path(cr([(400, 386, 0), (364, 324), (382, 310), (404, 338, 0)]), fill='#ffffff', stroke='#9d8f80', sw=2.4))
    items.append(path(cr([(400, 386, 0), (436, 324), (418, 310), (396, 338, 0)]), fill='#ffffff', stroke='#9d8f80', sw=2.4))
    items.append(path('M400 340 L400 560', stroke='#d8ccbc', sw=1.6))
    panel = cr([(424, 314), (486, 330), (508, 354), (504, 420), (490, 500), (492, 590), (504, 668, 0),
                (440, 672, 0), (444, 560), (436, 440), (416, 350)])
    items.append(path(panel, fill='url(#%scard)' % pid, stroke=cl, sw=3))
    items.append(path(mirror_d(panel, X0), fill='url(#%scard)' % pid, stroke=cl, sw=3))
    items.append(path('M446 660 L502 660 M354 660 L298 660', stroke=cl, sw=2, opacity=0.6))
    for y in (470, 530, 590):
        items.append(circle(446 - (y - 470) * 0.01, y, 5, '#9a6a26'))
    # a pocket and the knit's ribbed cuffs
    items.append(path('M456 596 L492 596 L494 630 L458 630 Z', stroke=cl, sw=2, opacity=0.6))
    for side in (1, -1):
        items.append(path('M%s 606 l%s 4' % (fmt(X0 + side * 100), fmt(side * 34)), stroke=cl, sw=5, opacity=0.3))
    return defs, items


def june_body_casual(ch, pid, sides=(1, -1)):
    """The work outfit; sides picks the arms drawn hanging (a pose draws the others)."""
    st = ch['st']
    line, cl = st['skin_line'], '#1f5e5a'
    defs = hair_defs(JUNE_HAIR, pid) + [
        cloth_defs(pid, 'polo', '#3aa39c', '#26807a', '#52b8b0'),
        cloth_defs(pid, 'jeans', '#3d5a86', '#2a4066', '#4c6b99'),
        cloth_defs(pid, 'apron', '#f6efe4', '#ddd0bd'),
    ]
    items = []
    for side in (1, -1):
        items.append(path(limb([(X0 + side * 50, 600), (X0 + side * 54, 820), (X0 + side * 50, 1010)], [56, 40, 33], floor=FLOOR),
                          fill='url(#%sjeans)' % pid, stroke='#22344f', sw=3))
    items.append(path(cr([(318, 560, 0), (482, 560, 0), (498, 650), (470, 700), (400, 704), (330, 700), (302, 650)]),
                      fill='url(#%sjeans)' % pid, stroke='#22344f', sw=3))
    items += june_arms(st['skin'], line, st, widths=(20, 16, 13), sides=sides)
    for side in sides:
        items.append(path(limb([(X0 + side * 92, 356), (X0 + side * 102, 410), (X0 + side * 106, 440)], [28, 26, 24]),
                          fill='url(#%spolo)' % pid, stroke=cl, sw=3))
    items.append(neck(ch))
    items.append(path(june_torso(310), fill='url(#%spolo)' % pid, stroke=cl, sw=3))
    items.append(path('M400 316 L392 368 L400 378 L408 368 Z', fill=st['skin'], stroke=line, sw=2))
    items.append(path(cr([(400, 330, 0), (362, 318), (374, 300), (404, 318, 0)]), fill='#52b8b0', stroke=cl, sw=2.4))
    items.append(path(cr([(400, 330, 0), (438, 318), (426, 300), (396, 318, 0)]), fill='#52b8b0', stroke=cl, sw=2.4))
    items.append(circle(400, 390, 4, '#e8f4f2'))
    items.append(circle(400, 410, 4, '#e8f4f2'))
    # apron tied at the waist, a name tag on the chest
    items.append(path(cr([(326, 536, 0), (474, 536, 0), (488, 740), (400, 752), (312, 740)]), fill='url(#%sapron)' % pid,
                      stroke='#a4957f', sw=3))
    items.append(path('M318 528 L482 528 L484 546 L316 546 Z', fill='#d46a4a', stroke='#8c3f2a', sw=2))
    items.append(path('M354 618 L446 618 L446 676 L354 676 Z', stroke='#a4957f', sw=2.2, opacity=0.8))
    items.append(rect(430, 398, 48, 22, '#fff6d8', rx=4, stroke='#b08a3c', stroke_width=2))
    items.append(path('M437 410 l12 0 M453 410 l18 0', stroke='#7a5a2a', sw=2.4))
    return defs, items


def june_extra(ch, pid):
    # a small enamel star clip on the near side of her fringe
    star = 'M0 -12 L3.5 -4 L12 -3.5 L5.5 2 L7.5 10.5 L0 6 L-7.5 10.5 L-5.5 2 L-12 -3.5 L-3.5 -4 Z'
    return [], [face_group(ch, [group([path(star, fill='#ffd45c', stroke='#b07a1c', sw=2),
                                       circle(-2, -2, 2.4, '#fff7d6')], transform='translate(70 -86) rotate(18)')])]


# ---------------------------------------------------------------------------------------------
# Shared pieces of the grown-up figures

def torso(top, w=1.0, waist=1.0, length=336):
    def X(x):
        return X0 + (x - X0) * w
    k = length / 336.0
    return cr(sym(X0, [(X0, top), (X(432), top), (X(500), top + 20), (X(528), top + 48), (X(524), top + 104),
                       (X0 + (510 - X0) * w * waist, top + 176 * k), (X0 + (496 - X0) * w * waist, top + 262 * k),
                       (X0 + (500 - X0) * w * waist, top + length, 0), (X0, top + length + 6, 0)]))


def arms(top, w, fill, line, st, widths=(30, 25, 19), spread=1.0, hands=True, poses=('down', 'down'), front=None,
         pocket_y=330):
    """Both arms, the viewer's right one first. Poses: 'down' (hanging, hand at the thigh),
    'pocket' (elbow out, hand hidden in a pocket under the jacket), 'front' (forearm across the
    waist, hands meeting in front; those pieces go to the front list, to be drawn last)."""
    items = []
    for side, pose in zip((1, -1), poses):
        sh = (X0 + side * 110 * w, top + 54)
        if pose == 'pocket':
            pts = [sh, (X0 + side * (150 * w + 6 * spread), top + 210), (X0 + side * 100 * w, top + pocket_y)]
            items.append(path(limb(pts, [widths[0], widths[1] + 1, widths[2] + 2]), fill=fill, stroke=line, sw=3))
        elif pose == 'front':
            el = (X0 + side * (124 * w + 4 * spread), top + 200)
            items.append(path(limb([sh, ((sh[0] + el[0]) / 2, (sh[1] + el[1]) / 2), el], [widths[0], widths[0] - 2, widths[1]]),
                              fill=fill, stroke=line, sw=3))
            wr = (X0 + side * 20, top + 296 + (6 if side > 0 else 0))
            fore = [el, ((el[0] + wr[0]) / 2 + side * 10, (el[1] + wr[1]) / 2 + 26), wr]
            target = front if front is not None else items
            if hands:
                target += hand(wr[0] - side * 14, wr[1] - 4, st['skin'], st['skin_line'], -side, 1.0)
            target.append(path(limb(fore, [widths[1], widths[1] - 1, widths[2]]), fill=fill, stroke=line, sw=3))
            continue
        else:
            pts = [sh, (X0 + side * (128 * w + 6 * spread), top + 200), (X0 + side * (132 * w + 10 * spread), top + 330)]
            if hands:
                items += hand(pts[2][0], pts[2][1] - 6, st['skin'], st['skin_line'], side, 1.05)
            items.append(path(limb(pts, widths), fill=fill, stroke=line, sw=3))
        items.append(path('M%s %s q%s 8 %s 20' % (fmt(pts[1][0] - side * widths[1] * 0.5), fmt(pts[1][1] - 14),
                                                   fmt(side * 9), fmt(side * 12)), stroke=line, sw=1.8, opacity=0.5))
    return items


def legs(top, fill, line, spread=58, widths=(60, 46, 40)):
    items = [path(cr([(X0 - spread - widths[0] + 4, top - 40, 0), (X0 + spread + widths[0] - 4, top - 40, 0),
                      (X0 + spread + widths[0] - 2, top + 60), (X0, top + 90), (X0 - spread - widths[0] + 2, top + 60)]),
                  fill=fill, stroke=line, sw=3)]
    for side in (1, -1):
        items.append(path(limb([(X0 + side * spread, top), (X0 + side * (spread + 4), top + 200), (X0 + side * spread, 1012)],
                               list(widths), floor=FLOOR), fill=fill, stroke=line, sw=3))
        items.append(path('M%s %s q%s 30 %s 70' % (fmt(X0 + side * (spread - 20)), fmt(top + 120), fmt(side * 6), fmt(side * 2)),
                          stroke=line, sw=1.8, opacity=0.4))
    items.append(path(cr([(X0 - spread - widths[0] + 6, top - 30, 0), (X0 + spread + widths[0] - 6, top - 30, 0),
                          (X0 + spread + widths[0] - 8, top + 30), (X0, top + 50), (X0 - spread - widths[0] + 8, top + 30)]),
                      fill=fill))
    items.append(path('M%s %s L%s %s' % (fmt(X0 + 4), fmt(top - 30), fmt(X0 + 2), fmt(top + 66)), stroke=line, sw=1.8, opacity=0.6))
    return items


def open_front(top, w, fill, line, inner_x=22, hem=None, lapel=None):
    """The two panels of an open jacket or coat over the torso."""
    hem = hem or top + 340
    def X(x):
        return X0 + (x - X0) * w
    panel = cr([(X0 + 26, top + 2), (X(500), top + 18), (X(530), top + 48), (X(528), top + 110), (X(514), top + 200),
                (X(516), hem - 60), (X(522), hem, 0), (X0 + inner_x + 10, hem + 4, 0), (X0 + inner_x + 6, top + 220),
                (X0 + inner_x, top + 110)])
    items = [path(panel, fill=fill, stroke=line, sw=3), path(mirror_d(panel, X0), fill=fill, stroke=line, sw=3)]
    if lapel:
        lp = cr([(X0 + 26, top + 2, 0), (X0 + 58, top + 20), (X0 + 74, top + 70, 0), (X0 + 52, top + 92, 0),
                 (X0 + inner_x + 6, top + 200, 0), (X0 + inner_x, top + 110)])
        items += [path(lp, fill=lapel, stroke=line, sw=2.6), path(mirror_d(lp, X0), fill=lapel, stroke=line, sw=2.6)]
    return items


def collar_v(top, depth, skin, line):
    return path('M%s %s L%s %s L%s %s Z' % (fmt(X0 - 24), fmt(top + 2), fmt(X0), fmt(top + depth), fmt(X0 + 24), fmt(top + 2)),
                fill=skin, stroke=line, sw=2.2)


# ---------------------------------------------------------------------------------------------
# 5: Ye, a broad-shouldered mechanic who fixes what rolls in off the highway

YE_ST = dict(
    skin='#e9b892', skin_shade='#cf9470', skin_line='#7e4a32', lip='#9a5044',
    iris_dark='#2e1a0e', iris_mid='#6a3e1c', iris_light='#c48a48', lash='#1e140f', brow='#1e1510',
    eye_w=1.0, eye_h=0.82, slant=2.0, iris=1.0, lash_w=4.6, brow_w=6.5, brow_h=0.8, crease=False,
    face_far=64, face_near=74, chin=(-10, 80), jaw=0.9, nose=1.35, mouth_y=3, blush='#e8705e',
)
YE_HAIR = dict(base='#2a2630', shade='#1c1a22', dark='#121016', hi='#5a5468', line='#0e0c12')


def ye_head(ch, pid):
    h = YE_HAIR
    crown = [(-80, -22), (-92, -84), (-70, -138), (-10, -164), (64, -152), (98, -104), (92, -28)]
    tips = [(88, -40), (74, -70), (56, -44), (44, -80), (20, -50), (8, -84), (-18, -44), (-32, -78), (-70, -34)]
    tufts = [((-20, -140), (-46, -172), 20, 0.12), ((12, -146), (14, -178), 22, 0.1), ((42, -140), (70, -168), 20, -0.08),
             ((70, -124), (104, -140), 16, -0.1), ((-54, -118), (-92, -130), 16, 0.1), ((-80, -60), (-92, -20), 12, 0.05)]
    lines = [((30, -140), (44, -80), -6), ((0, -146), (8, -84), -6), ((-26, -140), (-32, -78), -6)]
    items = face.head_skin(ch['st'], pid)
    # stubble shade along the jaw
    items.append(path('M-56 40 C-44 70 -20 84 -8 82 C10 82 40 66 60 40 C40 58 14 70 -8 70 C-28 70 -44 58 -56 40 Z',
                      fill='#6a5a54', opacity=0.18))
    items += hair_items(h, pid, bangs_cap(crown, tips), tufts, lines=lines, st=ch['st'])
    return hair_defs(h, pid) + face.skin_defs(ch['st'], pid), [face_group(ch, items)]


def ye_body(kind, with_arms=True):
    def build(ch, pid):
        st = ch['st']
        top, w = 314, 1.16
        line = st['skin_line']
        defs = [cloth_defs(pid, 'jeans', '#3a4760', '#262f42', '#4a5a78'),
                cloth_defs(pid, 'jacket', '#6f7a46', '#4f5a30', '#84905a'),
                cloth_defs(pid, 'tee', '#f7f5ef', '#d9d6cc'),
                cloth_defs(pid, 'black', '#33343c', '#1f2026', '#44464f'),
                '<pattern id="%splaid" width="36" height="36" patternUnits="userSpaceOnUse">'
                '<rect width="36" height="36" fill="#b8372f"/><rect width="36" height="12" y="12" fill="#8a2421" opacity="0.8"/>'
                '<rect width="12" height="36" x="12" fill="#8a2421" opacity="0.6"/>'
                '<rect width="36" height="3" y="30" fill="#1e1616" opacity="0.5"/><rect width="3" height="36" x="30" fill="#1e1616" opacity="0.5"/>'
                '</pattern>' % pid]
        items = legs(top + 336, 'url(#%sjeans)' % pid, '#1a2030', spread=64, widths=(66, 50, 44))
        items.append(rect(X0 - 150, top + 322, 300, 22, '#4a3426', rx=4, stroke='#2a1c14', stroke_width=2))
        items.append(rect(X0 - 18, top + 320, 36, 26, '#c8b27a', rx=3, stroke='#7a6a40', stroke_width=2))
        outer = 'url(#%sjacket)' % pid if kind == 'main' else 'url(#%splaid)' % pid
        oline = '#3a4222' if kind == 'main' else '#5e1a18'
        inner = 'url(#%stee)' % pid if kind == 'main' else 'url(#%sblack)' % pid
        if with_arms:
            items += arms(top, w, outer, oline, st, widths=(34, 29, 23), poses=('pocket', 'pocket'))
        items.append(neck(ch))
        items.append(path(torso(top, w, waist=0.92), fill=inner, stroke='#6a665c' if kind == 'main' else '#111', sw=3))
        items.append(path('M%s %s Q%s %s %s %s' % (fmt(X0 - 30), fmt(top + 4), fmt(X0), fmt(top + 34), fmt(X0 + 30), fmt(top + 4)),
                          fill=st['skin'], stroke=line, sw=2.4))
        items += open_front(top, w, outer, oline, inner_x=40 if kind == 'main' else 34)
        if kind == 'main':
            for side in (1, -1):
                x = X0 + side * 96
                items.append(rect(x - 30, top + 120, 60, 48, '#606b3c', rx=4, stroke='#3a4222', stroke_width=2.4))
                items.append(path('M%s %s l60 0' % (fmt(x - 30), fmt(top + 136)), stroke='#3a4222', sw=2.2))
            items.append(path('M%s %s Q%s %s %s %s' % (fmt(X0 - 60), fmt(top + 2), fmt(X0), fmt(top - 14), fmt(X0 + 60), fmt(top + 2)),
                              fill='#84905a', stroke='#3a4222', sw=2.6))
        else:
            for side in (1, -1):
                items.append(path('M%s %s l%s 0 l0 40 l%s 0 Z' % (fmt(X0 + side * 60), fmt(top + 110), fmt(side * 56), fmt(-side * 56)),
                                  fill='url(#%splaid)' % pid, stroke='#5e1a18', sw=2.4))
            for y in (top + 160, top + 220, top + 280):
                items.append(circle(X0 + 46, y, 4.5, '#f2e6d8'))
        return defs, items
    return build


def ye_extra(ch, pid):
    # a plaster across the bridge of his nose
    return [], [face_group(ch, [group([rect(-16, -6, 32, 12, '#f4d2b0', rx=5, stroke='#b58a66', stroke_width=1.8),
                                       rect(-5, -5, 10, 10, '#e6bc96', rx=2)], transform='translate(46 34) rotate(-18)')])]


def curly_hair(h, pid, cap, bumps, curls, swirls=(), st=None):
    fill = 'url(#%shair)' % pid
    items = hair_shadow(st, pid, [circle(x, y, r, 'inherit') for x, y, r in curls]) if st else []
    items += [circle(x, y, r, fill, stroke=h['line'], stroke_width=2.8) for x, y, r in bumps]
    items.append(path(cap, fill=fill))
    items += [circle(x, y, r, fill, stroke=h['line'], stroke_width=2.6) for x, y, r in curls]
    for x, y, r in swirls:
        items.append(path('M%s %s a%s %s 0 1 1 %s %s' % (fmt(x - r), fmt(y), fmt(r), fmt(r), fmt(r * 1.4), fmt(r * 0.8)),
                          stroke=h['line'], sw=1.8, opacity=0.55))
    items.append('<clipPath id="%sshine"><path d="%s"/></clipPath>' % (pid, cap))
    items.append(group([path('M-100 -112 Q0 -152 110 -108 L110 -98 Q0 -136 -100 -100 Z', fill=h['hi'], opacity=0.45)],
                       clip_path='url(#%sshine)' % pid))
    return items


def freckles():
    return [circle(x, y, 1.8, '#c98a6a', opacity=0.7) for x, y in
            ((-44, 22), (-36, 26), (-48, 30), (-28, 24), (20, 24), (30, 28), (40, 22), (26, 32), (46, 30))]


# ---------------------------------------------------------------------------------------------
# 6: Kit, a travelling musician with a guitar and a grin

KIT_ST = dict(
    skin='#fde6d6', skin_shade='#f0c2aa', skin_line='#a5685a', lip='#b45a58',
    iris_dark='#1f4a2a', iris_mid='#3f8a4a', iris_light='#a8e07a', lash='#3a2016', brow='#8a3a1c',
    eye_w=1.02, eye_h=0.98, slant=-1.0, iris=1.1, lash_w=4.6, brow_w=5.0,
    face_far=63, face_near=72, chin=(-9, 76), jaw=0.25, blush='#ff7f7f', skin_marks=freckles(),
)
KIT_HAIR = dict(base='#b4502a', shade='#8a3a1c', dark='#5e240e', hi='#e8925a', line='#4e1e0c')


def kit_head(ch, pid):
    h = KIT_HAIR
    cap = cr([(-84, -18), (-96, -80), (-70, -136), (0, -156), (70, -142), (100, -96), (96, -22), (60, -46), (0, -58), (-60, -44)])
    bumps = [(-86, -8, 18), (-98, -46, 22), (-92, -94, 24), (-62, -130, 26), (-20, -150, 27), (26, -150, 27), (66, -132, 26),
             (96, -96, 24), (104, -52, 21), (96, -14, 17)]
    curls = [(-66, -40, 15), (-42, -50, 17), (-14, -56, 18), (16, -54, 18), (44, -48, 17), (70, -36, 15)]
    swirls = [(-40, -100, 10), (10, -118, 11), (56, -96, 10), (-70, -76, 9), (80, -64, 9)]
    items = face.head_skin(ch['st'], pid) + curly_hair(h, pid, cap, bumps, curls, swirls, st=ch['st'])
    return hair_defs(h, pid) + face.skin_defs(ch['st'], pid), [face_group(ch, items)]


def kit_body(ch, pid, with_arms=True):
    st = ch['st']
    top, w = 318, 1.02
    defs = [cloth_defs(pid, 'denim', '#7aa3d4', '#5479aa', '#92b8e2'), cloth_defs(pid, 'hood', '#d8444a', '#a82c34', '#ea5e60'),
            cloth_defs(pid, 'pants', '#3b3a44', '#26252c', '#4a4956')]
    items = legs(top + 330, 'url(#%spants)' % pid, '#17161c', spread=52, widths=(54, 42, 36))
    if with_arms:
        items += arms(top, w, 'url(#%sdenim)' % pid, '#34507a', st, widths=(29, 24, 19), poses=('down', 'pocket'), pocket_y=290)
    items.append(path(cr([(X0 - 74, top + 10), (X0 - 40, top - 24), (X0 + 40, top - 24), (X0 + 76, top + 10), (X0, top + 44)]),
                      fill='#b8343a', stroke='#6e1a20', sw=3))
    items.append(neck(ch))
    items.append(path(torso(top, w, waist=0.95, length=330), fill='url(#%shood)' % pid, stroke='#6e1a20', sw=3))
    items.append(path('M%s %s Q%s %s %s %s' % (fmt(X0 - 34), fmt(top + 4), fmt(X0), fmt(top + 44), fmt(X0 + 34), fmt(top + 4)),
                      fill='#b8343a', stroke='#6e1a20', sw=2.6))
    for dx in (-14, 14):
        items.append(path('M%s %s q%s 50 %s 96' % (fmt(X0 + dx), fmt(top + 30), fmt(dx * 0.3), fmt(dx * 0.2)), stroke='#f4efe6', sw=3))
    items += open_front(top, w, 'url(#%sdenim)' % pid, '#34507a', inner_x=36, hem=top + 300)
    for side in (1, -1):
        x = X0 + side * 92
        items.append(rect(x - 28, top + 110, 56, 44, '#6b93c4', rx=3, stroke='#34507a', stroke_width=2.2))
        items.append(circle(x, top + 124, 4, '#d9c27a'))
    items.append(path(cr([(X0 - 34, top - 6), (X0 - 76, top + 2), (X0 - 120, top + 30, 0), (X0 - 86, top + 40), (X0 - 40, top + 22)]),
                      fill='#92b8e2', stroke='#34507a', sw=2.6))
    items.append(path(cr([(X0 + 34, top - 6), (X0 + 76, top + 2), (X0 + 120, top + 30, 0), (X0 + 86, top + 40), (X0 + 40, top + 22)]),
                      fill='#92b8e2', stroke='#34507a', sw=2.6))
    # guitar strap across the chest, with a pin or two
    items.append(path('M%s %s L%s %s L%s %s L%s %s Z' % (fmt(X0 + 96), fmt(top + 20), fmt(X0 + 126), fmt(top + 36),
                                                         fmt(X0 - 104), fmt(top + 330), fmt(X0 - 134), fmt(top + 312)),
                      fill='#6a3e24', stroke='#3a2010', sw=2.6))
    items.append(path('M%s %s L%s %s' % (fmt(X0 + 104), fmt(top + 34), fmt(X0 - 116), fmt(top + 316)), stroke='#d9b27a', sw=1.6,
                      stroke_dasharray='6 6'))
    items.append(circle(X0 + 40, top + 118, 9, '#ffd45c', stroke='#a6781c', stroke_width=2))
    items.append(path('M%s %s l-4 6 l8 0 Z' % (fmt(X0 + 40), fmt(top + 112)), fill='#a6781c'))
    return defs, items


def kit_extra(ch, pid):
    # a guitar-pick earring on the near ear
    R = ch['st']['face_near']
    return [], [face_group(ch, [path('M%s 30 l0 8' % fmt(R + 6), stroke='#8c8c96', sw=1.6),
                                path('M%s 38 l9 0 l-4.5 12 Z' % fmt(R + 1.5), fill='#4aa3d8', stroke='#1f5c88', sw=1.6)])]


# ---------------------------------------------------------------------------------------------
# 7: Lam, a composed lawyer passing through in a pressed suit

LAM_ST = dict(
    skin='#f7dfcf', skin_shade='#e6bda8', skin_line='#93604e', lip='#a5564e',
    iris_dark='#1e2a3e', iris_mid='#44607e', iris_light='#a4c4e0', lash='#14161e', brow='#1e2230',
    eye_w=1.0, eye_h=0.76, slant=4.0, iris=0.96, lash_w=4.4, brow_w=4.4, brow_h=0.85, brow_arch=-1,
    face_far=60, face_near=68, chin=(-12, 82), jaw=0.35, nose=1.3, mouth_y=4, blush='#f08080',
)
LAM_HAIR = dict(base='#28304a', shade='#1a2034', dark='#10141f', hi='#5a6a92', line='#0c0f18')


def lam_head(ch, pid):
    h = LAM_HAIR
    crown = [(-78, -18), (-90, -80), (-66, -134), (0, -156), (66, -144), (96, -100), (90, -10)]
    tips = [(84, -2), (74, -52), (58, -34), (48, -66), (18, -40), (10, -72), (-22, -30), (-14, -66), (-50, -18),
            (-48, -54), (-76, -14)]
    locks = [((-70, -60), (-74, 10), 14, 0.04), ((82, -70), (84, 12), 14, -0.04)]
    lines = [((50, -148), (48, -66), -6), ((30, -150), (10, -72), -14), ((20, -150), (-14, -66), -18), ((10, -148), (-48, -54), -20),
             ((66, -128), (74, -52), -4)]
    items = face.head_skin(ch['st'], pid) + hair_items(h, pid, bangs_cap(crown, tips), locks, lines=lines, st=ch['st'])
    return hair_defs(h, pid) + face.skin_defs(ch['st'], pid), [face_group(ch, items)]


def lam_body(ch, pid, with_arms=True):
    st = ch['st']
    top, w = 310, 1.1
    defs = [cloth_defs(pid, 'suit', '#3a4566', '#262e48', '#4c5880'), cloth_defs(pid, 'shirt', '#fbfcff', '#dde2ec')]
    items = legs(top + 336, 'url(#%ssuit)' % pid, '#151a2a', spread=56, widths=(58, 44, 38))
    if with_arms:
        items += arms(top, w, 'url(#%ssuit)' % pid, '#151a2a', st, widths=(30, 25, 19), poses=('pocket', 'down'))
    items.append(neck(ch))
    items.append(path(torso(top, w, waist=0.9), fill='url(#%sshirt)' % pid, stroke='#7c8296', sw=3))
    items.append(path(cr([(X0 - 26, top - 4, 0), (X0 - 36, top + 22, 0), (X0, top + 34, 0), (X0 + 36, top + 22, 0), (X0 + 26, top - 4, 0)]),
                      fill='#ffffff', stroke='#7c8296', sw=2.4))
    items.append(path('M%s %s L%s %s L%s %s L%s %s L%s %s Z' % (fmt(X0 - 9), fmt(top + 30), fmt(X0 + 9), fmt(top + 30), fmt(X0 + 14),
                                                                fmt(top + 200), fmt(X0), fmt(top + 220), fmt(X0 - 14), fmt(top + 200)),
                      fill='#2f7f86', stroke='#174a50', sw=2.4))
    items.append(path('M%s %s l18 0 l-4 14 l-10 0 Z' % (fmt(X0 - 9), fmt(top + 24)), fill='#3a9aa2', stroke='#174a50', sw=2))
    items += open_front(top, w, 'url(#%ssuit)' % pid, '#151a2a', inner_x=30, hem=top + 360, lapel='#44507a')
    items.append(path('M%s %s L%s %s' % (fmt(X0 + 30), fmt(top + 240), fmt(X0 + 30), fmt(top + 360)), stroke='#151a2a', sw=2))
    items.append(circle(X0 + 42, top + 262, 5, '#1a1f30'))
    items.append(path('M%s %s l34 -4 l0 10 l-34 4 Z' % (fmt(X0 - 104), fmt(top + 100)), fill='#f4f6fa', stroke='#7c8296', sw=1.6))
    return defs, items


def lam_extra(ch, pid):
    line = '#4a4f5e'
    fx, fy, fw = face.FAR_EYE
    nx, ny, nw = face.NEAR_EYE
    items = [rect(fx - fw / 2 - 6, fy - 14, fw + 12, 28, '#dfe8ff', rx=6, fill_opacity=0.14, stroke=line, stroke_width=2.6),
             rect(nx - nw / 2 - 6, ny - 15, nw + 12, 30, '#dfe8ff', rx=6, fill_opacity=0.14, stroke=line, stroke_width=2.6),
             path('M%s %s Q%s %s %s %s' % (fmt(fx + fw / 2 + 6), fmt(fy - 6), fmt((fx + nx) / 2 + 6), fmt(fy - 10),
                                           fmt(nx - nw / 2 - 6), fmt(ny - 6)), stroke=line, sw=2.4),
             path('M%s %s L%s %s' % (fmt(nx + nw / 2 + 6), fmt(ny - 8), fmt(ch['st']['face_near'] + 2), fmt(ny - 10)), stroke=line, sw=2.4),
             path('M%s %s l10 -10' % (fmt(nx + 4), fmt(ny + 8)), stroke='#ffffff', sw=2.4, opacity=0.7)]
    return [], [face_group(ch, items)]


# ---------------------------------------------------------------------------------------------
# 10: White, a quiet drifter with silver hair and a long coat

WHITE_ST = dict(
    skin='#fbe9e4', skin_shade='#eccac4', skin_line='#9a6a6e', lip='#b0626c',
    iris_dark='#3a2a5e', iris_mid='#7a5cae', iris_light='#d6c4f4', lash='#3a3448', brow='#9a96ae',
    eye_w=1.0, eye_h=0.84, slant=1.5, iris=1.02, lash_w=4.4, brow_w=3.8,
    face_far=61, face_near=69, chin=(-11, 80), jaw=0.2, mouth_y=2, blush='#f48a9a',
)
WHITE_HAIR = dict(base='#e4e3ee', shade='#bcb8d0', dark='#9a95b4', hi='#ffffff', line='#6e6888')


def white_head(ch, pid):
    h = WHITE_HAIR
    crown = [(-82, -14), (-94, -80), (-68, -136), (0, -156), (68, -144), (100, -100), (94, -16)]
    tips = [(88, 10), (72, -40), (56, -4), (42, -50), (20, -18), (6, -56), (-12, -20), (-30, -52), (-58, 0), (-66, -40), (-84, 4)]
    locks = [((-78, -50), (-88, 150), 22, 0.06, 0.02), ((-68, -40), (-62, 110), 14, 0.02),
             ((84, -50), (96, 120), 20, -0.06), ((74, -40), (72, 80), 12, -0.02)]
    items = face.head_skin(ch['st'], pid) + hair_items(h, pid, bangs_cap(crown, tips), locks, st=ch['st'],
                                                       lines=[((40, -140), (42, -50), -8), ((10, -146), (6, -56), -10),
                                                              ((-20, -140), (-30, -52), -10)])
    return hair_defs(h, pid) + face.skin_defs(ch['st'], pid), [face_group(ch, items)]


def white_body(ch, pid):
    st = ch['st']
    top, w = 312, 1.06
    defs = [cloth_defs(pid, 'coat', '#d2d4e0', '#a8abbe', '#e6e8f2'), cloth_defs(pid, 'knit', '#3e3a50', '#2a2738'),
            cloth_defs(pid, 'scarf', '#7a466f', '#56304e', '#92588a'), cloth_defs(pid, 'pants', '#34323e', '#222129')]
    back = cr([(-96, -40), (-104, 60), (-100, 170), (0, 180), (100, 170), (106, 60), (96, -40)])
    items = [face_group(ch, hair_items(WHITE_HAIR, pid, back, [], shine=False, back=True))]
    items += legs(top + 380, 'url(#%spants)' % pid, '#121118', spread=52, widths=(52, 40, 35))
    items.append(path(skirt((X0 - 140, top + 300), (X0 + 140, top + 300), (X0 + 160, 1012), (X0 - 160, 1012)),
                      fill='url(#%scoat)' % pid, stroke='#5e6078', sw=3))
    items.append(path(hem_line((X0 - 30, top + 320), (X0 - 60, 1012)) + ' ' + hem_line((X0 + 30, top + 320), (X0 + 60, 1012)),
                      stroke='#5e6078', sw=3))
    items.append(path(cr([(X0 - 28, top + 330, 0), (X0 + 28, top + 330, 0), (X0 + 58, 1012, 0),
                          on_floor((X0 + 28, top + 330), (X0 + 58, 1012)) + (0,),
                          on_floor((X0 - 28, top + 330), (X0 - 58, 1012)) + (0,), (X0 - 58, 1012, 0)]),
                      fill='url(#%spants)' % pid))
    items += arms(top, w, 'url(#%scoat)' % pid, '#5e6078', st, widths=(30, 26, 21))
    items.append(neck(ch))
    items.append(path(torso(top, w, waist=0.92), fill='url(#%sknit)' % pid, stroke='#15131c', sw=3))
    items += open_front(top, w, 'url(#%scoat)' % pid, '#5e6078', inner_x=30, hem=top + 360)
    # the scarf: a wrap round the neck and two ends falling on the near side
    items.append(path(cr([(X0 - 70, top - 8), (X0 - 30, top - 30), (X0 + 40, top - 30), (X0 + 78, top - 4), (X0 + 60, top + 30),
                          (X0, top + 40), (X0 - 60, top + 28)]), fill='url(#%sscarf)' % pid, stroke='#3e1f3c', sw=3))
    items.append(path(cr([(X0 + 20, top + 20), (X0 + 60, top + 24), (X0 + 70, top + 200), (X0 + 78, top + 236, 0),
                          (X0 + 34, top + 240, 0), (X0 + 30, top + 120)]), fill='url(#%sscarf)' % pid, stroke='#3e1f3c', sw=3))
    for y in (top + 220, top + 230):
        items.append(path('M%s %s l40 0' % (fmt(X0 + 36), fmt(y)), stroke='#c89ac0', sw=2))
    items.append(path('M%s %s Q%s %s %s %s' % (fmt(X0 - 50), fmt(top + 4), fmt(X0), fmt(top + 20), fmt(X0 + 60), fmt(top + 2)),
                      stroke='#3e1f3c', sw=1.8, opacity=0.6))
    # the low ponytail, brought forward over the near shoulder
    tail = [((64, 70), (118, 330), 24, -0.08, 0.03), ((74, 80), (142, 300), 15, -0.12)]
    items.append(face_group(ch, hair_items(WHITE_HAIR, pid, None, tail, shine=False)
                            + [path('M52 84 q18 -12 32 2 q-14 14 -32 4 Z', fill='#6e3f6a', stroke='#3e1f3c', sw=2)]))
    defs += hair_defs(WHITE_HAIR, pid)
    return defs, items


def white_extra(ch, pid):
    R = ch['st']['face_near']
    feather = strand((R + 8, 40), (R + 12, 84), 7, 0.05)
    return [], [face_group(ch, [path('M%s 30 l0 12' % fmt(R + 8), stroke='#a8a8b8', sw=1.6),
                                path(feather, fill='#e8eaf4', stroke='#7e7e96', sw=1.6),
                                path('M%s 44 L%s 82' % (fmt(R + 8), fmt(R + 11)), stroke='#7e7e96', sw=1.2)])]


# ---------------------------------------------------------------------------------------------
# 12: Marge, the motel's oldest regular, who has known the place for forty years

MARGE_ST = dict(
    skin='#f6d2bc', skin_shade='#e4ad94', skin_line='#9a5e4a', lip='#b8505a',
    iris_dark='#3a2416', iris_mid='#7a5030', iris_light='#c8a070', lash='#4a3228', brow='#8a8490',
    eye_w=0.94, eye_h=0.78, slant=-1.5, iris=0.92, lash_w=4.0, brow_w=4.2,
    face_far=66, face_near=75, chin=(-8, 74), jaw=0.45, nose=1.2, mouth_y=3, blush='#f08070',
    skin_marks=[path('M-30 40 Q-36 52 -30 62', stroke='#c98a74', sw=2, opacity=0.7),
                path('M14 40 Q22 52 16 62', stroke='#c98a74', sw=2, opacity=0.7),
                path('M58 6 l8 -3 M58 12 l8 2', stroke='#c98a74', sw=1.6, opacity=0.7)],
)
MARGE_HAIR = dict(base='#cfccd6', shade='#a8a4b4', dark='#88849a', hi='#f4f2fa', line='#6a6478')


def marge_head(ch, pid):
    h = MARGE_HAIR
    cap = cr([(-84, -10), (-96, -76), (-70, -130), (0, -146), (70, -134), (100, -90), (96, -10), (60, -44), (0, -54), (-60, -40)])
    bumps = [(-86, -4, 16), (-98, -42, 20), (-92, -88, 22), (-62, -120, 22), (-20, -138, 22), (24, -138, 22), (64, -122, 22),
             (94, -88, 22), (102, -46, 20), (96, -6, 16)]
    curls = [(-64, -36, 14), (-40, -46, 16), (-12, -52, 16), (18, -50, 16), (46, -44, 15), (70, -32, 13)]
    bun = [circle(44, -152, 40, h['base'], stroke=h['line'], stroke_width=2.8),
           path('M18 -160 a26 26 0 0 1 48 -10 M24 -140 a22 22 0 0 1 40 4', stroke=h['line'], sw=1.8, opacity=0.5)]
    items = bun + face.head_skin(ch['st'], pid) + curly_hair(h, pid, cap, bumps, curls, [(-40, -94, 9), (14, -110, 10), (60, -88, 9)], st=ch['st'])
    items.append(path('M20 -176 l30 16', stroke='#c0394a', sw=5))
    return hair_defs(h, pid) + face.skin_defs(ch['st'], pid), [face_group(ch, items)]


def marge_body(ch, pid):
    st = ch['st']
    top, w = 338, 1.2
    defs = [cloth_defs(pid, 'card', '#9a3444', '#74222f', '#b04656'),
            '<pattern id="%sflower" width="40" height="40" patternUnits="userSpaceOnUse"><rect width="40" height="40" fill="#fbf3e4"/>'
            '<circle cx="10" cy="10" r="5" fill="#e88a9a"/><circle cx="30" cy="30" r="5" fill="#8ab8d8"/>'
            '<circle cx="10" cy="10" r="2" fill="#ffe08a"/><circle cx="30" cy="30" r="2" fill="#ffe08a"/></pattern>' % pid,
            cloth_defs(pid, 'skirt', '#6a5a4a', '#4e4034', '#7c6a58')]
    items = [path(skirt((X0 - 150, top + 300, 0), (X0 + 150, top + 300, 0), (X0 + 190, 1012), (X0 - 190, 1012)),
                  fill='url(#%sskirt)' % pid, stroke='#2e241c', sw=3)]
    for x in (-80, -20, 40, 100):
        items.append(path(hem_line((X0 + x, top + 330), (X0 + x * 1.25, 1012)), stroke='#2e241c', sw=1.8, opacity=0.4))
    front = []
    items += arms(top, w, 'url(#%scard)' % pid, '#4a1620', st, widths=(33, 29, 23), spread=1.4, poses=('front', 'front'), front=front)
    items.append(neck(ch))
    items.append(path(torso(top, w, waist=1.08, length=320), fill='url(#%sflower)' % pid, stroke='#9a8a78', sw=3))
    items.append(path(cr([(X0 - 30, top - 2), (X0 - 56, top + 12), (X0 - 44, top + 34, 0), (X0, top + 20, 0), (X0 + 44, top + 34, 0),
                          (X0 + 56, top + 12), (X0 + 30, top - 2)]), fill='#fbf3e4', stroke='#9a8a78', sw=2.4))
    items += open_front(top, w, 'url(#%scard)' % pid, '#4a1620', inner_x=44, hem=top + 330)
    items.append(rect(X0 + 60, top + 200, 56, 50, '#8a2c3a', rx=6, stroke='#4a1620', stroke_width=2.4))
    items.append(path('M%s %s q6 -26 14 -30' % (fmt(X0 + 80), fmt(top + 202)), stroke='#ffd45c', sw=3))
    return defs, items + front


def marge_extra(ch, pid):
    line = '#8a2a3a'
    fx, fy, fw = face.FAR_EYE
    nx, ny, nw = face.NEAR_EYE
    def lens(cx, cy, ww, hh, side):
        ox = cx + side * ww / 2
        return ('M%s %s Q%s %s %s %s Q%s %s %s %s Q%s %s %s %s Z' % (
            fmt(cx - side * ww / 2), fmt(cy - hh * 0.3), fmt(cx), fmt(cy - hh * 0.75), fmt(ox + side * 6), fmt(cy - hh * 0.75),
            fmt(ox + side * 2), fmt(cy + hh * 0.6), fmt(cx), fmt(cy + hh * 0.6), fmt(cx - side * ww / 2 - side * 2),
            fmt(cy + hh * 0.3), fmt(cx - side * ww / 2), fmt(cy - hh * 0.3)))
    items = [path(lens(fx, fy, fw + 10, 34, -1), fill='#fff4e8', fill_opacity=0.16, stroke=line, sw=3),
             path(lens(nx, ny, nw + 10, 36, 1), fill='#fff4e8', fill_opacity=0.16, stroke=line, sw=3),
             path('M%s %s Q%s %s %s %s' % (fmt(fx + fw / 2 + 4), fmt(fy - 6), fmt((fx + nx) / 2), fmt(fy - 12), fmt(nx - nw / 2 - 4),
                                           fmt(ny - 6)), stroke=line, sw=2.6),
             path('M%s %s L%s %s' % (fmt(nx + nw / 2 + 10), fmt(ny - 12), fmt(ch['st']['face_near'] + 2), fmt(ny - 10)), stroke=line, sw=2.6),
             path('M%s %s Q%s 60 %s 120' % (fmt(ch['st']['face_near'] + 2), fmt(ny - 8), fmt(ch['st']['face_near'] + 30),
                                          fmt(ch['st']['face_near'] + 16)), stroke='#d8b460', sw=1.6, stroke_dasharray='3 3')]
    return [], [face_group(ch, items)]


# ---------------------------------------------------------------------------------------------
# Second outlooks of Kit, Lam and White: the same figures with the outer layer off

def rolled_sleeves(top, w, fill, line, st, widths=(28, 23, 18)):
    """Shirt sleeves rolled up to the elbow, bare forearms and hands."""
    items = arms(top, w, st['skin'], st['skin_line'], st, widths=(widths[0] - 6, widths[1] - 5, widths[2] - 3))
    for side in (1, -1):
        a = (X0 + side * 110 * w, top + 54)
        b = (X0 + side * (128 * w + 6), top + 200)
        items.append(path(limb([a, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2), (b[0] + side * 1, b[1] + 10)], [widths[0], widths[0], widths[1] + 4]),
                          fill=fill, stroke=line, sw=3))
        items.append(path('M%s %s l%s 6' % (fmt(b[0] - side * (widths[1] + 4)), fmt(b[1] - 4), fmt(side * (2 * widths[1] + 8))),
                          stroke=line, sw=2.4))
    return items


def kit_body_casual(ch, pid):
    st = ch['st']
    top, w = 318, 1.02
    defs = [cloth_defs(pid, 'hood', '#d8444a', '#a82c34', '#ea5e60'), cloth_defs(pid, 'pants', '#3b3a44', '#26252c', '#4a4956')]
    items = legs(top + 330, 'url(#%spants)' % pid, '#17161c', spread=52, widths=(54, 42, 36))
    items += arms(top, w, 'url(#%shood)' % pid, '#6e1a20', st, widths=(28, 23, 19))
    items.append(path(cr([(X0 - 84, top + 14), (X0 - 46, top - 26), (X0 + 46, top - 26), (X0 + 86, top + 14), (X0, top + 50)]),
                      fill='#b8343a', stroke='#6e1a20', sw=3))
    items.append(neck(ch))
    items.append(path(torso(top, w, waist=0.98, length=330), fill='url(#%shood)' % pid, stroke='#6e1a20', sw=3))
    items.append(path('M%s %s Q%s %s %s %s' % (fmt(X0 - 34), fmt(top + 4), fmt(X0), fmt(top + 44), fmt(X0 + 34), fmt(top + 4)),
                      fill='#b8343a', stroke='#6e1a20', sw=2.6))
    for dx in (-14, 14):
        items.append(path('M%s %s q%s 50 %s 96' % (fmt(X0 + dx), fmt(top + 30), fmt(dx * 0.3), fmt(dx * 0.2)), stroke='#f4efe6', sw=3))
    items.append(path(cr([(X0 - 80, top + 300, 0), (X0 + 80, top + 300, 0), (X0 + 64, top + 220), (X0 - 64, top + 220)]),
                      fill='#c23a40', stroke='#6e1a20', sw=2.6))
    items.append(rect(X0 - 136 * w, top + 316, 272 * w, 24, '#c23a40', rx=6, stroke='#6e1a20', stroke_width=2.4))
    # a music note print on the chest
    items.append(path('M%s %s l0 -44 l26 -8 l0 40' % (fmt(X0 + 40), fmt(top + 150)), stroke='#f4efe6', sw=4))
    items.append(ellipse(X0 + 34, top + 152, 9, 7, '#f4efe6'))
    items.append(ellipse(X0 + 60, top + 144, 9, 7, '#f4efe6'))
    return defs, items


def lam_body_casual(ch, pid):
    st = ch['st']
    top, w = 310, 1.1
    defs = [cloth_defs(pid, 'suit', '#3a4566', '#262e48', '#4c5880'), cloth_defs(pid, 'shirt', '#fbfcff', '#dde2ec'),
            cloth_defs(pid, 'vest', '#4a4f5e', '#33363f', '#5a6070')]
    items = legs(top + 336, 'url(#%ssuit)' % pid, '#151a2a', spread=56, widths=(58, 44, 38))
    items += rolled_sleeves(top, w, 'url(#%sshirt)' % pid, '#7c8296', st)
    items.append(neck(ch))
    items.append(path(torso(top, w, waist=0.9), fill='url(#%sshirt)' % pid, stroke='#7c8296', sw=3))
    # open collar, the tie pulled loose and a waistcoat
    items.append(path('M%s %s L%s %s L%s %s Z' % (fmt(X0 - 20), fmt(top), fmt(X0), fmt(top + 44), fmt(X0 + 20), fmt(top)),
                      fill=st['skin'], stroke=st['skin_line'], sw=2))
    items.append(path(cr([(X0 - 22, top - 2, 0), (X0 - 46, top + 26, 0), (X0 - 4, top + 40, 0)]), fill='#ffffff', stroke='#7c8296', sw=2.4))
    items.append(path(cr([(X0 + 22, top - 2, 0), (X0 + 46, top + 26, 0), (X0 + 4, top + 40, 0)]), fill='#ffffff', stroke='#7c8296', sw=2.4))
    items.append(path('M%s %s L%s %s L%s %s L%s %s L%s %s Z' % (fmt(X0 + 2), fmt(top + 52), fmt(X0 + 18), fmt(top + 52), fmt(X0 + 30),
                                                                fmt(top + 210), fmt(X0 + 16), fmt(top + 232), fmt(X0 + 4), fmt(top + 212)),
                      fill='#2f7f86', stroke='#174a50', sw=2.4))
    items.append(path('M%s %s l18 0 l-2 14 l-12 0 Z' % (fmt(X0 + 1), fmt(top + 42)), fill='#3a9aa2', stroke='#174a50', sw=2))
    vest = cr([(X0 + 40, top + 60), (X0 + 100 * w, top + 40), (X0 + 118 * w, top + 110), (X0 + 106 * w, top + 240),
               (X0 + 110 * w, top + 330, 0), (X0 + 6, top + 346, 0), (X0 + 6, top + 230)])
    from svg import mirror_d as _m
    items.append(path(vest, fill='url(#%svest)' % pid, stroke='#1e2028', sw=3))
    items.append(path(_m(vest, X0), fill='url(#%svest)' % pid, stroke='#1e2028', sw=3))
    for y in (top + 250, top + 290, top + 326):
        items.append(circle(X0 + 14, y, 4.5, '#c8ccd8'))
    return defs, items


def white_body_casual(ch, pid):
    st = ch['st']
    top, w = 312, 1.06
    defs = [cloth_defs(pid, 'knit', '#5a5272', '#3e3a50', '#6e6688'), cloth_defs(pid, 'scarf', '#7a466f', '#56304e', '#92588a'),
            cloth_defs(pid, 'pants', '#34323e', '#222129')] + hair_defs(WHITE_HAIR, pid)
    back = cr([(-96, -40), (-104, 60), (-100, 170), (0, 180), (100, 170), (106, 60), (96, -40)])
    items = [face_group(ch, hair_items(WHITE_HAIR, pid, back, [], shine=False, back=True))]
    items += legs(top + 336, 'url(#%spants)' % pid, '#121118', spread=54, widths=(54, 41, 36))
    items += arms(top, w, 'url(#%sknit)' % pid, '#1e1a2a', st, widths=(30, 26, 21))
    items.append(neck(ch))
    items.append(path(torso(top, w, waist=0.94, length=340), fill='url(#%sknit)' % pid, stroke='#1e1a2a', sw=3))
    for x in range(-90, 100, 30):
        items.append(path('M%s %s L%s %s' % (fmt(X0 + x), fmt(top + 60), fmt(X0 + x * 1.02), fmt(top + 330)), stroke='#2e2a3e', sw=2, opacity=0.5))
    items.append(rect(X0 - 118 * w, top + 320, 236 * w, 26, '#4a4462', rx=6, stroke='#1e1a2a', stroke_width=2.4))
    items.append(path(cr([(X0 - 70, top - 8), (X0 - 30, top - 30), (X0 + 40, top - 30), (X0 + 78, top - 4), (X0 + 60, top + 30),
                          (X0, top + 40), (X0 - 60, top + 28)]), fill='url(#%sscarf)' % pid, stroke='#3e1f3c', sw=3))
    items.append(path(cr([(X0 + 20, top + 20), (X0 + 60, top + 24), (X0 + 70, top + 200), (X0 + 78, top + 236, 0),
                          (X0 + 34, top + 240, 0), (X0 + 30, top + 120)]), fill='url(#%sscarf)' % pid, stroke='#3e1f3c', sw=3))
    tail = [((64, 70), (118, 330), 24, -0.08, 0.03), ((74, 80), (142, 300), 15, -0.12)]
    items.append(face_group(ch, hair_items(WHITE_HAIR, pid, None, tail, shine=False)
                            + [path('M52 84 q18 -12 32 2 q-14 14 -32 4 Z', fill='#6e3f6a', stroke='#3e1f3c', sw=2)]))
    return defs, items
