#!/usr/bin/env python3
"""Writes the picture definitions of icons, quality frames, projectiles and monsters.

The JSON files beside this script and in ../Frames, ../Projectiles and ../Monsters are
generated: edit this script and run `python3 make_art.py`. One style throughout: flat shapes
with a dark outline, a shadow side, a lit side and a small highlight, on warm colours.
"""

import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.dirname(HERE)
LINE = "#1B1722"


# ---------------------------------------------------------------- shape helpers

def circle(c, r, fill=None, **extra):
    return shape({"type": "circle", "c": list(c), "r": r}, fill, **extra)


def ellipse(c, r, fill=None, **extra):
    return shape({"type": "ellipse", "c": list(c), "r": list(r)}, fill, **extra)


def rect(xy, wh, fill=None, r=0, **extra):
    return shape({"type": "rect", "xy": list(xy), "wh": list(wh), "r": r}, fill, **extra)


def poly(pts, fill=None, **extra):
    return shape({"type": "poly", "pts": [list(p) for p in pts]}, fill, **extra)


def path(d, fill=None, **extra):
    return shape({"type": "path", "d": d}, fill, **extra)


def line(pts, stroke, width, **extra):
    node = {"type": "line", "pts": [list(p) for p in pts], "stroke": stroke, "width": width}
    node.update(extra)
    return node


def shape(node, fill, stroke=None, width=None, opacity=None, transform=None):
    if fill is not None:
        node["fill"] = fill
    if stroke is not None:
        node["stroke"] = stroke
        node["width"] = width if width is not None else 2
    if opacity is not None:
        node["opacity"] = opacity
    if transform is not None:
        node["transform"] = transform
    return node


def gradient(a, b, stops):
    return {"from": list(a), "to": list(b), "stops": stops}


def group(shapes, clip=None, **extra):
    node = {"type": "group", "shapes": shapes}
    if clip is not None:
        node["clip"] = bare(clip)
    node.update(extra)
    return node


def bare(node):
    """The outline of a shape without its paint, for clips."""
    return {k: v for k, v in node.items() if k not in ("fill", "stroke", "width", "opacity", "id")}


def moved(node, dx, dy):
    copy = dict(node)
    copy["transform"] = {"translate": [dx, dy]}
    return copy


def lit(outline, base, shadow, light=None, depth=(5, 5), shine=None):
    """A solid form: shadow colour overall, the base colour shifted up-left on top of it (so
    the shadow shows along the lower right), clipped to the form, and a small highlight."""
    shapes = [dict(outline, fill=shadow), moved(dict(outline, fill=base), -depth[0], -depth[1])]
    if light and shine:
        shapes.append(ellipse(shine[0], shine[1], light, opacity=0.85))
    return group(shapes, clip=outline)


def star_points(cx, cy, outer, inner, n=5, turn=-90):
    pts = []
    for i in range(2 * n):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(turn + i * 180 / n)
        pts.append((round(cx + radius * math.cos(angle), 2), round(cy + radius * math.sin(angle), 2)))
    return pts


def picture(name, size, shapes, pivot=None, outline=3):
    node = {"name": name, "size": list(size), "outline": outline, "outlineColor": LINE,
            "shapes": shapes}
    if pivot is not None:
        node["pivot"] = list(pivot)
    return node


def write(folder, file_name, pictures, extra=None):
    book = {"pictures": pictures}
    if extra:
        book.update(extra)
    target = os.path.join(ART, folder)
    os.makedirs(target, exist_ok=True)
    with open(os.path.join(target, file_name), "w", encoding="utf-8") as out:
        json.dump(book, out, ensure_ascii=False, indent=1)
        out.write("\n")


# ---------------------------------------------------------------- symbols (96 x 96 space)

def sword(angle=-45, blade="#D9DEE8", blade_dark="#9AA3B5", hilt="#8A5A2B", guard="#E2B44C",
          cx=48, cy=48, length=1.0, origin=None):
    L = 34 * length
    shapes = [
        lit(poly([(cx - 6, cy + 8), (cx - 6, cy - L + 6), (cx, cy - L - 4), (cx + 6, cy - L + 6),
                  (cx + 6, cy + 8)]), blade, blade_dark, "#FFFFFF", (-3, 0),
            ((cx - 2, cy - L / 2), (1.5, L / 3))),
        rect((cx - 14, cy + 6), (28, 7), guard, r=3),
        rect((cx - 3.5, cy + 13), (7, 14), hilt, r=2),
        circle((cx, cy + 30), 5, guard),
    ]
    return group(shapes, transform={"rotate": angle, "origin": list(origin or (cx, cy))})


def shield(cx=48, cy=50, w=50, h=58, base="#3E6FB8", dark="#2A4E86", rim="#E2B44C", emblem=None):
    x0, x1, y0, y1 = cx - w / 2, cx + w / 2, cy - h / 2, cy + h / 2
    outline = path(f"M {x0} {y0 + 6} Q {cx} {y0 - 6} {x1} {y0 + 6} L {x1} {cy + 2} "
                   f"Q {x1 - 4} {y1 - 10} {cx} {y1} Q {x0 + 4} {y1 - 10} {x0} {cy + 2} Z")
    shapes = [lit(outline, base, dark, "#FFFFFF", (4, 4), ((cx - w / 4, cy - h / 4), (5, 8))),
              dict(bare(outline), stroke=rim, width=4)]
    if emblem:
        shapes += emblem
    return group(shapes)


def flame(cx=48, cy=54, s=1.0, outer="#F07A2A", mid="#F8B43A", core="#FFF1A8"):
    def tongue(scale, colour):
        k = s * scale
        return path(f"M {cx} {cy - 38 * k} C {cx + 10 * k} {cy - 20 * k} {cx + 26 * k} {cy - 12 * k} "
                    f"{cx + 22 * k} {cy + 8 * k} C {cx + 20 * k} {cy + 26 * k} {cx - 20 * k} "
                    f"{cy + 26 * k} {cx - 22 * k} {cy + 8 * k} C {cx - 24 * k} {cy - 8 * k} "
                    f"{cx - 10 * k} {cy - 16 * k} {cx} {cy - 38 * k} Z", colour,
                    transform={"translate": [0, 10 * k * (1 - scale)]})
    return group([tongue(1.0, outer), tongue(0.68, mid), tongue(0.38, core)])


def orb(cx, cy, r, base, dark, light="#FFFFFF", glow=None):
    shapes = []
    if glow:
        shapes.append(circle((cx, cy), r * 1.45, glow, opacity=0.35))
    shapes.append(lit(circle((cx, cy), r), base, dark, light, (r * 0.22, r * 0.22),
                      ((cx - r * 0.35, cy - r * 0.4), (r * 0.28, r * 0.2))))
    return group(shapes)


def arrow(x0, y0, x1, y1, shaft="#9B6B3C", head="#D9DEE8", feather="#E8E2D0", width=4):
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy)
    angle = math.degrees(math.atan2(dy, dx))
    shapes = [
        rect((0, -width / 2), (length - 10, width), shaft, r=width / 2),
        poly([(length - 18, -9), (length + 2, 0), (length - 18, 9), (length - 13, 0)], head),
        poly([(2, -1), (-4, -7), (8, -7), (12, -1)], feather),
        poly([(2, 1), (-4, 7), (8, 7), (12, 1)], feather),
    ]
    return group(shapes, transform={"rotate": angle, "translate": [x0, y0]})


def sparkle(cx, cy, r, colour="#FFF6C8"):
    return poly(star_points(cx, cy, r, r * 0.28, 4, -90), colour)


def tile(name, base, dark, symbol, size=96):
    """A rounded tile with a gold rim for skills."""
    back = rect((4, 4), (size - 8, size - 8), gradient((0, 4), (0, size - 4), [base, dark]), r=14)
    inner = rect((9, 9), (size - 18, size - 18), None, r=10, stroke="#00000055", width=2)
    rim = rect((4, 4), (size - 8, size - 8), None, r=14, stroke="#C8A45A", width=3.5)
    return picture(name, (size, size), [back, inner] + symbol + [rim])


