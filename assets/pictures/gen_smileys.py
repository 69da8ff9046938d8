#!/usr/bin/env python3
"""Writes smiley00.svg ... smiley40.svg, the 41 faces of the records panel.

Each face is drawn in a 64 x 64 box and shown at 32 x 32 pixels, so the
features are drawn with thick strokes to stay readable at that size.
Only plain shapes, paths and gradients are used (SVG Tiny 1.2), so that
QSvgRenderer draws them exactly as a browser does.

Run from any folder:  python3 gen_smileys.py
"""

import math
import os

OUT = os.path.dirname(os.path.abspath(__file__))

DARK = "#3a2400"       # features
EDGE = "#9a6200"       # outline of the face
RED = "#e8243c"
PINK = "#ff7f8f"
BLUE = "#3aa0ff"
BLUE_EDGE = "#1a5fa8"
WHITE = "#ffffff"

# Face colours: (light centre, middle, edge, outline)
YELLOW = ("#fff7a8", "#ffd83a", "#f0a800", EDGE)
REDDISH = ("#ffc2a8", "#ff7a52", "#d8321e", "#7a1000")
GREEN = ("#eefcb8", "#b6e05a", "#6fae2a", "#3d6a10")
ICY = ("#f0fbff", "#a8dcff", "#4a9ee0", "#1a5088")
HOT = ("#ffe98a", "#ffa640", "#f05a1a", "#8a2a00")
DEVIL = ("#ff9a9a", "#e83a3a", "#a80e1a", "#5a0008")

CX, CY, R = 32, 33, 27


# ---------------------------------------------------------------- helpers

def f(v):
    """Number without useless decimals."""
    s = ("%.2f" % v).rstrip("0").rstrip(".")
    return "0" if s == "-0" else s


def stroke(d, w=3.5, color=DARK, fill="none", extra=""):
    return ('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" '
            'stroke-linecap="round" stroke-linejoin="round"%s/>'
            % (d, fill, color, f(w), extra))


def shape(d, fill=DARK, edge=None, w=1.5):
    if edge:
        return ('<path d="%s" fill="%s" stroke="%s" stroke-width="%s" '
                'stroke-linejoin="round"/>' % (d, fill, edge, f(w)))
    return '<path d="%s" fill="%s"/>' % (d, fill)


def circle(x, y, r, fill=DARK, edge=None, w=1.5, extra=""):
    s = '<circle cx="%s" cy="%s" r="%s" fill="%s"' % (f(x), f(y), f(r), fill)
    if edge:
        s += ' stroke="%s" stroke-width="%s"' % (edge, f(w))
    return s + extra + "/>"


def ellipse(x, y, rx, ry, fill=DARK, edge=None, w=1.5, extra=""):
    s = ('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"'
         % (f(x), f(y), f(rx), f(ry), fill))
    if edge:
        s += ' stroke="%s" stroke-width="%s"' % (edge, f(w))
    return s + extra + "/>"


def eyes(y=26, rx=3.6, ry=5.2, dx=9.5):
    return ellipse(CX - dx, y, rx, ry) + ellipse(CX + dx, y, rx, ry)


def eye_glints(y=24, dx=9.5):
    return (circle(CX - dx + 1.2, y - 1.6, 1.2, WHITE)
            + circle(CX + dx + 1.2, y - 1.6, 1.2, WHITE))


def eyes_with_glint(y=26):
    return eyes(y) + eye_glints(y - 0.5)


def white_eye(x, y, r, px, py, pr):
    return circle(x, y, r, WHITE, DARK, 2) + circle(px, py, pr)


def happy_closed(y=27, dx=9.5, w=3.5):
    """Eyes closed by joy: arcs open downwards (like ^ ^)."""
    out = ""
    for x in (CX - dx, CX + dx):
        out += stroke("M%s,%s Q%s,%s %s,%s" % (f(x - 5), f(y + 2), f(x), f(y - 5),
                                                f(x + 5), f(y + 2)), w)
    return out


def calm_closed(y=27, dx=9.5, w=3.2):
    """Eyes closed gently: arcs open upwards (sleep, kiss)."""
    out = ""
    for x in (CX - dx, CX + dx):
        out += stroke("M%s,%s Q%s,%s %s,%s" % (f(x - 5), f(y - 1), f(x), f(y + 4),
                                                f(x + 5), f(y - 1)), w)
    return out


