"""The ids of MaterialData.json and DropItemData.json that generated rows name."""

GOLD, DIA, STAMINA, EXP, SEASON_PASS = range(50001, 50006)
SCROLLS = list(range(50101, 50107))  # In the order of the equipment slots.
BRONZE_KEY, SILVER_KEY, GOLD_KEY = range(50201, 50204)
MYSTERY_SCROLL, GEAR_CRATE = 50301, 50302
CRESTS = {"Ember": 50401, "Frost": 50402, "Storm": 50403, "Thorn": 50404}
SOUL, DNA = 50413, 50414

SMALL_POTION, MEDIUM_POTION, LARGE_POTION = range(60001, 60004)
ELITE_BOX, GEAR_DROP = 60005, 60009


def in_turn(choices, turn):
    """Goes round the choices; the first turn is 1."""
    choices = list(choices)
    return choices[(turn - 1) % len(choices)]


def scroll(turn):
    return in_turn(SCROLLS, turn)


def crest(turn):
    return in_turn(CRESTS.values(), turn)
