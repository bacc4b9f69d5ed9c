#!/usr/bin/env python3
"""Writes the SVG sources of the ship pictures from a few shapes per species.

    python3 tools/art/ships.py

One design per species word and ship type (interceptor "01", cruiser "02",
dreadnought "03", starbase "04"), drawn in a unit box with the nose to the
right (x from 0 at the stern to 1 at the bow, y from -0.5 to 0.5), and put
into every picture family that shows ships, each in its own look:

  ui/ships/flying/<species>/<type>         light on black, drawn additively
  ui/ships/schemes/<species>/<type>        the blueprint: cyan lines only
  ui/popup/battle_result/fleet/<species>/<type>   small, additive
  ui/popup/discovery/ships/<species>/02    the cruiser, additive
  board/fleet/<species>/<type>             a pale silhouette for the tinted fleet marker
and the ancients' cruiser and the galactic centre's defence in theirs.

The written SVGs are the sources the build renders (commit them); edit a
shape here and run the script again. The battle's skeleton attachments may
take the same shapes (`hull_paths`). Only the Python standard library is used.
"""
import math
import os
import sys

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
ART = os.path.join(ROOT, "assets", "art")
SPECIES = ("terran", "duduz", "vedeviz", "rerudo", "zidevarad", "zadur", "dazero")
TYPES = ("01", "02", "03", "04")


def mirror(points):
    """A closed outline from its upper half (y <= 0), mirrored below."""
    return points + [(x, -y) for x, y in reversed(points)]


def circle(cx, cy, r, n=24, phase=0.0):
    return [(cx + r * math.cos(2 * math.pi * i / n + phase), cy + r * math.sin(2 * math.pi * i / n + phase)) for i in range(n)]


def star(cx, cy, r1, r2, n, phase=-math.pi / 2):
    return [(cx + (r1 if i % 2 == 0 else r2) * math.cos(phase + math.pi * i / n),
             cy + (r1 if i % 2 == 0 else r2) * math.sin(phase + math.pi * i / n)) for i in range(2 * n)]


