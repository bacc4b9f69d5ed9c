#!/usr/bin/env python3
"""Writes src/orvik/util/DiacriticsTable.cpp, the accent-folding table of
orvik::util::DiacriticsRemove, from the Unicode Character Database.

Usage: tools/gen_diacritics_table.py [UnicodeData.txt] [output.cpp]

The Debian package `unicode-data` provides /usr/share/unicode/UnicodeData.txt.
The generated table is committed, so the build never needs that package.

Each single-letter row holds the letter itself, its circled and fullwidth
forms, every BMP character whose full canonical decomposition is the letter
followed by combining marks only (the Angstrom sign excepted: it is a symbol,
not a letter), and the hand-picked variant letters below, which Unicode does
not decompose. The two-letter rows are hand-picked.
"""

import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
DEFAULT_UCD = "/usr/share/unicode/UnicodeData.txt"
DEFAULT_OUT = os.path.join(ROOT, "src", "orvik", "util", "DiacriticsTable.cpp")

# Row bases in table order; the replacement goes through them in this order.
BASES = (
    "A AA AE AO AU AV AY B C D DZ Dz E F G H I J K L LJ Lj M N NJ Nj O OE OI OO OU "
    "P Q R S T TH TZ U V VY W X Y Z "
    "a aa ae ao au av ay b c d dz e f g h hv i ij j k l lj m n nj o oe oi ou oo "
    "p q r s ss t th tz u v vy w x y z"
).split()

# Variant letters without a canonical decomposition, added to single-letter rows.
FURTHER = {
    "B": [0x0182, 0x0181],
    "C": [0x0187],
    "D": [0x0110, 0x018B, 0x018A, 0x0189, 0x00D0],
    "E": [0x0190, 0x018E],
    "F": [0x0191],
    "G": [0x01E4, 0x0193],
    "H": [0x0126],
    "I": [0x0197],
    "K": [0x0198],
    "L": [0x013F, 0x0141],
    "M": [0x019C],
    "N": [0x0220, 0x019D, 0x014A],
    "O": [0x00D8, 0x01FE, 0x0186, 0x019F],
    "P": [0x01A4],
    "T": [0x0166, 0x01AC, 0x01AE],
    "V": [0x01B2],
    "Y": [0x01B3],
    "Z": [0x01B5, 0x0224],
    "a": [0x1E9A, 0x0250],
    "b": [0x0180, 0x0183, 0x0253],
    "c": [0x0188],
    "d": [0x0111, 0x018C, 0x0256, 0x0257, 0x00F0],
    "e": [0x025B, 0x01DD],
    "f": [0x0192],
    "g": [0x01E5, 0x0260],
    "h": [0x0127, 0x0265],
    "i": [0x0268, 0x0131],
    "k": [0x0199],
    "l": [0x0140, 0x0142, 0x019A, 0x026B],
    "m": [0x0271, 0x026F],
    "n": [0x019E, 0x0272, 0x0149, 0x014B],
    "o": [0x00F8, 0x01FF, 0x0254, 0x0275],
    "p": [0x01A5],
    "r": [0x027D],
    "s": [0x1E9B, 0x017F],
    "t": [0x0167, 0x01AD, 0x0288],
    "u": [0x0289],
    "v": [0x028B, 0x028C],
    "y": [0x01B4],
    "z": [0x01B6, 0x0225],
}

# The two-letter rows that replace anything; the others stay empty.
DIGRAPHS = {
    "AE": [0x00C6, 0x01FC, 0x01E2],
    "DZ": [0x01F1, 0x01C4],
    "Dz": [0x01F2, 0x01C5],
    "LJ": [0x01C7],
    "Lj": [0x01C8],
    "NJ": [0x01CA],
    "Nj": [0x01CB],
    "OE": [0x0152],
    "OI": [0x01A2],
    "OU": [0x0222],
    "TH": [0x00DE],
    "ae": [0x00E6, 0x01FD, 0x01E3],
    "dz": [0x01F3, 0x01C6],
    "hv": [0x0195],
    "ij": [0x0133],
    "lj": [0x01C9],
    "nj": [0x01CC],
    "oe": [0x0153],
    "oi": [0x01A3],
    "ou": [0x0223],
    "ss": [0x00DF],
    "th": [0x00FE],
}

ANGSTROM_SIGN = 0x212B

# Expected shape of the result; the generator refuses to write anything else.
EXPECTED_ROWS = 90
EXPECTED_NON_EMPTY_ROWS = 74
EXPECTED_CHARACTERS = 755


