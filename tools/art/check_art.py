#!/usr/bin/env python3
"""Checks the SVG sources of the texture atlases against their table.

    check_art.py --table assets/art/textures.txt --art assets/art [--stamp FILE]

assets/art/textures.txt names every texture and every family of textures
that the game reads (see the comment at its top). The sources are
assets/art/<Atlas>/<texture name>.svg; files whose name starts with "_" hold
shapes that a folder's textures share and are no textures themselves.

Fails (exit status 1, one line per fault) when a listed name has no source,
a source is listed nowhere, a family has a member missing or extra (the line
names the family and the count it needs), an indexed family's members do
not carry their index, one family's prefix starts another name, a source
lies in another atlas than its row names, its size is not the table's, or it
spells out a colour instead of using a palette class. Writes the stamp file
when everything holds. Only the Python standard library is used.
"""
import argparse
import os
import re
import sys
import xml.etree.ElementTree as ET

SVG_NS = "{http://www.w3.org/2000/svg}"
COLOUR_ATTRIBUTES = ("fill", "stroke", "stop-color", "flood-color", "lighting-color", "color")
ALLOWED_COLOUR_VALUES = ("none", "inherit", "currentcolor", "transparent")


def name_order_key(name):
    # The engine's name order (engine::texture::TextureAtlas::NameOrder): ASCII
    # case folded first, then bytes.
    return (name.lower(), name)


class Row:
    def __init__(self, line_number, atlas, pattern, size, options):
        self.line = line_number
        self.atlas = atlas
        self.family = pattern.endswith("*")
        self.name = pattern[:-1] if self.family else pattern
        self.size = size
        self.count = int(options["count"]) if "count" in options else None
        self.first = int(options["index"]) if "index" in options else None
        self.options = options


def read_table(path):
    rows, faults = [], []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.split("#", 1)[0].strip()
            if not line:
                continue
            words = line.split()
            if len(words) < 3:
                faults.append("%s:%d: expected <atlas> <name>[*] <W>x<H> [options]" % (path, number))
                continue
            atlas, pattern, size = words[:3]
            options = {}
            for word in words[3:]:
                key, _, value = word.partition("=")
                options[key] = value
            if size != "any" and not re.fullmatch(r"\d+(\.\d+)?x\d+(\.\d+)?", size):
                faults.append("%s:%d: size %s is not <W>x<H> or any" % (path, number, size))
                continue
            row = Row(number, atlas, pattern, size, options)
            if row.family and row.count is None:
                faults.append("%s:%d: family %s needs count=<n>" % (path, number, row.name))
                continue
            rows.append(row)
    return rows, faults


def svg_sources(art):
    sources = {}
    for atlas in sorted(os.listdir(art)):
        root = os.path.join(art, atlas)
        if not os.path.isdir(root):
            continue
        for folder, dirs, files in os.walk(root):
            dirs.sort()
            for file in sorted(files):
                if not file.endswith(".svg") or file.startswith("_"):
                    continue
                path = os.path.join(folder, file)
                name = os.path.relpath(path, root)[: -len(".svg")].replace(os.sep, "/")
                sources.setdefault(name, []).append((atlas, path))
    return sources


def number(text):
    m = re.fullmatch(r"\s*([0-9.]+)\s*(px)?\s*", text or "")
    return float(m.group(1)) if m else None


def check_source(path, size):
    faults = []
    try:
        tree = ET.parse(path)
    except ET.ParseError as e:
        return ["%s: not well-formed XML: %s" % (path, e)]
    svg = tree.getroot()
    if svg.tag != SVG_NS + "svg":
        return ["%s: the root element is not an SVG <svg> element" % path]
    w, h = number(svg.get("width")), number(svg.get("height"))
    if w is None or h is None:
        faults.append("%s: the <svg> element needs width and height in pixels" % path)
    else:
        view = [number(v) for v in (svg.get("viewBox") or "").replace(",", " ").split()]
        if view != [0, 0, w, h]:
            faults.append("%s: viewBox must be \"0 0 %g %g\" (one user unit per 1x pixel)" % (path, w, h))
        if size != "any":
            tw, th = (float(v) for v in size.split("x"))
            if (w, h) != (tw, th):
                faults.append("%s: is %gx%g, the table fixes %s" % (path, w, h, size))
    for element in svg.iter():
        values = [(a, element.get(a)) for a in COLOUR_ATTRIBUTES if element.get(a) is not None]
        for decl in (element.get("style") or "").split(";"):
            key, _, value = decl.partition(":")
            if key.strip() in COLOUR_ATTRIBUTES:
                values.append((key.strip(), value))
        for attribute, value in values:
            v = value.strip().lower()
            if v in ALLOWED_COLOUR_VALUES or v.startswith("url("):
                continue
            faults.append("%s: %s=\"%s\" spells out a colour; use a palette class (palette.css)"
                          % (path, attribute, value.strip()))
    return faults


