#!/usr/bin/env python3
"""Writes the battle's skeletons in our skeleton format (see
src/engine/skeleton/SkeletonJson.h) under <out>/skeletons, one JSON file
per skeleton, named as the asset manager serves it:

- "fleetPlacement": where up to eight ships of a fleet group stand (bones
  "ship1" … "ship8" with their setup scales) inside the box "bounds";
- one ship per species name and ship type ("terran1" … "dazero4"), the
  ancients' cruiser "ancient" and the galactic centre's defence "gcds": the
  hull art in slot "shipImage", cannon bones "cannon0", "cannon1", …, the
  eleven damage slots "battle/damage/01" … "11", engine plumes (meshes),
  running lights and the looping animation "engine";
- five explosions, each with the animation "animation": the bursts of the
  four weapons ("ion-cannon-explosion", …) and the blast of a destruction
  ("explosion").

Each ship is made from a few numbers given below: where its engines, guns
and lights sit on its hull drawing and the ellipse its damage marks fall
in, in the drawing's pixels (the SVG under assets/art/Battle/battle/ships,
whose size is read from the file). Skeletons are read at scale 0.5, so one
pixel of art is two skeleton units. The build runs this; the files are
build products.
    python3 tools/make_skeletons.py --art assets/art/Battle --out <dir>
Only the Python standard library is used; a run always writes the same bytes.
"""
import argparse
import json
import math
import os
import re
import sys

UNITS = 2.0  # skeleton units per pixel of art (skeletons are read at scale 0.5)

# Light and plume colours of each species ("rrggbbaa"), from the game's palette.
COLOURS = {
    "terran": {"flame": "87d9f8ff", "light": "e8f8ffff"},
    "duduz": {"flame": "ff7200ff", "light": "ff7200ff"},
    "vedeviz": {"flame": "ffe900ff", "light": "f42100ff"},
    "rerudo": {"flame": "00a2ffff", "light": "87d9f8ff"},
    "zidevarad": {"flame": "e8f8ffff", "light": "87d9f8ff"},
    "zadur": {"flame": "f42100ff", "light": "f42100ff"},
    "dazero": {"flame": "00c603ff", "light": "00c603ff"},
    "ancient": {"flame": "ffe900ff", "light": "ffe900ff"},
    "gcds": {"flame": "ffe900ff", "light": "ffe900ff"},
}

