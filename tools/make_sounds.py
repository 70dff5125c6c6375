#!/usr/bin/env python3
"""Synthesises the game's sounds and its music loop into Assets/GameMain. Needs only Python."""

import math
import random
import struct
import wave
from pathlib import Path

RATE = 22050
ASSETS = Path(__file__).resolve().parent.parent / "Assets" / "GameMain"

# A voice is its attack in seconds and its partials: (frequency ratio, level, decay per second).
MARIMBA = 0.003, [(1, 1, 5), (4, 0.22, 18), (9.9, 0.04, 45)]
BELL = 0.002, [(1, 1, 7), (2, 0.35, 10), (3.01, 0.12, 16)]
PLUCK = 0.006, [(1, 1, 4), (2, 0.4, 6), (3, 0.15, 9)]
BASS = 0.012, [(1, 1, 2.6), (2, 0.3, 4)]
PAD = 0.7, [(1, 1, 0.5), (1.003, 0.7, 0.5), (2, 0.12, 0.8)]
WOOD = 0.001, [(1, 1, 55), (2.4, 0.4, 90)]


class Track:
    """Mono samples. What rings past the end wraps round to the start, so a loop has no seam."""

    def __init__(self, seconds):
        self.samples = [0.0] * round(seconds * RATE)

    def mix(self, start, samples):
        first = round(start * RATE)
        for offset, sample in enumerate(samples):
            self.samples[(first + offset) % len(self.samples)] += sample

    def note(self, start, key, voice, level, seconds):
        self.mix(start, (level * sample for sample in tone(key, voice, seconds)))

    def save(self, path, peak):
        gain = peak * 32767 / max(map(abs, self.samples))
        with wave.open(str(ASSETS / path), "wb") as file:
            file.setparams((1, 2, RATE, 0, "NONE", ""))
            file.writeframes(b"".join(struct.pack("<h", round(s * gain)) for s in self.samples))


def tone(key, voice, seconds):
    """One note; key 69 is 440 Hz and each key is a semitone."""
    attack, partials = voice
    pitch = math.tau * 440 * 2 ** ((key - 69) / 12)
    audible = [partial for partial in partials if partial[0] * pitch < math.pi * RATE]
    for index in range(int(seconds * RATE)):
        t = index / RATE
        envelope = min(1, t / attack, (seconds - t) / (0.3 * seconds))
        yield envelope * sum(a * math.exp(-d * t) * math.sin(pitch * r * t) for r, a, d in audible)


def shaker(level, chance):
    previous = 0.0
    for index in range(RATE // 12):
        t, noise = index / RATE, chance.uniform(-1, 1)
        yield level * (noise - previous) * min(1, t / 0.01) * math.exp(-60 * t)
        previous = noise


def arpeggio(name, voice, keys, step, ring, peak):
    track = Track(step * len(keys) + ring)
    for index, key in enumerate(keys):
        track.note(index * step, key, voice, 1, ring)
    track.save(f"Sounds/{name}.wav", peak)


def music():
    beat = 60 / 92
    c, am, f, g, em, dm = (48, 52, 55), (45, 48, 52), (41, 45, 48), (43, 47, 50), (40, 43, 47), (38, 41, 45)
    bars = [  # The chord, and the tune in eighths, where 0 is a rest.
        (c, [76, 0, 79, 0, 81, 79, 76, 0]), (am, [72, 0, 76, 0, 0, 0, 74, 72]),
        (f, [69, 0, 72, 0, 77, 76, 72, 0]), (g, [74, 0, 0, 0, 0, 0, 67, 71]),
        (c, [76, 0, 79, 0, 81, 79, 84, 0]), (am, [81, 0, 76, 0, 0, 0, 79, 76]),
        (f, [77, 0, 72, 0, 69, 72, 77, 0]), (g, [74, 0, 0, 71, 74, 0, 0, 0]),
        (f, [81, 0, 0, 79, 77, 0, 72, 0]), (em, [79, 0, 0, 76, 71, 0, 76, 0]),
        (dm, [77, 0, 0, 76, 74, 0, 69, 0]), (am, [72, 0, 76, 0, 81, 0, 0, 0]),
        (f, [81, 0, 84, 0, 81, 79, 77, 0]), (g, [79, 0, 74, 0, 71, 0, 74, 0]),
        (c, [76, 0, 74, 0, 72, 0, 0, 0]), (g, [0, 0, 0, 0, 67, 0, 71, 74]),
    ]
    track, chance = Track(len(bars) * 4 * beat), random.Random(1)
    for number, (chord, tune) in enumerate(bars):
        start = number * 4 * beat
        track.note(start, chord[0], BASS, 0.55, 2 * beat)
        track.note(start + 2 * beat, chord[2], BASS, 0.4, 2 * beat)
        for string, key in enumerate(chord):
            track.note(start, key + 12, PAD, 0.07, 4.6 * beat)
            for strum in (1, 2.5, 3):
                track.note(start + strum * beat + 0.018 * string, key + 12, PLUCK, 0.13, beat)
        for eighth, key in enumerate(tune):
            time = start + eighth * beat / 2
            track.mix(time, shaker(0.05 if eighth % 2 else 0.025, chance))
            if key:
                track.note(time, key, MARIMBA, 0.5, 1.0)
                track.note(time + 0.75 * beat, key, MARIMBA, 0.08, 0.7)
    track.save("Music/island.wav", 0.7)


if __name__ == "__main__":
    arpeggio("click", WOOD, [79], 0.01, 0.08, 0.35)
    arpeggio("upgrade", MARIMBA, [72, 76, 79, 84], 0.045, 0.3, 0.35)
    arpeggio("money", BELL, [88, 93], 0.06, 0.28, 0.18)
    arpeggio("coin", BELL, [91, 96, 100], 0.04, 0.3, 0.2)
    arpeggio("enter", BELL, [81, 77], 0.16, 0.55, 0.3)
    arpeggio("open_box", BELL, [60, 67, 72, 76, 79, 84, 88, 91, 96], 0.07, 0.8, 0.45)
    music()
