#!/usr/bin/env python3
"""Synthesise the twelve sound effects of Quinx.

Pure Python 3 standard library. Every random generator has a fixed seed, so
running this script again gives byte-identical files.

Output: 16-bit PCM, mono, 22050 Hz WAV files written beside this script.

    python3 gen_sounds.py
"""

import math
import os
import random
import struct
import wave

SR = 22050
TWO_PI = 2.0 * math.pi
OUT_DIR = os.path.dirname(os.path.abspath(__file__))

PEAK_LIMIT = 29000          # about -1 dBFS
FULL_SCALE = 32768.0
TARGET_LOUDNESS = -18.0     # gated, weighted level in dB relative to full scale


# ---------------------------------------------------------------------------
# Basic helpers
# ---------------------------------------------------------------------------

def ns(sec):
    return int(round(sec * SR))


def silence(sec):
    return [0.0] * ns(sec)


def mix_into(dst, src, at=0.0, gain=1.0):
    o = ns(at)
    n = min(len(src), len(dst) - o)
    for i in range(max(0, n)):
        dst[o + i] += gain * src[i]


def midi(note):
    return 440.0 * 2.0 ** ((note - 69) / 12.0)


class Biquad:
    """RBJ cookbook biquad."""

    def __init__(self, kind, f, q=0.7071, gain_db=0.0):
        f = min(f, SR * 0.45)
        w = TWO_PI * f / SR
        cw = math.cos(w)
        sw = math.sin(w)
        alpha = sw / (2.0 * q)
        if kind == 'lp':
            b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
            a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
        elif kind == 'hp':
            b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
            a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
        elif kind == 'bp':      # 0 dB at the centre
            b0, b1, b2 = alpha, 0.0, -alpha
            a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
        elif kind == 'hs':      # high shelf
            a = 10.0 ** (gain_db / 40.0)
            sq = 2.0 * math.sqrt(a) * alpha
            b0 = a * ((a + 1) + (a - 1) * cw + sq)
            b1 = -2 * a * ((a - 1) + (a + 1) * cw)
            b2 = a * ((a + 1) + (a - 1) * cw - sq)
            a0 = (a + 1) - (a - 1) * cw + sq
            a1 = 2 * ((a - 1) - (a + 1) * cw)
            a2 = (a + 1) - (a - 1) * cw - sq
        else:
            raise ValueError(kind)
        self.c = (b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0)

    def run(self, x):
        b0, b1, b2, a1, a2 = self.c
        x1 = x2 = y1 = y2 = 0.0
        out = [0.0] * len(x)
        for i, v in enumerate(x):
            y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
            x2, x1 = x1, v
            y2, y1 = y1, y
            out[i] = y
        return out


def noise(n, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(n)]


def damped_modes(out, at, modes, gain=1.0, phase=0.0):
    """Add damped sinusoids (freq, amp, tau) starting at time `at`."""
    o = ns(at)
    for f, a, tau in modes:
        if f >= SR * 0.45 or a == 0.0:
            continue
        w = TWO_PI * f / SR
        d = math.exp(-1.0 / (tau * SR))
        n = min(len(out) - o, int(tau * SR * 7))
        if n <= 2:
            continue
        amp = a * gain
        c = 2.0 * d * math.cos(w)
        dd = d * d
        s0 = amp * math.sin(phase)
        s1 = amp * d * math.sin(w + phase)
        out[o] += s0
        out[o + 1] += s1
        for i in range(2, n):
            s0, s1 = s1, c * s1 - dd * s0
            out[o + i] += s1


def noise_burst(out, at, dur, tau, rng, flt=None, gain=1.0, attack=0.0005):
    n = min(ns(dur), len(out) - ns(at))
    if n <= 0:
        return
    buf = noise(n, rng)
    for i in range(n):
        t = i / SR
        env = math.exp(-t / tau)
        if t < attack:
            env *= t / attack
        buf[i] *= env
    if flt:
        for f in flt:
            buf = f.run(buf)
    mix_into(out, buf, at, gain)


