#!/usr/bin/env python3
"""Writes the character art definitions (*.json beside this script): every wearable part of the
character rig and its icon. Run `python3 make_character_art.py` after editing.

Coordinates are reference pixels (100 to a world unit), y down. Head parts share one head frame
so that they line up on the rig's head joint; body parts hang from the joints the rig documents.
"""
import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))
LINE = "#2B1D26"

# ---------------------------------------------------------------- shape helpers


def col(fill=None, stroke=None, width=None, **extra):
    d = {}
    if fill is not None:
        d["fill"] = fill
    if stroke is not None:
        d["stroke"] = stroke
        d["width"] = 1.6 if width is None else width
    d.update(extra)
    return d


def circle(c, r, fill=None, stroke=None, width=None, **kw):
    return {"type": "circle", "c": list(c), "r": r, **col(fill, stroke, width, **kw)}


def ellipse(c, r, fill=None, stroke=None, width=None, **kw):
    return {"type": "ellipse", "c": list(c), "r": list(r), **col(fill, stroke, width, **kw)}


def rect(xy, wh, r=0, fill=None, stroke=None, width=None, **kw):
    return {"type": "rect", "xy": list(xy), "wh": list(wh), "r": r, **col(fill, stroke, width, **kw)}


def poly(pts, fill=None, stroke=None, width=None, **kw):
    return {"type": "poly", "pts": [list(p) for p in pts], **col(fill, stroke, width, **kw)}


def line(pts, stroke, width=1.6, **kw):
    return {"type": "line", "pts": [list(p) for p in pts], "stroke": stroke, "width": width, **kw}


def path(d, fill=None, stroke=None, width=None, **kw):
    return {"type": "path", "d": d, **col(fill, stroke, width, **kw)}


def group(shapes, clip=None, mirror=None, palette=None, transform=None):
    g = {"type": "group", "shapes": shapes}
    if clip is not None:
        g["clip"] = clip
    if mirror is not None:
        g["mirror"] = mirror
    if palette is not None:
        g["palette"] = palette
    if transform is not None:
        g["transform"] = transform
    return g


def use(picture, fit=None, palette=None, transform=None):
    u = {"type": "use", "picture": picture}
    if fit is not None:
        u["fit"] = list(fit)
    if palette is not None:
        u["palette"] = palette
    if transform is not None:
        u["transform"] = transform
    return u


def grad(a, b, stops):
    return {"from": list(a), "to": list(b), "stops": stops}


def shaded(base_shape, shadow_shape, light_shape=None):
    """A base shape with its shadow (and highlight) kept inside it."""
    clip = {k: v for k, v in base_shape.items() if k not in ("fill", "stroke", "width")}
    inner = [shadow_shape] + ([light_shape] if light_shape else [])
    return [base_shape, group(inner, clip=clip)]


def picture(name, size, pivot, palette, shapes, outline=1.8):
    return {"name": name, "size": list(size), "pivot": list(pivot), "palette": palette,
            "outline": outline, "outlineColor": "line", "shapes": shapes}


def tr(dx, dy, rotate=None, scale=None, origin=None):
    t = {"translate": [dx, dy]}
    if rotate is not None:
        t["rotate"] = rotate
    if scale is not None:
        t["scale"] = scale
    if origin is not None:
        t["origin"] = origin
    return t


# ---------------------------------------------------------------- palettes

def pal(base, shadow, light, **more):
    p = {"base": base, "shadow": shadow, "light": light, "line": LINE}
    p.update(more)
    return p


PALETTES = {
    "skin": pal("#F6D2B4", "#E2A98A", "#FFF0E2", blush="#F39A8E", dark="#7A4A3A"),
    # Hair, beard and eyes are tinted by the rig: painted light so the tint shows true.
    "tint": pal("#F2F2F2", "#BDBDBD", "#FFFFFF", dark="#8E8E8E", pupil="#1E1A22"),
    "hairIcon": pal("#B86A3A", "#874726", "#E29A62", dark="#5E2E18", pupil="#1E1A22"),
    "eyeIcon": pal("#5FB8E8", "#3A82B8", "#E8F8FF", dark="#2A5A8A", pupil="#1E1A22"),
    "brow": pal("#5A3A2E", "#3E2620", "#7E5646"),
    "cloth": pal("#D9C9A3", "#B3A07A", "#F2E8CC", accent="#8A6A48", accentDark="#65492F",
                 trim="#A0522D"),
    "leather": pal("#A0683E", "#7A4B2A", "#C98F5E", accent="#5E3B22", accentDark="#442915",
                   trim="#D9B27A", metal="#C9CCD3", metalDark="#8E93A0"),
    "chain": pal("#A9B1BF", "#7D8595", "#DCE2EC", accent="#5E6676", accentDark="#454C59",
                 trim="#8A5A3A", metal="#C9CCD3", metalDark="#7D8595"),
    "knight": pal("#C9D0DC", "#8E97A8", "#F4F7FB", accent="#2F5FA8", accentDark="#224582",
                  trim="#E3B65A", metal="#E3B65A", metalDark="#B08436"),
    "robe": pal("#5B4AA8", "#3F3280", "#8C7BD8", accent="#E8C25A", accentDark="#B8912F",
                trim="#E8C25A", metal="#E8C25A", metalDark="#B8912F"),
    "bone": pal("#E8E0C8", "#BDB192", "#FFFBEE", accent="#5A5248", accentDark="#3E3830",
                trim="#8A3A3A", metal="#5A5248", metalDark="#3E3830"),
    "magma": pal("#4A3A3E", "#2E2428", "#6E5A5E", accent="#FF7A2A", accentDark="#D8401A",
                 trim="#FFC04A", metal="#FF9A3A", metalDark="#C8501E"),
    "star": pal("#F4F1FF", "#C2BAE8", "#FFFFFF", accent="#4A5AD8", accentDark="#3240A8",
                trim="#F2C84B", metal="#F2C84B", metalDark="#C0932A"),
    "steel": pal("#BCC4D0", "#848D9E", "#EEF2F8", accent="#6B4A32", accentDark="#4A3222",
                 trim="#D4A64A"),
    "wood": pal("#B07A45", "#80532C", "#D8A66C", accent="#6E4424", accentDark="#4E2E16",
                trim="#C9CCD3"),
    "gold": pal("#F2C84B", "#C0932A", "#FFF0A8", accent="#D8402A", accentDark="#A82A1A",
                trim="#FFFFFF"),
    "crystal": pal("#8FD8F2", "#4FA2D0", "#E8FBFF", accent="#B07A45", accentDark="#80532C",
                   trim="#C9CCD3"),
    "vine": pal("#6FB04A", "#4A8032", "#A8DC7A", accent="#7A5A32", accentDark="#54401E",
                trim="#C04ADC"),
    "necro": pal("#6A5A8A", "#463A62", "#9A8ABA", accent="#9EE86A", accentDark="#5EB83A",
                 trim="#E8E0C8"),
    "inferno": pal("#5A2E2A", "#3E1E1A", "#8A4A3E", accent="#FF8A2A", accentDark="#E0481A",
                   trim="#FFD04A"),
    "astral": pal("#3A3E8A", "#262A62", "#6A70C8", accent="#F2C84B", accentDark="#C0932A",
                  trim="#BFE8FF"),
    "dragon": pal("#3E9A6A", "#2A6E4A", "#78CC98", accent="#E8C25A", accentDark="#B8912F",
                  trim="#D8402A"),
    "flame": pal("#E8E0D8", "#B8AEA6", "#FFFFFF", accent="#FF7A2A", accentDark="#D8401A",
                 trim="#FFC04A"),
    "red": pal("#C83A3A", "#922828", "#EE6A5E", accent="#F2C84B", accentDark="#C0932A"),
    "shadowCloth": pal("#3E3A52", "#2A2638", "#5E5878", accent="#8A7AB8", accentDark="#5A4A88"),
    "travel": pal("#7A8A4A", "#58663A", "#A2B26A", accent="#C9A45A", accentDark="#9A7A3A"),
    "galaxy": pal("#2E3A8A", "#1E2662", "#5A68C8", accent="#F2C84B", accentDark="#BFE8FF"),
    "dark": pal("#3A3440", "#26222C", "#5E5668", accent="#C83A3A", accentDark="#922828"),
    "glass": pal("#BFE8FF", "#8CC4E8", "#FFFFFF", accent="#4A4A52", accentDark="#2E2E36"),
    "none": pal("#8C8696", "#6A6474", "#C8C2D0"),
}

BOOKS = {}


def add(book, pic):
    BOOKS.setdefault(book, []).append(pic)


# ---------------------------------------------------------------- head frame

HW, HH = 150, 170
CX, CY = 75, 95          # the head joint: centre of the skull
HEAD_RX, HEAD_RY = 33, 31


def h(x, y):
    return [CX + x, CY + y]


def head_picture(name, shapes, palette, outline=1.8):
    return picture(name, (HW, HH), (CX, CY), palette, shapes, outline)


def head_shapes():
    skull = ellipse(h(0, 0), (HEAD_RX, HEAD_RY), "base")
    shadow = ellipse(h(-9, 5), (HEAD_RX, HEAD_RY), "shadow")
    face = ellipse(h(4, -1), (HEAD_RX - 3, HEAD_RY - 2), "base")
    light = ellipse(h(10, -16), (9, 5), "light", opacity=0.7)
    return [skull, group([shadow, face, light], clip=ellipse(h(0, 0), (HEAD_RX, HEAD_RY), "base")),
            ellipse(h(19, 14), (5, 3), "blush", opacity=0.55),
            ellipse(h(-4, 15), (4, 2.6), "blush", opacity=0.35),
            path("M %g %g q 3 2 1 5" % tuple(h(30, 6)), stroke="dark", width=1.4)]


