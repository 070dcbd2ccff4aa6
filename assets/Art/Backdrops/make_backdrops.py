#!/usr/bin/env python3
"""Writes the battle backdrops (one per chapter) and the soft shadow units stand on.

Backdrops.json beside this script is generated: edit this script and run
`python3 make_backdrops.py`. A backdrop is drawn on 960 x 540 pixels for the 19.2 x 10.8 world
units of the battle view (one pixel is 0.02 units): sky and far land above y = 195 (the world's
y = 1.5), the ground the units stand on below it. The ground stays calm where the party
(x 100-220) and the enemies (x 500-860, y 220-480) stand; detail goes to the edges.
"""

import json
import math
import os
import random

HERE = os.path.dirname(os.path.abspath(__file__))
W, H = 960, 540
HORIZON = 195


# ---------------------------------------------------------------- shape helpers

def shape(node, fill=None, stroke=None, width=None, opacity=None, transform=None):
    if fill is not None:
        node["fill"] = fill
    if stroke is not None:
        node["stroke"] = stroke
        node["width"] = width if width is not None else 2
    if opacity is not None:
        node["opacity"] = round(opacity, 3)
    if transform is not None:
        node["transform"] = transform
    return node


def r2(value):
    return round(value, 1)


def circle(c, r, fill=None, **extra):
    return shape({"type": "circle", "c": [r2(c[0]), r2(c[1])], "r": r2(r)}, fill, **extra)


def ellipse(c, r, fill=None, **extra):
    return shape({"type": "ellipse", "c": [r2(c[0]), r2(c[1])], "r": [r2(r[0]), r2(r[1])]},
                 fill, **extra)


def rect(xy, wh, fill=None, r=0, **extra):
    return shape({"type": "rect", "xy": [r2(xy[0]), r2(xy[1])], "wh": [r2(wh[0]), r2(wh[1])],
                  "r": r}, fill, **extra)


def poly(pts, fill=None, **extra):
    return shape({"type": "poly", "pts": [[r2(x), r2(y)] for x, y in pts]}, fill, **extra)


def line(pts, stroke, width, opacity=None):
    node = {"type": "line", "pts": [[r2(x), r2(y)] for x, y in pts], "stroke": stroke,
            "width": width}
    if opacity is not None:
        node["opacity"] = opacity
    return node


def vertical(top, bottom, stops):
    return {"from": [0, top], "to": [0, bottom], "stops": stops}


def group(shapes, **extra):
    node = {"type": "group", "shapes": shapes}
    node.update(extra)
    return node


def band(top, bottom, stops):
    """A full-width rectangle with a vertical gradient."""
    return rect((0, top), (W, bottom - top), vertical(top, bottom, stops))


def soft(c, r, colour, strength=0.5, steps=7):
    """A blurred blob: ellipses shrinking towards the centre, each adding a little colour."""
    return [ellipse(c, (r[0] * (1 - 0.55 * i / steps), r[1] * (1 - 0.55 * i / steps)), colour,
                    opacity=strength / steps) for i in range(steps)]


def ridge(rng, base, height, roughness, colour, step=40, opacity=None):
    """A range of hills across the whole width, filled down to `base`."""
    pts = [(0, base)]
    x = -step
    phase = rng.uniform(0, math.tau)
    while x <= W + step:
        wave = math.sin(x / 150 + phase) * 0.5 + math.sin(x / 61 + phase * 2) * 0.25
        pts.append((x, base - height * (0.6 + wave) - rng.uniform(0, roughness)))
        x += step
    pts.append((W, base))
    return poly(pts, colour, opacity=opacity)


def vignette(colour="#000000", strength=0.35):
    """Darkens the edges so the eye stays on the fight."""
    side = [[0, colour + "FF"], [1, colour + "00"]]
    return [
        rect((0, 0), (140, H), {"from": [0, 0], "to": [140, 0], "stops": side},
             opacity=strength),
        rect((W - 140, 0), (140, H), {"from": [W, 0], "to": [W - 140, 0], "stops": side},
             opacity=strength),
        rect((0, H - 90), (W, 90), vertical(H, H - 90, side), opacity=strength),
    ]


def calm(x, y):
    """Where units stand: no props there."""
    return (60 < x < 270 and 190 < y < 480) or (460 < x < 900 and 190 < y < 500)


def scatter(rng, count, make, top=HORIZON + 15, bottom=H - 10):
    shapes = []
    tries = 0
    while len(shapes) < count and tries < count * 40:
        tries += 1
        x, y = rng.uniform(10, W - 10), rng.uniform(top, bottom)
        if not calm(x, y):
            shapes.extend(make(x, y, (y - HORIZON) / (H - HORIZON)))
    return shapes


