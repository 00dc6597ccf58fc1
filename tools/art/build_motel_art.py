#!/usr/bin/env python3
"""Writes the motel set under data/art/motel/ (SVG; the build rasterises them to PNG) and the
walking figures' part lists under data/motel/characters/.

Run from anywhere:  python3 tools/art/build_motel_art.py

The set is the motel at dusk seen slightly from above, drawn at 100 px per world unit on a
1920 x 1080 view (19.2 x 10.8 units): the sky and desert behind, the building, and the
decorations that figures walk in front of and behind (each with its pivot at its foot, so the
scene can order it by height). The figures are chibi versions of the route characters, built
from the story art's heads and faces (story_characters.py, face.py) on small bodies in their
"main" outfits, cut into the eight parts the walk cycle swings.
"""

import json
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import face  # noqa: E402
import story_characters as sc  # noqa: E402
from svg import path, ellipse, circle, rect, group, lin, rad, fmt, write, cr, limb  # noqa: E402

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
ART = os.path.join(REPO, 'data', 'art', 'motel')
MODELS = os.path.join(REPO, 'data', 'motel', 'characters')
PPU = 100
W, H = 1920, 1080


def doc(box, defs, items, comment=None):
    """An SVG whose canvas is the box (x, y, w, h) of the drawing's own coordinates."""
    x, y, w, h = box
    head = '<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="%s %s %d %d">' % (
        w, h, fmt(x), fmt(y), w, h)
    parts = [head]
    if comment:
        parts.append('<!-- %s -->' % comment)
    if defs:
        parts.append('<defs>\n%s\n</defs>' % '\n'.join(defs))
    parts.extend(i for i in items if i)
    parts.append('</svg>\n')
    return '\n'.join(parts)


def pivot_of(box, point):
    """The engine's pivot (fractions from the bottom-left) of a point inside a box."""
    x, y, w, h = box
    return [round((point[0] - x) / w, 4), round((y + h - point[1]) / h, 4)]


def text(x, y, s, size, fill, anchor='middle', weight='bold', **kw):
    extra = ' '.join('%s="%s"' % (k.replace('_', '-'), v) for k, v in kw.items())
    return ('<text x="%s" y="%s" font-family="DejaVu Sans" font-weight="%s" font-size="%s" fill="%s" '
            'text-anchor="%s" %s>%s</text>' % (fmt(x), fmt(y), weight, fmt(size), fill, anchor, extra, s))


GLOW = '<filter id="glow" x="-30%" y="-30%" width="160%" height="160%"><feGaussianBlur stdDeviation="6"/></filter>'


# ---------------------------------------------------------------------------------------------
# The walking figures. Figure space: pixels, y down, the origin between the feet.

HEAD_POINT = (2, -104)        # the neck: head, face and back hair turn about it
FACE = (2, -128, 0.3)         # where the story face sits (between the eyes) and its scale
HIPS = (0, -44)
SHOULDERS = {'armL': (-18, -93), 'armR': (18, -93)}
HIP_JOINTS = {'legL': (-8, -44), 'legR': (8, -44)}

HEAD_BOX = (-48, -188, 96, 118)
BODY_BOX = (-40, -110, 80, 92)
ARM_BOX = {'armL': (-34, -101, 30, 52), 'armR': (4, -101, 30, 52)}
LEG_BOX = {'legL': (-24, -48, 30, 54), 'legR': (-6, -48, 30, 54)}

OUTFITS = {
    5: dict(name='ye', st=sc.YE_ST, hair=sc.YE_HAIR, head=sc.ye_head, extra=sc.ye_extra,
            coat='#6f7a46', coat_light='#84905a', coat_line='#3a4222', inner='#f7f5ef', inner_line='#6a665c',
            pants='#3a4760', pants_line='#1a2030', shoes='#4a3426', detail='pockets', shoulders=1.12),
    6: dict(name='kit', st=sc.KIT_ST, hair=sc.KIT_HAIR, head=sc.kit_head, extra=sc.kit_extra,
            coat='#7aa3d4', coat_light='#92b8e2', coat_line='#34507a', inner='#d8444a', inner_line='#6e1a20',
            pants='#3b3a44', pants_line='#17161c', shoes='#2a2a30', detail='strap', shoulders=1.0),
    7: dict(name='lam', st=sc.LAM_ST, hair=sc.LAM_HAIR, head=sc.lam_head, extra=sc.lam_extra,
            coat='#3a4566', coat_light='#4c5880', coat_line='#151a2a', inner='#fbfcff', inner_line='#7c8296',
            pants='#3a4566', pants_line='#151a2a', shoes='#1a1f30', detail='tie', shoulders=1.04),
    10: dict(name='white', st=sc.WHITE_ST, hair=sc.WHITE_HAIR, head=sc.white_head, extra=sc.white_extra,
             coat='#d2d4e0', coat_light='#e6e8f2', coat_line='#5e6078', inner='#3e3a50', inner_line='#15131c',
             pants='#34323e', pants_line='#121118', shoes='#222129', detail='scarf', shoulders=1.0, long_coat=True),
}