add("Head", head_picture("Character/Head/HumanHead", head_shapes(), "skin"))
add("Head", head_picture("Character/Head/PaleHead", head_shapes(), "skinPale"))
PALETTES["skinPale"] = dict(PALETTES["skin"], base="#FBE6D8", shadow="#E8C0AE", light="#FFFFFF")

EYE_Y = 6


def eye_pair(one):
    """`one(x)` draws one eye centred at head x; the far eye is a little smaller."""
    return one(-1, 0.88) + one(17, 1.0)


def eyes_round(x, k):
    return [ellipse(h(x, EYE_Y), (5.2 * k, 6.6 * k), "base", "pupil", 1.4),
            ellipse(h(x + 0.6, EYE_Y + 1.2), (3 * k, 4.2 * k), "pupil"),
            circle(h(x + 1.8 * k, EYE_Y - 2.4 * k), 1.8 * k, "#FFFFFF"),
            circle(h(x - 1.6 * k, EYE_Y + 3 * k), 0.9 * k, "#FFFFFF")]


def eyes_bright(x, k):
    return [ellipse(h(x, EYE_Y), (5.6 * k, 7.4 * k), "base", "pupil", 1.4),
            ellipse(h(x, EYE_Y + 2.8 * k), (4.4 * k, 3.4 * k), "shadow"),
            ellipse(h(x + 0.4, EYE_Y + 0.8), (2.8 * k, 3.8 * k), "pupil"),
            circle(h(x + 2 * k, EYE_Y - 2.8 * k), 2.2 * k, "#FFFFFF"),
            circle(h(x - 1.8 * k, EYE_Y + 3.2 * k), 1.1 * k, "#FFFFFF"),
            path("M %g %g q %g %g %g 0" % (CX + x - 6.6 * k, CY + EYE_Y - 5 * k, 6.6 * k,
                                           -5.6 * k, 13.2 * k), stroke="pupil", width=2.2)]


def eyes_narrow(x, k):
    return [path("M %g %g q %g %g %g 0 q %g %g %g 0 Z" % (
        CX + x - 6 * k, CY + EYE_Y, 6 * k, -5.2 * k, 12 * k, -6 * k, 3.2 * k, -12 * k),
        "base", "pupil", 1.4),
        circle(h(x + 0.8, EYE_Y - 0.6), 2.6 * k, "pupil"),
        circle(h(x + 1.8, EYE_Y - 1.6), 0.9 * k, "#FFFFFF"),
        line([h(x - 6.5 * k, EYE_Y - 0.5), h(x + 6.5 * k, EYE_Y - 1.8)], "pupil", 1.8)]


def eyes_stern(x, k):
    return [path("M %g %g l %g %g q %g %g %g %g q %g %g %g %g Z" % (
        CX + x - 6 * k, CY + EYE_Y - 2 * k, 12 * k, -2.4 * k, 1 * k, 5 * k, -5 * k, 8 * k,
        -5 * k, 0, -7 * k, -5.6 * k), "base", "pupil", 1.4),
        ellipse(h(x + 0.6, EYE_Y + 0.8), (2.4 * k, 3.2 * k), "pupil"),
        circle(h(x + 1.6, EYE_Y - 0.6), 0.9 * k, "#FFFFFF"),
        line([h(x - 6.8 * k, EYE_Y - 1.8 * k), h(x + 6.4 * k, EYE_Y - 4.6 * k)], "pupil", 2)]


def eyes_red(x, k):
    return [ellipse(h(x, EYE_Y), (5.4 * k, 6.8 * k), "#E83A3A", "pupil", 1.4),
            ellipse(h(x, EYE_Y + 2.6 * k), (4.2 * k, 3.2 * k), "#A82020"),
            ellipse(h(x + 0.4, EYE_Y + 0.6), (1.3 * k, 4.2 * k), "pupil"),
            circle(h(x + 2 * k, EYE_Y - 2.8 * k), 1.6 * k, "#FFE0E0"),
            path("M %g %g q %g %g %g 0" % (CX + x - 6.4 * k, CY + EYE_Y - 5 * k, 6.4 * k,
                                           -5 * k, 12.8 * k), stroke="pupil", width=2)]


EYES = {"RoundEyes": eyes_round, "NarrowEyes": eyes_narrow, "BrightEyes": eyes_bright,
        "SternEyes": eyes_stern, "RedEyes": eyes_red}
for name, one in EYES.items():
    add("Face", head_picture("Character/Eyes/" + name,
                             eye_pair(lambda x, k, one=one: one(x, k)), "tint", outline=0.8))

BROW_Y = -5


def brows(shape):
    return shape(-1, 0.88) + shape(17, 1.0)


BROWS = {
    "FlatBrows": lambda x, k: [rect(h(x - 5 * k, BROW_Y - 1.3), (10 * k, 2.8), 1.4, "base")],
    "SharpBrows": lambda x, k: [poly([h(x - 6 * k, BROW_Y + 1), h(x + 6 * k, BROW_Y - 3.2),
                                      h(x + 6.5 * k, BROW_Y - 0.8), h(x - 5.5 * k, BROW_Y + 2.6)],
                                     "base")],
    "ArchedBrows": lambda x, k: [path("M %g %g q %g %g %g %g" % (
        CX + x - 5.5 * k, CY + BROW_Y + 1.5, 5.5 * k, -5.5 * k, 11 * k, -0.5), stroke="base",
        width=2.2)],
}
for name, shape in BROWS.items():
    add("Face", head_picture("Character/Eyebrows/" + name, brows(shape), "brow", outline=0.6))

MOUTH = h(10, 17)
MOUTHS = {
    "SmileMouth": [path("M %g %g q 5 4.5 10 0 q -5 7 -10 0 Z" % (MOUTH[0] - 5, MOUTH[1] - 1),
                        "#C8505A", "dark", 1.3),
                   ellipse((MOUTH[0], MOUTH[1] + 1.6), (2.2, 1.1), "#F08A8A")],
    "FlatMouth": [line([(MOUTH[0] - 4, MOUTH[1]), (MOUTH[0] + 4, MOUTH[1] - 0.6)], "dark", 1.6)],
    "FangMouth": [path("M %g %g q 6 4 12 0 q -6 6 -12 0 Z" % (MOUTH[0] - 6, MOUTH[1] - 1),
                       "#8A2A3A", "dark", 1.3),
                  poly([(MOUTH[0] - 4, MOUTH[1] - 0.2), (MOUTH[0] - 2.6, MOUTH[1] + 3.6),
                        (MOUTH[0] - 1.4, MOUTH[1] + 0.4)], "#FFFFFF"),
                  poly([(MOUTH[0] + 2, MOUTH[1] + 0.4), (MOUTH[0] + 3.2, MOUTH[1] + 3.4),
                        (MOUTH[0] + 4.4, MOUTH[1] - 0.2)], "#FFFFFF")],
}
for name, shapes in MOUTHS.items():
    add("Face", head_picture("Character/Mouth/" + name, shapes, "skin", outline=0.6))

EAR = h(-15, 6)
EARS = {
    "HumanEars": shaded(ellipse(EAR, (6, 8), "base", "line", 1.4),
                        ellipse((EAR[0] + 2, EAR[1] + 1), (3, 4.6), "shadow")),
    "PointedEars": shaded(path("M %g %g q -10 -6 -12 -16 q 9 4 14 12 q 0 8 -4 10 Z" %
                               (EAR[0] + 2, EAR[1] + 7), "base", "line", 1.4),
                          path("M %g %g q -6 -4 -8 -11 q 6 4 8 9 Z" % (EAR[0] + 1, EAR[1] + 4),
                               "shadow")),
    "ElfEars": shaded(path("M %g %g q -14 -10 -24 -26 q 16 8 25 20 q 1 8 -3 12 Z" %
                           (EAR[0] + 3, EAR[1] + 8), "base", "line", 1.4),
                      path("M %g %g q -10 -8 -17 -19 q 12 8 17 16 Z" % (EAR[0] + 2, EAR[1] + 4),
                           "shadow")),
}
for name, shapes in EARS.items():
    add("Face", head_picture("Character/Ears/" + name, shapes, "skin", outline=0.8))

# ---------------------------------------------------------------- hair and beards (tinted)

FRINGE = "M %g %g " % tuple(h(-35, 6))


def hair_cap(extra_back=None, fringe=None):
    """The cap of hair over the skull; `fringe` replaces the default forehead line."""
    top = ("M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g " %
           (*h(-36, 10), *h(-40, -22), *h(-16, -40), *h(4, -39),
            *h(26, -38), *h(40, -22), *h(36, -2)))
    front = fringe or ("Q %g %g %g %g Q %g %g %g %g Q %g %g %g %g Q %g %g %g %g Q %g %g %g %g Z" %
                       (*h(32, -10), *h(26, -10), *h(22, -2), *h(16, -8),
                        *h(10, -12), *h(2, -4), *h(-4, -12), *h(-10, -10),
                        *h(-18, -4), *h(-36, 10)))
    shapes = []
    if extra_back:
        shapes += extra_back
    cap = path(top + front, "base", "line", 1.4)
    shapes += [cap, group([ellipse(h(-22, 2), (22, 30), "shadow"),
                           path("M %g %g q 12 -8 26 -4" % tuple(h(-8, -30)), stroke="light",
                                width=3.2)],
                          clip={k: v for k, v in cap.items() if k in ("type", "d")})]
    return shapes


