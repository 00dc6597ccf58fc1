"""Later outlooks and poses of the story cast: the same figures (canvas, pivot and head point of
story_characters.py) in other outfits, or moving their arms and bodies. A pose is an outlook of
its own: a body drawing and a head drawing that the shared face layers still fit."""

from svg import path, ellipse, circle, rect, group, lin, fmt, limb, strand, cr, sym, mirror_d
import story_characters as sc
from story_characters import X0, FLOOR, face_group, cloth_defs, hand, neck, torso, arms, legs, open_front


def skin_legs(st, xs, top, widths):
    """Bare legs (under a dress or a skirt), running on to the floor."""
    items = []
    for x in xs:
        items.append(path(limb([(x, top), (x + (x - X0) * 0.06, top + 160), (x - (x - X0) * 0.04, 1010)], widths, floor=FLOOR),
                          fill=st['skin'], stroke=st['skin_line'], sw=3))
        items.append(path('M%s %s q%s 16 0 32' % (fmt(x + (4 if x > X0 else -4)), fmt(top + 170), fmt(8 if x > X0 else -8)),
                          stroke=st['skin_line'], sw=1.6, opacity=0.45))
    return items


def raised_hand(x, y, st, side=1, scale=1.0):
    """An open hand held up, palm out, fingers up and a little spread: a wave."""
    s, line, skin = scale, st['skin_line'], st['skin']
    items = []
    for dx, length, lean in ((-13, 30, -12), (-4, 36, -4), (6, 35, 4), (15, 28, 12)):
        cx, cy = x + dx * s * side, y - 16 * s - length * s * 0.5
        items.append(ellipse(cx, cy, 5.6 * s, length * s * 0.55, skin, stroke=line, stroke_width=2.2,
                             transform='rotate(%s %s %s)' % (fmt(lean * side), fmt(cx), fmt(y - 16 * s))))
    items.append(path(cr([(x - 21 * s * side, y - 24 * s), (x + 22 * s * side, y - 24 * s), (x + 22 * s * side, y + 12 * s),
                          (x + 6 * s * side, y + 30 * s), (x - 17 * s * side, y + 22 * s)]), fill=skin, stroke=line, sw=2.6))
    thumb_base = (x - 18 * s * side, y + 4 * s)
    items.append(ellipse(thumb_base[0] - 10 * s * side, thumb_base[1] - 10 * s, 6.5 * s, 17 * s, skin, stroke=line, stroke_width=2.2,
                         transform='rotate(%s %s %s)' % (fmt(-40 * side), fmt(thumb_base[0] - 10 * s * side), fmt(thumb_base[1] - 10 * s))))
    items.append(path('M%s %s q%s 6 %s 20' % (fmt(x - 6 * s * side), fmt(y - 8 * s), fmt(4 * s * side), fmt(2 * s * side)),
                      stroke=line, sw=1.5, opacity=0.55))
    return items


# ---------------------------------------------------------------------------------------------
# June: Ye's field jacket over the work outfit, the festival dress, and a wave

def june_body_jacket(ch, pid):
    """The work outfit with Ye's olive field jacket over it, much too big: the sleeves reach
    her fingers, the hem her thighs."""
    defs, items = sc.june_body_casual(ch, pid)
    st = ch['st']
    line = '#3a4222'
    defs = defs + [cloth_defs(pid, 'field', '#6f7a46', '#4f5a30', '#84905a')]
    fill = 'url(#%sfield)' % pid
    over = []
    for side in (1, -1):
        sh, el, cuff = (X0 + side * 96, 350), (X0 + side * 124, 490), (X0 + side * 124, 622)
        over.append(path(limb([sh, el, cuff], [34, 30, 28]), fill=fill, stroke=line, sw=3))
        over.append(path('M%s %s l%s 6' % (fmt(cuff[0] - side * 26), fmt(cuff[1] - 22), fmt(side * 50)), stroke=line, sw=2.2, opacity=0.7))
        over.append(path('M%s 470 q%s 10 %s 24' % (fmt(el[0] - side * 14), fmt(side * 10), fmt(side * 12)), stroke=line, sw=1.8, opacity=0.5))
        # the fingertips peeking out of the cuff
        over.append(path('M%s %s q%s 14 %s 0' % (fmt(cuff[0] - 14), fmt(cuff[1] + 6), fmt(14), fmt(28)), fill=st['skin'],
                         stroke=st['skin_line'], sw=2.2))
    panel = cr([(X0 + 30, 306), (X0 + 92, 322), (X0 + 122, 352), (X0 + 124, 430), (X0 + 116, 560), (X0 + 122, 690, 0),
                (X0 + 62, 696, 0), (X0 + 56, 560), (X0 + 44, 420), (X0 + 34, 350)])
    over.append(path(panel, fill=fill, stroke=line, sw=3))
    over.append(path(mirror_d(panel, X0), fill=fill, stroke=line, sw=3))
    for side in (1, -1):
        x = X0 + side * 88
        over.append(rect(x - 24, 430, 48, 40, '#606b3c', rx=4, stroke=line, stroke_width=2.2))
        over.append(path('M%s 444 l48 0' % fmt(x - 24), stroke=line, sw=2))
        over.append(path('M%s 580 l%s 0' % (fmt(X0 + side * 64), fmt(side * 50)), stroke=line, sw=2, opacity=0.6))
    over.append(path('M%s 312 Q%s 296 %s 312 L%s 340 Q%s 322 %s 340 Z' % (fmt(X0 - 54), fmt(X0), fmt(X0 + 54), fmt(X0 + 40), fmt(X0),
                                                                       fmt(X0 - 40)), fill='#84905a', stroke=line, sw=2.6))
    return defs, items + over


