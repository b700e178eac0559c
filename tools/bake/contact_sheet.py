"""Lays the sprites of one art sheet side by side with their names, on the game's dark ground."""

import base64
import math
from xml.sax.saxutils import escape

import art

WIDTH = 1600
LABEL_HEIGHT = 24
MARGIN = 8


def draw(bake, file, out):
    drawn = list(art.draw(bake, [file]))
    columns = max(3, min(10, math.ceil(math.sqrt(len(drawn) * 1.5))))
    cell = WIDTH // columns
    side = cell - 2 * MARGIN
    height = max(1, math.ceil(len(drawn) / columns)) * (cell + LABEL_HEIGHT)
    cells = []
    for index, (sprite, png) in enumerate(drawn):
        x = index % columns * cell + MARGIN
        y = index // columns * (cell + LABEL_HEIGHT) + MARGIN
        label_size = min(15, 1.75 * cell / len(sprite.name))
        cells.append(
            f'<g transform="translate({x} {y})"><rect width="{side}" height="{side}" rx="8" fill="#352c5c"/>'
            f'<image width="{side}" height="{side}" href="data:image/png;base64,{base64.b64encode(png).decode()}"/>'
            f'<text x="{side / 2}" y="{side + 18}" font-size="{label_size}">{escape(sprite.name)}</text></g>')
    out.write_bytes(art.rasterise(
        f'<svg {art.NAMESPACES} width="{WIDTH}" height="{height}" font-family="NanumSquareRound" fill="#fff" '
        f'text-anchor="middle"><rect width="100%" height="100%" fill="#1a1433"/>{"".join(cells)}</svg>'))
