"""The curves that set the game's pace. Stages, waves, levels and grades count from 1.

The yardstick is a new account: 144 attack and 1,440 health. Gear and levels that can be earned on the way give about
6 times that attack at stage 10, 13 times at stage 25 and 42 times at stage 50. Their support skills about double that,
and the enemies keep pace. docs/balance.md says how to measure a change.
"""

STAGES = 50
WAVES = 10
WAVE_SECONDS = 30
TOP_LEVEL = 150
PASS_LEVELS = 30


def between(first, last, share):
    return first + (last - first) * share


def through(points, x):
    """The value at x of the line that joins these points, which are given as {x: value} from left to right."""
    left = max(each for each in list(points)[:-1] if each <= x)
    right = min(each for each in points if each > left)
    return between(points[left], points[right], (x - left) / (right - left))


def rounded(value, step):
    return round(value / step) * step


# Wardens.

HERO_HEALTH, HERO_HEALTH_PER_LEVEL = 1000, 40
HERO_ATTACK, HERO_ATTACK_PER_LEVEL = 100, 4
HERO_SPEED = 6.5

# Enemies: health, attack and speed on stage 1. Touching the player deals the attack ten times a second.

ENEMY_ROLES = {
    "Basic": (135, 13, 2.8),
    "Fast": (80, 9, 4.3),
    "Ranged": (110, 9, 2.3),
    "Tough": (380, 18, 2.1),
    "FastElite": (3000, 18, 4.2),
    "ToughElite": (5000, 22, 2.7),
    "FierceElite": (4000, 30, 3.2),
    "Boss": (80000, 32, 3.0),
}
ENEMY_HEALTH_PER_LEVEL = 1  # As a share of the value on stage 1.
ENEMY_ATTACK_PER_LEVEL = 0.46
# A challenge takes its monsters' health from the first wave of the current main stage, so its later waves bring
# hardier ranks of the same monsters instead.
RANK_HEALTH = [1, 2.2, 4, 7]
FIERCE_BOSS_HEALTH = 1.25
FIERCE_BOSSES_FROM_STAGE = 21
# Stage: the level of its enemies. It jumps after the first stages, by when the starting keys and gold are spent.
STAGE_LEVELS = {1: 1, 2: 2, 3: 4, 10: 11, 25: 29, 35: 56, 45: 95, 50: 128}


def stage_level(stage):
    return round(through(STAGE_LEVELS, stage))


# Waves. `progress` runs from 0 in a stage's first wave to 1 in its last.

SPAWN_INTERVAL = 1.2
NO_GEM_CHANCE = 0.55
ELITE_WAVES = [3, 6, 9]
RANGED_FROM_WAVE = 4
TOUGH_FROM_WAVE = 5


def crowding(stage):
    """How many monsters a stage sends for each one that stage 1 does."""
    return between(1, 1.3, min(1, (stage - 1) / 24) ** 0.7)


def monsters_per_second(stage, progress):
    return between(3, 16, progress) * crowding(stage)


def extra_health(progress):
    """Added to a monster's health rate of 1."""
    return 7 * progress**1.4


def gem_odds(progress):
    """Of a small, green, blue and yellow gem, worth 1, 2, 5 and 10."""
    early, late = (0.62, 0.3, 0.07, 0.01), (0.5, 0.35, 0.12, 0.03)
    return [between(first, last, progress) for first, last in zip(early, late)]


# Experience. One table serves the battle, where a won stage 1 reaches about level 30, and the account.


def exp_to_complete(level):
    return round(10 + 4 * (level - 1) + 0.1 * (level - 1) ** 2)


def total_exp(level):
    return sum(exp_to_complete(each) for each in range(1, level + 1))


def clear_exp(stage):
    """Account experience for reaching this stage: worth about one and a half levels at that point."""
    return round(1.4 * exp_to_complete(1 + 1.6 * (stage - 1)))


# Gold and materials. A new account holds 1,000,000 gold and 15 scrolls for each slot. That gold lasts to about stage
# 12; from there on gold, scrolls and souls run out together.


def clear_gold(stage):
    return rounded(2000 + 10000 * stage + 200 * stage**2, 1000)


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