def june_body_dress(ch, pid):
    """A yellow summer dress with a white collar and a sash, for the festival and the hearing."""
    st = ch['st']
    line = '#a0761c'
    defs = sc.hair_defs(sc.JUNE_HAIR, pid) + [cloth_defs(pid, 'dress', '#f4c64a', '#d9a42a', '#fbd96c')]
    fill = 'url(#%sdress)' % pid
    items = [sc.june_back_hair(ch, pid)]
    items += skin_legs(st, (X0 - 44, X0 + 44), 730, [30, 27, 24])
    items += sc.june_arms(st['skin'], st['skin_line'], st, widths=(20, 16, 13))
    for side in (1, -1):
        items.append(path(limb([(X0 + side * 88, 352), (X0 + side * 102, 388), (X0 + side * 108, 408)], [27, 26, 25]),
                          fill=fill, stroke=line, sw=3))
    items.append(neck(ch))
    items.append(path(sc.june_torso(312), fill=fill, stroke=line, sw=3))
    skirt = cr([(X0 - 84, 540, 0), (X0 + 84, 540, 0), (X0 + 150, 700), (X0 + 170, 800, 0), (X0, 814), (X0 - 170, 800, 0),
                (X0 - 150, 700)])
    items.append(path(skirt, fill=fill, stroke=line, sw=3))
    for x in (-110, -50, 10, 70, 128):
        items.append(path('M%s 560 Q%s 690 %s 800' % (fmt(X0 + x * 0.55), fmt(X0 + x * 0.8), fmt(X0 + x * 1.12)), stroke=line, sw=1.8,
                          opacity=0.4))
    # small white daisies on the skirt
    for x, y in ((-100, 640), (-30, 700), (50, 620), (110, 730), (-130, 760), (20, 780), (80, 680), (-60, 600)):
        items.append(group([circle(0, -5, 4, '#ffffff'), circle(5, 0, 4, '#ffffff'), circle(0, 5, 4, '#ffffff'),
                            circle(-5, 0, 4, '#ffffff'), circle(0, 0, 3, '#e0782c')], transform='translate(%d %d)' % (X0 + x, y)))
    items.append(path('M%s 318 L%s 360 L%s 318' % (fmt(X0 - 26), fmt(X0), fmt(X0 + 26)), fill=st['skin'], stroke=st['skin_line'], sw=2))
    for side in (1, -1):
        collar = cr([(X0, 362, 0), (X0 + side * 44, 326), (X0 + side * 30, 310), (X0 + side * 4, 322, 0)])
        items.append(path(collar, fill='#fffaf0', stroke='#b8a888', sw=2.4))
    items.append(rect(X0 - 86, 522, 172, 26, '#f08a5a', rx=8, stroke='#a8502c', stroke_width=2.2))
    items.append(path('M%s 548 l-16 46 l16 -8 l10 12 Z' % fmt(X0 + 44), fill='#f08a5a', stroke='#a8502c', sw=2))
    items.append(circle(X0 + 44, 535, 11, '#f08a5a', stroke='#a8502c', stroke_width=2.2))
    return defs, items


def june_body_wave(ch, pid):
    """The work outfit, her near hand raised in a wave beside her face."""
    defs, items = sc.june_body_casual(ch, pid, sides=(-1,))
    st = ch['st']
    wave = []
    sh, el, wr = (X0 + 94, 362), (X0 + 170, 440), (X0 + 196, 300)
    wave.append(path(limb([sh, el, wr], [20, 16, 13]), fill=st['skin'], stroke=st['skin_line'], sw=3))
    wave += raised_hand(wr[0] + 4, wr[1] - 20, st, side=1, scale=0.95)
    wave.append(path(limb([(X0 + 90, 352), (X0 + 118, 382), (X0 + 136, 404)], [28, 26, 24]), fill='url(#%spolo)' % pid,
                     stroke='#1f5e5a', sw=3))
    return defs, items + wave


# ---------------------------------------------------------------------------------------------
# Ye: the work coverall, and the flannel with his arms crossed