# Each design: outlines (closed polygons in the unit box), detail lines
# (open polylines), engine points (stern glows) and lights (small bright points).
def design(species, kind):
    s = {"01": 0, "02": 1, "03": 2, "04": 3}[kind]
    if kind == "04":
        return station(species)
    if species == "terran":
        wing = (0.30, 0.5 - 0.06 * (2 - s)) if s else (0.35, 0.46)
        hull = mirror([(0.0, -0.10), (0.15, -0.14), (0.55, -0.12), (1.0, 0.0)])
        wings = mirror([(0.10, -0.12), (wing[0], -wing[1]), (0.42, -wing[1]), (0.62, -0.11)])
        outlines = [wings, hull]
        if s == 2:
            outlines.insert(0, mirror([(0.50, -0.10), (0.64, -0.36), (0.70, -0.36), (0.80, -0.07)]))
        details = [[(0.2, 0.0), (0.85, 0.0)], [(0.55, -0.05), (0.7, 0.0), (0.55, 0.05)]]
        engines = [(0.0, -0.06), (0.0, 0.06)] if s else [(0.0, 0.0)]
        lights = [(0.78, 0.0)]
    elif species == "duduz":
        rx, ry = 0.42 + 0.04 * s, 0.30 + 0.05 * s
        body = circle(0.45, 0.0, 1, 28)
        body = [(0.45 + (x - 0.45) * rx, y * ry) for x, y in body]
        prongs = [mirror([(0.55, -0.20 - 0.04 * s), (1.0, -0.16 - 0.05 * s), (0.98, -0.10 - 0.03 * s), (0.70, -0.08)])]
        outlines = prongs + [body]
        details = [[(0.12, 0.0), (0.7, 0.0)], circle(0.42, 0.0, 0.12, 14) + [circle(0.42, 0.0, 0.12, 14)[0]]]
        engines = [(0.03, -0.12), (0.03, 0.12)] if s else [(0.03, 0.0)]
        lights = [(0.42, 0.0), (0.62, -0.15), (0.62, 0.15)]
    elif species == "vedeviz":
        hull = mirror([(0.0, -0.06), (0.25, -0.09), (0.45, -0.16), (0.62, -0.08), (1.0, -0.02)])
        fins = mirror([(0.05, -0.08), (0.0, -0.42 - 0.02 * s), (0.22, -0.42), (0.40, -0.14)])
        outlines = [fins, hull]
        if s >= 1:
            outlines.insert(0, mirror([(0.45, -0.14), (0.60, -0.36), (0.66, -0.30), (0.62, -0.10)]))
        details = [[(0.1, 0.0), (0.95, 0.0)], [(0.3, -0.09), (0.55, -0.05)], [(0.3, 0.09), (0.55, 0.05)]]
        engines = [(0.0, -0.05), (0.0, 0.05)]
        lights = [(0.9, 0.0)]
    elif species == "rerudo":
        hull = mirror([(0.0, 0.0), (0.08, -0.18), (0.35, -0.30 - 0.03 * s), (0.70, -0.22), (1.0, 0.0)])
        tendrils = [[(0.25, -0.25), (0.10, -0.42), (0.0, -0.40)], [(0.25, 0.25), (0.10, 0.42), (0.0, 0.40)]]
        if s >= 1:
            tendrils += [[(0.55, -0.25), (0.48, -0.46)], [(0.55, 0.25), (0.48, 0.46)]]
        outlines = [hull]
        details = [[(0.08, 0.0), (0.95, 0.0)], [(0.3, 0.0), (0.5, -0.18)], [(0.3, 0.0), (0.5, 0.18)],
                   [(0.55, 0.0), (0.72, -0.12)], [(0.55, 0.0), (0.72, 0.12)]] + tendrils
        engines = [(0.02, 0.0)]
        lights = [(0.8, 0.0), (0.4, -0.12), (0.4, 0.12)]
    elif species == "zidevarad":
        core = [(0.0, 0.0), (0.35, -0.28 - 0.04 * s), (1.0, 0.0), (0.35, 0.28 + 0.04 * s)]
        side = mirror([(0.20, -0.18), (0.45, -0.46), (0.62, -0.12)]) if s else []
        outlines = ([side] if side else []) + [core]
        details = [[(0.0, 0.0), (1.0, 0.0)], [(0.35, -0.32), (0.55, 0.0), (0.35, 0.32)], [(0.35, -0.3), (0.2, 0.0), (0.35, 0.3)]]
        engines = [(0.0, 0.0)]
        lights = [(0.55, 0.0)]
    elif species == "zadur":
        w = 0.22 + 0.05 * s
        hull = mirror([(0.0, -w), (0.72, -w), (0.82, -w + 0.08), (1.0, -0.06)])
        plates = mirror([(0.12, -w), (0.18, -w - 0.12), (0.52, -w - 0.12), (0.58, -w)])
        outlines = [plates, hull]
        details = [[(0.25, -w), (0.25, w)], [(0.5, -w), (0.5, w)], [(0.72, -w), (0.72, w)], [(0.82, -0.05), (1.0, -0.05)]]
        engines = [(0.0, -w * 0.5), (0.0, w * 0.5)] + ([(0.0, 0.0)] if s == 2 else [])
        lights = [(0.9, 0.0)]
    elif species == "dazero":
        seg = [circle(0.22, 0.0, 1, 16), circle(0.52, 0.0, 1, 16), circle(0.82, 0.0, 1, 16)]
        sizes = [(0.18, 0.12), (0.16, 0.14), (0.17, 0.10)]
        body = [[(cx + (x - cx) * rx / 1.0, y * ry) for x, y in c] for c, (rx, ry), cx in zip(seg, sizes, (0.22, 0.52, 0.82))]
        blades = [mirror([(0.42, -0.10), (0.20, -0.48 + 0.02 * (2 - s)), (0.34, -0.46), (0.62, -0.12)])]
        if s >= 1:
            blades.append(mirror([(0.62, -0.10), (0.60, -0.40), (0.72, -0.36), (0.78, -0.08)]))
        outlines = blades + body
        details = [[(0.92, -0.05), (1.0, -0.18)], [(0.92, 0.05), (1.0, 0.18)]]
        engines = [(0.04, 0.0)]
        lights = [(0.86, -0.04), (0.86, 0.04)]
    else:
        raise ValueError(species)
    return {"outlines": outlines, "details": details, "engines": engines, "lights": lights, "station": False}


