"""The short sounds: what the play field plays for shots, hits and kills, the combo series, and the
interface's buttons, panels, coins, stars and the ends of a level. Each function returns one mono
sound; levels are set afterwards, so only the shape and the colour matter here."""

import math
import random

from synth import (additive, adsr, biquad, env, fm, hz, highpass1, lowpass1, midi_hz, mix, noise, note,
                   reverb, samples, sine, soft_square, sweep_band, sweep_low, trim_tail, triangle)


def glide(a, b, seconds, shape=1.0):
    """A frequency moving from a to b over `seconds` along an exponential path."""
    return lambda t: a * (b / a) ** (min(t / seconds, 1.0) ** shape)


def bell(freq, seconds, decay, ratio=3.5, index=2.0, bright=0.25):
    """A struck metal tone: an inharmonic FM partial set whose brightness fades faster than it."""
    x = fm(freq, ratio, index, seconds, index_decay=decay * bright)
    return env(x, attack=0.001, decay=decay)


def mallet(freq, seconds, decay=0.25):
    """A wooden bar: a short bright strike on a round tone."""
    x = fm(freq, 4.0, 1.6, seconds, index_decay=0.02)
    y = additive(freq, seconds, [(1, 1.0), (3.9, 0.12)])
    x = [a * 0.6 + b * 0.5 for a, b in zip(x, y)]
    return env(x, attack=0.001, decay=decay)


def plop(f0, f1, seconds, decay):
    """The jelly sound: a bubble whose pitch swoops, with a soft body under it."""
    x = sine(glide(f0, f1, seconds * 0.6, 0.7), seconds)
    body = sine(glide(f0 / 2, f1 / 2, seconds * 0.6, 0.7), seconds)
    x = [a + 0.35 * b for a, b in zip(x, body)]
    return env(x, attack=0.002, decay=decay)


# The play field.


def gorpy_shoot():
    # A rising "fwup" as the ball leaves the wheel, with a puff of air.
    tone = sine(glide(330, 1100, 0.11, 0.8), 0.2)
    tone = [v + 0.25 * w for v, w in zip(tone, sine(glide(660, 2200, 0.11, 0.8), 0.2))]
    env(tone, attack=0.004, decay=0.06, hold=0.03)
    air = sweep_band(noise(0.2, 11), glide(800, 3200, 0.12), q=1.5)
    env(air, attack=0.01, decay=0.04, hold=0.02)
    return mix(tone, air, gain=0.5)


def gorpy_hit():
    # The ball lands on the board with a squishy plop.
    x = plop(420, 180, 0.16, 0.045)
    thud = env(lowpass1(noise(0.05, 12), 900), attack=0.001, decay=0.012)
    return mix(x, thud, gain=0.6)


def gorpy_explode():
    # Three of a grade burst: a bubbly pop and a bright sparkle that rises.
    pop = plop(500, 1300, 0.12, 0.03)
    out = list(pop)
    for i, (n, at) in enumerate([("E6", 0.03), ("G6", 0.07), ("C7", 0.11)]):
        mix(out, bell(hz(n), 0.35, 0.12, ratio=2.0, index=1.2), at=at, gain=0.45 - 0.05 * i)
    fizz = env(highpass1(noise(0.25, 13), 5000), attack=0.005, decay=0.06)
    mix(out, fizz, at=0.02, gain=0.15)
    return reverb(out, room=0.5, wet=0.15)


def bomb_explode():
    # A round boom that rolls away: a falling low tone, a burst of noise whose brightness closes,
    # and a little crackle. It lasts exactly 0.9 s.
    n = 0.9
    boom = env(sine(glide(110, 34, 0.5, 0.6), n), attack=0.003, decay=0.22)
    burst = sweep_low(noise(n, 14), lambda t: 150 + 3500 * math.exp(-t / 0.07), q=0.8)
    env(burst, attack=0.002, decay=0.18)
    rnd = random.Random(15)
    crackle = [0.0] * samples(n)
    for _ in range(40):
        at = rnd.uniform(0.02, 0.6)
        grain = env(biquad(noise(0.012, rnd.random()), "band", rnd.uniform(1500, 4000), 2.0),
                    attack=0.0005, decay=0.003)
        mix(crackle, grain, at=at, gain=rnd.uniform(0.1, 0.3) * math.exp(-at / 0.25))
    out = mix(mix(boom, burst, gain=0.7), crackle, gain=0.8)
    out = out[:samples(n)]
    return env(out, attack=0.001, release=0.05)


