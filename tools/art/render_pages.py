#!/usr/bin/env python3
"""Renders the pictures of the game's HTML pages from the game's own art.

    render_pages.py --art assets/art --list assets/html_pictures.txt --out <html folder> --rsvg rsvg-convert

Each row of the list names a picture of the html folder and the SVG source
it is drawn from ("manual/images/build.png UI/ui/actions/symbols/build.svg 2"):
the picture is the source drawn with the palette at that zoom (pages show
it at its 1x size, so it stays sharp on a 2x screen). A row whose source is
missing fails, naming it. A source written "page-art/<path>" is a picture
drawn for the pages alone, read from the --page-art folder (no texture of
the game, so it stays out of the atlases and their table).
"""
import argparse
import os
import subprocess
import sys


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--art", required=True)
    parser.add_argument("--list", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("--rsvg", required=True)
    parser.add_argument("--page-art")
    args = parser.parse_args()
    palette = os.path.join(args.art, "palette.css")
    with open(args.list, encoding="utf-8") as rows:
        for number, line in enumerate(rows, 1):
            line = line.split("#", 1)[0].strip()
            if not line:
                continue
            picture, source, zoom = line.split()
            svg = os.path.join(args.art, source)
            if source.startswith("page-art/"):
                if not args.page_art:
                    sys.exit("%s line %d: %s needs --page-art" % (args.list, number, source))
                svg = os.path.join(args.page_art, source[len("page-art/"):])
            if not os.path.isfile(svg):
                sys.exit("%s line %d: no art %s" % (args.list, number, source))
            target = os.path.join(args.out, picture)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            subprocess.run([args.rsvg, "--stylesheet", palette, "-z", zoom, "-o", target, svg], check=True)


if __name__ == "__main__":
    main()
