"""Wraps each body in content/pages in frame.html. The game shows these pages where no web address has been set."""

FRAME = "frame.html"


def run(bake):
    for file in bake.sources("pages/*.html"):
        if file.name != FRAME:
            frame = file.with_name(FRAME).read_bytes()
            path = f"pages/{file.name}"
            bake.add(path, "text", path, frame.replace(b"{body}", file.read_bytes()), file)