def read_ucd(path):
    categories = {}
    canonical = {}
    with open(path, encoding="ascii") as f:
        for line in f:
            fields = line.rstrip("\n").split(";")
            code = int(fields[0], 16)
            categories[code] = fields[2]
            decomposition = fields[5]
            if decomposition and not decomposition.startswith("<"):
                canonical[code] = [int(x, 16) for x in decomposition.split()]
    return categories, canonical


def full_decomposition(code, canonical):
    if code not in canonical:
        return [code]
    out = []
    for part in canonical[code]:
        out.extend(full_decomposition(part, canonical))
    return out


def build_rows(categories, canonical):
    decomposed = {}  # letter -> BMP characters that are the letter plus combining marks
    for code in sorted(canonical):
        if code > 0xFFFF or code == ANGSTROM_SIGN:
            continue
        nfd = full_decomposition(code, canonical)
        first, marks = nfd[0], nfd[1:]
        if not marks or not (0x41 <= first <= 0x5A or 0x61 <= first <= 0x7A):
            continue
        if all(categories.get(m, "Cn").startswith("M") for m in marks):
            decomposed.setdefault(chr(first), []).append(code)

    rows = []
    for base in BASES:
        if len(base) == 1:
            letter = ord(base)
            upper = base.isupper()
            offset = letter - (0x41 if upper else 0x61)
            circled = (0x24B6 if upper else 0x24D0) + offset
            fullwidth = (0xFF21 if upper else 0xFF41) + offset
            letters = [letter, circled, fullwidth] + decomposed.get(base, []) + FURTHER.get(base, [])
        else:
            letters = list(DIGRAPHS.get(base, []))
        rows.append((base, letters))
    return rows


def check(rows):
    seen = {}
    for base, letters in rows:
        for c in letters:
            if c in seen:
                sys.exit(f"U+{c:04X} stands in rows {seen[c]} and {base}")
            if c > 0xFFFF or 0xD800 <= c <= 0xDFFF:
                sys.exit(f"U+{c:04X} in row {base} is not a BMP character")
            seen[c] = base
    non_empty = sum(1 for _, letters in rows if letters)
    total = sum(len(letters) for _, letters in rows)
    shape = (len(rows), non_empty, total)
    if shape != (EXPECTED_ROWS, EXPECTED_NON_EMPTY_ROWS, EXPECTED_CHARACTERS):
        sys.exit(f"unexpected table shape (rows, non-empty rows, characters): {shape}")


def literal(letters):
    parts = []
    for c in letters:
        ch = chr(c)
        parts.append(ch if ch.isascii() and ch.isalpha() else f"\\u{c:04X}")
    return parts


def write(rows, ucd_path, out_path):
    lines = [
        "// Generated by tools/gen_diacritics_table.py from the Unicode Character",
        "// Database (" + os.path.basename(ucd_path) + "). Do not edit; run the generator again.",
        '#include "orvik/util/DiacriticsRemove.h"',
        "",
        "namespace orvik::util {",
        "",
        "namespace {",
        "",
        "constexpr DiacriticsRemove::Row kRows[] = {",
    ]
    for base, letters in rows:
        parts = literal(letters)
        if not parts:
            lines.append(f'    {{"{base}", u""}},')
            continue
        chunks = ["".join(parts[i:i + 10]) for i in range(0, len(parts), 10)]
        if len(chunks) == 1:
            lines.append(f'    {{"{base}", u"{chunks[0]}"}},')
        else:
            lines.append(f'    {{"{base}",')
            for i, chunk in enumerate(chunks):
                end = "}," if i == len(chunks) - 1 else ""
                lines.append(f'     u"{chunk}"{end}')
    lines += [
        "};",
        "",
        "}  // namespace",
        "",
        "std::span<const DiacriticsRemove::Row> DiacriticsRemove::defaultDiacriticsRemovalMap() noexcept {",
        "    return kRows;",
        "}",
        "",
        "}  // namespace orvik::util",
        "",
    ]
    with open(out_path, "w", encoding="ascii", newline="\n") as f:
        f.write("\n".join(lines))


def main():
    ucd_path = sys.argv[1] if len(sys.argv) > 1 else DEFAULT_UCD
    out_path = sys.argv[2] if len(sys.argv) > 2 else DEFAULT_OUT
    categories, canonical = read_ucd(ucd_path)
    rows = build_rows(categories, canonical)
    check(rows)
    write(rows, ucd_path, out_path)
    total = sum(len(letters) for _, letters in rows)
    print(f"{out_path}: {len(rows)} rows, {total} characters")


if __name__ == "__main__":
    main()