def tuft(colour):
    def make(x, y, depth):
        s = 4 + 8 * depth
        return [poly([(x - s, y), (x - s * 0.4, y - s * 1.6), (x, y), (x + s * 0.5, y - s * 1.9),
                      (x + s, y)], colour)]
    return make


def stars(rng, count, bottom, colour="#FFFFFF"):
    return [circle((rng.uniform(0, W), rng.uniform(0, bottom)), rng.uniform(0.6, 1.8), colour,
                   opacity=rng.uniform(0.35, 1)) for _ in range(count)]


def cloud(cx, cy, size, colour, opacity):
    puffs = [(-1.0, 0.2, 0.55), (-0.45, -0.15, 0.75), (0.2, -0.3, 0.85), (0.8, 0.05, 0.6),
             (0.1, 0.25, 0.8)]
    return [ellipse((cx + dx * size, cy + dy * size * 0.6), (r * size * 0.8, r * size * 0.5),
                    colour, opacity=opacity) for dx, dy, r in puffs]


def picture(name, shapes):
    """Painted at half the drawing's size and scaled up in the world: a soft field loses
    nothing, and its one paint costs a quarter."""
    return {"name": name, "size": [W / 2, H / 2], "pivot": [W / 4, H / 4],
            "shapes": [group(shapes, transform={"scale": [0.5, 0.5]})]}


# ---------------------------------------------------------------- chapter 1: forest

def round_tree(x, y, size, crown, dark, trunk="#4A3423"):
    return [
        rect((x - size * 0.12, y - size * 0.9), (size * 0.24, size * 0.9), trunk),
        circle((x, y - size * 1.25), size * 0.7, dark),
        circle((x - size * 0.35, y - size * 1.05), size * 0.5, dark),
        circle((x + size * 0.38, y - size * 1.1), size * 0.52, dark),
        circle((x - size * 0.12, y - size * 1.4), size * 0.55, crown),
        circle((x + size * 0.2, y - size * 1.2), size * 0.42, crown),
    ]


def pine(x, y, size, colour, dark):
    shapes = [rect((x - size * 0.08, y - size * 0.5), (size * 0.16, size * 0.5), "#3B2A1E")]
    for i in range(3):
        top = y - size * (1.0 + 0.55 * i) - size * 0.5
        half = size * (0.55 - 0.12 * i)
        base = top + size * 0.95
        shapes.append(poly([(x - half, base), (x, top), (x + half, base)], dark))
        shapes.append(poly([(x - half * 0.85, base - 3), (x, top + 2), (x + half * 0.25, base - 3)],
                           colour))
    return shapes


def forest():
    rng = random.Random(1)
    shapes = [band(0, HORIZON + 5, [[0, "#6FB2E6"], [0.7, "#B9E0F2"], [1, "#F2F0D6"]])]
    shapes += soft((300, 118), (120, 120), "#FFF6C8", 0.6)
    shapes.append(circle((300, 118), 26, "#FFF8DC"))
    for cx, cy, size in [(420, 60, 70), (700, 95, 55), (860, 40, 48), (90, 150, 40)]:
        shapes += cloud(cx, cy, size, "#FFFFFF", 0.85)
    shapes.append(ridge(rng, HORIZON + 5, 55, 10, "#8DB8C6"))
    shapes.append(ridge(rng, HORIZON + 5, 30, 8, "#6E9E8E"))
    for i in range(26):
        x = i * 38 + rng.uniform(-10, 10)
        shapes += round_tree(x, HORIZON + 8, rng.uniform(18, 28), "#4E8F4A", "#3A7240")
    shapes.append(band(HORIZON, H, [[0, "#79B450"], [0.5, "#5F9E42"], [1, "#477F34"]]))
    shapes += soft((480, 330), (360, 60), "#9ACD62", 0.5)
    shapes += soft((200, 470), (260, 50), "#3E7530", 0.45)
    # A dirt path running from the party towards the enemies.
    shapes.append(poly([(0, 420), (200, 380), (480, 350), (760, 330), (W, 318), (W, 348),
                        (760, 362), (480, 386), (200, 420), (0, 470)], "#B79A62", opacity=0.45))
    shapes += scatter(rng, 45, tuft("#3F7A2E"))
    shapes += scatter(rng, 30, lambda x, y, d: [circle((x, y), 1.5 + 2 * d,
                                                       rng.choice(["#FFF3A0", "#F5B8D0",
                                                                   "#FFFFFF"]))])
    for x, size in [(-10, 95), (40, 70), (915, 90), (960, 110)]:
        shapes += pine(x, H + 10, size, "#2F6B3A", "#1F4F2C")
    return shapes + vignette("#0E2A14", 0.3)