def ye_body_work(ch, pid):
    """A grease-stained coverall, its top half tied round the waist by the sleeves, over a white
    tank; a red rag hangs from a pocket."""
    st = ch['st']
    top, w = 314, 1.16
    line = '#2c3a4a'
    defs = [cloth_defs(pid, 'cover', '#5e7a96', '#445c76', '#7090ae'), cloth_defs(pid, 'tank', '#fbfaf6', '#dcd8ce')]
    fill = 'url(#%scover)' % pid
    items = legs(top + 336, fill, line, spread=64, widths=(66, 50, 44))
    for x, y, r in ((-70, 820, 16), (60, 900, 12), (-40, 940, 10), (84, 760, 9)):
        items.append(ellipse(X0 + x, y, r * 1.6, r, '#2a2a30', opacity=0.3))
    items += arms(top, w, st['skin'], st['skin_line'], st, widths=(32, 27, 22), poses=('down', 'down'))
    items.append(neck(ch))
    tank = cr(sym(X0, [(X0, top + 40), (X0 + 40, top + 2), (X0 + 62, top - 2, 0), (X0 + 70, top + 60), (X0 + 104, top + 110),
                       (X0 + 110, top + 200), (X0 + 118, top + 300), (X0 + 124, top + 336, 0), (X0, top + 342, 0)]))
    items.append(path(tank, fill='url(#%stank)' % pid, stroke='#8a867a', sw=3))
    items.append(path('M%s %s Q%s %s %s %s' % (fmt(X0 - 44), fmt(top + 6), fmt(X0), fmt(top + 58), fmt(X0 + 44), fmt(top + 6)),
                      fill=st['skin'], stroke=st['skin_line'], sw=2.4))
    items.append(ellipse(X0 + 60, top + 220, 14, 9, '#3a3a40', opacity=0.25))
    # the coverall's top, tied round the waist: the band, the knot and the hanging sleeves
    items.append(path(cr([(X0 - 150, top + 318), (X0, top + 306), (X0 + 150, top + 318), (X0 + 152, top + 354), (X0, top + 346),
                          (X0 - 152, top + 354)]), fill=fill, stroke=line, sw=3))
    for side in (1, -1):
        items.append(path(limb([(X0 - 20 + side * 6, top + 336), (X0 - 30 + side * 30, top + 420), (X0 - 40 + side * 40, top + 520)],
                               [22, 20, 18]), fill=fill, stroke=line, sw=3))
    items.append(ellipse(X0 - 20, top + 334, 30, 22, '#5a7490', stroke=line, stroke_width=3))
    items.append(path('M%s %s l30 -4 l6 90 l-14 -10 l-10 14 l-12 -12 Z' % (fmt(X0 + 96), fmt(top + 370)), fill='#c0392f', stroke='#6e1a16', sw=2.4))
    return defs, items


def crossed_arms(top, w, fill, line, st, widths=(34, 29, 23)):
    """Both arms folded across the chest: the far forearm under, the near one over it, one
    hand showing on each upper arm."""
    items = []
    for side in (1, -1):
        sh, el = (X0 + side * 110 * w, top + 54), (X0 + side * 142 * w, top + 200)
        items.append(path(limb([sh, ((sh[0] + el[0]) / 2 + side * 8, (sh[1] + el[1]) / 2), el], [widths[0], widths[0] - 1, widths[1]]),
                          fill=fill, stroke=line, sw=3))
    for side in (-1, 1):
        el = (X0 + side * 142 * w, top + 200)
        wr = (X0 - side * 104 * w, top + 150 + (12 if side > 0 else 0))
        items += hand(wr[0] - side * 6, wr[1] - 26, st['skin'], st['skin_line'], side, 0.85)
        items.append(path(limb([el, ((el[0] + wr[0]) / 2, (el[1] + wr[1]) / 2 + 16), wr], [widths[1] + 2, widths[1], widths[2] + 1]),
                          fill=fill, stroke=line, sw=3))
        items.append(path('M%s %s q%s -6 %s -4' % (fmt(el[0] - side * 30), fmt(el[1] - 6), fmt(-side * 20), fmt(-side * 40)),
                          stroke=line, sw=1.8, opacity=0.5))
    return items


def ye_body_crossed(ch, pid):
    """The red flannel, arms crossed over the chest."""
    defs, items = sc.ye_body('casual', with_arms=False)(ch, pid)
    return defs, items + crossed_arms(314, 1.16, 'url(#%splaid)' % pid, '#5e1a18', ch['st'])


# ---------------------------------------------------------------------------------------------
# Kit: the festival shirt and bolo, and playing the guitar

