"""The recipe of every effect. A layer of `mix` is (start, level, sound)."""

from synth import BELL, GLASS, METAL, WOOD, chime, crunch, decay, drive, echo, flutter, mix, noise, puff
from synth import scatter, shape, strike, thump, tone, voice, whoosh

EFFECTS = {}


def effect(clip, trim=0):
    """Registers a recipe under its clip's name, `trim` decibels above the common loudness."""

    def register(recipe):
        EFFECTS[clip] = (recipe, trim)
        return recipe

    return register


@effect("sfx-click", trim=-4)
def click():
    """A wooden button with a bubble in it."""
    return mix(
        (0, 1, strike(0.07, 760, WOOD)),
        (0.01, 0.7, decay(tone(0.08, [420, 900, 1100]))),
    )


@effect("4.gun-default", trim=-5)
def blaster():
    """A cork leaving a brass tube."""
    return mix(
        (0, 1, decay(tone(0.14, [1100, 480, 300, 240], (1, 0.3, 0.12)), 4)),
        (0, 0.5, puff(0.06, [3000, 1200])),
        (0, 0.15, strike(0.12, 1500, METAL)),
    )


@effect("8.gun-lazer", trim=-2)
def laser():
    return mix(
        (0, 1, echo(decay(tone(0.25, [2600, 1100, 600, 380], (1, 0.5, 0.3), (70, 0.12)), 3), 0.06, 0.35)),
        (0, 0.3, puff(0.2, [6000, 2000])),
    )


@effect("9.Collect-gun")
def pickup():
    """A latch, then a rising chime."""
    return mix(
        (0, 0.6, strike(0.08, 700, METAL)),
        (0.04, 0.8, chime([14, 18, 21, 26, 28], 0.055)),
    )


@effect("10.collect-gold", trim=2)  # the game plays it at 0.4
def coin():
    return mix(
        (0, 0.3, strike(0.06, 3100, METAL)),
        (0, 0.7, chime([26, 33, 38], 0.035, 0.26)),
    )


@effect("13.char-die")
def hero_dies():
    """A long, sinking miaow."""
    return mix(
        (0, 0.6, thump(0.15, 130)),
        (0.03, 1, voice(0.95, [560, 820, 760, 600, 440, 300], "ieaaou", 0.7, (7, 0.025))),
    )


@effect("14.zombie-hit-1", trim=-2)
def slap():
    return mix(
        (0, 1, thump(0.14, 190)),
        (0, 0.9, puff(0.08, [2600, 900])),
    )


@effect("15.zombie-hit-2", trim=-2)
def bonk():
    return mix(
        (0, 1, strike(0.18, 410, WOOD)),
        (0, 0.6, thump(0.12, 140)),
        (0, 0.5, puff(0.04, 2000)),
    )


@effect("17.gun-button", trim=-2)
def cock_gun():
    return mix(
        (0, 0.7, strike(0.07, 900, METAL)),
        (0.02, 0.4, whoosh(0.09, [1500, 3500])),
        (0.11, 1, strike(0.14, 1250, METAL)),
        (0.11, 0.5, thump(0.06, 220)),
    )


@effect("18.countdown")
def hurry():
    """A clock that ticks and then rings."""
    return mix(
        (0, 1, echo(strike(0.09, 1050, WOOD), 0.32, 1, 1)),
        (0.16, 1, echo(strike(0.09, 780, WOOD), 0.32, 1, 1)),
        (0.64, 0.5, echo(strike(0.35, 1570, BELL), 0.055, 0.93, 11)),
    )


@effect("30.snake-skill", trim=-2)
def snake_spits():
    return mix(
        (0, 0.8, flutter(whoosh(0.4, [4200, 6200, 5000]), 34, 0.4)),
        (0.24, 0.7, decay(tone(0.1, [380, 1100], (1, 0.3)))),
    )


@effect("31.snake-die", trim=-1)
def snake_deflates():
    return mix(
        (0, 1, flutter(puff(0.6, [6500, 3500, 1400]), [36, 12])),
        (0, 0.4, decay(tone(0.5, [1200, 700, 260], (1, 0.3), (16, 0.08)), 2)),
    )