HAIR = {
    "ShortHair": hair_cap(),
    "LongHair": hair_cap([path("M %g %g C %g %g %g %g %g %g L %g %g C %g %g %g %g %g %g Z" %
                               (*h(-34, -10), *h(-46, 20), *h(-44, 48), *h(-30, 62),
                                *h(-4, 60), *h(-14, 40), *h(-14, 20), *h(-8, 6)),
                               "base", "line", 1.4),
                          path("M %g %g q -4 26 -12 40" % tuple(h(-26, 14)), stroke="shadow",
                               width=3)]),
    "Ponytail": hair_cap([path("M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g Z" %
                               (*h(-30, -16), *h(-58, -18), *h(-62, 20), *h(-50, 44),
                                *h(-46, 22), *h(-40, 4), *h(-26, -4)), "base", "line", 1.4),
                          circle(h(-31, -12), 5, "shadow", "line", 1.2)]),
    "SpikyHair": [path("M %g %g L %g %g L %g %g L %g %g L %g %g L %g %g L %g %g L %g %g L %g %g "
                       "L %g %g L %g %g L %g %g L %g %g L %g %g Z" %
                       (*h(-36, 10), *h(-46, -14), *h(-34, -20), *h(-38, -44), *h(-18, -34),
                        *h(-8, -54), *h(4, -36), *h(22, -50), *h(24, -30), *h(44, -28),
                        *h(32, -12), *h(22, -4), *h(6, -12), *h(-16, -2)),
                       "base", "line", 1.4),
                  path("M %g %g L %g %g L %g %g Z" % (*h(-30, 4), *h(-36, -24), *h(-14, -10)),
                       "shadow"),
                  path("M %g %g l 8 -14" % tuple(h(-2, -30)), stroke="light", width=2.6)],
    "Dreadlocks": hair_cap([line([h(-32 + 9 * i, -6 + 2 * i), h(-38 + 7 * i, 44 - 3 * i)], "line",
                                 7.6) for i in range(4)] +
                           [line([h(-32 + 9 * i, -6 + 2 * i), h(-38 + 7 * i, 44 - 3 * i)], "base",
                                 5) for i in range(4)] +
                           [circle(h(-38 + 7 * i, 44 - 3 * i), 3.4, "shadow", "line", 1)
                            for i in range(4)]),
    "Mohawk": [path("M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g Z" %
                    (*h(-30, -8), *h(-40, -40), *h(-8, -62), *h(20, -54),
                     *h(10, -44), *h(2, -36), *h(0, -28),
                     *h(-10, -30), *h(-22, -22), *h(-30, -8)), "base", "line", 1.4),
               path("M %g %g q 6 -22 30 -26" % tuple(h(-24, -26)), stroke="shadow", width=3),
               path("M %g %g q 8 -14 22 -16" % tuple(h(-16, -40)), stroke="light", width=2.4),
               path("M %g %g q -4 14 4 22" % tuple(h(-32, -6)), stroke="shadow", width=2.4)],
    "SilverHair": hair_cap([path("M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g Z" %
                                 (*h(-36, -6), *h(-50, 30), *h(-36, 70), *h(-12, 68),
                                  *h(-20, 44), *h(-12, 20), *h(-4, 4)), "base", "line", 1.4),
                            path("M %g %g q -6 24 0 44" % tuple(h(-28, 14)), stroke="light",
                                 width=2.6),
                            path("M %g %g q 6 10 4 24" % tuple(h(30, -4)), stroke="line",
                                 width=1.4)],
                           fringe="Q %g %g %g %g L %g %g Q %g %g %g %g L %g %g Q %g %g %g %g Z" %
                           (*h(34, 8), *h(30, 18), *h(24, -6), *h(12, 2), *h(4, 12), *h(0, -8),
                            *h(-16, 4), *h(-36, 10))),
}
for name, shapes in HAIR.items():
    add("Hair", head_picture("Character/Hair/" + name, shapes, "tint", outline=1.2))

CHIN = h(12, 26)
BEARDS = {
    "StubbleBeard": [path("M %g %g Q %g %g %g %g Q %g %g %g %g Z" %
                          (*h(-10, 14), *h(8, 42), *h(31, 12), *h(14, 28), *h(-6, 18)),
                          "shadow", opacity=0.75)],
    "GoateeBeard": [path("M %g %g q 5 14 12 0 q -6 2 -12 0 Z" % (CHIN[0] - 6, CHIN[1] - 2),
                         "base", "line", 1.3),
                    path("M %g %g q 8 -4 16 0" % (CHIN[0] - 8, CHIN[1] - 9), stroke="base",
                         width=3.2)],
    "FullBeard": [path("M %g %g Q %g %g %g %g Q %g %g %g %g Q %g %g %g %g Q %g %g %g %g Z" %
                       (*h(-16, 4), *h(-16, 40), *h(8, 42), *h(30, 36), *h(32, 8),
                        *h(22, 22), *h(10, 16), *h(-2, 22), *h(-16, 4)), "base", "line", 1.4),
                  path("M %g %g q 8 6 18 0" % tuple(h(0, 32)), stroke="shadow", width=2)],
    "LongBeard": [path("M %g %g Q %g %g %g %g Q %g %g %g %g Q %g %g %g %g Q %g %g %g %g Z" %
                       (*h(-14, 6), *h(-10, 56), *h(12, 70), *h(26, 44), *h(32, 8),
                        *h(22, 22), *h(10, 16), *h(-2, 22), *h(-14, 6)), "base", "line", 1.4),
                  path("M %g %g q 4 18 2 34" % tuple(h(6, 28)), stroke="shadow", width=2),
                  path("M %g %g q 2 12 -2 22" % tuple(h(16, 30)), stroke="shadow", width=1.6)],
}
for name, shapes in BEARDS.items():
    add("Hair", head_picture("Character/Beard/" + name, shapes, "tint", outline=1.0))

# ---------------------------------------------------------------- masks and glasses

MASKS = {
    "BanditMask": ("dark", [path("M %g %g Q %g %g %g %g L %g %g Q %g %g %g %g Z" %
                                 (*h(-26, 10), *h(4, 44), *h(34, 12), *h(34, 6), *h(4, 16),
                                  *h(-26, 4)), "base", "line", 1.4),
                            path("M %g %g q 14 10 30 2" % tuple(h(-14, 20)), stroke="shadow",
                                 width=2),
                            poly([h(-26, 6), h(-40, 14), h(-36, 20), h(-24, 12)], "base",
                                 "line", 1.2)]),
    "SkullMask": ("bone", shaded(path("M %g %g Q %g %g %g %g Q %g %g %g %g Q %g %g %g %g "
                                      "Z" % (*h(-18, -4), *h(8, -16), *h(34, -4), *h(36, 24),
                                             *h(12, 34), *h(-8, 28), *h(-18, 4)),
                                      "base", "line", 1.4),
                                 ellipse(h(-6, 12), (14, 20), "shadow")) +
                  [ellipse(h(-1, 5), (5, 5.5), "accent"), ellipse(h(17, 5), (5.5, 6), "accent"),
                   poly([h(10, 12), h(7, 18), h(13, 18)], "accent"),
                   line([h(2, 25), h(24, 24)], "accent", 1.4)] +
                  [line([h(4 + 5 * i, 22), h(4 + 5 * i, 28)], "accent", 1.2) for i in range(4)]),
    "DemonMask": ("red", shaded(path("M %g %g Q %g %g %g %g Q %g %g %g %g Q %g %g %g %g Z" %
                                     (*h(-18, -6), *h(8, -18), *h(36, -6), *h(34, 28),
                                      *h(10, 36), *h(-14, 20), *h(-18, -6)),
                                     "base", "line", 1.4),
                                ellipse(h(-8, 10), (12, 22), "shadow")) +
                  [poly([h(-14, -4), h(-24, -30), h(-4, -10)], "accent", "line", 1.2),
                   poly([h(20, -12), h(30, -36), h(32, -6)], "accent", "line", 1.2),
                   poly([h(-6, 3), h(4, 6), h(-5, 9)], "#FFE04A", "line", 1),
                   poly([h(12, 4), h(24, 2), h(20, 9)], "#FFE04A", "line", 1),
                   path("M %g %g q 12 -6 22 0 l -4 5 l -3 -3 l -4 4 l -4 -4 l -3 3 Z" %
                        tuple(h(0, 22)), "#FFFFFF", "line", 1)]),
}
for name, (palette, shapes) in MASKS.items():
    add("Face", head_picture("Character/Mask/" + name, shapes, palette, outline=1.2))

GLASSES = {
    "RoundGlasses": ("glass", [circle(h(-1, EYE_Y), 7.5, "base", "accent", 1.8, opacity=0.35),
                               circle(h(-1, EYE_Y), 7.5, None, "accent", 1.8),
                               circle(h(17, EYE_Y), 8, None, "accent", 1.8),
                               circle(h(17, EYE_Y), 8, "base", opacity=0.3),
                               line([h(6.5, EYE_Y - 1), h(9, EYE_Y - 1)], "accent", 1.8),
                               line([h(-8.5, EYE_Y - 2), h(-22, EYE_Y - 4)], "accent", 1.6),
                               line([h(13, EYE_Y - 4), h(16, EYE_Y - 6)], "#FFFFFF", 1.4)]),
    "Monocle": ("gold", [circle(h(17, EYE_Y), 8.5, "#BFE8FF", opacity=0.35),
                         circle(h(17, EYE_Y), 8.5, None, "base", 2.2),
                         line([h(20, EYE_Y + 8), h(24, EYE_Y + 22), h(18, EYE_Y + 32)], "base",
                              1),
                         line([h(13, EYE_Y - 3), h(16, EYE_Y - 6)], "#FFFFFF", 1.4)]),
    "Goggles": ("leather", [rect(h(-30, EYE_Y - 4), (64, 8), 3, "accent", "line", 1.2),
                            circle(h(-1, EYE_Y), 8.5, "metal", "line", 1.4),
                            circle(h(18, EYE_Y), 9, "metal", "line", 1.4),
                            circle(h(-1, EYE_Y), 6, "#6ACBE8", "metalDark", 1.2),
                            circle(h(18, EYE_Y), 6.5, "#6ACBE8", "metalDark", 1.2),
                            line([h(-3, EYE_Y - 2.5), h(0, EYE_Y - 4)], "#FFFFFF", 1.6),
                            line([h(16, EYE_Y - 2.5), h(19, EYE_Y - 4)], "#FFFFFF", 1.6)]),
}
for name, (palette, shapes) in GLASSES.items():
    add("Face", head_picture("Character/Glasses/" + name, shapes, palette, outline=0.8))

