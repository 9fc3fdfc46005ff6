"""The two music loops: a gentle tune for the title and a brighter one for play. Each is written as
a melody, chords and drum patterns, rendered into a buffer exactly one loop long in which every
note that rings past the end comes round to the start, and the reverb is fed the loop's end before
its start, so that the last sample flows into the first as any two neighbours do."""

import functools
import math

from effects import glide
from synth import (additive, adsr, biquad, env, fm, highpass1, lowpass1, loop_filter, midi_hz,
                   noise, note, Reverb, samples, sine, soft_square, sweep_low, triangle)

QUALITIES = {"": [0, 4, 7], "m": [0, 3, 7], "7": [0, 4, 7, 10], "m7": [0, 3, 7, 10], "maj7": [0, 4, 7, 11]}


def chord_tones(symbol):
    """Pitch classes above the root's MIDI number in octave 3, e.g. "Bb" or "Am"."""
    root = symbol[0] + (symbol[1] if len(symbol) > 1 and symbol[1] in "#b" else "")
    quality = symbol[len(root):]
    base = note(root + "3")
    return base, QUALITIES[quality]


def parse_melody(text, beats_per_bar=4):
    """"A4:1 C5:0.5 r:0.5 | ..." into (beat, length, midi) events; each bar must be full."""
    events = []
    beat = 0.0
    for b, bar in enumerate(text.split("|")):
        start = beat
        for token in bar.split():
            name, length = token.split(":")
            length = float(length)
            if name != "r":
                events.append((beat, length, note(name)))
            beat += length
        if abs(beat - start - beats_per_bar) > 1e-9:
            raise ValueError(f"bar {b + 1} of the melody holds {beat - start} beats")
    return events, beat


def parse_chords(text, beats_per_bar=4):
    """"F Dm Bb,C F" into (beat, length, symbol): a comma splits a bar into equal parts."""
    spans = []
    for b, bar in enumerate(text.split()):
        parts = bar.split(",")
        for i, symbol in enumerate(parts):
            length = beats_per_bar / len(parts)
            spans.append((b * beats_per_bar + i * length, length, symbol))
    return spans


class Loop:
    """A stereo buffer one loop long, and a reverb send, into which notes are placed by beat."""

    def __init__(self, bpm, beats):
        self.beat = 60 / bpm
        self.n = samples(beats * self.beat)
        self.left = [0.0] * self.n
        self.right = [0.0] * self.n
        self.send = [0.0] * self.n

    def place(self, sound, beat, gain=1.0, pan=0.0, send=0.0):
        o = samples(beat * self.beat)
        n = self.n
        a = math.cos((pan + 1) * math.pi / 4) * gain * math.sqrt(2)
        b = math.sin((pan + 1) * math.pi / 4) * gain * math.sqrt(2)
        left, right, wet = self.left, self.right, self.send
        for i, v in enumerate(sound):
            k = (o + i) % n
            left[k] += a * v
            right[k] += b * v
            if send:
                wet[k] += send * gain * v

    def finish(self, room=0.8, damp=0.35, wet=0.3, tone=9000):
        """Adds the reverb and rounds off the top end; returns the two channels."""
        out = []
        for spread, dry in ((0, self.left), (23, self.right)):
            tail = loop_filter(self.send, Reverb(room, damp, spread).run)
            mixed = [d + wet * t for d, t in zip(dry, tail)]
            out.append(loop_filter(mixed, lambda x: lowpass1(x, tone), lead=0.05))
        return out


# Instruments, each a note of a pitch and a length in seconds; cached, since tunes repeat.


@functools.lru_cache(maxsize=None)
def ocarina(pitch, seconds):
    f0 = midi_hz(pitch)
    f = lambda t: f0 * (1 + 0.007 * math.sin(math.tau * 5.2 * t) * min(max(t - 0.12, 0) / 0.2, 1))
    x = additive(f, seconds + 0.12, [(1, 1.0), (2, 0.16), (3, 0.07), (4, 0.02)])
    breath = lowpass1(highpass1(noise(seconds + 0.12, pitch), 1500), 5000)
    x = [v + 0.02 * w for v, w in zip(x, breath)]
    return tuple(adsr(x, 0.035, 0.12, 0.8, 0.12))