# Per ship: engines (x, y, plume length, plume width), cannons (x, y), lights
# (x, y), damage ellipse (cx, cy, rx, ry) and the size of its burn marks, all
# in pixels of the hull drawing. Cannons are listed front first; plumes point
# right (the art faces left).
SHIPS = {
    "terran1": dict(engines=[(76, 18, 26, 8)], cannons=[(3, 18)], lights=[(66, 5), (66, 31)], damage=(42, 18, 26, 5)),
    "terran2": dict(engines=[(112, 19.5, 30, 7), (112, 30.5, 30, 7)], cannons=[(30, 11), (4, 25)],
                    lights=[(92, 6), (92, 44)], damage=(64, 25, 36, 8)),
    "terran3": dict(engines=[(158, 23.5, 38, 7), (158, 34, 38, 7), (158, 44.5, 38, 7)],
                    cannons=[(40, 14.5), (40, 53.5), (4, 34)], lights=[(124, 8), (124, 60), (103, 4)],
                    damage=(86, 34, 56, 12)),
    "terran4": dict(engines=[(106, 54, 20, 10)], cannons=[(2, 54), (12, 28), (12, 80)],
                    lights=[(54, 9), (54, 99), (99, 54)], damage=(54, 54, 36, 36)),
    "duduz1": dict(engines=[(76, 18, 24, 9)], cannons=[(3, 12), (3, 24)], lights=[(25, 16.5)], damage=(46, 18, 20, 8)),
    "duduz2": dict(engines=[(110, 12, 28, 7), (110, 38, 28, 7)], cannons=[(6, 12), (6, 38)], lights=[(32, 24)],
                   damage=(70, 25, 30, 14)),
    "duduz3": dict(engines=[(156, 28.5, 38, 9), (156, 40, 38, 9)], cannons=[(3, 17), (3, 51)], lights=[(38, 30)],
                   damage=(88, 34, 52, 18)),
    "duduz4": dict(engines=[], cannons=[(16, 32), (16, 76)],
                   lights=[(54, 10), (54, 98), (16, 32), (92, 32), (16, 76), (92, 76), (44, 50)], damage=(54, 54, 22, 22)),
    "vedeviz1": dict(engines=[(76, 18, 28, 6)], cannons=[(14, 4.5), (14, 31.5)], lights=[(20, 3), (20, 33)],
                     damage=(46, 18, 24, 3)),
    "vedeviz2": dict(engines=[(110, 22, 32, 5), (110, 28, 32, 5)], cannons=[(2, 25), (30, 44)],
                     lights=[(84, 3), (38, 45)], damage=(66, 25, 34, 6)),
    "vedeviz3": dict(engines=[(158, 27, 40, 6), (158, 34, 40, 6), (158, 41, 40, 6)],
                     cannons=[(2, 34), (22, 30), (22, 38)], lights=[(136, 4), (136, 64)], damage=(96, 34, 50, 9)),
    "vedeviz4": dict(engines=[], cannons=[(2, 54), (54, 2), (54, 106)], lights=[(54, 4), (54, 104), (104, 54), (54, 54)],
                     damage=(54, 54, 18, 18)),
    "rerudo1": dict(engines=[(70, 18, 22, 8)], cannons=[(2, 18)], lights=[(3, 18)], damage=(46, 18, 14, 9)),
    "rerudo2": dict(engines=[(112, 25, 30, 10)], cannons=[(2, 25)], lights=[(3, 25), (60, 25), (76, 25), (92, 25)],
                    damage=(70, 25, 32, 10)),
    "rerudo3": dict(engines=[(160, 34, 36, 8)], cannons=[(2, 34)], lights=[(3, 34), (110, 44), (102, 48), (72, 44)],
                    damage=(92, 34, 40, 14)),
    "rerudo4": dict(engines=[], cannons=[(12, 54), (24, 24), (24, 84)],
                    lights=[(54, 12), (54, 96), (12, 54), (96, 54), (24, 24), (84, 24), (24, 84), (84, 84)],
                    damage=(54, 54, 36, 36)),
    "zidevarad1": dict(engines=[(76, 18, 24, 6)], cannons=[(2, 18)], lights=[(29, 18)], damage=(44, 18, 22, 6)),
    "zidevarad2": dict(engines=[(112, 25, 30, 8)], cannons=[(2, 25)], lights=[(35, 25), (65, 25)],
                       damage=(64, 25, 34, 8)),
    "zidevarad3": dict(engines=[(160, 34, 38, 12)], cannons=[(2, 34)], lights=[(43, 34), (85, 34), (119, 34)],
                       damage=(92, 34, 52, 12)),
    "zidevarad4": dict(engines=[], cannons=[(11, 29), (11, 79), (54, 4)], lights=[(54, 54)], damage=(54, 54, 32, 32)),
    "zadur1": dict(engines=[(77, 18, 26, 10)], cannons=[(2, 18)], lights=[(26, 18)], damage=(46, 18, 24, 8)),
    "zadur2": dict(engines=[(110, 25, 32, 16)], cannons=[(2, 25), (40, 1), (40, 49)], lights=[(37, 25), (79, 25)],
                   damage=(64, 25, 36, 12)),
    "zadur3": dict(engines=[(158, 34, 40, 26)], cannons=[(2, 26), (2, 42), (52, 0), (52, 68)],
                   lights=[(51, 34), (110, 34)], damage=(90, 34, 52, 20)),
    "zadur4": dict(engines=[], cannons=[(0, 54), (54, 0), (54, 108), (16, 16), (16, 92)], lights=[(54, 54)],
                   damage=(54, 54, 34, 34)),
    "dazero1": dict(engines=[(75, 18, 28, 5)], cannons=[(2, 18)], lights=[(66, 1), (66, 35)], damage=(44, 18, 24, 3)),
    "dazero2": dict(engines=[(109, 25, 30, 7)], cannons=[(2, 25)], lights=[(94, 2), (94, 48)], damage=(64, 25, 34, 5)),
    "dazero3": dict(engines=[(158, 34, 40, 10)], cannons=[(2, 34)], lights=[(118, 2), (118, 66), (74, 8), (74, 60)],
                    damage=(90, 34, 54, 6)),
    "dazero4": dict(engines=[], cannons=[(40, 4), (4, 82), (18, 104)], lights=[(68, 4), (104, 82), (90, 104), (54, 52)],
                    damage=(54, 54, 18, 18)),
    "ancient": dict(engines=[(124, 32, 30, 8)], cannons=[(4, 10), (4, 54)], lights=[(62, 32)], damage=(80, 32, 30, 12)),
    # The defence's flat back is its origin, so that it stands on the group's edge.
    "gcds": dict(engines=[], cannons=[(8, 119), (8, 221), (20, 170)],
                 lights=[(190, 170), (200, 26), (200, 314), (140, 60), (140, 280), (100, 110), (100, 230)],
                 damage=(200, 170, 80, 120), origin="back"),
}

