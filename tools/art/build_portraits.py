#!/usr/bin/env python3
"""Writes the head-and-shoulders portraits of the cast (loading screen, review dialogs).

Each portrait stacks one character's layers (body, head, eyes, nose, mouth, blush, sweat,
extra: the stage's own order) from data/art/story/characters/ into one SVG, framed on the
head and shoulders. Run it after build_story_art.py:

    python3 tools/art/build_portraits.py

It rewrites every file in data/art/ui/portraits/.
"""
import pathlib
import re

ROOT = pathlib.Path(__file__).resolve().parents[2]
CHARACTERS = ROOT / "data" / "art" / "story" / "characters"
OUT = ROOT / "data" / "art" / "ui" / "portraits"
# Head and shoulders of the 800 x 1200 figure canvas: x, y, width, height.
FRAME = (130, -40, 540, 620)
EXPRESSIONS = ("Normal_01", "Happy_01", "Sad_01")
LAYERS = ("body", "head", "eyes", "nose", "mouth", "blush", "sweat", "extra")


def layer_file(folder, layer, expression):
    if layer in ("body", "head"):
        return folder / f"outlook_main_{layer}.svg"
    if layer in ("nose", "extra"):
        return folder / f"{layer}.svg"
    return folder / f"expression_{expression}_{layer}.svg"


def inner(svg_text):
    """The content of an SVG file without its outer <svg> element."""
    body = re.sub(r"^\s*<\?xml[^>]*>\s*", "", svg_text)
    body = re.sub(r"^\s*<svg[^>]*>", "", body, count=1)
    return re.sub(r"</svg>\s*$", "", body)


def portrait(folder, expression):
    x, y, w, h = FRAME
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="{x} {y} {w} {h}">']
    for layer in LAYERS:
        path = layer_file(folder, layer, expression)
        if path.exists():
            parts.append(f'<g id="layer-{layer}">{inner(path.read_text())}</g>')
    parts.append("</svg>\n")
    return "\n".join(parts)


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    for old in OUT.glob("*.svg"):
        old.unlink()
    for folder in sorted(p for p in CHARACTERS.iterdir() if p.is_dir()):
        name = folder.name.split("_", 1)[1].capitalize()
        for expression in EXPRESSIONS:
            mood = expression.split("_")[0]
            (OUT / f"{name}_{mood}.svg").write_text(portrait(folder, expression))


if __name__ == "__main__":
    main()
