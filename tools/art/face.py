"""Faces in face-local space: origin between the eyes, x to the right, y down, drawn for a
head 175 px from crown to chin. Figures look towards the picture's left in three-quarter view,
so the far eye (-x) is the narrower one and the nose and chin sit left of the origin."""

from svg import path, ellipse, circle, group, lin, rad, fmt

# Eye centres and widths (far, near) before a character's own eye scale.
FAR_EYE = (-33.0, 4.0, 30.0)
NEAR_EYE = (27.0, 4.0, 40.0)
MOUTH = (-9.0, 47.0)

# Expression recipes: eyes (open, lower lid, look x/y, pupil, closed), brows (inner, outer
# lift; negative raises), mouth shape, blush and sweat.
EXPRESSIONS = {
    'Normal_01':    dict(open=1.0, lower=1.0, look=(0, 0), pupil=1.0, closed=None, brow=(0, 0), mouth='neutral'),
    'Smile_01':     dict(open=0.88, lower=0.55, look=(0, 0), pupil=1.0, closed=None, brow=(-3, 0), mouth='smile'),
    'Happy_01':     dict(open=1.0, lower=1.0, look=(0, 0), pupil=1.0, closed='happy', brow=(-5, -2), mouth='open_smile', blush=True),
    'Sad_01':       dict(open=0.78, lower=1.0, look=(-1, 4), pupil=1.0, closed=None, brow=(-9, 4), mouth='frown'),
    'Angry_01':     dict(open=0.74, lower=0.9, look=(0, 0), pupil=0.9, closed=None, brow=(9, -4), mouth='grit'),
    'Surprised_01': dict(open=1.22, lower=1.1, look=(0, 0), pupil=0.62, closed=None, brow=(-11, -9), mouth='o', sweat=True),
    'Shy_01':       dict(open=0.84, lower=0.8, look=(-6, 3), pupil=1.0, closed=None, brow=(-6, 1), mouth='wavy', blush=True),
    'Worried_01':   dict(open=0.95, lower=1.0, look=(3, 1), pupil=0.9, closed=None, brow=(-8, 3), mouth='wavy_open', sweat=True),
}
EXPRESSION_ORDER = list(EXPRESSIONS)
TALK_MOUTHS = ['talk_0', 'talk_1', 'talk_2']


def face_shape(st):
    L, R = st['face_far'], st['face_near']
    cx, cy = st['chin']
    j = st['jaw']
    fj = (cx - 27 - 12 * j, cy - 14 + 5 * j)
    nj = (cx + 38 + 16 * j, cy - 20 + 6 * j)
    p = lambda x, y: '%s %s' % (fmt(x), fmt(y))
    d = 'M' + p(-L, -60)
    d += ' C' + p(-L - 3, -18) + ' ' + p(-L + 1, 14) + ' ' + p(fj[0] - 2 - 8 * j, fj[1] - 12)
    d += ' C' + p(fj[0] + 6, fj[1] + 8 + 2 * j) + ' ' + p(cx - 10 - 4 * j, cy) + ' ' + p(cx, cy)
    d += ' C' + p(cx + 12 + 6 * j, cy + 1) + ' ' + p(nj[0] - 12, nj[1] + 12) + ' ' + p(nj[0], nj[1])
    d += ' C' + p(nj[0] + 14 + 4 * j, nj[1] - 14) + ' ' + p(R + 1, 22) + ' ' + p(R, -8)
    d += ' L' + p(R, -60) + ' C' + p(R, -118) + ' ' + p(-L, -118) + ' ' + p(-L, -60) + ' Z'
    return d


def ear(st):
    R = st['face_near']
    return ('M%s -6 C%s -20 %s -8 %s 6 C%s 20 %s 30 %s 28 Z' % (
        fmt(R - 4), fmt(R + 9), fmt(R + 17), fmt(R + 14), fmt(R + 12), fmt(R + 6), fmt(R - 3)),
        'M%s 2 C%s -6 %s 4 %s 12 C%s 18 %s 20 %s 18' % (
        fmt(R + 3), fmt(R + 10), fmt(R + 12), fmt(R + 9), fmt(R + 7), fmt(R + 4), fmt(R + 2)))


def skin_defs(st, pid):
    return [rad(pid + 'skin', [(0, st['skin']), (0.75, st['skin']), (1, st['skin_shade'])],
                cx=0.45, cy=0.35, r=0.75)]