def ch_of(o):
    return dict(st=o['st'], face=FACE)


def figure_head(o, pid):
    defs, items = o['head'](ch_of(o), pid)
    return defs, items


def figure_back_hair(o, pid):
    h = o['hair']
    if o['name'] == 'white':
        back = cr([(-96, -40), (-104, 60), (-98, 170), (0, 182), (100, 170), (106, 60), (96, -40), (0, -150)])
    else:
        back = cr([(-90, -60), (-96, -112), (-52, -152), (16, -160), (86, -136), (108, -70), (100, 2), (60, 24), (-60, 24)])
    defs = sc.hair_defs(h, pid)
    items = [sc.face_group(ch_of(o), [path(back, fill='url(#%shairback)' % pid, stroke=h['line'], sw=3)])]
    return defs, items


def hurt_eyes(st):
    """Eyes squeezed shut (> <) under worried brows."""
    items = []
    for (x, y, w), side in ((face.FAR_EYE, -1), (face.NEAR_EYE, 1)):
        w *= 0.8
        d = 'M%s %s L%s %s L%s %s' % (fmt(x - side * w / 2), fmt(y - 11), fmt(x + side * w / 2), fmt(y),
                                      fmt(x - side * w / 2), fmt(y + 11))
        items.append(path(d, stroke=st['lash'], sw=6.5))
        items.append(path('M%s %s Q%s %s %s %s' % (fmt(x - w / 2), fmt(y - 30 + side * 4), fmt(x), fmt(y - 40),
                                                   fmt(x + w / 2), fmt(y - 30 - side * 4)), stroke=st['brow'], sw=5.5))
    return items


def figure_face(o, pid, hurt):
    st = o['st']
    ch = ch_of(o)
    extra_defs, extra = o['extra'](ch, pid)
    if hurt:
        sweat_defs, sweat = face.sweat(st)
        defs = face.mouth_defs(st, pid) + sweat_defs + extra_defs
        items = [sc.face_group(ch, hurt_eyes(st) + face.nose(st) + face.mouth(st, 'wavy_open', pid) + sweat)]
    else:
        defs = face.eye_defs(st, pid) + face.mouth_defs(st, pid) + extra_defs
        items = [sc.face_group(ch, face.eyes(st, 'Smile_01', pid) + face.nose(st) + face.mouth(st, 'smile', pid))]
    return defs, items + extra


