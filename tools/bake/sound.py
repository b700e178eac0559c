"""Bakes content/sound into OGG files: scores become music, recipes become effects. Each is measured as it will be heard."""

import tempfile
from array import array
from pathlib import Path

import recipes
import scores
from baking import Fault, cached, in_parallel, run_tool

RATE = scores.RATE
FULL_SCALE = 32767
SILENCE = 0.02 * FULL_SCALE
SHORTEST_TRACK_SECONDS = 45
SEAM_FRAMES = RATE // 10
CODE = [Path(file).read_bytes() for file in (__file__, recipes.__file__, scores.__file__)]


def loudest(samples):
    return max(map(abs, samples), default=0)


def check_level(samples):
    peak = loudest(samples)
    if peak < SILENCE:
        raise Fault("is silent")
    if peak >= FULL_SCALE:
        raise Fault("clips")


def check_loop(samples, frames):
    """The end of a stereo track must run into its start with neither a hole nor a click."""
    if len(samples) != 2 * frames:
        raise Fault(f"has {len(samples) // 2} frames, but its bars last {frames}")
    if frames < SHORTEST_TRACK_SECONDS * RATE:
        raise Fault(f"is shorter than {SHORTEST_TRACK_SECONDS} seconds")
    for channel in (samples[0::2], samples[1::2]):
        end, start = channel[-SEAM_FRAMES:], channel[:SEAM_FRAMES]
        if min(loudest(end), loudest(start)) < SILENCE:
            raise Fault("falls silent where it loops")
        if abs(start[0] - end[-1]) > loudest(b - a for side in (end, start) for a, b in zip(side, side[1:])):
            raise Fault("clicks where it loops")


def encode(sound):
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        ogg = folder / "sound.ogg"
        run_tool("sox", "-R", sound.render(folder), "-C", "4", ogg, "norm", sound.peak)
        samples = array("h", run_tool("sox", "-D", ogg, "-t", "s16", "-"))
        check_level(samples)
        if sound.kind == "music":
            check_loop(samples, sound.frames())
        return ogg.read_bytes()


def run(bake):
    sounds = [scores.Score(file) for file in bake.sources("sound/*.abc")]
    sounds += [recipe for file in bake.sources("sound/*.txt") for recipe in recipes.read(bake, file)]
    for sound, ogg in in_parallel(lambda sound: cached([*CODE, sound.source()], lambda: encode(sound)), sounds):
        if isinstance(ogg, Fault):
            bake.fault(sound.file, ogg.line or sound.line, f"{sound.key}: {ogg}")
        else:
            bake.add(sound.key, sound.kind, f"sound/{sound.key}.ogg", ogg, sound.file, sound.line)