# ---------------------------------------------------------------- helmets


def helmet_base(rx=37, ry=34, cy=-2):
    d = ("M %g %g C %g %g %g %g %g %g L %g %g L %g %g Z" %
         (*h(-rx, cy), *h(-rx, cy - ry * 1.33), *h(rx, cy - ry * 1.33), *h(rx, cy),
          *h(rx, cy + 2), *h(-rx, cy + 2)))
    shell = path(d, "base", "line", 1.5)
    clip = {"type": "path", "d": d}
    return [shell, group([ellipse(h(-rx * 0.55, cy - ry * 0.2), (rx * 0.75, ry * 1.1), "shadow"),
                          ellipse(h(rx * 0.25, cy - ry * 0.78), (rx * 0.32, ry * 0.16), "light",
                                  opacity=0.85)], clip=clip)]


HELMETS = {
    "LeatherHood": ("leather", [path("M %g %g C %g %g %g %g %g %g C %g %g %g %g %g %g "
                                     "C %g %g %g %g %g %g Q %g %g %g %g Z" %
                                     (*h(-38, 26), *h(-48, -30), *h(-8, -52), *h(22, -38),
                                      *h(36, -30), *h(42, -14), *h(38, 4),
                                      *h(28, -10), *h(8, -16), *h(-12, -8),
                                      *h(-22, 8), *h(-38, 26)), "base", "line", 1.5),
                                path("M %g %g C %g %g %g %g %g %g" %
                                     (*h(-34, 14), *h(-40, -24), *h(-10, -40), *h(10, -38)),
                                     stroke="shadow", width=5),
                                path("M %g %g Q %g %g %g %g" % (*h(-12, -8), *h(12, -20),
                                                                *h(38, 2)),
                                     stroke="accent", width=2.2),
                                path("M %g %g q 10 -10 22 -8" % tuple(h(-2, -40)),
                                     stroke="light", width=2.4)]),
    "IronHelm": ("steel", helmet_base() +
                 [rect(h(-39, -6), (78, 9), 3, "shadow", "line", 1.4),
                  rect(h(-7, -42), (8, 36), 3, "light", "line", 1.2),
                  poly([h(20, -4), h(28, -4), h(26, 18), h(21, 18)], "base", "line", 1.3)] +
                 [circle(h(-30 + 12 * i, -1.5), 1.5, "light") for i in range(6)]),
    "KnightHelm": ("knight", [path("M %g %g C %g %g %g %g %g %g L %g %g Q %g %g %g %g Z" %
                                   (*h(-38, 14), *h(-44, -54), *h(42, -54), *h(40, 4),
                                    *h(38, 26), *h(0, 30), *h(-38, 14)), "base", "line", 1.5),
                              group([ellipse(h(-22, -4), (26, 40), "shadow"),
                                     ellipse(h(12, -30), (12, 6), "light", opacity=0.85)],
                                    clip={"type": "path", "d": "M %g %g C %g %g %g %g %g %g L "
                                          "%g %g Q %g %g %g %g Z" %
                                          (*h(-38, 14), *h(-44, -54), *h(42, -54), *h(40, 4),
                                           *h(38, 26), *h(0, 30), *h(-38, 14))}),
                              rect(h(-6, 0), (44, 6), 2, "line"),
                              line([h(8, 10), h(36, 10)], "line", 1.6),
                              line([h(10, 15), h(34, 16)], "line", 1.6),
                              rect(h(-4, -48), (6, 44), 2, "trim", "line", 1.2),
                              path("M %g %g C %g %g %g %g %g %g" %
                                   (*h(-6, -46), *h(-30, -70), *h(-56, -50), *h(-64, -20)),
                                   stroke="line", width=9),
                              path("M %g %g C %g %g %g %g %g %g" %
                                   (*h(-6, -46), *h(-30, -70), *h(-56, -50), *h(-64, -20)),
                                   stroke="accent", width=6)]),
    "WizardHat": ("robe", [ellipse(h(0, -8), (50, 10), "base", "line", 1.5),
                           ellipse(h(-6, -6), (40, 6), "shadow"),
                           path("M %g %g C %g %g %g %g %g %g Q %g %g %g %g C %g %g %g %g %g %g "
                                "Z" % (*h(-30, -12), *h(-26, -40), *h(-12, -64), *h(-26, -86),
                                       *h(6, -74), *h(18, -46), *h(24, -30), *h(28, -16),
                                       *h(30, -12)), "base", "line", 1.5),
                           path("M %g %g C %g %g %g %g %g %g" %
                                (*h(-24, -14), *h(-20, -40), *h(-8, -60), *h(-20, -80)),
                                stroke="shadow", width=6),
                           path("M %g %g Q %g %g %g %g" % (*h(-30, -16), *h(0, -26),
                                                           *h(30, -16)),
                                stroke="accent", width=6),
                           path("M %g %g l 2.2 5 5.4 0.6 -4 3.6 1.2 5.4 -4.8 -2.8 -4.8 2.8 "
                                "1.2 -5.4 -4 -3.6 5.4 -0.6 Z" % tuple(h(4, -56)), "accent",
                                "line", 0.8)]),
    "SkullHelm": ("bone", helmet_base(38, 36, 2) +
                  [ellipse(h(4, -12), (10, 9), "accent"), ellipse(h(26, -12), (7, 8), "accent"),
                   circle(h(4, -12), 2.4, "#E84A3A"), circle(h(26, -12), 2, "#E84A3A"),
                   poly([h(-36, -8), h(-48, -40), h(-26, -26)], "base", "line", 1.4),
                   poly([h(30, -28), h(44, -52), h(38, -18)], "base", "line", 1.4),
                   rect(h(-38, 0), (78, 7), 2, "shadow", "line", 1.3)] +
                  [line([h(-4 + 7 * i, 3), h(-4 + 7 * i, 10)], "line", 1.4) for i in range(5)]),
    "MagmaHelm": ("magma", helmet_base(38, 36, -2) +
                  [path("M %g %g l 6 10 l -4 8 l 8 8" % tuple(h(-18, -40)), stroke="accent",
                        width=2.4),
                   path("M %g %g l -5 9 l 6 6" % tuple(h(14, -38)), stroke="trim", width=2),
                   poly([h(-32, -20), h(-52, -48), h(-22, -34)], "accent", "line", 1.4),
                   poly([h(24, -32), h(40, -62), h(34, -22)], "accent", "line", 1.4),
                   rect(h(-40, -7), (80, 9), 3, "accentDark", "line", 1.4),
                   rect(h(-30, -4), (60, 3), 1.5, "trim", opacity=0.9)]),
    "StarCrown": ("star", [path("M %g %g L %g %g L %g %g L %g %g L %g %g L %g %g L %g %g "
                                "L %g %g Z" % (*h(-30, -18), *h(-34, -46), *h(-16, -30),
                                               *h(0, -56), *h(16, -30), *h(34, -46),
                                               *h(30, -18), *h(0, -12)),
                                "trim", "line", 1.5),
                           path("M %g %g L %g %g L %g %g Z" % (*h(-30, -18), *h(-32, -40),
                                                              *h(-16, -26)), "metalDark"),
                           rect(h(-32, -24), (64, 10), 3, "metalDark", "line", 1.4),
                           circle(h(0, -19), 4, "accent", "line", 1.2),
                           circle(h(-18, -19), 2.6, "#E84A7A", "line", 1),
                           circle(h(18, -19), 2.6, "#4AD8A0", "line", 1),
                           circle(h(0, -56), 3.4, "base", "line", 1),
                           circle(h(-34, -46), 2.6, "base", "line", 1),
                           circle(h(34, -46), 2.6, "base", "line", 1)]),
}
for name, (palette, shapes) in HELMETS.items():
    add("Helmet", head_picture("Character/Helmet/" + name, shapes, palette))

# ---------------------------------------------------------------- armour sets


def darker(palette, k=0.8):
    out = {}
    for key, value in palette.items():
        if value.startswith("#") and len(value) == 7:
            rgb = [int(value[i:i + 2], 16) for i in (1, 3, 5)]
            out[key] = "#%02X%02X%02X" % tuple(int(c * k) for c in rgb)
        else:
            out[key] = value
    out["line"] = LINE
    return out


TORSO = ("M 9 9 Q 26 4 43 9 Q 47 30 42 52 Q 26 56 10 52 Q 5 30 9 9 Z")
ROBE_TORSO = ("M 9 9 Q 26 4 43 9 Q 48 34 46 58 Q 26 62 6 58 Q 4 34 9 9 Z")