def bolo(x, y, stone='#3fb8b0', scale=1.0):
    """A bolo tie: two cords from the collar, a silver slide with a turquoise stone, metal tips."""
    s = scale
    return [path('M%s %s L%s %s M%s %s L%s %s' % (fmt(x - 8 * s), fmt(y), fmt(x - 12 * s), fmt(y + 150 * s), fmt(x + 8 * s), fmt(y),
                                                   fmt(x + 10 * s), fmt(y + 156 * s)), stroke='#3a2414', sw=3.2 * s),
            rect(x - 16 * s, y + 150 * s, 8 * s, 18 * s, '#c8ccd6', rx=2, stroke='#6a6e7a', stroke_width=1.4),
            rect(x + 6 * s, y + 156 * s, 8 * s, 18 * s, '#c8ccd6', rx=2, stroke='#6a6e7a', stroke_width=1.4),
            ellipse(x, y + 34 * s, 20 * s, 24 * s, '#d8dce6', stroke='#6a6e7a', stroke_width=2),
            ellipse(x, y + 34 * s, 13 * s, 17 * s, stone, stroke='#1e6e68', stroke_width=1.6),
            path('M%s %s q6 -4 10 2' % (fmt(x - 6 * s), fmt(y + 26 * s)), stroke='#c4f2ee', sw=2, opacity=0.8)]


def kit_body_stage(ch, pid):
    """An embroidered western shirt with pearl snaps, a bolo tie, dark jeans."""
    st = ch['st']
    top, w = 318, 1.02
    line = '#6a3a1c'
    defs = [cloth_defs(pid, 'western', '#f2e4c8', '#d8c6a2', '#fbf2dc'), cloth_defs(pid, 'yoke', '#8a2c2a', '#62181a', '#a83a36'),
            cloth_defs(pid, 'pants', '#2e3a52', '#1e2638', '#3e4a66')]
    fill = 'url(#%swestern)' % pid
    items = legs(top + 330, 'url(#%spants)' % pid, '#121826', spread=52, widths=(54, 42, 36))
    items += arms(top, w, fill, line, st, widths=(28, 23, 18), poses=('down', 'pocket'), pocket_y=290)
    items.append(neck(ch))
    items.append(path(torso(top, w, waist=0.95, length=330), fill=fill, stroke=line, sw=3))
    for side in (1, -1):
        yoke = cr([(X0 + side * 20, top - 2, 0), (X0 + side * 112 * w, top + 30), (X0 + side * 120 * w, top + 66), (X0 + side * 80, top + 96),
                   (X0 + side * 40, top + 70), (X0 + side * 20, top + 92, 0)])
        items.append(path(yoke, fill='url(#%syoke)' % pid, stroke='#4a1010', sw=2.6))
        for k in range(3):
            cx, cy = X0 + side * (50 + k * 20), top + 54 + (k % 2) * 10
            items.append(circle(cx, cy, 5, '#f4d27a'))
            items.append(path('M%s %s q%s -10 %s -16' % (fmt(cx), fmt(cy), fmt(side * 6), fmt(side * 14)), stroke='#e8f0d0', sw=1.8))
    items.append(path('M%s %s L%s %s' % (fmt(X0 + 6), fmt(top + 10), fmt(X0 + 6), fmt(top + 320)), stroke=line, sw=2, opacity=0.7))
    for y in range(top + 120, top + 320, 50):
        items.append(circle(X0 + 14, y, 5, '#fffaf2', stroke='#a89878', stroke_width=1.4))
    for side in (1, -1):
        items.append(path(cr([(X0 + side * 4, top + 14, 0), (X0 + side * 34, top - 6), (X0 + side * 48, top + 22, 0), (X0 + side * 12, top + 34, 0)]),
                          fill='#fbf2dc', stroke=line, sw=2.4))
    items.append(rect(X0 - 130 * w, top + 318, 260 * w, 20, '#4a2a16', rx=4, stroke='#2a160a', stroke_width=2))
    items.append(rect(X0 - 22, top + 314, 44, 28, '#d8c07a', rx=4, stroke='#7a6234', stroke_width=2))
    items += bolo(X0, top + 24)
    return defs, items


def guitar(cx, cy, angle):
    """An acoustic guitar, its body at (cx, cy), the neck up to the left at `angle` degrees."""
    wood, edge = '#c9853e', '#6a3a16'
    body = cr([(0, -86), (54, -70), (60, -24), (44, 4), (80, 50), (76, 120), (0, 150), (-76, 120), (-80, 50), (-44, 4), (-60, -24), (-54, -70)])
    parts = [path('M-12 -84 L-12 -330 L12 -330 L12 -84 Z', fill='#5a3418', stroke='#2e1a0a', sw=2.6),
             path('M-16 -330 L-18 -376 L18 -376 L16 -330 Z', fill='#3a2210', stroke='#1e1008', sw=2.4)]
    for y in range(-310, -90, 28):
        parts.append(path('M-12 %d L12 %d' % (y, y), stroke='#d8d0c0', sw=1.6))
    parts += [path(body, fill=wood, stroke=edge, sw=3), path(body, fill='url(#guitarshine)'),
              circle(0, 34, 24, '#2e1a0a'), circle(0, 34, 30, 'none', stroke='#e8c890', stroke_width=3),
              rect(-26, 92, 52, 12, '#3a2210', rx=3)]
    for dx in (-7.5, -4.5, -1.5, 1.5, 4.5, 7.5):
        parts.append(path('M%s -372 L%s 98' % (fmt(dx), fmt(dx * 1.6)), stroke='#f4f0e4', sw=0.9, opacity=0.85))
    parts.append(path('M-46 58 L-30 110 L-60 100 Z', fill='#2e1a0a', opacity=0.45))
    return group(parts, transform='translate(%s %s) rotate(%s)' % (fmt(cx), fmt(cy), fmt(angle)))


