"""Writes the tables that `build_tables()` of content/tables/generate.py returns, as {table name: JSON object}."""

import runpy
import sys
import traceback
from pathlib import Path

from baking import json_bytes


def run(bake):
    generator = bake.content / "tables" / "generate.py"
    if not generator.exists():
        return
    sys.path.insert(0, str(generator.parent))
    try:
        bake.tables = runpy.run_path(str(generator))["build_tables"]()
    except SyntaxError as error:
        bake.fault(error.filename, error.lineno, error.msg)
    except Exception as error:
        frames = [frame for frame in traceback.extract_tb(error.__traceback__)
                  if Path(frame.filename).is_relative_to(generator.parent)]
        file, line = (frames[-1].filename, frames[-1].lineno) if frames else (generator, 1)
        bake.fault(file, line, f"{type(error).__name__}: {error}")
    finally:
        sys.path.pop(0)
    for name, table in bake.tables.items():
        bake.add(name, "text", f"tables/{name}.json", json_bytes(table), generator)