@functools.lru_cache(maxsize=None)
def marimba(pitch, seconds):
    f = midi_hz(pitch)
    length = max(seconds, 0.3) + 0.3
    x = fm(f, 4.0, 1.4, length, index_decay=0.015)
    y = additive(f, length, [(1, 1.0), (3.93, 0.08)])
    x = [a * 0.5 + b * 0.6 for a, b in zip(x, y)]
    return tuple(env(x, attack=0.001, decay=0.22 if f > 500 else 0.32, release=0.05))


@functools.lru_cache(maxsize=None)
def epiano(pitch, seconds):
    f = midi_hz(pitch)
    length = seconds + 0.25
    body = fm(f, 1.0, 1.6, length, index_decay=0.25)
    tine = fm(f, 14.0, 0.5, length, index_decay=0.015)
    x = [a + 0.25 * b for a, b in zip(body, tine)]
    return tuple(env(x, attack=0.002, decay=0.5, release=0.2))


@functools.lru_cache(maxsize=None)
def square_lead(pitch, seconds):
    f0 = midi_hz(pitch)
    f = lambda t: f0 * (1 + 0.006 * math.sin(math.tau * 5.5 * t) * min(max(t - 0.15, 0) / 0.2, 1))
    x = soft_square(f, seconds + 0.1, 1.6)
    x = sweep_low(x, lambda t: f0 * (2.5 + 5 * math.exp(-t / 0.12)), q=0.9)
    return tuple(adsr(x, 0.01, 0.15, 0.7, 0.1))


@functools.lru_cache(maxsize=None)
def round_bass(pitch, seconds):
    f = midi_hz(pitch)
    x = additive(f, seconds + 0.06, [(1, 1.0), (2, 0.3), (3, 0.1)])
    return tuple(env(x, attack=0.006, decay=0.6, hold=0.05, release=0.06))


@functools.lru_cache(maxsize=None)
def pluck_bass(pitch, seconds):
    f = midi_hz(pitch)
    x = soft_square(f, seconds + 0.05, 1.2)
    x = sweep_low(x, lambda t: f * (2 + 10 * math.exp(-t / 0.06)), q=1.1)
    y = sine(f, seconds + 0.05)
    x = [a * 0.6 + b * 0.6 for a, b in zip(x, y)]
    return tuple(env(x, attack=0.003, decay=0.35, release=0.04))


@functools.lru_cache(maxsize=None)
def pad(pitch, seconds):
    f = midi_hz(pitch)
    x = [a + b for a, b in zip(triangle(f * 1.003, seconds + 0.5), triangle(f * 0.997, seconds + 0.5))]
    x = lowpass1(x, 1200)
    return tuple(adsr(x, 0.35, 0.3, 0.75, 0.5))


@functools.lru_cache(maxsize=None)
def drum(kind):
    if kind == "kick":
        x = sine(glide(160, 48, 0.09, 0.7), 0.3)
        env(x, attack=0.001, decay=0.12)
        click = env(lowpass1(noise(0.01, 1), 3000), attack=0.0005, decay=0.002)
        return tuple(a + 0.3 * b for a, b in zip(x, click + [0.0] * len(x)))
    if kind == "snare":
        body = env(sine(glide(240, 180, 0.04), 0.12), attack=0.001, decay=0.035)
        hiss = env(biquad(noise(0.18, 2), "band", 2200, 0.7), attack=0.001, decay=0.05)
        return tuple(0.6 * a + 0.9 * b for a, b in zip(body + [0.0] * 8000, hiss))
    if kind == "rim":
        x = fm(820, 1.48, 1.2, 0.08, index_decay=0.01)
        return tuple(env(x, attack=0.0005, decay=0.018))
    if kind == "hat":
        return tuple(env(highpass1(highpass1(noise(0.06, 3), 7000), 7000), attack=0.0005, decay=0.014))
    if kind == "openhat":
        return tuple(env(highpass1(highpass1(noise(0.3, 4), 6500), 6500), attack=0.001, decay=0.08))
    if kind == "shaker":
        x = biquad(noise(0.09, 5), "band", 6500, 1.0)
        return tuple(env(x, attack=0.012, decay=0.025, power=2))
    raise ValueError(kind)


