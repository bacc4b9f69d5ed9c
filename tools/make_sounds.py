#!/usr/bin/env python3
"""Synthesises the game's sounds as WAV files: effects (16-bit mono,
44100 Hz) under <out>/sound/default and music loops (16-bit stereo,
22050 Hz) under <out>/music/default, each named by its sound id. The build
runs it; the files are build products.
    python3 tools/make_sounds.py --out <dir> [--only <id>]

Every sound is made here from oscillators, noise and a small reverb (nothing
is sampled). Each is normalised to a peak of -1 dBFS, starts and ends on
silence (short fades, so nothing clicks) and never clips. A music loop
repeats without a seam: notes and reverb tails that run past the loop's end
are folded back onto its start.

Only the Python standard library is used; work on whole lists goes through
map() and slices so that a full run takes a few seconds. The same run always
writes the same bytes (fixed seeds).
"""
import argparse
import math
import operator
import os
import random
import struct
import sys
import wave
from itertools import accumulate, repeat

SFX_RATE = 44100
MUSIC_RATE = 22050
TWO_PI = 2 * math.pi
PEAK = 10 ** (-1 / 20)


# ---- Lists of samples -------------------------------------------------------

def add(a, b):
    """a + b, as long as the longer of the two."""
    if len(a) < len(b):
        a, b = b, a
    out = list(map(operator.add, a, b))
    out.extend(a[len(b):])
    return out


def mul(a, b):
    return list(map(operator.mul, a, b))


def gain(a, g):
    return list(map(operator.mul, a, repeat(g, len(a))))


def mix_into(buffer, signal, at, wrap=False):
    """Adds a signal into a buffer from sample `at`; past the end it is cut,
    or with `wrap` folded back onto the start (loops)."""
    n = len(buffer)
    pos = at % n if wrap else at
    while signal:
        if pos >= n:
            if not wrap:
                return
            pos -= n
        room = n - pos
        part = signal[:room]
        buffer[pos:pos + len(part)] = map(operator.add, buffer[pos:pos + len(part)], part)
        signal = signal[room:]
        pos += len(part)


def seconds(t, rate):
    return max(1, int(round(t * rate)))


# ---- Oscillators and noise -------------------------------------------------

def sine(freq, n, rate, phase=0.0):
    w = TWO_PI * freq / rate
    return list(map(math.sin, [phase + w * i for i in range(n)]))


def sweep_sine(f0, f1, n, rate, harmonics=(1.0,)):
    """A sine (or a sum of harmonics with the given weights) gliding
    exponentially from f0 to f1 over n samples."""
    ratio = (f1 / f0) ** (1 / max(1, n - 1))
    freqs = accumulate(repeat(ratio, n - 1), operator.mul, initial=f0)
    phases = list(accumulate(map(operator.mul, freqs, repeat(TWO_PI / rate, n))))
    out = [0.0] * n
    for k, weight in enumerate(harmonics, 1):
        if weight:
            out = add(out, gain(list(map(math.sin, map(operator.mul, phases, repeat(k, n)))), weight))
    return out


def noise(n, seed):
    r = random.Random(seed)
    return [r.uniform(-1.0, 1.0) for _ in range(n)]


# ---- Envelopes ---------------------------------------------------------------

def decay(n, rate, time_constant, attack=0.002):
    """A fast linear attack, then an exponential fall (to 1/e after time_constant s)."""
    a = min(n, seconds(attack, rate))
    rise = [i / a for i in range(a)]
    fall = list(accumulate(repeat(math.exp(-1 / (time_constant * rate)), n - a - 1), operator.mul, initial=1.0))
    return (rise + fall)[:n]