BURN_SCALE = {"1": 0.6, "2": 0.75, "3": 0.9, "4": 0.85, "ancient": 0.8, "gcds": 1.6}
DAMAGE_SLOTS = ["battle/damage/%02d" % (i + 1) for i in range(11)]


def r(v):
    """Numbers as the files keep them: three decimals, no negative zero."""
    v = round(v, 3)
    return 0 if v == 0 else (int(v) if v == int(v) else v)


def art_size(art, path):
    with open(os.path.join(art, path + ".svg"), encoding="utf-8") as f:
        head = f.read(400)
    w = float(re.search(r'width="([\d.]+)"', head).group(1))
    h = float(re.search(r'height="([\d.]+)"', head).group(1))
    return w, h


def header():
    return {"format": "tavimore-skeleton", "version": 1}


def keys(pairs, **extra):
    return [dict(time=r(t), **{k: (r(v) if isinstance(v, float) else v) for k, v in values.items()}, **extra)
            for t, values in pairs]


# ---- Ships -----------------------------------------------------------------


def ship(name, spec, art):
    species = re.sub(r"\d+$", "", name)
    kind = name[len(species):] or name
    colours = COLOURS[species]
    w, h = art_size(art, "battle/ships/" + name)
    back = spec.get("origin") == "back"

    def at(x, y):
        return (r((x - (w if back else w / 2)) * UNITS), r((y - h / 2) * UNITS))

    bones = [{"name": "root"}, {"name": "hull", "parent": "root"}]
    slots = []
    skin = {}
    timelines_bones = {}
    timelines_slots = {}
    duration = 2.4

    # Engines: a plume mesh on a bone at each nozzle, and a glow on the nozzle.
    for i, (x, y, length, width) in enumerate(spec["engines"]):
        bx, by = at(x, y)
        bone = "engine%d" % i
        bones.append({"name": bone, "parent": "hull", "x": bx, "y": by})
        L = length * UNITS
        half = width * UNITS / 2
        slots.append({"name": "flame%d" % i, "bone": bone, "attachment": "flame", "color": colours["flame"],
                      "blend": "add"})
        skin["flame%d" % i] = {"flame": {
            "type": "mesh", "path": "battle/fx/flame",
            "vertices": [0, -half, r(L / 2), -half * 0.8, r(L), -half * 0.5, 0, half, r(L / 2), half * 0.8,
                         r(L), half * 0.5],
            "uvs": [0, 0, 0.5, 0, 1, 0, 0, 1, 0.5, 1, 1, 1],
            "triangles": [0, 1, 4, 0, 4, 3, 1, 2, 5, 1, 5, 4]}}
        # A flicker of the plume's length, each engine out of step with the others.
        wobble = [1.0, 0.84, 1.1, 0.9, 1.06, 0.86, 1.12, 0.94]
        shift = (i * 3) % len(wobble)
        seq = wobble[shift:] + wobble[:shift]
        step = duration / len(seq)
        scale = [(k * step, {"x": seq[k], "y": 1.0 + (1.0 - seq[k]) * 0.35}) for k in range(len(seq))]
        scale.append((duration, {"x": seq[0], "y": 1.0 + (1.0 - seq[0]) * 0.35}))
        timelines_bones[bone] = {"scale": keys(scale)}
        alpha = [(k * step, {"color": colours["flame"][:6] + ("ff" if k % 2 == 0 else "c8")}) for k in range(len(seq))]
        alpha.append((duration, {"color": colours["flame"][:6] + "ff"}))
        timelines_slots["flame%d" % i] = {"color": keys(alpha)}

    # The hull.
    hx, hy = (r(-w * UNITS / 2), 0) if back else (0, 0)
    slots.append({"name": "shipImage", "bone": "hull", "attachment": "hull"})
    skin["shipImage"] = {"hull": {"path": "battle/ships/" + name, "x": hx, "y": hy,
                                  "width": r(w * UNITS), "height": r(h * UNITS)}}

    # Nozzle glows over the hull's drive housings.
    for i, (x, y, length, width) in enumerate(spec["engines"]):
        slots.append({"name": "nozzle%d" % i, "bone": "engine%d" % i, "attachment": "glow",
                      "color": colours["flame"], "blend": "add"})
        size = r(width * UNITS * 2.2)
        skin["nozzle%d" % i] = {"glow": {"path": "battle/fx/glow", "width": size, "height": size}}

    # Damage marks: eleven points spread over the hull's ellipse (a sunflower
    # pattern), each a burn mark turned its own way. Hidden until hit.
    cx, cy, rx, ry = spec["damage"]
    burn = BURN_SCALE.get(kind, 0.8)
    for i, slot in enumerate(DAMAGE_SLOTS):
        radius = math.sqrt((i + 0.5) / len(DAMAGE_SLOTS))
        angle = i * 2.399963
        px, py = at(cx + rx * radius * math.cos(angle), cy + ry * radius * math.sin(angle))
        size = r(24 * UNITS * burn)
        slots.append({"name": slot, "bone": "hull", "attachment": "burn"})
        skin[slot] = {"burn": {"path": "battle/fx/burn%d" % (i % 3 + 1), "x": px, "y": py,
                               "rotation": r((i * 67) % 360), "width": size, "height": size}}

    # Cannon bones at the muzzles, in number order.
    for i, (x, y) in enumerate(spec["cannons"]):
        bx, by = at(x, y)
        bones.append({"name": "cannon%d" % i, "parent": "hull", "x": bx, "y": by})

    # Running lights that breathe, each out of step with the others.
    for i, (x, y) in enumerate(spec["lights"]):
        bx, by = at(x, y)
        bone = "light%d" % i
        bones.append({"name": bone, "parent": "hull", "x": bx, "y": by})
        slots.append({"name": bone, "bone": bone, "attachment": "glow", "color": colours["light"], "blend": "add"})
        # The defence's eye glows far wider than a running light.
        size = r((120 if kind == "gcds" and i == 0 else 20 if kind != "gcds" else 30) * UNITS)
        skin[bone] = {"glow": {"path": "battle/fx/glow", "width": size, "height": size}}
        # Alpha 0.25 … 1 along a cosine, sampled at nine keys (the first and
        # last alike, so the loop closes), each light at its own phase.
        phase = (i * 0.37) % 1.0
        c = colours["light"][:6]
        pulse = []
        for k in range(9):
            t = k / 8
            alpha = 0.25 + 0.75 * (0.5 + 0.5 * math.cos(2 * math.pi * (t - phase)))
            pulse.append((t * duration, {"color": c + "%02x" % int(round(alpha * 255))}))
        timelines_slots[bone] = {"color": keys(pulse)}

    animation = {"duration": duration, "bones": timelines_bones, "slots": timelines_slots}
    return {"skeleton": header(), "bones": bones, "slots": slots, "skins": {"default": skin},
            "animations": {"engine": animation}}


