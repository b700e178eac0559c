"""Reads and renders effect recipes.

    [Key] -6              an effect and its peak level in dB, followed by its layers:
    0.1 synth ...         a chain of sox effects that starts 0.1 s in
    0.2 bell .08 C5 E5    notes of an instrument, 0.08 s apart
    then reverb 30        a chain for the mix of the layers

    (bell)                an instrument, followed by its layers; {2} stands for twice the note's frequency
"""

import re
from dataclasses import dataclass, field
from pathlib import Path

from baking import Fault, run_tool
from scores import RATE

HEADING = re.compile(r"\[(\w+)\]\s+(-?\d+)|\((\w+)\)")
SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
# Room for an echo to ring; what stays quiet is cut off again, and the very end is faded so that it cannot click.
ROOM = "pad 0 1".split()
TRIM = "norm -3 reverse silence 1 0.001 0.2% fade t 0.004 reverse".split()


@dataclass
class Recipe:
    key: str
    peak: int
    file: Path
    line: int
    layers: list = field(default_factory=list)  # (start in seconds, sox chain)
    finish: str = ""
    kind = "sound"

    def source(self):
        return repr((self.peak, self.layers, self.finish))

    def render(self, folder):
        if not self.layers:
            raise Fault("has no layer")
        layers = [folder / f"{index}.wav" for index in range(len(self.layers))]
        for file, (start, chain) in zip(layers, self.layers):
            run_tool("sox", "-R", "-V1", "-r", RATE, "-c", "1", "-n", file, *chain.split(), "pad", f"{start:.4f}")
        mix = folder / "mix.wav"
        run_tool("sox", "-V1", *(["-m"] if len(layers) > 1 else []), *layers, mix, *ROOM, *self.finish.split(), *TRIM)
        return mix


def frequency(note):
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", note)
    if not match:
        raise ValueError(note)
    semitones = SEMITONES[match[1]] + {"#": 1, "b": -1, "": 0}[match[2]] + 12 * (int(match[3]) - 4)
    return 440 * 2 ** (semitones / 12)


def read_layers(line, instruments):
    start, name, *words = line.split()
    if name not in instruments:
        return [(float(start), " ".join([name, *words]))]
    step, *notes = words
    return [(float(start) + index * float(step) + delay,
             re.sub(r"\{([\d.]+)\}", lambda match: f"{frequency(note) * float(match[1]):.1f}", chain))
            for index, note in enumerate(notes) for delay, chain in instruments[name].layers]


def read(bake, file):
    effects = []
    instruments = {}
    current = None
    for number, line in enumerate(file.read_text(encoding="utf-8").split("\n"), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        if heading := HEADING.fullmatch(line):
            current = Recipe(heading[1], int(heading[2] or 0), file, number)
            if heading[1]:
                effects.append(current)
            else:
                instruments[heading[3]] = current
        elif current is None:
            bake.fault(file, number, 'expected "[Key] peak" or "(instrument)"')
        elif line.startswith("then "):
            current.finish = line.removeprefix("then ")
        else:
            try:
                current.layers += read_layers(line, instruments)
            except ValueError:
                bake.fault(file, number, 'expected "start chain" or "start instrument step notes"')
    return effects
