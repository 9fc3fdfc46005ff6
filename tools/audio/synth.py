"""Small synthesiser for the game's sounds: oscillators, envelopes, filters, a reverb, loudness and
the file writers. Sounds are lists of floats at RATE samples a second, -1 to 1; a stereo sound is a
pair of such lists. Only the standard library is used, so the generator runs anywhere Python does."""

import math
import random
import struct
import subprocess
import tempfile
import wave
import zlib
from pathlib import Path

RATE = 44100
TAU = 2 * math.pi


def samples(seconds):
    return max(1, int(round(seconds * RATE)))


def silence(seconds):
    return [0.0] * samples(seconds)


def midi_hz(note):
    return 440.0 * 2 ** ((note - 69) / 12)


_NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note(name):
    """MIDI number of a note name such as "C4", "F#5" or "Bb3"."""
    pitch = _NAMES[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        pitch += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return pitch + 12 * (int(rest) + 1)


def hz(name):
    return midi_hz(note(name))


# Oscillators. `freq` is a number or a function of the time in seconds.


def phase_track(freq, n):
    """Running phase in cycles for a constant or time-varying frequency."""
    if not callable(freq):
        step = freq / RATE
        return [i * step for i in range(n)]
    out = [0.0] * n
    p = 0.0
    for i in range(n):
        out[i] = p
        p += freq(i / RATE) / RATE
    return out


def sine(freq, seconds, phase=0.0):
    n = samples(seconds)
    s = math.sin
    return [s(TAU * (p + phase)) for p in phase_track(freq, n)]


def additive(freq, seconds, partials):
    """Sum of harmonics: `partials` is a list of (multiple, level)."""
    n = samples(seconds)
    s = math.sin
    ph = phase_track(freq, n)
    out = [0.0] * n
    for mult, level in partials:
        for i, p in enumerate(ph):
            out[i] += level * s(TAU * p * mult)
    return out


def soft_square(freq, seconds, drive=2.5):
    """A rounded square: a sine pushed into saturation, bright but never harsh."""
    n = samples(seconds)
    s, th = math.sin, math.tanh
    k = 1 / th(drive)
    return [k * th(drive * s(TAU * p)) for p in phase_track(freq, n)]


def triangle(freq, seconds):
    n = samples(seconds)
    out = []
    for p in phase_track(freq, n):
        f = p - math.floor(p)
        out.append(4 * f - 1 if f < 0.5 else 3 - 4 * f)
    return out


def fm(carrier, ratio, index, seconds, index_decay=None, feedback=0.0):
    """Two-operator FM. The modulator runs at `ratio` times the carrier; its depth starts at `index`
    and, with `index_decay` (seconds), dies away so that the tone mellows as it sounds."""
    n = samples(seconds)
    s, e = math.sin, math.exp
    ph = phase_track(carrier, n)
    out = [0.0] * n
    last = 0.0
    for i, p in enumerate(ph):
        depth = index * e(-i / (index_decay * RATE)) if index_decay else index
        m = s(TAU * p * ratio + feedback * last)
        last = m
        out[i] = s(TAU * p + depth * m)
    return out


def noise(seconds, seed):
    rnd = random.Random(seed)
    u = rnd.uniform
    return [u(-1.0, 1.0) for _ in range(samples(seconds))]


# Envelopes and arithmetic.


def env(x, attack=0.002, decay=None, hold=0.0, release=0.004, power=1.0):
    """Shapes `x` in place: a rise over `attack`, an optional exponential fall with time constant
    `decay` after `hold`, and a fade to exact silence over the last `release` seconds, so that no
    sound starts or stops with a step."""
    n = len(x)
    a = max(1, samples(attack))
    r = max(1, samples(release))
    e = math.exp
    h = samples(hold)
    for i in range(n):
        g = 1.0
        if i < a:
            g = (i / a) ** power
        if decay and i > h:
            g *= e(-(i - h) / (decay * RATE))
        if i >= n - r:
            g *= (n - 1 - i) / r
        x[i] *= g
    return x


def adsr(x, attack, decay, sustain, release):
    n = len(x)
    a, d, r = samples(attack), samples(decay), samples(release)
    for i in range(n):
        if i < a:
            g = i / a
        elif i < a + d:
            g = 1 - (1 - sustain) * (i - a) / d
        else:
            g = sustain
        if i >= n - r:
            g *= (n - 1 - i) / r
        x[i] *= g
    return x


def curve(x, fn):
    """Multiplies `x` by fn(t) in place."""
    for i in range(len(x)):
        x[i] *= fn(i / RATE)
    return x


def scale(x, g):
    return [v * g for v in x]


def mix(dst, src, at=0.0, gain=1.0, wrap=False):
    """Adds `src` into `dst` starting `at` seconds in, growing `dst` as needed; with `wrap`, what
    runs past the end comes round to the start (for loops)."""
    o = samples(at) if at else 0
    n = len(dst)
    if wrap:
        for i, v in enumerate(src):
            dst[(o + i) % n] += gain * v
        return dst
    if o + len(src) > n:
        dst.extend([0.0] * (o + len(src) - n))
    for i, v in enumerate(src):
        dst[o + i] += gain * v
    return dst


def concat(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def peak(x):
    return max((abs(v) for v in x), default=0.0)


# Filters.


def lowpass1(x, cutoff):
    """One-pole low-pass; `cutoff` is a number or a function of the time."""
    out = [0.0] * len(x)
    y = 0.0
    e = math.exp
    if callable(cutoff):
        for i, v in enumerate(x):
            a = 1 - e(-TAU * cutoff(i / RATE) / RATE)
            y += a * (v - y)
            out[i] = y
    else:
        a = 1 - e(-TAU * cutoff / RATE)
        for i, v in enumerate(x):
            y += a * (v - y)
            out[i] = y
    return out


def highpass1(x, cutoff):
    low = lowpass1(x, cutoff)
    return [v - l for v, l in zip(x, low)]


def biquad_coefficients(kind, freq, q=0.707, gain_db=0.0):
    """The usual second-order sections: "low", "high", "band", "peak" and "highshelf"."""
    w = TAU * freq / RATE
    cw, sw = math.cos(w), math.sin(w)
    alpha = sw / (2 * q)
    big_a = 10 ** (gain_db / 40)
    if kind == "low":
        b = [(1 - cw) / 2, 1 - cw, (1 - cw) / 2]
        a = [1 + alpha, -2 * cw, 1 - alpha]
    elif kind == "high":
        b = [(1 + cw) / 2, -(1 + cw), (1 + cw) / 2]
        a = [1 + alpha, -2 * cw, 1 - alpha]
    elif kind == "band":
        b = [alpha, 0.0, -alpha]
        a = [1 + alpha, -2 * cw, 1 - alpha]
    elif kind == "peak":
        b = [1 + alpha * big_a, -2 * cw, 1 - alpha * big_a]
        a = [1 + alpha / big_a, -2 * cw, 1 - alpha / big_a]
    elif kind == "highshelf":
        sq = 2 * math.sqrt(big_a) * alpha
        b = [big_a * ((big_a + 1) + (big_a - 1) * cw + sq),
             -2 * big_a * ((big_a - 1) + (big_a + 1) * cw),
             big_a * ((big_a + 1) + (big_a - 1) * cw - sq)]
        a = [(big_a + 1) - (big_a - 1) * cw + sq,
             2 * ((big_a - 1) - (big_a + 1) * cw),
             (big_a + 1) - (big_a - 1) * cw - sq]
    else:
        raise ValueError(kind)
    return [v / a[0] for v in b], [a[1] / a[0], a[2] / a[0]]


def biquad(x, kind, freq, q=0.707, gain_db=0.0, state=None):
    (b0, b1, b2), (a1, a2) = biquad_coefficients(kind, freq, q, gain_db)
    x1 = x2 = y1 = y2 = 0.0
    if state:
        x1, x2, y1, y2 = state
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, y
        out[i] = y
    return out


def _sweep(x, freq, q, take):
    """A state-variable filter whose centre or cut-off follows freq(t), stable while it moves;
    `take` picks its band-pass or low-pass output."""
    low = band = 0.0
    out = [0.0] * len(x)
    damp = 1 / q
    s = math.sin
    for i, v in enumerate(x):
        f = 2 * s(math.pi * min(freq(i / RATE), RATE / 6) / RATE)
        high = v - low - damp * band
        band += f * high
        low += f * band
        out[i] = band if take == "band" else low
    return out


def sweep_band(x, freq, q=2.0):
    """A band-pass whose centre follows freq(t)."""
    return _sweep(x, freq, q, "band")


def sweep_low(x, freq, q=0.9):
    """A resonant low-pass whose cut-off follows freq(t)."""
    return _sweep(x, freq, q, "low")


def loop_filter(x, fn, lead=3.0):
    """Runs a filter over a loop after first feeding it the loop's last `lead` seconds, so that the
    filter's state at the loop's start is the one its end leaves behind and the seam is as smooth as
    any other moment. `lead` must be longer than the filter takes to forget."""
    k = min(len(x), samples(lead))
    return fn(x[len(x) - k:] + x)[k:]


class Reverb:
    """A small room: parallel damped combs into series all-passes, one set a channel."""

    COMBS = (1116, 1277, 1356, 1491)
    PASSES = (556, 441)

    def __init__(self, room=0.78, damp=0.3, spread=0):
        self.room, self.damp, self.spread = room, damp, spread

    def run(self, x):
        n = len(x)
        out = [0.0] * n
        for length in self.COMBS:
            length += self.spread
            buf = [0.0] * length
            k = 0
            lp = 0.0
            fb, d = self.room, self.damp
            for i in range(n):
                y = buf[k]
                lp = y * (1 - d) + lp * d
                buf[k] = x[i] + lp * fb
                k += 1
                if k == length:
                    k = 0
                out[i] += y
        for length in self.PASSES:
            length += self.spread
            buf = [0.0] * length
            k = 0
            for i in range(n):
                b = buf[k]
                v = out[i]
                buf[k] = v + b * 0.5
                out[i] = b - v
                k += 1
                if k == length:
                    k = 0
        g = 1 / len(self.COMBS)
        return [v * g for v in out]


def reverb(x, room=0.78, damp=0.3, wet=0.25, loop=False, stereo=False):
    """Mono in; mono out, or a stereo pair of slightly different rooms."""
    rooms = [Reverb(room, damp, 0)] + ([Reverb(room, damp, 23)] if stereo else [])
    outs = []
    for r in rooms:
        tail = loop_filter(x, r.run) if loop else r.run(x + [0.0] * samples(1.5 if room > 0.7 else 0.6))
        dry = x + [0.0] * (len(tail) - len(x))
        outs.append([d + wet * t for d, t in zip(dry, tail)])
    return (outs[0], outs[1]) if stereo else outs[0]


def trim_tail(x, floor_db=-70.0, release=0.02):
    """Cuts the silent end of a sound, fading its last moment to nothing."""
    limit = 10 ** (floor_db / 20) * max(peak(x), 1e-9)
    end = len(x)
    while end > 1 and abs(x[end - 1]) < limit:
        end -= 1
    end = min(len(x), end + samples(release))
    y = x[:end]
    r = samples(release)
    for i in range(max(0, end - r), end):
        y[i] *= (end - 1 - i) / r
    return y


# Loudness: a K-weighting (a shelf that favours what the ear favours, and a cut of the deep lows)
# and the mean square of each channel, summed; a mono sound counts on both of the device's channels.


def k_weight(x):
    y = biquad(x, "highshelf", 1681.97, 0.7072, 4.0)
    return biquad(y, "high", 38.13, 0.5003)


def loudness(channels, window=None):
    """Loudness in LUFS-like units: over the whole sound, or with `window` (seconds) the loudest
    window of that length (a sound shorter than the window counts as padded with silence)."""
    if len(channels) == 1:
        channels = [channels[0], channels[0]]
    weighted = [[v * v for v in k_weight(c)] for c in channels]
    n = len(weighted[0])
    if window is None:
        power = sum(sum(w) for w in weighted) / n
    else:
        w = samples(window)
        hop = max(1, w // 4)
        power = 0.0
        start = 0
        while True:
            power = max(power, sum(sum(c[start:start + w]) for c in weighted) / w)
            if start + w >= n:
                break
            start += hop
    return -0.691 + 10 * math.log10(max(power, 1e-12))


def normalise(channels, target, window=None, ceiling_db=-1.5):
    """Scales to a loudness of `target`. Where that would push a peak above `ceiling_db`, the peaks
    are rounded off by a soft saturation instead, and the loudness is measured again."""
    ceiling = 10 ** (ceiling_db / 20)
    th = math.tanh
    for _ in range(6):
        now = loudness(channels, window)
        if abs(target - now) < 0.1:
            break
        g = 10 ** ((target - now) / 20)
        channels = [[v * g for v in c] for c in channels]
        if max(peak(c) for c in channels) <= ceiling:
            break  # a plain gain: the loudness is now the target
        channels = [[ceiling * th(v / ceiling) for v in c] for c in channels]
    top = max(peak(c) for c in channels)
    if top > ceiling:
        channels = [[v * ceiling / top for v in c] for c in channels]
    return channels


# Files.


def write_wav(path, channels):
    n = len(channels[0])
    frames = bytearray()
    pack = struct.Struct("<h").pack
    for i in range(n):
        for c in channels:
            v = max(-1.0, min(1.0, c[i]))
            frames += pack(int(round(v * 32767)))
    with wave.open(str(path), "wb") as w:
        w.setnchannels(len(channels))
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


def write_ogg(path, channels, quality):
    """Encodes with sox (Ogg Vorbis at `quality`, 0 to 10)."""
    path = Path(path)
    path.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        wav = Path(tmp) / "sound.wav"
        write_wav(wav, channels)
        subprocess.run(["sox", "-D", str(wav), "-C", str(quality), str(path)], check=True)


def write_picture(path, channels, width=900, height=200):
    """A waveform as a PNG: for every column the lowest and highest sample, channels one above the
    other, so that envelopes, gaps and clicks can be seen at a glance."""
    rows = height * len(channels)
    img = [bytearray([255]) * (width * 3) for _ in range(rows)]
    for ci, c in enumerate(channels):
        n = len(c)
        top = ci * height
        mid = top + height // 2
        for x in range(width):
            a, b = n * x // width, max(n * (x + 1) // width, n * x // width + 1)
            seg = c[a:b]
            lo, hi = min(seg), max(seg)
            y0 = mid - int(hi * (height // 2 - 2))
            y1 = mid - int(lo * (height // 2 - 2))
            for y in range(max(top, y0), min(top + height, y1 + 1)):
                img[y][3 * x:3 * x + 3] = b"\x30\x50\xb0"
            img[mid][3 * x:3 * x + 3] = b"\xc0\xc0\xc0"
            img[top][3 * x:3 * x + 3] = b"\x80\x80\x80"
    raw = b"".join(b"\x00" + bytes(r) for r in img)

    def chunk(tag, data):
        body = tag + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, rows, 8, 2, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b"")
    Path(path).write_bytes(png)