def kit_body_guitar(ch, pid):
    """The denim outfit, playing his guitar: the far hand on the neck, the near one strumming."""
    defs, items = sc.kit_body(ch, pid, with_arms=False)
    st = ch['st']
    top = 318
    fill, line = 'url(#%sdenim)' % pid, '#34507a'
    defs = defs + [lin('guitarshine', [(0, '#ffe0a8', 0.35), (0.5, '#ffe0a8', 0), (1, '#2e1a0a', 0.3)], x1=0, y1=0, x2=1, y2=1)]
    play = [guitar(X0 + 10, top + 300, -58)]
    # the far arm reaches up the neck, the near one comes down over the sound hole
    far_sh, far_el, far_wr = (X0 - 112, top + 54), (X0 - 170, top + 170), (X0 - 226, top + 146)
    play.append(path(limb([far_sh, far_el, far_wr], [29, 25, 20]), fill=fill, stroke=line, sw=3))
    play += hand(far_wr[0] - 10, far_wr[1] - 30, st['skin'], st['skin_line'], -1, 0.9)
    near_sh, near_el, near_wr = (X0 + 112, top + 54), (X0 + 150, top + 200), (X0 + 64, top + 296)
    play.append(path(limb([near_sh, near_el, near_wr], [29, 25, 20]), fill=fill, stroke=line, sw=3))
    play += hand(near_wr[0] - 14, near_wr[1] - 4, st['skin'], st['skin_line'], -1, 0.95)
    play.append(path('M%s %s l-10 14 l14 -2 Z' % (fmt(near_wr[0] - 30), fmt(near_wr[1] + 40)), fill='#4aa3d8', stroke='#1f5c88', sw=1.6))
    return defs, items + play


# ---------------------------------------------------------------------------------------------
# Lam: the weekend overshirt, and reading a file of papers

def lam_body_weekend(ch, pid):
    """A plain grey tee under an open blue overshirt, sleeves rolled, khaki trousers."""
    st = ch['st']
    top, w = 310, 1.1
    line = '#2a3e62'
    defs = [cloth_defs(pid, 'over', '#5a80b8', '#3e5e92', '#6e94c8'), cloth_defs(pid, 'tee', '#a8a8ae', '#86868e', '#bcbcc2'),
            cloth_defs(pid, 'khaki', '#b8a27a', '#98825a', '#c8b48c')]
    items = legs(top + 336, 'url(#%skhaki)' % pid, '#5a4a2e', spread=56, widths=(58, 44, 38))
    items += sc.rolled_sleeves(top, w, 'url(#%sover)' % pid, line, st)
    items.append(neck(ch))
    items.append(path(torso(top, w, waist=0.9), fill='url(#%stee)' % pid, stroke='#5a5a62', sw=3))
    items.append(path('M%s %s Q%s %s %s %s' % (fmt(X0 - 32), fmt(top + 2), fmt(X0), fmt(top + 30), fmt(X0 + 32), fmt(top + 2)),
                      fill=st['skin'], stroke=st['skin_line'], sw=2.2))
    items += open_front(top, w, 'url(#%sover)' % pid, line, inner_x=44, hem=top + 350)
    for side in (1, -1):
        items.append(path(cr([(X0 + side * 28, top - 2, 0), (X0 + side * 66, top + 8), (X0 + side * 58, top + 54, 0), (X0 + side * 40, top + 40, 0)]),
                          fill='#6e94c8', stroke=line, sw=2.4))
        items.append(rect(X0 + side * 90 - 24, top + 100, 48, 40, '#5a80b8', rx=3, stroke=line, stroke_width=2.2))
    for y in range(top + 120, top + 340, 54):
        items.append(circle(X0 + 54, y, 4, '#e8eef8'))
    items.append(rect(X0 - 130 * w, top + 332, 260 * w, 18, '#5a4028', rx=4, stroke='#2e2012', stroke_width=2))
    return defs, items


