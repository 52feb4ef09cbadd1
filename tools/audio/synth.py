"""A small synthesiser. A sound is a mono array; times are in seconds and pitches in hertz.

Wherever a *curve* is asked for, give one number or a list of evenly spaced points.
"""

import numpy as np

RATE = 44100

# The first three resonances of the mouth, in hertz.
VOWELS = {
    "a": (800, 1250, 2700),
    "e": (520, 1900, 2600),
    "i": (300, 2300, 3100),
    "o": (480, 850, 2600),
    "u": (320, 720, 2400),
}

# What a struck thing rings with: (frequency ratio, level) for each partial.
BELL = ((1, 1), (2, 0.35), (3.01, 0.14), (4.2, 0.08))
GLASS = ((1, 1), (2.32, 0.6), (4.25, 0.3))
METAL = ((1, 1), (1.47, 0.8), (2.09, 0.6), (2.56, 0.5), (3.9, 0.3))
WOOD = ((1, 1), (2.57, 0.45), (4.1, 0.2))

_random = np.random.default_rng(0)


def reseed(seed):
    """Makes the noise that follows repeatable."""
    global _random
    _random = np.random.default_rng(seed)


def times(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def curve(points, count):
    points = np.atleast_1d(points)
    return np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(points)), points)


def note(semitones):
    """The pitch so many semitones above middle C."""
    return 261.63 * 2 ** (semitones / 12)


def decay(sound, speed=5, attack=0.003):
    """Strikes at once and dies away to nothing."""
    rise = np.minimum(np.arange(len(sound)) / (attack * RATE), 1)
    share = np.linspace(0, 1, len(sound))
    return sound * rise * np.exp(-speed * share) * (1 - share**4)


def shape(sound, levels):
    return sound * curve(levels, len(sound))


def flutter(sound, rate, depth=0.8):
    """Chops the loudness at the curve `rate`: a purr, a croak, a rattle."""
    phase = 2 * np.pi * np.cumsum(curve(rate, len(sound))) / RATE
    return sound * (1 - depth * (0.5 + 0.5 * np.cos(phase)))


def drive(sound, amount):
    return np.tanh(_unit(sound) * amount)


def mix(*layers):
    """Adds up layers of (start, level, sound)."""
    starts = [round(start * RATE) for start, _, _ in layers]
    total = np.zeros(max(start + len(layer[2]) for start, layer in zip(starts, layers)))
    for start, (_, level, sound) in zip(starts, layers):
        total[start : start + len(sound)] += level * sound
    return total


def echo(sound, delay, level, repeats=3):
    return mix(*((delay * i, level**i, sound) for i in range(repeats + 1)))


def tone(seconds, pitch, harmonics=(1,), vibrato=(0, 0)):
    """A note that follows the curve `pitch`; `vibrato` is (rate, depth)."""
    frequency, phase = _sweep(seconds, pitch, vibrato)
    return _unit(
        sum(level * np.sin(n * phase) * (n * frequency < RATE / 2) for n, level in enumerate(harmonics, 1))
    )


def voice(seconds, pitch, vowels, size=1, vibrato=(0, 0), rasp=0):
    """A creature that glides through `vowels`. A larger `size` is a larger throat."""
    frequency, phase = _sweep(seconds, pitch, vibrato, rasp)
    formants = [curve([VOWELS[v][i] / size for v in vowels], len(phase)) for i in range(3)]
    sound = np.zeros(len(phase))
    for n in range(1, int(7000 / frequency.min())):
        partial = n * frequency
        gain = sum(
            level / (1 + ((partial - centre) / (60 + 0.1 * centre)) ** 2)
            for centre, level in zip(formants, (1, 0.7, 0.35))
        )
        sound += (gain + 0.3 * (n == 1)) * np.sin(n * phase) * (partial < 9000) / n**0.5
    return shape(_unit(sound), [0, 1, 1, 0.95, 0.9, 0.8, 0.65, 0.35, 0])


def noise(seconds, centre, width=0.7):
    """A band of noise, `width` octaves wide, around the curve `centre`."""
    count = len(times(seconds))
    spectrum = np.fft.rfft(_random.standard_normal(count))
    octaves = np.log2(np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1))
    path = curve(np.log2(centre), count)
    sound = np.zeros(count)
    step = 0.25
    for band in np.arange(path.min(), path.max() + step, step):
        filtered = np.fft.irfft(spectrum * np.exp(-(((octaves - band) / width) ** 2)), count)
        sound += filtered / filtered.std() * np.maximum(1 - np.abs(path - band) / step, 0)
    return _unit(sound)


def strike(seconds, pitch, partials):
    """Something hit once; its higher partials die first."""
    t = times(seconds)
    return _unit(
        sum(
            level * decay(np.sin(2 * np.pi * pitch * ratio * t), 4 + 2 * ratio, 0.001)
            for ratio, level in partials
            if pitch * ratio < 16000
        )
    )


def chime(semitones, gap, seconds=0.4):
    return mix(*((gap * i, 1, strike(seconds, note(n), BELL)) for i, n in enumerate(semitones)))


def scatter(seconds, count, pitches, partials, ring=0.1):
    """Debris: many small strikes within a range of pitches, ever fainter."""
    starts = np.sort(_random.uniform(0, 1, count)) ** 1.5
    return _unit(
        mix(*((at * seconds, 1 - 0.8 * at, strike(ring, _random.uniform(*pitches), partials)) for at in starts))
    )


def thump(seconds, pitch):
    """A blow, with enough overtones to be heard on a phone."""
    return drive(decay(tone(seconds, [pitch * 2.4, pitch, pitch * 0.8, pitch * 0.6], (1, 0.4, 0.2))), 2.5)


def puff(seconds, centre):
    return decay(noise(seconds, centre, 1), 4)


def crunch(seconds, centre):
    """The grit of a heavy blow, which carries it on speakers too small for its thump."""
    return drive(puff(seconds, centre), 4)


def whoosh(seconds, centre):
    return shape(noise(seconds, centre), [0, 0.5, 1, 0.5, 0.15, 0])


def _sweep(seconds, pitch, vibrato, rasp=0):
    t = times(seconds)
    frequency = np.exp(curve(np.log(pitch), len(t)))
    frequency *= 1 + vibrato[1] * np.sin(2 * np.pi * vibrato[0] * t)
    frequency *= 1 + rasp * curve(_random.uniform(-1, 1, int(seconds * 400) + 2), len(t))
    return frequency, 2 * np.pi * np.cumsum(frequency) / RATE


def _unit(sound):
    return sound / np.abs(sound).max()