def figure_body(o, pid):
    st = o['st']
    k = o['shoulders']
    hem = -26 if o.get('long_coat') else -40
    defs = [lin(pid + 'coat', [(0, o['coat_light']), (0.6, o['coat']), (1, o['coat_line'])], x1=0, y1=0, x2=1, y2=1),
            lin(pid + 'inner', [(0, o['inner']), (1, o['inner_line'])], x1=0, y1=0, x2=0, y2=3)]
    torso = cr([(0, -101), (16 * k, -100), (24 * k, -94), (25 * k, -84), (22, -62), (23, hem, 0), (0, hem + 3, 0),
                (-23, hem, 0), (-22, -62), (-25 * k, -84), (-24 * k, -94), (-16 * k, -100)])
    items = [path(cr([(-5, -108, 0), (-5, -96, 0), (5, -96, 0), (5, -108, 0)]), fill=st['skin'], stroke=st['skin_line'], sw=1.4),
             path(torso, fill='url(#%scoat)' % pid, stroke=o['coat_line'], sw=2),
             path(cr([(-7, -100, 0), (7, -100, 0), (6, hem + 2, 0), (-6, hem + 2, 0)]), fill=o['inner'], stroke=o['inner_line'], sw=1.2),
             path('M-7 -100 L-2 -86 L-9 -80 Z M7 -100 L2 -86 L9 -80 Z', fill=o['coat_light'], stroke=o['coat_line'], sw=1.2)]
    detail = o['detail']
    if detail == 'pockets':
        for side in (1, -1):
            items.append(rect(side * 14 - 6, -78, 12, 9, '#606b3c', rx=1.5, stroke=o['coat_line'], stroke_width=1))
        items.append(rect(-22, -47, 44, 5, '#4a3426', rx=1))
        items.append(rect(-3, -48, 6, 6, '#c8b27a', rx=1))
    elif detail == 'strap':
        items.append(path('M18 -98 L23 -94 L-18 -44 L-23 -48 Z', fill='#6a3e24', stroke='#3a2010', sw=1))
        items.append(circle(8, -76, 2.6, '#ffd45c', stroke='#a6781c', stroke_width=0.8))
    elif detail == 'tie':
        items.append(path('M-2.5 -99 L2.5 -99 L4 -66 L0 -62 L-4 -66 Z', fill='#2f7f86', stroke='#174a50', sw=1))
        items.append(circle(9, -64, 1.6, '#1a1f30'))
    elif detail == 'scarf':
        items.append(path(cr([(-19, -100), (-8, -106), (10, -106), (20, -100), (14, -92), (0, -90), (-14, -93)]),
                          fill='#7a466f', stroke='#3e1f3c', sw=1.6))
        items.append(path(cr([(6, -95), (15, -94), (17, -70), (19, -62, 0), (9, -62, 0), (8, -84)]), fill='#7a466f',
                          stroke='#3e1f3c', sw=1.4))
        # the low ponytail brought over the near shoulder
        items.append(path('M14 -104 C26 -98 26 -82 20 -70 C18 -80 14 -92 10 -100 Z', fill=o['hair']['base'],
                          stroke=o['hair']['line'], sw=1.2))
    # a soft side light on the torso, as on the story figures
    items.append(path(torso, fill='url(#vol)'))
    defs.append(lin('vol', [(0, '#1e1236', 0.26), (0.4, '#1e1236', 0), (0.78, '#ffffff', 0), (1, '#ffffff', 0.14)],
                    x1=0, y1=0, x2=1, y2=0))
    return defs, items


def figure_arm(o, side_name):
    st = o['st']
    sx, sy = SHOULDERS[side_name]
    side = -1 if side_name == 'armL' else 1
    pts = [(sx, sy), (sx + side * 3, sy + 18), (sx + side * 3, sy + 32)]
    items = [circle(sx + side * 3, sy + 37, 5.4, st['skin'], stroke=st['skin_line'], stroke_width=1.4),
             path(limb(pts, [7, 6, 5.5]), fill=o['coat'], stroke=o['coat_line'], sw=1.8),
             path('M%s %s l%s 0' % (fmt(sx + side * 3 - 5.5), fmt(sy + 31), fmt(11)), stroke=o['coat_line'], sw=1.2)]
    return [], items


def figure_leg(o, side_name):
    hx, hy = HIP_JOINTS[side_name]
    pts = [(hx, hy), (hx, hy + 22), (hx, hy + 38)]
    items = [path(limb(pts, [8, 7, 6.5]), fill=o['pants'], stroke=o['pants_line'], sw=1.8),
             path(cr([(hx + 7, -10), (hx + 7, -1, 0), (hx - 12, -1, 0), (hx - 12, -6), (hx - 6, -10)]), fill=o['shoes'],
                  stroke='#111116', sw=1.4),
             path('M%s -2.5 l16 0' % fmt(hx - 10), stroke='#8a8a96', sw=1, opacity=0.6)]
    return [], items


SHADOW_BOX = (-30, -8, 60, 16)