def open_file(cx, cy):
    """A manila file held open, its back to us, pages showing above and a red tab."""
    items = [path('M%s %s L%s %s L%s %s L%s %s Z' % (fmt(cx - 116), fmt(cy - 64), fmt(cx + 116), fmt(cy - 64), fmt(cx + 120), fmt(cy - 50),
                                                     fmt(cx - 120), fmt(cy - 50)), fill='#ffffff', stroke='#9a9aa6', sw=2),
             path('M%s %s l70 -4 l2 18 l-70 4 Z' % (fmt(cx - 90), fmt(cy - 74)), fill='#f6f6fa', stroke='#9a9aa6', sw=1.8)]
    for side in (1, -1):
        panel = cr([(cx, cy - 56, 0), (cx + side * 124, cy - 70, 0), (cx + side * 130, cy + 74, 0), (cx, cy + 84, 0)])
        items.append(path(panel, fill='#e2c27e' if side > 0 else '#d4b26c', stroke='#8a6a2a', sw=2.6))
    items.append(path('M%s %s L%s %s' % (fmt(cx), fmt(cy - 56), fmt(cx), fmt(cy + 84)), stroke='#8a6a2a', sw=2.4))
    items.append(rect(cx + 70, cy - 84, 36, 16, '#c8463c', rx=3, stroke='#7a221c', stroke_width=1.8))
    items.append(path('M%s %s l60 -2 M%s %s l44 -1' % (fmt(cx - 100), fmt(cy - 20), fmt(cx - 100), fmt(cy)), stroke='#8a6a2a', sw=1.6, opacity=0.5))
    return items


def lam_body_papers(ch, pid):
    """The suit, a file of papers held open in both hands in front of his chest."""
    st = ch['st']
    top, w = 310, 1.1
    defs, items = sc.lam_body(ch, pid, with_arms=False)
    fill, line = 'url(#%ssuit)' % pid, '#151a2a'
    held = []
    for side in (1, -1):
        sh, el, wr = (X0 + side * 110 * w, top + 54), (X0 + side * 146 * w, top + 214), (X0 + side * 118, top + 248)
        held.append(path(limb([sh, el, wr], [30, 26, 20]), fill=fill, stroke=line, sw=3))
        held.append(path('M%s %s l%s 0' % (fmt(wr[0] - side * 2), fmt(wr[1] - 16), fmt(side * 0.1)), stroke='#ffffff', sw=12))
    held += open_file(X0, top + 236)
    for side in (1, -1):
        x, y = X0 + side * 128, top + 224
        held.append(path(cr([(x - 14, y - 8), (x + 14, y - 8), (x + 16, y + 34), (x, y + 44), (x - 16, y + 34)]), fill=st['skin'],
                         stroke=st['skin_line'], sw=2.4))
        held.append(path(strand((x - side * 10, y + 4), (x - side * 34, y + 18), 6.5, 0.0), fill=st['skin'], stroke=st['skin_line'], sw=2.2))
    return defs, items + held


# ---------------------------------------------------------------------------------------------
# White: the motel's staff tee, and turned away looking back

def white_body_work(ch, pid):
    """The green JUNIPER staff t-shirt, dark jeans, his hair in its low ponytail."""
    st = ch['st']
    top, w = 312, 1.06
    line = '#1e4a30'
    defs = [cloth_defs(pid, 'staff', '#3f8f5e', '#2c7048', '#52a470'), cloth_defs(pid, 'pants', '#2e3446', '#1e2230', '#3a4256')]
    defs += sc.hair_defs(sc.WHITE_HAIR, pid)
    back = cr([(-96, -40), (-104, 60), (-100, 170), (0, 180), (100, 170), (106, 60), (96, -40)])
    items = [face_group(ch, sc.hair_items(sc.WHITE_HAIR, pid, back, [], shine=False, back=True))]
    items += legs(top + 336, 'url(#%spants)' % pid, '#10131c', spread=54, widths=(54, 41, 36))
    items += arms(top, w, st['skin'], st['skin_line'], st, widths=(27, 23, 19))
    for side in (1, -1):
        items.append(path(limb([(X0 + side * 104 * w, top + 44), (X0 + side * 124 * w, top + 100), (X0 + side * 132 * w, top + 140)],
                               [32, 30, 28]), fill='url(#%sstaff)' % pid, stroke=line, sw=3))
    items.append(neck(ch))
    items.append(path(torso(top, w, waist=0.94, length=336), fill='url(#%sstaff)' % pid, stroke=line, sw=3))
    items.append(path('M%s %s Q%s %s %s %s' % (fmt(X0 - 36), fmt(top + 2), fmt(X0), fmt(top + 40), fmt(X0 + 36), fmt(top + 2)),
                      fill=st['skin'], stroke=line, sw=2.6))
    items.append(path('M%s %s Q%s %s %s %s' % (fmt(X0 - 40), fmt(top), fmt(X0), fmt(top + 48), fmt(X0 + 40), fmt(top)),
                      stroke='#2a6a42', sw=6))
    # the motel's name and its juniper sprig printed on the chest
    items.append('<text x="%d" y="%d" font-family="DejaVu Sans, sans-serif" font-weight="bold" font-size="26" '
                 'fill="#f4f0dc" text-anchor="middle" letter-spacing="2">JUNIPER</text>' % (X0 + 12, top + 150))
    for k in range(4):
        items.append(ellipse(X0 - 4 + k * 10, top + 104 - k * 4, 5, 9, '#cfe8c0', transform='rotate(30 %d %d)' % (X0 - 4 + k * 10, top + 104 - k * 4)))
    items.append(circle(X0 + 40, top + 100, 5, '#7ab0e0'))
    items.append(rect(X0 - 118 * w, top + 326, 236 * w, 18, '#2a2418', rx=4, stroke='#120e08', stroke_width=2))
    tail = [((64, 70), (118, 330), 24, -0.08, 0.03), ((74, 80), (142, 300), 15, -0.12)]
    items.append(face_group(ch, sc.hair_items(sc.WHITE_HAIR, pid, None, tail, shine=False)
                            + [path('M52 84 q18 -12 32 2 q-14 14 -32 4 Z', fill='#6e3f6a', stroke='#3e1f3c', sw=2)]))
    return defs, items


