"""What the stages share: the assets made so far, the faults found, the cache and the way tools are run."""

import hashlib
import json
import os
import subprocess
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path


class Fault(Exception):
    """A mistake in the content. `file` and `line` are left out by code that does not know them."""

    def __init__(self, problem, file=None, line=None):
        super().__init__(problem)
        self.file = file
        self.line = line


class Bake:
    def __init__(self, content, out):
        self.content = content
        self.out = out
        self.assets = {}  # catalogue entries by key
        self.texts = {}  # TextData rows by id
        self.tables = {}  # JSON objects by table name
        self.faults = []
        self._origins = {}

    def sources(self, pattern):
        """The content files that match a glob pattern, in a fixed order."""
        return sorted(self.content.glob(pattern))

    def place(self, file, line):
        file = Path(file)
        if file.is_relative_to(self.content.parent):
            file = file.relative_to(self.content.parent)
        return f"{file}:{line}"

    def fault(self, file, line, problem):
        self.faults.append(f"{self.place(file, line)}: {problem}")

    def report(self, fault, file, line=1):
        """Records a raised Fault, at the given place unless it knows a better one."""
        self.fault(fault.file or file, fault.line or line, fault)

    def add(self, key, kind, path, data, source, line=1, **details):
        """Writes the bytes `data` to `path` under the output folder and lists them in the catalogue."""
        if key in self.assets:
            self.fault(source, line, f'the key "{key}" is already used at {self._origins[key]}')
            return
        self._origins[key] = self.place(source, line)
        write_if_changed(self.out / path, data)
        self.assets[key] = {"key": key, "type": kind, "path": path, "labels": ["PreLoad"], "size": len(data),
                            "sha256": hashlib.sha256(data).hexdigest(), **details}


def json_bytes(value):
    return json.dumps(value, ensure_ascii=False, separators=(",", ":")).encode()


def write_if_changed(path, data):
    """Replaces a file in one step, so that a running game or another bake never reads half of it."""
    if path.is_file() and path.read_bytes() == data:
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    handle, temporary = tempfile.mkstemp(dir=path.parent)
    with os.fdopen(handle, "wb") as file:
        file.write(data)
    os.chmod(temporary, 0o644)
    os.replace(temporary, path)


def digest(*parts):
    result = hashlib.sha256()
    for part in parts:
        result.update(hashlib.sha256(part if isinstance(part, bytes) else str(part).encode()).digest())
    return result.hexdigest()


def cached(inputs, make):
    """The bytes of `make()`, kept in the user's cache folder under the hash of everything they depend on."""
    home = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache")
    name = digest(*inputs)
    path = home / "duskring" / "bake" / name[:2] / name
    if path.is_file():
        return path.read_bytes()
    data = make()
    try:
        write_if_changed(path, data)
    except OSError:
        pass  # Without a cache the bake is only slower.
    return data


def in_parallel(work, items):
    """Pairs each item with `work(item)`, or with the Fault that it raised."""

    def attempt(item):
        try:
            return item, work(item)
        except Fault as fault:
            return item, fault

    with ThreadPoolExecutor(os.cpu_count()) as pool:
        return list(pool.map(attempt, items))


def run_tool(*command, stdin=b""):
    """Runs a program and returns its output; its complaint becomes a Fault."""
    try:
        result = subprocess.run([str(word) for word in command], input=stdin, capture_output=True)
    except FileNotFoundError:
        raise Fault(f"{command[0]} is not installed (see packages.txt)") from None
    if result.returncode != 0:
        complaint = (result.stderr or result.stdout).decode(errors="replace").strip().partition("\n")[0]
        raise Fault(f"{command[0]} failed: {complaint}")
    return result.stdout
