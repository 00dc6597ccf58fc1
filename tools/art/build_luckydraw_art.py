#!/usr/bin/env python3
"""Writes the lucky draw's pictures: the prize machine at dusk (its body, the glass globe
full of balls that spins, the crank), the balls that roll out of it, one diamond pile per
prize size and the glow behind a result.

    python3 tools/art/build_luckydraw_art.py

It rewrites every file in data/art/ui/luckydraw/.
"""
import math
import pathlib
import random

ROOT = pathlib.Path(__file__).resolve().parents[2]
OUT = ROOT / "data" / "art" / "ui" / "luckydraw"

# Ball colours: (name, main, dark).
BALLS = [
    ("Blue", "#5aa9f0", "#2f6fb8"),
    ("Green", "#72d39a", "#2f9a62"),
    ("Teal", "#58d0cf", "#23928f"),
    ("Purple", "#a57ee8", "#6b46b5"),
    ("Pink", "#f27aa5", "#c2406f"),
    ("Gold", "#ffd36b", "#d89a25"),
]
# Diamond pile per prize: quantity -> gems in the pile.
PILES = {5: 1, 10: 2, 20: 3, 30: 4, 50: 6, 100: 9}


def svg(width, height, body, defs=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
            f'viewBox="0 0 {width} {height}">\n<defs>{defs}</defs>\n{body}\n</svg>\n')


def ball_defs(key, main, dark):
    return (f'<radialGradient id="top{key}" cx="0.35" cy="0.3" r="0.8">'
            f'<stop offset="0" stop-color="#ffffff" stop-opacity="0.9"/><stop offset="0.25" stop-color="{main}"/>'
            f'<stop offset="1" stop-color="{dark}"/></radialGradient>'
            f'<linearGradient id="low{key}" x1="0" y1="0" x2="0" y2="1">'
            f'<stop offset="0" stop-color="#fffaf6"/><stop offset="1" stop-color="#e6d9e6"/></linearGradient>')


def ball_shape(key, cx, cy, r, dark, angle=0):
    """A capsule ball: coloured top half, pale bottom half, a band and a shine."""
    return (f'<g transform="rotate({angle} {cx} {cy})">'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#low{key})"/>'
            f'<path d="M{cx - r} {cy} A{r} {r} 0 0 1 {cx + r} {cy} Z" fill="url(#top{key})"/>'
            f'<rect x="{cx - r}" y="{cy - r * 0.07}" width="{2 * r}" height="{r * 0.14}" fill="{dark}" opacity="0.55"/>'
            f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="#2b1d3f" stroke-opacity="0.35" stroke-width="{r * 0.06}"/>'
            f'<ellipse cx="{cx - r * 0.38}" cy="{cy - r * 0.5}" rx="{r * 0.22}" ry="{r * 0.12}" fill="#fff" opacity="0.8" '
            f'transform="rotate(-30 {cx - r * 0.38} {cy - r * 0.5})"/></g>')


def write_balls():
    for name, main, dark in BALLS:
        body = ball_shape(name, 80, 80, 72, dark)
        (OUT / f"Ball_{name}.svg").write_text(svg(160, 160, body, ball_defs(name, main, dark)))


def write_globe():
    """The glass dome with balls tumbling inside; the animation spins it."""
    rng = random.Random(7)
    defs = "".join(ball_defs(n, m, d) for n, m, d in BALLS)
    defs += ('<radialGradient id="glass" cx="0.4" cy="0.35" r="0.7">'
             '<stop offset="0" stop-color="#ffffff" stop-opacity="0.35"/>'
             '<stop offset="0.7" stop-color="#c9b6ff" stop-opacity="0.16"/>'
             '<stop offset="1" stop-color="#7a5bb0" stop-opacity="0.45"/></radialGradient>'
             '<clipPath id="inside"><circle cx="280" cy="280" r="246"/></clipPath>')
    balls = []
    # Rows from the bottom of the globe up, fuller at the bottom.
    for row, (y, count) in enumerate([(460, 5), (390, 6), (320, 6), (255, 5), (195, 3)]):
        width = 2 * math.sqrt(max(0.0, 246 ** 2 - (y - 280) ** 2))
        for i in range(count):
            x = 280 - width / 2 + (i + 0.5) * width / count + rng.uniform(-10, 10)
            name, main, dark = BALLS[(row * 2 + i) % len(BALLS)]
            balls.append(ball_shape(name, round(x, 1), y + rng.uniform(-8, 8), 40, dark, rng.randint(-60, 60)))
    body = (f'<circle cx="280" cy="280" r="262" fill="#2a1f47" opacity="0.35"/>'
            f'<g clip-path="url(#inside)">{"".join(balls)}</g>'
            f'<circle cx="280" cy="280" r="250" fill="url(#glass)" stroke="#fbe8ff" stroke-width="10" stroke-opacity="0.85"/>'
            f'<path d="M120 180 A190 190 0 0 1 250 78" fill="none" stroke="#fff" stroke-width="18" '
            f'stroke-linecap="round" opacity="0.55"/>'
            f'<circle cx="395" cy="150" r="12" fill="#fff" opacity="0.6"/>')
    (OUT / "Globe.svg").write_text(svg(560, 560, body, defs))


