"""Reads XML into elements that remember where they were written."""

from xml.etree import ElementTree
from xml.parsers import expat

from baking import Fault


class Element(ElementTree.Element):
    """An element with `file` and `line`. Names are as written: namespaces are not expanded."""


def parse(file):
    builder = ElementTree.TreeBuilder(element_factory=Element)
    parser = expat.ParserCreate()

    def start(tag, attributes):
        element = builder.start(tag, attributes)
        element.file = file
        element.line = parser.CurrentLineNumber

    parser.StartElementHandler = start
    parser.EndElementHandler = builder.end
    parser.CharacterDataHandler = builder.data
    try:
        parser.Parse(file.read_bytes(), True)
    except expat.ExpatError as error:
        raise Fault(expat.ErrorString(error.code), file, error.lineno) from None
    except OSError as error:
        raise Fault(error.strerror, file) from None
    return builder.close()