# ---- The fleet placement -----------------------------------------------------

# ship1 is the ship added last: in front, nearest, largest. Positions in a
# 200 × 100 box whose +x points at the enemy; the group stretches the box over
# itself (and mirrors it for the attackers' side).
PLACEMENT = [(40, 6, 0.9), (12, -26, 0.8), (10, 32, 0.84), (-20, 2, 0.74), (-18, -38, 0.64),
             (-34, 30, 0.7), (-58, -16, 0.56), (-62, 20, 0.6)]


def fleet_placement():
    bones = [{"name": "root"}]
    for i, (x, y, s) in enumerate(PLACEMENT):
        bones.append({"name": "ship%d" % (i + 1), "parent": "root", "x": x, "y": y, "scaleX": s, "scaleY": s})
    return {"skeleton": header(), "bones": bones,
            "slots": [{"name": "bounds", "bone": "root", "attachment": "bounds"}],
            "skins": {"default": {"bounds": {"bounds": {"type": "boundingbox",
                                                        "vertices": [-100, -50, 100, -50, 100, 50, -100, 50]}}}},
            "animations": {}}


# ---- Explosions ------------------------------------------------------------------

def explosion(size, length, flash, ring, sparks, fire=None, smoke=0, shards=0, spark_count=6, seed=1):
    """A burst: a flash, a shock ring, sparks flying out and, for the bigger
    ones, a billowing fireball, smoke and hull fragments. `size` is the
    flash's width at its peak in pixels of the screen (the 64-pixel flash
    texture scaled to it); colours are "rrggbb"."""
    k = size / 64.0
    bones = [{"name": "root"}]
    slots = []
    skin = {}
    tb = {}
    ts = {}

    def piece(name, texture, blend, colour, w, h=None, rotation=0):
        slot = {"name": name, "bone": name, "attachment": texture, "color": colour}
        if blend != "normal":
            slot["blend"] = blend
        slots.append(slot)
        skin[name] = {texture: {"path": "battle/fx/" + texture, "width": r(w * UNITS * k),
                                "height": r((h if h is not None else w) * UNITS * k), "rotation": r(rotation)}}

    def flier(name, angle):
        """A bone turned towards `angle` with a child that flies along it."""
        bones.append({"name": name + "Way", "parent": "root", "rotation": r(angle)})
        bones.append({"name": name, "parent": name + "Way"})

    # Smoke first: it lies under the fire.
    for i in range(smoke):
        angle = -90 + (i - (smoke - 1) / 2) * 50 + (seed * 13) % 20
        name = "smoke%d" % i
        flier(name, angle)
        bones[-1].update({"scaleX": 0.5, "scaleY": 0.5})
        piece(name, "smoke", "normal", "4a525c00", 48, rotation=i * 80)
        d = (10 + 4 * i) * UNITS * k
        tb[name] = {"translate": keys([(0, {"x": 0, "y": 0}), (length, {"x": d, "y": 0})], curve=[0.2, 0.8, 0.4, 1]),
                    "scale": keys([(0, {"x": 0.5, "y": 0.5}), (length, {"x": 1.5, "y": 1.5})])}
        ts[name] = {"color": keys([(0, {"color": "4a525c00"}), (length * 0.3, {"color": "4a525cb0"}),
                                   (length, {"color": "4a525c00"})])}
    if fire:
        # One billowing mass: five puffs close together, each turned and
        # growing its own way, white-hot to the fire's colours and out.
        for i in range(5):
            angle = i * 72 + seed * 19
            name = "fire%d" % i
            flier(name, angle)
            bones[-1].update({"scaleX": 0.25, "scaleY": 0.25, "rotation": r(i * 47)})
            piece(name, "fire", "add", fire[0] + "ff", 58)
            d = (2 + (i * 5 + seed) % 5) * UNITS * k
            grow = 0.9 + 0.12 * ((i * 3 + seed) % 4)
            tb[name] = {"translate": keys([(0, {"x": 0, "y": 0}), (length * 0.7, {"x": d, "y": 0})],
                                          curve=[0.2, 0.9, 0.4, 1]),
                        "scale": keys([(0, {"x": 0.25, "y": 0.25}), (length * 0.3, {"x": grow, "y": grow}),
                                       (length * 0.85, {"x": grow * 1.25, "y": grow * 1.25})], curve=[0.2, 0.9, 0.4, 1]),
                        "rotate": keys([(0, {"angle": 0}), (length, {"angle": 30 if i % 2 else -30})])}
            ts[name] = {"color": keys([(0, {"color": "ffffffff"}), (length * 0.18, {"color": fire[0] + "ff"}),
                                       (length * 0.5, {"color": fire[1] + "c0"}), (length * 0.85, {"color": fire[1] + "00"})])}
    bones.append({"name": "flash", "parent": "root", "scaleX": 0.5, "scaleY": 0.5})
    piece("flash", "flash", "add", "ffffffff", 64)
    tb["flash"] = {"scale": keys([(0, {"x": 0.5, "y": 0.5}), (length * 0.08, {"x": 1.2, "y": 1.2}),
                                  (length * 0.5, {"x": 1.5, "y": 1.5})], curve=[0.1, 0.8, 0.4, 1]),
                   "rotate": keys([(0, {"angle": 0}), (length, {"angle": 20})])}
    ts["flash"] = {"color": keys([(0, {"color": "ffffffff"}), (length * 0.15, {"color": flash + "ff"}),
                                  (length * 0.55, {"color": flash + "00"})], curve=[0.3, 0, 0.7, 1])}
    bones.append({"name": "ring", "parent": "root", "scaleX": 0.3, "scaleY": 0.3})
    piece("ring", "ring", "add", ring + "ff", 64)
    tb["ring"] = {"scale": keys([(0, {"x": 0.3, "y": 0.3}), (length * 0.6, {"x": 1.35, "y": 1.35})],
                                curve=[0.1, 0.7, 0.3, 1])}
    ts["ring"] = {"color": keys([(0, {"color": ring + "ff"}), (length * 0.6, {"color": ring + "00"})])}
    for i in range(spark_count):
        angle = i * 360 / spark_count + (seed * 37 + i * 23) % 30
        name = "spark%d" % i
        flier(name, angle)
        piece(name, "spark", "add", sparks + "ff", 24, 6)
        d = (26 + (i * 7 + seed * 5) % 14) * UNITS * k
        tb[name] = {"translate": keys([(0, {"x": 6 * UNITS * k, "y": 0}), (length * 0.7, {"x": d, "y": 0})],
                                      curve=[0.1, 0.8, 0.3, 1])}
        ts[name] = {"color": keys([(0, {"color": "ffffffff"}), (length * 0.2, {"color": sparks + "ff"}),
                                   (length * 0.7, {"color": sparks + "00"})])}
    for i in range(shards):
        angle = i * 360 / max(1, shards) + 20
        name = "shard%d" % i
        flier(name, angle)
        piece(name, "shard", "normal", "ffffffff", 10, rotation=i * 45)
        d = (34 + i * 5) * UNITS * k
        tb[name] = {"translate": keys([(0, {"x": 0, "y": 0}), (length, {"x": d, "y": 0})], curve=[0.1, 0.7, 0.3, 1]),
                    "rotate": keys([(0, {"angle": 0}), (length, {"angle": 240 if i % 2 else -240})])}
        ts[name] = {"color": keys([(0, {"color": "ffffff00"}), (length * 0.1, {"color": "ffffffff"}),
                                   (length * 0.7, {"color": "ffffffff"}), (length, {"color": "ffffff00"})])}
    return {"skeleton": header(), "bones": bones, "slots": slots, "skins": {"default": skin},
            "animations": {"animation": {"duration": length, "bones": tb, "slots": ts}}}