def white_body_away(ch, pid):
    """The coat seen from behind, turned three-quarters away: the head (with its face) keeps its
    place and looks back over the shoulder; the long hair falls down his back."""
    st = ch['st']
    top = 312
    line = '#5e6078'
    defs = [cloth_defs(pid, 'coat', '#d2d4e0', '#a8abbe', '#e6e8f2'), cloth_defs(pid, 'scarf', '#7a466f', '#56304e', '#92588a'),
            cloth_defs(pid, 'pants', '#34323e', '#222129')] + sc.hair_defs(sc.WHITE_HAIR, pid)
    coat = 'url(#%scoat)' % pid
    items = legs(top + 390, 'url(#%spants)' % pid, '#121118', spread=44, widths=(50, 40, 35))
    # the far arm, mostly hidden behind the back, and the coat's back from shoulders to hem
    items.append(path(limb([(X0 - 96, top + 60), (X0 - 120, top + 210), (X0 - 116, top + 330)], [28, 25, 21]), fill=coat, stroke=line, sw=3))
    items += hand(X0 - 116, top + 324, st['skin'], st['skin_line'], -1, 1.0)
    back = cr([(X0 - 40, top - 6), (X0 + 70, top - 10), (X0 + 128, top + 30), (X0 + 140, top + 110), (X0 + 130, top + 260),
               (X0 + 150, top + 420), (X0 + 176, 1010, 0), on_floor_pt((X0 + 150, top + 420), (X0 + 176, 1010)),
               on_floor_pt((X0 - 126, top + 420), (X0 - 150, 1010)), (X0 - 150, 1010, 0), (X0 - 126, top + 420), (X0 - 112, top + 250),
               (X0 - 110, top + 90), (X0 - 88, top + 20)])
    items.append(path(back, fill=coat, stroke=line, sw=3))
    # the centre seam, the belt tab and the back vent
    items.append(path('M%s %s Q%s %s %s %s L%s %s' % (fmt(X0 + 14), fmt(top + 20), fmt(X0 + 8), fmt(top + 300), fmt(X0 + 12), fmt(top + 560),
                                                      fmt(X0 + 14), fmt(FLOOR)), stroke=line, sw=2.2, opacity=0.7))
    items.append(rect(X0 - 70, top + 300, 160, 22, '#c2c4d2', rx=4, stroke=line, stroke_width=2.2))
    items.append(circle(X0 - 58, top + 311, 5, '#8a8ca0'))
    items.append(circle(X0 + 78, top + 311, 5, '#8a8ca0'))
    items.append(path('M%s %s l-4 %s' % (fmt(X0 + 14), fmt(top + 520), fmt(FLOOR - top - 520)), stroke=line, sw=3))
    # the near arm hangs at the front edge of the turned body
    items.append(path(limb([(X0 + 120, top + 60), (X0 + 148, top + 210), (X0 + 150, top + 330)], [29, 26, 21]), fill=coat, stroke=line, sw=3))
    items += hand(X0 + 150, top + 324, st['skin'], st['skin_line'], 1, 1.0)
    items.append(neck(ch))
    # the scarf from behind: a wrap and its ends over the near shoulder
    items.append(path(cr([(X0 - 76, top - 4), (X0 - 30, top - 28), (X0 + 50, top - 26), (X0 + 92, top + 4), (X0 + 60, top + 36),
                          (X0, top + 40), (X0 - 64, top + 30)]), fill='url(#%sscarf)' % pid, stroke='#3e1f3c', sw=3))
    items.append(path(cr([(X0 + 70, top + 10), (X0 + 104, top + 24), (X0 + 112, top + 150, 0), (X0 + 86, top + 156, 0), (X0 + 80, top + 60)]),
                      fill='url(#%sscarf)' % pid, stroke='#3e1f3c', sw=3))
    # the long hair down his back, tied low with the plum ribbon
    # (from the back of the head, which is on the near side: he looks back over his shoulder)
    hair = [((78, 20), (96, 420), 40, -0.03, 0.0), ((56, 30), (70, 360), 28, 0.02), ((100, 10), (122, 380), 26, -0.05)]
    items.append(face_group(ch, sc.hair_items(sc.WHITE_HAIR, pid, None, hair, shine=False)
                            + [path('M62 190 q32 -14 64 0 q-32 16 -64 0 Z', fill='#6e3f6a', stroke='#3e1f3c', sw=2)]))
    return defs, items


