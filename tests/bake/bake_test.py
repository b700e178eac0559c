"""Runs the real bake on small content folders."""

import hashlib
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
DOT = '<symbol id="Dot" viewBox="0 0 8 4"><rect width="8" height="4" fill="url(#paint)"/></symbol>'
GAPPED_SCORE = "X:1\nM:4/4\nL:1/4\nQ:1/4=20\nP:AA\nK:C\nP:A\n[V:1] z C E G | z3 c/4 z3/4 |\n"


def sheet(body):
    return f'<svg xmlns="http://www.w3.org/2000/svg" data-atlas="icons">\n{body}\n</svg>'


def paint(colour):
    return sheet(f'<defs><linearGradient id="paint"><stop stop-color="{colour}"/></linearGradient></defs>')


def text(name, *first):
    return f"{name} = " + " | ".join([*first, *["x"] * (10 - len(first))]) + "\n"


class BakeTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.folder / "out"
        self.write({"art/shared.svg": paint("red"), "art/dots.svg": sheet(DOT), "texts/a.txt": text("Hello")})
        shutil.copy(PROJECT / "content" / "fonts.json", self.folder / "content")

    def write(self, files):
        for name, words in files.items():
            path = self.folder / "content" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(words, encoding="utf-8")

    def bake(self):
        command = [sys.executable, PROJECT / "tools" / "bake", "--content", self.folder / "content", "--out", self.out]
        environment = {**os.environ, "XDG_CACHE_HOME": str(self.folder / "cache")}
        return subprocess.run(command, capture_output=True, text=True, env=environment)

    def baked_assets(self):
        result = self.bake()
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        return {asset["key"]: asset for asset in json.loads((self.out / "catalogue.json").read_bytes())["assets"]}

    def test_outputs_follow_their_sources(self):
        red = self.baked_assets()["Dot.sprite"]
        picture = self.out / red["path"]
        self.assertEqual(struct.unpack(">II", picture.read_bytes()[16:24]), (16, 8))
        self.assertEqual((red["width"], red["height"], red["atlas"]), (8, 4, "icons"))

        picture.unlink()
        self.baked_assets()
        self.assertEqual(hashlib.sha256(picture.read_bytes()).hexdigest(), red["sha256"])

        self.write({"art/shared.svg": paint("blue")})
        self.assertNotEqual(self.baked_assets()["Dot.sprite"]["sha256"], red["sha256"])

        self.write({"art/dots.svg": sheet("")})
        self.assertNotIn("Dot.sprite", self.baked_assets())
        self.assertFalse(picture.exists())

    def test_a_borrowed_symbol_keeps_the_paints_of_its_own_sheet(self):
        copy = '<linearGradient id="paint"/><symbol id="Copy" viewBox="0 0 8 4"><use href="#Dot"/></symbol>'
        self.write({"art/copy.svg": sheet(copy)})
        assets = self.baked_assets()
        self.assertEqual(assets["Copy.sprite"]["sha256"], assets["Dot.sprite"]["sha256"])

    def test_each_fault_is_one_line_with_its_place(self):
        cases = [
            ("art/b.svg", sheet("<g>"), "3: mismatched tag"),
            ("art/c.svg", sheet(DOT.replace("paint", "lost")), '2: nothing has the id "lost"'),
            ("art/e.svg", sheet(DOT), '2: the key "Dot.sprite" is already used at content/art/dots.svg:2'),
            ("texts/b.txt", text("Hello"), "1: Hello is already defined at content/texts/a.txt:1"),
            ("texts/c.txt", "\n[Half]\nEN: x\n", "2: Half has no translation for KOR, JPN"),
            ("texts/d.txt", text("Count", "{0}"), "1: Count has other placeholders in KOR"),
            ("texts/e.txt", text("Rune", "\u16a0"), '1: Rune uses "\u16a0" (U+16A0) in KOR, which no font has'),
            ("sound/a.txt", "\n[Hush] -60\n0 synth .1 sine 440\n", "2: Hush: is silent"),
            ("sound/b.txt", "[Blare] 3\n0 synth .1 square 440\n", "1: Blare: clips"),
            ("sound/Gap.abc", GAPPED_SCORE, "1: Gap: falls silent where it loops"),
            ("tables/generate.py", "def build_tables():\n    return {}[7]\n", "2: KeyError: 7"),
        ]
        self.write({name: words for name, words, _ in cases})
        for _ in range(2):  # A failed bake is not remembered as done.
            result = self.bake()
            self.assertEqual(result.returncode, 1)
            self.assertEqual(len(result.stderr.splitlines()), len(cases), result.stderr)
            for name, _, problem in cases:
                self.assertIn(f"content/{name}:{problem}", result.stderr)


if __name__ == "__main__":
    unittest.main()
