"""Texts that are put together from translated patterns and a row's own numbers, so that they stay true after tuning.

A row holds a `Composed` where it would hold a text id, and the bake adds that text in every language. Patterns are
the texts whose ids start with "Pattern_"; where English needs a singular, "<id>_One" serves a first argument of 1.
"""


class Phrase:
    """The text of this id with {0}, {1}, ... filled in. An argument is a phrase, a number, a literal string, or a
    list of these, which is written with the language's comma."""

    def __init__(self, text_id, *arguments):
        self.text_id = text_id
        self.arguments = arguments


class Composed(str):
    """A text id whose words are these phrases, one on each line."""

    def __new__(cls, text_id, *lines):
        self = super().__new__(cls, text_id)
        self.lines = lines
        return self


def pattern(name, *arguments):
    return Phrase(f"Pattern_{name}", *arguments)


def percent(fraction):
    return pattern("Percent", round(fraction * 100, 1))


def ranked(text_id, rank):
    """The name as it stands for rank 1, and with a Roman numeral from rank 2."""
    if rank == 1:
        return Phrase(text_id)
    return pattern("Ranked", Phrase(text_id), ["II", "III", "IV", "V", "VI", "VII", "VIII", "IX", "X"][rank - 2])
