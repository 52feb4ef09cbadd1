#!/usr/bin/env python3
"""Renders the game's clips into assets/audio: all of them, or those named on the command line."""

import re
import subprocess
import sys
import tempfile
import zlib
from fractions import Fraction
from pathlib import Path

import numpy as np

import synth
from effects import EFFECTS
from synth import RATE

HERE = Path(__file__).resolve().parent
OUTPUT = HERE.parents[1] / "assets" / "audio"
SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"

TUNES = {
    "0.menu-music": "menu.abc",
    "1.Map Candy+Ice": "candy-ice.abc",
    "2. Map Jungle+Fire": "jungle-fire.abc",
    "3.Map-Forest": "forest.abc",
}
JINGLES = {"12. Win-lv": "win.abc", "37.Fail-lv": "fail.abc"}

# Decibels below full scale. The ceiling leaves room for several clips at once.
TUNE_LEVEL = -23  # over the whole tune
EFFECT_LEVEL = -17  # over the loudest tenth of a second
CEILING = -4


def amplitude(decibels):
    return 10 ** (decibels / 20)


def play(score):
    """The score as stereo samples, with its reverb tail."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = f"{folder}/score.mid", f"{folder}/score.raw"
        report = subprocess.run(["abc2midi", score, "-o", midi], check=True, capture_output=True, text=True).stdout
        if re.search("Error|Warning", report):
            sys.exit(f"{score}:\n{report}")
        options = ["-niq", "-r", str(RATE), "-T", "raw", "-O", "float", "-o", "synth.reverb.room-size=0.5"]
        subprocess.run(["fluidsynth", *options, "-F", raw, SOUND_FONT, midi], check=True)
        return np.fromfile(raw, np.float32).reshape(-1, 2).astype(float)


def duration(score):
    """The written length in seconds, from the bar lines of the first voice."""
    text = score.read_text()
    metre = Fraction(re.search(r"^M:(.+)", text, re.M)[1])
    tempo = int(re.search(r"^Q:1/4=(\d+)", text, re.M)[1])
    bars = re.split(r"^V:.*", text, flags=re.M)[1].count("|")
    return float(bars * metre * 4 * 60 / tempo)


def tune(score):
    """One pass of the score, with the tail folded onto the start so that it loops."""
    sound = play(score)
    length = round(duration(score) * RATE)
    loop, tail = sound[:length], sound[length:]
    loop[: len(tail)] += tail
    return scaled(loop, amplitude(TUNE_LEVEL) / np.sqrt(np.mean(loop**2)))


def one_shot(sound, trim=0):
    """A mono sound at the common loudness, without its silent end."""
    audible = np.flatnonzero(np.abs(sound) > np.abs(sound).max() * amplitude(-50))
    sound = sound[: audible[-1]]
    sound[-200:] *= np.linspace(1, 0, 200)
    window = RATE // 10
    loudest = np.sqrt(np.convolve(sound**2, np.ones(window) / window).max())
    return scaled(sound, amplitude(EFFECT_LEVEL + trim) / loudest)


def scaled(sound, gain):
    return sound * min(gain, amplitude(CEILING) / np.abs(sound).max())


def render(clip):
    if clip in TUNES:
        return tune(HERE / "scores" / TUNES[clip])
    if clip in JINGLES:
        return one_shot(play(HERE / "scores" / JINGLES[clip]).mean(axis=1), trim=2)
    recipe, trim = EFFECTS[clip]
    synth.reseed(zlib.crc32(clip.encode()))
    return one_shot(recipe(), trim)


def write(clip, sound):
    # A fixed serial number keeps an unchanged clip's file unchanged.
    options = ["-Q", "-r", "-R", str(RATE), "-C", str(sound.ndim), "-q", "3", "--serial", "1"]
    samples = np.round(sound * 32767).astype("<i2").tobytes()
    subprocess.run(["oggenc", *options, "-o", OUTPUT / f"{clip}.ogg", "-"], input=samples, check=True)


def main():
    known = [*TUNES, *JINGLES, *EFFECTS]
    OUTPUT.mkdir(exist_ok=True)
    for clip in sys.argv[1:] or known:
        if clip not in known:
            sys.exit(f"There is no clip named '{clip}'")
        sound = render(clip)
        write(clip, sound)
        print(f"{clip:26} {len(sound) / RATE:5.2f} s, peak {20 * np.log10(np.abs(sound).max()):5.1f} dB")


if __name__ == "__main__":
    main()