def swell(n, rate, attack, release):
    """Rises over `attack` s (sine-shaped), holds, falls over `release` s."""
    a = min(n // 2, seconds(attack, rate))
    r = min(n - a, seconds(release, rate))
    up = [0.5 - 0.5 * math.cos(math.pi * i / a) for i in range(a)]
    down = [0.5 + 0.5 * math.cos(math.pi * i / r) for i in range(r)]
    return up + [1.0] * (n - a - r) + down


# ---- Filters -------------------------------------------------------------------

def lowpass(x, cutoff, rate):
    a = 1 - math.exp(-TWO_PI * cutoff / rate)
    return list(accumulate(x, lambda y, v: y + a * (v - y)))


def highpass(x, cutoff, rate):
    return list(map(operator.sub, x, lowpass(x, cutoff, rate)))


def bandpass(x, low, high, rate):
    return lowpass(highpass(x, low, rate), high, rate)


def sweep_lowpass(x, c0, c1, rate):
    """A one-pole low-pass whose cutoff glides exponentially from c0 to c1."""
    n = len(x)
    ratio = (c1 / c0) ** (1 / max(1, n - 1))
    out = []
    y = 0.0
    c = c0
    k = TWO_PI / rate
    for v in x:
        y += (1 - math.exp(-k * c)) * (v - y)
        out.append(y)
        c *= ratio
    return out


def comb(x, delay, feedback):
    """y[n] = x[n] + g·y[n − delay], a block of `delay` samples at a time."""
    y = []
    previous = [0.0] * delay
    for start in range(0, len(x), delay):
        block = list(map(operator.add, x[start:start + delay], map(operator.mul, previous, repeat(feedback))))
        y.extend(block)
        previous = block
    return y


def allpass(x, delay, g):
    """y[n] = −g·x[n] + x[n − delay] + g·y[n − delay], block by block."""
    y = []
    x_prev = [0.0] * delay
    y_prev = [0.0] * delay
    for start in range(0, len(x), delay):
        block = x[start:start + delay]
        delayed = map(operator.add, x_prev, map(operator.mul, y_prev, repeat(g)))
        out = list(map(operator.add, map(operator.mul, block, repeat(-g)), delayed))
        y.extend(out)
        x_prev = block + [0.0] * (delay - len(block))
        y_prev = out + [0.0] * (delay - len(out))
    return y


def reverb(x, rate, size=1.0, damping=3500.0, seed=0):
    """A small hall: the input darkened, four combs in parallel, two all-passes.
    `seed` shifts the delays a little (a second channel gets its own)."""
    scale = rate / 44100 * size
    dark = lowpass(x, damping, rate)
    wet = [0.0] * len(x)
    for i, d in enumerate((1557, 1617, 1491, 1422)):
        delay = max(1, int((d + 23 * seed * (i + 1)) * scale))
        wet = add(wet, comb(dark, delay, 0.80))
    for d in (225, 556):
        wet = allpass(wet, max(1, int((d + 7 * seed) * scale)), 0.5)
    return gain(wet, 0.25)


# ---- Finishing -------------------------------------------------------------------

def fade_edges(x, rate, fade_in=0.002, fade_out=0.01):
    n = len(x)
    a = min(n, seconds(fade_in, rate))
    b = min(n, seconds(fade_out, rate))
    x = list(x)
    for i in range(a):
        x[i] *= i / a
    for i in range(b):
        x[n - 1 - i] *= i / b
    return x


def normalise(channels, peak=PEAK):
    top = max(max(map(abs, c)) for c in channels)
    if top == 0:
        return channels
    g = peak / top
    return [gain(c, g) for c in channels]


def write(path, channels, rate):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    n = len(channels[0])
    to_int = lambda v: int(round(max(-1.0, min(1.0, v)) * 32767))
    ints = [list(map(to_int, c)) for c in channels]
    if len(ints) == 1:
        frames = struct.pack("<%dh" % n, *ints[0])
    else:
        interleaved = [0] * (n * len(ints))
        for k, c in enumerate(ints):
            interleaved[k::len(ints)] = c
        frames = struct.pack("<%dh" % len(interleaved), *interleaved)
    with wave.open(path, "wb") as w:
        w.setnchannels(len(channels))
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(frames)


# ---- The effects ------------------------------------------------------------------

R = SFX_RATE


def click():
    # A crisp tick: a bright partial and a soft body, gone in 60 ms.
    n = seconds(0.06, R)
    tick = mul(add(sine(2400, n, R), gain(sine(1200, n, R), 0.5)), decay(n, R, 0.008, 0.0005))
    body = mul(sine(320, n, R), decay(n, R, 0.02, 0.001))
    return add(tick, gain(body, 0.6))


def popup():
    # A light rising chime with a breath of air.
    n = seconds(0.45, R)
    tone = mul(sweep_sine(660, 990, n, R, (1.0, 0.0, 0.25)), decay(n, R, 0.12, 0.01))
    air = mul(bandpass(noise(n, 11), 2000, 6000, R), swell(n, R, 0.05, 0.3))
    dry = add(tone, gain(air, 0.15))
    return add(dry, gain(reverb(dry, R, 0.6, 6000), 0.8))


def panel():
    # A soft slide: filtered noise sweeping down over a low tone.
    n = seconds(0.3, R)
    air = mul(sweep_lowpass(noise(n, 12), 5000, 600, R), swell(n, R, 0.03, 0.2))
    tone = mul(sweep_sine(330, 220, n, R), decay(n, R, 0.09, 0.005))
    return add(gain(air, 0.8), gain(tone, 0.5))


def ship_move():
    # Engines spooling up and away: a humming drive under a passing whoosh.
    n = seconds(0.9, R)
    hum = mul(sweep_sine(70, 140, n, R, (1.0, 0.5, 0.25)), swell(n, R, 0.25, 0.5))
    rush = mul(sweep_lowpass(noise(n, 13), 300, 3500, R), swell(n, R, 0.35, 0.45))
    return add(gain(hum, 0.6), gain(rush, 1.4))


def neutron_bombs():
    # A deep blast with a long rumble.
    n = seconds(1.8, R)
    thump = mul(sweep_sine(110, 32, n, R, (1.0, 0.3)), decay(n, R, 0.35, 0.004))
    blast = mul(sweep_lowpass(noise(n, 14), 6000, 180, R), decay(n, R, 0.45, 0.003))
    crackle = mul(highpass(noise(n, 15), 2500, R), decay(n, R, 0.08, 0.001))
    dry = add(add(gain(thump, 1.0), gain(blast, 1.3)), gain(crackle, 0.25))
    return add(dry, gain(reverb(dry, R, 1.2, 2500), 0.7))


def ion_cannon():
    # A clean laser zap falling from a high whistle.
    n = seconds(0.28, R)
    zap = mul(sweep_sine(2200, 380, n, R, (1.0, 0.35, 0.15)), decay(n, R, 0.07, 0.001))
    return add(zap, gain(reverb(zap, R, 0.5, 7000), 0.5))


def plasma_cannon():
    # A thicker, buzzing bolt with a hiss of plasma.
    n = seconds(0.4, R)
    bolt = mul(sweep_sine(1100, 140, n, R, (1.0, 0.6, 0.4, 0.25, 0.15)), decay(n, R, 0.1, 0.002))
    hiss = mul(bandpass(noise(n, 16), 1500, 7000, R), decay(n, R, 0.06, 0.001))
    dry = add(lowpass(bolt, 5000, R), gain(hiss, 0.5))
    return add(dry, gain(reverb(dry, R, 0.6, 5000), 0.5))


def antimatter_cannon():
    # A heavy discharge: a falling sub-bass under a bright crack.
    n = seconds(0.7, R)
    sub = mul(sweep_sine(240, 45, n, R, (1.0, 0.5, 0.3)), decay(n, R, 0.2, 0.002))
    crack = mul(sweep_sine(3200, 500, n, R, (1.0, 0.3)), decay(n, R, 0.03, 0.0005))
    grit = mul(sweep_lowpass(noise(n, 17), 8000, 400, R), decay(n, R, 0.12, 0.001))
    dry = add(add(sub, gain(crack, 0.5)), gain(grit, 0.6))
    return add(dry, gain(reverb(dry, R, 0.9, 3500), 0.6))


def rocket():
    # A missile launch: a burst, then a roar that rises and trails away.
    n = seconds(0.8, R)
    roar = mul(sweep_lowpass(noise(n, 18), 600, 4500, R), swell(n, R, 0.08, 0.55))
    burst = mul(lowpass(noise(n, 19), 1200, R), decay(n, R, 0.04, 0.001))
    whine = mul(sweep_sine(420, 900, n, R), swell(n, R, 0.1, 0.5))
    return add(add(gain(roar, 1.3), gain(burst, 0.8)), gain(whine, 0.15))


def ship_hit():
    # Metal struck: a short crunch and the hull ringing.
    n = seconds(0.45, R)
    crunch = mul(lowpass(noise(n, 20), 3000, R), decay(n, R, 0.03, 0.0005))
    ring = [0.0] * n
    for f, w, t in ((410, 1.0, 0.12), (1130, 0.6, 0.08), (1870, 0.4, 0.05), (2710, 0.25, 0.03)):
        ring = add(ring, gain(mul(sine(f, n, R), decay(n, R, t, 0.001)), w))
    thud = mul(sweep_sine(140, 60, n, R), decay(n, R, 0.06, 0.001))
    dry = add(add(gain(crunch, 1.2), gain(ring, 0.35)), gain(thud, 0.8))
    return add(dry, gain(reverb(dry, R, 0.5, 4000), 0.5))


EFFECTS = {
    "click": click,
    "popup": popup,
    "panel": panel,
    "ship_move": ship_move,
    "neutron_bombs": neutron_bombs,
    "ion_cannon": ion_cannon,
    "plasma_cannon": plasma_cannon,
    # The identifier is spelled with one t: the sound is found by it.
    "antimater_cannon": antimatter_cannon,
    "rocket": rocket,
    "ship_hit": ship_hit,
}


# ---- Music --------------------------------------------------------------------------

M = MUSIC_RATE


def midi(note):
    return 440.0 * 2 ** ((note - 69) / 12)


TABLE_SECONDS = 2
_sine_tables = {}


def sine_table(freq, phase=0.0):
    """One stretch of TABLE_SECONDS s of a sine whose frequency is rounded to
    1/TABLE_SECONDS Hz, so that the stretch repeats it exactly: long tones are
    made by repeating it (pad notes move by at most a quarter hertz)."""
    key = (round(freq * TABLE_SECONDS), phase)
    if key not in _sine_tables:
        _sine_tables[key] = sine(key[0] / TABLE_SECONDS, TABLE_SECONDS * M, M, phase)
    return _sine_tables[key]


def repeated(table, n):
    return (table * (n // len(table) + 1))[:n]


class Loop:
    """A stereo loop of fixed length into which sounds are mixed, wrapping."""

    def __init__(self, length):
        self.n = seconds(length, M)
        self.left = [0.0] * self.n
        self.right = [0.0] * self.n

    def add(self, signal, at, pan=0.0):
        # Equal-power pan, -1 (left) … 1 (right).
        angle = (pan + 1) * math.pi / 4
        self.add_stereo(gain(signal, math.cos(angle)), gain(signal, math.sin(angle)), at)

    def add_stereo(self, left, right, at):
        start = seconds(at, M) if at > 0 else 0
        mix_into(self.left, left, start, wrap=True)
        mix_into(self.right, right, start, wrap=True)

    def finish(self, wet):
        """The loop with its reverb in the steady state: the tail that rings
        past the end is folded onto the start. One set of combs serves both
        channels; each channel has all-passes of its own."""
        tail = seconds(4.0, M)
        mono = add(self.left, self.right)
        scale = M / 44100 * 1.6
        dark = lowpass(mono + [0.0] * tail, 3000, M)
        combs = [0.0] * len(dark)
        for d in (1557, 1617, 1491, 1422):
            combs = add(combs, comb(dark, int(d * scale), 0.80))
        out = []
        for k, channel in enumerate((self.left, self.right)):
            wet_signal = combs
            for d in (225 + 31 * k, 556 + 17 * k):
                wet_signal = allpass(wet_signal, int(d * scale), 0.5)
            wet_signal = gain(wet_signal, 0.125 * wet)
            looped = add(wet_signal[:self.n], wet_signal[self.n:])
            out.append(add(channel, looped))
        return out


def pad_chord(notes, pans, length, attack, release, level, brightness=0.35):
    """A warm pad of several notes: each two slightly detuned sines and a soft
    octave, panned, under one swell."""
    n = seconds(length, M)
    size = TABLE_SECONDS * M
    left = [0.0] * size
    right = [0.0] * size
    for note, pan in zip(notes, pans):
        freq = midi(note)
        voice = add(add(sine_table(freq * 0.997), sine_table(freq * 1.003, 1.3)),
                    gain(sine_table(freq * 2.0, 0.7), brightness))
        angle = (pan + 1) * math.pi / 4
        left = add(left, gain(voice, level * math.cos(angle)))
        right = add(right, gain(voice, level * math.sin(angle)))
    env = swell(n, M, attack, release)
    return mul(repeated(left, n), env), mul(repeated(right, n), env)


def bell(freq, length=2.5, bright=0.4):
    """A struck glassy bell: the note and an inharmonic partial ringing off faster."""
    n = seconds(length, M)
    body = mul(sine(freq, n, M), decay(n, M, length / 3.5, 0.003))
    shimmer = mul(sine(freq * 2.76, n, M), decay(n, M, length / 9, 0.002))
    return add(body, gain(shimmer, bright))


def pluck(freq, length=0.5):
    n = seconds(length, M)
    tone = add(sine(freq, n, M), gain(sine(freq * 2, n, M), 0.3))
    return mul(tone, decay(n, M, length / 4, 0.002))


def drum(length=0.6):
    n = seconds(length, M)
    return mul(sweep_sine(120, 45, n, M), decay(n, M, 0.12, 0.002))


def ambient_theme(chords, chord_length, bass_octave, bell_pattern, seed, wet=0.6):
    """Pads that swell from chord to chord over a soft bass, and a few bells
    on the chords' notes."""
    loop = Loop(chord_length * len(chords))
    pans = (-0.6, 0.6, -0.25, 0.25, 0.0)
    for i, chord in enumerate(chords):
        at = i * chord_length
        loop.add_stereo(*pad_chord(chord, pans, chord_length + 2.0, 1.8, 2.2, 0.16), at)
        bass = chord[0] - 12 * bass_octave
        loop.add_stereo(*pad_chord([bass], [0.0], chord_length + 1.0, 0.8, 1.5, 0.22, 0.1), at)
    r = random.Random(seed)
    for i, chord in enumerate(chords):
        for offset, degree in bell_pattern:
            note = chord[degree % len(chord)] + 12
            loop.add(gain(bell(midi(note)), 0.09), i * chord_length + offset, r.uniform(-0.7, 0.7))
    return loop.finish(wet)


def menutheme():
    # A minor, slow and wide: Am9, Fmaj7, C/G, Em7.
    chords = [(57, 64, 67, 71, 72), (53, 60, 64, 69, 67), (55, 60, 64, 67, 72), (52, 59, 62, 67, 71)]
    bells = [(0.5, 4), (2.0, 2), (3.25, 3), (4.5, 1)]
    return ambient_theme(chords, 6.0, 1, bells, 31)


def playtheme():
    # D dorian, calmer still: Dm9, G/D, Bbmaj7, C6/9.
    chords = [(50, 57, 60, 64, 65), (50, 55, 59, 62, 67), (46, 53, 57, 62, 60), (48, 55, 60, 62, 64)]
    bells = [(1.0, 3), (3.5, 2)]
    return ambient_theme(chords, 7.0, 1, bells, 32, wet=0.7)


def combattheme():
    # Tension: a low drone, a pulse at 100 beats a minute and a restless ostinato.
    beat = 0.6
    bars = 8
    loop = Loop(beat * 4 * bars)
    length = beat * 4 * bars
    loop.add_stereo(*pad_chord((38, 45, 50), (-0.4, 0.4, 0.0), length, 2.0, 2.0, 0.14, 0.2), 0.0)
    shift = [0, 0, 3, 1, 0, 0, 5, 3]
    for bar in range(bars):
        for b in range(4):
            at = (bar * 4 + b) * beat
            loop.add(gain(drum(), 0.55 if b == 0 else 0.3), at)
        figure = (62, 65, 68, 65, 62, 69, 68, 65)
        for step, note in enumerate(figure):
            loop.add(gain(pluck(midi(note + shift[bar])), 0.1), (bar * 4 + step / 2) * beat, 0.5 if step % 2 else -0.5)
    return loop.finish(0.45)


MUSIC = {
    "menutheme": menutheme,
    "playtheme": playtheme,
    "combattheme": combattheme,
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--only", help="one sound id, to listen to while it is made")
    args = parser.parse_args()
    for name, make in EFFECTS.items():
        if args.only in (None, name):
            sound = fade_edges(make(), SFX_RATE, 0.001, 0.02)
            write(os.path.join(args.out, "sound", "default", name + ".wav"), normalise([sound]), SFX_RATE)
    for name, make in MUSIC.items():
        if args.only in (None, name):
            write(os.path.join(args.out, "music", "default", name + ".wav"), normalise(make()), MUSIC_RATE)
    return 0


if __name__ == "__main__":
    sys.exit(main())