def head_skin(st, pid):
    """Face, ear and the static marks of the skin (freckles, lines) for the head layer."""
    line = st['skin_line']
    ear_d, ear_in = ear(st)
    items = [
        path(ear_d, fill=st['skin'], stroke=line, sw=2.6),
        path(ear_in, stroke=st['skin_shade'], sw=2.4),
        path(face_shape(st), fill='url(#%sskin)' % pid, stroke=line, sw=3),
    ]
    # soft cheek shade on the near side and under the hair line
    R = st['face_near']
    items.append(path('M%s -20 C%s 10 %s 30 %s 44 C%s 30 %s 6 %s -20 Z' % (
        fmt(R - 2), fmt(R - 2), fmt(R - 10), fmt(R - 22), fmt(R - 12), fmt(R - 8), fmt(R - 10)),
        fill=st['skin_shade'], opacity=0.45))
    for mark in st.get('skin_marks', []):
        items.append(mark)
    return items


def nose(st):
    line = st['skin_line']
    n = st.get('nose', 1.0)
    x, y = -13.0, 26.0
    return [
        path('M%s %s Q%s %s %s %s' % (fmt(x - 1), fmt(y - 10 * n), fmt(x - 6 * n), fmt(y + 4), fmt(x - 1), fmt(y + 6)),
             stroke=line, sw=2.2, opacity=0.8),
        path('M%s %s q4 2 7 0' % (fmt(x + 1), fmt(y + 7)), stroke=line, sw=1.8, opacity=0.55),
    ]


def _eye(st, cx, cy, w, h, side, ex, pid, tag):
    """One eye with its lashes, side -1 for the far eye, +1 for the near one."""
    ox, ix = cx + side * w / 2, cx - side * w / 2
    lash, iris_dark = st['lash'], st['iris_dark']
    slant = st.get('slant', 0.0)
    lw = st.get('lash_w', 4.5)
    p = lambda x, y: '%s %s' % (fmt(x), fmt(y))
    items = []
    if ex['closed'] == 'happy':
        items.append(path('M' + p(ix, cy + 5) + ' Q' + p(cx, cy - 11 * st.get('eye_h', 1)) + ' ' + p(ox, cy + 3),
                          stroke=lash, sw=lw))
        return items
    if ex['closed'] == 'blink':
        items.append(path('M' + p(ix, cy + 1) + ' Q' + p(cx, cy + 9) + ' ' + p(ox, cy - 1 - slant),
                          stroke=lash, sw=lw))
        items.append(path('M' + p(ox, cy - 1 - slant) + ' l' + p(side * 7, -4), stroke=lash, sw=lw * 0.6))
        return items
    hu = h * 0.5 * ex['open']
    hl = h * 0.5 * min(1.15, ex['lower'] * (0.7 + 0.3 * ex['open']))
    outer = (ox, cy - hu * 0.3 - slant)
    upper = ('M' + p(ix, cy + 1) + ' C' + p(ix + side * 1, cy - hu * 0.75) + ' ' + p(cx - side * w * 0.32, cy - hu)
             + ' ' + p(cx - side * w * 0.04, cy - hu)
             + ' C' + p(cx + side * w * 0.3, cy - hu) + ' ' + p(ox - side * 2, cy - hu * 0.62 - slant) + ' ' + p(*outer))
    lower = (' C' + p(ox - side * w * 0.1, cy + hl * 0.55 - slant * 0.5) + ' ' + p(cx + side * w * 0.22, cy + hl)
             + ' ' + p(cx, cy + hl) + ' C' + p(cx - side * w * 0.3, cy + hl) + ' ' + p(ix, cy + hl * 0.55) + ' ' + p(ix, cy + 1))
    sclera = upper + lower + ' Z'
    clip = '%s%s' % (pid, tag)
    irx = w * 0.3 * st.get('iris', 1.0)
    iry = h * 0.46 * st.get('iris', 1.0) * (1.05 if ex['open'] > 1.1 else 1)
    icx = cx + ex['look'][0] + side * 1.5
    icy = cy + ex['look'][1] + hu * 0.12
    pr = ex['pupil']
    eye_inner = [
        path(sclera, fill='url(#%ssclera)' % pid),
        ellipse(icx, icy, irx, iry, 'url(#%siris)' % pid, stroke=iris_dark, stroke_width=1.6),
        ellipse(icx, icy + iry * 0.05, irx * 0.46 * pr, iry * 0.5 * pr, st.get('pupil', iris_dark)),
        path('M%s %s A%s %s 0 0 0 %s %s' % (fmt(icx - irx * 0.8), fmt(icy + iry * 0.3), fmt(irx * 0.8), fmt(iry * 0.6),
                                           fmt(icx + irx * 0.8), fmt(icy + iry * 0.3)),
             stroke=st['iris_light'], sw=2.4, opacity=0.8),
        circle(icx + irx * 0.38, icy - iry * 0.38, irx * 0.34, '#ffffff'),
        circle(icx - irx * 0.4, icy + iry * 0.35, irx * 0.15, '#ffffff', opacity=0.85),
        # the lid's shadow on the eyeball
        path(upper + ' L' + p(ox, cy - hu * 0.3 + 6) + ' C' + p(cx, cy - hu + 10) + ' ' + p(cx, cy - hu + 10) + ' '
             + p(ix, cy + 4) + ' Z', fill=st['lash'], opacity=0.18),
    ]
    items.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (clip, sclera))
    items.append(group(eye_inner, clip_path='url(#%s)' % clip))
    items.append(path(upper, stroke=lash, sw=lw))
    # outer flick and the crease above the lid
    items.append(path('M' + p(outer[0] - side * 6, outer[1] - 2) + ' Q' + p(ox + side * 4, outer[1] - 3)
                      + ' ' + p(ox + side * 8, outer[1] - 7), stroke=lash, sw=lw * 0.75))
    if st.get('crease', True):
        items.append(path('M' + p(cx - side * w * 0.25, cy - hu - 6) + ' Q' + p(cx + side * w * 0.15, cy - hu - 9)
                          + ' ' + p(ox - side * 1, cy - hu * 0.55 - slant - 6), stroke=st['skin_line'], sw=1.6, opacity=0.6))
    items.append(path('M' + p(cx + side * w * 0.05, cy + hl + 0.5) + ' Q' + p(cx + side * w * 0.3, cy + hl)
                      + ' ' + p(ox - side * 3, cy + hl * 0.45 - slant * 0.5), stroke=lash, sw=1.6, opacity=0.7))
    return items


