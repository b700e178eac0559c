"""Lists the baked assets in catalogue.json, clears away those of earlier bakes, and knows when nothing changed."""

import json
from pathlib import Path

from baking import digest, json_bytes, write_if_changed

CATALOGUE = "catalogue.json"
STAMP = ".stamp"


def stamp_of_sources(bake):
    """A hash of all content and of the bake's own code."""
    files = bake.sources("**/*") + sorted(Path(__file__).parent.glob("*.py"))
    files = [file for file in files if file.is_file() and "__pycache__" not in file.parts]
    return digest(*files, *(file.read_bytes() for file in files))


def listed(bake):
    try:
        return json.loads((bake.out / CATALOGUE).read_bytes())["assets"]
    except (OSError, ValueError, KeyError):
        return []


def is_current(bake, stamp):
    assets = listed(bake)
    try:
        return (bool(assets) and (bake.out / STAMP).read_text() == stamp
                and all((bake.out / asset["path"]).stat().st_size == asset["size"] for asset in assets))
    except OSError:
        return False


def write(bake, stamp):
    # Only what an earlier catalogue listed is removed, so a mistaken --out deletes nothing.
    kept = {asset["path"] for asset in bake.assets.values()}
    for asset in listed(bake):
        if asset["path"] not in kept:
            (bake.out / asset["path"]).unlink(missing_ok=True)
    rows = b",\n".join(json_bytes(bake.assets[key]) for key in sorted(bake.assets))
    write_if_changed(bake.out / CATALOGUE, b'{"assets":[\n' + rows + b"\n]}\n")
    write_if_changed(bake.out / STAMP, b"" if bake.faults else stamp.encode())
