"""The story's locations: the motel's lobby, lot, Room 7 and pool, Ye's garage, Dot's Diner, the
county hall and the desert road.

Variants of one place share one drawing function with a state parameter, so the lobby at dusk, by
day and by candlelight (or the lot by night, by day and in the storm) read as the same place. Every
picture is 1920 x 1080 with the floor line of the interiors near y 700-770 and the ground line of the
lot near y 690, where the figures' legs meet the ground. Plain paths and gradients only: each file
stays small and rasterises in a fraction of a second (no blur filters, no embedded pictures).
"""

import random

from svg import path, ellipse, circle, rect, group, lin, rad, svg_doc, write, cr, strand, stars

W, H = 1920, 1080


def poly(points, **kw):
    return path('M' + ' L'.join('%s %s' % (round(x, 1), round(y, 1)) for x, y in points) + ' Z', **kw)


def rain(rng, n, top, bottom, slant=-0.25, length=(30, 70), colour='#b8c8e8', opacity=0.35, width=2):
    """Rain streaks as one path: many short slanted strokes."""
    d = []
    for _ in range(n):
        x, y, l = rng.uniform(-100, W + 100), rng.uniform(top, bottom), rng.uniform(*length)
        d.append('M%d %d l%d %d' % (x, y, slant * l, l))
    return path(' '.join(d), stroke=colour, sw=width, opacity=opacity)


def bolt(x, y, scale=1.0):
    """A forked lightning bolt hanging from (x, y)."""
    s = scale
    main = [(x, y), (x - 30 * s, y + 90 * s), (x + 10 * s, y + 110 * s), (x - 40 * s, y + 220 * s),
            (x - 5 * s, y + 235 * s), (x - 70 * s, y + 360 * s)]
    fork = [(x - 30 * s, y + 170 * s), (x + 30 * s, y + 230 * s), (x + 20 * s, y + 290 * s)]
    line = lambda pts: 'M' + ' L'.join('%d %d' % p for p in pts)
    return [path(line(main) + ' ' + line(fork), stroke='#c8d8ff', sw=16 * s, opacity=0.35),
            path(line(main) + ' ' + line(fork), stroke='#ffffff', sw=5 * s)]


def ladder(foot, top, width=56, rungs=9, colour='#b8bcc4', edge='#5a5e68'):
    """An aluminium ladder from its feet (left foot at foot) leaning to its top (left rail's top)."""
    (fx, fy), (tx, ty) = foot, top
    items = []
    for k in range(1, rungs + 1):
        t = k / (rungs + 1)
        x, y = fx + (tx - fx) * t, fy + (ty - fy) * t
        items.append(path('M%d %d l%d 0' % (x, y, width), stroke=edge, sw=9))
        items.append(path('M%d %d l%d 0' % (x, y - 2, width), stroke=colour, sw=5))
    for dx in (0, width):
        items.append(path('M%d %d L%d %d' % (fx + dx, fy, tx + dx, ty), stroke=edge, sw=14))
        items.append(path('M%d %d L%d %d' % (fx + dx, fy, tx + dx, ty), stroke=colour, sw=8))
    return items


def mesas(y, colour, seed, heights=(60, 150), x0=0, x1=W):
    """A row of flat-topped mesas and buttes standing on the horizon y."""
    rng = random.Random(seed)
    pts, x = [(x0, y)], x0
    while x < x1:
        w, h = rng.uniform(120, 340), rng.uniform(*heights)
        slope = rng.uniform(25, 60)
        pts += [(x + slope, y - h), (x + w - slope, y - h), (x + w, y)]
        x += w + rng.uniform(0, 160)
        pts.append((x, y))
    pts = [(min(px, x1), py if px <= x1 else y) for px, py in pts]
    pts += [(x1, y), (x1, y + 4), (x0, y + 4)]
    return poly(pts, fill=colour)


# ---------------------------------------------------------------------------------------------
# The motel lot: locations 2 (night, VACANCY), 4 (day, sign off), 12 (night, VAC NCY) and 13 (storm)

LOT = {
    'night': dict(sky=[(0, '#0c0e2a'), (0.6, '#272a5a'), (1, '#4a3a6a')], hills='#1c1a3a', wall=('#c9a080', '#8a6650'),
                  roof='#6a2e3a', trim='#8a3e4a', ground=('#2a2a36', '#15151c'), lit=True, lines='#d8d0b8'),
    'vacncy': dict(sky=[(0, '#0c0e2a'), (0.6, '#272a5a'), (1, '#4a3a6a')], hills='#1c1a3a', wall=('#c9a080', '#8a6650'),
                   roof='#6a2e3a', trim='#8a3e4a', ground=('#2a2a36', '#15151c'), lit=True, lines='#d8d0b8'),
    'day': dict(sky=[(0, '#3f86c8'), (0.55, '#8cc2e6'), (1, '#f2ddb6')], hills='#c98e68', wall=('#f3d2aa', '#d8a880'),
                roof='#b24a50', trim='#d0646a', ground=('#9a9284', '#77705f'), lit=False, lines='#f4f0e4'),
    'storm': dict(sky=[(0, '#101420'), (0.55, '#262c3e'), (1, '#3a3848')], hills='#161822', wall=('#8a7670', '#564844'),
                  roof='#40202a', trim='#5a2a36', ground=('#1e2028', '#0e0f14'), lit=True, lines='#9a98a0'),
}
ROOM_COLOURS = ['#3a5a6a', '#5a3a5a']
DAY_DOORS = ['#3e8a96', '#8a5a8a']


def motel_lot(state):
    """The motel from its lot: the office, rooms 1-8, June's car, a lamp post and the tall sign."""
    p = LOT[state]
    rng = random.Random(11)
    defs = [lin('sky', p['sky']), lin('asphalt', [(0, p['ground'][0]), (1, p['ground'][1])]),
            lin('wallN', [(0, p['wall'][0]), (1, p['wall'][1])]),
            rad('neonglow', [(0, '#ff5aa0', 0.55), (1, '#ff5aa0', 0)]),
            rad('tealglow', [(0, '#4af0e0', 0.5), (1, '#4af0e0', 0)]),
            rad('warm', [(0, '#ffd890', 0.7), (1, '#ffd890', 0)]),
            rad('rosa', [(0, '#ffe6a0', 0.9), (0.5, '#ffc870', 0.35), (1, '#ffc870', 0)]),
            lin('cone', [(0, '#fff0c0', 0.5), (1, '#fff0c0', 0)]),
            lin('glass', [(0, '#d8eef8'), (1, '#7aa6c4')]),
            rad('moon', [(0, '#fffbe8'), (0.6, '#fff2c8'), (1, '#fff2c8', 0)]),
            rad('sun', [(0, '#fffbe8', 1), (0.3, '#fff4c8', 0.8), (1, '#fff4c8', 0)])]
    items = [rect(0, 0, W, H, 'url(#sky)')]
    items += lot_sky(state, rng)
    items.append(mesas(560, p['hills'], 4, heights=(40, 120)))
    items.append(rect(0, 560, W, 140, p['hills']))
    items += motel_building(state, p)
    items += lot_ground(state, p, rng)
    items += parked_car(560, 800, state)
    items += lamp_post(state)
    items += motel_sign(state)
    if state in ('vacncy', 'storm'):
        items += ladder((1600, 1010), (1648, 720), width=50, rungs=8)
    if state == 'storm':
        items += [rain(random.Random(5), 420, -80, H, slant=-0.3), rain(random.Random(6), 160, -80, H, slant=-0.3,
                                                                         length=(60, 120), opacity=0.2, width=3)]
        items.append(rect(0, 0, W, H, '#c8d4ff', opacity=0.06))
    items.append(rect(0, 0, W, H, '#0a0a20', opacity={'day': 0, 'storm': 0.18}.get(state, 0.12)))
    comment = {'night': 'Location 2: motel parking lot, night, VACANCY lit', 'day': 'Location 4: motel parking lot, day',
               'vacncy': 'Location 12: motel parking lot, night, VAC NCY', 'storm': 'Location 13: motel parking lot, monsoon storm'}
    return svg_doc(W, H, defs, items, comment[state])


def lot_sky(state, rng):
    if state == 'day':
        items = [circle(300, 140, 220, 'url(#sun)'), circle(300, 140, 60, '#fffbea')]
        for cx, cy, s in ((760, 150, 1.0), (1240, 90, 0.7), (1780, 200, 0.8)):
            items.append(group([ellipse(0, 0, 120, 34, '#ffffff', opacity=0.85), ellipse(-60, 8, 80, 26, '#ffffff', opacity=0.8),
                                ellipse(70, 10, 90, 24, '#ffffff', opacity=0.8), ellipse(10, -22, 70, 30, '#ffffff', opacity=0.85)],
                               transform='translate(%d %d) scale(%s)' % (cx, cy, s)))
        return items
    if state == 'storm':
        items = []
        for cx, cy, rx in ((300, 120, 420), (900, 60, 520), (1500, 140, 460), (1900, 60, 300), (600, 260, 380), (1200, 280, 420)):
            items.append(ellipse(cx, cy, rx, 110, '#1a1e2c', opacity=0.9))
            items.append(ellipse(cx + 40, cy + 40, rx * 0.8, 70, '#2a3042', opacity=0.7))
        items += bolt(520, 40, 1.2)
        items.append(ellipse(500, 260, 360, 240, '#8aa0e0', opacity=0.08))
        return items
    return stars(rng, 120, 520) + [circle(1180, 130, 110, 'url(#moon)'), circle(1180, 130, 52, '#fff6dc')]