def write_machine():
    """The machine's body: a collar for the globe, a rounded cabinet with a heart badge,
    the chute the ball drops from, gold trim in the menu's dusk palette."""
    defs = ('<linearGradient id="cab" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#e0708f"/><stop offset="0.55" stop-color="#b4477a"/>'
            '<stop offset="1" stop-color="#6b2f6b"/></linearGradient>'
            '<linearGradient id="trim" x1="0" y1="0" x2="1" y2="0">'
            '<stop offset="0" stop-color="#f7c56b"/><stop offset="0.5" stop-color="#fff0c2"/>'
            '<stop offset="1" stop-color="#e0a040"/></linearGradient>'
            '<radialGradient id="chute" cx="0.5" cy="0.3" r="0.8">'
            '<stop offset="0" stop-color="#1a1030"/><stop offset="1" stop-color="#3d2456"/></radialGradient>'
            '<linearGradient id="foot" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#5b3a78"/><stop offset="1" stop-color="#2a1f47"/></linearGradient>')
    body = (
        # Shadow on the ground.
        '<ellipse cx="320" cy="800" rx="270" ry="22" fill="#140f26" opacity="0.45"/>'
        # Feet and plinth.
        '<rect x="90" y="740" width="460" height="56" rx="20" fill="url(#foot)"/>'
        # Cabinet.
        '<path d="M110 330 H530 Q560 330 556 362 L520 730 Q516 760 486 760 H154 Q124 760 120 730 L84 362 Q80 330 110 330 Z" '
        'fill="url(#cab)" stroke="#4a2150" stroke-width="8"/>'
        '<path d="M112 360 H528" stroke="url(#trim)" stroke-width="14" stroke-linecap="round"/>'
        '<path d="M138 720 H502" stroke="url(#trim)" stroke-width="10" stroke-linecap="round" opacity="0.9"/>'
        # Sheen down the left of the cabinet.
        '<path d="M128 380 L156 700" stroke="#fff" stroke-width="16" stroke-linecap="round" opacity="0.18"/>'
        # Collar that holds the globe.
        '<ellipse cx="320" cy="330" rx="230" ry="44" fill="url(#trim)" stroke="#9a5a20" stroke-width="6"/>'
        '<ellipse cx="320" cy="322" rx="196" ry="28" fill="#6b2f6b" opacity="0.55"/>'
        # Heart badge.
        '<circle cx="320" cy="470" r="66" fill="#fff3f7" stroke="url(#trim)" stroke-width="10"/>'
        '<path d="M320 505 C270 470 268 440 290 428 C305 420 316 430 320 440 C324 430 335 420 350 428 '
        'C372 440 370 470 320 505 Z" fill="#e75d89"/>'
        # Chute.
        '<rect x="232" y="585" width="176" height="118" rx="34" fill="url(#trim)"/>'
        '<rect x="248" y="600" width="144" height="88" rx="26" fill="url(#chute)"/>'
        '<path d="M262 612 H378" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity="0.25"/>'
        # Crank hub (the crank itself turns on top of it).
        '<circle cx="470" cy="560" r="34" fill="url(#trim)" stroke="#9a5a20" stroke-width="6"/>'
        # Twinkles.
        '<g fill="#fff7d6"><path d="M70 250 l8 20 20 8 -20 8 -8 20 -8 -20 -20 -8 20 -8 Z"/>'
        '<path d="M580 200 l6 14 14 6 -14 6 -6 14 -6 -14 -14 -6 14 -6 Z"/></g>'
    )
    (OUT / "Machine.svg").write_text(svg(640, 820, body, defs))


def write_crank():
    defs = ('<linearGradient id="arm" x1="0" y1="0" x2="1" y2="0">'
            '<stop offset="0" stop-color="#f7c56b"/><stop offset="1" stop-color="#d98a2b"/></linearGradient>')
    body = ('<rect x="70" y="72" width="76" height="16" rx="8" fill="url(#arm)" stroke="#9a5a20" stroke-width="4"/>'
            '<circle cx="80" cy="80" r="20" fill="url(#arm)" stroke="#9a5a20" stroke-width="5"/>'
            '<circle cx="140" cy="80" r="16" fill="#e75d89" stroke="#8c2f55" stroke-width="4"/>')
    (OUT / "Crank.svg").write_text(svg(160, 160, body, defs))