def write_figures():
    # One soft shadow on the ground for every figure; it stays down when a figure hops.
    written = [write(ART, 'characters/shadow.svg', doc(SHADOW_BOX, [rad('shade', [(0, '#0c0818', 0.5), (0.7, '#0c0818', 0.3),
                                                                                 (1, '#0c0818', 0)])],
                                                       [ellipse(0, 0, 30, 8, 'url(#shade)')], 'Ground shadow of a walking figure'))]
    shadow = {'sprite': 'art/motel/characters/shadow.png', 'pivot': pivot_of(SHADOW_BOX, (0, 0)), 'position': [0, 0]}
    for cid, o in OUTFITS.items():
        pid = 'm%d' % cid
        folder = 'characters/%d_%s/' % (cid, o['name'])
        parts = {}

        def part(key, box, joint, built):
            defs, items = built
            rel = folder + key + '.svg'
            write(ART, rel, doc(box, defs, items, '%s of the walking figure of %s' % (key, o['name'])))
            written.append(rel)
            return {'sprite': 'art/motel/' + rel.replace('.svg', '.png'), 'pivot': pivot_of(box, joint),
                    'position': [joint[0] / PPU, -joint[1] / PPU]}

        parts['head'] = part('head', HEAD_BOX, HEAD_POINT, figure_head(o, pid))
        parts['face'] = part('face', HEAD_BOX, HEAD_POINT, figure_face(o, pid, False))
        hurt = part('face_hurt', HEAD_BOX, HEAD_POINT, figure_face(o, pid, True))
        parts['backHair'] = part('backHair', HEAD_BOX, HEAD_POINT, figure_back_hair(o, pid))
        parts['body'] = part('body', BODY_BOX, HIPS, figure_body(o, pid))
        for arm in ('armL', 'armR'):
            parts[arm] = part(arm, ARM_BOX[arm], SHOULDERS[arm], figure_arm(o, arm))
        for leg in ('legL', 'legR'):
            parts[leg] = part(leg, LEG_BOX[leg], HIP_JOINTS[leg], figure_leg(o, leg))
        model = {'characterID': cid, 'pixelsPerUnit': PPU, 'hurtFaceSprite': hurt['sprite'], 'shadow': shadow,
                 'parts': {key: parts[key] for key in ('backHair', 'armL', 'legL', 'legR', 'body', 'head', 'face', 'armR')}}
        target = os.path.join(MODELS, 'MiniCharacterModel_%d.json' % cid)
        os.makedirs(MODELS, exist_ok=True)
        with open(target, 'w', encoding='utf-8') as f:
            json.dump(model, f, indent=2)
            f.write('\n')
    catalog = {'assets': [{'address': 'Assets/ScriptableObjects/Motel/MiniCharacterModel_%d.asset' % cid,
                           'type': 'MiniCharacterModel', 'file': 'MiniCharacterModel_%d.json' % cid,
                           'labels': ['MiniCharacterModel']} for cid in OUTFITS]}
    with open(os.path.join(MODELS, 'catalog.json'), 'w', encoding='utf-8') as f:
        json.dump(catalog, f, indent=2)
        f.write('\n')
    return written


# ---------------------------------------------------------------------------------------------
# The set: sky and desert, the building, the decorations (screen pixels of the 1920 x 1080 view)

HORIZON = 430
WALL_TOP, WALL_BASE = 358, 612
WALK_BASE = 660          # the front edge of the walkway
LOT_END = 936            # where the lot meets the road