@effect("32.frog-sound", trim=-2)
def frog_croaks():
    return mix(
        (0, 1, flutter(voice(0.16, [150, 190], "oe", 1.1), 42, 1)),
        (0.2, 1, flutter(voice(0.2, [200, 260, 210], "ei", 1.1), 50, 1)),
    )


@effect("33.frog_die")
def frog_dies():
    return mix(
        (0, 1, flutter(voice(0.45, [300, 240, 100], "eaou"), [52, 18], 1)),
        (0.42, 0.6, decay(tone(0.08, [300, 900]))),
    )


@effect("34.Nhim_Oc_Bees-Die", trim=-1)
def critter_dies():
    return mix(
        (0, 0.8, puff(0.12, [1800, 700])),
        (0, 0.5, strike(0.08, 560, WOOD)),
        (0.03, 0.8, voice(0.26, [950, 1350, 950, 600], "iiu", 0.6, (24, 0.05))),
    )


@effect("35.pig-die")
def pig_squeals():
    return mix(
        (0, 0.8, flutter(voice(0.13, [130, 170], "oa", rasp=0.25), 45)),
        (0.14, 1, voice(0.4, [620, 1050, 980, 560], "uiie", 0.85, (28, 0.04), 0.08)),
    )


@effect("36.robot-skill", trim=-1)
def robot_fires():
    """A servo winds up and lets go."""
    return mix(
        (0, 0.5, shape(tone(0.18, [180, 700], (1, 0.7, 0.6, 0.4, 0.3), (55, 0.1)), [0, 0.7, 1, 1, 0])),
        (0.17, 0.6, strike(0.2, 520, METAL)),
        (0.17, 1, flutter(decay(tone(0.24, [1500, 500, 220], (1, 0, 0.33, 0, 0.2)), 3), 75, 0.6)),
    )


@effect("11.cat-hit-dame")
def hero_hurt():
    return mix(
        (0, 0.7, thump(0.1, 160)),
        (0.01, 1, voice(0.3, [680, 1020, 880, 620], "iaau", 0.65, rasp=0.04)),
    )


@effect("43.claim-reward")
def reward():
    """Coins pour out under a chime."""
    return mix(
        (0, 0.7, chime([12, 19, 24, 28, 31, 36], 0.07, 0.7)),
        (0.15, 0.45, scatter(0.7, 20, (2400, 4200), METAL)),
    )


@effect("41.Penguin - die")
def penguin_dies():
    return mix(
        (0, 1, voice(0.13, [520, 600], "ea", 0.8, rasp=0.12)),
        (0.15, 1, flutter(voice(0.38, [580, 460, 260], "aae", 0.8, rasp=0.12), 26, 0.5)),
    )


@effect("40.Penguin skill", trim=-2)
def penguin_throws():
    return mix(
        (0, 0.8, voice(0.12, [430, 620], "ae", 0.8, rasp=0.1)),
        (0.08, 1, whoosh(0.26, [1200, 3800, 2200])),
    )


@effect("20.Tree-die")
def plant_falls():
    """A creak, a snap and a rustle."""
    return mix(
        (0, 0.6, flutter(voice(0.25, [90, 170], "oe", rasp=0.2), [25, 60], 1)),
        (0.22, 1, scatter(0.16, 7, (300, 1000), WOOD)),
        (0.24, 0.6, flutter(puff(0.45, [4500, 2500]), 23, 0.5)),
    )


@effect("21.Tree-skill", trim=-2)
def plant_spits():
    return mix(
        (0, 0.4, whoosh(0.12, [700, 1600])),
        (0.09, 1, decay(tone(0.13, [220, 620, 820], (1, 0.4, 0.15)), 4)),
        (0.09, 0.5, puff(0.2, [3500, 2000])),
    )


@effect("39.Ostrich+reindeer-die")
def bleat():
    return mix(
        (0, 0.6, thump(0.12, 120)),
        (0.02, 1, flutter(voice(0.55, [400, 440, 350, 240], "eeaa", 0.95, (13, 0.06), 0.05), 13, 0.55)),
    )


@effect("38.Ostrich-skill", trim=-1)
def ostrich_squawks():
    return mix(
        (0, 0.8, echo(voice(0.07, [380, 470], "oa", 0.9, rasp=0.1), 0.09, 1, 1)),
        (0.19, 1, voice(0.2, [520, 860, 700], "aae", 0.8, rasp=0.14)),
    )