def smile(y=40, depth=12, half=14, w=3.5):
    return stroke("M%s,%s Q%s,%s %s,%s" % (f(CX - half), f(y), f(CX), f(y + depth),
                                            f(CX + half), f(y)), w)


def frown(y=48, depth=9, half=12, w=3.5):
    return stroke("M%s,%s Q%s,%s %s,%s" % (f(CX - half), f(y), f(CX), f(y - depth),
                                            f(CX + half), f(y)), w)


def open_grin(top=38, bottom=56, half=16, teeth=True, tongue=True):
    d = ("M%s,%s L%s,%s Q%s,%s %s,%s Q%s,%s %s,%s Z"
         % (f(CX - half), f(top), f(CX + half), f(top),
            f(CX + half - 1), f(bottom), f(CX), f(bottom),
            f(CX - half + 1), f(bottom), f(CX - half), f(top)))
    out = shape(d, DARK)
    if tongue:
        out += ellipse(CX, bottom - 4, half * 0.5, 3.6, "#f0566a")
    if teeth:
        out += shape("M%s,%s L%s,%s L%s,%s Q%s,%s %s,%s Z"
                     % (f(CX - half + 2), f(top + 1.3), f(CX + half - 2), f(top + 1.3),
                        f(CX + half - 3), f(top + 5.5), f(CX), f(top + 6.5),
                        f(CX - half + 3), f(top + 5.5)), WHITE)
    return out


def brows(left, right, w=3.2):
    return stroke(left, w) + stroke(right, w)


def sad_brows():
    return brows("M16,19 L26,15.5", "M38,15.5 L48,19")


def drop(x, y, s=1.0, fill=BLUE, edge=BLUE_EDGE):
    """A tear or sweat drop whose tip is at (x, y)."""
    d = ("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z"
         % (f(x), f(y),
            f(x - 4.2 * s), f(y + 6 * s), f(x - 4.6 * s), f(y + 10.5 * s), f(x), f(y + 10.5 * s),
            f(x + 4.6 * s), f(y + 10.5 * s), f(x + 4.2 * s), f(y + 6 * s), f(x), f(y)))
    return shape(d, fill, edge, 1.2) + circle(x - 1.3 * s, y + 7.2 * s, 1.1 * s, "#d8f0ff")


def heart(x, y, s, fill=RED, edge="#8a0018"):
    d = ("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s Z"
         % (f(x), f(y + s * 0.95),
            f(x - s * 1.7), f(y - s * 0.05), f(x - s * 0.85), f(y - s * 1.3), f(x), f(y - s * 0.4),
            f(x + s * 0.85), f(y - s * 1.3), f(x + s * 1.7), f(y - s * 0.05), f(x), f(y + s * 0.95)))
    return shape(d, fill, edge, 1.2)


def star(x, y, ro, ri, fill, edge, w=1.4, rot=-90):
    pts = []
    for i in range(10):
        a = math.radians(rot + i * 36)
        r = ro if i % 2 == 0 else ri
        pts.append("%s,%s" % (f(x + r * math.cos(a)), f(y + r * math.sin(a))))
    return ('<polygon points="%s" fill="%s" stroke="%s" stroke-width="%s" '
            'stroke-linejoin="round"/>' % (" ".join(pts), fill, edge, f(w)))


def spiral(x, y, turns=2.2, rmax=6.0):
    pts = []
    n = int(turns * 24)
    for i in range(n + 1):
        t = i / n
        a = t * turns * 2 * math.pi
        r = 0.6 + t * (rmax - 0.6)
        pts.append("%s,%s" % (f(x + r * math.cos(a)), f(y + r * math.sin(a))))
    return ('<polyline points="%s" fill="none" stroke="%s" stroke-width="2.2" '
            'stroke-linecap="round" stroke-linejoin="round"/>' % (" ".join(pts), DARK))


def cheeks(y=39, dx=17, r=4.5, opacity="0.55"):
    return (ellipse(CX - dx, y, r, r * 0.7, PINK, extra=' fill-opacity="%s"' % opacity)
            + ellipse(CX + dx, y, r, r * 0.7, PINK, extra=' fill-opacity="%s"' % opacity))