# ---------------------------------------------------------------- chapter 2: swamp

def dead_tree(rng, x, y, size, colour):
    shapes = [poly([(x - size * 0.09, y), (x - size * 0.04, y - size), (x + size * 0.04, y - size),
                    (x + size * 0.09, y)], colour)]
    for i in range(4):
        by = y - size * (0.45 + 0.14 * i)
        side = 1 if i % 2 else -1
        length = size * rng.uniform(0.25, 0.45)
        shapes.append(line([(x, by), (x + side * length * 0.6, by - length * 0.4),
                            (x + side * length, by - length * 0.8)], colour, 3))
    return shapes


def swamp():
    rng = random.Random(2)
    shapes = [band(0, HORIZON + 5, [[0, "#2C3D45"], [0.6, "#5E7468"], [1, "#9AA88A"]])]
    shapes += soft((740, 80), (90, 90), "#E6EED0", 0.5)
    shapes.append(circle((740, 80), 24, "#DCE4C6", opacity=0.9))
    shapes.append(ridge(rng, HORIZON + 5, 45, 8, "#4D6258"))
    for i in range(12):
        shapes += dead_tree(rng, 40 + i * 80 + rng.uniform(-20, 20), HORIZON + 6,
                            rng.uniform(40, 70), "#33413A")
    shapes.append(ridge(rng, HORIZON + 5, 16, 6, "#3E5147"))
    shapes.append(band(HORIZON, H, [[0, "#56683F"], [0.5, "#465733"], [1, "#34432A"]]))
    for cx, cy, rx in [(70, 520, 150), (380, 505, 110), (900, 250, 90), (340, 225, 130),
                       (960, 520, 140)]:
        shapes.append(ellipse((cx, cy), (rx, rx * 0.22), "#2E4A48"))
        shapes.append(ellipse((cx - rx * 0.15, cy - rx * 0.05), (rx * 0.6, rx * 0.06), "#5F8A80",
                              opacity=0.5))
    shapes += scatter(rng, 55, lambda x, y, d: [
        line([(x, y), (x - 2, y - 10 - 18 * d)], "#6B7A3C", 1.5 + d),
        line([(x + 3, y), (x + 5, y - 8 - 14 * d)], "#55652E", 1.5 + d)])
    for cy, strength in [(HORIZON - 5, 0.5), (HORIZON + 40, 0.3), (430, 0.2)]:
        shapes += soft((480, cy), (560, 28), "#C8D6C0", strength)
    return shapes + vignette("#0B140F", 0.45)


# ---------------------------------------------------------------- chapter 3: graveyard

def tombstone(x, y, size, colour, dark, cross=False):
    if cross:
        return [rect((x - size * 0.1, y - size * 1.2), (size * 0.2, size * 1.2), dark),
                rect((x - size * 0.4, y - size * 0.95), (size * 0.8, size * 0.2), dark)]
    return [rect((x - size * 0.4, y - size), (size * 0.8, size), dark, r=size * 0.35),
            rect((x - size * 0.4, y - size), (size * 0.66, size * 0.94), colour, r=size * 0.33),
            rect((x - size * 0.22, y - size * 0.62), (size * 0.3, size * 0.07), dark),
            rect((x - size * 0.22, y - size * 0.45), (size * 0.3, size * 0.07), dark),
            rect((x - size * 0.55, y - size * 0.08), (size * 1.1, size * 0.14), dark, r=2)]


def chapel(x, y, colour):
    return [
        rect((x - 60, y - 70), (120, 70), colour),
        poly([(x - 70, y - 70), (x, y - 115), (x + 70, y - 70)], colour),
        rect((x + 35, y - 150), (30, 110), colour),
        poly([(x + 30, y - 150), (x + 50, y - 200), (x + 70, y - 150)], colour),
        rect((x - 14, y - 50), (28, 50), "#C9B86A", r=12, opacity=0.55),
        circle((x, y - 82), 8, "#C9B86A", opacity=0.55),
    ]


