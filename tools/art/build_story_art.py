#!/usr/bin/env python3
"""Writes the story art sources under data/art/story/ (SVG; the build rasterises them to PNG).

Run from anywhere:  python3 tools/art/build_story_art.py [--preview DIR]
--preview also writes, into DIR, one SVG per character outlook and expression that stacks the
layers exactly as the stage does (handy for checking alignment; rasterise with rsvg-convert).
"""

import argparse
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import face  # noqa: E402
from svg import svg_doc, write, lin  # noqa: E402
import story_characters as sc  # noqa: E402
import story_cast  # noqa: E402

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
OUT = os.path.join(REPO, 'data', 'art', 'story')

LAYER_ORDER = ['body', 'head', 'eyes', 'nose', 'mouth', 'blush', 'sweat', 'extra']


VOLUME = lin('vol', [(0, '#1e1236', 0.26), (0.4, '#1e1236', 0), (0.78, '#ffffff', 0), (1, '#ffffff', 0.14)], x1=0, y1=0, x2=1, y2=0)
_MAJOR_SHAPE = re.compile(r'(<path d="([^"]+)" fill="url\(#[^)]+\)" stroke="[^"]+" stroke-width="3"[^>]*/>)')


def with_volume(defs, items):
    """Gives every large cloth shape of a body a soft side light: the shape again, filled with a
    horizontal shade that darkens its left edge and lifts its right one."""
    return defs + [VOLUME], [_MAJOR_SHAPE.sub(r'\1<path d="\2" fill="url(#vol)"/>', i) for i in items]


def character_files(ch):
    """Yields (relative file, layer, comment, defs, items) for every layer sprite of a character."""
    base = 'characters/%d_%s/' % (ch['id'], ch['name'])
    pid = 'c%d' % ch['id']
    st = ch['st']
    for outlook, (head_fn, body_fn) in ch['outlooks'].items():
        d, i = with_volume(*body_fn(ch, pid))
        yield base + 'outlook_%s_body.svg' % outlook, ('outlook', outlook, 'body'), d, i
        d, i = head_fn(ch, pid)
        yield base + 'outlook_%s_head.svg' % outlook, ('outlook', outlook, 'head'), d, i
    yield base + 'nose.svg', ('figure', None, 'nose'), [], [sc.face_group(ch, face.nose(st))]
    d, i = ch['extra'](ch, pid)
    yield base + 'extra.svg', ('figure', None, 'extra'), d, i
    for name in face.EXPRESSION_ORDER:
        ex = face.EXPRESSIONS[name]
        yield (base + 'expression_%s_eyes.svg' % name, ('expression', name, 'eyes'),
               face.eye_defs(st, pid), [sc.face_group(ch, face.eyes(st, name, pid))])
        yield (base + 'expression_%s_mouth.svg' % name, ('expression', name, 'mouth'),
               face.mouth_defs(st, pid), [sc.face_group(ch, face.mouth(st, ex['mouth'], pid))])
        if ex.get('blush'):
            d, i = face.blush(st)
            yield base + 'expression_%s_blush.svg' % name, ('expression', name, 'blush'), d, [sc.face_group(ch, i)]
        if ex.get('sweat'):
            d, i = face.sweat(st)
            yield base + 'expression_%s_sweat.svg' % name, ('expression', name, 'sweat'), d, [sc.face_group(ch, i)]
    yield (base + 'blink_eyes.svg', ('blink', None, 'eyes'), face.eye_defs(st, pid),
           [sc.face_group(ch, face.eyes(st, 'blink', pid))])
    for n, shape in enumerate(face.TALK_MOUTHS):
        yield (base + 'talk_mouth_%d.svg' % n, ('talk', n, 'mouth'), face.mouth_defs(st, pid),
               [sc.face_group(ch, face.mouth(st, shape, pid))])


def write_characters(preview):
    written = []
    for ch in story_cast.CAST:
        layers = {}
        ch['files'] = layers
        for rel, key, defs, items in character_files(ch):
            text = svg_doc(sc.CANVAS_W, sc.CANVAS_H, defs, items)
            write(OUT, rel, text)
            written.append(rel)
            layers[key] = rel
        if preview:
            write_previews(preview, ch, layers)
    return written


