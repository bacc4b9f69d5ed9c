#!/usr/bin/env python3
"""Writes the SVG sources of the galaxy tiles (background/galaxy/NN) from soft clouds.

    python3 tools/art/galaxy.py

The sky lays these tiles edge to edge and turns and mirrors each at random
(a quarter turn, left to right, top to bottom), and any tile may stand next to
any other. Two tiles then meet without a seam only if every edge of every
tile shows the same picture, read from either end. So each tile is made of
round soft clouds in two sets:

  - the edge clouds, shared by all tiles: centred on the edges, placed on
    one half edge and repeated under the square's eight turns and mirrors,
    so that every edge strip is the same, reads the same both ways and is
    its own mirror image across the edge (two tiles meet smoothly);
  - the tile's own clouds, kept clear of the edges, which make the tiles differ.

Clouds of one colour are drawn in one pass (drawing order then does not
matter), so the mirrored copies render exactly alike. The written SVGs are the
sources the build renders (commit them); change a number here and run the
script again. Only the Python standard library is used.
"""
import os
import random

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
OUT = os.path.join(ROOT, "assets", "art", "Background", "background", "galaxy")
SIZE = 256
HALF = SIZE / 2
TILES = 2
# The tiles' own clouds keep this far from the edges.
EDGE_ZONE = 2
CORNER_CLEARANCE = 10
EDGE_WIDENING = 1.5
# The eight turns and mirrors of the square about its centre.
SYMMETRIES = (
    lambda x, y: (x, y), lambda x, y: (SIZE - x, y), lambda x, y: (x, SIZE - y), lambda x, y: (SIZE - x, SIZE - y),
    lambda x, y: (y, x), lambda x, y: (SIZE - y, x), lambda x, y: (y, SIZE - x), lambda x, y: (SIZE - y, SIZE - x),
)
BELL = ((0, 1), (0.15, 0.93), (0.3, 0.75), (0.45, 0.52), (0.6, 0.3), (0.75, 0.13), (0.9, 0.03), (1, 0))
# (gradient id, palette class, opacity at the centre, own clouds per tile, edge clouds per half edge, radius range)
KINDS = (
    ("dusk", "c-dusk", 0.32, 420, 9, (5, 15)),
    ("blue", "c-nebula-blue", 0.16, 50, 1, (6, 14)),
    ("dark", "c-void", 0.4, 160, 3, (4, 12)),
)


def edge_clouds(rng, count, radii):
    """Clouds centred on the top edge's left half, clear of the corner, under all eight symmetries.

    Centred on an edge, each is its own mirror image across it: the picture
    has no slope across the edge, so the fold where two tiles meet shows no crease.
    """
    clouds = []
    for _ in range(count):
        # Wider than the others, so that the row of centres on the edge reads as haze, not as beads.
        r = rng.uniform(*radii) * EDGE_WIDENING
        clouds.append((rng.uniform(min(CORNER_CLEARANCE + r, HALF), HALF), 0.0, r))
    return [(*s(x, y), r) for x, y, r in clouds for s in SYMMETRIES]


def own_clouds(rng, count, radii):
    """Clouds wholly inside the tile, clear of the edge zone."""
    clouds = []
    while len(clouds) < count:
        r = rng.uniform(*radii)
        margin = r + EDGE_ZONE
        if margin >= HALF:
            continue
        clouds.append((rng.uniform(margin, SIZE - margin), rng.uniform(margin, SIZE - margin), r))
    return clouds


def number(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def tile(index, shared):
    rng = random.Random(2027 + index)
    defs = []
    body = ['<rect width="256" height="256" class="f-void"/>',
            '<rect width="256" height="256" class="f-dusk" fill-opacity="0.16"/>']
    for (name, colour, opacity, count, _, radii), edge in zip(KINDS, shared):
        # Nearly a bell: no crease at the centre or at the rim.
        stops = "".join('<stop offset="%s" class="%s" stop-opacity="%s"/>' % (number(t), colour, number(opacity * a))
                        for t, a in BELL)
        defs.append('<radialGradient id="%s">%s</radialGradient>' % (name, stops))
        mine = own_clouds(rng, count, radii)
        body.append('<g fill="url(#%s)">' % name + "".join(
            '<circle cx="%s" cy="%s" r="%s"/>' % (number(x), number(y), number(r)) for x, y, r in edge + mine) + "</g>")
    return ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="256" '
            'height="256" viewBox="0 0 256 256">\n<!-- Written by tools/art/galaxy.py: edit the script, not this '
            'file. -->\n<defs>\n' + "\n".join(defs) + "\n</defs>\n" + "\n".join(body) + "\n</svg>\n")


def main():
    rng = random.Random(2026)
    shared = [edge_clouds(rng, count, radii) for _, _, _, _, count, radii in KINDS]
    for i in range(TILES):
        with open(os.path.join(OUT, "%02d.svg" % i), "w", encoding="utf-8") as f:
            f.write(tile(i, shared))


if __name__ == "__main__":
    main()