def graveyard():
    rng = random.Random(3)
    shapes = [band(0, HORIZON + 5, [[0, "#141A33"], [0.65, "#3A3260"], [1, "#6A5A80"]])]
    shapes += stars(rng, 90, HORIZON - 40)
    shapes += soft((900, 112), (110, 110), "#D8DCF4", 0.5)
    shapes.append(circle((900, 112), 30, "#EEF0FA"))
    shapes.append(circle((890, 104), 6, "#CFD3E8"))
    shapes.append(circle((910, 124), 4, "#CFD3E8"))
    shapes.append(ridge(rng, HORIZON + 5, 50, 8, "#2A2846"))
    shapes += chapel(760, HORIZON + 6, "#1E1C33")
    for i in range(20):
        x = 15 + i * 48 + rng.uniform(-8, 8)
        if not 680 < x < 840:
            shapes += tombstone(x, HORIZON + 7, rng.uniform(12, 18), "#2A2844", "#1E1C33",
                                cross=rng.random() < 0.3)
    shapes.append(band(HORIZON, H, [[0, "#4A4A5E"], [0.5, "#3B3C4D"], [1, "#2B2C3A"]]))
    shapes += soft((480, 340), (380, 60), "#5D5E78", 0.5)
    # Crooked fence along the back of the field.
    for i in range(60):
        x = i * 16 + 4
        top = HORIZON + 6 + rng.uniform(-2, 2)
        shapes.append(line([(x, HORIZON + 26), (x + rng.uniform(-2, 2), top)], "#22222E", 2.5))
    shapes.append(line([(0, HORIZON + 14), (W, HORIZON + 12)], "#22222E", 2))
    shapes += scatter(rng, 16, lambda x, y, d: tombstone(x, y, 16 + 22 * d, "#6A6A80", "#4A4A5C",
                                                         cross=rng.random() < 0.3),
                      top=HORIZON + 40)
    for cy, strength in [(HORIZON + 20, 0.45), (470, 0.3)]:
        shapes += soft((480, cy), (600, 30), "#A8A8D0", strength)
    return shapes + vignette("#05050F", 0.5)


# ---------------------------------------------------------------- chapter 4: volcanic range

def volcano(x, y, width, height, colour, glow):
    top = y - height
    return [
        poly([(x - width, y), (x - width * 0.18, top), (x + width * 0.18, top), (x + width, y)],
             colour),
        rect((x - width * 0.18, top - 3), (width * 0.36, 6), glow, r=3),
        line([(x - width * 0.08, top), (x - width * 0.2, top + height * 0.35),
              (x - width * 0.3, top + height * 0.75)], glow, 4, opacity=0.85),
        line([(x + width * 0.06, top), (x + width * 0.14, top + height * 0.5),
              (x + width * 0.32, top + height * 0.9)], glow, 3, opacity=0.7),
    ]


def volcanic():
    rng = random.Random(4)
    shapes = [band(0, HORIZON + 5, [[0, "#2A1014"], [0.55, "#6E2418"], [1, "#D8642A"]])]
    for cx, cy, size in [(300, 50, 80), (620, 80, 90), (880, 40, 70), (80, 100, 60)]:
        shapes += cloud(cx, cy, size, "#24131A", 0.7)
    shapes.append(ridge(rng, HORIZON + 5, 60, 10, "#4A1E1C"))
    shapes += soft((620, HORIZON - 60), (120, 60), "#FF8A3A", 0.5)
    shapes += volcano(620, HORIZON + 6, 190, 130, "#2E1616", "#FF7A2A")
    shapes += volcano(180, HORIZON + 6, 140, 80, "#361A18", "#FF9A3A")
    shapes.append(ridge(rng, HORIZON + 5, 18, 6, "#2A1414"))
    shapes += [circle((rng.uniform(0, W), rng.uniform(20, HORIZON)), rng.uniform(1, 2.4),
                      "#FFB050", opacity=rng.uniform(0.4, 0.9)) for _ in range(45)]
    shapes.append(band(HORIZON, H, [[0, "#4A2A22"], [0.5, "#3A211C"], [1, "#261614"]]))
    shapes += soft((480, 340), (380, 60), "#6A3A2A", 0.45)
    # Glowing cracks; kept thin so they read as ground, not as a target.
    for _ in range(14):
        x, y = rng.uniform(0, W), rng.uniform(HORIZON + 20, H)
        pts = [(x, y)]
        for _ in range(4):
            x += rng.uniform(-40, 40)
            y += rng.uniform(4, 16)
            pts.append((x, y))
        shapes.append(line(pts, "#FF7A2A", 2, opacity=0.7))
    for cx, cy, rx in [(60, 525, 170), (920, 515, 150)]:
        shapes += soft((cx, cy), (rx * 1.2, rx * 0.35), "#FF6A1A", 0.55)
        shapes.append(ellipse((cx, cy), (rx, rx * 0.2), "#FF8A2A"))
        shapes.append(ellipse((cx, cy - 2), (rx * 0.6, rx * 0.08), "#FFD070"))
    shapes += scatter(rng, 24, lambda x, y, d: [poly(
        [(x - 6 - 10 * d, y), (x - 3, y - 5 - 10 * d), (x + 4 + 8 * d, y - 3 - 6 * d),
         (x + 7 + 10 * d, y)], "#1E1212")])
    return shapes + vignette("#0A0000", 0.4)


