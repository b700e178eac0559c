"""Turns every <symbol> of the sheets in content/art into a PNG with the key "<id>.sprite".

A symbol, or the sheet's root as a default, may set data-scale (pixels for each viewBox unit), data-border (left, top,
right and bottom of a nine-slice), data-pivot (0 to 1, y up) and data-atlas.
A reference is looked up in its own sheet, then in shared.svg, then in the others.
"""

import re
from dataclasses import dataclass
from pathlib import Path
from xml.etree import ElementTree
from xml.sax.saxutils import quoteattr

import xml_source
from baking import Fault, cached, digest, in_parallel, run_tool

NAMESPACES = 'xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink"'
DEFAULTS = {"data-scale": "2", "data-border": "0 0 0 0", "data-pivot": ".5 .5", "data-atlas": "ui"}
NOT_INHERITED = ("xmlns", "data-", "id", "viewBox", "width", "height", "version", "overflow", "preserveAspectRatio")
URL = re.compile(r"""(url\(\s*['"]?#)([^)'"\s]+)""")
LINK = re.compile(r"^(#)(.+)")
LARGEST_SIDE = 4096


@dataclass
class Sprite:
    name: str
    file: Path
    line: int
    svg: str  # stands alone, and holds only what the symbol uses, so that an edit redraws little
    details: dict


class Sheet:
    """A parsed sheet. Its ids get a prefix, so that a picture can borrow from two sheets that both define "shade"."""

    def __init__(self, file):
        self.root = xml_source.parse(file)
        self.styles = list(self.root.iter("style"))
        self.ids = {}
        prefix = digest(file.parent.name, file.name)[:8]
        for element in self.root.iter():
            element.name = name = element.get("id", "")
            element.uses = []
            if name in self.ids:
                raise Fault(f'the id "{name}" is already used on line {self.ids[name].line}', file, element.line)
            if name:
                self.ids[name] = element
                element.set("id", f"s{prefix}-{name}")

    def link(self, visible):
        """Points every reference at the element it means, and notes that in `uses`."""
        for element in self.root.iter():

            def point(match):
                target = self.ids.get(match[2], visible.get(match[2]))
                element.uses.append((match[2], target))
                return match[0] if target is None else match[1] + target.get("id")

            for attribute, value in element.items():
                if attribute.endswith("href"):
                    element.set(attribute, LINK.sub(point, value))
                elif "url(" in value:
                    element.set(attribute, URL.sub(point, value))
            if element.tag == "style":
                element.text = URL.sub(point, element.text or "")

    def sprite(self, symbol):
        name = symbol.name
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

        definitions = markup(self.styles + list(used_by([symbol, *self.styles], {})))
        svg = (f'<svg {NAMESPACES} width="{pixels[0]}" height="{pixels[1]}" viewBox="{settings["viewBox"]}" '
               f'preserveAspectRatio="none" {inherited(self.root)}><defs>{definitions}</defs>'
               f"<g {inherited(symbol)}>{markup(symbol)}</g></svg>")
        details = {"width": width, "height": height, "border": border, "pivot": numbers(settings, "data-pivot", 2),
                   "atlas": settings["data-atlas"]}
        return Sprite(name, symbol.file, symbol.line, svg, details)


def used_by(trees, found):
    """Adds to the keys of `found` every element that the trees refer to, directly or not."""
    for element in (element for tree in trees for element in tree.iter()):
        for name, target in element.uses:
            if target is None:
                raise Fault(f'nothing has the id "{name}"', element.file, element.line)
            if target not in found:
                found[target] = True
                used_by([target], found)
    return found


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


def read_sheets(bake, files):
    sheets = {}
    for file in dict.fromkeys(bake.sources("art/**/*.svg") + files):
        try:
            sheets[file] = Sheet(file)
        except Fault as fault:
            bake.report(fault, file)
    shared = sheets.get(bake.content / "art" / "shared.svg")
    visible = {}
    for sheet in filter(None, [*sheets.values(), shared]):
        visible.update(sheet.ids)
    for sheet in sheets.values():
        sheet.link(visible)
        if shared and sheet is not shared:
            sheet.styles = shared.styles + sheet.styles
    return {file: sheet for file, sheet in sheets.items() if file in files}


def read_sprites(bake, files):
    for file, sheet in read_sheets(bake, files).items():
        for symbol in sheet.root.iter("symbol"):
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
