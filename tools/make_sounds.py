#!/usr/bin/env python3
"""Synthesises the game's sounds as WAV files (16-bit mono, 22050 Hz):
effects under <out>/sound/default and music loops under <out>/music/default,
each named by its sound id. The build runs it; the files are build products.
    python3 tools/make_sounds.py --out <dir>
Only the Python standard library is used; the same run always writes the
same bytes.
"""
import argparse
import math
import os
import struct
import sys
import wave

RATE = 22050


def tone(freq, seconds, volume=0.5, decay=8.0, sweep=0.0):
    n = int(RATE * seconds)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq * (1 + sweep * t)
        phase += 2 * math.pi * f / RATE
        out.append(volume * math.exp(-decay * t) * math.sin(phase))
    return out


def noise(seconds, volume=0.5, decay=6.0, seed=12345):
    n = int(RATE * seconds)
    out = []
    state = seed
    for i in range(n):
        state = (state * 1103515245 + 12345) & 0x7FFFFFFF
        out.append(volume * math.exp(-decay * i / RATE) * (state / 0x3FFFFFFF - 1))
    return out


def mix(*tracks):
    n = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(n)]


def chord_loop(freqs, seconds):
    n = int(RATE * seconds)
    out = []
    for i in range(n):
        t = i / RATE
        # Whole periods over the loop so that it repeats without a click.
        out.append(sum(0.15 * math.sin(2 * math.pi * round(f * seconds) / seconds * t) for f in freqs))
    return out


EFFECTS = {
    "click": lambda: tone(1800, 0.05, 0.6, 60),
    "popup": lambda: tone(600, 0.25, 0.4, 10, 1.5),
    "panel": lambda: tone(400, 0.2, 0.4, 12, -0.8),
    "ship_move": lambda: mix(tone(220, 0.4, 0.3, 4, 0.5), noise(0.4, 0.1, 6)),
    "neutron_bombs": lambda: mix(noise(0.8, 0.6, 4), tone(60, 0.8, 0.4, 3)),
    "ion_cannon": lambda: tone(900, 0.3, 0.5, 10, -1.5),
    "plasma_cannon": lambda: mix(tone(500, 0.35, 0.4, 8, -1.0), noise(0.35, 0.1, 10)),
    "antimater_cannon": lambda: mix(tone(300, 0.45, 0.5, 6, -0.9), tone(150, 0.45, 0.3, 6)),
    "rocket": lambda: mix(noise(0.5, 0.4, 3), tone(120, 0.5, 0.2, 2, 2.0)),
    "ship_hit": lambda: mix(noise(0.3, 0.5, 12), tone(180, 0.3, 0.3, 10)),
}

MUSIC = {
    "menutheme": lambda: chord_loop((220.0, 277.18, 329.63), 2.0),
    "playtheme": lambda: chord_loop((196.0, 246.94, 293.66), 2.0),
    "combattheme": lambda: chord_loop((164.81, 196.0, 246.94), 2.0),
}


def write(path, samples):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    frames = b"".join(struct.pack("<h", max(-32767, min(32767, int(s * 32767)))) for s in samples)
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(frames)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    for name, make in EFFECTS.items():
        write(os.path.join(args.out, "sound", "default", name + ".wav"), make())
    for name, make in MUSIC.items():
        write(os.path.join(args.out, "music", "default", name + ".wav"), make())
    return 0


if __name__ == "__main__":
    sys.exit(main())