@effect("42.reindeer-skill", trim=-2)
def reindeer_tosses():
    """A snort and harness bells."""
    return mix(
        (0, 1, flutter(puff(0.2, [900, 500]), 38)),
        (0.06, 0.6, scatter(0.3, 14, (2700, 3400), METAL)),
        (0.1, 0.6, whoosh(0.25, [900, 2400])),
    )


@effect("23.monkey-die", trim=1)
def boss_falls():
    return mix(
        (0, 1, drive(voice(1.15, [170, 230, 190, 130, 70], "aaoou", 1.3, (8, 0.04), 0.2), 2)),
        (1, 1, echo(thump(0.4, 75), 0.2, 0.4, 1)),
        (1, 0.7, puff(0.7, [900, 200])),
    )


@effect("24.monkey-throw-banana")
def monkey_throws():
    return mix(
        (0, 0.8, voice(0.12, [280, 430], "uo")),
        (0.15, 1, voice(0.18, [400, 680, 560], "oaa", rasp=0.08)),
        (0.26, 0.9, flutter(whoosh(0.45, [800, 2000, 1100]), 15)),
    )


@effect("25.monkey-rock-fall", trim=1)
def rocks_fall():
    return mix(
        (0, 0.6, thump(0.4, 70)),
        (0, 0.8, crunch(0.3, [1400, 500])),
        (0, 0.9, flutter(puff(1.1, [800, 400, 200]), 14, 0.5)),
        (0.1, 1, scatter(0.8, 30, (300, 1100), WOOD)),
    )


@effect("28.dino-fire")
def fire_breath():
    return mix(
        (0, 0.6, voice(0.6, [95, 140, 90], "oaa", 1.4, rasp=0.3)),
        (0.1, 1, shape(noise(1, [500, 1500, 1100, 500], 1.6), [0, 1, 0.9, 0.7, 0.3, 0])),
        (0.25, 0.3, scatter(0.8, 26, (1500, 4000), WOOD, 0.012)),
    )


@effect("29.dino-footstep")
def footstep():
    return mix(
        (0, 0.7, thump(0.45, 62)),
        (0, 1, crunch(0.35, [900, 300])),
        (0.06, 0.4, scatter(0.3, 9, (500, 1300), WOOD, 0.04)),
    )


@effect("44.bear-breath", trim=-3)
def snore():
    return mix(
        (0, 1, flutter(voice(0.8, [62, 74, 88], "ooa", 1.3, rasp=0.25), [21, 29])),
        (0, 0.3, whoosh(0.8, [500, 900])),
        (0.9, 0.6, whoosh(0.8, [1500, 900, 600])),
        (0.95, 0.12, shape(tone(0.6, [1150, 720]), [0, 1, 0.6, 0])),
    )


@effect("45.ice-punch", trim=1)
def ice_punch():
    return mix(
        (0, 0.6, whoosh(0.12, [600, 1800])),
        (0.09, 0.8, thump(0.3, 90)),
        (0.09, 0.8, crunch(0.18, [3500, 900])),
        (0.1, 0.5, scatter(0.25, 10, (1600, 3800), GLASS)),
    )


@effect("46.ice-fall-down")
def ice_shatters():
    return mix(
        (0, 0.5, thump(0.2, 120)),
        (0, 0.7, puff(0.4, [6000, 2500])),
        (0.01, 1, scatter(0.7, 34, (1300, 4800), GLASS, 0.2)),
    )


@effect("49.squash", trim=-1)
def squash():
    """A wet splat that springs back."""
    return mix(
        (0, 1, flutter(puff(0.15, [2200, 500]), 60, 0.6)),
        (0, 0.7, thump(0.1, 150)),
        (0.05, 0.7, decay(tone(0.26, [190, 380, 470], (1, 0.5, 0.2), (24, 0.14)), 3)),
    )


@effect("48.jump", trim=2)  # the game plays it at 0.4
def jump():
    return mix(
        (0, 1, decay(tone(0.19, [270, 470, 640, 700], (1, 0.25, 0.08), (32, 0.035)), 2.5, 0.01)),
        (0, 0.25, whoosh(0.15, [900, 2600])),
    )
