"""13: Dalton Price of the resort developers: fifties, tanned, a silver crew cut, a white linen
suit, a bolo tie with a turquoise stone and a smile a little too white."""

from svg import path, ellipse, circle, rect, group, fmt, cr
import face
import story_characters as sc
from story_characters import X0, face_group, cloth_defs, neck, torso, arms, legs, open_front
import story_outlooks

PRICE_ST = dict(
    skin='#d99a6c', skin_shade='#bd7c50', skin_line='#7a4428', lip='#8e4a3a', tongue='#d87a70',
    iris_dark='#1e3a52', iris_mid='#3e6e92', iris_light='#a8d4f0', lash='#2a1a14', brow='#b8b4b8',
    eye_w=0.96, eye_h=0.72, slant=2.5, iris=0.9, lash_w=4.2, brow_w=6.0, brow_h=0.8, crease=True,
    face_far=64, face_near=73, chin=(-10, 84), jaw=1.0, nose=1.4, mouth_y=4, blush='#e86a5a',
    skin_marks=[path('M-34 40 Q-40 48 -36 56', stroke='#9a5a38', sw=2, opacity=0.5),
                path('M14 40 Q20 48 17 56', stroke='#9a5a38', sw=2, opacity=0.5),
                path('M60 0 l9 -4 M60 8 l9 1 M60 15 l8 5', stroke='#9a5a38', sw=1.6, opacity=0.6),
                path('M-30 -52 q30 -6 60 0 M-22 -44 q22 -4 44 0', stroke='#9a5a38', sw=1.4, opacity=0.35)],
)
PRICE_HAIR = dict(base='#b4b4bc', shade='#8e8e98', dark='#6a6a76', hi='#e6e6ec', line='#50505c')


def price_head(ch, pid):
    """A short silver crew cut: a flat top, the sides clipped close, the forehead bare."""
    h = PRICE_HAIR
    cap = cr([(-74, -48), (-86, -96), (-68, -134), (-10, -146), (56, -140), (92, -112), (96, -62), (88, -26, 0),
              (78, -44), (66, -78), (20, -92), (-30, -94), (-62, -80)])
    items = face.head_skin(ch['st'], pid)
    items += sc.hair_items(h, pid, cap, [], st=ch['st'], shine=False)
    items.append('<clipPath id="%screw"><path d="%s"/></clipPath>' % (pid, cap))
    bristle = [path('M-90 -122 Q0 -160 100 -118 L100 -108 Q0 -146 -90 -110 Z', fill=h['hi'], opacity=0.6)]
    for x in range(-72, 96, 9):
        bristle.append(path('M%d -90 l%s -52' % (x, fmt(x * 0.08)), stroke=h['dark'], sw=1.2, opacity=0.35))
    items.append(group(bristle, clip_path='url(#%screw)' % pid))
    return sc.hair_defs(h, pid) + face.skin_defs(ch['st'], pid), [face_group(ch, items)]


def price_body(ch, pid):
    """The white linen suit over a pale blue shirt, one hand in a trouser pocket, a gold watch."""
    st = ch['st']
    top, w = 312, 1.14
    line = '#8a826e'
    defs = [cloth_defs(pid, 'linen', '#f4f0e4', '#d6cfbc', '#fffcf4'), cloth_defs(pid, 'shirt', '#cfe0f0', '#a8c0d8', '#e0ecf8')]
    linen = 'url(#%slinen)' % pid
    items = legs(top + 336, linen, line, spread=58, widths=(62, 48, 42))
    items.append(path('M%s %s L%s %s M%s %s L%s %s' % (fmt(X0 - 58), fmt(top + 380), fmt(X0 - 56), fmt(sc.FLOOR),
                                                       fmt(X0 + 58), fmt(top + 380), fmt(X0 + 56), fmt(sc.FLOOR)),
                      stroke=line, sw=1.6, opacity=0.45))
    items += arms(top, w, linen, line, st, widths=(31, 26, 20), poses=('pocket', 'down'))
    items.append(rect(X0 - 140, top + 300, 30, 14, '#d8b04a', rx=3, stroke='#8a6a1c', stroke_width=1.8))
    items.append(neck(ch))
    items.append(path(torso(top, w, waist=0.95), fill='url(#%sshirt)' % pid, stroke='#6a86a4', sw=3))
    for side in (1, -1):
        items.append(path(cr([(X0 + side * 26, top - 4, 0), (X0 + side * 40, top + 22, 0), (X0 + side * 4, top + 34, 0)]),
                          fill='#e0ecf8', stroke='#6a86a4', sw=2.4))
    items += story_outlooks.bolo(X0, top + 26, scale=1.05)[:3]
    items += open_front(top, w, linen, line, inner_x=34, hem=top + 360, lapel='#ece6d6')
    items.append(path('M%s %s L%s %s' % (fmt(X0 + 34), fmt(top + 240), fmt(X0 + 34), fmt(top + 360)), stroke=line, sw=2))
    items.append(circle(X0 + 46, top + 262, 5, '#c8c0aa', stroke=line, stroke_width=1.2))
    items.append(circle(X0 + 46, top + 300, 5, '#c8c0aa', stroke=line, stroke_width=1.2))
    # a turquoise pocket square and a pen
    items.append(path('M%s %s l18 -18 l10 14 l12 -12 l6 16 Z' % (fmt(X0 - 112), fmt(top + 104)), fill='#3fb8b0', stroke='#1e6e68', sw=1.8))
    items.append(path('M%s %s l50 -4' % (fmt(X0 - 118), fmt(top + 106)), stroke=line, sw=2.4))
    return defs, items


def price_extra(ch, pid):
    """The bolo's silver slide with its turquoise stone, at his collar."""
    stone = story_outlooks.bolo(X0, 312 + 26, scale=1.05)[3:]
    return [], [group(stone)]
