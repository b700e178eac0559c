"""Expands the styles, parts, repeats and instances of the template files (see docs/templates.md)."""

import re
from xml.etree import ElementTree

import xml_source
from baking import Fault

PLACEHOLDER = re.compile(r"\{([A-Za-z]\w*)\}")
MAX_NESTING = 60


def run(bake):
    library = Library()
    for file in bake.sources("screens/**/*.xml") + bake.sources("templates/**/*.xml"):
        try:
            library.read(file)
        except Fault as fault:
            bake.report(fault, file)
    for key, definition in library.definitions["Template"].items():
        try:
            root = library.expand_body(definition, {}, {}, 0)
            for element in root.iter():
                check_references(bake, library, element)
                element.set("at", bake.place(element.file, element.line))
            data = ElementTree.tostring(root, encoding="unicode").encode()
            bake.add(key, "template", f"templates/{key}.xml", data, definition.file, definition.line)
        except Fault as fault:
            bake.report(fault, definition.file, definition.line)


def fail(element, problem):
    raise Fault(f"<{element.tag}>: {problem}", element.file, element.line)


def check_references(bake, library, element):
    for name, value in element.attrib.items():
        if name == "sprite" or name.endswith("Sprite"):
            exists = value.removesuffix(".sprite") + ".sprite" in bake.assets
        elif name == "sound" or name.endswith("Sound"):
            exists = value in bake.assets
        elif name == "template":
            exists = value in library.definitions["Template"]
        else:
            exists = name != "text" or value in bake.texts
        if not exists:
            bake.fault(element.file, element.line, f'{name}="{value}" names nothing that exists')


def is_node(element):
    return element.tag[0].isupper() and not element.tag.startswith("With.")


def new_element(source, attributes, children):
    element = xml_source.Element(source.tag, attributes)
    element.file, element.line = source.file, source.line
    element.extend(children)
    return element


def substitute(element, values):
    def value_of(match):
        if match[1] not in values:
            fail(element, f"{match[0]} is not a parameter here")
        return values[match[1]]

    return {name: PLACEHOLDER.sub(value_of, text) for name, text in element.attrib.items()}


def without_empty(attributes):
    return {name: value for name, value in attributes.items() if value != ""}


def is_yes(value):
    return value not in ("", "false")


class Library:
    """Every definition of every file, and the expansion of elements against them."""

    NAMED_BY = {"Style": "name", "Part": "name", "Template": "key"}

    def __init__(self):
        self.definitions = {kind: {} for kind in self.NAMED_BY}

    def read(self, file):
        for element in xml_source.parse(file):
            if element.tag not in self.NAMED_BY:
                fail(element, "expected a Style, a Part or a Template")
            name = element.attrib.pop(self.NAMED_BY[element.tag], None)
            if not name:
                fail(element, f"the attribute {self.NAMED_BY[element.tag]} is missing")
            other = self.definitions[element.tag].setdefault(name, element)
            if other is not element:
                fail(element, f"{name} is already defined at {other.file.name}:{other.line}")

    def find(self, kind, name, user):
        if name not in self.definitions[kind]:
            fail(user, f'there is no {kind.lower()} "{name}"')
        return self.definitions[kind][name]

    def styled(self, attributes, user, depth):
        if depth > MAX_NESTING:
            fail(user, "a style, part or template contains itself")
        result = {}
        for name in attributes.get("style", "").split():
            result.update(self.styled(self.find("Style", name, user).attrib, user, depth + 1))
        result.update(without_empty(attributes) if user.tag not in self.definitions["Part"] else attributes)
        result.pop("style", None)
        return result

    def expand_body(self, definition, values, slots, depth, overrides=None):
        """The one root element of a part or template."""
        roots = [root for child in definition for root in self.expand(child, values, slots, depth + 1, overrides)]
        if len(roots) != 1:
            fail(definition, "must hold exactly one element")
        return roots[0]

    def expand_children(self, element, values, slots, depth):
        return [result for child in element for result in self.expand(child, values, slots, depth + 1)]

    def expand(self, element, values, slots, depth, overrides=None):
        """The plain elements that one written element stands for."""
        attributes = substitute(element, values)
        if not is_yes(attributes.pop("if", "true")) or is_yes(attributes.pop("unless", "false")):
            return []
        if element.tag == "Repeat":
            return self.expand_repeat(element, attributes, values, slots, depth)
        if element.tag == "Slot":
            # A slot inside a repeat is filled once for each round.
            return [clone(child) for child in slots.get(attributes.get("name", ""), [])]

        attributes = {**self.styled(attributes, element, depth), **(overrides or {})}
        children = self.expand_children(element, values, slots, depth)
        if element.tag == "Instance":
            key = attributes.pop("of", "")
            root = self.expand_body(self.find("Template", key, element), {}, {}, depth, {"name": key, **attributes})
            root.extend(children)
            return [root]
        if element.tag in self.definitions["Part"]:
            return [self.expand_part(element, attributes, children, depth)]
        return [new_element(element, without_empty(attributes), children)]

    def expand_repeat(self, element, attributes, values, slots, depth):
        if not attributes.get("count", "0").isdigit():
            fail(element, "count must be a whole number")
        items = attributes.get("each", "").split() or [""] * int(attributes.get("count", "0"))
        names = attributes.get("as", "item").split(":")
        results = []
        for index, item in enumerate(items):
            own = {"i": str(index), "n": str(index + 1), **dict(zip(names, item.split(":")))}
            results += self.expand_children(element, {**values, **own}, slots, depth)
        return results

    def expand_part(self, element, attributes, children, depth):
        part = self.definitions["Part"][element.tag]
        values = {name: attributes.pop(name, default) for name, default in part.attrib.items()}
        slots = {slot.get("name", ""): [] for slot in part.iter("Slot")}
        on_root = []
        for child in children:
            slot = child.attrib.pop("slot", "")
            if slot and slot not in slots:
                fail(child, f'{element.tag} has no slot "{slot}"')
            (slots[slot] if slot or (is_node(child) and "" in slots) else on_root).append(child)
        root = self.expand_body(part, values, slots, depth, without_empty(attributes))
        root.extend(on_root)
        root.file, root.line = element.file, element.line
        return root


def clone(element):
    return new_element(element, dict(element.attrib), [clone(child) for child in element])