def motel_building(state, p):
    day, storm = state == 'day', state == 'storm'
    items = [rect(300, 420, 1000, 262, 'url(#wallN)'),
             path('M272 420 L1326 420 L1296 372 L300 372 Z', fill=p['roof'], stroke='#3a141e', sw=4),
             rect(272, 416, 1054, 16, p['trim'])]
    # the office: taller, with a wide window and its own door
    items += [rect(40, 360, 262, 322, 'url(#wallN)'),
              path('M20 360 L322 360 L302 300 L40 300 Z', fill=p['roof'], stroke='#3a141e', sw=4),
              rect(20, 356, 302, 14, p['trim']),
              rect(70, 450, 130, 120, 'url(#glass)' if day else '#ffd880', stroke='#2a1a22', stroke_width=4),
              path('M135 450 L135 570', stroke='#2a1a22', sw=4),
              rect(220, 480, 60, 190, DAY_DOORS[0] if day else '#3a5a6a', stroke='#2a1a22', stroke_width=3),
              rect(232, 496, 36, 60, 'url(#glass)' if day else '#ffd880', stroke='#2a1a22', stroke_width=2)]
    if not day:
        items.append(circle(135, 510, 130, 'url(#warm)'))
    if day:
        items.append(path('M135 470 L180 470 L150 560 L105 560 Z', fill='#ffffff', opacity=0.35))
    for i in range(8):
        x = 318 + i * 122
        room7 = i == 6
        lit = room7 or (not day and i not in (2, 4, 7))
        door = (DAY_DOORS if day else ROOM_COLOURS)[i % 2]
        window = '#ffe29a' if room7 and not day else ('url(#glass)' if day else ('#ffd880' if lit else '#3a3a5a'))
        items += [rect(x, 500, 54, 150, door, stroke='#2a1a22', stroke_width=3),
                  circle(x + 44, 578, 4, '#e8c060'),
                  rect(x + 66, 510, 44, 52, window, stroke='#2a1a22', stroke_width=3),
                  '<text x="%d" y="492" font-family="DejaVu Sans" font-weight="bold" font-size="20" fill="%s" '
                  'text-anchor="middle">%d</text>' % (x + 27, '#5a2a30' if day else '#f4e0c0', i + 1)]
        if room7 and day:
            # Rosa's lamp shows even by day, a warm dot behind the glass
            items += [circle(x + 88, 540, 9, '#ffe6a0'), circle(x + 88, 540, 22, '#ffe6a0', opacity=0.35)]
        elif room7:
            items += [circle(x + 88, 536, 110, 'url(#rosa)'), circle(x + 88, 540, 8, '#fff8e0')]
        elif lit:
            items.append(circle(x + 88, 536, 60, 'url(#warm)'))
    for x in range(300, 1300, 122):
        items.append(rect(x + 2, 432, 8, 250, p['trim'] if not storm else '#3a1a22'))
    items.append(rect(290, 420, 1010, 34, '#000000', opacity=0.12 if day else 0.2))
    items.append(rect(30, 676, 1280, 14, '#6a5a52' if not day else '#b8a898'))
    return items


def lot_ground(state, p, rng):
    items = [path('M0 690 L1920 690 L1920 1080 L0 1080 Z', fill='url(#asphalt)')]
    for i in range(8):
        x = 120 + i * 220
        items.append(path('M%d 720 L%d 1080' % (x, x - 180 + i * 20), stroke=p['lines'], sw=6, opacity=0.55))
    if state == 'day':
        items += [ellipse(x, y, rx, 8, '#5a544a', opacity=0.35) for x, y, rx in ((300, 880, 60), (1200, 960, 90), (900, 760, 40))]
    if state == 'storm':
        for cx, cy, rx, tint in ((360, 900, 200, '#4a5a8a'), (1050, 980, 260, '#4a5a8a'), (1660, 880, 150, '#ff5aa0'),
                                 (1500, 1010, 190, '#4af0e0'), (200, 1030, 140, '#ffd880')):
            items += [ellipse(cx, cy, rx, rx * 0.16, '#0a0c14', opacity=0.8),
                      ellipse(cx, cy - 2, rx * 0.85, rx * 0.11, tint, opacity=0.28)]
            for k in range(3):
                items.append(ellipse(cx + rng.uniform(-rx * 0.6, rx * 0.6), cy, rx * 0.12, rx * 0.03, 'none',
                                     stroke='#c8d8ff', stroke_width=2, opacity=0.5))
    return items


def parked_car(tx, ty, state):
    body, lower = ('#4a86aa', '#3a6e8e') if state == 'day' else ('#3a6a8a', '#2e566e')
    glass = 'url(#glass)' if state == 'day' else '#8ab0c8'
    items = []
    if state == 'day':
        items.append(ellipse(tx + 230, ty + 100, 270, 20, '#3a362e', opacity=0.45))
    items += [path('M%d %d L%d %d L%d %d L%d %d L%d %d L%d %d Z' % (tx, ty, tx + 120, ty - 10, tx + 170, ty - 80, tx + 300, ty - 80,
                                                                   tx + 330, ty - 10, tx + 460, ty), fill=body, stroke='#16283a', sw=4),
              rect(tx - 10, ty, 480, 60, lower, rx=14, stroke='#16283a', stroke_width=4),
              path('M%d %d L%d %d L%d %d L%d %d Z' % (tx + 180, ty - 70, tx + 230, ty - 70, tx + 230, ty - 14, tx + 140, ty - 14), fill=glass),
              path('M%d %d L%d %d L%d %d L%d %d Z' % (tx + 240, ty - 70, tx + 292, ty - 70, tx + 318, ty - 14, tx + 240, ty - 14), fill=glass),
              circle(tx + 80, ty + 62, 42, '#16161c'), circle(tx + 80, ty + 62, 18, '#8a8a96'),
              circle(tx + 380, ty + 62, 42, '#16161c'), circle(tx + 380, ty + 62, 18, '#8a8a96'),
              rect(tx + 440, ty + 10, 26, 18, '#ffe8a0' if state != 'day' else '#f4f0e0', rx=4)]
    if state == 'storm':
        items.append(path('M%d %d L%d %d' % (tx + 170, ty - 80, tx + 300, ty - 80), stroke='#c8d8ff', sw=3, opacity=0.5))
    return items


def lamp_post(state):
    items = [path('M1380 1000 L1380 380 Q1380 350 1420 350 L1470 350', stroke='#3a3a48' if state != 'day' else '#5a5a66', sw=12),
             path('M1440 350 L1500 350 L1490 372 L1450 372 Z', fill='#5a5a68')]
    if state != 'day':
        items += [path('M1452 372 L1488 372 L1640 1000 L1300 1000 Z', fill='url(#cone)', opacity=0.7 if state == 'storm' else 1),
                  ellipse(1470, 1000, 180, 30, '#fff0c0', opacity=0.18)]
    else:
        items.append(ellipse(1400, 1004, 60, 8, '#3a362e', opacity=0.4))
    return items


def neon_letters(letters, x_centre, y, step, size, lit, missing=(), dim=()):
    """A row of neon letters centred at x_centre; a missing letter leaves only a loose wire
    behind, a dim one glows at half strength (the storm's flicker)."""
    items = []
    x0 = x_centre - step * (len(letters) - 1) / 2
    for i, ch in enumerate(letters):
        x = x0 + i * step
        if i in missing:
            items.append(path('M%d %d q8 10 2 22 q-6 8 2 14' % (x - 2, y - size * 0.8), stroke='#4a4a58', sw=3))
            continue
        if lit:
            fill, stroke, opacity = '#d8fffa', '#2ad0c0', 0.45 if i in dim else 1
        else:
            fill, stroke, opacity = '#c9c4bc', '#8a847c', 1
        items.append('<text x="%d" y="%d" font-family="DejaVu Sans" font-weight="bold" font-size="%d" fill="%s" stroke="%s" '
                     'stroke-width="2" text-anchor="middle" opacity="%s">%s</text>' % (x, y, size, fill, stroke, opacity, ch))
    return items


def motel_sign(state):
    """The tall sign on its post: MOTEL up the side, a juniper sprig, and VACANCY below."""
    sx, sy = 1560, 260
    lit = state != 'day'
    missing = () if state == 'night' else (3,)
    items = [rect(sx + 110, sy + 330, 24, 430, '#3a3a48' if lit else '#6a6a76'),
             rect(sx + 60, sy + 750, 124, 20, '#2a2a34' if lit else '#5a5a64', rx=4)]
    if lit:
        items += [circle(sx + 120, sy + 120, 300, 'url(#neonglow)', opacity=0.6 if state == 'storm' else 1)]
    frame, text_fill, text_stroke = ('#ff6aa8', '#ffd6ea', '#ff4a98') if lit else ('#c8b0bc', '#e8dce0', '#a8909c')
    items += [rect(sx, sy, 250, 330, '#1e1a32' if lit else '#4a4458', rx=20, stroke=frame, stroke_width=8),
              '<text x="%d" y="%d" font-family="DejaVu Sans" font-weight="bold" font-size="64" fill="%s" stroke="%s" '
              'stroke-width="3" text-anchor="middle" transform="rotate(-90 %d %d)"%s>MOTEL</text>'
              % (sx + 150, sy + 185, text_fill, text_stroke, sx + 150, sy + 165, ' opacity="0.6"' if state == 'storm' else ''),
              path('M%d %d q30 -50 60 0 q-30 40 -60 0 Z' % (sx + 40, sy + 170), fill='none', stroke='#ffd0e4' if lit else '#d8c8d0', sw=5)]
    if lit:
        items.append(circle(sx + 125, sy + 430, 110, 'url(#tealglow)', opacity=0.7 if state == 'storm' else 1))
    items.append(rect(sx - 20, sy + 380, 290, 90, '#1e1a32' if lit else '#4a4458', rx=14,
                      stroke='#4af0e0' if lit else '#a8c4c0', stroke_width=6))
    items += neon_letters('VACANCY', sx + 125, sy + 442, 38, 46, lit, missing, dim=(4,) if state == 'storm' else ())
    return items


# ---------------------------------------------------------------------------------------------
# The lobby and front desk: locations 1 (evening), 3 (day) and 14 (blackout, candlelit)

LOBBY_WALL = {'evening': [(0, '#c98f6a'), (0.6, '#e3b487'), (1, '#d29a70')],
              'day': [(0, '#e0b08a'), (0.6, '#f2d0a8'), (1, '#e4b48a')],
              'candlelit': [(0, '#c98f6a'), (0.6, '#e3b487'), (1, '#d29a70')]}