def torso(style):
    d = ROBE_TORSO if style == "robe" else TORSO
    body = path(d, "base", "line", 1.5)
    clip = {"type": "path", "d": d}
    inner = [ellipse((8, 34), (14, 30), "shadow"), ellipse((33, 17), (8, 5), "light", opacity=0.8)]
    deco = []
    if style == "tunic":
        inner += [poly([(4, 40), (48, 30), (48, 36), (4, 46)], "accent")]
        deco = [path("M 19 8 L 27 22 L 35 8", stroke="accentDark", width=2)]
    elif style == "leather":
        inner += [line([(16, 8), (40, 52)], "accent", 4), line([(31, 11), (31, 51)], "accentDark",
                                                                1.2)]
        deco = [path("M 18 8 Q 26 16 34 8", stroke="accentDark", width=2.4)] + \
               [circle((31, 16 + 8 * i), 1.1, "trim") for i in range(5)]
    elif style == "chain":
        inner += [circle((8 + 5 * i + (j % 2) * 2.5, 12 + 5 * j), 1.5, None, "accent", 0.9)
                  for i in range(8) for j in range(9)]
        deco = [path("M 14 9 Q 26 18 38 9", stroke="trim", width=3)]
    elif style == "plate":
        inner += [line([(28, 10), (30, 50)], "shadow", 2),
                  rect((0, 44), (52, 14), 0, "accent"), ellipse((36, 22), (7, 10), "light",
                                                               opacity=0.6)]
        deco = [path("M 14 9 Q 26 16 38 9", stroke="trim", width=2.6),
                line([(10, 44), (42, 44)], "trim", 2)]
    elif style == "robe":
        inner += [rect((25, 0), (7, 62), 0, "accent"), line([(28.5, 0), (28.5, 62)], "accentDark",
                                                             1)]
        deco = [path("M 16 8 L 28 24 L 38 8", stroke="trim", width=2.6)]
    elif style == "bone":
        inner += [path("M 12 %g Q 28 %g 44 %g" % (16 + 7 * i, 12 + 7 * i, 16 + 7 * i),
                       stroke="accent", width=2.2) for i in range(5)]
        inner += [line([(30, 10), (30, 50)], "accentDark", 3)]
    elif style == "magma":
        inner += [path("M 30 10 l -6 10 l 8 6 l -6 12 l 6 10", stroke="accent", width=2.4),
                  path("M 14 20 l 6 6 l -4 8", stroke="accentDark", width=1.8),
                  path("M 38 30 l 4 6", stroke="trim", width=1.6)]
        deco = [path("M 14 9 Q 26 16 38 9", stroke="accent", width=2.4)]
    elif style == "star":
        inner += [rect((0, 44), (52, 14), 0, "accent")]
        deco = [path("M 14 9 Q 26 16 38 9", stroke="trim", width=2.8),
                line([(10, 44), (42, 44)], "trim", 2.2),
                path("M 30 18 l 2.4 5 5.6 0.7 -4.1 3.8 1.1 5.5 -5 -2.8 -5 2.8 1.1 -5.5 "
                     "-4.1 -3.8 5.6 -0.7 Z", "trim", "line", 1)]
    return [body, group(inner, clip=clip)] + deco


def belt(style):
    band = "accentDark" if style in ("tunic", "robe", "leather", "chain") else "shadow"
    shapes = [rect((5, 5), (36, 8), 3, band, "line", 1.4),
              rect((27, 3.5), (9, 11), 2, "trim", "line", 1.3),
              rect((30, 6.5), (3, 5), 1, band)]
    if style == "robe":
        shapes += [line([(24, 12), (22, 17)], "trim", 2), circle((22, 17), 1.6, "trim")]
    return shapes


def leg(pants):
    return shaded(rect((6, 0), (12, 38), 5, pants, "line", 1.4),
                  rect((5, 0), (5, 38), 0, "shadow", opacity=0.5))


def boot(style, boots):
    d = "M 5 32 L 19 32 L 19 38 Q 27 39 27 45 L 27 48 L 5 48 Z"
    shapes = shaded(path(d, boots, "line", 1.5),
                    rect((4, 44), (24, 5), 0, "#2B1D26", opacity=0.35),
                    rect((11, 33), (4, 8), 1.5, "#FFFFFF", opacity=0.25))
    if style in ("plate", "star", "magma"):
        shapes += [rect((4, 31), (16, 4), 1.5, "trim", "line", 1)]
    elif style == "bone":
        shapes += [poly([(19, 36), (25, 30), (22, 38)], "base", "line", 1)]
    else:
        shapes += [line([(6, 35), (18, 35)], "trim", 1.6)]
    return shapes


def upper_arm(sleeve):
    return shaded(rect((3, 0), (12, 22), 5.5, sleeve, "line", 1.4),
                  rect((2, 0), (5, 24), 0, "shadow", opacity=0.45))


def forearm(sleeve, glove, style):
    shapes = shaded(rect((3.5, 0), (11, 19), 5, sleeve, "line", 1.4),
                    rect((2, 0), (5, 20), 0, "shadow", opacity=0.45))
    shapes += [rect((2, 11), (14, 9), 3.5, glove, "line", 1.3)]
    if style in ("plate", "star", "magma"):
        shapes += [line([(3, 13.5), (15, 13.5)], "trim", 1.4)]
    return shapes


def hand(glove):
    return shaded(circle((8, 7.5), 5.6, glove, "line", 1.4),
                  circle((6, 9.5), 4.5, "shadow", opacity=0.5))


def pauldron(style, key):
    d = "M 2 14 Q 2 2 13 2 Q 24 2 24 14 Q 13 18 2 14 Z"
    shapes = shaded(path(d, key, "line", 1.5), ellipse((7, 12), (8, 8), "shadow"),
                    ellipse((15, 6), (4, 2.4), "light", opacity=0.8))
    if style in ("plate", "star"):
        shapes += [path("M 3 12 Q 13 16 23 12", stroke="trim", width=2)]
    elif style == "magma":
        shapes += [poly([(9, 4), (12, -6), (15, 4)], "accent", "line", 1.2)]
    elif style == "bone":
        shapes += [poly([(8, 4), (6, -6), (13, 3)], "base", "line", 1.2),
                   poly([(14, 3), (19, -5), (19, 5)], "base", "line", 1.2)]
    elif style == "chain":
        shapes += [line([(4, 10), (22, 10)], "accent", 1)]
    return shapes


SETS = {
    #   name            palette    style     pants       sleeve   glove        boots        pauldron
    "TravelerTunic": ("cloth", "tunic", "accent", "base", "accent", "accentDark", "base"),
    "LeatherArmor": ("leather", "leather", "accentDark", "base", "accent", "accent", "base"),
    "ChainMail": ("chain", "chain", "trim", "base", "accent", "trim", "base"),
    "KnightPlate": ("knight", "plate", "shadow", "base", "base", "base", "base"),
    "MageRobe": ("robe", "robe", "shadow", "base", "accent", "shadow", "base"),
    "BoneArmor": ("bone", "bone", "accent", "base", "base", "accent", "base"),
    "MagmaPlate": ("magma", "magma", "shadow", "base", "base", "base", "base"),
    "StarPlate": ("star", "star", "shadow", "base", "base", "base", "base"),
}

# Where each armour piece sits in a standing body, for the composed set icon: joint (x, y above
# the feet, y negative) and the picture's pivot.
PIECE_CANVAS = {
    "0": ((26, 22), (13, 7)), "1": ((26, 22), (13, 7)),
    "2": ((18, 26), (9, 4)), "5": ((18, 26), (9, 4)),
    "3": ((18, 24), (9, 3)), "6": ((18, 24), (9, 3)),
    "4": ((16, 16), (8, 2)), "10": ((16, 16), (8, 2)),
    "7": ((28, 52), (12, 4)), "9": ((28, 52), (12, 4)),
    "8": ((46, 18), (23, 9)), "11": ((52, 62), (26, 30)),
}
BACK = {"0", "2", "3", "4", "7"}

for name, (palette, style, pants, sleeve, glove, boots, shoulder) in SETS.items():
    PALETTES[palette + "Back"] = darker(PALETTES[palette])
    add("Parts", picture("Parts/Boot/" + name, (28, 52), (12, 4), palette, boot(style, boots)))
    pieces = {
        "0": pauldron(style, shoulder), "1": pauldron(style, shoulder),
        "2": upper_arm(sleeve), "5": upper_arm(sleeve),
        "3": forearm(sleeve, glove, style), "6": forearm(sleeve, glove, style),
        "4": hand(glove), "10": hand(glove),
        "7": leg(pants) + [use("Parts/Boot/" + name)],
        "9": leg(pants) + [use("Parts/Boot/" + name)],
        "8": belt(style), "11": torso(style),
    }
    for index, shapes in pieces.items():
        size, pivot = PIECE_CANVAS[index]
        pal_name = palette + "Back" if index in BACK else palette
        add("Armor", picture("Character/Armor/%s/%s" % (name, index), size, pivot, pal_name,
                             shapes, outline=1.4))


def placed(picture_name, index, at):
    size, pivot = PIECE_CANVAS[index]
    return use(picture_name, transform=tr(at[0] - pivot[0], at[1] - pivot[1]))


def armor_icons(name):
    base = "Character/Armor/%s/" % name
    body = [placed(base + "2", "2", (-15, -80)), placed(base + "0", "0", (-15, -81)),
            placed(base + "11", "11", (0, -65)), placed(base + "8", "8", (0, -45)),
            placed(base + "5", "5", (15, -80)), placed(base + "1", "1", (15, -81))]
    # The body box x -26..26, y -95..-34 into the icon.
    icons = {
        "Armor": [group(body, transform={"translate": [32, 32 + 66 * 0.9], "scale": 0.9})],
        "Vest": [use(base + "11", fit=(6, 4, 52, 56))],
        "Pauldrons": [use(base + "0", fit=(1, 14, 31, 31)), use(base + "1", fit=(32, 14, 31, 31))],
        "Gloves": [group([placed(base + "6", "6", (0, 0)), placed(base + "10", "10", (0, 15))],
                         transform={"translate": [32, 6], "scale": 2.1, "rotate": -20,
                                    "origin": [0, 12]}),
                   ],
        "Belt": [use(base + "8", fit=(3, 18, 58, 28))],
        "Boots": [use("Parts/Boot/" + name, fit=(2, 12, 34, 44), palette=SETS[name][0] + "Back"),
                  use("Parts/Boot/" + name, fit=(24, 10, 36, 46))],
    }
    for marker, shapes in icons.items():
        add("Icons", picture("Character/Icons/%s/%s" % (marker, name), (64, 64), (32, 32),
                             SETS[name][0], shapes, outline=1.3))


for name in SETS:
    armor_icons(name)

# ---------------------------------------------------------------- weapons