def badge(name, base, dark, ring, symbol, size=96):
    """A round medallion for professions."""
    c = size / 2
    shapes = [
        circle((c, c), 44, ring),
        circle((c, c), 38, gradient((c, 10), (c, 86), [base, dark])),
        circle((c, c), 38, None, stroke="#00000040", width=3),
    ] + symbol + [ellipse((c - 12, 22), (12, 5), "#FFFFFF", opacity=0.18)]
    return picture(name, (size, size), shapes)


# ---------------------------------------------------------------- materials

def materials():
    rock = poly([(16, 62), (24, 36), (44, 24), (68, 28), (82, 48), (78, 70), (56, 80), (30, 78)])
    hide = path("M 18 30 Q 30 20 40 26 Q 48 18 58 26 Q 70 20 78 30 Q 74 42 80 52 Q 74 64 80 74 "
                "Q 66 80 56 74 Q 48 82 40 74 Q 28 80 18 72 Q 22 60 16 50 Q 22 40 18 30 Z")
    ingot = poly([(14, 70), (24, 44), (72, 44), (82, 70)])
    ingot_top = poly([(24, 44), (30, 32), (66, 32), (72, 44)])
    shard = poly([(48, 10), (66, 40), (56, 86), (38, 86), (30, 40)])
    scale = path("M 48 12 C 72 24 80 48 72 70 Q 62 86 48 88 Q 34 86 24 70 C 16 48 24 24 48 12 Z")

    def ingot_icon(name, top, side, dark, light):
        return picture(name, (96, 96), [
            ellipse((48, 80), (36, 7), "#00000040"),
            lit(ingot, side, dark, None, (0, 4)),
            lit(ingot_top, top, side, light, (0, 2), ((40, 37), (14, 3))),
            sparkle(70, 30, 7),
        ])

    return [
        picture("Icon/Item/IronOre", (96, 96), [
            ellipse((48, 82), (34, 6), "#00000040"),
            lit(rock, "#7C7480", "#4E4752", "#A9A1AC", (6, 6), ((38, 38), (10, 5))),
            poly([(40, 46), (50, 42), (54, 52), (44, 56)], "#C9743C"),
            poly([(60, 58), (68, 54), (70, 64), (62, 66)], "#C9743C"),
            poly([(28, 58), (34, 56), (36, 62), (30, 64)], "#D98A4E"),
        ]),
        picture("Icon/Item/RoughHide", (96, 96), [
            lit(hide, "#B07A48", "#7E5230", "#D6A878", (5, 6), ((36, 36), (10, 5))),
            path("M 32 40 Q 48 48 64 40", None, stroke="#6A4426", width=2.5),
            path("M 30 58 Q 48 66 66 58", None, stroke="#6A4426", width=2.5),
        ]),
        picture("Icon/Item/ManaShard", (96, 96), [
            circle((48, 50), 34, "#5AA8FF", opacity=0.18),
            lit(shard, "#6FC3FF", "#2F6FD0", "#E4F6FF", (8, 0), ((42, 36), (4, 12))),
            line([(48, 10), (48, 86)], "#2F6FD0", 2),
            sparkle(72, 24, 8, "#E4F6FF"),
        ]),
        ingot_icon("Icon/Item/SteelIngot", "#C9D1DC", "#9AA4B5", "#6B7386", "#F2F6FA"),
        ingot_icon("Icon/Item/MithrilIngot", "#B8F0EC", "#6FCFD0", "#3C8E9A", "#F0FFFE"),
        picture("Icon/Item/SoulEssence", (96, 96), [
            circle((48, 52), 36, "#B47CFF", opacity=0.2),
            flame(48, 56, 1.05, "#7A3FD0", "#B47CFF", "#F0E0FF"),
            circle((40, 56), 4, "#2A1640"), circle((56, 56), 4, "#2A1640"),
        ]),
        picture("Icon/Item/MoltenCore", (96, 96), [
            circle((48, 50), 40, "#FF7A2A", opacity=0.22),
            orb(48, 50, 30, "#FF8A2E", "#B8401C", "#FFE7A0"),
            path("M 30 44 L 42 50 L 38 62 M 42 50 L 56 46 L 66 56 M 56 46 L 58 32", None,
                 stroke="#FFE15A", width=3),
        ]),
        picture("Icon/Item/DragonScale", (96, 96), [
            lit(scale, "#D84A3A", "#8E2A24", "#FFB0A0", (6, 6), ((38, 34), (7, 11))),
            path("M 48 24 Q 60 48 48 80 Q 36 48 48 24 Z", "#B23A30", opacity=0.7),
            path("M 28 60 Q 48 68 68 60", None, stroke="#6E1E1A", width=2.5),
        ]),
        picture("Icon/Item/Stardust", (96, 96), [
            ellipse((48, 74), (30, 10), "#F2C95A", opacity=0.5),
            poly(star_points(48, 44, 24, 10), "#FFD65A"),
            poly(star_points(48, 44, 14, 6), "#FFF2B0"),
            poly(star_points(22, 66, 9, 4), "#FFE08A"),
            poly(star_points(74, 62, 11, 4.5), "#FFE08A"),
            sparkle(76, 24, 7), sparkle(20, 30, 5),
        ]),
        picture("Icon/Item/OracleCrystal", (96, 96), [
            circle((48, 52), 38, "#FF9AE0", opacity=0.2),
            lit(poly([(30, 84), (22, 44), (34, 30), (42, 84)]), "#E9A8FF", "#9A5AD0", None, (4, 0)),
            lit(poly([(58, 84), (64, 38), (76, 48), (72, 84)]), "#E9A8FF", "#9A5AD0", None, (4, 0)),
            lit(poly([(36, 86), (40, 26), (50, 8), (60, 26), (62, 86)]), "#FFD8FF", "#C070E8",
                "#FFFFFF", (6, 0), ((46, 36), (3, 12))),
            sparkle(76, 22, 7, "#FFFFFF"),
        ]),
    ]


# ---------------------------------------------------------------- currencies

def currencies():
    return [
        picture("Icon/Currency/Coin", (96, 96), [
            ellipse((48, 84), (30, 6), "#00000040"),
            orb(48, 48, 34, "#F4C64E", "#B8862A", "#FFF4C0"),
            circle((48, 48), 24, None, stroke="#B8862A", width=3),
            rect((41, 41), (14, 14), "#8A5E1E", r=2),
        ]),
        picture("Icon/Currency/Gem", (96, 96), [
            circle((48, 50), 36, "#FF6A8A", opacity=0.16),
            poly([(20, 38), (34, 18), (62, 18), (76, 38), (48, 84)], "#C22A5A"),
            poly([(20, 38), (34, 18), (62, 18), (76, 38)], "#FF7AA2"),
            poly([(34, 38), (48, 18), (62, 38), (48, 84)], "#E8487A"),
            poly([(20, 38), (34, 38), (48, 84)], "#A51E4C"),
            poly([(30, 26), (38, 22), (36, 32)], "#FFFFFF", opacity=0.8),
        ]),
        picture("Icon/Currency/Energy", (96, 96), [
            circle((48, 48), 38, "#7AE0FF", opacity=0.18),
            lit(poly([(56, 8), (22, 54), (44, 54), (36, 88), (74, 38), (52, 38), (62, 8)]),
                "#8FF0FF", "#2AA8D8", "#FFFFFF", (4, 4), ((50, 26), (3, 8))),
        ]),
        picture("Icon/Currency/ProfessionExp", (96, 96), [
            lit(rect((18, 22), (60, 56), None, r=6), "#5A8AD8", "#34589A", None, (4, 4)),
            rect((24, 26), (48, 46), "#F4EAD0", r=3),
            rect((24, 26), (48, 46), None, r=3, stroke="#C8B48A", width=2),
            line([(48, 26), (48, 72)], "#C8B48A", 2),
            poly(star_points(48, 48, 12, 5), "#E2B44C"),
            rect((14, 74), (68, 8), "#34589A", r=3),
        ]),
        picture("Icon/Currency/SkillExp", (96, 96), [
            circle((48, 48), 38, "#C08AFF", opacity=0.18),
            orb(48, 48, 28, "#A070F0", "#5A32A8", "#F0E0FF"),
            poly(star_points(48, 48, 16, 6, 4, -90), "#FFF0FF"),
            sparkle(76, 22, 7, "#F0E0FF"), sparkle(20, 74, 5, "#F0E0FF"),
        ]),
    ]