# ---------------------------------------------------------------- chapter 5: starfall heavens

def pillar(x, y, height, colour, light, broken=False):
    top = y - height
    shapes = [rect((x - 12, top), (24, height), colour), rect((x - 12, top), (7, height), light),
              rect((x - 17, y - 8), (34, 8), colour)]
    if broken:
        shapes.append(poly([(x - 12, top), (x - 4, top - 10), (x + 4, top - 3), (x + 12, top - 12),
                            (x + 12, top)], colour))
    else:
        shapes.append(rect((x - 17, top - 8), (34, 8), colour))
    return shapes


def crystal(x, y, size, colour):
    return [poly([(x - size * 0.3, y), (x - size * 0.35, y - size * 0.7), (x, y - size * 1.3),
                  (x + size * 0.35, y - size * 0.7), (x + size * 0.3, y)], colour),
            poly([(x, y), (x, y - size * 1.3), (x + size * 0.35, y - size * 0.7),
                  (x + size * 0.3, y)], "#FFFFFF", opacity=0.25)]


def heavens():
    rng = random.Random(5)
    shapes = [band(0, HORIZON + 5, [[0, "#0C0B2A"], [0.55, "#3A2470"], [1, "#C07AB8"]])]
    shapes += soft((600, 80), (300, 70), "#8A5AD0", 0.45)
    shapes += soft((300, 130), (220, 50), "#E08AC0", 0.35)
    shapes += stars(rng, 160, HORIZON - 10)
    shapes += soft((880, 118), (60, 60), "#FFE6A0", 0.6)
    shapes.append(circle((880, 118), 20, "#FFE8B0"))
    shapes.append(circle((890, 112), 17, "#4A3078"))
    for x, y, length in [(360, 130, 80), (760, 150, 50)]:
        shapes.append(line([(x, y), (x - length, y + length * 0.45)], "#FFFFFF", 1.5,
                           opacity=0.7))
        shapes.append(circle((x, y), 2.5, "#FFFFFF"))
    shapes += cloud(860, HORIZON - 10, 90, "#E8C8F0", 0.45)
    shapes += cloud(80, HORIZON - 5, 80, "#E8C8F0", 0.45)
    for i, x in enumerate([300, 350, 420, 660, 720, 800]):
        shapes += pillar(x, HORIZON + 6, rng.uniform(55, 95), "#5A4A8A", "#8A7AC0",
                         broken=i % 2 == 1)
    shapes.append(band(HORIZON, H, [[0, "#7A6AAA"], [0.5, "#5A4C88"], [1, "#3A3066"]]))
    shapes += soft((480, 330), (380, 60), "#9A8ACC", 0.5)
    # Faint tiles of an old floor.
    for i in range(1, 6):
        y = HORIZON + (H - HORIZON) * (i / 6) ** 1.4
        shapes.append(line([(0, y), (W, y)], "#C8B8F0", 1, opacity=0.18))
    for i in range(-8, 9):
        shapes.append(line([(480 + i * 30, HORIZON), (480 + i * 140, H)], "#C8B8F0", 1,
                           opacity=0.12))
    shapes += scatter(rng, 14, lambda x, y, d: crystal(x, y, 10 + 22 * d,
                                                       rng.choice(["#7AD0F0", "#B890F0"])),
                      top=HORIZON + 30)
    return shapes + vignette("#05031A", 0.45)


# ---------------------------------------------------------------- shadow

def shadow():
    """A soft dark ellipse a unit stands on; its pivot is the centre."""
    return {"name": "Sprites/Backdrops/Shadow", "size": [80, 26], "pivot": [40, 13],
            "shapes": soft((40, 13), (39, 12), "#000000", 0.55, steps=9)}


def main():
    pictures = [picture(f"Sprites/Backdrops/Chapter{n}", make())
                for n, make in enumerate([forest, swamp, graveyard, volcanic, heavens], start=1)]
    pictures.append(shadow())
    with open(os.path.join(HERE, "Backdrops.json"), "w", encoding="utf-8") as out:
        json.dump({"pictures": pictures}, out, ensure_ascii=False, separators=(",", ":"))
        out.write("\n")


if __name__ == "__main__":
    main()