def station(species):
    c = (0.5, 0.0)
    if species == "terran":
        outlines = [circle(0.5, 0, 0.46, 6, math.pi / 6), circle(0.5, 0, 0.18, 6, math.pi / 6)]
        details = [[(0.5, -0.46), (0.5, -0.18)], [(0.5, 0.18), (0.5, 0.46)], [(0.1, -0.23), (0.34, -0.09)], [(0.9, 0.23), (0.66, 0.09)],
                   [(0.1, 0.23), (0.34, 0.09)], [(0.9, -0.23), (0.66, -0.09)]]
    elif species == "duduz":
        outlines = [circle(0.5, 0, 0.46, 32), circle(0.5, 0, 0.34, 32), circle(0.5, 0, 0.14, 20)]
        details = [[(0.5 + 0.14 * math.cos(a), 0.14 * math.sin(a)), (0.5 + 0.34 * math.cos(a), 0.34 * math.sin(a))] for a in (0.4, 2.5, 4.6)]
    elif species == "vedeviz":
        outlines = [star(0.5, 0, 0.48, 0.2, 4), circle(0.5, 0, 0.12, 4)]
        details = [[(0.5, -0.48), (0.5, 0.48)], [(0.02, 0), (0.98, 0)]]
    elif species == "rerudo":
        outlines = [[(0.5 + 0.28 * math.cos(a) + 0.16 * math.cos(a + t), 0.28 * math.sin(a) + 0.16 * math.sin(a + t))
                     for t in [2 * math.pi * k / 12 for k in range(12)]] for a in [2 * math.pi * k / 5 - math.pi / 2 for k in range(5)]]
        outlines.append(circle(0.5, 0, 0.17, 20))
        details = []
    elif species == "zidevarad":
        outlines = [[(0.5, -0.48), (0.9, 0.0), (0.5, 0.48), (0.1, 0.0)], [(0.5, -0.26), (0.72, 0.0), (0.5, 0.26), (0.28, 0.0)]]
        details = [[(0.5, -0.48), (0.5, 0.48)], [(0.1, 0.0), (0.9, 0.0)]]
    elif species == "zadur":
        outlines = [[(0.08, -0.34), (0.16, -0.42), (0.84, -0.42), (0.92, -0.34), (0.92, 0.34), (0.84, 0.42), (0.16, 0.42), (0.08, 0.34)],
                    [(0.32, -0.18), (0.68, -0.18), (0.68, 0.18), (0.32, 0.18)]]
        details = [[(0.08, 0.0), (0.32, 0.0)], [(0.68, 0.0), (0.92, 0.0)], [(0.5, -0.42), (0.5, -0.18)], [(0.5, 0.18), (0.5, 0.42)]]
    elif species == "dazero":
        outlines = [circle(0.5 + 0.29 * math.cos(a), 0.29 * math.sin(a), 0.16, 6) for a in [2 * math.pi * k / 6 for k in range(6)]]
        outlines.append(circle(0.5, 0.0, 0.16, 6))
        details = []
    else:
        raise ValueError(species)
    return {"outlines": outlines, "details": details, "engines": [], "lights": [c], "station": True}


def ancient(kind):
    """The ancients' cruiser (a ring-winged guardian) and the GCDS (a fortress star)."""
    if kind == "cruiser":
        ring = circle(0.55, 0.0, 0.40, 28)
        ring = [(0.55 + (x - 0.55) * 0.9, y) for x, y in ring]
        hull = mirror([(0.0, -0.06), (0.3, -0.12), (0.75, -0.10), (1.0, 0.0)])
        return {"outlines": [ring, circle(0.55, 0, 0.28, 28), hull], "details": [[(0.15, 0.0), (0.95, 0.0)]],
                "engines": [(0.0, 0.0)], "lights": [(0.55, 0.0)], "station": False}
    outlines = [star(0.5, 0, 0.49, 0.33, 8), circle(0.5, 0, 0.26, 32), circle(0.5, 0, 0.12, 16)]
    details = [[(0.5 + 0.12 * math.cos(a), 0.12 * math.sin(a)), (0.5 + 0.26 * math.cos(a), 0.26 * math.sin(a))] for a in [k * math.pi / 4 for k in range(8)]]
    return {"outlines": outlines, "details": details, "engines": [], "lights": [(0.5, 0.0)], "station": True}