def lobby(state):
    lamps = state == 'evening'
    defs = [lin('wall', LOBBY_WALL[state]),
            '<pattern id="paper" width="60" height="60" patternUnits="userSpaceOnUse"><rect width="60" height="60" fill="none"/>'
            '<path d="M30 8 q8 12 0 22 q-8 -10 0 -22 Z" fill="#b97d58" opacity="0.35"/><circle cx="0" cy="45" r="3" fill="#b97d58" opacity="0.3"/>'
            '<circle cx="60" cy="45" r="3" fill="#b97d58" opacity="0.3"/></pattern>',
            lin('wood', [(0, '#8a5232'), (1, '#5a3020')]),
            lin('desk', [(0, '#a0603a'), (0.5, '#7e4628'), (1, '#5a2e1a')]),
            lin('desktop', [(0, '#d09060'), (1, '#a86a42')]),
            lin('floor', [(0, '#6a4a3a'), (1, '#3e2a22')] if state != 'day' else [(0, '#8a624a'), (1, '#5a3e2e')]),
            rad('lamp', [(0, '#fff0c0', 0.85), (0.4, '#ffd890', 0.35), (1, '#ffd890', 0)]),
            rad('candle', [(0, '#ffd27a', 0.75), (0.35, '#ffb050', 0.3), (1, '#ff9a40', 0)]),
            lin('beam', [(0, '#fff4d0', 0.4), (1, '#fff4d0', 0)]),
            lin('shade', [(0, '#000000', 0), (1, '#2a1410', 0.45 if state != 'day' else 0.25)])]
    items = [rect(0, 0, W, H, 'url(#wall)'), rect(0, 0, W, 760, 'url(#paper)'),
             rect(0, 0, W, 34, '#6a3e28'), rect(0, 34, W, 10, '#8a5a3a')]
    d, i = lobby_window(state)
    defs += d
    items += i
    items += key_board() + wall_pieces(state)
    items += [rect(0, 760, W, 320, 'url(#floor)'), rect(0, 700, W, 70, '#7a4a30'), rect(0, 694, W, 10, '#5a3020')]
    for x in range(0, W, 160):
        items.append(path('M%d 770 L%d 1080' % (x, x - 60 + (x - 960) * 0.2), stroke='#2e1e18', sw=2, opacity=0.5))
    if state == 'day':
        items.append(poly([(130, 700), (660, 700), (1040, 1080), (260, 1080)], fill='url(#beam)'))
    items += front_desk(lamps)
    items += [path('M700 0 L700 90', stroke='#3e2014', sw=4), path('M650 130 Q700 70 750 130 Z', fill='#e89a4a', stroke='#6a3e1a', sw=3)]
    if lamps:
        items.append(circle(700, 150, 300, 'url(#lamp)'))
    items += potted_plant()
    if state == 'candlelit':
        items += blankets()
        items.append(rect(0, 0, W, H, '#0e0c22', opacity=0.72))
        items += candles([(1130, 608, 1.0), (1290, 604, 0.8), (1700, 606, 1.2), (560, 640, 0.9), (420, 1000, 1.1),
                          (1500, 600, 0.7)])
    items.append(rect(0, 0, W, H, 'url(#shade)'))
    comment = {'evening': 'Location 1: motel lobby and front desk, evening', 'day': 'Location 3: motel lobby, day',
               'candlelit': 'Location 14: motel lobby at night in the blackout, candlelit'}
    return svg_doc(W, H, defs, items, comment[state])


def lobby_window(state):
    """The window onto the road: a sunset, a bright desert noon, or the storm."""
    wx, wy, ww, wh = 120, 150, 560, 470
    skies = {'evening': [(0, '#3b2a66'), (0.45, '#b04a78'), (0.75, '#f08a5a'), (1, '#ffd08a')],
             'day': [(0, '#4a90d0'), (0.7, '#9ccbe8'), (1, '#f0dcb4')],
             'candlelit': [(0, '#0e1220'), (0.7, '#222a3e'), (1, '#30344a')]}
    hills, land, road = {'evening': ('#5a2e4a', '#3e2238', '#2a1a2a'), 'day': ('#c88a62', '#d8aa78', '#7a7268'),
                         'candlelit': ('#141824', '#0e1018', '#0a0c12')}[state]
    defs = [lin('sunset', skies[state]), rad('sunglow', [(0, '#ffe0a0', 0.5), (1, '#ffb070', 0)])]
    items = [rect(wx - 24, wy - 24, ww + 48, wh + 48, '#6a3e28', rx=6), rect(wx, wy, ww, wh, 'url(#sunset)')]
    if state == 'evening':
        items += [circle(wx + 380, wy + 330, 70, '#ffe8b0', opacity=0.9), circle(wx + 380, wy + 330, 160, 'url(#sunglow)')]
    elif state == 'day':
        items += [ellipse(wx + 160, wy + 90, 90, 24, '#ffffff', opacity=0.8), ellipse(wx + 420, wy + 150, 70, 18, '#ffffff', opacity=0.7)]
    items += [poly([(wx, wy + 380), (wx + 140, wy + 330), (wx + 300, wy + 370), (wx + 460, wy + 320), (wx + ww, wy + 360),
                    (wx + ww, wy + 380)], fill=hills),
              rect(wx, wy + 380, ww, wh - 380, land),
              poly([(wx + 250, wy + 380), (wx + 300, wy + 380), (wx + 420, wy + wh), (wx + 120, wy + wh)], fill=road),
              path('M%d %d L%d %d' % (wx + 275, wy + 390, wx + 270, wy + wh), stroke='#ffd070', sw=4, stroke_dasharray='18 16'),
              path(cr([(wx + 80, wy + 440, 0), (wx + 84, wy + 300), (wx + 100, wy + 290), (wx + 106, wy + 440, 0)]),
                   fill='#2a2a3a' if state != 'day' else '#4a7a4a'),
              path(cr([(wx + 84, wy + 360), (wx + 60, wy + 350), (wx + 58, wy + 320), (wx + 70, wy + 322), (wx + 84, wy + 340)]),
                   fill='#2a2a3a' if state != 'day' else '#4a7a4a')]
    if state == 'candlelit':
        rng = random.Random(3)
        items.append(group([rain(rng, 90, wy - 40, wy + wh, slant=-0.3, length=(20, 44), opacity=0.45)],
                           clip_path='url(#lobbyglass)'))
        defs.append('<clipPath id="lobbyglass"><rect x="%d" y="%d" width="%d" height="%d"/></clipPath>' % (wx, wy, ww, wh))
        items += [path('M%d %d l-24 70 l22 6 l-30 90' % (wx + 420, wy + 10), stroke='#e8eeff', sw=4, opacity=0.8)]
    for i in range(1, 9):
        items.append(rect(wx, wy + i * 52 - 6, ww, 7, '#f4e2c8', opacity=0.45 if state != 'candlelit' else 0.25))
    items += [rect(wx + ww / 2 - 8, wy, 16, wh, '#6a3e28'), rect(wx - 40, wy + wh + 20, ww + 80, 26, '#7a4a30', rx=4)]
    for x0, side in ((wx - 70, 1), (wx + ww + 70, -1)):
        items.append(path(cr([(x0, 100, 0), (x0 + side * 140, 100, 0), (x0 + side * 100, 400), (x0 + side * 130, 700, 0),
                              (x0, 700, 0)]), fill='#a8343e', stroke='#6a1c24', sw=3))
        for k in (35, 75, 110):
            items.append(path('M%d 110 Q%d 400 %d 690' % (x0 + side * k, x0 + side * (k - 14), x0 + side * (k + 8)),
                              stroke='#6a1c24', sw=2, opacity=0.5))
    items.append(rect(wx - 90, 88, ww + 180, 16, '#5a3020', rx=8))
    return defs, items


def key_board():
    """The board of room keys behind the desk, under a carved juniper sprig (no lettering)."""
    kx, ky = 1160, 170
    items = [rect(kx, ky, 560, 330, 'url(#wood)', rx=12, stroke='#3e2014', stroke_width=5),
             rect(kx + 16, ky + 16, 528, 298, '#6e3e26', rx=8)]
    for r in range(3):
        for c in range(7):
            x, y = kx + 60 + c * 74, ky + 60 + r * 96
            items.append(circle(x, y, 5, '#d8b060'))
            if (r * 7 + c) % 5 != 3:
                items += [path('M%d %d l0 26' % (x, y), stroke='#d8b060', sw=4),
                          path('M%d %d l14 22 l-14 22 l-14 -22 Z' % (x, y + 24), fill=['#d84a44', '#3a9aa0', '#e8b04a'][(r + c) % 3],
                               stroke='#3e2014', sw=2)]
    cx, cy = kx + 280, ky - 40
    items += [path('M%d %d L%d %d' % (cx - 130, cy, cx + 130, cy), stroke='#d8b060', sw=4)]
    for side in (-1, 1):
        for k in range(4):
            x = cx + side * (18 + k * 26)
            items.append(path(strand((x, cy), (x + side * 30, cy - 26 + k * 4), 7, 0.1 * side), fill='#5e8a5a', stroke='#2e4a2e', sw=2))
    items += [circle(cx + dx, cy + dy, 7, '#6a7ab0', stroke='#2e3458', stroke_width=2) for dx, dy in ((-10, 6), (8, 10), (0, -6))]
    return items


def wall_pieces(state):
    """The clock and a framed photograph of the desert."""
    hands = 'M900 250 L900 206 M900 250 L930 262' if state == 'evening' else (
        'M900 250 L900 200 M900 250 L926 236' if state == 'day' else 'M900 250 L880 212 M900 250 L900 290')
    return [circle(900, 250, 64, '#f6e8cc', stroke='#5a3020', stroke_width=10), path(hands, stroke='#3e2014', sw=6),
            rect(790, 380, 220, 160, '#5a3020', rx=6), rect(806, 396, 188, 128, '#8ab0c8'),
            path('M806 480 L860 430 L900 470 L940 440 L994 490 L994 524 L806 524 Z', fill='#c98a5a'),
            circle(950, 430, 16, '#ffe8a0')]