# ---------------------------------------------------------------- faces
# Each entry: (name, colours, behind-the-face drawing, face drawing)

def faces():
    L = []

    def add(name, body, colours=YELLOW, behind=""):
        L.append((name, colours, behind, body))

    # 00 happy
    add("happy", eyes_with_glint() + smile())
    # 01 big grin
    add("big grin", eyes_with_glint(25) + open_grin(37, 55, 16, True, True))
    # 02 sad
    add("sad", sad_brows() + eyes(28) + eye_glints(27.5) + frown(49, 9, 11))
    # 03 surprised
    add("surprised",
        brows("M16,15 Q22,11 28,15", "M36,15 Q42,11 48,15")
        + white_eye(22.5, 26, 5.5, 22.5, 26, 2.6) + white_eye(41.5, 26, 5.5, 41.5, 26, 2.6)
        + ellipse(32, 46, 4.5, 5.8))
    # 04 wink
    add("wink",
        ellipse(22.5, 26, 3.6, 5.2) + circle(23.7, 24, 1.2, WHITE)
        + stroke("M36,27 Q41.5,22 47,27", 3.5)
        + stroke("M18,40 Q32,53 46,40", 3.5) + stroke("M16,38.5 L19.5,41.5", 2.5))
    # 05 laughing
    add("laughing", happy_closed(26) + open_grin(35, 57, 17, True, True)
        + brows("M16,17 L26,15", "M38,15 L48,17", 2.6))
    # 06 crying
    add("crying", sad_brows() + calm_closed(27)
        + shape("M20,51 Q32,35 44,51 Q32,46 20,51 Z", DARK)
        + drop(20.5, 31, 1.15) + drop(43.5, 31, 1.15))
    # 07 sleepy
    add("sleepy", calm_closed(29, 9.5, 3)
        + ellipse(32, 46, 3.2, 2.6)
        + stroke("M40,6 L48,6 L40,13 L48,13", 2.4)
        + stroke("M51,15 L56,15 L51,20 L56,20", 2.0),)
    # 08 cool with sunglasses
    add("cool",
        shape("M12,21 L30,21 Q30,34 21,34 Q12,34 12,21 Z", "#141414")
        + shape("M34,21 L52,21 Q52,34 43,34 Q34,34 34,21 Z", "#141414")
        + stroke("M9,20 L55,20", 3, "#141414")
        + stroke("M15.5,24 L19.5,24", 1.6, "#9ab8d8") + stroke("M37.5,24 L41.5,24", 1.6, "#9ab8d8")
        + stroke("M21,44 Q34,51 45,40", 3.5))
    # 09 angry
    add("angry",
        brows("M15,17 L28,24", "M49,17 L36,24", 4)
        + ellipse(23, 29, 3.4, 4.2) + ellipse(41, 29, 3.4, 4.2)
        + stroke("M20,49 Q32,40 44,49", 4),
        REDDISH)
    # 10 tongue out
    add("tongue out", eyes_with_glint()
        + shape("M25,42 L39,42 L39,51 Q39,58 32,58 Q25,58 25,51 Z", "#f0566a", "#9a2030", 1.5)
        + stroke("M32,45 L32,52", 1.6, "#9a2030")
        + stroke("M18,40 Q32,48 46,40", 3.5))
    # 11 in love
    add("in love", heart(22.5, 26, 6.2) + heart(41.5, 26, 6.2)
        + open_grin(39, 53, 13, False, True))
    # 12 confused
    add("confused",
        brows("M16,16 Q22,11 28,15", "M36,21 L47,20")
        + ellipse(22.5, 26, 3.8, 5.4) + ellipse(41.5, 27, 3, 3.8)
        + stroke("M19,46 Q22.5,41 26,46 Q29.5,51 33,46 Q36.5,41 40,46 Q43,50 45,47", 3)
        + stroke("M48,8.5 Q48,4 53,4 Q58,4 58,8.5 Q58,12 53,13.5 L53,16", 2.6, "#1a5fa8")
        + circle(53, 20, 1.7, "#1a5fa8"))
    # 13 nerd with glasses
    add("nerd",
        circle(22, 27, 8, "#e8f6ff", DARK, 2.6, ' fill-opacity="0.6"')
        + circle(42, 27, 8, "#e8f6ff", DARK, 2.6, ' fill-opacity="0.6"')
        + stroke("M30,27 Q32,24.5 34,27", 2.4) + stroke("M14,26 L7,23", 2.4) + stroke("M50,26 L57,23", 2.4)
        + circle(22, 28, 2.8) + circle(42, 28, 2.8)
        + shape("M19,40 Q32,53 45,40 Z", DARK)
        + '<rect x="27.4" y="40" width="4.4" height="5.6" rx="0.8" fill="#ffffff"/>'
        + '<rect x="32.2" y="40" width="4.4" height="5.6" rx="0.8" fill="#ffffff"/>')
    # 14 sick with a thermometer
    add("sick",
        stroke("M16,25 Q21,29 27,26", 3) + stroke("M37,26 Q43,29 48,25", 3)
        + stroke("M22,47 Q27,43 32,47 Q37,51 42,47", 3)
        + stroke("M34,47 L52,38", 5.5, "#8a8a8a")
        + stroke("M34,47 L52,38", 3.2, "#ffffff")
        + stroke("M45,41.5 L52,38", 1.6, RED)
        + circle(52.5, 37.5, 3, RED, "#8a0018", 1),
        GREEN)
    # 15 shocked (horror)
    add("shocked",
        stroke("M22,8 L22,14", 2.2, "#3a5fd0") + stroke("M27,7 L27,15", 2.2, "#3a5fd0")
        + stroke("M32,7 L32,15", 2.2, "#3a5fd0") + stroke("M37,7 L37,15", 2.2, "#3a5fd0")
        + stroke("M42,8 L42,14", 2.2, "#3a5fd0")
        + white_eye(22, 27, 7, 22, 27, 1.6) + white_eye(42, 27, 7, 42, 27, 1.6)
        + ellipse(32, 47, 6.5, 8.5) + ellipse(32, 51, 4, 3, "#f0566a"))
    # 16 kiss
    add("kiss", calm_closed(26)
        + stroke("M30,38 Q37,39.5 33,43 Q37,46.5 30,48", 3.2)
        + cheeks(36, 17, 4.2)
        + heart(49, 47, 4.4))
    # 17 devil
    add("devil",
        brows("M15,19 L28,25", "M49,19 L36,25", 3.6)
        + ellipse(23, 30, 3, 3.8, "#fff2a0") + ellipse(41, 30, 3, 3.8, "#fff2a0")
        + circle(23, 30.5, 1.6) + circle(41, 30.5, 1.6)
        + shape("M15,39 Q32,57 49,39 Q32,47 15,39 Z", "#2a0000")
        + shape("M19,42 L22,45.5 L24,43.2 Z", WHITE) + shape("M45,42 L42,45.5 L40,43.2 Z", WHITE),
        DEVIL,
        shape("M13,22 Q5,10 10,1 Q14,12 26,13 Z", "#5a0008", "#2a0000", 1.2)
        + shape("M51,22 Q59,10 54,1 Q50,12 38,13 Z", "#5a0008", "#2a0000", 1.2))
    # 18 angel
    add("angel", happy_closed(28) + smile(40, 10, 11) + cheeks(37)
        + ellipse(32, 6, 14, 3.8, "none", "#c08a00", 4.2)
        + ellipse(32, 6, 14, 3.8, "none", "#fff27a", 2))
    # 19 neutral
    add("neutral", eyes_with_glint() + stroke("M21,44 L43,44", 3.6))
    # 20 smirk
    add("smirk",
        brows("M16,19 L27,19", "M37,16 Q42,12.5 48,15")
        + ellipse(22.5, 27, 3.4, 4.4) + ellipse(41.5, 27, 3.4, 4.4)
        + stroke("M23,45 Q36,47 45,38", 3.5) + stroke("M43.5,36.5 L46.5,39.5", 2.4))
    # 21 tears of joy
    add("tears of joy", happy_closed(25) + open_grin(35, 56, 17, True, True)
        + drop(11, 20, 1.0) + drop(53, 20, 1.0))
    # 22 blushing
    add("blushing", cheeks(38, 16.5, 6, "0.8")
        + ellipse(23, 27, 3, 4) + ellipse(41, 27, 3, 4)
        + circle(23.9, 25.6, 1, WHITE) + circle(41.9, 25.6, 1, WHITE)
        + stroke("M25,43 Q32,48 39,43", 3.2))
    # 23 worried, sweating
    add("worried", sad_brows()
        + ellipse(22.5, 27, 3.4, 4.6) + ellipse(41.5, 27, 3.4, 4.6)
        + stroke("M20,47 Q26,43 32,45 Q38,47 44,43", 3.2)
        + drop(51, 7, 1.05))
    # 24 dizzy
    add("dizzy", spiral(22.5, 27) + spiral(41.5, 27)
        + stroke("M21,46 Q26.5,42 32,46 Q37.5,50 43,46", 3)
        + star(10, 10, 4.2, 1.9, "#ffe14a", "#b07800", 1.1)
        + star(54, 9, 3.4, 1.5, "#ffe14a", "#b07800", 1.1))
    # 25 knocked out
    add("knocked out",
        stroke("M18,22 L27,31 M27,22 L18,31", 3.4)
        + stroke("M37,22 L46,31 M46,22 L37,31", 3.4)
        + stroke("M21,44 Q27,41 33,44 Q38,47 43,43", 3.2)
        + shape("M34,45 L41,43.6 Q44,49 41,51.5 Q37,53 35.5,49 Z", "#f0566a", "#9a2030", 1.3))
    # 26 rolling eyes
    add("rolling eyes",
        white_eye(22.5, 26, 6, 22.5, 22.3, 2.6) + white_eye(41.5, 26, 6, 41.5, 22.3, 2.6)
        + stroke("M22,45 L40,42.5", 3.5))
    # 27 zipper mouth
    zip_ticks = "".join("M%s,41.6 L%s,46.4 " % (f(x), f(x)) for x in range(19, 46, 3))
    add("zipper mouth", eyes_with_glint()
        + stroke(zip_ticks, 1.5) + stroke("M17,44 L46,44", 2.6)
        + '<rect x="45.5" y="41" width="4.5" height="8" rx="1.4" fill="#c8c8c8" stroke="%s" '
          'stroke-width="1.4"/>' % DARK)
    # 28 mustache
    add("mustache",
        ellipse(22.5, 25, 3.2, 4.4) + ellipse(41.5, 25, 3.2, 4.4)
        + stroke("M26,48.5 Q32,52 38,48.5", 3)
        + shape("M32,39.5 Q24,33 16,39 Q12,42 9.5,37.5 Q10,47.5 22,45.5 Q28,44.5 32,42.5 "
                "Q36,44.5 42,45.5 Q54,47.5 54.5,37.5 Q52,42 48,39 Q40,33 32,39.5 Z",
                "#5a3000", "#2a1400", 1))
    # 29 party
    add("party", happy_closed(28) + open_grin(38, 54, 14, False, True)
        + '<polygon points="21,16 43,16 32,2.5" fill="#4f7cff" stroke="#1a2f8a" '
          'stroke-width="1.4" stroke-linejoin="round"/>'
        + stroke("M24.5,11.5 L39.5,11.5", 2.2, "#ffe14a") + stroke("M28,6.5 L36,6.5", 2.2, "#ffe14a")
        + circle(32, 3, 2.6, "#ff4fa0", "#8a0050", 1)
        + '<rect x="6" y="8" width="3.2" height="3.2" fill="#ff4fa0" transform="rotate(25 7.6 9.6)"/>'
        + '<rect x="53" y="12" width="3.2" height="3.2" fill="#22b060" transform="rotate(-20 54.6 13.6)"/>'
        + circle(10, 20, 1.8, "#22b060") + circle(55, 4, 1.8, "#4f7cff") + circle(58, 24, 1.5, "#ff4fa0"))
    # 30 cold
    add("cold",
        sad_brows() + ellipse(22.5, 27, 3.2, 4.4) + ellipse(41.5, 27, 3.2, 4.4)
        + '<rect x="17" y="39" width="30" height="11" rx="3.5" fill="#ffffff" stroke="%s" '
          'stroke-width="2.2"/>' % DARK
        + '<polyline points="17.5,44.5 21,41.5 24.5,47.5 28,41.5 31.5,47.5 35,41.5 38.5,47.5 42,41.5 46.5,44.5" '
          'fill="none" stroke="%s" stroke-width="1.6" stroke-linejoin="round"/>' % DARK
        + shape("M10,17 L14,17 L12,24 Z", "#dff4ff", "#4a9ee0", 1)
        + shape("M50,17 L54,17 L52,22 Z", "#dff4ff", "#4a9ee0", 1),
        ICY)
    # 31 hot
    add("hot",
        stroke("M16,27 L27,27", 3.2) + stroke("M37,27 L48,27", 3.2)
        + ellipse(22, 29.5, 2.6, 2.2) + ellipse(42, 29.5, 2.6, 2.2)
        + open_grin(38, 52, 11, False, False)
        + shape("M27,45 L37,45 L37,54 Q37,60 32,60 Q27,60 27,54 Z", "#f0566a", "#9a2030", 1.4)
        + drop(8.5, 30, 0.95) + drop(55.5, 30, 0.95) + drop(47, 5, 0.8),
        HOT)
    # 32 pirate
    add("pirate",
        stroke("M9,18 L55,32", 2.4, "#141414")
        + brows("M15,18.5 L27,21", "M37,19 L48,18", 3)
        + ellipse(22.5, 28, 3.4, 4.4) + circle(23.6, 26.6, 1.1, WHITE)
        + ellipse(42, 28, 7.5, 6.5, "#141414")
        + shape("M18,41 Q32,52 46,41 Q32,46 18,41 Z", DARK)
        + '<rect x="34" y="43.5" width="3.6" height="3.8" fill="#ffc800"/>')
    # 33 clown
    add("clown",
        stroke("M17,43 Q32,58 47,43", 5, "#e01e30")
        + shape("M22.5,17 L20.5,21 L22.5,25 L24.5,21 Z", "#2a6ae8")
        + shape("M41.5,17 L39.5,21 L41.5,25 L43.5,21 Z", "#2a6ae8")
        + ellipse(22.5, 30, 3, 3.8) + ellipse(41.5, 30, 3, 3.8)
        + circle(32, 38, 5.5, "#ff2a3a", "#8a0010", 1.5) + circle(30.3, 36.2, 1.5, "#ffb0b0"),
        YELLOW,
        circle(9, 15, 5.5, "#ff7a1a") + circle(6.5, 24, 5.5, "#22b060") + circle(9, 33, 5, "#4f7cff")
        + circle(55, 15, 5.5, "#ff7a1a") + circle(57.5, 24, 5.5, "#22b060") + circle(55, 33, 5, "#4f7cff"))
    # 34 star-struck
    add("star-struck",
        star(22, 26, 8, 3.6, "#ff6a1a", "#8a2a00") + star(42, 26, 8, 3.6, "#ff6a1a", "#8a2a00")
        + open_grin(38, 55, 15, True, True))
    # 35 money eyes (euro)
    def euro(x, y):
        return (stroke("M%s,%s A6,6.5 0 1,0 %s,%s" % (f(x + 4), f(y - 5), f(x + 4), f(y + 5)), 2.8, "#138a30")
                + stroke("M%s,%s L%s,%s M%s,%s L%s,%s" % (f(x - 6.5), f(y - 1.8), f(x + 1.5), f(y - 1.8),
                                                       f(x - 6.5), f(y + 1.8), f(x + 1.5), f(y + 1.8)),
                         2, "#138a30"))
    add("money", euro(23.5, 26) + euro(43.5, 26)
        + open_grin(38, 54, 15, True, False)
        + shape("M27,47 L37,47 L37,53 Q37,58 32,58 Q27,58 27,53 Z", "#3ec060", "#138a30", 1.2))
    # 36 yawning
    add("yawning",
        brows("M16,18 L27,20", "M37,20 L48,18", 2.8)
        + calm_closed(28, 9.5, 3)
        + ellipse(32, 46, 7, 9) + ellipse(32, 51, 4.5, 3, "#f0566a")
        + drop(48, 29, 0.7))
    # 37 grimace
    grid = "M15.5,44 L48.5,44 " + "".join("M%s,38.6 L%s,49.4 " % (f(x), f(x))
                                          for x in (22, 28.5, 35.5, 42))
    add("grimace",
        white_eye(22.5, 26, 5.2, 22.5, 26, 2.4) + white_eye(41.5, 26, 5.2, 41.5, 26, 2.4)
        + '<rect x="15" y="38" width="34" height="12" rx="4" fill="#ffffff" stroke="%s" '
          'stroke-width="2.4"/>' % DARK
        + stroke(grid, 1.4))
    # 38 goofy (crossed eyes)
    add("goofy",
        white_eye(22, 26, 6, 25, 27, 2.6) + white_eye(42, 26, 6, 39, 27, 2.6)
        + shape("M36,43 L45,40 Q50,46 47,51 Q43,55 39,50 Z", "#f0566a", "#9a2030", 1.4)
        + stroke("M17,39 Q31,50 47,39", 3.5)
        + '<rect x="24" y="42" width="4.4" height="5" rx="0.8" fill="#ffffff" stroke="%s" '
          'stroke-width="1"/>' % DARK)
    # 39 thinking
    add("thinking",
        brows("M15,18 Q21,12 28,16", "M37,20 L48,21")
        + ellipse(23, 26, 3.2, 4.6) + ellipse(42, 27, 3.2, 4.6)
        + circle(24, 23.8, 1.1, WHITE) + circle(43, 24.8, 1.1, WHITE)
        + stroke("M24,43 L38,41", 3.2)
        + shape("M16,60 Q14,52 20,49 L33,49 Q36,49 36,52 Q36,54.5 33,54.5 L29,54.5 "
                "Q31,56 30,58.5 Q28,62 22,62 Z", "#ffc42a", EDGE, 1.6)
        + stroke("M22,49.5 Q24,44 29,42", 5.5, EDGE)
        + stroke("M22,49.5 Q24,44 29,42", 3, "#ffc42a"))
    # 40 unamused
    def lidded(x):
        return (shape("M%s,26 L%s,26 A6,5.5 0 0,1 %s,26 Z" % (f(x - 6), f(x + 6), f(x - 6)),
                      WHITE, DARK, 2)
                + circle(x + 2, 28.3, 2.4)
                + stroke("M%s,25.6 L%s,25.6" % (f(x - 6.5), f(x + 6.5)), 3))
    add("unamused", lidded(22.5) + lidded(41.5)
        + stroke("M15,19 L28,20", 2.8) + stroke("M36,20 L49,19", 2.8)
        + stroke("M23,47 Q32,43 41,46", 3.4))
    return L


