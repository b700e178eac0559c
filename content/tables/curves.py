"""The curves that set the game's pace. Stages, waves, levels and grades count from 1.

The yardstick is a new account: 144 attack and 1,440 health. Gear and levels that can be earned on the way give about
4 times that attack at stage 10, 10 times at stage 25 and 29 times at stage 50, and the monsters stay a little behind.
"""

STAGES = 50
WAVES = 10
WAVE_SECONDS = 30
TOP_LEVEL = 150
PASS_LEVELS = 30


def between(first, last, share):
    return first + (last - first) * share


def rounded(value, step):
    return round(value / step) * step


# Wardens.

HERO_HEALTH, HERO_HEALTH_PER_LEVEL = 1000, 40
HERO_ATTACK, HERO_ATTACK_PER_LEVEL = 100, 4
HERO_SPEED = 6.5

# Enemies: health, attack and speed on stage 1. Touching the player deals the attack ten times a second.

ENEMY_ROLES = {
    "Basic": (120, 10, 2.5),
    "Fast": (70, 7, 3.9),
    "Ranged": (100, 8, 2.2),
    "Tough": (300, 15, 1.8),
    "FastElite": (2600, 16, 4.2),
    "ToughElite": (4400, 18, 2.7),
    "FierceElite": (3400, 26, 3.2),
    "Boss": (60000, 30, 3.0),
}
ENEMY_HEALTH_PER_LEVEL = 0.2  # As a share of the value on stage 1.
ENEMY_ATTACK_PER_LEVEL = 0.15
# A challenge takes its monsters' health from the first wave of the current main stage, so its later waves bring
# hardier ranks of the same monsters instead.
RANK_HEALTH = [1, 2.2, 4]
FIERCE_BOSS_HEALTH = 1.25
FIERCE_BOSSES_FROM_STAGE = 21


def stage_level(stage):
    return round(stage + 0.018 * stage**2)


# Waves. `progress` runs from 0 in a stage's first wave to 1 in its last.

SPAWN_INTERVAL = 1.2
NO_GEM_CHANCE = 0.15
ELITE_WAVES = [3, 6, 9]
RANGED_FROM_WAVE = 4
TOUGH_FROM_WAVE = 5


def crowding(stage):
    """How many monsters a stage sends for each one that stage 1 does."""
    return between(1, 1.8, min(1, (stage - 1) / 24) ** 0.7)


def monsters_per_second(stage, progress):
    return between(1.6, 5.5, progress) * crowding(stage)


def extra_health(progress):
    """Added to a monster's health rate of 1."""
    return 3.5 * progress**1.5


def gem_odds(progress):
    """Of a small, green, blue and yellow gem, worth 1, 2, 5 and 10."""
    early, late = (0.62, 0.3, 0.07, 0.01), (0.35, 0.42, 0.19, 0.04)
    return [between(first, last, progress) for first, last in zip(early, late)]


# Experience. One table serves the battle, where a won stage 1 gathers about 1,600, and the account.


def exp_to_complete(level):
    return round(10 + 4 * (level - 1) + 0.1 * (level - 1) ** 2)


def total_exp(level):
    return sum(exp_to_complete(each) for each in range(1, level + 1))


def clear_exp(stage):
    """Account experience for reaching this stage: worth about one and a half levels at that point."""
    return round(1.4 * exp_to_complete(1 + 1.6 * (stage - 1)))


# Gold and materials. A new account holds 1,000,000 gold and 15 scrolls for each slot.


def clear_gold(stage):
    return 8000 + 4000 * stage


def clear_scrolls(stage):
    return 10 + 2 * stage


def clear_crests(stage):
    return 20 + 5 * (stage // 10)


def equipment_level_cost(level):
    """Gold and scrolls from this level to the next."""
    return rounded(1000 + 400 * (level - 1) + 20 * (level - 1) ** 2, 100), 1 + level // 5


def character_level_cost(level):
    """Gold and souls from this level to the next."""
    return rounded(2000 + 800 * (level - 1) + 15 * (level - 1) ** 2, 100), 1 + level // 10


def upgrade_gold(step):
    return rounded(10000 + 5000 * step + 150 * step**2, 1000)


# Equipment: what each of the fifteen grades multiplies a Common item's stat by, and its highest level.

GRADE_POWER = [1, 1.4, 2, 2.8, 3.2, 3.6, 4.6, 5.1, 5.6, 6.1, 8, 8.8, 9.6, 10.4, 11.2]
GRADE_MAX_LEVEL = [10, 20, 30, 40, 45, 50, 60, 65, 70, 75, 80, 90, 100, 110, 120]
SLOT_STAT = {"Weapon": 20, "Gloves": 10, "Ring": 10, "Belt": 100, "Armor": 200, "Boots": 100}
SPECIAL_LINE_POWER = 1.25


def gain_per_level(power):
    """What one level adds, as a share of the slot's stat."""
    return 0.2 * power**0.6
