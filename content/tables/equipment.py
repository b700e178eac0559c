"""Every line of equipment through the fifteen grades, what levels cost, and the chests that hold it.

An item code is N or S for a normal or special line, the slot's digit, two digits of line and two of grade.
"""

from typing import NamedTuple

import curves
import items
from skills import skill_id
from supports import support_id

SLOTS = list(curves.SLOT_STAT)
ATTACK_SLOTS = SLOTS[:3]
GRADES = ["Common", "Uncommon", "Rare", "Epic", "Epic1", "Epic2", "Legendary", "Legendary1", "Legendary2",
          "Legendary3", "Mythic", "Mythic1", "Mythic2", "Mythic3", "Mythic4"]


class Line(NamedTuple):
    look: str
    first: str  # Two graded support skills, which its grades grant in turn.
    second: str
    perk: str  # What Epic grants. On a weapon this is its skill's mastery.


LINES = {
    "N001": Line("Bow", "AtkBonusRate", "Critical", "ArrowShot"),
    "N002": Line("Stars", "Critical", "AtkBonusRate", "Shuriken"),
    "N003": Line("Sword", "AtkBonusRate", "CriticalDamage", "EgoSword"),
    "S001": Line("Maul", "AtkBonusRate", "MaxHpBonus", "SavageSmash"),
    "S002": Line("Staff", "AtkBonusRate", "ExpBonus", "PhotonStrike"),
    "N101": Line("Leather", "Critical", "MagneticRange", "LevelupCriDmg"),
    "N102": Line("Iron", "CriticalDamage", "AtkBonusRate", "MonsterKillAtk"),
    "S101": Line("Ember", "AtkBonusRate", "Critical", "LevelupCri"),
    "N201": Line("Moon", "SoulBonus", "Critical", "EliteKillSoul"),
    "N202": Line("Amber", "ExpBonus", "AtkBonusRate", "EliteKillExp"),
    "S201": Line("Eclipse", "AtkBonusRate", "CriticalDamage", "LevelupAtk"),
    "N301": Line("Rope", "HealBonusRate", "MaxHpBonus", "MonsterKillMaxHP"),
    "N302": Line("Iron", "MaxHpBonus", "DamageReduction", "MonsterKillReduction"),
    "S301": Line("Star", "MaxHpBonus", "ExpBonus", "LevelupReduction"),
    "N401": Line("Cloak", "MaxHpBonus", "HpRegen", "MonsterKillMaxHP"),
    "N402": Line("Plate", "DamageReduction", "MaxHpBonus", "MonsterKillReduction"),
    "S401": Line("Phoenix", "HpRegen", "MaxHpBonus", "Resurrection"),
    "N501": Line("Leather", "MoveBonusRate", "MagneticRange", "EliteKillSoul"),
    "N502": Line("Iron", "MaxHpBonus", "MoveBonusRate", "MonsterKillReduction"),
    "S501": Line("Wind", "MoveBonusRate", "MaxHpBonus", "LevelupMoveSpeed"),
}

# Grade: what merging an item of it takes. "ItemCode" asks for the same line, "Grade" for any item of the slot.
RECIPES = {
    "Common": ("ItemCode", "Common", 2),
    "Uncommon": ("ItemCode", "Uncommon", 2),
    "Rare": ("ItemCode", "Rare", 2),
    "Epic": ("Grade", "Epic", 1),
    "Epic1": ("Grade", "Epic", 1),
    "Epic2": ("ItemCode", "Epic", 1),
    "Legendary": ("Grade", "Epic", 2),
    "Legendary1": ("Grade", "Epic", 2),
    "Legendary2": ("Grade", "Epic", 2),
    "Legendary3": ("ItemCode", "Legendary", 1),
    "Mythic": ("Grade", "Legendary", 1),
    "Mythic1": ("Grade", "Legendary", 1),
    "Mythic2": ("Grade", "Legendary", 1),
    "Mythic3": ("Grade", "Legendary", 2),
}