def sword(blade, guard, grip, curved=False, length=56, width=9, flame=False, fuller=True):
    top = 62 - length
    if curved:
        d = ("M %g 62 L %g %g Q %g %g %g %g Q %g %g %g 62 Z" %
             (15 - width / 2, 15 - width / 2, 34, 15 - width / 2 - 2, top + 10, 15 + width,
              top, 15 + width, top + 20, 15 + width / 2))
    elif flame:
        d = ("M %g 62 Q %g %g %g %g Q %g %g %g %g Q %g %g 15 %g Q %g %g %g %g Q %g %g %g %g "
             "Q %g %g %g 62 Z" % (15 - width / 2, 15 - width, 48, 15 - width / 2 + 1, 38,
                                  15 - width * 0.9, 28, 15 - width / 2, 20, 14, top + 6, top,
                                  17, top + 8, 15 + width / 2, 22, 15 + width, 32,
                                  15 + width / 2, 42, 15 + width, 52, 15 + width / 2))
    else:
        d = ("M %g 62 L %g %g L 15 %g L %g %g L %g 62 Z" %
             (15 - width / 2, 15 - width / 2, top + 8, top, 15 + width / 2, top + 8,
              15 + width / 2))
    shapes = shaded(path(d, blade, "line", 1.5),
                    rect((15, top - 2), (12, length + 4), 0, "shadow", opacity=0.9),
                    line([(13, 58), (13, top + 10)], "light", 1.6) if fuller else None)
    shapes += [rect((12, 62), (6, 14), 2.5, grip, "line", 1.3),
               line([(12.5, 66), (17.5, 67)], "accentDark", 1), line([(12.5, 70), (17.5, 71)],
                                                                   "accentDark", 1),
               rect((4, 59), (22, 5), 2.5, guard, "line", 1.4),
               circle((15, 78.5), 3.4, guard, "line", 1.3)]
    return shapes


ONE_HANDED = {
    "ApprenticeSword": ("steel", sword("base", "accent", "accent", length=44, width=8)),
    "IronSword": ("steel", sword("base", "trim", "accent", length=54, width=9)),
    "Scimitar": ("steel", sword("base", "trim", "accentDark", curved=True, length=52, width=7,
                                fuller=False)),
    "BoneBlade": ("bone", sword("base", "accent", "accentDark", length=50, width=10, fuller=False)
                  + [poly([(19.5, 40), (24, 36), (19.5, 34)], "base", "line", 1.2),
                     poly([(10.5, 28), (6, 24), (10.5, 22)], "base", "line", 1.2)]),
    "FlameSword": ("flame", sword(grad((15, 62), (15, 8), ["accentDark", "accent", "trim"]),
                                  "accentDark", "#4A2A2A", flame=True, length=56, width=10,
                                  fuller=False)),
    "StarfallSword": ("star", sword(grad((15, 62), (15, 4), ["base", "#BFE8FF", "base"]), "trim",
                                    "accent", length=58, width=10)
                      + [circle((15, 61.5), 2.2, "accent", "line", 1)]),
}


def staff(head, wood="accent", woodDark="accentDark"):
    shaft = [rect((17, 26), (6, 90), 3, wood, "line", 1.4),
             line([(18.5, 30), (18.5, 112)], woodDark, 1.4),
             rect((15.5, 76), (9, 10), 2.5, "trim", "line", 1.2)]
    return shaft + head


STAFFS = {
    "OakStaff": ("wood", staff([circle((20, 24), 9, "base", "line", 1.5),
                                circle((18, 22), 4, "light"),
                                ellipse((31, 18), (6, 3), "#6FB04A", "line", 1.2),
                                ellipse((9, 14), (5, 2.6), "#6FB04A", "line", 1.2)],
                               "base", "shadow")),
    "CrystalStaff": ("crystal", staff([path("M 13 26 Q 20 18 27 26 L 24 30 L 16 30 Z", "trim",
                                            "line", 1.3),
                                       poly([(20, 2), (28, 14), (20, 28), (12, 14)], "base", "line",
                                            1.5),
                                       poly([(20, 2), (20, 28), (12, 14)], "shadow"),
                                       line([(22, 9), (24, 14)], "light", 1.8)])),
    "VineStaff": ("vine", staff([path("M 20 30 C 4 22 8 4 20 6 C 32 8 30 22 22 20", stroke="line",
                                      width=5.4),
                                 path("M 20 30 C 4 22 8 4 20 6 C 32 8 30 22 22 20",
                                      stroke="base", width=3.2),
                                 circle((21, 15), 5, "trim", "line", 1.2),
                                 circle((21, 15), 2, "#FFE04A"),
                                 ellipse((8, 30), (5, 2.6), "base", "line", 1.1)],
                                "accent", "accentDark")),
    "NecroStaff": ("necro", staff([circle((20, 16), 13, "accent", opacity=0.35),
                                   path("M 11 16 Q 11 4 20 4 Q 29 4 29 16 L 26 20 L 26 25 "
                                        "L 14 25 L 14 20 Z", "trim", "line", 1.4),
                                   circle((16, 15), 2.8, "base"), circle((24, 15), 2.8, "base"),
                                   circle((16, 15), 1, "accent"), circle((24, 15), 1, "accent"),
                                   line([(16, 22), (24, 22)], "base", 1)],
                                  "base", "shadow")),
    "InfernoStaff": ("inferno", staff([path("M 10 26 Q 20 30 30 26 L 28 18 L 12 18 Z", "base",
                                            "line", 1.4),
                                       circle((20, 14), 13, "accent", opacity=0.3),
                                       path("M 20 0 Q 30 12 26 20 Q 20 26 14 20 Q 10 12 20 0 Z",
                                            grad((20, 0), (20, 24), ["trim", "accent"]),
                                            "line", 1.3),
                                       circle((20, 18), 3.4, "#FFF4C0")],
                                      "base", "shadow")),
    "AstralStaff": ("astral", staff([path("M 20 30 Q 6 24 8 10 Q 14 24 28 22 Z", "accent",
                                          "line", 1.4),
                                     circle((20, 14), 11, "trim", opacity=0.3),
                                     path("M 22 4 l 2.2 5 5.4 0.6 -4 3.6 1.2 5.4 -4.8 -2.8 "
                                          "-4.8 2.8 1.2 -5.4 -4 -3.6 5.4 -0.6 Z", "trim",
                                          "line", 1.2)],
                                    "base", "shadow")),
}

for name, (palette, shapes) in ONE_HANDED.items():
    add("Weapons", picture("Character/MeleeWeapon1H/" + name, (30, 86), (15, 70), palette,
                           shapes, 1.3))
for name, (palette, shapes) in STAFFS.items():
    add("Weapons", picture("Character/MeleeWeapon1H/" + name, (40, 120), (20, 81), palette,
                           shapes, 1.3))


def long_handle(top, bottom, wood="accent"):
    return [rect((27, top), (6, bottom - top), 3, wood, "line", 1.4),
            line([(28.5, top + 4), (28.5, bottom - 4)], "accentDark", 1.2),
            rect((25.5, 92), (9, 16), 3, "accentDark", "line", 1.2)]


TWO_HANDED = {
    "WoodcutterAxe": ("steel", long_handle(20, 124) +
                      shaded(path("M 30 22 Q 52 12 56 28 Q 58 44 56 56 Q 50 46 30 44 Z", "base",
                                  "line", 1.5),
                             path("M 30 34 Q 46 34 56 50 L 56 60 L 30 60 Z", "shadow"),
                             path("M 52 20 Q 56 34 54 52", stroke="light", width=2))),
    "WarHammer": ("steel", long_handle(22, 124) +
                  shaded(rect((8, 10), (44, 24), 4, "base", "line", 1.6),
                         rect((8, 24), (44, 12), 0, "shadow"),
                         rect((12, 13), (30, 3), 1.5, "light")) +
                  [rect((24, 6), (12, 32), 3, "trim", "line", 1.4)]),
    "Greatsword": ("steel", shaded(path("M 23 86 L 23 16 L 30 4 L 37 16 L 37 86 Z", "base",
                                        "line", 1.6),
                                   rect((30, 0), (10, 90), 0, "shadow", opacity=0.9),
                                   line([(28, 82), (28, 18)], "light", 2)) +
                   [rect((10, 84), (40, 7), 3.5, "trim", "line", 1.5),
                    rect((26.5, 90), (7, 26), 3, "accent", "line", 1.4),
                    circle((30, 119), 4.2, "trim", "line", 1.3)]),
    "ReaperScythe": ("dark", long_handle(10, 126, "shadow") +
                     shaded(path("M 31 14 Q 4 2 -2 34 Q 12 16 31 24 Z", "#C9CCD3", "line", 1.5),
                            path("M 31 20 Q 10 14 -2 34 L 31 34 Z", "#8E93A0"),
                            path("M 26 10 Q 10 8 2 24", stroke="#FFFFFF", width=1.4)) +
                     [circle((30, 16), 4, "accent", "line", 1.3)]),
    "DragonAxe": ("dragon", long_handle(10, 124) +
                  shaded(path("M 30 18 Q 54 4 58 30 Q 58 48 52 58 Q 46 44 30 42 Z", "base",
                              "line", 1.5), path("M 30 34 Q 48 36 58 50 L 58 60 L 30 60 Z",
                                                  "shadow")) +
                  shaded(path("M 30 18 Q 6 4 2 30 Q 2 48 8 58 Q 14 44 30 42 Z", "base", "line",
                              1.5), path("M 30 34 Q 12 36 2 50 L 2 60 L 30 60 Z", "shadow")) +
                  [poly([(30, 2), (35, 14), (30, 46), (25, 14)], "accent", "line", 1.4),
                   circle((30, 30), 4, "trim", "line", 1.2)]),
    "StarBreaker": ("star", shaded(path("M 20 86 L 18 24 L 30 0 L 42 24 L 40 86 Z",
                                        grad((30, 86), (30, 0), ["base", "#BFE8FF", "base"]),
                                        "line", 1.6),
                                   rect((30, 0), (14, 90), 0, "shadow", opacity=0.7),
                                   line([(30, 80), (30, 14)], "accent", 2.4)) +
                    [path("M 6 82 Q 30 92 54 82 L 50 90 Q 30 98 10 90 Z", "trim", "line", 1.5),
                     path("M 30 74 l 3 6 6.5 0.8 -4.8 4.4 1.4 6.4 -6 -3.4 -6 3.4 1.4 -6.4 -4.8 "
                          "-4.4 6.5 -0.8 Z", "accent", "line", 1),
                     rect((26.5, 94), (7, 22), 3, "accent", "line", 1.4),
                     circle((30, 119), 4.2, "trim", "line", 1.3)]),
}
for name, (palette, shapes) in TWO_HANDED.items():
    add("Weapons", picture("Character/MeleeWeapon2H/" + name, (60, 130), (30, 100), palette,
                           shapes, 1.3))

