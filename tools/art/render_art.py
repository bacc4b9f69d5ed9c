#!/usr/bin/env python3
"""Renders the SVG sources of one atlas at one scale, only where needed.

    render_art.py --art assets/art --atlas UI --scale 2 --out <work>/art/2x/UI
                  --list <work>/2x/UI-art.list [--stamp FILE] [--rsvg rsvg-convert] [--jobs N]

Every assets/art/<atlas>/<name>.svg (but the shared "_*.svg" files) becomes
<out>/<name>.png, drawn by rsvg-convert with the palette stylesheet at the
zoom of the scale. A PNG newer than its SVG, the palette and the shared files
of the SVG's folder is kept: an unchanged source is never rendered again.
Renders go to a temporary file that is renamed into place, so a failed or
interrupted render never leaves a broken PNG that looks up to date; PNGs of
removed sources are deleted. The list file names every image of the atlas,
"<name> <png file>" a line, for the atlas packer; it is rewritten only when
it changes, so that its time says when the set of images last changed (the
packer repacks when the list or an image is newer than its page). The stamp
file is touched on every run.
"""
import argparse
import concurrent.futures
import os
import subprocess
import sys


def sources(root):
    found = []
    for folder, dirs, files in os.walk(root):
        dirs.sort()
        shared = [os.path.join(folder, f) for f in files if f.startswith("_") and f.endswith(".svg")]
        for f in sorted(files):
            if f.endswith(".svg") and not f.startswith("_"):
                path = os.path.join(folder, f)
                name = os.path.relpath(path, root)[: -len(".svg")].replace(os.sep, "/")
                found.append((name, path, shared))
    return found


def stale(png, inputs):
    try:
        made = os.stat(png).st_mtime_ns
    except FileNotFoundError:
        return True
    return any(os.stat(i).st_mtime_ns > made for i in inputs)


def render(rsvg, palette, scale, svg, png):
    os.makedirs(os.path.dirname(png), exist_ok=True)
    tmp = png + ".tmp"
    result = subprocess.run([rsvg, "--stylesheet", palette, "--zoom", str(scale), "--output", tmp, svg],
                            stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
    if result.returncode != 0 or result.stdout.strip():
        if os.path.exists(tmp):
            os.remove(tmp)
        return "%s: rsvg-convert failed: %s" % (svg, result.stdout.strip() or "exit status %d" % result.returncode)
    os.replace(tmp, png)
    return None


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--art", required=True)
    parser.add_argument("--atlas", required=True)
    parser.add_argument("--scale", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--list", required=True)
    parser.add_argument("--stamp")
    parser.add_argument("--rsvg", default="rsvg-convert")
    # TAVIMORE_JOBS, the tools' one jobs variable, caps the renders too.
    jobs = int(os.environ.get("TAVIMORE_JOBS") or min(4, os.cpu_count() or 1))
    parser.add_argument("--jobs", type=int, default=jobs)
    args = parser.parse_args()
    palette = os.path.join(args.art, "palette.css")
    found = sources(os.path.join(args.art, args.atlas))
    wanted = {}
    todo = []
    for name, svg, shared in found:
        png = os.path.join(args.out, name + ".png")
        wanted[os.path.normpath(png)] = name
        if stale(png, [svg, palette] + shared):
            todo.append((svg, png))
    faults = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=max(1, args.jobs)) as pool:
        for fault in pool.map(lambda job: render(args.rsvg, palette, args.scale, *job), todo):
            if fault:
                faults.append(fault)
    if faults:
        for fault in faults:
            print("art: " + fault, file=sys.stderr)
        return 1
    # Renders of sources that are gone must not reach the atlas.
    if os.path.isdir(args.out):
        for folder, _, files in os.walk(args.out):
            for f in files:
                path = os.path.normpath(os.path.join(folder, f))
                if f.endswith(".png") and path not in wanted or f.endswith(".tmp"):
                    os.remove(path)
    lines = "".join("%s %s\n" % (name, png) for png, name in sorted(wanted.items(), key=lambda kv: kv[1]))
    os.makedirs(os.path.dirname(os.path.abspath(args.list)), exist_ok=True)
    try:
        with open(args.list) as f:
            current = f.read()
    except FileNotFoundError:
        current = None
    if current != lines:
        with open(args.list + ".tmp", "w") as f:
            f.write(lines)
        os.replace(args.list + ".tmp", args.list)
    if args.stamp:
        with open(args.stamp, "w") as f:
            f.write("%d\n" % len(found))
    print("art %s %sx: %d of %d sources rendered" % (args.atlas, args.scale, len(todo), len(found)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