# Chest: the first letters of its lines, and the odds with which the game draws Common to Epic.
CHESTS = {
    "CommonGacha": ("N", [0.62, 0.18, 0.15, 0.05]),
    "AdvancedGacha": ("NS", [0.55, 0.2, 0.15, 0.1]),
    "PickupGacha": ("S", [0.55, 0.2, 0.15, 0.1]),
}


def item_code(line, grade):
    return f"{line}{GRADES.index(grade) + 1:02}"


def merge_columns(line, grade):
    match, ingredient, count = RECIPES.get(grade, ("None", "None", 0))
    wanted = item_code(line, ingredient) if match == "ItemCode" else ingredient
    columns = {"MergedItemCode": item_code(line, GRADES[GRADES.index(grade) + 1]) if count else "None"}
    for place in (1, 2):
        columns[f"MergeEquipmentType{place}"] = match if place <= count else "None"
        columns[f"MergeEquipment{place}"] = wanted if place <= count else "None"
    return columns


def downgrade_columns(line, grade):
    """A starred item gives back as many items as its stars took. They are of the slot's first normal line, or stars
    would turn normal items into special ones."""
    plain = grade.rstrip("1234")
    if plain == grade:
        return {}
    steps = [RECIPES[each] for each in GRADES[GRADES.index(plain):GRADES.index(grade)]]
    return {
        "DowngradeEquipmentCode": item_code(line, plain),
        "DowngradeMaterialCode": item_code(f"N{line[1]}01", steps[0][1]),
        "DowngradeMaterialCount": sum(count for _, _, count in steps),
    }


def row(code, line, grade):
    slot = SLOTS[int(code[1])]
    special = code.startswith("S")
    stat = curves.SLOT_STAT[slot] * (curves.SPECIAL_LINE_POWER if special else 1)
    power = curves.GRADE_POWER[GRADES.index(grade)]
    bonus = "AtkDmgBonus" if slot in ATTACK_SLOTS else "MaxHpBonus"
    return {
        "DataId": item_code(code, grade),
        "GachaRarity": "Special" if special else "Normal",
        "EquipmentType": slot,
        "EquipmentGrade": grade,
        "NameTextID": f"{slot}_{line.look}",
        "DescriptionTextID": f"{slot}_{line.look}_Description",
        "SpriteName": f"{slot}_{line.look}_Icon",
        bonus: round(stat * power),
        f"{bonus}PerUpgrade": round(stat * curves.gain_per_level(power)),
        "MaxLevel": curves.GRADE_MAX_LEVEL[GRADES.index(grade)],
        "UncommonGradeSkill": support_id(line.first, "Common"),
        "RareGradeSkill": support_id(line.second, "Uncommon"),
        "EpicGradeSkill": support_id(line.perk),
        "LegendaryGradeSkill": support_id(line.first, "Rare"),
        "MythicGradeSkill": support_id(line.second, "Epic"),
        "BasicSkill": skill_id(line.perk) if slot == "Weapon" else 0,
        "LevelupMaterialID": items.MYSTERY_SCROLL if special else items.SCROLLS[SLOTS.index(slot)],
        **merge_columns(code, grade),
        **downgrade_columns(code, grade),
    }


def rows():
    return [row(code, line, grade) for code, line in LINES.items() for grade in GRADES]


def cost_rows(cost, top_level):
    return [{"Level": level, "UpgradeCost": cost(level)[0], "UpgradeRequiredItems": cost(level)[1]}
            for level in range(1, top_level + 1)]


def level_rows():
    return cost_rows(curves.equipment_level_cost, max(curves.GRADE_MAX_LEVEL))


def gacha_rows():
    table = []
    for kind, (letters, odds) in CHESTS.items():
        lines = [code for code in LINES if code[0] in letters]
        pool = [{"EquipmentID": item_code(line, grade), "GachaRate": round(chance / len(lines), 8), "EquipGrade": grade}
                for grade, chance in zip(GRADES, odds) for line in lines]
        table.append({"Type": kind, "GachaRateTable": pool})
    return table
