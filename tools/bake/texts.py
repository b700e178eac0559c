"""Gathers content/texts/*.txt, and the texts that the tables compose from them, into the table TextData.

A text is `[TextId]` followed by a `LANGUAGE: words` line for each language, or one line `TextId = KOR | EN | ...`.
`\\n` is a line break, `\\s` a space that is kept at either end, `\\|` a bar. A line that starts with `#` is a comment.
"""

import re
import unicodedata
from dataclasses import dataclass, field

import composing
import fonts
from baking import Fault, json_bytes

LANGUAGES = ["KOR", "EN", "JPN", "CHS", "CHT", "FRA", "ES", "VI", "ID", "TH"]
ESCAPES = {"\\n": "\n", "\\s": " ", "\\|": "|"}
HEADING = re.compile(r"\[([^\]]+)\]")
COLUMN = re.compile(rf"({'|'.join(LANGUAGES)}):(.*)")
SHORT_FORM = re.compile(r"([^=|]+?)\s*=(.*)")
PLACEHOLDER = re.compile(r"\{(\d+)[^}]*\}")


@dataclass
class Text:
    id: str
    line: int
    columns: dict = field(default_factory=dict)


def unescape(words):
    words = re.sub(r"\\[ns|]", lambda match: ESCAPES[match[0]], words.strip())
    return unicodedata.normalize("NFC", words)


def read(bake, file):
    texts = []
    block = None
    for number, line in enumerate(file.read_text(encoding="utf-8", errors="replace").split("\n"), 1):
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        if match := HEADING.fullmatch(line):
            block = Text(match[1], number)
            texts.append(block)
        elif match := COLUMN.fullmatch(line):
            if block is None or match[1] in block.columns:
                bake.fault(file, number, f"this {match[1]} line has no [TextId] of its own above it")
            else:
                block.columns[match[1]] = unescape(match[2])
        elif match := SHORT_FORM.fullmatch(line):
            block = None
            cells = [unescape(cell) for cell in re.split(r"(?<!\\)\|", match[2])]
            if len(cells) == len(LANGUAGES):
                texts.append(Text(match[1], number, dict(zip(LANGUAGES, cells))))
            else:
                bake.fault(file, number, f"{match[1]} has {len(cells)} translations, not {len(LANGUAGES)}")
        else:
            bake.fault(file, number, 'expected "[TextId]", "EN: words" or "TextId = KOR | EN | ..."')
    return texts


def problems_of(text, glyphs):
    missing = [language for language in LANGUAGES if not text.columns.get(language)]
    if missing:
        yield f"has no translation for {', '.join(missing)}"
        return
    placeholders = set(PLACEHOLDER.findall(text.columns["EN"]))
    for language, words in text.columns.items():
        if set(PLACEHOLDER.findall(words)) != placeholders:
            yield f"has other placeholders in {language} than in EN"
        for character in sorted(set(words)):
            if ord(character) not in glyphs and unicodedata.category(character) not in ("Cc", "Cf"):
                yield f'uses "{character}" (U+{ord(character):04X}) in {language}, which no font has'


def run(bake):
    try:
        glyphs = fonts.glyphs(bake)
    except Fault as fault:
        bake.report(fault, bake.content / "fonts.json")
        return
    origins = {}
    for file in bake.sources("texts/**/*.txt"):
        for text in read(bake, file):
            if text.id in origins:
                bake.fault(file, text.line, f"{text.id} is already defined at {origins[text.id]}")
                continue
            origins[text.id] = bake.place(file, text.line)
            for problem in problems_of(text, glyphs):
                bake.fault(file, text.line, f"{text.id} {problem}")
            bake.texts[text.id] = {"DataId": text.id, **{name: text.columns.get(name, "") for name in LANGUAGES}}
    composing.add_composed_texts(bake, LANGUAGES)
    table = {"texts": list(bake.texts.values())}
    bake.add("TextData", "text", "tables/TextData.json", json_bytes(table), bake.content / "texts")