# Bows: upright, grip at the pivot, the string behind (left), the arrow pointing forward.
BOW_SIZE, BOW_PIVOT = (72, 116), (36, 58)


def bow_limbs(reach, bulge, key, recurve=False):
    top, bottom = 58 - reach, 58 + reach
    if recurve:
        d = "M 26 %g Q 34 %g 32 %g Q %g 58 32 %g Q 34 %g 26 %g" % (
            top, top + 2, top + 14, 36 + bulge, bottom - 14, bottom - 2, bottom)
    else:
        d = "M 26 %g Q %g 58 26 %g" % (top, 40 + bulge * 1.6, bottom)
    return [path(d, stroke="line", width=7.4), path(d, stroke=key, width=4.6),
            path(d, stroke="light", width=1.2, opacity=0.7)]


BOWS = {
    "HunterBow": ("wood", 40, 10, False, []),
    "Longbow": ("wood", 50, 10, False, []),
    "CompositeBow": ("leather", 44, 8, True, [circle((26, 14), 2.4, "trim", "line", 1),
                                               circle((26, 102), 2.4, "trim", "line", 1)]),
    "BoneBow": ("bone", 44, 10, True, [poly([(30, 26), (38, 22), (32, 32)], "base", "line", 1),
                                       poly([(30, 90), (38, 94), (32, 84)], "base", "line", 1)]),
    "PhoenixBow": ("gold", 46, 12, True, [path("M 27 14 q -10 -6 -14 -14 q 10 2 16 10 Z",
                                                "accent", "line", 1),
                                           path("M 27 102 q -10 6 -14 14 q 10 -2 16 -10 Z",
                                                "accent", "line", 1)]),
    "StarBow": ("star", 48, 12, True, [path("M 44 52 l 2 4.6 5 0.5 -3.7 3.3 1.1 4.9 -4.4 -2.6 "
                                             "-4.4 2.6 1.1 -4.9 -3.7 -3.3 5 -0.5 Z", "trim",
                                             "line", 1)]),
}
for name, (palette, reach, bulge, recurve, extra) in BOWS.items():
    top, bottom = 58 - reach, 58 + reach
    limbs = bow_limbs(reach, bulge, "base", recurve) + extra
    grip_x = 40 + bulge * 0.8 if not recurve else 34 + bulge * 0.5
    limbs += [rect((grip_x - 4.5, 51), (9, 14), 3, "accent", "line", 1.3)]
    arrow = [line([(22, 58), (66, 58)], "line", 3.6), line([(22, 58), (66, 58)], "#C9A46A", 2),
             poly([(63, 54), (71, 58), (63, 62)], "#C9CCD3", "line", 1.2),
             poly([(20, 58), (26, 53), (30, 53), (26, 58)], "#E8E0D8", "line", 1),
             poly([(20, 58), (26, 63), (30, 63), (26, 58)], "#E8E0D8", "line", 1)]
    string = [line([(26, top), (26, bottom)], "#F2ECDC", 1.3)]
    base = "Character/Bow/%s/" % name
    add("Weapons", picture(base + "0", BOW_SIZE, BOW_PIVOT, palette, arrow, 1.0))
    add("Weapons", picture(base + "1", BOW_SIZE, BOW_PIVOT, palette, limbs, 1.2))
    add("Weapons", picture(base + "2", BOW_SIZE, BOW_PIVOT, palette, string, 0.6))

# ---------------------------------------------------------------- shields

KITE = "M 8 8 Q 23 2 38 8 Q 40 34 23 50 Q 6 34 8 8 Z"
SQUARE = "M 6 6 L 40 6 L 40 30 Q 40 44 23 50 Q 6 44 6 30 Z"
SHIELDS = {
    "WoodenBuckler": ("wood", shaded(circle((23, 26), 19, "base", "line", 1.6),
                                     circle((15, 32), 18, "shadow")) +
                      [line([(12, 12), (12, 40)], "accentDark", 1.2),
                       line([(23, 7), (23, 45)], "accentDark", 1.2),
                       line([(34, 12), (34, 40)], "accentDark", 1.2),
                       circle((23, 26), 19, None, "trim", 2.6),
                       circle((23, 26), 6, "trim", "line", 1.4), circle((21.5, 24.5), 2, "#FFFFFF",
                                                                        opacity=0.7)]),
    "IronShield": ("steel", shaded(path(SQUARE, "base", "line", 1.6),
                                   ellipse((12, 30), (14, 26), "shadow"),
                                   ellipse((30, 14), (6, 4), "light")) +
                   [path(SQUARE, None, "shadow", 2.4, transform=tr(0, 0, scale=0.86,
                                                                   origin=[23, 26])),
                    circle((23, 24), 4.5, "trim", "line", 1.3)] +
                   [circle(p, 1.4, "light") for p in [(10, 10), (36, 10), (10, 30), (36, 30)]]),
    "KiteShield": ("knight", shaded(path(KITE, "base", "line", 1.6),
                                    ellipse((12, 30), (12, 26), "shadow")) +
                   [path(KITE, "accent", transform=tr(0, 0, scale=0.78, origin=[23, 24])),
                    rect((20.5, 8), (5, 38), 1.5, "trim"), rect((10, 19), (26, 5), 1.5, "trim"),
                    path(KITE, None, "trim", 2, transform=tr(0, 0, scale=0.9, origin=[23, 24]))]),
    "BoneShield": ("bone", shaded(circle((23, 26), 19, "base", "line", 1.6),
                                  circle((15, 32), 18, "shadow")) +
                   [ellipse((23, 24), (10, 9), "accent", opacity=0.25),
                    circle((19, 23), 3.4, "accent"), circle((28, 23), 3.4, "accent"),
                    poly([(23, 27), (21, 31), (25, 31)], "accent"),
                    line([(18, 35), (28, 35)], "accent", 1.6)] +
                   [poly([(23 + 19 * math.cos(a), 26 + 19 * math.sin(a)),
                          (23 + 25 * math.cos(a + 0.12), 26 + 25 * math.sin(a + 0.12)),
                          (23 + 19 * math.cos(a + 0.3), 26 + 19 * math.sin(a + 0.3))],
                         "base", "line", 1.1) for a in [i * math.pi / 3 for i in range(6)]]),
    "DragonShield": ("dragon", shaded(path(KITE, "base", "line", 1.6),
                                      ellipse((12, 30), (12, 26), "shadow")) +
                     [path("M %g %g q 4 5 8 0" % (11 + 8 * i + (j % 2) * 4, 14 + 7 * j),
                           stroke="shadow", width=1.4) for j in range(4) for i in range(3)] +
                     [path(KITE, None, "accent", 2.4, transform=tr(0, 0, scale=0.92,
                                                                   origin=[23, 24])),
                      ellipse((23, 22), (5, 7), "trim", "line", 1.2),
                      ellipse((23, 22), (1.4, 5), "#2B1D26")]),
    "StarAegis": ("star", shaded(path(SQUARE, "base", "line", 1.6),
                                 ellipse((12, 30), (14, 26), "shadow")) +
                  [path(SQUARE, "accent", transform=tr(0, 0, scale=0.74, origin=[23, 26])),
                   path(SQUARE, None, "trim", 2.6, transform=tr(0, 0, scale=0.88,
                                                                origin=[23, 26])),
                   path("M 23 14 l 3.2 6.6 7.2 0.9 -5.3 5 1.4 7.1 -6.5 -3.6 -6.5 3.6 1.4 -7.1 "
                        "-5.3 -5 7.2 -0.9 Z", "trim", "line", 1.2)]),
}
for name, (palette, shapes) in SHIELDS.items():
    add("Weapons", picture("Character/Shield/" + name, (46, 54), (23, 26), palette, shapes, 1.4))

# ---------------------------------------------------------------- capes

CAPE = "M 22 3 L 44 3 Q 50 40 54 70 Q 30 78 6 72 Q 12 40 22 3 Z"
TATTERED = ("M 22 3 L 44 3 Q 50 40 54 70 L 47 66 L 42 74 L 35 68 L 28 76 L 21 68 L 14 75 "
            "L 6 72 Q 12 40 22 3 Z")
WING = ("M 22 3 L 44 3 Q 52 40 56 66 Q 50 62 45 70 Q 40 62 33 72 Q 27 62 20 70 Q 14 62 4 68 "
        "Q 12 40 22 3 Z")