def coin_explode():
    # A coin is collected: two bright bell strokes, a fourth apart.
    out = bell(hz("B6"), 0.09, 0.08, ratio=3.0, index=1.5)
    out = mix(out, bell(hz("E7"), 0.5, 0.18, ratio=3.0, index=1.5), at=0.07)
    shine = env(sine(hz("E8"), 0.4), attack=0.01, decay=0.1)
    return mix(out, shine, at=0.07, gain=0.08)


def key_explode():
    # A key turns: a metal click, then a rising three-note chime that opens.
    click = env(biquad(noise(0.02, 16), "band", 3500, 3.0), attack=0.0005, decay=0.004)
    out = list(click)
    for i, n in enumerate(["G6", "C7", "E7", "G7"]):
        mix(out, bell(hz(n), 0.45, 0.16, ratio=2.0, index=1.0), at=0.04 + 0.055 * i, gain=0.55)
    return reverb(out, room=0.55, wet=0.18)


def rock_explode():
    # Stone crumbles: a dull knock and a handful of gritty pieces.
    knock = env(sine(glide(160, 70, 0.1), 0.2), attack=0.001, decay=0.04)
    out = list(knock)
    rnd = random.Random(17)
    for i in range(14):
        at = 0.005 + i * 0.016 + rnd.uniform(0, 0.01)
        grain = biquad(noise(0.04, 100 + i), "band", rnd.uniform(600, 2200), 1.4)
        mix(out, env(grain, attack=0.0005, decay=0.008), at=at, gain=0.9 * math.exp(-at / 0.12))
    return env(out, release=0.02)


def ice_explode():
    # Ice shatters: many small glassy pings over a bright hiss.
    rnd = random.Random(18)
    out = env(highpass1(noise(0.5, 19), 4000), attack=0.002, decay=0.09)
    out = [v * 0.35 for v in out]
    for i in range(18):
        at = rnd.uniform(0, 0.22) * (i / 18) ** 0.5
        f = rnd.uniform(2200, 5200)
        ping = bell(f, 0.25, rnd.uniform(0.03, 0.08), ratio=2.76, index=0.8)
        mix(out, ping, at=at, gain=rnd.uniform(0.15, 0.35))
    return reverb(out, room=0.6, wet=0.2)


def minion_die():
    # A little creature pops: a wobbling squeak that falls, then a soft puff.
    vib = lambda t: 950 * (0.35 / 0.95) ** min(t / 0.28, 1) * (1 + 0.05 * math.sin(math.tau * 22 * t))
    squeak = env(additive(vib, 0.32, [(1, 1), (2, 0.3), (3, 0.1)]), attack=0.004, decay=0.1, hold=0.1)
    puff = env(lowpass1(noise(0.25, 20), 1400), attack=0.02, decay=0.05)
    return mix(squeak, puff, at=0.22, gain=0.5)


def anchor_explode():
    # The anchor lets go: a heavy metal clank and its chain rattling loose.
    base = 190
    out = [0.0] * samples(0.7)
    for mult, level, dec in [(1, 0.6, 0.25), (2.76, 0.4, 0.15), (5.4, 0.25, 0.08), (8.93, 0.15, 0.05)]:
        mix(out, env(sine(base * mult, 0.7), attack=0.001, decay=dec), gain=level)
    rnd = random.Random(21)
    for i in range(7):
        at = 0.1 + i * 0.06 + rnd.uniform(0, 0.02)
        mix(out, bell(rnd.uniform(1800, 2600), 0.12, 0.025, ratio=1.41, index=2), at=at,
            gain=0.3 * math.exp(-i / 4))
    return env(out, release=0.03)