def front_desk(lamp_on):
    items = [path('M1000 640 L1900 640 L1900 1080 L1000 1080 Z', fill='url(#desk)', stroke='#3e2014', sw=4),
             path('M980 610 L1920 610 L1920 650 L980 650 Z', fill='url(#desktop)', stroke='#3e2014', sw=4)]
    for x in range(1060, 1900, 170):
        items.append(rect(x, 690, 130, 340, 'none', rx=6, stroke='#4a2414', stroke_width=3, opacity=0.7))
    items += [ellipse(1120, 608, 44, 10, '#8a6a2a'), path('M1082 606 Q1082 560 1120 558 Q1158 560 1158 606 Z', fill='#e8c050', stroke='#7a5a1a', sw=3),
              circle(1120, 552, 7, '#e8c050', stroke='#7a5a1a', stroke_width=2),
              path('M1240 606 L1420 606 L1440 590 L1260 590 Z', fill='#f4ecd8', stroke='#8a7a5a', sw=3),
              path('M1330 590 L1330 606', stroke='#8a7a5a', sw=2),
              rect(1560, 560, 90, 48, '#2e6e6a', rx=10, stroke='#163a38', stroke_width=3),
              path('M1550 562 Q1605 520 1660 562 L1650 548 Q1605 512 1560 548 Z', fill='#2e6e6a', stroke='#163a38', sw=3),
              path('M1780 606 L1800 470 L1820 606 Z', fill='#5a3020'),
              path('M1750 480 L1850 480 L1830 420 L1770 420 Z', fill='#f4d89a' if lamp_on else '#e0c89a', stroke='#8a6a3a', sw=3)]
    if lamp_on:
        items.append(circle(1800, 500, 180, 'url(#lamp)'))
    return items


def potted_plant():
    items = [path('M60 1000 L200 1000 L180 880 L80 880 Z', fill='#b85a3a', stroke='#5e2a1a', sw=4)]
    for c in (-60, 0, 50, -25, 25):
        items.append(path(strand((130, 880), (130 + c * 1.6, 700 + abs(c)), 20, 0.1 if c < 0 else -0.1), fill='#4a8a4a', stroke='#23502a', sw=3))
    return items