def gem(cx, cy, s, hue):
    top, bottom, edge = hue
    return (f'<g transform="translate({cx - 56 * s} {cy - 58 * s}) scale({s})">'
            f'<path d="M30 14 H82 L104 42 L56 102 L8 42 Z" fill="url(#{top})" stroke="{edge}" stroke-width="5" '
            f'stroke-linejoin="round"/>'
            f'<path d="M8 42 H104" stroke="{edge}" stroke-width="4"/>'
            f'<path d="M30 14 L40 42 L56 102 L72 42 L82 14" fill="none" stroke="{edge}" stroke-width="3.5" '
            f'stroke-linejoin="round"/>'
            f'<path d="M40 42 L56 14 L72 42" fill="none" stroke="{edge}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M33 19 H52 L38 38 H17 Z" fill="#ffffff" opacity="0.55"/></g>')


def write_piles():
    defs = ('<linearGradient id="gemA" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#8fe9ff"/><stop offset="1" stop-color="#2f8fe0"/></linearGradient>'
            '<linearGradient id="gemB" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#c6b4ff"/><stop offset="1" stop-color="#6c5ce0"/></linearGradient>'
            '<radialGradient id="halo" cx="0.5" cy="0.55" r="0.5">'
            '<stop offset="0" stop-color="#fff3c4" stop-opacity="0.85"/>'
            '<stop offset="1" stop-color="#fff3c4" stop-opacity="0"/></radialGradient>')
    blue = ("gemA", None, "#1d5f9e")
    violet = ("gemB", None, "#4a3aa8")
    # Places of the gems, back row first, for a pile of up to nine.
    layouts = {
        1: [(160, 170, 1.9, blue)],
        2: [(120, 180, 1.45, violet), (200, 170, 1.6, blue)],
        3: [(160, 135, 1.3, violet), (105, 200, 1.3, blue), (215, 200, 1.3, blue)],
        4: [(115, 140, 1.1, violet), (205, 140, 1.1, blue), (100, 210, 1.2, blue), (215, 210, 1.2, violet)],
        6: [(160, 100, 1.0, blue), (105, 150, 1.0, violet), (215, 150, 1.0, blue),
            (80, 215, 1.05, blue), (160, 220, 1.15, violet), (240, 215, 1.05, blue)],
        9: [(160, 80, 0.9, violet), (110, 125, 0.95, blue), (210, 125, 0.95, blue),
            (70, 180, 0.95, violet), (160, 170, 1.0, blue), (250, 180, 0.95, violet),
            (95, 238, 1.0, blue), (180, 240, 1.05, violet), (255, 245, 0.9, blue)],
    }
    for quantity, count in PILES.items():
        gems = "".join(gem(x, y, s, h) for x, y, s, h in layouts[count])
        sparkle_count = min(count, 5)
        rng = random.Random(quantity)
        sparkles = "".join(
            f'<path transform="translate({rng.randint(30, 290)} {rng.randint(30, 120)}) scale({rng.uniform(0.6, 1.1):.2f})" '
            f'd="M0 -16 L4 -4 16 0 4 4 0 16 -4 4 -16 0 -4 -4 Z" fill="#fffbe6"/>' for _ in range(sparkle_count))
        base = '<ellipse cx="160" cy="290" rx="120" ry="16" fill="#140f26" opacity="0.3"/>'
        body = f'<circle cx="160" cy="180" r="150" fill="url(#halo)"/>{base}{gems}{sparkles}'
        (OUT / f"Diamonds_{quantity:03d}.svg").write_text(svg(320, 320, body, defs))


def write_glow():
    defs = ('<radialGradient id="g" cx="0.5" cy="0.5" r="0.5">'
            '<stop offset="0" stop-color="#fff1c9" stop-opacity="0.95"/>'
            '<stop offset="0.45" stop-color="#ff9fc0" stop-opacity="0.45"/>'
            '<stop offset="1" stop-color="#ff9fc0" stop-opacity="0"/></radialGradient>')
    rays = "".join(
        f'<path d="M300 300 L{300 + 300 * math.cos(math.radians(a - 6)):.1f} {300 + 300 * math.sin(math.radians(a - 6)):.1f} '
        f'L{300 + 300 * math.cos(math.radians(a + 6)):.1f} {300 + 300 * math.sin(math.radians(a + 6)):.1f} Z" '
        f'fill="#fff6dc" opacity="0.22"/>' for a in range(0, 360, 30))
    (OUT / "Glow.svg").write_text(svg(600, 600, f'{rays}<circle cx="300" cy="300" r="300" fill="url(#g)"/>', defs))


def main():
    OUT.mkdir(parents=True, exist_ok=True)
    write_balls()
    write_globe()
    write_machine()
    write_crank()
    write_piles()
    write_glow()


if __name__ == "__main__":
    main()
