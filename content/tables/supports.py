"""The support skills. Every row can turn up on a card, and equipment, wardens and DNA grant these same rows.

Amounts are written as the player feels them. The battle applies the health, attack and speed rates twice over, so
those columns get the root; taken together with other rates of its kind, a skill gives a little more than it says.
"""

from phrases import Composed, Phrase, pattern, percent, ranked

GRADES = ["Common", "Uncommon", "Rare", "Epic", "Legend"]
PRICES = [80, 140, 240, 380, 600]
SQUARED_COLUMNS = {"HpRate", "AtkRate", "MoveSpeedRate"}
WHOLE_COLUMNS = {"SoulAmount", "NumProjectiles", "NumBounce", "NumPenerations"}

# Name: the column, and its amount for each grade from Common up.
GRADED = {
    "Critical": ("CriRate", [0.05, 0.08, 0.12, 0.16, 0.22]),
    "MaxHpBonus": ("HpRate", [0.1, 0.15, 0.22, 0.3, 0.45]),
    "ExpBonus": ("ExpBonusRate", [0.08, 0.12, 0.18, 0.25, 0.35]),
    "SoulBonus": ("SoulBonusRate", [0.2, 0.3, 0.5, 0.7, 1]),
    "DamageReduction": ("DamageReduction", [0.04, 0.06, 0.08, 0.11, 0.15]),
    "AtkBonusRate": ("AtkRate", [0.08, 0.12, 0.18, 0.25, 0.35]),
    "MoveBonusRate": ("MoveSpeedRate", [0.05, 0.08, 0.11, 0.15, 0.2]),
    "Healing": ("HealRate", [0.3, 0.5, 1]),
    "HealBonusRate": ("HealBonusRate", [0.2, 0.3, 0.45, 0.6, 1]),
    "HpRegen": ("HpRegen", [0.002, 0.003, 0.005, 0.007, 0.01]),
    "CriticalDamage": ("CriDmg", [0.2, 0.3, 0.45, 0.6, 0.9]),
    # The search for drops reaches at least 4.5 from the player, an eighth beyond a gem's reach, so all five grades
    # together work wherever the player stands; a larger bonus works only in part (see docs/balance.md).
    "MagneticRange": ("MagneticRange", [0.01, 0.015, 0.025, 0.035, 0.04]),
}

# Name: when it applies, its one grade, the column and the amount.
PERKS = {
    "Resurrection": ("Passive", "Legend", "AtkRate", 0.2),
    "LevelupMoveSpeed": ("LevelUp", "Rare", "MoveSpeedRate", 0.006),
    "LevelupReduction": ("LevelUp", "Epic", "DamageReduction", 0.005),
    "LevelupAtk": ("LevelUp", "Epic", "AtkRate", 0.015),
    "LevelupCri": ("LevelUp", "Epic", "CriRate", 0.01),
    "LevelupCriDmg": ("LevelUp", "Rare", "CriDmg", 0.03),
    "MonsterKillAtk": ("MonsterKill", "Rare", "AtkRate", 0.06),
    "MonsterKillMaxHP": ("MonsterKill", "Uncommon", "HealRate", 0.25),
    "MonsterKillReduction": ("MonsterKill", "Rare", "DamageReduction", 0.02),
    "EliteKillExp": ("EliteKill", "Uncommon", "ExpBonusRate", 0.08),
    "EliteKillSoul": ("EliteKill", "Uncommon", "SoulAmount", 60),
}

# Skill: the column of its row that grows, and by how much.
MASTERIES = {
    "EnergyBolt": ("NumBounce", 2),
    "IcicleArrow": ("NumProjectiles", 2),
    "PoisonField": ("Duration", 2),
    "EletronicField": ("ScaleMultiplier", 0.3),
    "Meteor": ("NumProjectiles", 2),
    "FrozenHeart": ("Duration", 3),
    "WindCutter": ("NumProjectiles", 1),
    "EgoSword": ("NumProjectiles", 1),
    "ChainLightning": ("NumBounce", 2),
    "Shuriken": ("NumBounce", 1),
    "ArrowShot": ("NumProjectiles", 1),
    "SavageSmash": ("ScaleMultiplier", 0.25),
    "PhotonStrike": ("NumProjectiles", 2),
    "StormBlade": ("ScaleMultiplier", 0.4),
}
MASTERY_GRADE = "Rare"

NAMES = [*GRADED, *PERKS, *MASTERIES]


def support_id(name, grade=None):
    """The row of this name; the grade matters only where there are several."""
    return 300001 + 10 * NAMES.index(name) + (GRADES.index(grade) if name in GRADED else 0)


def effect(name, grade=None):
    """What the row does, in words."""
    if name in MASTERIES:
        column, amount = MASTERIES[name]
        shown = percent(amount) if column == "ScaleMultiplier" else amount
        return pattern(f"Mastery_{column}", Phrase(f"Skill_{name}"), shown)
    if name in GRADED:
        column, amounts = GRADED[name]
        return pattern(f"Effect_{column}", percent(amounts[GRADES.index(grade)]))
    kind, _, column, amount = PERKS[name]
    shown = amount if column in WHOLE_COLUMNS else percent(amount)
    return pattern(f"When_{kind}", pattern(f"Effect_{column}", shown))


def row(name, kind, grade, column, amount, title, icon):
    data_id = support_id(name, grade)
    return {
        "DataId": data_id,
        "SupportSkillType": kind,
        "SupportSkillName": name,
        "SupportSkillGrade": grade,
        "Name": Composed(f"Support_{data_id}_Name", title),
        "Description": Composed(f"Support_{data_id}_Description", effect(name, grade)),
        "IconLabel": icon,
        column: round((1 + amount) ** 0.5 - 1, 6) if column in SQUARED_COLUMNS else amount,
        "Price": PRICES[GRADES.index(grade)],
    }


def rows():
    table = []
    for name, (column, amounts) in GRADED.items():
        for rank, (grade, amount) in enumerate(zip(GRADES, amounts), 1):
            title = ranked(f"Support_{name}", rank)
            table.append(row(name, "General", grade, column, amount, title, f"Support_{name}_Icon"))
    for name, perk in PERKS.items():
        table.append(row(name, *perk, Phrase(f"Support_{name}"), f"Support_{name}_Icon"))
    for name, bonus in MASTERIES.items():
        title = pattern("Mastery", Phrase(f"Skill_{name}"))
        table.append(row(name, "Special", MASTERY_GRADE, *bonus, title, f"{name}_Icon"))
    return table