def reverb(x, wet=0.2, room=0.78, damp=0.35):
    """Small Schroeder-style room (four damped combs and two all-passes)."""
    combs = (558, 594, 638, 678)
    outs = [0.0] * len(x)
    for dl in combs:
        buf = [0.0] * dl
        idx = 0
        lp = 0.0
        for i, v in enumerate(x):
            y = buf[idx]
            lp = y * (1.0 - damp) + lp * damp
            buf[idx] = v + lp * room
            idx += 1
            if idx == dl:
                idx = 0
            outs[i] += y
    for dl in (113, 278):
        buf = [0.0] * dl
        idx = 0
        for i, v in enumerate(outs):
            b = buf[idx]
            y = -v + b
            buf[idx] = v + b * 0.5
            idx += 1
            if idx == dl:
                idx = 0
            outs[i] = y
    return [a + wet * 0.25 * b for a, b in zip(x, outs)]


def harmonic_tone(dur, f0_fn, amp_fn, spectrum_fn, block=32, fmax=9500.0):
    """Additive synthesis of a harmonic tone.

    f0_fn(t) -> fundamental in Hz, amp_fn(t) -> amplitude,
    spectrum_fn(t, f0, k) -> amplitude of harmonic k (1-based), updated per block.
    Harmonics above fmax are left out, so nothing aliases.
    """
    n = ns(dur)
    out = [0.0] * n
    phase = 0.0
    amps = []
    for i in range(n):
        t = i / SR
        f0 = f0_fn(t)
        if i % block == 0:
            kmax = max(1, int(fmax / max(f0, 20.0)))
            amps = [(k, spectrum_fn(t, f0, k)) for k in range(1, kmax + 1)]
        a = amp_fn(t)
        if a != 0.0:
            s = 0.0
            for k, ak in amps:
                s += ak * math.sin(k * phase)
            out[i] = a * s
        phase += TWO_PI * f0 / SR
        if phase > 1e4:
            phase = math.fmod(phase, TWO_PI)
    return out


def formant_gain(f, formants):
    """Magnitude of a cascade of two-pole resonators (F, B) at frequency f."""
    g = 1.0
    for F, B in formants:
        F2 = F * F
        g *= F2 / math.sqrt((F2 - f * f) ** 2 + (B * f) ** 2)
    return g


def adsr(t, a, d, s, dur, r):
    """Simple envelope: attack a, decay d to level s, note length dur, release r."""
    if t < 0:
        return 0.0
    if t < a:
        v = t / a
    elif t < a + d:
        v = 1.0 - (1.0 - s) * (t - a) / d
    else:
        v = s
    if t > dur:
        v *= max(0.0, 1.0 - (t - dur) / r)
    return v


# ---------------------------------------------------------------------------
# Level handling
# ---------------------------------------------------------------------------

def loudness_db(x):
    """Gated level of 100 ms blocks after a rough hearing weighting."""
    y = Biquad('hp', 70.0, 0.5).run(x)
    y = Biquad('hs', 1500.0, 0.7071, 4.0).run(y)
    blk = ns(0.1)
    hop = ns(0.025)
    zs = []
    for s in range(0, max(1, len(y) - blk + 1), hop):
        seg = y[s:s + blk]
        ms = sum(v * v for v in seg) / len(seg)
        if ms > 1e-9:
            zs.append(ms)
    if not zs:
        return -100.0
    mean = sum(zs) / len(zs)
    gate = mean * 0.1          # relative gate, -10 dB
    kept = [z for z in zs if z >= gate]
    return 10.0 * math.log10(sum(kept) / len(kept))


def finish(x, trim_db=0.0, fade_in=0.003, fade_out=0.02):
    """Remove DC, set the level, limit the peaks, fade both ends."""
    x = Biquad('hp', 25.0, 0.7071).run(x)
    lvl = loudness_db(x)
    g = 10.0 ** ((TARGET_LOUDNESS + trim_db - lvl) / 20.0) * FULL_SCALE
    peak = max(abs(v) for v in x) * g
    # Soft limiter: up to 4 dB of peak reduction, beyond that lower the gain.
    max_over = PEAK_LIMIT * 10.0 ** (4.0 / 20.0)
    if peak > max_over:
        g *= max_over / peak
    lim = PEAK_LIMIT - 100.0
    thr = 0.6 * lim
    span = lim - thr
    y = []
    for v in x:
        v *= g
        a = abs(v)
        if a > thr:
            a = thr + span * math.tanh((a - thr) / span)
            v = a if v > 0 else -a
        y.append(v)
    n = len(y)
    fi = max(1, ns(fade_in))
    fo = max(1, ns(fade_out))
    for i in range(min(fi, n)):
        y[i] *= 0.5 - 0.5 * math.cos(math.pi * i / fi)
    for i in range(min(fo, n)):
        y[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / fo)
    y[0] = 0.0
    y[-1] = 0.0
    return y