CAPES = {
    "TravelCloak": ("travel", CAPE, [path("M 20 8 Q 33 16 46 8", stroke="accent", width=3)]),
    "RedCape": ("red", CAPE, [circle((40, 6), 4, "accent", "line", 1.2)]),
    "ShadowCloak": ("shadowCloth", TATTERED, [path("M 22 6 Q 33 12 44 6", stroke="accent",
                                                   width=2.4)]),
    "DragonCape": ("dragon", WING, [line([(33, 6), (33, 68)], "shadow", 2),
                                    line([(33, 6), (18, 66)], "shadow", 2),
                                    line([(33, 6), (48, 64)], "shadow", 2),
                                    circle((40, 6), 4, "trim", "line", 1.2)]),
    "GalaxyCape": ("galaxy", CAPE, [circle(p, r, "accentDark") for p, r in
                                    [((20, 30), 1.4), ((30, 50), 1.8), ((42, 36), 1.2),
                                     ((16, 58), 1.2), ((46, 60), 1.6), ((28, 22), 1)]] +
                   [path("M 36 42 l 1.5 3 3.3 0.4 -2.4 2.3 0.6 3.3 -3 -1.6 -3 1.6 0.6 -3.3 "
                         "-2.4 -2.3 3.3 -0.4 Z", "accent"),
                    circle((40, 6), 4, "accent", "line", 1.2)]),
}
for name, (palette, d, extra) in CAPES.items():
    shapes = shaded(path(d, "base", "line", 1.6), path(d, "shadow", transform=tr(-8, 0)),
                    path("M 40 8 Q 46 40 48 66", stroke="light", width=3, opacity=0.6)) + extra
    add("Capes", picture("Character/Cape/" + name, (60, 80), (33, 4), palette, shapes, 1.4))

# ---------------------------------------------------------------- icons

ICON = (64, 64)


def icon(marker, name, palette, shapes):
    add("Icons", picture("Character/Icons/%s/%s" % (marker, name), ICON, (32, 32), palette,
                         shapes, outline=1.3))


def head_view(centre, scale):
    """Maps the head frame so that head point `centre` lands on the icon's middle."""
    return {"translate": [32 - (CX + centre[0]) * scale, 32 - (CY + centre[1]) * scale],
            "scale": scale}


HEAD = "Character/Head/HumanHead"
for name in HELMETS:
    icon("Helmet", name, "skin", [group([use(HEAD), use("Character/Helmet/" + name)],
                                        transform=head_view((0, -14), 0.5))])
for name in HAIR:
    icon("Hair", name, "skin", [group([use(HEAD), use("Character/Eyes/RoundEyes",
                                                      palette="hairIcon"),
                                       use("Character/Hair/" + name, palette="hairIcon")],
                                      transform=head_view((-6, 2), 0.44))])
for name in BEARDS:
    icon("Beard", name, "skin", [group([use(HEAD), use("Character/Beard/" + name,
                                                       palette="hairIcon")],
                                       transform=head_view((4, 12), 0.62))])
FACE_PARTS = [("Eyes", EYES, "eyeIcon", (2, 4), 0.84), ("Eyebrows", BROWS, None, (2, 2), 0.84),
              ("Mouth", MOUTHS, None, (2, 6), 0.84), ("Ears", EARS, None, (-6, -2), 0.7),
              ("Mask", MASKS, None, (4, 4), 0.7), ("Glasses", GLASSES, None, (2, 4), 0.84)]
for marker, parts, palette, centre, scale in FACE_PARTS:
    for name in parts:
        icon(marker, name, "skin", [group([use(HEAD), use("Character/%s/%s" % (marker, name),
                                                          palette=palette)],
                                          transform=head_view(centre, scale))])
for name in ONE_HANDED:
    icon("MeleeWeapon1H", name, ONE_HANDED[name][0],
         [use("Character/MeleeWeapon1H/" + name, fit=(-8, -8, 80, 80),
              transform=tr(0, 0, rotate=45, origin=[32, 32]))])
for name in STAFFS:
    icon("MeleeWeapon1H", name, STAFFS[name][0],
         [use("Character/MeleeWeapon1H/" + name, fit=(-10, -10, 84, 84),
              transform=tr(0, 0, rotate=45, origin=[32, 32]))])
for name in TWO_HANDED:
    icon("MeleeWeapon2H", name, TWO_HANDED[name][0],
         [use("Character/MeleeWeapon2H/" + name, fit=(-10, -10, 84, 84),
              transform=tr(0, 0, rotate=45, origin=[32, 32]))])
for name in BOWS:
    base = "Character/Bow/%s/" % name
    icon("Bow", name, BOWS[name][0],
         [group([use(base + "2"), use(base + "1"), use(base + "0")],
                transform={"translate": [32 - 46 * 0.6, 32 - 58 * 0.6], "scale": 0.6,
                           "rotate": 0})])
for name in SHIELDS:
    icon("Shield", name, SHIELDS[name][0], [use("Character/Shield/" + name, fit=(6, 5, 52, 54))])
for name in CAPES:
    icon("Cape", name, CAPES[name][0], [use("Character/Cape/" + name, fit=(5, 3, 54, 58))])
add("Icons", picture("Character/Icons/None", ICON, (32, 32), "none",
                     [circle((32, 32), 20, None, "base", 6),
                      line([(18, 46), (46, 18)], "base", 6)], outline=1.3))

# ---------------------------------------------------------------- write


def prefixed(node):
    """Palette names get the book's prefix so that other art folders may use plain ones."""
    if isinstance(node, list):
        return [prefixed(item) for item in node]
    if not isinstance(node, dict):
        return node
    out = {key: prefixed(value) for key, value in node.items()}
    if out.get("palette"):
        out["palette"] = PREFIX + out["palette"]
    return out


PREFIX = "Character."


# ---------------------------------------------------------------- companion looks

COMPANIONS = {
    # name: weapon kind, weapon, shield, armour, helmet, hair, hair colour, beard, eyes, eye colour,
    #       brows, mouth, ears, cape, mask, glasses
    "Ailin": ("Melee1H", "IronSword", "WoodenBuckler", "LeatherArmor", None, "Ponytail",
              (0.55, 0.27, 0.14), None, "BrightEyes", (0.36, 0.7, 0.35), "ArchedBrows",
              "SmileMouth", "HumanEars", "TravelCloak", None, None),
    "Moyan": ("Firearm1H", "CrystalStaff", None, "MageRobe", "WizardHat", "ShortHair",
              (0.16, 0.16, 0.22), None, "NarrowEyes", (0.45, 0.5, 0.95), "FlatBrows",
              "FlatMouth", "HumanEars", None, None, "RoundGlasses"),
    "Fengge": ("Bow", "HunterBow", None, "TravelerTunic", "LeatherHood", "LongHair",
               (0.95, 0.82, 0.45), None, "RoundEyes", (0.3, 0.8, 0.5), "ArchedBrows",
               "SmileMouth", "ElfEars", "TravelCloak", None, None),
    "Bailu": ("Firearm1H", "OakStaff", None, "MageRobe", None, "LongHair", (0.96, 0.96, 1.0),
              None, "BrightEyes", (0.55, 0.75, 1.0), "ArchedBrows", "SmileMouth", "HumanEars",
              None, None, None),
    "Tieshan": ("Melee2H", "WoodcutterAxe", None, "ChainMail", None, "Mohawk",
                (0.62, 0.2, 0.1), "FullBeard", "SternEyes", (0.5, 0.6, 0.7), "SharpBrows",
                "FlatMouth", "HumanEars", "RedCape", None, None),
    "Zichen": ("Firearm1H", "AstralStaff", None, "MageRobe", "StarCrown", "SilverHair",
               (0.55, 0.4, 0.85), None, "SternEyes", (0.75, 0.5, 1.0), "SharpBrows",
               "FlatMouth", "HumanEars", "GalaxyCape", None, "Monocle"),
    "Qinglan": ("Bow", "CompositeBow", None, "LeatherArmor", None, "ShortHair",
                (0.2, 0.45, 0.4), None, "NarrowEyes", (0.3, 0.85, 0.75), "SharpBrows",
                "FlatMouth", "PointedEars", "ShadowCloak", "BanditMask", None),
    "Selina": ("Firearm1H", "CrystalStaff", None, "KnightPlate", None, "LongHair",
               (0.98, 0.8, 0.35), None, "BrightEyes", (0.3, 0.55, 1.0), "ArchedBrows",
               "SmileMouth", "HumanEars", "RedCape", None, None),
}


def companion_look(weapon_kind, weapon, shield, armor, helmet, hair, hair_color, beard, eyes,
                   eye_color, brows, mouth, ears, cape, mask, glasses):
    bow = weapon_kind == "Bow"
    face = {"eyebrows": brows, "eyes": eyes, "mouth": mouth,
            "eyeColor": [*eye_color, 1.0]}
    return {
        "weaponType": weapon_kind, "fullHair": False, "showHelmet": helmet is not None,
        "expression": 0, "hairColor": [*hair_color, 1.0], "beardColor": [*hair_color, 1.0],
        "parts": {"Head": "HumanHead", "Helmet": helmet, "Shield": shield,
                  "MeleeWeapon": None if bow else weapon, "SecondaryMeleeWeapon": None,
                  "Cape": cape, "Hair": hair, "Beard": beard, "Ears": ears, "Earrings": None,
                  "Mask": mask, "Glasses": glasses},
        "armor": [armor] * 12,
        "bow": [weapon] * 3 if bow else [],
        "expressions": [dict(face, name="Default"),
                        dict(face, name="Angry", eyebrows="SharpBrows", mouth="FlatMouth"),
                        dict(face, name="Dead", mouth="FlatMouth")],
    }


def write_companions():
    folder = os.path.join(HERE, "..", "..", "CompanionJSON")
    os.makedirs(folder, exist_ok=True)
    for name, look in COMPANIONS.items():
        with open(os.path.join(folder, name + ".json"), "w", encoding="utf-8") as out:
            json.dump(companion_look(*look), out, ensure_ascii=False, indent=2)
            out.write("\n")


def main():
    palettes = {PREFIX + name: dict(entries) for name, entries in PALETTES.items()}
    books = dict(BOOKS, Palettes=[])
    for book, pictures in sorted(books.items()):
        data = {"pictures": prefixed(pictures)}
        if book == "Palettes":
            data = {"palettes": palettes, "pictures": []}
        with open(os.path.join(HERE, book + ".json"), "w", encoding="utf-8") as out:
            json.dump(data, out, ensure_ascii=False, separators=(",", ":"))
            out.write("\n")
    write_companions()
    print("%d pictures in %d files" % (sum(len(p) for p in BOOKS.values()), len(BOOKS)))


if __name__ == "__main__":
    main()