# ---------------------------------------------------------------- quality frames

QUALITY_ACCENTS = [  # rim, light, gem
    ("#8E8A86", "#C8C2BC", "#B0AAA4"),
    ("#4FB86A", "#9CE8AE", "#6EDC8A"),
    ("#3E86E0", "#9CC8FF", "#5AA8FF"),
    ("#A45AE8", "#D8AAFF", "#C07CFF"),
    ("#E8942E", "#FFD08A", "#FFB24A"),
    ("#E0463A", "#FFA898", "#FF6A5A"),
]


def frames():
    pictures = []
    for index, (rim, light, gem) in enumerate(QUALITY_ACCENTS):
        shapes = [
            rect((5, 5), (118, 118), None, r=14, stroke=rim, width=7),
            rect((8, 8), (112, 112), None, r=11, stroke=light, width=1.5, opacity=0.8),
            rect((12, 12), (104, 104), None, r=9, stroke="#00000066", width=2),
        ]
        if index >= 3:
            shapes.append(rect((1, 1), (126, 126), None, r=17, stroke=rim, width=2, opacity=0.5))
        # The marks of rank ride on the rim's top edge, so the tile's name and count below
        # them stay clear; the highest quality wears a star among its gems.
        marks = ["gem"] * min(index, 4)
        if index == 5:
            marks.insert(2, "star")
        y = 5
        for k, mark in enumerate(marks):
            x = 64 + (k - (len(marks) - 1) / 2) * 14
            if mark == "star":
                shapes.append(poly(star_points(x, y, 6, 2.6), "#FFE08A"))
            else:
                shapes.append(poly([(x, y - 4.5), (x + 4.5, y), (x, y + 4.5), (x - 4.5, y)], gem))
                shapes.append(poly([(x, y - 4.5), (x + 4.5, y), (x, y)], light, opacity=0.8))
        pictures.append(picture(f"Frames/Item/frame{index}", (128, 128), shapes, outline=2))
    return pictures


# ---------------------------------------------------------------- projectiles

def projectiles():
    return [
        picture("Sprites/Projectiles/Arrow", (80, 24), [arrow(8, 12, 74, 12)], pivot=(44, 12),
                outline=2),
        picture("Sprites/Projectiles/StaffBullet", (72, 40), [
            path("M 4 20 Q 30 8 50 12 L 50 28 Q 30 32 4 20 Z", "#8FD8FF", opacity=0.45),
            path("M 16 20 Q 34 13 50 15 L 50 25 Q 34 27 16 20 Z", "#D8F4FF", opacity=0.6),
            circle((52, 20), 15, "#7AD0FF", opacity=0.35),
            orb(52, 20, 10, "#BFF0FF", "#3FA0E8", "#FFFFFF"),
            sparkle(36, 10, 5, "#FFFFFF"),
        ], pivot=(52, 20), outline=1.5),
    ]


# ---------------------------------------------------------------- professions

def cross(cx, cy, colour, s=1.0):
    return poly([(cx - 5 * s, cy - 22 * s), (cx + 5 * s, cy - 22 * s), (cx + 5 * s, cy - 8 * s),
                 (cx + 18 * s, cy - 8 * s), (cx + 18 * s, cy + 2 * s), (cx + 5 * s, cy + 2 * s),
                 (cx + 5 * s, cy + 24 * s), (cx - 5 * s, cy + 24 * s), (cx - 5 * s, cy + 2 * s),
                 (cx - 18 * s, cy + 2 * s), (cx - 18 * s, cy - 8 * s), (cx - 5 * s, cy - 8 * s)],
                colour)


def bow(cx=48, cy=48, wood="#A8723E", dark="#6E4626", string="#F4EAD0", angle=0):
    shapes = [
        path(f"M {cx - 6} {cy - 32} Q {cx + 26} {cy} {cx - 6} {cy + 32}", None, stroke=dark,
             width=9),
        path(f"M {cx - 6} {cy - 32} Q {cx + 26} {cy} {cx - 6} {cy + 32}", None, stroke=wood,
             width=5),
        line([(cx - 6, cy - 32), (cx - 6, cy + 32)], string, 2),
    ]
    return group(shapes, transform={"rotate": angle, "origin": [cx, cy]})


def staff(cx=48, cy=48, gem="#6FC3FF", gem_dark="#2F6FD0", wood="#8A5A2B", angle=20):
    shapes = [
        rect((cx - 3.5, cy - 22), (7, 58), wood, r=3),
        path(f"M {cx - 10} {cy - 22} Q {cx} {cy - 12} {cx + 10} {cy - 22}", None,
             stroke="#E2B44C", width=4),
        orb(cx, cy - 32, 11, gem, gem_dark, "#FFFFFF", glow=gem),
    ]
    return group(shapes, transform={"rotate": angle, "origin": [cx, cy]})


def axe(cx, cy, angle, blade="#C9D1DC", dark="#7E8798"):
    shapes = [
        rect((cx - 3, cy - 30), (6, 62), "#8A5A2B", r=3),
        lit(path(f"M {cx + 2} {cy - 28} Q {cx + 26} {cy - 30} {cx + 24} {cy - 6} "
                 f"Q {cx + 14} {cy - 12} {cx + 2} {cy - 10} Z"), blade, dark, None, (2, 3)),
    ]
    return group(shapes, transform={"rotate": angle, "origin": [cx, cy]})


def professions():
    basic = ("#3A4360", "#232A3E", "#9AA4B5")
    advanced = ("#4A3A64", "#2A2040", "#C8A45A")
    legend = ("#6A3A2A", "#3A1E18", "#F4C64E")

    def medal(name, tier, symbol):
        return badge(f"Icon/Profession/{name}", tier[0], tier[1], tier[2], symbol)

    return [
        medal("Warrior", basic, [shield(40, 52, 36, 44), sword(30, cx=58, cy=46, length=0.85)]),
        medal("Mage", basic, [staff(48, 56, angle=0),
                              poly(star_points(70, 28, 8, 3.5), "#FFE08A")]),
        medal("Ranger", basic, [bow(44, 48), arrow(24, 48, 74, 48)]),
        medal("Priest", basic, [circle((48, 46), 22, "#FFE9A0", opacity=0.35),
                                lit(cross(48, 48, None), "#FFF2C8", "#E2B44C", None, (2, 2))]),
        medal("Berserker", advanced, [axe(40, 50, -25), axe(56, 50, 25),
                                      circle((48, 74), 5, "#D84A3A")]),
        medal("Archmage", advanced, [
            lit(path("M 20 70 Q 48 60 76 70 L 56 24 Q 52 12 62 8 Q 44 8 40 26 Z"),
                "#5A5AD8", "#34348A", None, (3, 3)),
            ellipse((48, 70), (30, 7), "#34348A"),
            poly(star_points(50, 44, 8, 3.5), "#FFE08A"),
            poly(star_points(60, 58, 5, 2), "#FFE08A")]),
        medal("Marksman", advanced, [
            circle((48, 48), 24, None, stroke="#F4EAD0", width=3.5),
            circle((48, 48), 12, None, stroke="#D84A3A", width=3.5),
            line([(48, 16), (48, 30)], "#F4EAD0", 3.5), line([(48, 66), (48, 80)], "#F4EAD0", 3.5),
            line([(16, 48), (30, 48)], "#F4EAD0", 3.5), line([(66, 48), (80, 48)], "#F4EAD0", 3.5),
            arrow(20, 76, 50, 46)]),
        medal("Paladin", advanced, [shield(48, 50, 44, 52, "#E8E2D0", "#B8AE94", "#E2B44C",
                                           [cross(48, 50, "#E2B44C", 0.8)])]),
        medal("BladeSaint", legend, [
            circle((48, 48), 26, None, stroke="#FFE9A0", width=3, opacity=0.8),
            sword(-35, length=1.0), sword(35, length=1.0)]),
        medal("ElementLord", legend, [
            orb(48, 48, 14, "#F0E0FF", "#A070F0", "#FFFFFF", glow="#FFFFFF"),
            orb(48, 20, 8, "#FF8A2E", "#B8401C"), orb(76, 48, 8, "#6FC3FF", "#2F6FD0"),
            orb(48, 76, 8, "#7AD86A", "#3E8A34"), orb(20, 48, 8, "#F4E06A", "#B8A42A")]),
        medal("DragonKnight", legend, [
            lit(path("M 22 70 Q 20 40 40 26 L 36 14 L 50 22 Q 70 20 78 36 L 66 40 Q 70 50 62 58 "
                     "Q 50 52 44 60 Q 40 70 22 70 Z"), "#D84A3A", "#8E2A24", "#FFB0A0", (3, 3),
                ((46, 30), (6, 3))),
            circle((58, 32), 3.5, "#FFE15A"),
            poly([(66, 40), (80, 46), (68, 48)], "#F4EAD0")]),
    ]


