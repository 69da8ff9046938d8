#!/usr/bin/env python3
"""Writes pat_die1.svg ... pat_die6.svg, the six die faces of the little
catch-the-dice game hidden behind the about window's picture.

Each face is an ivory die seen from the front, 32 x 32 pixels, drawn in a
64 x 64 box; the single pip of the 1 is larger and red, as on real dice.
Only plain shapes and gradients are used (SVG Tiny 1.2).

Run from any folder:  python3 gen_dice.py
"""

import os

OUT = os.path.dirname(os.path.abspath(__file__))

# pip centres on a 3 x 3 grid
L, M, H = 18, 32, 46
PIPS = {
    1: [(M, M)],
    2: [(H, L), (L, H)],
    3: [(H, L), (M, M), (L, H)],
    4: [(L, L), (H, L), (L, H), (H, H)],
    5: [(L, L), (H, L), (M, M), (L, H), (H, H)],
    6: [(L, L), (H, L), (L, M), (H, M), (L, H), (H, H)],
}


def face(n):
    pips = []
    for (x, y) in PIPS[n]:
        if n == 1:
            pips.append('<circle cx="%d" cy="%d" r="8" fill="url(#red)"/>' % (x, y))
        else:
            pips.append('<circle cx="%d" cy="%d" r="5.4" fill="url(#pip)"/>' % (x, y))
            pips.append('<circle cx="%s" cy="%s" r="1.3" fill="#ffffff" fill-opacity="0.45"/>'
                        % (x - 1.6, y - 1.8))
    return """<?xml version="1.0" encoding="UTF-8"?>
<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" width="32" height="32" viewBox="0 0 64 64">
<title>Die face %d</title>
<defs>
<linearGradient id="body" gradientUnits="userSpaceOnUse" x1="8" y1="4" x2="56" y2="60">
<stop offset="0" stop-color="#ffffff"/>
<stop offset="0.6" stop-color="#f4efe0"/>
<stop offset="1" stop-color="#d6ccb0"/>
</linearGradient>
<radialGradient id="pip" gradientUnits="objectBoundingBox" cx="0.4" cy="0.35" r="0.65">
<stop offset="0" stop-color="#4a4a5a"/>
<stop offset="1" stop-color="#101018"/>
</radialGradient>
<radialGradient id="red" gradientUnits="objectBoundingBox" cx="0.4" cy="0.35" r="0.65">
<stop offset="0" stop-color="#ff5a5a"/>
<stop offset="1" stop-color="#a00010"/>
</radialGradient>
</defs>
<rect x="3" y="3" width="58" height="58" rx="12" ry="12" fill="#8a8068"/>
<rect x="2" y="2" width="57" height="57" rx="12" ry="12" fill="url(#body)" stroke="#6a6250" stroke-width="2"/>
%s
</svg>
""" % (n, "\n".join(pips))


def main():
    for n in range(1, 7):
        with open(os.path.join(OUT, "pat_die%d.svg" % n), "w", encoding="utf-8") as fh:
            fh.write(face(n))
    print("wrote 6 die faces")


if __name__ == "__main__":
    main()