def _brow(st, cx, cy, w, h, side, ex):
    bi, bo = ex['brow']
    top = cy - h * 0.5 - 13 * st.get('brow_h', 1.0)
    ix, iy = cx - side * w * 0.45, top + 2 + bi
    ox, oy = cx + side * w * 0.62, top + 3 + bo + st.get('slant', 0) * 0.5
    mx, my = (ix + ox) / 2, min(iy, oy) - 4 - st.get('brow_arch', 0)
    t = st.get('brow_w', 4.0)
    p = lambda x, y: '%s %s' % (fmt(x), fmt(y))
    d = ('M' + p(ix, iy - t / 2) + ' Q' + p(mx, my - t / 2) + ' ' + p(ox, oy)
         + ' Q' + p(mx, my + t * 0.7) + ' ' + p(ix, iy + t / 2) + ' Z')
    return path(d, fill=st['brow'], stroke=st['brow'], sw=1.2)


def eye_defs(st, pid):
    return [
        lin(pid + 'iris', [(0, st['iris_dark']), (0.55, st['iris_mid']), (1, st['iris_light'])]),
        lin(pid + 'sclera', [(0, '#e4e6f2'), (0.45, '#ffffff')]),
    ]


def eyes(st, name, pid):
    ex = dict(EXPRESSIONS['Normal_01'])
    if name == 'blink':
        ex['closed'] = 'blink'
    else:
        ex = EXPRESSIONS[name]
    es, eh = st.get('eye_w', 1.0), st.get('eye_h', 1.0)
    items = []
    for tag, (x, y, w), side in (('f', FAR_EYE, -1), ('n', NEAR_EYE, 1)):
        w *= es
        h = 27.0 * eh * (0.85 if side < 0 else 1.0)
        items += _eye(st, x, y, w, h, side, ex, pid, tag)
        items.append(_brow(st, x, y, w, h, side, ex))
    return items


def mouth_defs(st, pid):
    return [lin(pid + 'mouth', [(0, '#6b2630'), (1, '#9c3b45')])]