def boss_hit():
    # The boss takes a blow: a deep jelly thump with a wobble.
    wob = lambda t: 150 * (0.45 ** min(t / 0.15, 1)) * (1 + 0.08 * math.sin(math.tau * 14 * t))
    thump = env(additive(wob, 0.4, [(1, 1), (2, 0.35), (3, 0.12)]), attack=0.002, decay=0.1)
    smack = env(lowpass1(noise(0.06, 22), 2500), attack=0.0005, decay=0.012)
    return mix(thump, smack, gain=0.7)


def boss_die():
    # The boss goes down: a long wobbling fall, a rumble, and a bright rising flourish.
    fall = lambda t: 420 * (0.16 ** min(t / 0.9, 1)) * (1 + 0.06 * math.sin(math.tau * 9 * t))
    groan = env(sweep_low(soft_square(fall, 1.0, 1.5), lambda t: 2500 - 2000 * t, q=1.2),
                attack=0.01, decay=0.5, hold=0.4)
    rumble = env(lowpass1(lowpass1(noise(1.2, 23), 300), 300), attack=0.15, decay=0.35, hold=0.25)
    out = mix(groan, rumble, at=0.3, gain=2.5)
    for i, n in enumerate(["C6", "E6", "G6", "C7", "E7"]):
        mix(out, bell(hz(n), 0.6, 0.2, ratio=2.0, index=1.2), at=0.85 + 0.07 * i, gain=0.35)
    return trim_tail(reverb(out, room=0.7, wet=0.2))


# Combos: one bubble chime a step, climbing a major pentatonic scale, getting brighter and fuller.
PENTATONIC = [0, 2, 4, 7, 9]