# ---------------------------------------------------------------- skills

def skills():
    active = ("#6A3A34", "#2E1A1A")
    passive = ("#2E4A6A", "#182436")

    def skill(name, kind, symbol):
        return tile(f"Icon/Skill/{name}", kind[0], kind[1], symbol)

    slash = path("M 20 70 Q 40 30 80 18", None, stroke="#FFF2C8", width=5, opacity=0.9)
    swirl = [path("M 22 48 Q 22 22 48 22 Q 74 22 74 48 Q 74 72 50 74", None, stroke="#BFF0FF",
                  width=6),
             path("M 34 48 Q 34 34 48 34 Q 62 34 62 48 Q 62 60 50 62", None, stroke="#E8FAFF",
                  width=4)]
    return [
        skill("Cleave", active, [slash, sword(-30, cx=44, cy=52)]),
        skill("ShieldWall", passive, [shield(48, 50, 48, 56)]),
        skill("Fireball", active, [flame(54, 42, 0.7, "#F07A2A", "#F8B43A", "#FFF1A8"),
                                   orb(42, 58, 16, "#FF8A2E", "#B8401C", "#FFE7A0")]),
        skill("FrostNova", passive, [
            group([line([(48, 16), (48, 80)], "#BFF0FF", 6)] +
                  [line([(48, 16), (48, 80)], "#BFF0FF", 6, transform={"rotate": a, "origin": [48, 48]})
                   for a in (60, 120)] +
                  [line([(40, 22), (48, 30), (56, 22)], "#E8FAFF", 4,
                        transform={"rotate": a, "origin": [48, 48]}) for a in range(0, 360, 60)]),
            circle((48, 48), 7, "#E8FAFF")]),
        skill("PiercingArrow", active, [
            line([(14, 82), (40, 56)], "#FFF2C8", 3, opacity=0.6), arrow(18, 78, 80, 16),
            circle((62, 34), 10, None, stroke="#FFF2C8", width=2.5)]),
        skill("SwiftStep", passive, [
            path("M 14 34 Q 40 26 60 36", None, stroke="#BFF0FF", width=4),
            path("M 10 50 Q 40 42 66 52", None, stroke="#E8FAFF", width=5),
            path("M 18 66 Q 40 58 58 68", None, stroke="#BFF0FF", width=4),
            lit(path("M 56 30 L 70 30 L 72 58 L 86 64 L 86 72 L 56 72 Z"), "#A8723E", "#6E4626",
                None, (3, 3))]),
        skill("Heal", active, [
            lit(path("M 48 80 C 10 56 14 22 34 20 C 42 20 46 26 48 30 C 50 26 54 20 62 20 "
                     "C 82 22 86 56 48 80 Z"), "#F06A7A", "#B83A4A", "#FFD0D8", (4, 4),
                ((34, 32), (6, 4))),
            cross(48, 46, "#FFFFFF", 0.55)]),
        skill("HolyShield", passive, [
            circle((48, 48), 34, "#FFE9A0", opacity=0.3),
            shield(48, 50, 46, 54, "#F4EAD0", "#C8B48A", "#E2B44C",
                   [poly(star_points(48, 48, 12, 5), "#E2B44C")])]),
        skill("Whirlwind", active, swirl + [sword(-10, cx=48, cy=48, length=0.6)]),
        skill("BloodRage", passive, [
            lit(path("M 48 12 C 58 32 72 46 72 62 C 72 76 62 86 48 86 C 34 86 24 76 24 62 "
                 "C 24 46 38 32 48 12 Z"),
                "#E03A3A", "#8E1E1E", "#FFB0A0", (4, 4), ((40, 50), (5, 8))),
            path("M 36 44 L 44 52 L 36 60", None, stroke="#2E1A1A", width=3)]),
        skill("Meteor", active, [
            path("M 80 14 L 46 50 L 56 56 Z", "#F8B43A", opacity=0.6),
            path("M 70 10 L 40 46 L 48 52 Z", "#FFF1A8", opacity=0.5),
            orb(38, 60, 18, "#B8683A", "#6E3A1E", "#FFD0A0"),
            circle((32, 56), 4, "#6E3A1E"), circle((44, 66), 3, "#6E3A1E")]),
        skill("ArcaneMissile", passive, [
            path(f"M 12 {y + 4} Q 30 {y - 2} {x} {y}", None, stroke="#D8AAFF", width=4, opacity=0.6)
            for x, y in ((56, 28), (66, 50), (56, 72))] + [
            orb(x, y, 9, "#C07CFF", "#6A32B8", "#FFFFFF", glow="#C07CFF")
            for x, y in ((56, 28), (66, 50), (56, 72))]),
        skill("ArrowRain", active, [arrow(x, 12, x - 14, 80) for x in (34, 56, 78)]),
        skill("EagleEye", passive, [
            lit(path("M 10 48 Q 48 12 86 48 Q 48 84 10 48 Z"), "#F4EAD0", "#C8B48A", None, (0, 3)),
            orb(48, 48, 15, "#E2B44C", "#9A6A1E", "#FFF4C0"),
            circle((48, 48), 6, "#1B1722")]),
        skill("Judgement", active, [
            poly([(38, 8), (58, 8), (54, 62), (42, 62)], "#FFF2C8", opacity=0.55),
            lit(rect((30, 54), (36, 18), None, r=4), "#E2B44C", "#9A6A1E", "#FFF4C0", (2, 3),
                ((40, 58), (8, 2))),
            rect((44, 70), (8, 18), "#8A5A2B", r=3),
            poly(star_points(48, 30, 12, 5), "#FFE08A")]),
        skill("DivineGrace", passive, [
            ellipse((48, 22), (18, 6), None, stroke="#FFE08A", width=4),
            lit(path("M 46 70 Q 20 66 12 40 Q 26 44 30 36 Q 38 46 46 44 Z"), "#FFFFFF",
                "#C8C2BC", None, (2, 2)),
            lit(path("M 50 70 Q 76 66 84 40 Q 70 44 66 36 Q 58 46 50 44 Z"), "#FFFFFF",
                "#C8C2BC", None, (2, 2)),
            circle((48, 56), 10, "#FFE9A0")]),
        skill("ThousandBlades", active, [sword(a, cx=48, cy=50, length=0.75, origin=(48, 84))
                                         for a in (-44, -22, 22, 44)]
              + [sword(0, cx=48, cy=50, length=0.9)]),
        skill("Selfless", passive, [
            circle((48, 48), 30, "#F4EAD0"),
            path("M 48 18 C 88 18 88 78 48 78 C 28 78 28 48 48 48 C 68 48 68 18 48 18 Z", "#1B1722"),
            circle((48, 33), 5, "#1B1722"), circle((48, 63), 5, "#F4EAD0")]),
        skill("ElementStorm", active, [
            circle((48, 48), 30, None, stroke="#7AD86A", width=4, opacity=0.7),
            lit(poly([(54, 10), (28, 50), (46, 50), (38, 86), (68, 40), (50, 40), (60, 10)]),
                "#F4E06A", "#B8A42A", "#FFFFFF", (3, 3)),
            orb(20, 28, 7, "#FF8A2E", "#B8401C"), orb(76, 70, 7, "#6FC3FF", "#2F6FD0")]),
        skill("ElementWard", passive, [
            circle((48, 48), 26, None, stroke="#F0E0FF", width=3, opacity=0.7),
            orb(48, 20, 8, "#FF8A2E", "#B8401C"), orb(76, 48, 8, "#6FC3FF", "#2F6FD0"),
            orb(48, 76, 8, "#7AD86A", "#3E8A34"), orb(20, 48, 8, "#F4E06A", "#B8A42A"),
            shield(48, 49, 26, 30, "#A070F0", "#5A32A8", "#F0E0FF")]),
        skill("DragonBreath", active, [
            path("M 30 48 Q 60 20 88 28 Q 78 48 88 68 Q 60 76 30 48 Z", "#F07A2A"),
            path("M 34 48 Q 58 32 80 38 Q 72 48 80 58 Q 58 64 34 48 Z", "#FFF1A8"),
            lit(path("M 8 40 L 30 34 L 36 48 L 30 62 L 8 58 Z"), "#D84A3A", "#8E2A24", None,
                (2, 2)),
            circle((22, 42), 3, "#FFE15A")]),
        skill("DragonGuard", passive, [
            shield(48, 50, 48, 56, "#D84A3A", "#8E2A24", "#E2B44C", [
                path("M 48 30 C 60 36 62 50 48 64 C 34 50 36 36 48 30 Z", "#B23A30"),
                path("M 34 52 Q 48 60 62 52", None, stroke="#6E1E1A", width=2.5)])]),
    ]