def on_floor_pt(a, b):
    return sc.on_floor(a, b) + (0,)


# ---------------------------------------------------------------------------------------------
# Marge: Sunday best

def marge_head_sunday(ch, pid):
    """Her curls under a wide straw hat with a lilac band."""
    defs, items = sc.marge_head(ch, pid)
    hat = [ellipse(12, -118, 160, 40, '#e8cf8a', stroke='#9a7a3a', stroke_width=3),
           path('M-74 -122 C-72 -200 96 -204 98 -122 Z', fill='#e2c57a', stroke='#9a7a3a', sw=3),
           path('M-72 -136 C-40 -124 70 -124 97 -136 L98 -122 C60 -110 -40 -110 -74 -122 Z', fill='#a98ac8', stroke='#6a4a8a', sw=2.4),
           path('M-110 -112 Q12 -92 140 -112', stroke='#c8a860', sw=2, opacity=0.7),
           circle(78, -130, 12, '#f4f0fa', stroke='#a98ac8', stroke_width=2), circle(78, -130, 5, '#ffd45c')]
    crown = 'M-74 -122 C-72 -200 96 -204 98 -122 Z'
    weave = [path('M%d -200 q4 36 2 70' % k, stroke='#b8984e', sw=1.4, opacity=0.5) for k in range(-60, 100, 22)]
    hat.append('<clipPath id="%shat"><path d="%s"/></clipPath>' % (pid, crown))
    hat.append(group(weave, clip_path='url(#%shat)' % pid))
    return defs, items + [face_group(ch, [group(hat, transform='translate(0 16)')])]


def marge_body_sunday(ch, pid):
    """A lilac church dress with a lace collar, her hands folded in front, a pearl necklace."""
    st = ch['st']
    top, w = 338, 1.2
    line = '#5a3e7a'
    defs = [cloth_defs(pid, 'lilac', '#b89ad8', '#967abc', '#cab0e4')]
    fill = 'url(#%slilac)' % pid
    items = [path(sc.skirt((X0 - 150, top + 300, 0), (X0 + 150, top + 300, 0), (X0 + 186, 1012), (X0 - 186, 1012)), fill=fill, stroke=line, sw=3)]
    for x in (-90, -30, 30, 90):
        items.append(path(sc.hem_line((X0 + x, top + 330), (X0 + x * 1.25, 1012)), stroke=line, sw=1.8, opacity=0.35))
    front = []
    items += arms(top, w, fill, line, st, widths=(33, 29, 23), spread=1.4, poses=('front', 'front'), front=front)
    items.append(neck(ch))
    items.append(path(torso(top, w, waist=1.04, length=320), fill=fill, stroke=line, sw=3))
    items.append(path(cr([(X0 - 34, top - 2), (X0 - 70, top + 14), (X0 - 50, top + 46, 0), (X0, top + 30, 0), (X0 + 50, top + 46, 0),
                          (X0 + 70, top + 14), (X0 + 34, top - 2)]), fill='#fbf8f2', stroke='#a89ab8', sw=2.4))
    for k in range(-60, 61, 12):
        items.append(circle(X0 + k, top + 34 + abs(k) * 0.12, 3.6, '#fbf8f2', stroke='#a89ab8', stroke_width=1))
    for k in range(-36, 37, 9):
        items.append(circle(X0 + k, top + 14 + (36 - abs(k)) * 0.45, 4, '#fffaf0', stroke='#c8bca8', stroke_width=1))
    items.append(rect(X0 - 128 * w, top + 300, 256 * w, 20, '#9a7cc0', rx=6, stroke=line, stroke_width=2.2))
    items.append(path('M%s %s q-12 30 8 56' % (fmt(X0 - 82), fmt(top + 92)), stroke=line, sw=1.8, opacity=0.4))
    items.append(circle(X0 + 74, top + 110, 12, '#f4f0fa', stroke='#a98ac8', stroke_width=2))
    return defs, items + front