def merge(step):
    pitch = note("C5") + 12 * ((step - 1) // 5) + PENTATONIC[(step - 1) % 5]
    f = midi_hz(pitch)
    pop = plop(f * 0.5, f, 0.1, 0.03)
    ring = bell(f, 0.45, 0.12 + 0.01 * step, ratio=2.0, index=0.6 + 0.08 * step)
    out = mix(pop, ring, at=0.015, gain=0.8)
    if step >= 6:  # an octave above joins in
        mix(out, bell(f * 2, 0.3, 0.08, ratio=2.0, index=0.8), at=0.03, gain=0.25)
    if step >= 11:  # and a fifth, a small chord of triumph
        mix(out, bell(f * 1.5, 0.35, 0.1, ratio=2.0, index=0.8), at=0.05, gain=0.25)
    return out


# The interface.


def click():
    # A rounded wooden tick.
    x = fm(1250, 1.0, 2.0, 0.07, index_decay=0.006)
    return env(x, attack=0.0008, decay=0.012)


def switch():
    # A toggle: two ticks, down then up, like a switch snapping over.
    a = env(fm(900, 1.0, 1.5, 0.04, index_decay=0.005), attack=0.0008, decay=0.008)
    b = env(fm(1500, 1.0, 1.5, 0.05, index_decay=0.005), attack=0.0008, decay=0.01)
    return mix(a, b, at=0.045)


def close():
    # A soft falling "bwop" as a panel goes away.
    x = sine(glide(700, 300, 0.1), 0.16)
    x = [a + 0.2 * b for a, b in zip(x, sine(glide(1400, 600, 0.1), 0.16))]
    return env(x, attack=0.003, decay=0.04, hold=0.03)


def panel_open():
    # A panel slides in: a short rising breath of air under a light chime.
    air = lowpass1(lowpass1(sweep_band(noise(0.3, 24), glide(500, 2500, 0.25), q=2.5), 3500), 3500)
    env(air, attack=0.12, decay=0.05, hold=0.15, power=2)
    out = [v * 0.6 for v in air]
    mix(out, bell(hz("G5"), 0.35, 0.12, ratio=2.0, index=0.7), at=0.14, gain=0.35)
    mix(out, bell(hz("D6"), 0.3, 0.1, ratio=2.0, index=0.7), at=0.19, gain=0.3)
    return out


def coin():
    # One coin lands in the counter: a tiny high ting.
    x = bell(hz("A7"), 0.14, 0.04, ratio=3.0, index=1.2)
    return mix(x, bell(hz("E8"), 0.1, 0.025, ratio=3.0, index=0.8), at=0.02, gain=0.4)


def coins():
    # A handful of coins spill out: a shower of tings, also the sound of a purchase.
    rnd = random.Random(25)
    out = [0.0] * samples(0.6)
    for i in range(12):
        at = 0.02 + 0.3 * (i / 12) ** 1.3 + rnd.uniform(0, 0.02)
        f = midi_hz(note("E7") + rnd.choice([0, 3, 5, 7, 10, 12]))
        mix(out, bell(f, 0.2, 0.05, ratio=3.0, index=1.2), at=at, gain=rnd.uniform(0.3, 0.6))
    return reverb(out, room=0.5, wet=0.2)


def star():
    # A star lights up: a sparkling upward twinkle.
    out = [0.0] * samples(0.7)
    for i, n in enumerate(["E6", "B6", "E7"]):
        mix(out, bell(hz(n), 0.5, 0.2, ratio=2.0, index=1.0), at=0.05 * i, gain=0.5)
    glitter = lowpass1(sweep_band(noise(0.4, 26), glide(4000, 9000, 0.3), q=6), 11000)
    env(glitter, attack=0.05, decay=0.08, hold=0.05)
    return reverb(mix(out, glitter, gain=0.3), room=0.6, wet=0.25)


def brass(freq, seconds, vol=1.0):
    """A friendly horn: a rounded square whose filter opens on the attack, with a touch of vibrato."""
    f = lambda t: freq * (1 + 0.006 * math.sin(math.tau * 5.5 * t) * min(t / 0.2, 1))
    x = soft_square(f, seconds, 1.8)
    x = sweep_low(x, lambda t: freq * (1.5 + 4 * min(t / 0.04, 1) * math.exp(-t / 0.4)), q=0.8)
    return [v * vol for v in adsr(x, 0.015, 0.1, 0.75, 0.08)]


def clear():
    # The level is cleared: a bright fanfare that climbs to a held chord, sparkles on top.
    out = [0.0] * samples(2.4)
    t = 0.0
    for n, d in [("C5", 0.13), ("E5", 0.13), ("G5", 0.13), ("C6", 0.55)]:
        mix(out, brass(hz(n), d + 0.05), at=t, gain=0.5)
        mix(out, mallet(hz(n), d + 0.3), at=t, gain=0.35)
        t += d
    for n in ["C5", "E5", "G5"]:
        mix(out, brass(hz(n), 1.1, 0.3), at=t)
    mix(out, mallet(hz("C6"), 1.0, 0.3), at=t, gain=0.3)
    mix(out, mallet(hz("G6"), 1.0, 0.3), at=t + 0.02, gain=0.25)
    for i, n in enumerate(["G6", "C7", "E7", "G7", "C8"]):
        mix(out, bell(hz(n), 0.6, 0.18, ratio=2.0, index=1.0), at=t + 0.08 * i, gain=0.25)
    bass = env(sine(hz("C3"), 1.3), attack=0.01, decay=0.5)
    mix(out, bass, at=t, gain=0.4)
    return trim_tail(reverb(out, room=0.75, wet=0.22))


def fail():
    # The level is lost: a gentle "wah-wah-wah-waah" that sighs down, sorry but not harsh.
    out = [0.0] * samples(2.4)
    t = 0.0
    for n, d in [("G4", 0.32), ("F#4", 0.32), ("F4", 0.32), ("E4", 1.1)]:
        f = hz(n)
        wah = lambda tt, f=f, d=d: f * (1.5 + 5 * math.sin(math.pi * min(tt / d, 1)) ** 2)
        vib = (lambda tt, f=f: f * (1 + 0.012 * math.sin(math.tau * 5 * tt) * min(tt / 0.3, 1))) \
            if d > 1 else f
        x = sweep_low(soft_square(vib, d, 1.4), wah, q=1.6)
        mix(out, adsr(x, 0.03, 0.1, 0.8, 0.12 if d < 1 else 0.5), at=t, gain=0.6)
        t += d + 0.02
    bass = env(triangle(hz("C3"), 1.2), attack=0.02, decay=0.5)
    mix(out, bass, at=t - 1.12, gain=0.3)
    return trim_tail(reverb(out, room=0.7, wet=0.18))