# ---------------------------------------------------------------- monsters

def eye(x, y, r=5, iris="#1B1722", white="#FFFFFF", glow=None):
    shapes = [circle((x, y), r, white)]
    shapes.append(circle((x + r * 0.3, y), r * 0.55, iris))
    shapes.append(circle((x + r * 0.1, y - r * 0.35), r * 0.22, "#FFFFFF"))
    if glow:
        shapes = [circle((x, y), r * 1.6, glow, opacity=0.4), circle((x, y), r, glow),
                  circle((x + r * 0.2, y), r * 0.45, "#FFFFFF")]
    return group(shapes)


def humanoid(name, skin, skin_dark, cloth, cloth_dark, s=1.0, head_extra=(), arm_item=None,
             back=None, eye_glow=None, head_shape="round", legs=True, motions=None):
    """Body with legs, a head above it, a front arm with its weapon and an optional cape or
    wings behind; drawn at scale `s` (1: about 1.9 world units tall)."""
    W, H = 120, 120

    def k(v):
        return round(v * s, 2)

    def kp(pts):
        return [(k(x), k(y)) for x, y in pts]

    body_shapes = []
    if legs:
        for x in (40, 66):
            body_shapes.append(lit(rect((k(x), k(78)), (k(16), k(36)), r=k(6)), cloth_dark, "#1B1722",
                                   None, (k(2), 0)))
            body_shapes.append(ellipse((k(x + 9), k(114)), (k(12), k(6)), "#3A2A22"))
    torso = path(f"M {k(30)} {k(86)} Q {k(24)} {k(40)} {k(60)} {k(28)} Q {k(96)} {k(40)} "
                 f"{k(90)} {k(86)} Q {k(60)} {k(96)} {k(30)} {k(86)} Z")
    body_shapes.append(lit(torso, cloth, cloth_dark, None, (k(6), k(4))))
    body_shapes.append(rect((k(30), k(72)), (k(60), k(8)), "#3A2A22", r=k(3)))
    body_shapes.append(rect((k(55), k(70)), (k(10), k(12)), "#E2B44C", r=k(2)))
    body = picture(f"Monster/{name}/Body", (k(W), k(H)), body_shapes, pivot=(k(60), k(118)))

    hw, hh = 100, 96
    if head_shape == "round":
        skull = ellipse((k(50), k(54)), (k(34), k(32)))
    elif head_shape == "long":
        skull = path(f"M {k(18)} {k(56)} Q {k(20)} {k(20)} {k(50)} {k(22)} Q {k(86)} {k(22)} "
                     f"{k(96)} {k(50)} Q {k(96)} {k(66)} {k(70)} {k(74)} Q {k(30)} {k(86)} "
                     f"{k(18)} {k(56)} Z")
    else:  # wide
        skull = ellipse((k(50), k(56)), (k(40), k(28)))
    head_shapes = list(head_extra[0](k, kp)) if head_extra else []
    head_shapes.append(lit(skull, skin, skin_dark, "#FFFFFF", (k(6), k(5)),
                           ((k(38), k(36)), (k(8), k(4)))))
    head_shapes.append(eye(k(62), k(50), k(7), glow=eye_glow))
    head_shapes.append(eye(k(80), k(50), k(6), glow=eye_glow))
    head_shapes.append(path(f"M {k(64)} {k(70)} Q {k(72)} {k(74)} {k(82)} {k(68)}", None,
                            stroke="#1B1722", width=k(2.5)))
    if len(head_extra) > 1:
        head_shapes += list(head_extra[1](k, kp))
    head = picture(f"Monster/{name}/Head", (k(hw), k(hh)), head_shapes, pivot=(k(50), k(88)))

    arm_shapes = []
    if arm_item:
        arm_shapes += list(arm_item(k, kp))
    arm_shapes.append(lit(rect((k(14), k(14)), (k(16), k(46)), r=k(8)), cloth, cloth_dark, None,
                          (k(2), k(2))))
    arm_shapes.append(circle((k(22), k(62)), k(9), skin))
    # Weapons reach above the shoulder: the picture starts 40 higher.
    arm = picture(f"Monster/{name}/Arm", (k(90), k(150)),
                  [group(arm_shapes, transform={"translate": [0, k(40)]})], pivot=(k(22), k(60)))

    pictures = [body, head, arm]
    parts = []
    if back:
        back_pic = picture(f"Monster/{name}/Back", (k(140), k(140)), list(back(k, kp)),
                           pivot=(k(70), k(40)))
        pictures.append(back_pic)
        parts.append({"name": "Back", "picture": back_pic["name"], "joint": [-0.05 * s, 0.82 * s],
                      "order": 0, "sway": 6})
    parts += [
        {"name": "Body", "picture": body["name"], "joint": [0, 0], "order": 1, "sway": 0},
        {"name": "Head", "picture": head["name"], "joint": [0, 0.9 * s], "order": 3, "sway": 4},
        {"name": "Arm", "picture": arm["name"], "joint": [0.12 * s, 0.72 * s], "order": 4,
         "sway": 14},
    ]
    look = {"name": name, "parts": parts}
    if motions:
        look["motions"] = motions
    return pictures, look