def blankets():
    """Everyone's blankets and pillows: a nest on the floor and a quilt over the desk."""
    items = [path(cr([(230, 1080, 0), (250, 900), (420, 850), (640, 870), (820, 830), (930, 900), (960, 1080, 0)]),
                  fill='#5a6aa8', stroke='#2a3060', sw=4),
             path('M300 960 Q500 900 700 940 M360 1020 Q560 960 820 1000', stroke='#8a9ad0', sw=6, opacity=0.7),
             path(cr([(560, 1080, 0), (600, 960), (760, 930), (900, 960), (940, 1080, 0)]), fill='#c0524a', stroke='#6a2420', sw=4),
             path('M620 1000 l260 0 M640 1040 l250 0', stroke='#f0c8a0', sw=5, opacity=0.6),
             ellipse(380, 880, 110, 46, '#efe4d0', stroke='#8a7a62', stroke_width=4),
             ellipse(820, 860, 90, 40, '#d8c27a', stroke='#7a6a30', stroke_width=4),
             rect(730, 700, 240, 64, '#5a6aa8', rx=18, stroke='#2a3060', stroke_width=4),
             rect(744, 644, 214, 60, '#c0524a', rx=18, stroke='#6a2420', stroke_width=4),
             rect(736, 590, 226, 58, '#e8c070', rx=18, stroke='#7a5a20', stroke_width=4),
             ellipse(850, 574, 96, 30, '#efe4d0', stroke='#8a7a62', stroke_width=4),
             path('M1000 650 L1900 650 L1910 900 Q1700 930 1500 890 Q1300 930 1000 880 Z', fill='#7a8a4a', stroke='#3a4420', sw=4)]
    for x in range(1060, 1880, 120):
        for y in (700, 800):
            items.append(rect(x, y, 60, 60, ['#c8704a', '#e8c070', '#5a7ab0'][(x // 120 + y // 100) % 3], opacity=0.7))
    return items


def candles(places):
    """Candles with their glow: (x of the candle, the y it stands on, size)."""
    items = []
    for x, y, s in places:
        items += [circle(x, y - 50 * s, 260 * s, 'url(#candle)'),
                  rect(x - 12 * s, y - 50 * s, 24 * s, 50 * s, '#f4ead0', rx=3), ellipse(x, y, 26 * s, 6 * s, '#c8a060'),
                  path('M%d %d q-10 -20 0 -40 q10 20 0 40 Z' % (x, y - 52 * s), fill='#ffd070'),
                  path('M%d %d q-4 -10 0 -20 q4 10 0 20 Z' % (x, y - 54 * s), fill='#fff8e0')]
    return items


# ---------------------------------------------------------------------------------------------
# Room 7: locations 6 (night, Rosa's lamp lit) and 7 (day, curtains open, dust in the light)

def room7(state):
    night = state == 'night'
    defs = [lin('r7wall', [(0, '#6a8a7a'), (1, '#4a6a5e')] if not night else [(0, '#4a5a5a'), (1, '#2e3a3c')]),
            '<pattern id="r7paper" width="80" height="80" patternUnits="userSpaceOnUse"><rect width="80" height="80" fill="none"/>'
            '<path d="M40 6 l10 16 l-10 16 l-10 -16 Z" fill="none" stroke="#e8d8a8" stroke-width="2" opacity="0.25"/>'
            '<circle cx="0" cy="62" r="4" fill="#e8d8a8" opacity="0.2"/><circle cx="80" cy="62" r="4" fill="#e8d8a8" opacity="0.2"/></pattern>',
            lin('r7carpet', [(0, '#7a5a48'), (1, '#4a3428')]),
            lin('r7spread', [(0, '#c86a4a'), (1, '#8a3a2e')]),
            lin('r7outside', [(0, '#5a9ad4'), (0.7, '#b4d8ee'), (1, '#f0dcb0')]),
            rad('r7lamp', [(0, '#ffe8a8', 0.95), (0.3, '#ffc870', 0.5), (1, '#ffb060', 0)]),
            lin('r7beam', [(0, '#fff4d0', 0.45), (1, '#fff4d0', 0)], x1=0, y1=0, x2=1, y2=1)]
    items = [rect(0, 0, W, H, 'url(#r7wall)'), rect(0, 0, W, 720, 'url(#r7paper)'),
             rect(0, 0, W, 26, '#3a2a22'), rect(0, 700, W, 24, '#3a2a22'),
             rect(0, 720, W, 360, 'url(#r7carpet)')]
    for y in range(760, 1080, 46):
        items.append(path('M0 %d L1920 %d' % (y, y), stroke='#3a2a20', sw=2, opacity=0.35))
    items += room7_window(night)
    items += crayon_drawings(1300, 140)
    items += bed()
    items += bedside_lamp(night)
    items += [ellipse(830, 708, 100, 10, '#000000', opacity=0.25),
              group(suitcase(0, 0), transform='translate(915 705) scale(0.85) rotate(-90)')]
    if night:
        items.append(rect(0, 0, W, H, '#0a0a24', opacity=0.55))
        items += [circle(1010, 430, 620, 'url(#r7lamp)'), circle(1010, 430, 180, 'url(#r7lamp)'),
                  path('M962 420 L1058 420 L1040 350 L980 350 Z', fill='#ffe0a0', stroke='#8a6a3a', sw=3),
                  ellipse(1010, 420, 48, 8, '#fff4d0')]
    else:
        rng = random.Random(9)
        items.append(poly([(160, 120), (620, 120), (1500, 1080), (560, 1080)], fill='url(#r7beam)'))
        items += [circle(rng.uniform(300, 1200), rng.uniform(150, 1000), rng.uniform(1.5, 3.5), '#fff8e0',
                         opacity=round(rng.uniform(0.4, 0.9), 2)) for _ in range(70)]
    comment = {'night': 'Location 6: Room 7 at night, the lamp lit', 'day': 'Location 7: Room 7 by day, curtains open'}
    return svg_doc(W, H, defs, items, comment[state])


def room7_window(night):
    wx, wy, ww, wh = 160, 130, 460, 440
    items = [rect(wx - 20, wy - 20, ww + 40, wh + 40, '#e8dcc0', rx=4), rect(wx, wy, ww, wh, 'url(#r7outside)' if not night else '#101830')]
    if not night:
        items += [mesas(wy + 340, '#c88a62', 8, heights=(30, 90), x0=wx, x1=wx + ww), rect(wx, wy + 340, ww, wh - 340, '#dcae7a'),
                  path('M%d %d L%d %d' % (wx + ww / 2, wy, wx + ww / 2, wy + wh), stroke='#e8dcc0', sw=12),
                  path('M%d %d L%d %d' % (wx, wy + wh / 2, wx + ww, wy + wh / 2), stroke='#e8dcc0', sw=12)]
        curtains = [(wx - 110, 1, 90), (wx + ww + 110, -1, 90)]
    else:
        curtains = [(wx - 40, 1, ww / 2 + 36), (wx + ww + 40, -1, ww / 2 + 36)]
    items.append(rect(wx - 130, 90, ww + 260, 14, '#4a3424', rx=6))
    for x0, side, width in curtains:
        x1 = x0 + side * width
        items.append(path('M%d 100 L%d 100 Q%d 380 %d 650 L%d 650 Z' % (x0, x1, x1 - side * 10, x1, x0), fill='#c8a048', stroke='#7a5a20', sw=3))
        for k in range(1, 5):
            x = x0 + side * width * k / 5
            items.append(path('M%d 108 L%d 644' % (x, x), stroke='#8a6a28', sw=3, opacity=0.5))
    return items


def crayon_drawings(x0, y0):
    """A child's crayon drawings pinned over the bed: the sun, a house, mother and boy, a car, a cactus."""
    sheets = [(-240, 30, -6, [path('M60 70 m-26 0 a26 26 0 1 0 52 0 a26 26 0 1 0 -52 0', fill='#ffd03a', stroke='#e89a20', sw=4),
                              path('M60 30 l0 -16 M96 70 l16 0 M24 70 l-16 0 M60 110 l0 16 M86 44 l12 -12 M34 44 l-12 -12',
                                   stroke='#e89a20', sw=5)]),
              (-80, 0, 4, [path('M30 110 L30 70 L65 40 L100 70 L100 110 Z', fill='none', stroke='#d8403a', sw=5),
                           path('M55 110 L55 85 L75 85 L75 110', stroke='#3a6ad0', sw=5), path('M10 116 L120 116', stroke='#3aa040', sw=6)]),
              (80, 36, -3, [circle(40, 40, 12, 'none', stroke='#6a3a2a', stroke_width=4), path('M40 52 L40 92 M40 64 L22 80 M40 64 L60 76 '
                            'M40 92 L28 118 M40 92 L52 118', stroke='#8a3ab0', sw=5),
                            circle(84, 66, 9, 'none', stroke='#6a3a2a', stroke_width=4), path('M84 75 L84 100 M84 82 L64 76 M84 82 L100 90 '
                            'M84 100 L76 118 M84 100 L92 118', stroke='#3a6ad0', sw=5)]),
              (240, 10, 7, [path('M14 90 L24 64 L90 64 L108 90 Z', fill='none', stroke='#3a6ad0', sw=5),
                            circle(36, 96, 10, 'none', stroke='#2a2a2a', stroke_width=5), circle(90, 96, 10, 'none', stroke='#2a2a2a', stroke_width=5),
                            path('M10 118 L118 118', stroke='#8a6a3a', sw=4)]),
              (-160, 160, 3, [path('M60 118 L60 40 M60 80 L36 80 L36 56 M60 70 L86 70 L86 50', stroke='#3aa040', sw=8),
                              circle(100, 26, 12, '#ff8a3a')]),
              (150, 165, -5, [path('M16 100 Q40 40 64 100 Q88 40 112 100', stroke='#d8403a', sw=5),
                              path('M20 30 l8 8 m12 -8 l8 8 m14 -10 l8 8', stroke='#3a6ad0', sw=4)])]
    items = []
    for dx, dy, turn, drawing in sheets:
        x, y = x0 + dx, y0 + dy
        items.append(group([rect(4, 6, 128, 136, '#000000', opacity=0.18), rect(0, 0, 128, 136, '#fbf6e6'),
                            rect(0, 0, 128, 8, '#efe4c8')] + drawing +
                           [circle(64, 8, 6, ['#d8403a', '#3a6ad0', '#3aa040'][(dx // 80) % 3], stroke='#2a1a14', stroke_width=1.5)],
                           transform='translate(%d %d) rotate(%d 64 68)' % (x, y, turn)))
    return items


def bed():
    return [path('M1080 700 L1080 490 Q1080 450 1120 450 L1740 450 Q1780 450 1780 490 L1780 700 Z', fill='#6a4028', stroke='#3a2014', sw=5),
            rect(1110, 480, 640, 180, '#7a4a30', rx=10),
            ellipse(1260, 640, 120, 40, '#f4ecd8', stroke='#a89a7a', stroke_width=4),
            ellipse(1600, 640, 120, 40, '#f4ecd8', stroke='#a89a7a', stroke_width=4),
            poly([(1070, 650), (1790, 650), (1900, 960), (960, 960)], fill='url(#r7spread)', stroke='#5a2418', sw=4),
            poly([(960, 960), (1900, 960), (1900, 1010), (960, 1010)], fill='#7a2e24'),
            path('M1100 720 L1760 720 M1040 820 L1830 820', stroke='#f0b090', sw=4, opacity=0.5),
            path('M1000 900 L1870 900', stroke='#f0b090', sw=8, opacity=0.4)]


def bedside_lamp(night):
    items = [rect(930, 560, 160, 150, '#5a3a24', stroke='#2e1a10', stroke_width=4), rect(944, 600, 132, 8, '#3a2414'),
             circle(1010, 650, 6, '#d8b060'), path('M1000 556 L1020 556 L1016 420 L1004 420 Z', fill='#c8a060'),
             ellipse(1010, 556, 34, 8, '#8a6a3a')]
    if not night:
        items.append(path('M962 420 L1058 420 L1040 350 L980 350 Z', fill='#e8d0a0', stroke='#8a6a3a', sw=3))
    # the old timer plugged in by the lamp's cord
    items += [rect(900, 668, 24, 30, '#d8d0c0', rx=4), circle(912, 680, 6, '#8a8478')]
    return items


def suitcase(x, y):
    """An old leather suitcase with straps, lying with its base at y (the caller stands it up)."""
    return [rect(x, y - 200, 300, 200, '#8a5a34', rx=18, stroke='#3e2414', stroke_width=5),
            rect(x + 14, y - 186, 272, 172, 'none', rx=12, stroke='#a87448', stroke_width=3),
            rect(x + 70, y - 204, 26, 208, '#5a3a20'), rect(x + 204, y - 204, 26, 208, '#5a3a20'),
            rect(x + 76, y - 120, 14, 18, '#d8b060'), rect(x + 210, y - 120, 14, 18, '#d8b060'),
            path('M%d %d Q%d %d %d %d' % (x + 110, y - 200, x + 150, y - 250, x + 190, y - 200), stroke='#3e2414', sw=10),
            rect(x + 130, y - 90, 60, 40, '#efe4c8', rx=3, stroke='#8a7a5a', stroke_width=2),
            path('M%d %d l40 0 M%d %d l30 0' % (x + 140, y - 76, x + 140, y - 64), stroke='#5a4a3a', sw=3)]


# ---------------------------------------------------------------------------------------------
# Location 5: Ye's garage across the road, by day

def garage():
    defs = [lin('gwall', [(0, '#b8ac98'), (1, '#8a7e6c')]), lin('gfloor', [(0, '#8a8478'), (1, '#5a554c')]),
            lin('gsky', [(0, '#4a90d0'), (0.7, '#a8d0ea'), (1, '#f2dcb0')]),
            lin('gtruck', [(0, '#5a8ac0'), (1, '#2e5a8a')]),
            lin('gbay', [(0, '#fff4d0', 0.35), (1, '#fff4d0', 0)], x1=0, y1=0, x2=1, y2=0.4),
            rad('gshop', [(0, '#f4fff0', 0.5), (1, '#f4fff0', 0)]),
            '<pattern id="gblock" width="120" height="60" patternUnits="userSpaceOnUse"><rect width="120" height="60" fill="none"/>'
            '<path d="M0 59 L120 59 M60 0 L60 30 M0 30 L120 30 M0 30 L0 60 M120 30 L120 60" stroke="#7a6e5e" stroke-width="3" opacity="0.5"/></pattern>',
            '<pattern id="gpeg" width="28" height="28" patternUnits="userSpaceOnUse"><rect width="28" height="28" fill="#a87a4a"/>'
            '<circle cx="14" cy="14" r="3" fill="#5a3e22"/></pattern>']
    items = [rect(0, 0, W, H, 'url(#gwall)'), rect(0, 0, W, 720, 'url(#gblock)'), rect(0, 0, W, 40, '#4a4238'),
             rect(0, 720, W, 360, 'url(#gfloor)'), rect(0, 712, W, 12, '#5a5246')]
    # the open bay: the road, the motel's sign far off and the desert in the sun
    bx, by, bw, bh = 60, 140, 640, 580
    items += [rect(bx, by, bw, bh, 'url(#gsky)'), mesas(by + 380, '#c88a62', 12, heights=(40, 110), x0=bx, x1=bx + bw),
              rect(bx, by + 380, bw, bh - 380, '#d8aa78'), rect(bx, by + 440, bw, 60, '#7a7468'),
              path('M%d %d L%d %d' % (bx, by + 470, bx + bw, by + 470), stroke='#f0d070', sw=4, stroke_dasharray='30 24'),
              rect(bx + 440, by + 250, 10, 190, '#5a5a66'), rect(bx + 400, by + 200, 90, 56, '#4a4458', rx=6, stroke='#c8b0bc', stroke_width=3),
              rect(bx + 405, by + 262, 80, 22, '#4a4458', rx=4, stroke='#a8c4c0', stroke_width=2),
              path(cr([(bx + 90, by + 440, 0), (bx + 94, by + 330), (bx + 108, by + 322), (bx + 114, by + 440, 0)]), fill='#4a7a4a'),
              rect(bx - 30, by - 40, bw + 60, 60, '#6a6a72'), rect(bx - 30, by - 40, bw + 60, 60, 'none', stroke='#3a3a42', stroke_width=4)]
    for k in range(1, 4):
        items.append(path('M%d %d L%d %d' % (bx - 30, by - 40 + k * 15, bx + bw + 30, by - 40 + k * 15), stroke='#4a4a52', sw=3))
    items += [rect(bx - 30, by, 30, bh, '#6a5e50'), rect(bx + bw, by, 30, bh, '#6a5e50'),
              poly([(bx, by + bh), (bx + bw, by + bh), (bx + bw + 500, 1080), (bx - 200, 1080)], fill='url(#gbay)')]
    # the pegboard, its tools and the bench
    px, py = 800, 200
    items += [rect(px, py, 520, 330, 'url(#gpeg)', stroke='#5a3e22', stroke_width=6)]
    items += pegboard_tools(px, py)
    items += [rect(780, 560, 560, 30, '#6a4a2e', stroke='#3a2814', stroke_width=4), rect(800, 590, 24, 130, '#4a3420'),
              rect(1296, 590, 24, 130, '#4a3420'), rect(830, 640, 460, 16, '#5a3e26'),
              rect(860, 500, 60, 60, '#c83a2a', rx=6, stroke='#6a1a10', stroke_width=3), rect(1180, 520, 90, 40, '#d8b040', rx=4),
              path('M1000 556 l60 0 l-6 -20 l-48 0 Z', fill='#5a5a66'),
              ellipse(960, 760, 120, 18, '#3a362e', opacity=0.4), ellipse(500, 900, 160, 20, '#3a362e', opacity=0.35)]
    # a ladder against the wall and a stack of tyres
    items += ladder((1380, 716), (1440, 170), width=60, rungs=11, colour='#c8a050', edge='#6a5020')
    for k in range(3):
        items += [ellipse(200, 980 - k * 56, 120, 34, '#1e1e22', stroke='#0e0e10', stroke_width=4),
                  ellipse(200, 980 - k * 56, 56, 14, '#3a3a40')]
    items += pickup(1290, 880)
    items += [path('M860 40 L860 90 M1260 40 L1260 90', stroke='#3a3a42', sw=4), rect(840, 90, 440, 22, '#dadad0', rx=8),
              circle(1060, 120, 360, 'url(#gshop)')]
    return svg_doc(W, H, defs, items, "Location 5: Ye's garage, day")


def pegboard_tools(px, py):
    steel, dark = '#c8ccd4', '#4a4e58'
    items = []
    for k, length in enumerate((130, 150, 170, 190, 210)):
        x = px + 40 + k * 34
        items += [path('M%d %d L%d %d' % (x, py + 40, x, py + 40 + length), stroke=dark, sw=14),
                  path('M%d %d L%d %d' % (x, py + 40, x, py + 40 + length), stroke=steel, sw=8),
                  circle(x, py + 40, 12, 'none', stroke=steel, stroke_width=7)]
    hx = px + 240
    items += [path('M%d %d L%d %d' % (hx, py + 40, hx, py + 220), stroke='#8a5a2e', sw=16),
              path('M%d %d l-40 0 l-6 30 l80 0 l-6 -30 Z' % (hx + 20, py + 30), fill=dark),
              path('M%d %d l28 120 l-12 4 l-22 -110 Z M%d %d l-28 120 l12 4 l22 -110 Z' % (px + 330, py + 50, px + 350, py + 50),
                   fill='#c83a2a', stroke='#5a1a10', sw=3),
              path('M%d %d l150 0 l0 30 l-150 20 Z' % (px + 350, py + 240), fill=steel, stroke=dark, sw=3),
              rect(px + 330, py + 228, 30, 70, '#8a5a2e', rx=6)]
    for k in range(4):
        x = px + 400 + k * 26
        items += [rect(x - 6, py + 40, 12, 60, ['#d8403a', '#e8c040', '#3a6ad0', '#3aa040'][k], rx=4),
                  path('M%d %d l0 80' % (x, py + 100), stroke=steel, sw=5)]
    items.append(circle(px + 200, py + 280, 30, 'none', stroke='#2a2a2e', stroke_width=8))
    return items


def pickup(x, y):
    """An old rounded pickup truck, sky blue with rust, nose to the left."""
    body = 'url(#gtruck)'
    return [ellipse(x + 330, y + 70, 420, 26, '#2a2620', opacity=0.45),
            path(cr([(x - 60, y + 40, 0), (x - 60, y - 90), (x - 20, y - 150), (x + 150, y - 160), (x + 200, y - 160, 0),
                     (x + 220, y - 300), (x + 260, y - 320), (x + 420, y - 320), (x + 450, y - 300), (x + 470, y - 170, 0),
                     (x + 760, y - 170, 0), (x + 760, y + 40, 0)]), fill=body, stroke='#16283a', sw=5),
            path('M%d %d L%d %d L%d %d L%d %d Z' % (x + 240, y - 290, x + 420, y - 290, x + 440, y - 180, x + 230, y - 180), fill='#b8d8ea',
                 stroke='#16283a', sw=4),
            path('M%d %d L%d %d' % (x + 330, y - 290, x + 330, y - 180), stroke='#16283a', sw=5),
            rect(x - 70, y + 10, 160, 34, '#c8ccd4', rx=10, stroke='#4a4e58', stroke_width=4),
            ellipse(x - 36, y - 96, 22, 28, '#fff4c8', stroke='#4a4e58', stroke_width=5),
            path('M%d %d l0 170 M%d %d l200 0' % (x + 470, y - 170, x + 470, y - 60), stroke='#16283a', sw=3),
            path('M%d %d l60 -14 l30 20 l-40 18 Z M%d %d l40 -8 l16 22 l-30 6 Z' % (x + 580, y - 20, x + 40, y - 30), fill='#a8562e', opacity=0.7),
            circle(x + 110, y + 40, 80, '#1e1e22'), circle(x + 110, y + 40, 36, '#c8ccd4'), circle(x + 110, y + 40, 12, '#4a4e58'),
            circle(x + 620, y + 40, 80, '#1e1e22'), circle(x + 620, y + 40, 36, '#c8ccd4'), circle(x + 620, y + 40, 12, '#4a4e58'),
            path('M%d %d Q%d %d %d %d' % (x + 10, y - 40, x + 110, y - 160, x + 210, y - 40), stroke='#16283a', sw=6),
            path('M%d %d Q%d %d %d %d' % (x + 520, y - 40, x + 620, y - 160, x + 720, y - 40), stroke='#16283a', sw=6)]


# ---------------------------------------------------------------------------------------------
# Location 8: Dot's Diner in Dry Creek, by day

def diner():
    defs = [lin('dwall', [(0, '#f0dcc0'), (1, '#d8bc98')]), lin('dstreet', [(0, '#e8c890'), (1, '#c89a68')]),
            lin('dsky', [(0, '#6aa4d8'), (1, '#f0dcb4')]), lin('dcounter', [(0, '#d04a40'), (1, '#8a2a26')]),
            lin('dglass', [(0, '#ffffff', 0.5), (1, '#d8f0ff', 0.15)]),
            rad('dlamp', [(0, '#fff0c0', 0.6), (1, '#fff0c0', 0)]),
            '<pattern id="dtiles" width="80" height="80" patternUnits="userSpaceOnUse"><rect width="80" height="80" fill="#eee6d6"/>'
            '<rect width="40" height="40" fill="#4a4a56"/><rect x="40" y="40" width="40" height="40" fill="#4a4a56"/></pattern>']
    items = [rect(0, 0, W, H, 'url(#dwall)'), rect(0, 0, W, 40, '#2e8a8a'), rect(0, 40, W, 12, '#f0f0e8'),
             rect(-400, 720, W + 800, 360, 'url(#dtiles)', transform='matrix(1 0 -0.3 1 216 0)'),
             rect(0, 720, W, 360, '#c8a070', opacity=0.25), rect(0, 700, W, 24, '#2e8a8a')]
    # the long window onto the main street
    wx, wy, ww, wh = 40, 140, 900, 380
    items += [rect(wx, wy, ww, wh, 'url(#dsky)')]
    for x, w, h, c in ((wx, 180, 200, '#c87a58'), (wx + 190, 220, 150, '#e0b078'), (wx + 420, 160, 220, '#a86a5a'),
                       (wx + 590, 200, 170, '#d89a6a'), (wx + 800, 100, 190, '#b88060')):
        items += [rect(x, wy + wh - 60 - h, w, h, c), rect(x, wy + wh - 60 - h, w, 14, '#7a4a3a'),
                  rect(x + w * 0.2, wy + wh - 60 - h * 0.55, w * 0.25, h * 0.3, '#5a6a7a'),
                  rect(x + w * 0.55, wy + wh - 60 - h * 0.55, w * 0.25, h * 0.55, '#4a3a34')]
    items += [rect(wx, wy + wh - 60, ww, 60, 'url(#dstreet)'), ellipse(wx + 300, wy + wh - 40, 200, 14, '#f8e4b8', opacity=0.6),
              rect(wx + 560, wy + wh - 110, 180, 50, '#c84a3a', rx=10), rect(wx + 640, wy + wh - 140, 70, 36, '#c84a3a', rx=6),
              circle(wx + 600, wy + wh - 60, 18, '#2a2a2e'), circle(wx + 700, wy + wh - 60, 18, '#2a2a2e'),
              rect(wx, wy, ww, wh, 'url(#dglass)'), path('M%d %d l160 -160 M%d %d l100 -100' % (wx + 100, wy + 300, wx + 200, wy + 320),
                                                        stroke='#ffffff', sw=10, opacity=0.25)]
    for x in (wx, wx + 300, wx + 600, wx + ww):
        items.append(rect(x - 8, wy, 16, wh, '#e0e4e8', stroke='#8a9098', stroke_width=2))
    items += [rect(wx - 16, wy - 16, ww + 32, 16, '#8a9098'), rect(wx - 16, wy + wh, ww + 32, 20, '#8a9098')]
    # booths along the window
    for bx in (60, 360, 660):
        items += booth(bx)
    # the counter, its stools and the pie case
    items += [rect(1040, 120, 820, 20, '#8a5a3a'), rect(1040, 260, 820, 20, '#8a5a3a')]
    for k, colour in enumerate(('#e8c060', '#d85a4a', '#f0e8d8', '#6a9ad0', '#e8a050', '#c86a8a')):
        items += [rect(1070 + k * 130, 70, 60, 50, colour, rx=6), ellipse(1100 + k * 130, 240, 40, 20, '#f4f0e6', stroke='#8a8070', stroke_width=3)]
    items += [rect(1120, 320, 300, 200, '#2a2a30', rx=8, stroke='#8a5a3a', stroke_width=8)]
    for k in range(5):
        items.append(path('M1150 %d l%d 0' % (360 + k * 34, 140 + (k * 53) % 100), stroke='#f4f0e6', sw=6, opacity=0.8))
    items += [rect(1460, 380, 120, 160, '#3a3a44', rx=10), rect(1480, 400, 80, 50, '#c8ccd4'), ellipse(1520, 520, 30, 10, '#6a4a2a')]
    items += [rect(980, 600, 940, 40, '#e8e8e0', stroke='#8a9098', stroke_width=3), rect(1000, 640, 920, 200, 'url(#dcounter)'),
              rect(1000, 700, 920, 10, '#e8e8e0', opacity=0.8)]
    items.append(group(pie_case(0, 0), transform='translate(1610 600) scale(1.35)'))
    for x in range(1060, 1920, 180):
        items += [rect(x - 6, 880, 12, 160, '#a8b0b8'), ellipse(x, 1040, 50, 12, '#8a9098'),
                  ellipse(x, 880, 60, 20, '#c83a34', stroke='#6a1a18', stroke_width=4), rect(x - 60, 870, 120, 12, '#c83a34')]
    items += [path('M1480 0 L1480 120', stroke='#3a3a42', sw=3), path('M1440 150 Q1480 110 1520 150 Z', fill='#2e8a8a'),
              circle(1480, 170, 220, 'url(#dlamp)')]
    return svg_doc(W, H, defs, items, "Location 8: Dot's Diner in Dry Creek, day")


def booth(x):
    return [rect(x, 560, 40, 220, '#c83a34', rx=18, stroke='#6a1a18', stroke_width=4),
            rect(x + 240, 560, 40, 220, '#c83a34', rx=18, stroke='#6a1a18', stroke_width=4),
            rect(x + 40, 650, 200, 24, '#e8e8e0', stroke='#8a9098', stroke_width=3), rect(x + 130, 674, 20, 110, '#8a9098'),
            rect(x + 60, 620, 30, 32, '#f4f0e6', rx=4), circle(x + 200, 642, 10, '#d84a3a')]


def pie_case(x, y):
    """A glass pie case on the counter: two shelves of pies."""
    items = [rect(x, y - 170, 220, 170, '#d8f0ff', opacity=0.35, stroke='#a8b0b8', stroke_width=5, rx=8),
             rect(x + 10, y - 88, 200, 6, '#a8b0b8')]
    for k, (fill, crust) in enumerate((('#c8403a', '#e8b070'), ('#e8c060', '#d89a50'), ('#6a3a6a', '#e0a868'))):
        cx = x + 45 + k * 65
        items += [ellipse(cx, y - 100, 28, 10, crust), ellipse(cx, y - 104, 22, 6, fill),
                  ellipse(cx, y - 16, 28, 10, crust), path('M%d %d l24 -10 l0 10 Z' % (cx - 12, y - 22), fill=fill)]
    items.append(path('M%d %d l40 -150' % (x + 30, y - 10), stroke='#ffffff', sw=6, opacity=0.4))
    return items


# ---------------------------------------------------------------------------------------------
# Location 9: the drained pool behind the motel, at night

def pool():
    rng = random.Random(21)
    defs = [lin('psky', [(0, '#0a0c26'), (0.7, '#22244e'), (1, '#3a3060')]), lin('pdeck', [(0, '#6a6070'), (1, '#3a3444')]),
            lin('pwall', [(0, '#7ab4c4'), (1, '#3a6a80')]), lin('pfloor', [(0, '#4a7a8a'), (1, '#2e5060')]),
            rad('pbulb', [(0, '#ffe8a0', 0.8), (1, '#ffd070', 0)]),
            rad('pmoon', [(0, '#fffbe8'), (0.6, '#fff2c8'), (1, '#fff2c8', 0)])]
    items = [rect(0, 0, W, H, 'url(#psky)')] + stars(rng, 160, 560)
    items += [circle(1500, 120, 90, 'url(#pmoon)'), circle(1500, 120, 40, '#fff6dc'),
              mesas(600, '#1a1834', 17, heights=(40, 110)), rect(0, 600, W, 40, '#1a1834')]
    # the motel's back wall and a fence
    items += [rect(0, 470, 760, 200, '#7a6458'), path('M-20 470 L780 470 L760 440 L0 440 Z', fill='#4a2430'),
              rect(120, 540, 60, 40, '#ffd880'), rect(360, 540, 60, 40, '#3a3a5a'), rect(600, 540, 60, 40, '#ffd880'),
              rect(0, 660, W, 16, '#3a3444')]
    for x in range(780, W, 60):
        items.append(path('M%d 560 L%d 670' % (x, x), stroke='#5a5a6a', sw=5))
    items.append(path('M780 580 L1920 580 M780 620 L1920 620', stroke='#5a5a6a', sw=3))
    for x, h in ((1000, 300), (1700, 360)):
        items += [path('M%d 670 Q%d %d %d %d' % (x, x + 20, 670 - h / 2, x - 10, 670 - h), stroke='#14121e', sw=16)]
        for a in range(-2, 3):
            items.append(path(strand((x - 10, 670 - h), (x - 10 + a * 70, 670 - h + 60 - abs(a) * 20), 14, 0.2 * a), fill='#14121e'))
    items += [rect(0, 676, W, 404, 'url(#pdeck)')]
    # the pool, drained: far wall, floor sloping to the deep end, near lip
    items += [poly([(360, 720), (1560, 720), (1640, 760), (280, 760)], fill='#d8d4c8'),
              poly([(420, 760), (1500, 760), (1480, 830), (440, 830)], fill='url(#pwall)'),
              poly([(440, 830), (1480, 830), (1600, 960), (320, 960)], fill='url(#pfloor)'),
              path('M440 830 L320 960 M1480 830 L1600 960', stroke='#2a4a5a', sw=3),
              poly([(260, 960), (1660, 960), (1720, 1000), (200, 1000)], fill='#d8d4c8')]
    for k in range(1, 12):
        x = 420 + k * 90
        items.append(path('M%d 760 L%d 830' % (x, x - 4), stroke='#a8d0dc', sw=2, opacity=0.5))
    items += [path('M700 870 l60 20 M1100 900 l-40 30 l30 10', stroke='#1e3440', sw=3),
              ellipse(900, 920, 30, 8, '#8a6a3a'), ellipse(1200, 880, 24, 6, '#9a7a3a'), ellipse(600, 940, 26, 7, '#7a5a2a')]
    # the pool ladder hanging into the deep end
    for dx in (0, 60):
        items.append(path('M%d 722 Q%d 690 %d 700 L%d 800' % (1300 + dx, 1300 + dx, 1320 + dx, 1320 + dx), stroke='#d8dce4', sw=8))
    items += [path('M1320 %d l60 0' % y, stroke='#d8dce4', sw=6) for y in (740, 770)]
    items += lawn_chair(120, 900, 1) + lawn_chair(1700, 920, -1) + lawn_chair(1880, 1050, -1)
    items += string_lights([(0, 300), (500, 420), (960, 330), (1440, 430), (1920, 320)])
    return svg_doc(W, H, defs, items, 'Location 9: the drained pool at night')


def lawn_chair(x, y, facing):
    s = facing
    frame = '#c8ccd4'
    web = [path('M%d %d L%d %d' % (x + s * k * 22, y - 90, x + s * (k * 22 + 20), y - 230), stroke=['#3a9aa0', '#f0e0b0'][k % 2], sw=14)
           for k in range(5)]
    return [ellipse(x + s * 60, y + 6, 110, 14, '#000000', opacity=0.3)] + web + [
        path('M%d %d L%d %d L%d %d' % (x, y, x + s * 20, y - 90, x + s * 130, y - 90), stroke=frame, sw=6),
        path('M%d %d L%d %d L%d %d' % (x + s * 130, y, x + s * 110, y - 90, x + s * 20, y - 240), stroke=frame, sw=6),
        path('M%d %d L%d %d' % (x + s * 20, y - 90, x + s * 130, y - 90), stroke=['#3a9aa0', '#f0e0b0'][1], sw=16),
        path('M%d %d L%d %d' % (x, y - 140, x + s * 110, y - 140), stroke=frame, sw=6)]


def string_lights(poles):
    """String lights sagging between poles, each bulb with a small glow."""
    items = []
    for (x0, y0), (x1, y1) in zip(poles, poles[1:]):
        mx, my = (x0 + x1) / 2, max(y0, y1) + 110
        items.append(path('M%d %d Q%d %d %d %d' % (x0, y0, mx, my, x1, y1), stroke='#1a1820', sw=3))
        for k in range(1, 10):
            t = k / 10
            bx = (1 - t) ** 2 * x0 + 2 * t * (1 - t) * mx + t * t * x1
            by = (1 - t) ** 2 * y0 + 2 * t * (1 - t) * my + t * t * y1
            colour = ['#ffe8a0', '#ffb0a0', '#a0e8ff', '#ffe8a0'][k % 4]
            items += [circle(bx, by + 14, 34, 'url(#pbulb)'), ellipse(bx, by + 14, 8, 11, colour)]
    for x, y in poles[1:-1]:
        items.append(path('M%d %d L%d 700' % (x, y - 10, x), stroke='#2a2630', sw=10))
    return items


# ---------------------------------------------------------------------------------------------
# Location 10: the county hall's hearing room in Dry Creek, by day

def county_hall():
    defs = [lin('hwall', [(0, '#eee2c8'), (1, '#d8c8a8')]), lin('hpanel', [(0, '#8a5a36'), (1, '#5e3a22')]),
            lin('hfloor', [(0, '#8a6a4e'), (1, '#5a4230')]), lin('hwin', [(0, '#a8d4f0'), (1, '#f4e8c8')]),
            lin('hbeam', [(0, '#fff8e0', 0.3), (1, '#fff8e0', 0)])]
    items = [rect(0, 0, W, H, 'url(#hwall)'), rect(0, 0, W, 30, '#b8a888'), rect(0, 420, W, 300, 'url(#hpanel)'),
             rect(0, 414, W, 14, '#4a2e1a'), rect(0, 720, W, 360, 'url(#hfloor)')]
    for x in range(40, W, 200):
        items.append(rect(x, 450, 160, 240, 'none', rx=4, stroke='#4a2e1a', stroke_width=3, opacity=0.6))
    for x in (120, 1560):
        items += [rect(x, 90, 240, 300, 'url(#hwin)', stroke='#f4f0e4', stroke_width=14)]
        for k in range(1, 12):
            items.append(path('M%d %d l240 0' % (x, 90 + k * 25), stroke='#f4f0e4', sw=5, opacity=0.8))
        items.append(poly([(x, 390), (x + 240, 390), (x + 440 if x > 900 else x + 40, 1080), (x - 200 if x > 900 else x + 500, 1080)],
                          fill='url(#hbeam)'))
    # the raised desk, three chairs and the county seal
    items += [rect(760, 330, 110, 160, '#3a2418', rx=16), rect(905, 310, 110, 180, '#3a2418', rx=16), rect(1050, 330, 110, 160, '#3a2418', rx=16),
              rect(520, 470, 880, 40, '#a8744a', stroke='#4a2e1a', stroke_width=4), rect(540, 510, 840, 230, '#7a4a2a', stroke='#4a2e1a', stroke_width=4),
              rect(600, 540, 720, 170, 'none', stroke='#a8744a', stroke_width=4, rx=6),
              rect(480, 740, 960, 24, '#5a3a22')]
    items += [circle(960, 200, 86, '#d8b060', stroke='#8a6a2a', stroke_width=8), circle(960, 200, 66, '#f4e8c8'),
              mesas(222, '#c88a62', 5, heights=(14, 30), x0=900, x1=1020), circle(960, 186, 14, '#e8a040'),
              path('M900 224 L1020 224', stroke='#8a6a2a', sw=4)]
    for k in (760, 905, 1050):
        items += [rect(k + 30, 440, 50, 30, '#d8d0c0'), path('M%d 470 l0 -20' % (k + 55), stroke='#2a2a2a', sw=3)]
    items.append(path('M1040 466 l20 -8 l30 0 l-10 8 Z', fill='#5a3a22'))
    items += flag(1420, 270)
    items += ceiling_fan(560, 40) + ceiling_fan(1360, 40)
    # the front benches, seen from behind
    for y, dx in ((880, 0), (1000, 40)):
        for x0, x1 in ((-40 - dx, 860 - dx / 2), (1060 + dx / 2, 1960 + dx)):
            items += [rect(x0, y, x1 - x0, 46, '#7a4a2a', rx=8, stroke='#3e2414', stroke_width=4),
                      rect(x0, y + 46, x1 - x0, 14, '#5a3420')]
    return svg_doc(W, H, defs, items, 'Location 10: county hall hearing room, Dry Creek, day')


def flag(x, y):
    items = [path('M%d %d L%d 740' % (x, y - 40, x), stroke='#c8a040', sw=10), circle(x, y - 44, 12, '#e8c050'),
             ellipse(x, 740, 50, 12, '#5a3a22')]
    for k in range(7):
        items.append(path('M%d %d q40 16 80 0 q40 -16 80 0' % (x + 6, y + k * 26 + 13), stroke=['#c83a34', '#f4f0e4'][k % 2], sw=26))
    items.append(path('M%d %d l76 0 l0 104 l-76 0 Z' % (x + 6, y), fill='#2e3e7a'))
    items += [circle(x + 20 + (k % 4) * 18, y + 18 + (k // 4) * 22, 4, '#ffffff') for k in range(16)]
    return items


def ceiling_fan(x, y):
    return [path('M%d %d l0 60' % (x, y - 40), stroke='#3a2a1e', sw=6), ellipse(x, y + 24, 30, 14, '#5a3a22'),
            ellipse(x - 130, y + 30, 110, 14, '#6a4a2e'), ellipse(x + 130, y + 30, 110, 14, '#6a4a2e'),
            ellipse(x, y + 40, 30, 10, '#5a3a22'), ellipse(x, y + 54, 16, 10, '#f4e8c8')]


# ---------------------------------------------------------------------------------------------
# Location 11: Highway 9 across the desert at dawn

def desert_road():
    rng = random.Random(33)
    defs = [lin('rsky', [(0, '#2a2a6a'), (0.35, '#7a4a8a'), (0.62, '#e0786a'), (0.82, '#f8b070'), (1, '#ffe0a0')]),
            lin('rground', [(0, '#8a5a4a'), (1, '#4a3038')]), lin('rroad', [(0, '#4a4048'), (1, '#2a2430')]),
            rad('rsun', [(0, '#fff6d0', 1), (0.25, '#ffd890', 0.7), (1, '#ffb070', 0)])]
    hy = 620
    items = [rect(0, 0, W, hy + 10, 'url(#rsky)')] + stars(rng, 40, 200)
    for cx, cy, rx in ((400, 260, 260), (780, 330, 200), (1600, 290, 240)):
        items.append(ellipse(cx, cy, rx, 16, '#f8b8a0', opacity=0.5))
    items += [mesas(hy, '#5a3a5e', 27, heights=(90, 220)), circle(1300, hy - 20, 380, 'url(#rsun)'),
              circle(1300, hy - 20, 64, '#fff4d0'), mesas(hy, '#6e4460', 31, heights=(30, 80))]
    items.append(rect(0, hy, W, H - hy, 'url(#rground)'))
    vx = 960
    items += [poly([(vx - 8, hy), (vx + 8, hy), (1660, H), (260, H)], fill='url(#rroad)'),
              path('M%d %d L300 1080 M%d %d L1620 1080' % (vx - 6, hy, vx + 6, hy), stroke='#d8d0c0', sw=4, opacity=0.8)]
    for k in range(12):
        t0, t1 = (k / 12) ** 2, ((k + 0.5) / 12) ** 2
        y0, y1 = hy + (H - hy) * t0, hy + (H - hy) * t1
        w0, w1 = 2 + 14 * t0, 2 + 14 * t1
        items.append(poly([(vx - w0, y0), (vx + w0, y0), (vx + w1, y1), (vx - w1, y1)], fill='#f0c040'))
    # telephone poles and their wires receding on the left
    tops = []
    for k in range(6):
        t = 0.82 ** k
        x, base, h = vx - 80 - 700 * t, hy + (H - 120 - hy) * t, 420 * t
        items += [path('M%d %d L%d %d' % (x, base, x, base - h), stroke='#2a1e28', sw=max(2, 14 * t)),
                  path('M%d %d l%d 0' % (x - 50 * t, base - h * 0.92, 100 * t), stroke='#2a1e28', sw=max(2, 8 * t))]
        tops.append((x, base - h * 0.92))
    for (x0, y0), (x1, y1) in zip(tops, tops[1:]):
        items.append(path('M%d %d Q%d %d %d %d' % (x0, y0, (x0 + x1) / 2, (y0 + y1) / 2 + 24, x1, y1), stroke='#2a1e28', sw=2))
    # sagebrush and stones
    for _ in range(40):
        y = rng.uniform(hy + 20, H)
        half = 40 + 700 * (y - hy) / (H - hy)
        x = rng.choice([rng.uniform(0, vx - half - 40), rng.uniform(vx + half + 40, W)])
        s = 0.3 + (y - hy) / (H - hy) * 1.4
        items.append(ellipse(x, y, 40 * s, 16 * s, rng.choice(['#5a5a3a', '#6a6440', '#4a4a34']), opacity=0.9))
    items += mile_marker(1580, 900)
    return svg_doc(W, H, defs, items, 'Location 11: desert road at dawn, mile marker 112')


def mile_marker(x, y):
    """A green mile-marker post on the shoulder: 112."""
    return [ellipse(x, y, 40, 10, '#2a1e24', opacity=0.5), rect(x - 8, y - 260, 16, 260, '#9aa0a8'),
            rect(x - 64, y - 400, 128, 150, '#2e7a4a', rx=10, stroke='#f4f0e4', stroke_width=6),
            '<text x="%d" y="%d" font-family="DejaVu Sans" font-weight="bold" font-size="34" fill="#f4f0e4" text-anchor="middle">MILE</text>'
            % (x, y - 350),
            '<text x="%d" y="%d" font-family="DejaVu Sans" font-weight="bold" font-size="48" fill="#f4f0e4" text-anchor="middle">112</text>'
            % (x, y - 280)]


# ---------------------------------------------------------------------------------------------
# The files, in story location order

LOCATIONS = [
    (1, 'Lobby', '1_lobby_evening', lambda: lobby('evening'),
     'The lobby and front desk, early evening: sunset window, key board under a carved juniper sprig, bell, guest book, phone and lamp.'),
    (2, 'Parking Lot', '2_parking_lot_night', lambda: motel_lot('night'),
     'The lot at night: the office, rooms 1-8 (Room 7 lit), a parked car, a lamp post and the MOTEL / VACANCY sign lit in full.'),
    (3, 'Lobby (Day)', '3_lobby_day', lambda: lobby('day'), 'The lobby by day: blue sky in the window, lamps off, sunlight across the floor.'),
    (4, 'Parking Lot (Day)', '4_parking_lot_day', lambda: motel_lot('day'),
     'The lot by day under the sun and mesas: the sign unlit, the A of VACANCY missing (its brackets left).'),
    (5, "Ye's Garage", '5_garage_day', garage,
     'Ye\'s garage by day: the open bay onto the road, tools on a pegboard over the bench, a ladder against the wall, the old blue pickup, tyres.'),
    (6, 'Room 7', '6_room7_night', lambda: room7('night'),
     'Room 7 at night: the bedside lamp lit on its timer, crayon drawings pinned over the bed, an old suitcase, curtains drawn.'),
    (7, 'Room 7 (Day)', '7_room7_day', lambda: room7('day'), 'Room 7 by day: the same room, curtains open, a beam of sun with dust in it.'),
    (8, "Dot's Diner", '8_diner_day', diner,
     "Dot's Diner by day: booths along a window onto Dry Creek's dusty main street, the counter and its stools, a pie case."),
    (9, 'The Pool', '9_pool_night', pool, 'The drained pool at night: its ladder, string lights, lawn chairs, stars and the motel\'s back wall.'),
    (10, 'County Hall', '10_county_hall_day', county_hall,
     'The hearing room of the county hall: the raised desk and three chairs, the county seal, the flag, ceiling fans, benches.'),
    (11, 'Desert Road', '11_desert_road_dawn', desert_road,
     'Highway 9 at dawn: a two-lane road to the horizon, mesas against the sunrise, telephone poles, mile marker 112.'),
    (12, 'Parking Lot (VAC NCY)', '12_parking_lot_night_vacncy', lambda: motel_lot('vacncy'),
     'The lot at night with the sign lit reading VAC NCY (a dark gap where the A was) and a ladder against the sign post.'),
    (13, 'Parking Lot (Storm)', '13_parking_lot_storm', lambda: motel_lot('storm'),
     'The lot in the monsoon storm: rain, puddles, lightning, the sign flickering VAC NCY, the ladder still at the post.'),
    (14, 'Lobby (Candlelit)', '14_lobby_candlelit', lambda: lobby('candlelit'),
     'The lobby in the blackout: candles on the desk and sill, blankets, pillows and a quilt, rain at the window, no electric light.'),
]


def write_all(out):
    return [write(out, 'locations/%s.svg' % name, draw()) for _, _, name, draw, _ in LOCATIONS]


def readme_section():
    lines = ['## Locations (`StoryLocationModel.backgroundSprite`)', '',
             'Canvas **1920 x 1080**, pivot **(0.5, 0.5)**; the characters stand in front of them. Drawn by',
             '`story_places.py`; variants of one place share one drawing.', '',
             '| Location id | Name | File | Picture |', '|---|---|---|---|']
    lines += ['| %d | %s | `locations/%s` | %s |' % (lid, name, f, what) for lid, name, f, _, what in LOCATIONS]
    return '\n'.join(lines) + '\n'