def check(rows, sources):
    faults = []
    by_name = {}
    families = [r for r in rows if r.family]
    names = [r for r in rows if not r.family]
    for r in rows:
        key = (r.name, r.family)
        if key in by_name:
            faults.append("textures.txt:%d: %s is listed twice (first at line %d)" % (r.line, r.name, by_name[key].line))
        by_name[key] = r
    # No family's prefix starts another family or a name outside it.
    for f in families:
        for g in families:
            if f is not g and g.name.startswith(f.name):
                faults.append("family %s starts family %s: a look-up of one would find the other" % (f.name, g.name))
    for name, places in sources.items():
        if len(places) > 1:
            faults.append("%s has sources in several atlases: %s" % (name, ", ".join(p for _, p in places)))
    claimed = set()
    for r in names:
        if r.name not in sources:
            faults.append("missing texture %s (atlas %s, textures.txt:%d)" % (r.name, r.atlas, r.line))
            continue
        claimed.add(r.name)
    for f in families:
        members = sorted((n for n in sources if n.startswith(f.name)), key=name_order_key)
        listed = sorted((r.name for r in names if r.name.startswith(f.name)), key=name_order_key)
        claimed.update(members)
        if len(members) != f.count:
            faults.append("family %s needs %d texture%s, has %d%s" % (
                f.name, f.count, "" if f.count == 1 else "s", len(members), (": " + ", ".join(members)) if members else ""))
        if listed and set(listed) != set(members):
            extra = sorted(set(members) - set(listed))
            faults.append("family %s holds textures its rows do not list: %s" % (f.name, ", ".join(extra)))
        if f.first is not None:
            for i, member in enumerate(members):
                rest = member[len(f.name):]
                m = re.fullmatch(r"/?(\d\d)(_[A-Za-z0-9_-]+)?", rest)
                if not m or int(m.group(1)) != f.first + i:
                    faults.append("family %s: member %d in name order is %s; it must carry the index %02d"
                                  % (f.name, i, member, f.first + i))
    for name in sorted(sources, key=name_order_key):
        if name not in claimed:
            faults.append("%s is no texture the game reads: list it in textures.txt or remove %s"
                          % (name, sources[name][0][1]))
    # Atlas and size of every source.
    for name, places in sorted(sources.items()):
        atlas, path = places[0]
        row = by_name.get((name, False))
        if row is None:
            row = next((f for f in families if name.startswith(f.name)), None)
        if row is None:
            continue
        if atlas != row.atlas:
            faults.append("%s lies in the atlas %s; textures.txt:%d puts it in %s" % (path, atlas, row.line, row.atlas))
        size = row.size
        if row.family and "sizes" in row.options:
            members = sorted((n for n in sources if n.startswith(row.name)), key=name_order_key)
            sizes = row.options["sizes"].split(",")
            if len(sizes) != row.count:
                faults.append("textures.txt:%d: sizes= gives %d sizes for %d members" % (row.line, len(sizes), row.count))
            elif members.index(name) < len(sizes):
                size = sizes[members.index(name)]
        faults.extend(check_source(path, size))
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--table", required=True)
    parser.add_argument("--art", required=True)
    parser.add_argument("--stamp")
    args = parser.parse_args()
    rows, faults = read_table(args.table)
    faults += check(rows, svg_sources(args.art))
    if faults:
        for fault in faults:
            print("art: " + fault, file=sys.stderr)
        print("art: %d fault(s) in the texture sources" % len(faults), file=sys.stderr)
        return 1
    if args.stamp:
        with open(args.stamp, "w") as f:
            f.write("%d textures\n" % len(rows))
    return 0


if __name__ == "__main__":
    sys.exit(main())