def write_previews(folder, ch, layers):
    """Stacks the rasterised layers in stage order: one picture per outlook and expression."""
    def img(rel):
        return '<image href="%s" x="0" y="0" width="%d" height="%d"/>' % (
            rel.replace('.svg', '.png'), sc.CANVAS_W, sc.CANVAS_H)
    for outlook in ch['outlooks']:
        for name in face.EXPRESSION_ORDER + ['blink']:
            stack = [layers[('outlook', outlook, 'body')], layers[('outlook', outlook, 'head')]]
            if name == 'blink':
                stack += [layers[('blink', None, 'eyes')], layers[('figure', None, 'nose')],
                          layers[('talk', 1, 'mouth')]]
            else:
                stack += [layers[('expression', name, 'eyes')], layers[('figure', None, 'nose')],
                          layers[('expression', name, 'mouth')]]
                for extra in ('blush', 'sweat'):
                    if ('expression', name, extra) in layers:
                        stack.append(layers[('expression', name, extra)])
            stack.append(layers[('figure', None, 'extra')])
            text = svg_doc(sc.CANVAS_W, sc.CANVAS_H, [], [img(r) for r in stack])
            with open(os.path.join(folder, 'preview_%d_%s_%s.svg' % (ch['id'], outlook, name)), 'w') as f:
                f.write(text)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument('--preview', help='folder for stacked preview SVGs (kept out of data/)')
    args = parser.parse_args()
    if args.preview:
        os.makedirs(args.preview, exist_ok=True)
    files = write_characters(args.preview)
    import story_scenes
    files += story_scenes.write_all(OUT)
    import story_places
    files += story_places.write_all(OUT)
    # the common route's CGs, comics strips and item pictures
    import story_cgs
    import story_props
    files += story_cgs.write_all(OUT) + story_props.write_all(OUT)
    write(OUT, 'README.md', readme())
    print('wrote %d files under %s' % (len(files), OUT))


README_HEAD = """# Story art

Original vector art of the story: the layered characters, the locations, the CGs, the comics
strips and the item pictures. Every `*.svg` here is rasterised to a `*.png` of the same name
and canvas size by the content build (`cmake/Content.cmake`, rsvg-convert), so the game loads
`art/story/.../<name>.png` from the content folder. Character pictures are then cropped to their
painted pixels (`apps/artcrop`), with the crop's place on the canvas in `<name>.png.trim` beside
each; the game reads it and keeps the canvas pivot below, so nothing moves (only about 7% of a
figure's canvas is painted).

The SVGs are written by `tools/art/build_story_art.py` (with `svg.py`, `face.py`,
`story_characters.py`, `story_cast.py`, `story_scenes.py` beside it). Edit the scripts, then run
`python3 tools/art/build_story_art.py` (it rewrites every file here, this README included);
`--preview DIR` also writes stacked previews of every outlook and expression into DIR (keep it
out of data/).

## Characters

All character sprites share one canvas: **800 x 1200 px**, with the same origin, so every layer
stacks at the same position. **Pivot: (400, 900) px from the top-left corner**, which is
**(0.5, 0.25)** in the engine's pivot convention (fractions from the bottom-left corner). The
pivot is the seat point: at 100 px per unit the figure reaches 9 units above the seat and 3 units
below it. A stage seat sits 5 units under the camera centre; the stage camera keeps the width of
a 16:9 view, so a narrower screen sees further down (a 4:3 one 7.2 units, a 5:4 one 7.68): the
legs run on past the knees so their cut edge stays below the bottom at every aspect from 5:4
to 21:9.

Figures are knee-up, 3/4 view, drawn facing the picture's **left**: `defaultFaceDirection` =
`LEFT` for all six.

Layer order, back to front (the sorting order the stage should give the eight renderers):
`body`, `head`, `eyes`, `nose`, `mouth`, `blush`, `sweat`, `extra`.

- `outlook_<outlook>_body` and `outlook_<outlook>_head`: the `body` and `head` sprites of the
  `StoryCharacterOutlookModel` named `<outlook>`. The body holds the outfit, arms, legs, neck and
  hair that falls behind the shoulders; the head holds face, ear and the hair in front.
- `expression_<Expression>_eyes|mouth|blush|sweat`: the sprites of the
  `StoryCharacterExpressionModel` named `<Expression>`. Eyes include the eyebrows. An expression
  without a `blush` or `sweat` file has an empty blush or sweat sprite.
- `blink_eyes`: the character's `blinkSprite` (eyes closed, neutral brows).
- `talk_mouth_0`, `talk_mouth_1`, `talk_mouth_2`: the `talkSprites`, in this order (slightly,
  half and wide open; the talk routine plays 0, 1, 2, 1, 0 and rests on the expression's mouth).
- `nose`, `extra`: the figure's own nose and extra layers (same for every outlook and expression).

Head point: the face layers are drawn around a head point (between the eyes) given per
character below. `HeadOffset` (what a zoom centres on) should be that point: either place the
`head` transform there with the head sprite's pivot at the same canvas point (pivot fractions
given below), which leaves the picture where it was, or keep every layer at the root and let the
code add the offset. The same placement suits all the face layers (head, eyes, nose, mouth, blush,
sweat, extra), which turn with the head. In units from the seat pivot:
((x - 400) / 100, (900 - y) / 100).

Expressions (the same eight for every character; the recipes are in `tools/art/face.py`):

| Name | Eyes | Mouth | Blush | Sweat |
|---|---|---|---|---|"""


