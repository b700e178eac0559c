"""Bakes content/fonts.json: each font key names installed families, first choice first, drawn in bold.

Every font ends with the fallback families, so any text can be shown under any key.
"""

import json

from baking import Fault, json_bytes, run_tool


def read(bake):
    file = bake.content / "fonts.json"
    try:
        return file, json.loads(file.read_text(encoding="utf-8"))
    except json.JSONDecodeError as error:
        raise Fault(error.msg, file, error.lineno) from None
    except OSError as error:
        raise Fault(error.strerror, file) from None


def glyphs(bake):
    """The code points that the fallback families can draw."""
    file, source = read(bake)
    result = set()
    for family in source["fallback"]:
        names, _, charset = run_tool("fc-match", "-f", "%{family}\n%{charset}", f"{family}:bold").decode().partition("\n")
        if family not in names.split(","):
            raise Fault(f'the font "{family}" is not installed (see packages.txt)', file)
        for span in charset.split():
            first, _, last = span.partition("-")
            result.update(range(int(first, 16), int(last or first, 16) + 1))
    return result


def run(bake):
    try:
        file, source = read(bake)
    except Fault as fault:
        bake.report(fault, None)
        return
    for key, first_choices in source["fonts"].items():
        families = list(dict.fromkeys(first_choices + source["fallback"]))
        bake.add(key, "font", f"fonts/{key.replace(' ', '_')}.json", json_bytes({"families": families}), file)