def mouth(st, shape, pid):
    x, y = MOUTH
    y += st.get('mouth_y', 0)
    lip = st['lip']
    inside = 'url(#%smouth)' % pid
    p = lambda a, b: '%s %s' % (fmt(x + a), fmt(y + b))
    tongue = st.get('tongue', '#e98585')
    if shape == 'neutral':
        return [path('M' + p(-10, 0) + ' Q' + p(0, 2.5) + ' ' + p(9, -1), stroke=lip, sw=2.6)]
    if shape == 'smile':
        return [path('M' + p(-14, -3) + ' Q' + p(-1, 8) + ' ' + p(13, -4), stroke=lip, sw=2.6),
                path('M' + p(-16, -5) + ' q2 1 3 3', stroke=lip, sw=1.6, opacity=0.6)]
    if shape == 'frown':
        return [path('M' + p(-11, 3) + ' Q' + p(0, -4) + ' ' + p(10, 3), stroke=lip, sw=2.6)]
    if shape == 'wavy':
        return [path('M' + p(-11, 1) + ' q3.5 -3.5 7 0 t7 0 t7 0', stroke=lip, sw=2.4)]
    if shape == 'open_smile':
        d = 'M' + p(-16, -4) + ' Q' + p(0, -1) + ' ' + p(15, -5) + ' Q' + p(11, 17) + ' ' + p(-1, 18) + ' Q' + p(-13, 16) + ' ' + p(-16, -4) + ' Z'
        return _open(d, p, lip, inside, tongue, teeth=True, tongue_at=(0, 13, 9, 6), pid=pid)
    if shape == 'grit':
        d = 'M' + p(-14, -1) + ' Q' + p(0, -5) + ' ' + p(13, -2) + ' Q' + p(12, 9) + ' ' + p(0, 8) + ' Q' + p(-12, 9) + ' ' + p(-14, -1) + ' Z'
        return _open(d, p, lip, inside, tongue, teeth=True, tongue_at=None, pid=pid, grit=True)
    if shape == 'o':
        d = 'M' + p(0, -6) + ' C' + p(8, -6) + ' ' + p(9, 11) + ' ' + p(0, 11) + ' C' + p(-9, 11) + ' ' + p(-8, -6) + ' ' + p(0, -6) + ' Z'
        return _open(d, p, lip, inside, tongue, teeth=False, tongue_at=(0, 9, 5, 3), pid=pid)
    if shape == 'wavy_open':
        d = 'M' + p(-11, 2) + ' q4 -5 8 -2 t7 -1 t6 1 Q' + p(6, 9) + ' ' + p(-2, 8) + ' Q' + p(-9, 8) + ' ' + p(-11, 2) + ' Z'
        return _open(d, p, lip, inside, tongue, teeth=False, tongue_at=(-1, 8, 5, 2.5), pid=pid)
    if shape.startswith('talk_'):
        k = int(shape[-1])
        wide, high = (9, 11, 12)[k], (4, 8, 12)[k]
        d = ('M' + p(-wide, -1) + ' Q' + p(0, -3) + ' ' + p(wide, -1) + ' Q' + p(wide * 0.7, high)
             + ' ' + p(0, high) + ' Q' + p(-wide * 0.7, high) + ' ' + p(-wide, -1) + ' Z')
        return _open(d, p, lip, inside, tongue, teeth=k > 0, tongue_at=(0, high - 1.5, wide * 0.6, high * 0.3) if k else None, pid=pid)
    raise ValueError(shape)


def _open(d, p, lip, inside, tongue, teeth, tongue_at, pid, grit=False):
    clip = pid + 'mclip'
    inner = [path(d, fill=inside)]
    if tongue_at:
        tx, ty, rx, ry = tongue_at
        inner.append(ellipse(float(p(tx, ty).split()[0]), float(p(tx, ty).split()[1]), rx, ry + 3, tongue))
    if teeth:
        if grit:
            inner.append(path('M' + p(-16, -8) + ' L' + p(16, -8) + ' L' + p(16, 8) + ' L' + p(-16, 8) + ' Z', fill='#fbfbff'))
            inner.append(path('M' + p(-14, 2.5) + ' L' + p(14, 2.5), stroke='#c9c9d6', sw=1.3))
        else:
            inner.append(path('M' + p(-16, -8) + ' L' + p(16, -8) + ' L' + p(16, 1) + ' Q' + p(0, 3) + ' ' + p(-16, 1) + ' Z',
                              fill='#fbfbff'))
    return ['<clipPath id="%s"><path d="%s"/></clipPath>' % (clip, d),
            group(inner, clip_path='url(#%s)' % clip),
            path(d, stroke=lip, sw=2.4)]


def blush(st):
    c = st.get('blush', '#ff7f8f')
    items = [ellipse(-40, 27, 15, 7, 'url(#blushg)'), ellipse(32, 27, 19, 8, 'url(#blushg)')]
    for bx, n in ((-40, 3), (32, 3)):
        for i in range(n):
            x = bx - 8 + i * 7
            items.append(path('M%s 31 l5 -7' % fmt(x), stroke=c, sw=1.6, opacity=0.8))
    return [rad('blushg', [(0, c, 0.55), (1, c, 0)])], items


def sweat(st):
    d = 'M62 -50 C66 -40 74 -30 74 -22 C74 -14 68 -10 62 -10 C56 -10 50 -14 50 -22 C50 -30 58 -40 62 -50 Z'
    return ([lin('sweatg', [(0, '#e9f6ff'), (1, '#8ec6f2')])],
            [path(d, fill='url(#sweatg)', stroke='#4f8fcf', sw=2.2),
             path('M56 -24 Q56 -18 61 -16', stroke='#ffffff', sw=2.2),
             path('M-62 -40 l-8 -6 M-58 -48 l-4 -9', stroke='#4f8fcf', sw=2, opacity=0.0)])
