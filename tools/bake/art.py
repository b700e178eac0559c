"""Turns every <symbol> of the sheets in content/art into a PNG with the key "<id>.sprite".

A symbol, or the sheet's root as a default, may set data-scale (pixels for each viewBox unit), data-border (left, top,
right and bottom of a nine-slice), data-pivot (0 to 1, y up) and data-atlas. Ids of shared.svg are seen by all sheets.
"""

import re
from dataclasses import dataclass
from pathlib import Path
from xml.etree import ElementTree
from xml.sax.saxutils import quoteattr

import xml_source
from baking import Fault, cached, in_parallel, run_tool

NAMESPACES = 'xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"'
DEFAULTS = {"data-scale": "2", "data-border": "0 0 0 0", "data-pivot": ".5 .5", "data-atlas": "ui"}
NOT_INHERITED = ("xmlns", "data-", "id", "viewBox", "width", "height", "version", "overflow", "preserveAspectRatio")
REFERENCE = re.compile(r"""url\(\s*['"]?#([^)'"\s]+)""")
LARGEST_SIDE = 4096


@dataclass
class Sprite:
    name: str
    file: Path
    line: int
    svg: str  # stands alone, and holds only what the symbol uses, so that an edit redraws little
    details: dict


class Sheet:
    def __init__(self, file, shared=None):
        self.root = xml_source.parse(file)
        self.styles = (shared.styles if shared else []) + list(self.root.iter("style"))
        own = {}
        for element in self.root.iter():
            name = element.get("id")
            if name in own:
                raise Fault(f'the id "{name}" is already used on line {own[name].line}', file, element.line)
            if name:
                own[name] = element
        self.ids = {**shared.ids, **own} if shared else own

    def sprite(self, symbol):
        name = symbol.get("id", "")
        if not re.fullmatch(r"\w[\w .()-]*", name):
            raise Fault("a symbol needs an id that can be a file name")
        settings = {**DEFAULTS, **self.root.attrib, "viewBox": "", **symbol.attrib}
        _, _, width, height = numbers(settings, "viewBox", 4)
        (scale,) = numbers(settings, "data-scale", 1)
        border = numbers(settings, "data-border", 4)
        pixels = round(width * scale), round(height * scale)
        if min(pixels) < 1 or max(pixels) > LARGEST_SIDE:
            raise Fault(f"{name} would be {pixels[0]} x {pixels[1]} pixels; a side may have 1 to {LARGEST_SIDE}")
        if border[0] + border[2] > width or border[1] + border[3] > height:
            raise Fault(f"the borders of {name} overlap")

        definitions = markup(self.styles + list(self.used_by([symbol, *self.styles], {}).values()))
        svg = (f'<svg {NAMESPACES} width="{pixels[0]}" height="{pixels[1]}" viewBox="{settings["viewBox"]}" '
               f'preserveAspectRatio="none" {inherited(self.root)}><defs>{definitions}</defs>'
               f"<g {inherited(symbol)}>{markup(symbol)}</g></svg>")
        details = {"width": width, "height": height, "border": border, "pivot": numbers(settings, "data-pivot", 2),
                   "atlas": settings["data-atlas"]}
        return Sprite(name, symbol.file, symbol.line, svg, details)

    def used_by(self, trees, found):
        """Adds to `found` every element that the trees refer to, directly or not."""
        for element in (element for tree in trees for element in tree.iter()):
            for name in references(element):
                if name not in self.ids:
                    raise Fault(f'nothing has the id "{name}"', element.file, element.line)
                if name not in found:
                    found[name] = self.ids[name]
                    self.used_by([found[name]], found)
        return found


def references(element):
    for attribute, value in element.items():
        if attribute.endswith("href") and value.startswith("#"):
            yield value[1:]
        elif "url(" in value:
            yield from REFERENCE.findall(value)
    if element.tag == "style":
        yield from REFERENCE.findall(element.text or "")


def numbers(settings, attribute, count):
    try:
        values = [float(word) for word in settings[attribute].replace(",", " ").split()]
    except ValueError:
        values = []
    if len(values) != count:
        raise Fault(f'{attribute} needs {count} numbers, not "{settings[attribute]}"')
    return [int(value) if value.is_integer() else value for value in values]


def markup(elements):
    return "".join(ElementTree.tostring(element, encoding="unicode").strip() for element in elements)


def inherited(element):
    return " ".join(f"{key}={quoteattr(value)}" for key, value in element.items() if not key.startswith(NOT_INHERITED))


def read_sheet(bake, file, shared=None):
    try:
        return Sheet(file, shared)
    except Fault as fault:
        bake.report(fault, file)
        return None


def read_sprites(bake, files):
    shared_file = bake.content / "art" / "shared.svg"
    shared = read_sheet(bake, shared_file) if shared_file.exists() else None
    for file in files:
        sheet = shared if file == shared_file else read_sheet(bake, file, shared)
        for symbol in sheet.root.iter("symbol") if sheet else []:
            try:
                yield sheet.sprite(symbol)
            except Fault as fault:
                bake.report(fault, file, symbol.line)


def rasterise(svg):
    return run_tool("rsvg-convert", "--unlimited", stdin=svg.encode())


def draw(bake, files):
    """Yields each sound sprite of the sheets with its PNG."""
    sprites = list(read_sprites(bake, files))
    for sprite, png in in_parallel(lambda sprite: cached(["art", sprite.svg], lambda: rasterise(sprite.svg)), sprites):
        if isinstance(png, Fault):
            bake.report(png, sprite.file, sprite.line)
        else:
            yield sprite, png


def run(bake):
    for sprite, png in draw(bake, bake.sources("art/**/*.svg")):
        bake.add(f"{sprite.name}.sprite", "sprite", f"art/{sprite.name}.png", png, sprite.file, sprite.line,
                 **sprite.details)