def fit(d, w, h, margin):
    """Maps the unit box into a w x h picture: uniform scale, centred."""
    xs = [x for o in d["outlines"] for x, _ in o] + [x for l in d["details"] for x, _ in l]
    ys = [y for o in d["outlines"] for _, y in o] + [y for l in d["details"] for _, y in l]
    bx0, bx1, by0, by1 = min(xs), max(xs), min(ys), max(ys)
    glow = margin + (0 if d["station"] else 0.12 * w)  # room for the engine glow behind the stern
    sx = (w - margin - glow) / max(bx1 - bx0, 1e-6)
    sy = (h - 2 * margin) / max(by1 - by0, 1e-6)
    k = min(sx, sy)
    ox = glow + ((w - margin - glow) - (bx1 - bx0) * k) / 2 - bx0 * k
    oy = h / 2 - (by0 + by1) / 2 * k
    return lambda p: (ox + p[0] * k, oy + p[1] * k), k


def path(points, close=True):
    return "M " + " L ".join("%.2f %.2f" % p for p in points) + (" Z" if close else "")


def hull_paths(d, w, h, margin=2.0):
    m, k = fit(d, w, h, margin)
    return ([path([m(p) for p in o]) for o in d["outlines"]], [path([m(p) for p in l], False) for l in d["details"]],
            [m(p) for p in d["engines"]], [m(p) for p in d["lights"]], k)


def svg(w, h, defs, body):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g" viewBox="0 0 %g %g">\n<defs>\n%s</defs>\n%s</svg>\n'
            % (w, h, w, h, defs, body))


GLOW_DEFS = ('<radialGradient id="engine"><stop offset="0" class="c-ice" stop-opacity="1"/>'
             '<stop offset="0.35" class="c-cyan" stop-opacity="0.8"/><stop offset="1" class="c-azure" stop-opacity="0"/></radialGradient>\n'
             '<radialGradient id="light"><stop offset="0" class="c-ice" stop-opacity="1"/>'
             '<stop offset="1" class="c-cyan" stop-opacity="0"/></radialGradient>\n'
             '<linearGradient id="body" x1="0" y1="0" x2="0" y2="1"><stop offset="0" class="c-cyan" stop-opacity="0.34"/>'
             '<stop offset="0.5" class="c-azure" stop-opacity="0.16"/><stop offset="1" class="c-cyan" stop-opacity="0.28"/></linearGradient>\n')


def look_flying(d, w, h, gold=False):
    outlines, details, engines, lights, k = hull_paths(d, w, h, margin=max(2.0, w * 0.03))
    rim, core = ("gold", "ice") if gold else ("cyan", "ice")
    lw = max(0.8, min(1.6, w / 80))
    body = ""
    for p in outlines:
        body += '<path d="%s" fill="url(#body)"/>\n' % p
    for p in outlines:
        body += '<path d="%s" class="halo s-%s" style="stroke-width:%g"/>\n' % (p, rim, lw * 3.2)
    for p in outlines:
        body += '<path d="%s" class="line s-%s" style="stroke-width:%g"/>\n' % (p, core, lw)
    for p in details:
        body += '<path d="%s" class="fine s-%s" stroke-opacity="0.55" style="stroke-width:%g"/>\n' % (p, rim, lw * 0.7)
    for x, y in engines:
        r = max(2.5, w * 0.07)
        body += '<ellipse cx="%.2f" cy="%.2f" rx="%.2f" ry="%.2f" fill="url(#engine)"/>\n' % (x - r * 0.5, y, r * 1.4, r * 0.7)
    for x, y in lights:
        r = max(1.5, w * 0.025)
        body += '<circle cx="%.2f" cy="%.2f" r="%.2f" fill="url(#light)"/>\n' % (x, y, r * 2)
    return svg(w, h, GLOW_DEFS, body)