def background():
    rng = random.Random(7)
    defs = [lin('dusk', [(0, '#1a1540'), (0.42, '#4a2c6a'), (0.72, '#b2507a'), (0.9, '#f0865a'), (1, '#ffc27a')]),
            rad('sun', [(0, '#fff1c8'), (0.35, '#ffd27e'), (1, '#ff9a5a', 0)]),
            lin('sand', [(0, '#8a5a6a'), (1, '#6a4458')]),
            lin('asphalt', [(0, '#3a3448'), (1, '#2a2434')]),
            lin('road', [(0, '#2a2432'), (1, '#1c1824')]),
            lin('mesa', [(0, '#5a3058'), (1, '#3e2244')])]
    items = [rect(0, 0, W, HORIZON + 10, 'url(#dusk)')]
    items += [circle(rng.uniform(0, W), rng.uniform(0, 200), rng.uniform(0.8, 2.2), '#ffffff',
                     opacity=round(rng.uniform(0.3, 0.85), 2)) for _ in range(70)]
    items += [circle(1480, HORIZON - 10, 180, 'url(#sun)'), circle(1480, HORIZON - 6, 62, '#ffe2a0', opacity=0.9)]
    # long thin clouds lit from below
    for x, y, w in ((180, 120, 420), (700, 190, 360), (1240, 96, 480), (1560, 250, 300)):
        items.append(path('M%d %d q%d -18 %d 0 q-%d 14 -%d 0 Z' % (x, y, w / 2, w, w / 2, w), fill='#ffb08a', opacity=0.35))
    # mesas and far hills on the horizon
    items.append(path('M0 %d L0 360 L90 352 L120 330 L260 326 L290 350 L420 356 L470 380 L620 384 L640 %d Z' % (HORIZON + 20, HORIZON + 20),
                      fill='url(#mesa)'))
    items.append(path('M1100 %d L1130 372 L1180 360 L1320 358 L1350 376 L1500 392 L1680 340 L1760 336 L1800 356 L1920 360 L1920 %d Z'
                      % (HORIZON + 20, HORIZON + 20), fill='url(#mesa)'))
    items.append(path('M0 %d Q480 %d 960 %d T1920 %d L1920 %d L0 %d Z' % (HORIZON, HORIZON - 24, HORIZON, HORIZON - 16, HORIZON + 60,
                                                                       HORIZON + 60), fill='#5e3a5c'))
    items.append(rect(0, HORIZON + 20, W, WALK_BASE - HORIZON, 'url(#sand)'))
    # the parking lot, seen slightly from above, with its stripes
    items.append(rect(0, WALK_BASE - 10, W, LOT_END - WALK_BASE + 10, 'url(#asphalt)'))
    for i in range(11):
        x = 150 + i * 170
        items.append(path('M%d %d L%d %d' % (x, WALK_BASE + 18, x - 30 - (x - 960) * 0.06, WALK_BASE + 170), stroke='#e8dcc4',
                          sw=5, opacity=0.5))
    items.append(path('M0 %d L1920 %d' % (LOT_END - 6, LOT_END - 6), stroke='#5a5066', sw=10))
    # the road and its centre line
    items.append(rect(0, LOT_END, W, H - LOT_END, 'url(#road)'))
    for x in range(-40, W, 160):
        items.append(rect(x, 1006, 90, 10, '#f2d070', opacity=0.75, rx=3))
    items.append(path('M0 %d L1920 %d' % (LOT_END + 4, LOT_END + 4), stroke='#8a8090', sw=3, opacity=0.6))
    # oil stains and cracks for texture
    for _ in range(16):
        items.append(ellipse(rng.uniform(60, 1860), rng.uniform(WALK_BASE + 60, LOT_END - 40), rng.uniform(16, 40),
                             rng.uniform(5, 10), '#1e1a28', opacity=0.35))
    return doc((0, 0, W, H), defs, items, 'The motel set: dusk sky, desert, parking lot and road')


def room_door(x, number, lit):
    items = [rect(x, 458, 74, 142, '#3e5a6e' if number % 2 else '#6a3e5a', stroke='#221820', stroke_width=3),
             rect(x + 10, 468, 54, 52, '#2e4454' if number % 2 else '#55304a', rx=2),
             circle(x + 62, 536, 4, '#f0c868'),
             rect(x + 20, 432, 34, 20, '#f4e6c8', rx=3, stroke='#8a6a4a', stroke_width=2),
             text(x + 37, 449, str(number), 17, '#5a3422'),
             rect(x + 92, 468, 68, 56, '#ffd27e' if lit else '#2e2a48', stroke='#221820', stroke_width=3),
             path('M%d 468 L%d 524' % (x + 126, x + 126), stroke='#221820', sw=2)]
    if lit:
        items.append(rect(x + 96, 472, 26, 48, '#fff0c0', opacity=0.5))
        items.append(ellipse(x + 126, 600, 54, 12, '#ffd890', opacity=0.25))
    else:
        items.append(path('M%d 470 l30 0 l-20 52 l-10 0 Z' % (x + 96), fill='#4a4470', opacity=0.6))
    return items