def blob(name, base, dark, light, s=1.0, top=None, eye_glow=None, drip=False, motions=None,
         shape_d=None):
    """A one-piece creature (slime, flame, spirit) with an optional crown or cap part."""
    def k(v):
        return round(v * s, 2)

    def kp(pts):
        return [(k(x), k(y)) for x, y in pts]

    d = shape_d(k) if shape_d else (f"M {k(12)} {k(110)} Q {k(6)} {k(40)} {k(60)} {k(30)} "
                                    f"Q {k(114)} {k(40)} {k(108)} {k(110)} Z")
    outline = path(d)
    shapes = [ellipse((k(60), k(112)), (k(46), k(7)), "#00000040"),
              lit(outline, base, dark, light, (k(8), k(6)), ((k(40), k(52)), (k(10), k(6))))]
    if drip:
        shapes += [ellipse((k(x), k(108)), (k(6), k(9)), dark) for x in (30, 58, 86)]
    shapes += [eye(k(66), k(64), k(8), glow=eye_glow), eye(k(88), k(64), k(7), glow=eye_glow),
               path(f"M {k(68)} {k(84)} Q {k(78)} {k(90)} {k(90)} {k(82)}", None, stroke="#1B1722",
                    width=k(3))]
    body = picture(f"Monster/{name}/Body", (k(120), k(120)), shapes, pivot=(k(60), k(114)))
    pictures = [body]
    parts = [{"name": "Body", "picture": body["name"], "joint": [0, 0], "order": 1, "sway": 3}]
    if top:
        top_pic = picture(f"Monster/{name}/Top", (k(130), k(90)), list(top(k, kp)),
                          pivot=(k(65), k(80)))
        pictures.append(top_pic)
        parts.append({"name": "Top", "picture": top_pic["name"], "joint": [0, 0.7 * s],
                      "order": 2, "sway": 6})
    look = {"name": name, "parts": parts}
    if motions:
        look["motions"] = motions
    return pictures, look


def beast(name, fur, fur_dark, belly, s=1.0, eye_glow=None, mane=None, motions=None):
    """A four-legged animal: body with legs and tail, and a head at the front."""
    def k(v):
        return round(v * s, 2)

    body_shapes = [ellipse((k(80), k(112)), (k(60), k(7)), "#00000040")]
    for x in (34, 52, 100, 118):
        body_shapes.append(lit(rect((k(x), k(70)), (k(14), k(44)), r=k(6)), fur, fur_dark, None,
                               (k(3), 0)))
    body_shapes.append(path(f"M {k(24)} {k(58)} Q {k(0)} {k(40)} {k(6)} {k(20)} Q {k(18)} "
                            f"{k(44)} {k(34)} {k(50)} Z", fur_dark))
    trunk = ellipse((k(78), k(62)), (k(56), k(26)))
    body_shapes.append(lit(trunk, fur, fur_dark, None, (k(4), k(7))))
    body_shapes.append(ellipse((k(84), k(76)), (k(34), k(9)), belly, opacity=0.8))
    if mane:
        body_shapes.append(path(f"M {k(108)} {k(38)} Q {k(128)} {k(34)} {k(136)} {k(50)} Q "
                                f"{k(120)} {k(70)} {k(104)} {k(64)} Z", mane))
    body = picture(f"Monster/{name}/Body", (k(150), k(120)), body_shapes, pivot=(k(78), k(114)))

    head_shapes = [
        poly([(k(20), k(30)), (k(26), k(2)), (k(40), k(24))], fur_dark),
        poly([(k(38), k(24)), (k(48), k(0)), (k(56), k(26))], fur_dark),
        lit(path(f"M {k(8)} {k(40)} Q {k(14)} {k(16)} {k(44)} {k(18)} Q {k(70)} {k(22)} "
                 f"{k(96)} {k(42)} Q {k(98)} {k(58)} {k(80)} {k(62)} Q {k(40)} {k(72)} "
                 f"{k(8)} {k(40)} Z"), fur, fur_dark, "#FFFFFF", (k(4), k(5)),
            ((k(34), k(28)), (k(8), k(3)))),
        circle((k(94), k(44)), k(5), "#1B1722"),
        poly([(k(70), k(58)), (k(74), k(66)), (k(78), k(58))], "#FFFFFF"),
        eye(k(52), k(34), k(6), glow=eye_glow),
    ]
    head = picture(f"Monster/{name}/Head", (k(104), k(80)), head_shapes, pivot=(k(20), k(50)))
    look = {"name": name, "parts": [
        {"name": "Body", "picture": body["name"], "joint": [0, 0], "order": 1, "sway": 2},
        {"name": "Head", "picture": head["name"], "joint": [0.42 * s, 0.66 * s], "order": 2,
         "sway": 6},
    ]}
    if motions:
        look["motions"] = motions
    return [body, head], look


# Head and hand pieces, as functions of the scale helpers (k: number, kp: points).

def ears(colour):
    return lambda k, kp: [poly(kp([(20, 50), (-2, 30), (26, 38)]), colour),
                          poly(kp([(80, 46), (100, 24), (84, 40)]), colour)]


def crown(colour="#E2B44C", gem="#D84A3A"):
    return lambda k, kp: [poly(kp([(26, 30), (30, 6), (40, 20), (50, 2), (60, 20), (70, 6),
                                   (74, 30)]), colour), circle((k(50), k(20)), k(4), gem)]


def horns(colour):
    return lambda k, kp: [path(f"M {k(30)} {k(34)} Q {k(6)} {k(20)} {k(14)} {k(-2)} Q {k(24)} "
                               f"{k(18)} {k(40)} {k(26)} Z", colour),
                          path(f"M {k(70)} {k(34)} Q {k(94)} {k(20)} {k(86)} {k(-2)} Q {k(76)} "
                               f"{k(18)} {k(60)} {k(26)} Z", colour)]


def hood(colour, dark):
    return lambda k, kp: [lit(path(f"M {k(8)} {k(70)} Q {k(4)} {k(8)} {k(50)} {k(4)} Q {k(96)} "
                                   f"{k(8)} {k(92)} {k(70)} Z"), colour, dark, None, (k(4), 0))]


def helm(colour, dark):
    return lambda k, kp: [lit(path(f"M {k(14)} {k(52)} Q {k(14)} {k(14)} {k(50)} {k(12)} Q "
                                   f"{k(86)} {k(14)} {k(86)} {k(52)} Z"), colour, dark, "#FFFFFF",
                              (k(4), k(3)), ((k(36), k(26)), (k(8), k(3)))),
                          rect((k(46), k(4)), (k(8), k(14)), "#E2B44C", r=k(2))]


def halo():
    return lambda k, kp: [ellipse((k(50), k(12)), (k(26), k(6)), None, stroke="#FFE08A", width=k(4))]


def held_club(k, kp):
    return [lit(path(f"M {k(18)} {k(66)} L {k(30)} {k(66)} L {k(46)} {k(0)} Q {k(40)} {k(-6)} "
                     f"{k(30)} {k(0)} Z"), "#A8723E", "#6E4626", None, (k(3), 0))]


def held_spear(k, kp):
    return [rect((k(18), k(-10)), (k(6), k(100)), "#8A5A2B", r=k(3)),
            poly(kp([(14, -8), (21, -34), (28, -8)]), "#D9DEE8")]


def held_staff(gem, dark):
    return lambda k, kp: [rect((k(18), k(-14)), (k(7), k(100)), "#6E4626", r=k(3)),
                          orb(k(21.5), k(-20), k(10), gem, dark, "#FFFFFF", glow=gem)]


def held_blade(colour, dark):
    return lambda k, kp: [lit(poly(kp([(18, 64), (26, 64), (40, -6), (30, -14)])), colour, dark,
                              None, (k(2), 0)),
                          rect((k(10), k(60)), (k(26), k(6)), "#E2B44C", r=k(2))]


def held_scythe(k, kp):
    return [rect((k(18), k(-20)), (k(6), k(110)), "#5A4632", r=k(3)),
            path(f"M {k(21)} {k(-18)} Q {k(70)} {k(-30)} {k(86)} {k(10)} Q {k(60)} {k(-10)} "
                 f"{k(21)} {k(-6)} Z", "#C9D1DC")]


