"""Renders an ABC score as a seamless loop.

The file's name is the asset key. The header gives the metre (M:), the tempo (Q:) and the order of the sections (P:);
a section is as long as the bars of its first voice.
"""

import re
from fractions import Fraction

from baking import Fault, run_tool

RATE = 44100
SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"


class Score:
    kind = "music"
    line = 1
    peak = -2

    def __init__(self, file):
        self.file = file
        self.key = file.stem

    def source(self):
        return self.file.read_text(encoding="utf-8")

    def field(self, letter, shape):
        match = re.search(rf"^{letter}:({shape})$", self.source(), re.MULTILINE)
        if not match:
            raise Fault(f"has no usable {letter}: line")
        return match[1]

    def frames(self):
        bars = {}
        for section in self.source().split("\nP:")[2:]:
            bars[section[0]] = sum(line.count("|") for line in section.split("\n") if line.startswith("[V:1]"))
        beat, tempo = self.field("Q", r"\d+/\d+=\d+").split("=")
        bar_seconds = Fraction(self.field("M", r"\d+/\d+")) / Fraction(beat) * 60 / int(tempo)
        return round(sum(bars.get(name, 0) for name in self.field("P", "[A-Z]+")) * bar_seconds * RATE)

    def render(self, folder):
        midi, played, tail, loop = (folder / name for name in ("score.mid", "played.wav", "tail.wav", "loop.wav"))
        report = run_tool("abc2midi", self.file, "-o", midi).decode(errors="replace")
        if complaint := re.search(r"(?:Error|Warning) in line-char (\d+)-\d+ : (.*)", report):
            raise Fault(complaint[2], line=int(complaint[1]))
        run_tool("fluidsynth", "-niq", "-g", "0.3", "-r", RATE, "-O", "float", "-F", played,
                 "-o", "synth.reverb.room-size=0.6", "-o", "synth.reverb.level=0.7", SOUND_FONT, midi)
        # What still rings after the last bar is laid over the first, as it would sound on a second time through.
        length = f"{self.frames()}s"
        run_tool("sox", played, tail, "trim", length, "fade", "0", "-0", "0.3")
        run_tool("sox", "-m", played, tail, loop, "trim", "0", length)
        return loop