def readme():
    lines = [README_HEAD]
    for name in face.EXPRESSION_ORDER:
        ex = face.EXPRESSIONS[name]
        eyes = 'closed, happy arcs' if ex['closed'] == 'happy' else 'open %.2f, brows %+d/%+d' % (ex['open'], ex['brow'][0], ex['brow'][1])
        lines.append('| `%s` | %s | %s | %s | %s |' % (name, eyes, ex['mouth'].replace('_', ' '),
                                                       'yes' if ex.get('blush') else '-', 'yes' if ex.get('sweat') else '-'))
    lines.append('')
    lines.append('| Id | Folder | Who | Outlooks | Extra layer | Head point px (pivot fraction) |')
    lines.append('|---|---|---|---|---|---|')
    for ch in story_cast.CAST:
        fx, fy, k = ch['face']
        lines.append('| %d | `characters/%d_%s/` | %s | %s | %s | (%d, %d) (%.3f, %.3f) |' % (
            ch['id'], ch['id'], ch['name'], ch['who'], ', '.join('"%s"' % o for o in ch['outlooks']), ch['extra_note'],
            fx, fy, fx / sc.CANVAS_W, 1 - fy / sc.CANVAS_H))
    lines.append('')
    for ch in story_cast.CAST:
        lines.append('### %d %s' % (ch['id'], ch['name']))
        lines.append('')
        lines.append('Canvas 800 x 1200, pivot (0.5, 0.25). Files in `characters/%d_%s/`:' % (ch['id'], ch['name']))
        lines.append('')
        lines.append('| File | Model field |')
        lines.append('|---|---|')
        for (kind, variant, layer), rel in ch['files'].items():
            field = {'outlook': 'outlook "%s" `%s`' % (variant, layer), 'expression': 'expression "%s" `%s`' % (variant, layer),
                     'figure': '`%s` layer of the figure' % layer, 'blink': '`blinkSprite`',
                     'talk': '`talkSprites[%s]`' % variant}[kind]
            lines.append('| `%s` | %s |' % (rel.split('/')[-1].replace('.svg', ''), field))
        lines.append('')
    lines.append(JSON_README % json_example(story_cast.CAST[0]))
    import story_places
    lines.append(story_places.readme_section())
    lines.append(SCENES_README)
    lines.append(common_route_readme())
    return '\n'.join(lines) + '\n'


JSON_README = """## JSON form of the looks

With sprite names taken as the file paths below `art/story/characters/` without extension, the
JSON form of a character's looks (`JsonCharacterModel`) reads, for June (first three expressions):

```json
%s
```
"""


def json_example(ch):
    import json
    base = '%d_%s/' % (ch['id'], ch['name'])
    f = ch['files']
    name = lambda key: base + f[key].split('/')[-1].replace('.svg', '') if key in f else ''
    model = {'id': ch['id'],
             'outlookModels': [{'outlookName': o, 'head': name(('outlook', o, 'head')), 'body': name(('outlook', o, 'body'))}
                               for o in ch['outlooks']],
             'expressionModels': [{'expressionName': e, 'eyes': name(('expression', e, 'eyes')),
                                   'mouth': name(('expression', e, 'mouth')), 'blush': name(('expression', e, 'blush')),
                                   'sweat': name(('expression', e, 'sweat'))} for e in face.EXPRESSION_ORDER[:3]]}
    return json.dumps(model, indent=2)


SCENES_README = """## CG (`StoryCGModel.fullCG`)

| CG id | File | Canvas, pivot | Picture |
|---|---|---|---|
| `CG_CP01_01` | `cg/CG_CP01_01_key` | 1920 x 1080, (0.5, 0.5) | June, astonished, as Marge's hand offers her the brass key of room 7 against the sunset. Category `COMMON`; reads well with `focusPoint` `CENTER` and any pan. |

The CG is one flat picture: `fullCG` goes to the background and layer 1 (what the story scene
shows). `cg/CG_flash` (1920 x 1080, a soft white frame) suits `layer2`, which the pan fades in and
out as the flash; layers 3 and 4 can stay empty.

## Comics (`StoryComicsModel.comicsSprite`)

| Comics id | File | Canvas, pivot | Picture |
|---|---|---|---|
| `COMICS_CP01_01` | `comics/COMICS_CP01_01_sign` | 1800 x 640, (0.5, 0.5) | Three panels: the VACANCY sign buzzes and loses its "A"; June jumps at the desk; a raccoon in the bin holds the letter. |

## Items (`StoryItemModel.itemSprite`)

| Item id | File | Canvas, pivot | Picture |
|---|---|---|---|
| `ITEM_motel_key` | `items/ITEM_motel_key` | 512 x 512, (0.5, 0.5), transparent | The old brass key of room 7 on its red diamond tag. |

The ids above are suggestions that match the file names; the scene models decide the ids.
"""


def common_route_readme():
    import story_cgs
    import story_props
    rows = ['## The common route\'s CGs, comics and items', '', '| Id | File | Canvas, pivot | Picture |', '|---|---|---|---|']
    return '\n'.join(rows + story_cgs.readme_rows() + story_props.readme_rows()) + '\n'


if __name__ == '__main__':
    main()