def held_claws(colour):
    return lambda k, kp: [poly(kp([(16 + i * 6, 66), (20 + i * 6, 86), (24 + i * 6, 66)]), colour)
                          for i in range(3)]


def wings(colour, dark, feathered=True):
    if feathered:
        return lambda k, kp: [lit(path(f"M {k(70)} {k(40)} Q {k(10)} {k(0)} {k(4)} {k(40)} Q "
                                       f"{k(20)} {k(50)} {k(10)} {k(70)} Q {k(36)} {k(76)} "
                                       f"{k(30)} {k(100)} Q {k(60)} {k(90)} {k(70)} {k(40)} Z"),
                                  colour, dark, None, (k(4), k(4)))]
    return lambda k, kp: [lit(path(f"M {k(70)} {k(40)} L {k(4)} {k(0)} L {k(20)} {k(50)} L {k(0)} "
                                   f"{k(60)} L {k(26)} {k(86)} L {k(10)} {k(104)} Z"), colour,
                              dark, None, (k(4), k(4)))]


def cape(colour, dark):
    return lambda k, kp: [lit(path(f"M {k(44)} {k(40)} L {k(96)} {k(40)} L {k(110)} {k(134)} "
                                   f"L {k(30)} {k(134)} Z"), colour, dark, None, (k(6), 0))]


def cap(colour, dark, spots="#FFF2E0"):
    return lambda k, kp: [lit(path(f"M {k(4)} {k(74)} Q {k(10)} {k(6)} {k(65)} {k(4)} Q "
                                   f"{k(120)} {k(6)} {k(126)} {k(74)} Q {k(65)} {k(86)} {k(4)} "
                                   f"{k(74)} Z"), colour, dark, "#FFFFFF", (k(6), k(6)),
                              ((k(44), k(24)), (k(12), k(5)))),
                          circle((k(40), k(40)), k(9), spots), circle((k(80), k(30)), k(11), spots),
                          circle((k(100), k(58)), k(7), spots)]


def flame_crown(outer, mid):
    return lambda k, kp: [path(f"M {k(20)} {k(80)} Q {k(10)} {k(40)} {k(30)} {k(10)} Q {k(40)} "
                               f"{k(40)} {k(50)} {k(30)} Q {k(60)} {k(0)} {k(72)} {k(28)} Q "
                               f"{k(86)} {k(10)} {k(100)} {k(40)} Q {k(116)} {k(20)} {k(110)} "
                               f"{k(80)} Z", outer),
                          path(f"M {k(36)} {k(80)} Q {k(34)} {k(50)} {k(50)} {k(40)} Q {k(60)} "
                               f"{k(56)} {k(72)} {k(40)} Q {k(90)} {k(56)} {k(94)} {k(80)} Z", mid)]


def serpent(name, scale, dark, belly, s=1.0, heads=1, eye_glow=None, wings_colour=None,
            motions=None):
    """A coiled body with one or more long necks (hydra, dragon)."""
    def k(v):
        return round(v * s, 2)

    body_shapes = [ellipse((k(80), k(116)), (k(64), k(8)), "#00000040")]
    if wings_colour:
        body_shapes.append(lit(path(f"M {k(70)} {k(60)} L {k(10)} {k(0)} L {k(30)} {k(40)} L "
                                    f"{k(0)} {k(44)} L {k(36)} {k(72)} Z"), wings_colour, dark,
                               None, (k(4), k(4))))
    body_shapes.append(path(f"M {k(30)} {k(96)} Q {k(-4)} {k(90)} {k(6)} {k(60)} Q {k(20)} "
                            f"{k(86)} {k(44)} {k(84)} Z", dark))
    coil = ellipse((k(80), k(86)), (k(56), k(30)))
    body_shapes.append(lit(coil, scale, dark, None, (k(5), k(7))))
    body_shapes.append(ellipse((k(86), k(98)), (k(36), k(10)), belly, opacity=0.8))
    for x in (56, 80, 104):
        body_shapes.append(path(f"M {k(x - 8)} {k(66)} Q {k(x)} {k(58)} {k(x + 8)} {k(66)}", None,
                                stroke=dark, width=k(2.5)))
    body = picture(f"Monster/{name}/Body", (k(150), k(124)), body_shapes, pivot=(k(80), k(118)))

    head_shapes = [
        lit(path(f"M {k(10)} {k(110)} Q {k(4)} {k(50)} {k(30)} {k(30)} Q {k(50)} {k(14)} {k(76)} "
                 f"{k(20)} Q {k(98)} {k(26)} {k(100)} {k(40)} Q {k(86)} {k(52)} {k(56)} {k(50)} "
                 f"Q {k(40)} {k(62)} {k(38)} {k(110)} Z"), scale, dark, "#FFFFFF", (k(4), k(5)),
            ((k(56), k(26)), (k(8), k(3)))),
        poly([(k(40), k(22)), (k(46), k(0)), (k(56), k(18))], belly),
        poly([(k(84), k(46)), (k(88), k(56)), (k(92), k(46))], "#FFFFFF"),
        eye(k(70), k(32), k(6), glow=eye_glow),
    ]
    pictures = [body]
    parts = [{"name": "Body", "picture": body["name"], "joint": [0, 0], "order": 2, "sway": 2}]
    for i in range(heads):
        head = picture(f"Monster/{name}/Head{i}" if heads > 1 else f"Monster/{name}/Head",
                       (k(104), k(112)), head_shapes, pivot=(k(24), k(104)))
        pictures.append(head)
        offset = (i - (heads - 1) / 2)
        parts.append({"name": f"Head{i}" if heads > 1 else "Head", "picture": head["name"],
                      "joint": [round((0.2 + 0.18 * offset) * s, 3),
                                round((0.5 - 0.08 * abs(offset)) * s, 3)],
                      "order": 3 if offset == 0 else 1, "sway": 8 + 3 * i})
    look = {"name": name, "parts": parts}
    if motions:
        look["motions"] = motions
    return pictures, look


def golem(name, stone, dark, glow, s=1.0, motions=None):
    def k(v):
        return round(v * s, 2)

    def kp(pts):
        return [(k(x), k(y)) for x, y in pts]

    body_shapes = [ellipse((k(70), k(116)), (k(54), k(8)), "#00000040")]
    for x in (36, 80):
        body_shapes.append(lit(rect((k(x), k(80)), (k(26), k(36)), r=k(6)), stone, dark, None,
                               (k(3), 0)))
    torso = poly(kp([(18, 86), (10, 40), (40, 16), (100, 16), (130, 40), (122, 86)]))
    body_shapes.append(lit(torso, stone, dark, None, (k(8), k(6))))
    body_shapes.append(path(f"M {k(44)} {k(40)} L {k(62)} {k(56)} L {k(56)} {k(76)} M {k(62)} "
                            f"{k(56)} L {k(90)} {k(48)} L {k(100)} {k(66)}", None, stroke=glow,
                            width=k(4)))
    body_shapes.append(circle((k(70), k(50)), k(9), glow))
    body = picture(f"Monster/{name}/Body", (k(140), k(120)), body_shapes, pivot=(k(70), k(118)))
    head = picture(f"Monster/{name}/Head", (k(70), k(60)), [
        lit(poly(kp([(6, 50), (10, 14), (36, 4), (62, 14), (64, 50)])), stone, dark, None,
            (k(4), k(4))),
        rect((k(30), k(24)), (k(30), k(8)), glow, r=k(3))], pivot=(k(35), k(52)))
    arm = picture(f"Monster/{name}/Arm", (k(60), k(110)), [
        lit(poly(kp([(10, 6), (40, 2), (50, 60), (20, 64)])), stone, dark, None, (k(3), k(3))),
        lit(circle((k(34), k(80)), k(22)), stone, dark, None, (k(4), k(4))),
        path(f"M {k(22)} {k(76)} L {k(36)} {k(84)} L {k(44)} {k(72)}", None, stroke=glow,
             width=k(3))], pivot=(k(24), k(14)))
    look = {"name": name, "parts": [
        {"name": "Body", "picture": body["name"], "joint": [0, 0], "order": 1, "sway": 0},
        {"name": "Head", "picture": head["name"], "joint": [0.08 * s, 1.0 * s], "order": 2,
         "sway": 3},
        {"name": "Arm", "picture": arm["name"], "joint": [0.42 * s, 0.88 * s], "order": 3,
         "sway": 12},
    ]}
    if motions:
        look["motions"] = motions
    return [body, head, arm], look