def look_scheme(d, w, h):
    outlines, details, engines, lights, k = hull_paths(d, w, h, margin=2.5)
    body = ""
    for p in outlines:
        body += '<path d="%s" class="halo s-cyan" style="stroke-width:3.2"/>\n' % p
    for p in outlines:
        body += '<path d="%s" class="fine s-ice" style="stroke-width:1"/>\n' % p
    for p in details:
        body += '<path d="%s" class="fine s-cyan" stroke-opacity="0.7" stroke-dasharray="2 1.5" style="stroke-width:0.8"/>\n' % p
    for x, y in engines:
        body += '<path d="M %.2f %.2f h -3" class="fine s-cyan" stroke-opacity="0.8"/>\n' % (x, y)
    return svg(w, h, "", body)


def look_marker(d, w, h):
    """A pale silhouette with a dark outline: reads on any species colour."""
    outlines, details, engines, lights, k = hull_paths(d, w, h, margin=1.5)
    defs = ('<linearGradient id="pale" x1="0" y1="0" x2="0" y2="1"><stop offset="0" class="c-white" stop-opacity="1"/>'
            '<stop offset="1" class="c-grey" stop-opacity="1"/></linearGradient>\n')
    body = ""
    for p in outlines:
        body += '<path d="%s" class="s-void" fill="none" stroke-width="2.2" stroke-linejoin="round" stroke-opacity="0.85"/>\n' % p
    for p in outlines:
        body += '<path d="%s" fill="url(#pale)"/>\n' % p
    for p in details:
        body += '<path d="%s" class="fine s-shade" style="stroke-width:0.7"/>\n' % p
    return svg(w, h, defs, body)


FAMILIES = [
    ("UI", "ui/ships/flying", look_flying, ((96, 56), (120, 70), (150, 86), (110, 110))),
    ("UI", "ui/ships/schemes", look_scheme, ((56, 34), (70, 44), (88, 56), (64, 64))),
    ("UI", "ui/popup/battle_result/fleet", look_flying, ((44, 28), (56, 34), (72, 44), (48, 48))),
    ("Game", "board/fleet", look_marker, ((24, 16), (28, 18), (32, 20), (22, 22))),
]


def write(atlas, name, text):
    path_ = os.path.join(ART, atlas, name + ".svg")
    os.makedirs(os.path.dirname(path_), exist_ok=True)
    with open(path_, "w") as f:
        f.write(text)


def main():
    count = 0
    for atlas, folder, look, sizes in FAMILIES:
        for species in SPECIES:
            for kind, (w, h) in zip(TYPES, sizes):
                write(atlas, "%s/%s/%s" % (folder, species, kind), look(design(species, kind), w, h))
                count += 1
    for species in SPECIES:
        write("UI", "ui/popup/discovery/ships/%s/02" % species, look_flying(design(species, "02"), 64, 40))
        count += 1
    write("UI", "ui/ships/flying/ancient", look_flying(ancient("cruiser"), 120, 70, gold=True))
    write("UI", "ui/ships/flying/GCDS", look_flying(ancient("gcds"), 140, 140, gold=True))
    write("UI", "ui/popup/battle_result/fleet/special/ancient_cruiser", look_flying(ancient("cruiser"), 56, 34, gold=True))
    write("UI", "ui/popup/battle_result/fleet/special/GCDS", look_flying(ancient("gcds"), 56, 56, gold=True))
    # The ancients' side of a battle card stands where a species' portrait would.
    write("UI", "ui/popup/battle/ancient_cruiser", look_flying(ancient("cruiser"), 240, 300, gold=True))
    write("UI", "ui/popup/battle/gcds", look_flying(ancient("gcds"), 240, 300, gold=True))
    write("Game", "board/fleet/special/00_ancient_cruiser", look_marker(ancient("cruiser"), 28, 18))
    write("Game", "board/fleet/special/01_gcds", look_marker(ancient("gcds"), 26, 26))
    print("wrote %d ship pictures under %s" % (count + 8, ART))
    return 0


if __name__ == "__main__":
    sys.exit(main())
