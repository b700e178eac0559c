"""Bakes content/ into the folder that the game reads.

    python3 tools/bake [--out DIR]              bakes everything; build/content by default
    python3 tools/bake --sheet FILE.svg OUT.png  draws a labelled contact sheet of one art sheet

Each fault is one `file:line: problem` line. Whatever is sound is still baked, and the exit code is 1.
"""

import argparse
import pages
import sys
from pathlib import Path

import art
import catalogue
import contact_sheet
import fonts
import rules
import sound
import tables
import templates
import texts
from baking import Bake

# A stage is a module with `run(bake)`. It sees the assets, texts and tables of the stages before it.
STAGES = [
    fonts,
    art,
    sound,
    pages,
    tables,
    texts,
    templates,
    rules,
]

PROJECT = Path(__file__).resolve().parents[2]


def bake_all(bake):
    stamp = catalogue.stamp_of_sources(bake)
    if catalogue.is_current(bake, stamp):
        return
    for stage in STAGES:
        stage.run(bake)
    catalogue.write(bake, stamp)


def main():
    parser = argparse.ArgumentParser(prog="bake", description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("--content", type=Path, default=PROJECT / "content")
    parser.add_argument("--out", type=Path, default=PROJECT / "build" / "content")
    parser.add_argument("--sheet", type=Path, nargs=2, metavar=("FILE.svg", "OUT.png"))
    arguments = parser.parse_args()

    bake = Bake(arguments.content.resolve(), arguments.out.resolve())
    if arguments.sheet:
        contact_sheet.draw(bake, arguments.sheet[0].resolve(), arguments.sheet[1])
    else:
        bake_all(bake)
    for fault in bake.faults:
        print(fault, file=sys.stderr)
    return 1 if bake.faults else 0


if __name__ == "__main__":
    sys.exit(main())