def monsters():
    heavy = {"Attack": {"seconds": 0.8, "lunge": 0.3, "squash": 0.1, "sway": 1},
             "Walk": {"seconds": 0.9, "bob": 0.05, "sway": 0.6}}
    floaty = {"Idle": {"seconds": 2.0, "bob": 0.08, "sway": 0.5},
              "Walk": {"seconds": 1.2, "bob": 0.1, "sway": 0.8},
              "Dead": {"seconds": 0.8, "drop": 0.3, "fade": 1.0}}
    squishy = {"Idle": {"seconds": 1.0, "squash": 0.1, "sway": 0.2},
               "Walk": {"seconds": 0.5, "squash": 0.15, "bob": 0.08},
               "Attack": {"seconds": 0.6, "lunge": 0.5, "squash": 0.2, "sway": 1},
               "Dead": {"seconds": 0.6, "squash": 0.3, "drop": 0.05, "fade": 1.0}}
    made = [
        humanoid("Goblin", "#7CB85A", "#4E8A3A", "#8A5E3A", "#5E3E26", 0.85,
                 head_extra=(ears("#6AA84C"),), arm_item=held_club),
        beast("ForestWolf", "#8A8A96", "#5A5A66", "#C8C8D0", 1.0),
        blob("Mushroom", "#F4E6C8", "#C8B490", "#FFFFFF", 0.9, top=cap("#D84A3A", "#8E2A24"),
             motions=squishy),
        humanoid("GoblinChief", "#6AA84C", "#3E7A2E", "#A84A3A", "#6E2A22", 1.25,
                 head_extra=(ears("#5A983C"), crown()), arm_item=held_club,
                 back=cape("#7A2A2A", "#4A1A1A"), motions=heavy),
        humanoid("Lizardman", "#5AA88A", "#3A7A5E", "#8A6A3A", "#5E4626", 1.0, head_shape="long",
                 arm_item=held_spear),
        blob("Slime", "#8ADC6A", "#4EA03E", "#E0FFD0", 0.8, drip=True, motions=squishy),
        humanoid("FrogShaman", "#9AC85A", "#6A9A3A", "#6A4A8A", "#44305E", 0.95, head_shape="wide",
                 arm_item=held_staff("#C07CFF", "#6A32B8"), head_extra=(hood("#6A4A8A", "#44305E"),)),
        serpent("MarshHydra", "#4E8A6A", "#2E5A44", "#C8D89A", 1.45, heads=3, motions=heavy),
        humanoid("Skeleton", "#EDE6D6", "#B8AE98", "#7A7468", "#4E4A42", 1.0,
                 arm_item=held_blade("#C9D1DC", "#7E8798"), eye_glow="#7AE0FF",
                 head_extra=(lambda k, kp: [], lambda k, kp: [
                     rect((k(60), k(72)), (k(24), k(6)), "#FFFFFF")])),
        blob("Wraith", "#8A9AC8", "#4E5A8A", "#E0E8FF", 1.0, eye_glow="#BFF0FF", motions=floaty,
             shape_d=lambda k: (f"M {k(20)} {k(110)} L {k(34)} {k(96)} L {k(46)} {k(112)} L "
                                f"{k(60)} {k(96)} L {k(74)} {k(112)} L {k(88)} {k(96)} L {k(100)} "
                                f"{k(110)} Q {k(112)} {k(40)} {k(60)} {k(20)} Q {k(8)} {k(40)} "
                                f"{k(20)} {k(110)} Z")),
        humanoid("Ghoul", "#9AA88A", "#6A7A5E", "#5A4A3E", "#3A2E26", 1.0, head_shape="wide",
                 arm_item=held_claws("#E8E2D0"), eye_glow="#E0F06A"),
        humanoid("LichKing", "#C8D0D8", "#8A96A4", "#3A2A5A", "#22163A", 1.4,
                 head_extra=(hood("#3A2A5A", "#22163A"), crown("#9AE0FF", "#7AE0FF")),
                 arm_item=held_staff("#7AE0FF", "#2A8AB8"), back=cape("#2A1E44", "#160E28"),
                 eye_glow="#7AE0FF", motions=heavy),
        blob("FireElemental", "#F07A2A", "#B8401C", "#FFF1A8", 1.0, eye_glow="#FFF1A8",
             top=flame_crown("#F8B43A", "#FFF1A8"), motions=floaty),
        golem("LavaGolem", "#6E5A52", "#3E302A", "#FF8A2E", 1.35, motions=heavy),
        beast("Hellhound", "#4A2A26", "#2A1614", "#8E3A2A", 1.1, eye_glow="#FFB24A",
              mane="#F07A2A"),
        humanoid("FlameLord", "#D84A3A", "#8E2A24", "#3A2A26", "#1E1614", 1.45,
                 head_extra=(horns("#3A2A26"),),
                 arm_item=held_blade("#FF8A2E", "#B8401C"), back=wings("#6E2A22", "#3E1612", False),
                 eye_glow="#FFE15A", motions=heavy),
        humanoid("StarSentinel", "#C8D0E8", "#8A96C0", "#3E5A9A", "#26386A", 1.1,
                 head_extra=(helm("#C8D0E8", "#8A96C0"),), arm_item=held_blade("#FFE08A", "#C8A45A"),
                 back=cape("#2A3A7A", "#182450"), eye_glow="#FFE08A"),
        blob("VoidWalker", "#5A3A8A", "#2E1A4E", "#C8A0FF", 1.05, eye_glow="#FF6AE0",
             motions=floaty,
             shape_d=lambda k: (f"M {k(16)} {k(112)} Q {k(30)} {k(90)} {k(24)} {k(60)} Q {k(20)} "
                                f"{k(14)} {k(60)} {k(12)} Q {k(100)} {k(14)} {k(96)} {k(60)} Q "
                                f"{k(90)} {k(90)} {k(104)} {k(112)} Q {k(60)} {k(100)} {k(16)} "
                                f"{k(112)} Z")),
        humanoid("FallenAngel", "#F0DCC8", "#C8A890", "#4A4A5A", "#2A2A36", 1.2,
                 head_extra=(lambda k, kp: [path(f"M {k(14)} {k(60)} Q {k(10)} {k(10)} {k(50)} "
                                                 f"{k(10)} Q {k(90)} {k(10)} {k(88)} {k(50)} L "
                                                 f"{k(70)} {k(30)} L {k(30)} {k(40)} Z", "#E8E2D0")],
                             halo()),
                 arm_item=held_blade("#C07CFF", "#6A32B8"), back=wings("#3A3A4A", "#1E1E28"),
                 eye_glow="#C07CFF"),
        serpent("ChaosDragon", "#6A2A5A", "#3A1434", "#E0A0C8", 1.7, heads=1, eye_glow="#FFE15A",
                wings_colour="#4A1A44", motions=heavy),
    ]
    return made


def main():
    write("Icons", "Materials.json", materials())
    write("Icons", "Currencies.json", currencies())
    write("Icons", "Professions.json", professions())
    write("Icons", "Skills.json", skills())
    write("Frames", "ItemFrames.json", frames())
    write("Projectiles", "Projectiles.json", projectiles())
    for pictures, look in monsters():
        write("Monsters", look["name"] + ".json", pictures, {"monster": look})


if __name__ == "__main__":
    main()