EXPLOSIONS = {
    "ion-cannon-explosion": lambda: explosion(44, 0.45, "87d9f8", "e8f8ff", "87d9f8", spark_count=5, seed=1),
    "plasma-cannon-explosion": lambda: explosion(50, 0.55, "ff7200", "ffe900", "ffe900",
                                                 fire=("ffe900", "ff7200"), spark_count=6, seed=2),
    "antimatter-cannon-explosion": lambda: explosion(60, 0.65, "d46192", "e8f8ff", "e8f8ff",
                                                     fire=("d46192", "6a1bba"), spark_count=7, seed=3),
    "plasma-missiles-explosion": lambda: explosion(56, 0.7, "ffe900", "ff7200", "ffe900",
                                                   fire=("ffe900", "ff4200"), smoke=2, spark_count=6, seed=4),
    "explosion": lambda: explosion(76, 1.0, "ffe900", "ff7200", "ffe900", fire=("ffe900", "f42100"),
                                   smoke=3, shards=6, spark_count=8, seed=5),
}


def write(out, name, document):
    path = os.path.join(out, "skeletons", name + ".json")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    text = json.dumps(document, indent=1, separators=(",", ": ")) + "\n"
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--art", required=True, help="the Battle atlas's art folder")
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    write(args.out, "fleetPlacement", fleet_placement())
    for name, spec in SHIPS.items():
        write(args.out, name, ship(name, spec, args.art))
    for name, make in EXPLOSIONS.items():
        write(args.out, name, make())
    return 0


if __name__ == "__main__":
    sys.exit(main())