def write_wav(name, samples):
    path = os.path.join(OUT_DIR, name)
    data = b''.join(struct.pack('<h', max(-32768, min(32767, int(round(v)))))
                    for v in samples)
    with wave.open(path, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(data)
    return path


# ---------------------------------------------------------------------------
# Instruments
# ---------------------------------------------------------------------------

def brass_note(f0, dur, rel=0.08, vib=0.0, scoop=0.03, bright=1.0):
    """Brass-like note: the tone gets brighter as it gets louder."""
    total = dur + rel

    def env(t):
        if t < 0.04:
            v = (t / 0.04) ** 1.5 * 1.1
        elif t < 0.09:
            v = 1.1 - 0.2 * (t - 0.04) / 0.05
        else:
            v = 0.9
        if t > dur:
            v *= max(0.0, 1.0 - (t - dur) / rel)
        return v

    def f0_fn(t):
        f = f0 * (1.0 - scoop * math.exp(-t / 0.018))
        if vib and t > 0.18:
            depth = vib * min(1.0, (t - 0.18) / 0.15)
            f *= 1.0 + depth * math.sin(TWO_PI * 5.5 * (t - 0.18))
        return f

    def spectrum(t, f, k):
        fc = (250.0 + 2600.0 * bright * env(t) ** 1.6)
        return math.exp(-k * f / fc) / k ** 0.3

    return harmonic_tone(total, f0_fn, env, spectrum, block=32, fmax=8000.0)


def struck(f0, partials, dur, attack=0.002):
    """Mallet or bell: partials (ratio, amp, tau), soft attack."""
    n = ns(dur)
    out = [0.0] * n
    for ratio, amp, tau in partials:
        f = f0 * ratio
        if f >= SR * 0.45:
            continue
        w = TWO_PI * f / SR
        kd = 1.0 / (tau * SR)
        for i in range(n):
            e = amp * math.exp(-i * kd)
            if e < 1e-7:
                break
            t = i / SR
            if t < attack:
                e *= math.sin(0.5 * math.pi * t / attack)
            out[i] += e * math.sin(w * i)
    return out


def voice(dur, f0_fn, amp_fn, formants_fn, tilt=1.0):
    """Voiced sound: harmonic source shaped by vowel formants."""
    def spectrum(t, f0, k):
        return formant_gain(k * f0, formants_fn(t)) / k ** tilt
    return harmonic_tone(dur, f0_fn, amp_fn, spectrum, block=48, fmax=6000.0)


# ---------------------------------------------------------------------------
# The sounds
# ---------------------------------------------------------------------------

def make_lancer():
    """Five dice thrown on a wooden table: impacts, tumbling, settling."""
    rng = random.Random(1001)
    dur = 0.78
    out = silence(dur)

    def table_hit(t, a):
        v = lambda: rng.uniform(0.93, 1.07)
        modes = [
            (150 * v(), 0.25, 0.022),
            (480 * v(), 0.35, 0.015),
            (930 * v(), 0.60, 0.011),
            (1580 * v(), 0.75, 0.008),
            (2450 * v(), 0.70, 0.006),
            (3800 * v(), 0.50, 0.0045),
            (5400 * v(), 0.30, 0.0035),
        ]
        damped_modes(out, t, modes, gain=a * 0.8)
        noise_burst(out, t, 0.006, 0.0012, rng,
                    flt=[Biquad('bp', rng.uniform(2000, 3500), 0.8)],
                    gain=a * 2.4)

    def dice_knock(t, a):
        v = lambda: rng.uniform(0.9, 1.1)
        modes = [
            (2900 * v(), 0.5, 0.004),
            (4300 * v(), 0.6, 0.0035),
            (6200 * v(), 0.4, 0.003),
            (8100 * v(), 0.3, 0.0025),
        ]
        damped_modes(out, t, modes, gain=a * 0.7)
        noise_burst(out, t, 0.004, 0.0008, rng,
                    flt=[Biquad('hp', 2500, 0.7)], gain=a * 0.8)

    for die in range(5):
        t = 0.012 + rng.uniform(0.0, 0.05)
        a = rng.uniform(0.8, 1.0)
        table_hit(t, a)
        gap = rng.uniform(0.07, 0.10)
        stop = rng.uniform(0.45, 0.66)
        while True:
            t += gap * rng.uniform(0.8, 1.2)
            a *= rng.uniform(0.72, 0.88)
            gap *= rng.uniform(0.88, 1.06)
            if t > stop or a < 0.06:
                break
            table_hit(t, a)
        # the die rocks into place
        g = 0.03
        for _ in range(rng.randint(3, 5)):
            t += g
            a *= 0.6
            table_hit(t, a)
            g *= 0.62
    # dice knocking against each other
    for _ in range(7):
        t = rng.uniform(0.03, 0.35)
        dice_knock(t, rng.uniform(0.5, 0.9) * (1.0 - t))
    out = reverb(out, wet=0.12, room=0.6, damp=0.5)
    return finish(out, trim_db=-1.0, fade_in=0.002, fade_out=0.04)


def make_laser():
    """Short descending zap."""
    dur = 0.32
    f_hi, f_lo = 2600.0, 220.0
    T = 0.30

    def f0_fn(t):
        return f_hi * (f_lo / f_hi) ** min(1.0, t / T)

    def amp(t):
        a = min(1.0, t / 0.003)
        return a * math.exp(-t / 0.12) * (1.0 + 0.25 * math.sin(TWO_PI * 45.0 * t))

    def spectrum(t, f, k):
        if k % 2 == 0:
            return 0.12 / k
        return 1.0 / k

    main = harmonic_tone(dur, f0_fn, amp, spectrum, block=16, fmax=9000.0)
    sub = harmonic_tone(dur, lambda t: f0_fn(t) * 1.5, amp,
                        lambda t, f, k: 1.0 if k == 1 else 0.0, block=16)
    out = [a + 0.35 * b for a, b in zip(main, sub)]
    return finish(out, trim_db=-2.0, fade_in=0.002, fade_out=0.03)


def make_zero():
    """Three falling 'wah' notes of a muted trombone: the failure sound."""
    dur = 0.68
    notes = [(0.00, 0.17, midi(58)), (0.18, 0.35, midi(57)), (0.36, 0.68, midi(56))]

    def f0_fn(t):
        for i, (s, e, f) in enumerate(notes):
            if t < e or i == len(notes) - 1:
                base = f
                if i == len(notes) - 1:
                    u = max(0.0, t - s)
                    base = f * 2.0 ** (-1.2 * min(1.0, u / 0.3) / 12.0)
                    base *= 1.0 + 0.025 * min(1.0, u / 0.08) * math.sin(TWO_PI * 6.5 * u)
                # small slide up into each note
                return base * (1.0 - 0.025 * math.exp(-(t - s) / 0.02))
        return notes[-1][2]

    def env(t):
        for s, e, f in notes:
            if s <= t < e + 0.01:
                u = t - s
                a = min(1.0, u / 0.03)
                r = min(1.0, max(0.0, (e - t) / 0.03)) if e != notes[-1][1] else 1.0
                if e == notes[-1][1]:
                    a *= max(0.0, 1.0 - max(0.0, u - 0.16) / 0.16)
                return a * r
        return 0.0

    def wah(t):
        # the mute opens at the start of each note, then closes
        for s, e, f in notes:
            if s <= t < e + 0.01:
                u = t - s
                return 0.1 + 0.9 * math.exp(-((u - 0.07) / 0.07) ** 2)
        return 0.1

    def spectrum(t, f, k):
        fc = 180.0 + 1300.0 * wah(t)
        return math.exp(-k * f / fc) / k ** 0.3

    out = harmonic_tone(dur, f0_fn, env, spectrum, block=32, fmax=7000.0)
    return finish(out, trim_db=0.0, fade_in=0.004, fade_out=0.03)


def make_photo():
    """Camera shutter: two quick mechanical clicks."""
    rng = random.Random(3003)
    dur = 0.36
    out = silence(dur)

    def click(t, a, shift):
        modes = [
            (420 * shift, 0.35, 0.018),
            (1350 * shift, 0.45, 0.012),
            (2250 * shift, 0.60, 0.010),
            (3600 * shift, 0.55, 0.008),
            (5300 * shift, 0.40, 0.006),
            (7600 * shift, 0.30, 0.004),
        ]
        damped_modes(out, t, modes, gain=a * 0.6)
        noise_burst(out, t, 0.012, 0.0025, rng,
                    flt=[Biquad('hp', 1800, 0.7)], gain=a * 1.4)

    click(0.010, 0.85, 1.0)
    # spring slide between the two clicks
    noise_burst(out, 0.018, 0.07, 0.02, rng,
                flt=[Biquad('bp', 4200, 2.0)], gain=0.05)
    click(0.105, 1.0, 0.88)
    out = reverb(out, wet=0.08, room=0.5, damp=0.5)
    return finish(out, trim_db=-1.0, fade_in=0.002, fade_out=0.03)


def clappers(out, rng, people, start_spread, t_end_lo, t_end_hi, near):
    """A group of people clapping; near=1 is close, small values are far."""
    dur = len(out) / SR
    for person in range(people):
        rate = rng.uniform(3.8, 6.0)
        t = rng.uniform(0.0, start_spread) if person else 0.005
        stop = rng.uniform(t_end_lo, t_end_hi)
        dist = rng.uniform(near * 0.5, near)
        fc = rng.uniform(900, 2300) * (0.75 + 0.25 * dist)
        q = rng.uniform(1.0, 2.2)
        flt_bp = Biquad('bp', fc, q)
        flt_lp = Biquad('lp', 2500 + 4500 * dist, 0.7)
        amp = rng.uniform(0.5, 1.0) * dist
        while t < min(stop, dur - 0.02):
            fade = 1.0
            if t > stop - 0.35:
                fade = max(0.1, (stop - t) / 0.35)
            a = amp * fade * rng.uniform(0.75, 1.15)
            n = ns(0.03)
            o = ns(t)
            if o + n > len(out):
                n = len(out) - o
            buf = []
            tau = rng.uniform(0.003, 0.007)
            for i in range(n):
                tt = i / SR
                e = math.exp(-tt / tau)
                if tt < 0.0006:
                    e *= tt / 0.0006
                buf.append(rng.uniform(-1.0, 1.0) * e)
            body = flt_bp.run(buf)
            air = flt_lp.run(buf)
            for i in range(n):
                out[o + i] += a * (1.6 * body[i] + 0.35 * air[i])
            t += (1.0 / rate) * rng.uniform(0.9, 1.1)


def cheer_voice(dur, f_start, f_peak, f_end, seed):
    rng = random.Random(seed)
    jit = rng.uniform(0.0, 6.28)

    def f0_fn(t):
        u = t / dur
        if u < 0.35:
            f = f_start + (f_peak - f_start) * (u / 0.35) ** 0.7
        else:
            f = f_peak + (f_end - f_peak) * (u - 0.35) / 0.65
        return f * (1.0 + 0.012 * math.sin(TWO_PI * 6.0 * t + jit))

    def amp(t):
        return min(1.0, t / 0.08) * max(0.0, min(1.0, (dur - t) / 0.25))

    def formants(t):
        u = t / dur
        # "wooo" opening towards "ah"
        f1 = 350 + 350 * min(1.0, u * 1.8)
        f2 = 800 + 400 * min(1.0, u * 1.8)
        return [(f1, 90), (f2, 120), (2500, 180)]

    v = voice(dur, f0_fn, amp, formants, tilt=1.2)
    breath = Biquad('bp', 1200, 0.8).run(noise(len(v), rng))
    pk = max(abs(s) for s in v) or 1.0
    return [s / pk + 0.08 * b * amp(i / SR) for i, (s, b) in enumerate(zip(v, breath))]


def whistle(dur, f_lo, f_hi, seed):
    rng = random.Random(seed)
    n = ns(dur)
    out = [0.0] * n
    phase = 0.0
    breath = Biquad('bp', (f_lo + f_hi) / 2, 3.0).run(noise(n, rng))
    for i in range(n):
        t = i / SR
        u = t / dur
        f = f_lo + (f_hi - f_lo) * min(1.0, u / 0.3) - 0.15 * (f_hi - f_lo) * max(0.0, u - 0.6)
        f *= 1.0 + 0.01 * math.sin(TWO_PI * 7.0 * t)
        a = min(1.0, t / 0.04) * max(0.0, min(1.0, (dur - t) / 0.08))
        phase += TWO_PI * f / SR
        out[i] = a * (math.sin(phase) + 0.1 * breath[i])
    return out


def make_bigclap():
    """A crowd applauding and cheering."""
    rng = random.Random(4004)
    dur = 2.3
    out = silence(dur)
    clappers(out, rng, people=44, start_spread=0.18, t_end_lo=1.3, t_end_hi=2.25, near=1.0)
    cheers = silence(dur)
    mix_into(cheers, cheer_voice(0.9, 300, 470, 390, 41), 0.12, 1.0)
    mix_into(cheers, cheer_voice(0.8, 380, 560, 470, 42), 0.35, 0.8)
    mix_into(cheers, cheer_voice(0.7, 240, 360, 300, 43), 0.55, 0.9)
    mix_into(cheers, cheer_voice(0.6, 330, 500, 420, 44), 1.05, 0.6)
    mix_into(cheers, whistle(0.45, 2100, 2900, 45), 0.25, 0.55)
    mix_into(cheers, whistle(0.35, 2400, 3200, 46), 0.95, 0.4)
    clap_pk = max(abs(v) for v in out)
    ch_pk = max(abs(v) for v in cheers)
    out = [c + 0.22 * clap_pk * h / ch_pk for c, h in zip(out, cheers)]
    out = reverb(out, wet=0.35, room=0.8, damp=0.4)
    # everyone stops over the last half second
    n = len(out)
    for i in range(n):
        t = i / SR
        if t > dur - 0.5:
            out[i] *= ((dur - t) / 0.5) ** 1.2
    return finish(out, trim_db=0.0, fade_in=0.03, fade_out=0.05)


def make_pticlap():
    """A few people clapping."""
    rng = random.Random(6006)
    dur = 1.15
    out = silence(dur)
    clappers(out, rng, people=6, start_spread=0.25, t_end_lo=0.8, t_end_hi=1.1, near=1.0)
    out = reverb(out, wet=0.2, room=0.7, damp=0.45)
    n = len(out)
    for i in range(n):
        t = i / SR
        if t > dur - 0.25:
            out[i] *= (dur - t) / 0.25
    return finish(out, trim_db=-1.0, fade_in=0.005, fade_out=0.04)


def make_rire():
    """A mocking 'ha ha ha ha ha' with falling pitch."""
    rng = random.Random(5005)
    dur = 1.35
    out = silence(dur)
    vowel = [(780, 90), (1250, 110), (2600, 170), (3400, 250)]
    starts = [0.02, 0.19, 0.35, 0.51, 0.67, 0.84]
    for i, s in enumerate(starts):
        last = i == len(starts) - 1
        p0 = 270.0 - 14.0 * i
        length = 0.36 if last else 0.11
        amp_i = 1.0 - 0.09 * i
        # aspiration "h" through the same vowel resonances
        h_len = 0.035
        h = noise(ns(h_len + 0.02), rng)
        hb = [0.0] * len(h)
        for F, B in vowel[:3]:
            y = Biquad('bp', F, F / B * 0.5).run(h)
            hb = [a + b for a, b in zip(hb, y)]
        for j in range(len(hb)):
            t = j / SR
            hb[j] *= min(1.0, t / 0.01) * max(0.0, min(1.0, (h_len + 0.02 - t) / 0.02))
        hb = Biquad('lp', 3500, 0.7).run(hb)
        hpk = max(abs(v) for v in hb) or 1.0
        mix_into(out, hb, s, 0.22 * amp_i / hpk)

        def f0_fn(t, p0=p0, length=length, last=last):
            drop = 0.28 if last else 0.12
            f = p0 * (1.0 - drop * min(1.0, t / length))
            return f * (1.0 + 0.01 * math.sin(TWO_PI * 31.0 * t))

        def env(t, length=length, last=last):
            a = min(1.0, t / 0.018)
            if last:
                r = max(0.0, 1.0 - max(0.0, t - 0.08) / (length - 0.08)) ** 1.5
            else:
                r = max(0.0, min(1.0, (length - t) / 0.05))
            return a * r

        def formants(t, last=last):
            if last:
                # the long final "haaa" closes slightly
                u = min(1.0, t / 0.36)
                return [(780 - 150 * u, 90), (1250 - 200 * u, 110), (2600, 170), (3400, 250)]
            return vowel

        v = voice(length + 0.01, f0_fn, env, formants, tilt=1.0)
        vpk = max(abs(x) for x in v) or 1.0
        mix_into(out, v, s + h_len - 0.012, amp_i / vpk)
    out = reverb(out, wet=0.12, room=0.55, damp=0.5)
    return finish(out, trim_db=0.0, fade_in=0.005, fade_out=0.04)


def make_info():
    """Soft two-tone chime."""
    dur = 0.62
    out = silence(dur)
    bell = [(1.0, 1.0, 0.28), (2.0, 0.22, 0.14), (3.0, 0.07, 0.08),
            (4.16, 0.04, 0.05)]
    mix_into(out, struck(midi(79), bell, 0.6, attack=0.004), 0.005, 1.0)
    mix_into(out, struck(midi(84), bell, 0.45, attack=0.004), 0.16, 0.9)
    return finish(out, trim_db=-2.5, fade_in=0.003, fade_out=0.08)


def make_plop():
    """A round bubble plop."""
    rng = random.Random(8008)
    dur = 0.2
    out = silence(dur)

    def bubble(at, f_start, f_end, tau, gain):
        n = ns(dur) - ns(at)
        phase = 0.0
        buf = [0.0] * n
        for i in range(n):
            t = i / SR
            f = f_end + (f_start - f_end) * math.exp(-t / 0.025)
            a = math.exp(-t / tau) * min(1.0, t / 0.002)
            phase += TWO_PI * f / SR
            buf[i] = a * math.sin(phase)
        mix_into(out, buf, at, gain)

    bubble(0.004, 320.0, 1050.0, 0.030, 1.0)
    bubble(0.060, 700.0, 1700.0, 0.016, 0.25)
    noise_burst(out, 0.004, 0.01, 0.002, rng,
                flt=[Biquad('lp', 1500, 0.7)], gain=0.15)
    return finish(out, trim_db=-2.0, fade_in=0.002, fade_out=0.03)


def make_tournoi():
    """Brass fanfare: ta-ta-ta taaa, ta-daaaa."""
    dur = 1.8
    out = silence(dur)
    rel = 0.09
    # (start, length, melody note, harmony note)
    score = [
        (0.00, 0.10, 67, 64),
        (0.12, 0.10, 67, 64),
        (0.24, 0.10, 67, 64),
        (0.36, 0.32, 72, 67),
        (0.72, 0.12, 76, 72),
        (0.88, 0.78, 79, 76),
    ]
    for s, l, m, h in score:
        long_note = l > 0.5
        vib = 0.006 if long_note else 0.0
        mix_into(out, brass_note(midi(m), l, rel, vib=vib), s + 0.01, 1.0)
        mix_into(out, brass_note(midi(h), l, rel, vib=vib * 0.8, bright=0.8), s + 0.012, 0.7)
    # low brass under the held chord and the first long note
    mix_into(out, brass_note(midi(48), 0.32, rel, bright=0.7), 0.37, 0.8)
    mix_into(out, brass_note(midi(48), 0.78, rel, vib=0.004, bright=0.7), 0.89, 0.8)
    # timpani on the final chord
    rng = random.Random(9009)
    timp = silence(dur)
    damped_modes(timp, 0.885, [(65.4, 1.0, 0.35), (98.0, 0.5, 0.25),
                               (131.0, 0.3, 0.18), (175.0, 0.2, 0.12)])
    noise_burst(timp, 0.885, 0.05, 0.01, rng, flt=[Biquad('lp', 900, 0.7)], gain=0.3)
    pk_o = max(abs(v) for v in out)
    pk_t = max(abs(v) for v in timp)
    out = [a + 0.35 * pk_o * b / pk_t for a, b in zip(out, timp)]
    n = len(out)
    for i in range(n):
        t = i / SR
        if t > 1.55:
            out[i] *= max(0.0, (dur - t) / (dur - 1.55))
    out = reverb(out, wet=0.3, room=0.75, damp=0.4)
    return finish(out, trim_db=0.0, fade_in=0.004, fade_out=0.05)


def make_bonus():
    """Bright rising arpeggio with a sparkle at the top."""
    rng = random.Random(1111)
    dur = 0.95
    out = silence(dur)
    notes = [72, 76, 79, 84, 88, 91, 96]
    step = 0.06
    for i, m in enumerate(notes):
        last = i == len(notes) - 1
        f0 = midi(m)
        length = dur - i * step - 0.01 if last else 0.32
        tau = 0.22 if last else 0.09

        def env(t, tau=tau, last=last):
            a = min(1.0, t / 0.002) * math.exp(-t / tau)
            if last:
                a *= 1.0 + 0.15 * math.sin(TWO_PI * 9.0 * t)
            return a

        def spectrum(t, f, k):
            # square-ish, brighter at the start of the note
            if k % 2 == 0:
                return 0.0
            return math.exp(-k * f / (1500.0 + 5000.0 * math.exp(-t / 0.05))) / k

        tone = harmonic_tone(length, lambda t, f0=f0: f0, env, spectrum, block=32, fmax=9500.0)
        mix_into(out, tone, 0.005 + i * step, 1.0 - 0.04 * i)
        ring = struck(f0 * 2, [(1.0, 0.35, tau * 0.8)], length, attack=0.002)
        mix_into(out, ring, 0.005 + i * step, 1.0)
    # sparkle
    for _ in range(9):
        t = rng.uniform(0.38, 0.8)
        f = rng.uniform(3000, 5200)
        mix_into(out, struck(f, [(1.0, 0.18, 0.04)], 0.2, attack=0.003), t)
    out = reverb(out, wet=0.2, room=0.65, damp=0.4)
    return finish(out, trim_db=-1.0, fade_in=0.002, fade_out=0.08)


def make_apropos():
    """A cheerful little marimba tune."""
    dur = 1.15
    out = silence(dur)
    marimba = [(1.0, 1.0, 0.22), (3.93, 0.30, 0.04), (9.2, 0.08, 0.012)]
    bass_marimba = [(1.0, 1.0, 0.35), (3.93, 0.20, 0.05)]
    step = 0.12
    tune = [(0, 76), (1, 79), (2, 84), (3, 83), (4, 84), (5, 86), (6, 88)]
    for beat, m in tune:
        last = beat == 6
        part = [(1.0, 1.0, 0.35)] + marimba[1:] if last else marimba
        mix_into(out, struck(midi(m), part, 0.5 if not last else 0.42, attack=0.0015),
                 0.005 + beat * step, 1.0)
    # chord and bass
    for beat, m, g in [(0, 48, 0.8), (3, 43, 0.7), (6, 48, 0.8), (6, 79, 0.35), (6, 84, 0.35)]:
        part = bass_marimba if m < 60 else marimba
        mix_into(out, struck(midi(m), part, 0.42, attack=0.002), 0.005 + beat * step, g)
    # second, softer hit on the last note (a little roll)
    mix_into(out, struck(midi(88), marimba, 0.3, attack=0.0015), 0.005 + 6.5 * step, 0.45)
    out = reverb(out, wet=0.2, room=0.65, damp=0.4)
    return finish(out, trim_db=-1.0, fade_in=0.002, fade_out=0.08)


SOUNDS = [
    ('LASER.WAV', make_laser),
    ('ZERO.WAV', make_zero),
    ('PHOTO.WAV', make_photo),
    ('BIGCLAP.WAV', make_bigclap),
    ('RIRE.WAV', make_rire),
    ('PTICLAP.WAV', make_pticlap),
    ('INFO.WAV', make_info),
    ('PLOP.WAV', make_plop),
    ('TOURNOI.WAV', make_tournoi),
    ('LANCER.WAV', make_lancer),
    ('BONUS.WAV', make_bonus),
    ('APROPOS.WAV', make_apropos),
]


def main():
    import sys
    only = set(a.upper() for a in sys.argv[1:])
    for name, fn in SOUNDS:
        if only and name not in only and name.split('.')[0] not in only:
            continue
        samples = fn()
        write_wav(name, samples)
        peak = max(abs(v) for v in samples)
        print('%-12s %5.3f s  peak %5d  level %6.1f dB'
              % (name, len(samples) / SR, int(round(peak)),
                 loudness_db([v / FULL_SCALE for v in samples])))


if __name__ == '__main__':
    main()