def bass_line(loop, spans, player, pattern, gain):
    """`pattern`: (beat within the span, length, interval) steps, repeated across each span."""
    for start, length, symbol in spans:
        root, tones = chord_tones(symbol)
        root -= 12 if root >= note("E3") else 0  # the bass stays between E2 and D#3
        for at, dur, step in pattern:
            if at < length:
                loop.place(player(root + step, dur * loop.beat), start + at, gain)


def arpeggio(loop, spans, player, order, step, octave, gain, pan, send):
    for start, length, symbol in spans:
        root, tones = chord_tones(symbol)
        pitches = [root + 12 * octave + t for t in tones] + [root + 12 * (octave + 1)]
        for i in range(int(round(length / step))):
            p = pitches[order[i % len(order)] % len(pitches)]
            loop.place(player(p, step * loop.beat), start + i * step, gain, pan, send)


def chords(loop, spans, player, at, dur, octave, gain, pan, send, spread=0.0):
    for start, length, symbol in spans:
        root, tones = chord_tones(symbol)
        for j, t in enumerate(tones[:3]):
            p = root + 12 * octave + t
            if p > note("C5"):
                p -= 12
            for a in at:
                if a < length:
                    loop.place(player(p, dur * loop.beat), start + a, gain, pan + spread * (j - 1), send)


def pads(loop, spans, gain):
    """Each chord's three lowest tones held for its span, an octave above its root."""
    for start, length, symbol in spans:
        root, tones = chord_tones(symbol)
        for t in tones[:3]:
            loop.place(pad(root + 12 + t, length * loop.beat), start, gain, 0.0, 0.5)


def drums(loop, bars, pattern, gains, pans, skip=()):
    """`pattern`: kind -> string of 16 steps a bar ("x" strong, "o" soft, "." rest)."""
    for bar in range(bars):
        if bar in skip:
            continue
        for kind, steps in pattern.items():
            for i, c in enumerate(steps):
                if c != ".":
                    loop.place(drum(kind), bar * 4 + i / 4, gains[kind] * (1.0 if c == "x" else 0.55),
                               pans.get(kind, 0.0))


def title():
    """A gentle, bouncy tune in F at 100 beats a minute: four bars of introduction, a first theme,
    a flowing second theme and the first again, 24 bars that come back round to the start."""
    loop = Loop(100, 96)
    chord_text = ("F Dm Bb C "
                  "F Am Bb C F Am Bb,C F "
                  "Dm Bb F C Dm Bb Gm C "
                  "F Am Bb C")
    melody = ("r:4 | r:4 | r:4 | r:2 C5:1 D5:1 |"
              "A4:1 C5:1 F5:1.5 E5:0.5 | E5:1 C5:1 A4:2 | D5:1 F5:1 Bb5:1.5 A5:0.5 | G5:3 r:1 |"
              "A5:1 G5:0.5 F5:0.5 C5:1 F5:1 | E5:1.5 D5:0.5 C5:2 | D5:1 Bb4:1 E5:1 G5:1 | F5:3 r:1 |"
              "D5:0.5 E5:0.5 F5:1 A5:1 F5:1 | D5:1.5 C5:0.5 Bb4:2 | C5:0.5 D5:0.5 F5:1 A5:1 C6:1 |"
              " Bb5:1.5 A5:0.5 G5:2 |"
              "A5:1 F5:1 D5:1 F5:1 | G5:1.5 F5:0.5 D5:2 | Bb5:1 A5:1 G5:1 F5:1 | E5:2 G5:2 |"
              "A4:1 C5:1 F5:1.5 E5:0.5 | E5:1 C5:1 A4:2 | D5:1 F5:1 Bb5:1 A5:1 | G5:2 E5:1 C5:1")
    spans = parse_chords(chord_text)
    events, beats = parse_melody(melody)
    assert beats == 96
    for at, length, pitch in events:
        loop.place(ocarina(pitch, length * loop.beat * 0.95), at, 0.5, 0.0, 0.35)
        loop.place(marimba(pitch - 12, length * loop.beat), at, 0.14, 0.15, 0.2)
    # The arpeggio keeps below the melody, so that the tune stands clear above it.
    arpeggio(loop, spans, marimba, [0, 2, 1, 3, 2, 1, 3, 2], 0.5, 0, 0.2, -0.35, 0.25)
    bass_line(loop, spans, round_bass, [(0, 1.5, 0), (1.5, 0.5, 7), (2, 1.5, 0), (3.5, 0.5, 12)], 0.55)
    pads(loop, spans, 0.07)
    pattern = {
        "kick": "x.......x.......",
        "rim": "....x.......x...",
        "shaker": "o.x.o.x.o.x.o.x.",
    }
    drums(loop, 24, pattern, {"kick": 0.55, "rim": 0.18, "shaker": 0.1}, {"rim": 0.2, "shaker": 0.35})
    return loop.finish(room=0.8, wet=0.28)


