"""Writes out the texts that table rows compose from patterns (see content/tables/phrases.py)."""

from baking import Fault

PATTERN_PREFIX = "Pattern_"
# The marks for thousands and for decimals, where they are not the English ones.
NUMBER_MARKS = {"FRA": "\u00a0,", "ES": ".,", "VI": ".,", "ID": ".,"}


def composed_texts(value):
    """Every composed text id in these tables."""
    if hasattr(value, "lines"):
        yield value
    elif isinstance(value, (dict, list)):
        for member in value.values() if isinstance(value, dict) else value:
            yield from composed_texts(member)


def number_in(language, number):
    english = f"{number:,f}".rstrip("0").rstrip(".")
    return english.translate(str.maketrans(",.", NUMBER_MARKS.get(language, ",.")))


def words_of(part, language, texts):
    """A phrase, a list, a number or a literal string in one language."""
    if isinstance(part, str):
        return part
    if isinstance(part, (int, float)):
        return number_in(language, part)
    if isinstance(part, list):
        return texts[f"{PATTERN_PREFIX}Comma"][language].join(words_of(each, language, texts) for each in part)
    singular = f"{part.text_id}_One"
    text_id = singular if part.arguments[:1] == (1,) and singular in texts else part.text_id
    if text_id not in texts:
        raise Fault(f'is made from "{text_id}", which is no text')
    try:
        return texts[text_id][language].format(*(words_of(each, language, texts) for each in part.arguments))
    except (IndexError, KeyError, ValueError):
        raise Fault(f'cannot fill the placeholders of "{text_id}" in {language}') from None


def add_composed_texts(bake, languages):
    """Adds the composed texts to the bake's own, and takes out the patterns, which the game has no use for."""
    for text in composed_texts(bake.tables):
        row = {"DataId": str(text)}
        try:
            for language in languages:
                row[language] = "\n".join(words_of(line, language, bake.texts) for line in text.lines)
            if bake.texts.get(text, row) != row:
                raise Fault("is composed, but the id already has other words")
        except Fault as fault:
            bake.fault(bake.content / "tables" / "generate.py", 1, f"{text} {fault}")
        bake.texts.setdefault(row["DataId"], row)
    bake.texts = {text_id: row for text_id, row in bake.texts.items() if not text_id.startswith(PATTERN_PREFIX)}
