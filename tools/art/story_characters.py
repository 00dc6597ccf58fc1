"""The story cast: six layered figures, each cut into the layers the story stage stacks
(body, head, eyes, nose, mouth, blush, sweat, extra). Hair, faces and outfits are drawn
here; the shared facial features come from face.py."""

from svg import (path, ellipse, circle, rect, group, lin, rad, fmt, limb, strand, cr, sym, mirror_d)
import face

CANVAS_W, CANVAS_H = 800, 1000
PIVOT = (400, 900)          # pixels from the top-left corner: the seat point of every figure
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


def hair_items(h, pid, cap, strands, shine=True, back=False, lines=()):
    """Hair: strands (root, tip, width, bend[, curl]) first, so the cap hides their roots,
    then the cap, the strand lines and the shine band."""
    fill = 'url(#%s%s)' % (pid, 'hairback' if back else 'hair')
    line = h['line']
    items = []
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
        band = h.get('shine', 'M-100 -104 Q0 -142 110 -100 L110 -84 l-10 8 l-10 -8 l-12 9 l-10 -9 l-12 8 l-10 -9 '
                              'l-12 9 l-10 -9 l-12 8 l-12 -9 l-12 9 l-10 -9 l-12 8 l-10 -8 l-10 8 l-10 -8 L-100 -84 Z')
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


def arm_pair(sh_x, sh_y, el_dx, el_y, wr_dx, wr_y, widths, fill, line, skin, skin_line, hands=True, cuff=None):
    items = []
    for side in (1, -1):
        pts = [(X0 + side * sh_x, sh_y), (X0 + side * (sh_x + el_dx), el_y), (X0 + side * (sh_x + wr_dx), wr_y)]
        if hands:
            items += hand(pts[2][0], pts[2][1] - 4, skin, skin_line, side)
        items.append(path(limb(pts, widths), fill=fill, stroke=line, sw=3))
        # a fold at the elbow
        items.append(path('M%s %s q%s 8 %s 18' % (fmt(pts[1][0] - side * widths[1] * 0.6), fmt(pts[1][1] - 10),
                                                   fmt(side * 8), fmt(side * 12)), stroke=line, sw=1.8, opacity=0.5))
        if cuff:
            items.append(path(limb([pts[1], (pts[1][0] * 0.12 + pts[2][0] * 0.88, pts[1][1] * 0.12 + pts[2][1] * 0.88), pts[2]],
                                   [widths[1] * 0.05, widths[2] + 1, widths[2] + 2]).split(' Z')[0] + ' Z',
                              fill='none'))
    return items


def neck(ch):
    st = ch['st']
    d = cr([(-25, 30, 0), (-24, 125, 0), (24, 125, 0), (21, 30, 0)])
    shadow = 'M-27 46 Q-6 84 24 44 L24 64 Q-4 100 -27 72 Z'
    w = ch.get('neck_w', 1.0)
    return face_group(ch, [group([path(d, fill=st['skin'], stroke=st['skin_line'], sw=3),
                                  path(shadow, fill=st['skin_shade'], opacity=0.9)],
                                 transform='scale(%s 1)' % fmt(w))])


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
        tips = [(80, -8), (68, -46), (50, -18), (38, -50), (14, -20), (4, -52), (-24, -16), (-36, -46), (-70, -4)]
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
        items += hair_items(h, pid, cap, locks, lines=lines)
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


def june_arms(fill, line, st, widths=(25, 20, 16), bare=False):
    items = []
    for side in (1, -1):
        pts = [(X0 + side * 94, 362), (X0 + side * 114, 500), (X0 + side * 116, 630)]
        items += hand(pts[2][0], pts[2][1] - 6, st['skin'], st['skin_line'], side, 0.9)
        items.append(path(limb(pts, widths), fill=fill, stroke=line, sw=3))
        items.append(path('M%s %s q%s 8 %s 18' % (fmt(pts[1][0] - side * widths[1] * 0.5), fmt(pts[1][1] - 12),
                                                   fmt(side * 8), fmt(side * 10)), stroke=line, sw=1.8, opacity=0.5))
    return items


def june_legs(fill, line):
    items = []
    for side in (1, -1):
        items.append(path(limb([(X0 + side * 46, 730), (X0 + side * 50, 880), (X0 + side * 47, 1010)], [42, 33, 28]),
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


def june_body_casual(ch, pid):
    st = ch['st']
    line, cl = st['skin_line'], '#1f5e5a'
    defs = hair_defs(JUNE_HAIR, pid) + [
        cloth_defs(pid, 'polo', '#3aa39c', '#26807a', '#52b8b0'),
        cloth_defs(pid, 'jeans', '#3d5a86', '#2a4066', '#4c6b99'),
        cloth_defs(pid, 'apron', '#f6efe4', '#ddd0bd'),
    ]
    items = []
    for side in (1, -1):
        items.append(path(limb([(X0 + side * 50, 600), (X0 + side * 54, 820), (X0 + side * 50, 1010)], [56, 40, 33]),
                          fill='url(#%sjeans)' % pid, stroke='#22344f', sw=3))
    items.append(path(cr([(318, 560, 0), (482, 560, 0), (498, 650), (470, 700), (400, 704), (330, 700), (302, 650)]),
                      fill='url(#%sjeans)' % pid, stroke='#22344f', sw=3))
    items += june_arms(st['skin'], line, st, widths=(20, 16, 13))
    for side in (1, -1):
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
