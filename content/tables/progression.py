"""Levels, offline rewards, the two passes and the two upgrade ladders."""

from collections import Counter

import curves
import items
from equipment import cost_rows
from phrases import Composed, Phrase, ranked
from supports import effect, support_id

SEASON_POINTS_PER_LEVEL = 60

# The ladder's steps in turn. Each amount counts once for every level of the warden. Defence and Heal change nothing
# in battle, so none is sold.
UPGRADES = [("Attack", 1), ("HP", 10)]
UPGRADE_STEPS = 40
LEVELS_PER_UPGRADE = 2

# Name, account level, cost, and the support skill granted. The battle knows three rows without one: the first raises
# the weapon's skill, the second adds a card refresh, and the one that costs 5 makes elites drop gear from level 25.
DNA_LADDER = [
    ("Mastery", 5, 1, None),
    ("Fortune", 8, 2, None),
    ("Might", 12, 3, ("AtkBonusRate", "Common")),
    ("Vigor", 16, 3, ("MaxHpBonus", "Common")),
    ("Swift", 20, 4, ("MoveBonusRate", "Common")),
    ("Plunder", 25, 5, None),
    ("Insight", 30, 6, ("ExpBonus", "Common")),
    ("Focus", 35, 6, ("Critical", "Common")),
    ("Shell", 40, 7, ("DamageReduction", "Common")),
    ("Spirit", 45, 8, ("SoulBonus", "Uncommon")),
    ("Mend", 50, 9, ("HpRegen", "Common")),
    ("Fang", 55, 10, ("CriticalDamage", "Uncommon")),
    ("Might", 60, 12, ("AtkBonusRate", "Rare")),
    ("Vigor", 65, 14, ("MaxHpBonus", "Rare")),
    ("Focus", 70, 16, ("Critical", "Rare")),
    ("Shell", 75, 18, ("DamageReduction", "Rare")),
    ("Fang", 80, 20, ("CriticalDamage", "Epic")),
    ("Might", 90, 25, ("AtkBonusRate", "Legend")),
]


def level_rows():
    return [{
        "Level": level,
        "TotalExp": curves.total_exp(level),
        "RequiredExp": curves.exp_to_complete(level),
        "LevelUpRewarditem": [items.DIA, items.SOUL, items.EXP],
        "LevelUpRewardCount": [30 + 5 * (level // 5), 1 + level // 15, max(1, curves.exp_to_complete(level) // 20)],
    } for level in range(1, curves.TOP_LEVEL + 1)]


def character_level_rows():
    return cost_rows(curves.character_level_cost, curves.TOP_LEVEL)


def offline_rows():
    """Amounts per hour, but boxes per five hours. Row 0 serves an account that has cleared no stage."""
    return [{
        "StageIndex": stage,
        "Reward_Gold": curves.clear_gold(stage) // 10,
        "Reward_Exp": max(1, curves.clear_exp(stage + 1) // 14),
        "FastReward_Scroll": 1 + stage // 15,
        "FastReward_Box": 1 + stage // 20,
    } for stage in range(curves.STAGES + 1)]


def pass_row(level, free, rare, epic):
    """Each track goes round its list of material and count. A pass grants by id, so it holds no gear crates."""
    row = {"AccountLevel": level}
    for track, rewards in {"Free": free, "Rare": rare, "Epic": epic}.items():
        row[f"{track}RewardItemId"], row[f"{track}RewardItemValue"] = items.in_turn(rewards, level)
    return row


def account_pass_rows():
    def row(level):
        lap = 1 + (level - 1) // 5
        free = [(items.DIA, 50 + 10 * lap), (items.scroll(lap), 15 + 5 * lap), (items.SILVER_KEY, 2 + lap),
                (items.SOUL, 2 + lap), (items.crest(lap), 20)]
        rare = [(items.GOLD, 50000 * lap), (items.DIA, 100 + 20 * lap), (items.MYSTERY_SCROLL, 20 + 10 * lap),
                (items.DNA, 1 + lap), (items.GOLD_KEY, 2 + lap)]
        epic = [(items.GOLD_KEY, 2 + lap), (items.SOUL, 5 + 2 * lap), (items.DIA, 200 + 50 * lap),
                (items.crest(lap + 2), 40), (items.GOLD_KEY, 10)]
        return pass_row(level, free, rare, epic)

    return [row(level) for level in range(1, curves.PASS_LEVELS + 1)]


def season_pass_rows():
    def row(level):
        lap = 1 + (level - 1) // 5
        free = [(items.GOLD, 20000 * lap), (items.STAMINA, 15), (items.BRONZE_KEY, 2), (items.DNA, 1 + lap // 2),
                (items.GOLD_KEY, 1 + lap // 2)]
        rare = [(items.DIA, 100), (items.scroll(7 - lap), 20 + 10 * lap), (items.SILVER_KEY, 5), (items.SOUL, 3 + lap),
                (items.crest(lap + 1), 20)]
        epic = [(items.MYSTERY_SCROLL, 30 + 10 * lap), (items.DIA, 300), (items.DNA, 2 + lap),
                (items.crest(lap + 3), 40), (items.GOLD_KEY, 4 + lap)]
        return {**pass_row(level, free, rare, epic), "PassItemValue": SEASON_POINTS_PER_LEVEL * level}

    return [row(level) for level in range(1, curves.PASS_LEVELS + 1)]


def upgrade_rows():
    return [{
        "UserUpgradeID": 88001 + step,
        "UserUpgradeTagetLevel": LEVELS_PER_UPGRADE * (step + 1),
        "UserupgradeType": UPGRADES[step % len(UPGRADES)][0],
        "UserUpgrade_Value": UPGRADES[step % len(UPGRADES)][1],
        "UserUpgrade_Gold": curves.upgrade_gold(step),
    } for step in range(UPGRADE_STEPS)]


def dna_rows():
    table = []
    ranks = Counter()
    for upgrade_id, (name, level, cost, support) in enumerate(DNA_LADDER, 99001):
        ranks[name] += 1
        does = effect(*support) if support else Phrase(f"DNA_{name}_Effect")
        table.append({
            "UserDNAUpgradeID": upgrade_id,
            "UserDNAUpgradeTagetLevel": level,
            "UserDNAupgradeType": Composed(f"DNA_{upgrade_id}_Name", ranked(f"DNA_{name}", ranks[name])),
            "UserDNAUpgradeContet": Composed(f"DNA_{upgrade_id}_Effect", does),
            "UserDNAUpgradeSubContet": "DNA_Lasting",
            "UserDNAUpgradeItem": items.DNA,
            "UserDNAUpgradeCounter": cost,
            "UserDNAUpgradeSkill": support_id(*support) if support else 0,
            "UserDNAUpgradeSprite": f"DNA_{name}_Icon",
        })
    return table