def face_svg(index, name, colours, behind, body):
    light, mid, dark, outline = colours
    return (
        '<?xml version="1.0" encoding="UTF-8"?>\n'
        '<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
        'width="32" height="32" viewBox="0 0 64 64">\n'
        '<title>Smiley %02d: %s</title>\n'
        '<defs>\n'
        '<radialGradient id="face" gradientUnits="userSpaceOnUse" cx="26" cy="24" r="36">\n'
        '<stop offset="0" stop-color="%s"/>\n'
        '<stop offset="0.55" stop-color="%s"/>\n'
        '<stop offset="1" stop-color="%s"/>\n'
        '</radialGradient>\n'
        '</defs>\n'
        '%s'
        '<circle cx="%d" cy="%d" r="%d" fill="url(#face)" stroke="%s" stroke-width="2.2"/>\n'
        '<ellipse cx="22" cy="15" rx="9" ry="5" fill="#ffffff" fill-opacity="0.35" '
        'transform="rotate(-30 22 15)"/>\n'
        '%s\n'
        '</svg>\n'
        % (index, name, light, mid, dark,
           (behind + "\n") if behind else "",
           CX, CY, R, outline, body))


def main():
    all_faces = faces()
    assert len(all_faces) == 41, len(all_faces)
    for i, (name, colours, behind, body) in enumerate(all_faces):
        with open(os.path.join(OUT, "smiley%02d.svg" % i), "w", encoding="utf-8") as fh:
            fh.write(face_svg(i, name, colours, behind, body))
    print("wrote %d smileys" % len(all_faces))


if __name__ == "__main__":
    main()
