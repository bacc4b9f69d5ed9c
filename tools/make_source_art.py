#!/usr/bin/env python3
"""Draws the source art of our texture atlases: small PNG images under
assets/art/<Atlas>/<scale>x/<name>.png, for the scales 1 and 2.

The art is simple geometry drawn here (no outside images); the build packs
it into atlas pages with tools/atlas_packer. Run it again after changing a
drawing and commit the images it writes:
    python3 tools/make_source_art.py
Only the Python standard library is used.
"""
import math
import os
import struct
import sys
import zlib

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
OUT = os.path.join(ROOT, "assets", "art")
SCALES = (1, 2)


def write_png(path, width, height, pixels):
    """pixels: a function (x, y) -> (r, g, b, a), bytes 0..255, straight alpha."""
    rows = []
    for y in range(height):
        row = bytearray(b"\x00")
        for x in range(width):
            r, g, b, a = pixels(x, y)
            row += bytes((clamp(r), clamp(g), clamp(b), clamp(a)))
        rows.append(bytes(row))

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    data = b"\x89PNG\r\n\x1a\n"
    data += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    data += chunk(b"IDAT", zlib.compress(b"".join(rows), 9))
    data += chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


def clamp(v):
    return max(0, min(255, int(round(v))))


def mix(c0, c1, t):
    return tuple(a + (b - a) * t for a, b in zip(c0, c1))


def coverage(d):
    """Anti-aliased coverage of a pixel whose centre lies d units inside an edge."""
    return max(0.0, min(1.0, d + 0.5))


GLOW = (0x87, 0xD9, 0xF8)
WHITE = (255, 255, 255)


# Each drawing: (atlas, name, width, height at 1x, function (x, y, s) -> rgba),
# where (x, y) are pixel centres in 1x units and s the scale.
def dot(x, y, s):
    r = math.hypot(x - 4, y - 4)
    return WHITE + (255 * coverage((3.5 - r) * s),)


def solid(color):
    return lambda x, y, s: color + (255,)


def window_gradient(x, y, s):
    top, bottom = (0x10, 0x2A, 0x48), (0x04, 0x0C, 0x18)
    return mix(top, bottom, y / 32) + (255,)


def window_pattern(x, y, s):
    # Horizontal stripes: one bright row in four.
    return WHITE + ((90 if int(y) % 4 == 0 else 20),)


def thin_window_edge(x, y, s):
    # A glowing line across the middle of an 11-unit-high strip; fades to the ends.
    d = abs(y - 5.5)
    a = max(0.0, 1 - d / 3) ** 2
    return WHITE + (255 * a,)


def button(x, y, s):
    # A rounded frame for nine slices: 6-unit corners, a translucent inside.
    w, h, r = 24, 24, 6
    cx = min(max(x, r), w - r)
    cy = min(max(y, r), h - r)
    d = r - math.hypot(x - cx, y - cy)
    edge = coverage(d * s) * (1 - coverage((d - 1.5) * s))
    inside = coverage((d - 1.5) * s)
    return mix((0x10, 0x30, 0x50), GLOW, edge) + (255 * max(edge, 0.6 * inside),)


def menu_button(x, y, s):
    # A long bar for three slices: rounded ends, a light top line.
    h = 24
    d = min(y, h - y, x, 66 - x)
    a = coverage(d * s)
    c = mix(GLOW, (0x20, 0x50, 0x80), y / h)
    return c + (255 * a,)


def animation_line(x, y, s):
    d = abs(y - 2)
    return WHITE + (255 * max(0.0, 1 - d / 2),)


def initiative(x, y, s):
    # A chevron.
    d = abs(x - 8) + (8 - y) * 0.6
    a = coverage((2 - abs(d - 5)) * s) if 2 <= y <= 14 else 0
    return WHITE + (255 * a,)


def hull(x, y, s):
    r = math.hypot(x - 8, y - 8)
    ring = coverage((7 - r) * s) * (1 - coverage((4.5 - r) * s))
    return (0xF4, 0x21, 0x00) + (255 * ring,)


def shot(x, y, s):
    r = math.hypot(x - 6, y - 6)
    return mix(WHITE, (0xFF, 0xA0, 0x20), min(1, r / 5)) + (255 * coverage((5.5 - r) * s),)


def hexagon(x, y, s):
    # A flat-topped hexagon outline, 32 × 28: corners (0, 14), (8, 0), (24, 0), (32, 14), (24, 28), (8, 28).
    dx, dy = abs(x - 16), abs(y - 14)
    d = min(13.5 - dy, (15.5 - dx - dy * 8 / 14) / math.hypot(1, 8 / 14))
    a = coverage(d * s) * (1 - coverage((d - 1.5) * s))
    return GLOW + (255 * a,)


DRAWINGS = [
    ("UI", "ui/dot", 8, 8, dot),
    ("UI", "ui/background_color", 4, 4, solid((0x08, 0x10, 0x20))),
    ("UI", "ui/window_gradient", 8, 32, window_gradient),
    ("UI", "ui/window_pattern", 4, 16, window_pattern),
    ("UI", "ui/thin_window_edge", 12, 11, thin_window_edge),
    ("UI", "ui/button", 24, 24, button),
    ("UI", "ui/menu/button_normal_background", 66, 24, menu_button),
    ("UI", "ui/popup/animation_line", 32, 4, animation_line),
    ("UI", "ui/ships/stats/initiative", 16, 16, initiative),
    ("Battle", "ui/battle/hull", 16, 16, hull),
    ("Battle", "ui/battle/shot", 12, 12, shot),
    ("Game", "board/background_color", 4, 4, solid((0x00, 0x00, 0x00))),
    ("Game", "board/hex", 32, 28, hexagon),
]


def main():
    for atlas, name, w, h, draw in DRAWINGS:
        for s in SCALES:
            path = os.path.join(OUT, atlas, "%dx" % s, name + ".png")

            def pixels(px, py, s=s, draw=draw):
                return draw((px + 0.5) / s, (py + 0.5) / s, s)

            write_png(path, w * s, h * s, pixels)
    print("wrote %d images under %s" % (len(DRAWINGS) * len(SCALES), OUT))
    return 0


if __name__ == "__main__":
    sys.exit(main())