def motel():
    defs = [lin('wall', [(0, '#e0b08a'), (1, '#a87660')]),
            lin('roof', [(0, '#8a3e4a'), (1, '#5e2430')]),
            lin('rooftop', [(0, '#b86a62'), (1, '#8e4a4c')]),
            lin('walk', [(0, '#9a8a8a'), (1, '#7a6a72')]),
            rad('neonglow', [(0, '#ff5aa0', 0.5), (1, '#ff5aa0', 0)]),
            rad('tealglow', [(0, '#4af0e0', 0.45), (1, '#4af0e0', 0)]),
            lin('office', [(0, '#f0d6a8'), (1, '#c09070')]), GLOW]
    items = []
    # the walkway in front of the rooms
    items.append(path('M60 %d L1880 %d L1900 %d L40 %d Z' % (WALL_BASE - 6, WALL_BASE - 6, WALK_BASE, WALK_BASE), fill='url(#walk)',
                      stroke='#5a4a56', sw=3))
    items.append(path('M40 %d L1900 %d' % (WALK_BASE, WALK_BASE), stroke='#c8b8b0', sw=4))
    # the rooms' wall and the roof seen from a little above (its top surface shows)
    items.append(rect(560, WALL_TOP + 40, 1300, WALL_BASE - WALL_TOP - 40, 'url(#wall)'))
    items.append(path('M530 %d L1890 %d L1860 %d L560 %d Z' % (WALL_TOP + 44, WALL_TOP + 44, WALL_TOP - 30, WALL_TOP - 30),
                      fill='url(#rooftop)', stroke='#4a1e26', sw=3))
    items.append(rect(524, WALL_TOP + 40, 1372, 22, 'url(#roof)', stroke='#3a141e', stroke_width=3))
    for x in range(580, 1880, 162):
        items.append(rect(x - 6, WALL_TOP + 62, 12, WALL_BASE - WALL_TOP - 66, '#7a4048'))
    for i in range(8):
        items += room_door(606 + i * 162, i + 1, lit=i not in (1, 4))
    # the office on the left, a storey higher, with its big window and the door
    items.append(rect(90, WALL_TOP - 20, 470, WALL_BASE - WALL_TOP + 20, 'url(#office)', stroke='#6a4a3a', stroke_width=3))
    items.append(path('M70 %d L580 %d L550 %d L100 %d Z' % (WALL_TOP - 16, WALL_TOP - 16, WALL_TOP - 80, WALL_TOP - 80),
                      fill='url(#rooftop)', stroke='#4a1e26', sw=3))
    items.append(rect(64, WALL_TOP - 22, 522, 22, 'url(#roof)', stroke='#3a141e', stroke_width=3))
    items.append(rect(130, 440, 220, 130, '#ffd27e', stroke='#4a3226', stroke_width=5))
    items.append(path('M240 440 L240 570 M130 500 L350 500', stroke='#4a3226', sw=4))
    items.append(rect(140, 450, 80, 42, '#fff0c8', opacity=0.6))
    items.append(rect(400, 450, 110, 156, '#5a3a2e', stroke='#2a1a12', stroke_width=4))
    items.append(rect(414, 464, 82, 62, '#ffd890', stroke='#2a1a12', stroke_width=3))
    items.append(circle(494, 550, 5, '#f0c868'))
    items.append(rect(380, 394, 150, 40, '#2a2440', rx=6, stroke='#4af0e0', stroke_width=3))
    items.append(text(455, 423, 'OFFICE', 24, '#d8fffa', letter_spacing='2'))
    # the neon sign on the office roof: JUNIPER MOTEL, and VACANCY with every letter lit
    # (kept below the top 260 px and inside x 240..1680, which the widest (21:9) and the
    # narrowest (4:3) screens still show)
    sx, sy, sw = 250, 266, 400
    items += [rect(sx + 70, sy + 118, 14, 12, '#3a3a48'), rect(sx + sw - 84, sy + 118, 14, 12, '#3a3a48'),
              ellipse(sx + sw / 2, sy + 60, 290, 130, 'url(#neonglow)'),
              rect(sx, sy, sw, 118, '#221a38', rx=22, stroke='#ff6aa8', stroke_width=7),
              group([text(sx + sw / 2 + 14, sy + 54, 'JUNIPER', 46, '#ff4a98')], filter='url(#glow)'),
              text(sx + sw / 2 + 14, sy + 54, 'JUNIPER', 46, '#ffe0ee', stroke='#ff4a98', stroke_width='2', letter_spacing='4'),
              group([text(sx + sw / 2 + 14, sy + 100, 'MOTEL', 34, '#ff4a98')], filter='url(#glow)'),
              text(sx + sw / 2 + 14, sy + 100, 'MOTEL', 34, '#ffe0ee', stroke='#ff4a98', stroke_width='2', letter_spacing='10'),
              path('M%d %d q14 -30 28 0 q-14 22 -28 0 Z' % (sx + 28, sy + 44), stroke='#8affc0', sw=4),
              path('M%d %d l0 30' % (sx + 42, sy + 54), stroke='#8affc0', sw=4)]
    vx, vy = 720, 272
    items += [ellipse(vx + 150, vy + 34, 220, 80, 'url(#tealglow)'),
              rect(vx, vy, 300, 64, '#221a38', rx=12, stroke='#4af0e0', stroke_width=5),
              group([text(vx + 150, vy + 47, 'VACANCY', 42, '#2ad0c0', letter_spacing='4')], filter='url(#glow)'),
              text(vx + 150, vy + 47, 'VACANCY', 42, '#e0fffb', stroke='#2ad0c0', stroke_width='1.5', letter_spacing='4'),
              rect(vx + 60, vy + 64, 10, 40, '#3a3a48'), rect(vx + 230, vy + 64, 10, 40, '#3a3a48')]
    # a string of warm bulbs along the roof edge
    for x in range(560, 1880, 44):
        items.append(circle(x, WALL_TOP + 70 + 6 * ((x // 44) % 2), 4, '#ffe6a0'))
    return doc((0, 0, W, WALK_BASE + 10), defs, items, 'The Juniper Motel at dusk: office, sign and rooms 1 to 8')


# Decorations: each drawn with its foot at the origin (pixels, y down); box and foot point.

def vending_machine():
    defs = [lin('vm', [(0, '#e04a4a'), (1, '#a02a34')], x1=0, y1=0, x2=1, y2=0)]
    items = [ellipse(0, 0, 50, 8, '#000000', opacity=0.3),
             rect(-42, -170, 84, 168, 'url(#vm)', rx=6, stroke='#4a1218', stroke_width=3),
             rect(-34, -160, 50, 96, '#ffe8c0', rx=3, stroke='#4a1218', stroke_width=2)]
    colours = ['#3a8ad8', '#f2c040', '#4ac07a', '#e86a3a', '#8a5ad8', '#f0f0f0']
    for row in range(4):
        for col in range(3):
            items.append(rect(-30 + col * 15, -154 + row * 23, 11, 18, colours[(row * 3 + col) % len(colours)], rx=2))
    items += [rect(22, -150, 14, 30, '#2a1a22', rx=2), rect(24, -112, 10, 10, '#f2d070', rx=2),
              rect(-34, -50, 68, 22, '#2a1a22', rx=3), text(0, -73, 'COLD DRINKS', 9, '#ffffff')]
    return (-56, -180, 112, 190), defs, items


def ice_machine():
    defs = [lin('ice', [(0, '#dfe8f2'), (1, '#9aaabc')], x1=0, y1=0, x2=1, y2=0)]
    items = [ellipse(0, 0, 48, 7, '#000000', opacity=0.3),
             rect(-40, -110, 80, 108, 'url(#ice)', rx=5, stroke='#4a5668', stroke_width=3),
             rect(-32, -100, 64, 26, '#3a8ad8', rx=3), text(0, -81, 'ICE', 20, '#ffffff'),
             rect(-28, -60, 56, 40, '#b8c6d6', rx=3, stroke='#4a5668', stroke_width=2),
             path('M-20 -44 l40 0', stroke='#4a5668', sw=3)]
    return (-52, -120, 104, 128), defs, items


def bench():
    items = [ellipse(0, 0, 80, 8, '#000000', opacity=0.3)]
    for x in (-58, 58):
        items.append(rect(x - 4, -34, 8, 34, '#3a3040'))
    items += [rect(-72, -40, 144, 10, '#a8724a', rx=2, stroke='#5a3a22', stroke_width=2),
              rect(-72, -28, 144, 8, '#96643e', rx=2, stroke='#5a3a22', stroke_width=2)]
    for y in (-72, -58):
        items.append(rect(-70, y, 140, 10, '#b07a50', rx=2, stroke='#5a3a22', stroke_width=2))
    items += [rect(-64, -76, 6, 40, '#3a3040'), rect(58, -76, 6, 40, '#3a3040')]
    return (-84, -84, 168, 92), [], items


def lamp():
    defs = [rad('lampglow', [(0, '#fff0c0', 0.75), (1, '#fff0c0', 0)]), lin('lampcone', [(0, '#fff0c0', 0.35), (1, '#fff0c0', 0)])]
    items = [ellipse(0, 0, 70, 12, '#fff0c0', opacity=0.15), ellipse(0, 0, 16, 5, '#000000', opacity=0.4),
             rect(-12, -14, 24, 14, '#3a3a48', rx=3),
             path('M0 -10 L0 -300 Q0 -322 24 -322 L40 -322', stroke='#3a3a48', sw=8),
             path('M26 -326 L62 -326 L56 -312 L32 -312 Z', fill='#5a5a68', stroke='#2a2a34', sw=2),
             circle(44, -310, 40, 'url(#lampglow)'), ellipse(44, -311, 10, 4, '#fff8dc')]
    return (-72, -354, 144, 368), defs, items


def cactus():
    defs = [lin('cac', [(0, '#6aa05a'), (1, '#3e6a3a')], x1=0, y1=0, x2=1, y2=0)]
    arm = lambda d: path(d, fill='url(#cac)', stroke='#24401e', sw=3)
    items = [ellipse(0, 0, 46, 8, '#000000', opacity=0.3),
             path('M-34 -30 L34 -30 L26 0 L-26 0 Z', fill='#b0603a', stroke='#5a2a1a', sw=3),
             rect(-38, -36, 76, 10, '#c8744a', rx=2, stroke='#5a2a1a', stroke_width=2),
             arm('M-12 -36 L-12 -150 Q-12 -166 0 -166 Q12 -166 12 -150 L12 -36 Z'),
             arm('M-12 -80 L-30 -80 Q-40 -80 -40 -92 L-40 -120 Q-40 -130 -32 -130 Q-24 -130 -24 -120 L-24 -94 L-12 -94 Z'),
             arm('M12 -100 L28 -100 Q36 -100 36 -110 L36 -132 Q36 -140 30 -140 Q24 -140 24 -132 L24 -112 L12 -112 Z'),
             path('M0 -160 L0 -44 M-6 -150 L-6 -50 M6 -150 L6 -50', stroke='#2e5428', sw=1.4, opacity=0.6),
             circle(0, -168, 6, '#ff7aa0'), circle(-32, -132, 4, '#ffd06a')]
    return (-50, -180, 100, 190), defs, items


def juniper():
    defs = [rad('jun', [(0, '#5a8a6a'), (1, '#2e5044')], cx=0.4, cy=0.35)]
    items = [ellipse(0, 0, 70, 12, '#000000', opacity=0.3),
             path('M-10 0 C-14 -60 6 -90 -6 -140 C-12 -170 10 -200 4 -230 L18 -230 C24 -190 4 -170 12 -140 C22 -96 8 -60 12 0 Z',
                  fill='#6a4a3a', stroke='#3a2418', sw=3),
             path('M2 -150 C30 -160 50 -180 70 -210', stroke='#6a4a3a', sw=8)]
    for x, y, r in ((-40, -230, 48), (10, -270, 56), (60, -236, 46), (76, -196, 34), (-60, -190, 34), (20, -214, 44)):
        items.append(circle(x, y, r, 'url(#jun)', stroke='#1e3a30', stroke_width=2.5))
    for x, y in ((-30, -250), (20, -290), (62, -250), (-8, -220), (40, -214)):
        items.append(circle(x, y, 3, '#a8c8e0', opacity=0.8))
    return (-110, -332, 220, 342), defs, items


DECORATIONS = {'vending_machine': vending_machine, 'ice_machine': ice_machine, 'bench': bench, 'lamp': lamp,
               'cactus': cactus, 'juniper': juniper}


def write_set():
    written = [write(ART, 'set/background.svg', background()), write(ART, 'set/motel.svg', motel())]
    pivots = {}
    for name, build in DECORATIONS.items():
        box, defs, items = build()
        written.append(write(ART, 'set/%s.svg' % name, doc(box, defs, items, 'Motel decoration: %s' % name)))
        pivots[name] = pivot_of(box, (0, 0))
    return written, pivots


def main():
    files = write_figures()
    set_files, pivots = write_set()
    files += set_files
    print('wrote %d files under %s' % (len(files), ART))
    for name, pivot in pivots.items():
        print('  %s pivot %s' % (name, pivot))


if __name__ == '__main__':
    main()
