#!/usr/bin/env python3
"""Writes the story art sources under data/art/story/ (SVG; the build rasterises them to PNG).

Run from anywhere:  python3 tools/art/build_story_art.py [--preview DIR]
--preview also writes, into DIR, one SVG per character outlook and expression that stacks the
layers exactly as the stage does (handy for checking alignment; rasterise with rsvg-convert).
"""

import argparse
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import face  # noqa: E402
from svg import svg_doc, write  # noqa: E402
import story_characters as sc  # noqa: E402
import story_cast  # noqa: E402

REPO = os.path.abspath(os.path.join(os.path.dirname(__file__), '..', '..'))
OUT = os.path.join(REPO, 'data', 'art', 'story')

LAYER_ORDER = ['body', 'head', 'eyes', 'nose', 'mouth', 'blush', 'sweat', 'extra']


def character_files(ch):
    """Yields (relative file, layer, comment, defs, items) for every layer sprite of a character."""
    base = 'characters/%d_%s/' % (ch['id'], ch['name'])
    pid = 'c%d' % ch['id']
    st = ch['st']
    for outlook, (head_fn, body_fn) in ch['outlooks'].items():
        d, i = body_fn(ch, pid)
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
    print('wrote %d files under %s' % (len(files), OUT))


if __name__ == '__main__':
    main()