def play():
    """A brighter tune in C at 120 beats a minute for the field: an introduction, a bouncing theme,
    a wistful middle over a walking change and the theme again, 28 bars round."""
    loop = Loop(120, 112)
    chord_text = ("C G Am F "
                  "C G Am F C G F,G C "
                  "Am F C G Am F D7 G "
                  "C G Am F C G F,G C")
    theme = ("E5:0.5 G5:0.5 C6:1 G5:0.5 E5:0.5 G5:1 | D5:0.5 G5:0.5 B5:1 A5:0.5 G5:0.5 D5:1 |"
             "C5:0.5 E5:0.5 A5:1 G5:0.5 E5:0.5 C5:1 | F5:1 A5:1 G5:1 F5:0.5 E5:0.5 |"
             "E5:0.5 G5:0.5 C6:1 D6:0.5 C6:0.5 G5:1 | B5:0.5 A5:0.5 G5:1 D5:1 G5:1 |"
             "A5:1 F5:1 G5:0.5 A5:0.5 B5:1 |")
    melody = ("r:4 | r:4 | r:4 | r:3 G4:0.5 B4:0.5 |" + theme + " C6:2 r:2 |"
              "A5:1.5 G5:0.5 E5:2 | F5:1 A5:1 C6:2 | G5:1.5 E5:0.5 C5:2 | D5:1 G5:1 B5:2 |"
              "C6:1 B5:0.5 A5:0.5 E5:2 | F5:1 G5:1 A5:2 | F#5:1 A5:1 C6:1 D6:1 | B5:2 G5:1 r:1 |"
              + theme + " C6:1 G5:1 E5:1 D5:1")
    spans = parse_chords(chord_text)
    events, beats = parse_melody(melody)
    assert beats == 112
    for at, length, pitch in events:
        loop.place(square_lead(pitch, length * loop.beat * 0.9), at, 0.22, 0.0, 0.3)
        loop.place(marimba(pitch, length * loop.beat), at, 0.18, 0.1, 0.2)
    chords(loop, spans, epiano, [0.5, 1.5, 2.5, 3.5], 0.45, 1, 0.12, -0.2, 0.25, spread=0.25)
    bass_line(loop, spans, pluck_bass,
              [(0, 0.5, 0), (0.5, 0.5, 12), (1, 0.5, 0), (1.5, 0.5, 7), (2, 0.5, 0), (2.5, 0.5, 12),
               (3, 0.5, 7), (3.5, 0.5, 12)], 0.36)
    pads(loop, spans[12:20], 0.06)
    pattern = {
        "kick": "x.....o.x.......",
        "snare": "....x.......x...",
        "hat": "o.x.o.x.o.x.o.x.",
        "openhat": "..............o.",
    }
    drums(loop, 28, pattern, {"kick": 0.6, "snare": 0.22, "hat": 0.09, "openhat": 0.07},
          {"hat": 0.3, "openhat": 0.3, "snare": -0.05})
    return loop.finish(room=0.75, wet=0.22)
