"""Holds the tables to what the game's code takes for granted.

A rule gets the rows by key of every table, and yields (table, key, problem) for each row that breaks it.
"""

import math
from collections import Counter

import references

DIA, SEASON_PASS, GEAR_CRATE = 50002, 50005, 50302
KEYS = [50201, 50202, 50203]
FIRST_WARDEN = 201004
PLAYER_SKILLS = range(10001, 10141, 10)
MILESTONE_DAYS = (15, 20, 30)

# Rows that the code asks for by their key.
REQUIRED_ROWS = {
    "CheckOutData": range(1, 31),
    "CreatureData": [FIRST_WARDEN],
    "DropItemData": [60001, 60004, 60008],
    "EquipmentData": ["N00301", "N10101", "N20201", "N30101", "N40101", "N50101"],
    "GachaTableData": ["CommonGacha", "AdvancedGacha"],
    "LevelData": range(1, 122),
    "MaterialData": [*range(50001, 50006), *range(50101, 50107), *KEYS, 50301, GEAR_CRATE, 50413, 50414],
    "SkillData": [first + level for first in PLAYER_SKILLS for level in range(6)],
    "StageChallengeMainData": [101],
    "StageChallengeSuperData": [1],
    "StageData": [1],
    "UserDNAUpgradeData": [99001, 99002],
    "UserUpgradeData": [88001],
}

# The odds of Common to Epic with which the game draws; see Define.h.
DRAWN_GRADES = ["Common", "Uncommon", "Rare", "Epic"]
GACHA_ODDS = {
    "CommonGacha": [0.62, 0.18, 0.15, 0.05],
    "AdvancedGacha": [0.55, 0.2, 0.15, 0.1],
    "PickupGacha": [0.55, 0.2, 0.15, 0.1],
}


def required_rows(tables):
    required = {
        **REQUIRED_ROWS,
        "CharacterLevelData": tables["LevelData"],
        "EquipmentLevelData": range(1, max((row["MaxLevel"] for row in tables["EquipmentData"].values()), default=0)),
        "OfflineRewardData": tables["StageData"],
    }
    for table, keys in required.items():
        yield from ((table, key, "this row is missing") for key in keys if key not in tables[table])


def ladders_are_unbroken(tables):
    firsts = {"UserUpgradeData": 88001, "UserDNAUpgradeData": 99001, "LevelData": 1, "StageData": 1,
              "SeasonPassData": 1}
    for table, first in firsts.items():
        for expected, key in enumerate(tables[table], first):
            if key != expected:
                yield table, key, f"stands where {expected} should; the game steps through these rows one by one"
                break


def thresholds_rise(tables):
    for table, column in [("LevelData", "TotalExp"), ("SeasonPassData", "PassItemValue")]:
        reached = 0
        for key, row in tables[table].items():
            if row[column] <= reached:
                yield table, key, f"{column} is a running total, so it must exceed {reached}"
            reached = row[column]


def skills_can_evolve(tables):
    # Healing is used up at once, so it is never held when the evolution is looked for.
    held = {row["SupportSkillName"] for row in tables["SupportSkillData"].values()} - {"Healing"}
    for key, row in tables["SkillData"].items():
        first = key - (key - 1) % 10
        if first not in PLAYER_SKILLS:
            continue
        if row.get("Category") not in held:
            yield "SkillData", key, f'Category "{row.get("Category")}" is no support skill that a card can give'
        if row.get("CoolTime") != tables["SkillData"].get(first, row).get("CoolTime"):
            yield "SkillData", key, "CoolTime differs from the first level's, which is the one the game keeps"


def wardens_are_complete(tables):
    weapon_skills = {row.get("BasicSkill") for row in tables["EquipmentData"].values()}
    for key, row in tables["CreatureData"].items():
        if row["ModelLabel"] != "Player":
            continue
        for column, count in [("LevelPassiveSkill", 6), ("EvolutionPassiveSkill", 6), ("EvolutionActiveSkill", 4)]:
            if len(row.get(column, [])) != count:
                yield "CreatureData", key, f"{column} must hold {count} ids"
        if weapon_skills.intersection(row["SkillTypeList"]):
            yield "CreatureData", key, "SkillTypeList holds a weapon's skill, which would be learned twice"


def stages_can_be_won(tables):
    for table in ("StageData", "StageChallengeMainData", "StageChallengeSuperData"):
        for key, row in tables[table].items():
            waves = row["WaveArray"]
            if not waves or not waves[-1]["BossId"]:
                yield table, key, "the last wave has no boss, so the stage never ends"
            for number, wave in enumerate(waves, 1):
                if (wave["StageIndex"], wave["WaveIndex"]) != (key, number) or not wave["MonsterId"]:
                    yield table, key, f"wave {number} needs monsters, and its own StageIndex and WaveIndex"
    for key, row in tables["StageChallengeMainData"].items():
        if key in tables["StageData"]:
            yield "StageChallengeMainData", key, "shares its clear record with the main stage of that index"
        if row["ClearReward_Dia"] not in (0, 200):
            yield "StageChallengeMainData", key, "ClearReward_Dia must be 0 or 200"


def rewards_grant_something(tables):
    """The stage boxes and ordinary attendance days grant by a material's type, and all else by its id."""
    for table, key, column, _, value in references.all_references(tables):
        if column not in references.REWARDS or value not in tables["MaterialData"]:
            continue
        kind = tables["MaterialData"][value]["MaterialType"]
        is_box = kind.endswith("EquipmentBox")
        if column in references.BOX_REWARDS or (table == "CheckOutData" and key not in MILESTONE_DAYS):
            is_empty = kind in ("Exp", "Pass") or (is_box and kind != "AllRandomEquipmentBox")
        else:
            is_empty = is_box
        if is_empty or kind.endswith("EnchantStone"):
            yield table, key, f"{column} {value} is of type {kind}, which grants nothing here"
    if tables["MaterialData"].get(GEAR_CRATE, {}).get("MaterialType") not in (None, "AllRandomEquipmentBox"):
        yield "MaterialData", GEAR_CRATE, "MaterialType must be AllRandomEquipmentBox"


def costs_can_be_earned(tables):
    uses = [(column, value) for _, _, column, _, value in references.all_references(tables)]
    earned = {value for column, value in uses if column in references.REWARDS}
    spent = {*KEYS, *(value for column, value in uses if column in references.COSTS)}
    for material in sorted(spent - earned):
        yield "MaterialData", material, "can be spent, but no reward pays it"


def goals_pay_what_they_show(tables):
    for key, row in tables["MissionData"].items():
        paid = DIA if row["MissionType"].endswith("Bonus") else SEASON_PASS
        if row["ClearRewardItmeId"] != paid:
            yield "MissionData", key, f"ClearRewardItmeId must be {paid}"
    if sum(row["MissionType"] == "DailyBonus" for row in tables["MissionData"].values()) != 3:
        yield "MissionData", "DailyBonus", "there must be three such rows"
    for key, row in tables["AchievementData"].items():
        if row["ClearRewardItmeId"] != DIA:
            yield "AchievementData", key, f"ClearRewardItmeId must be {DIA}"
        if row["MissionTarget"] == "MonsterKill" and row["MissionTargetValue"] % 100:
            yield "AchievementData", key, "monster kills are checked only at multiples of 100"
        if tables["AchievementData"].get(key + 1, row)["MissionTarget"] != row["MissionTarget"]:
            yield "AchievementData", key, "the next id belongs to another chain; leave a gap"


def gacha_lists_true_odds(tables):
    for kind, row in tables["GachaTableData"].items():
        odds = dict(zip(DRAWN_GRADES, GACHA_ODDS[kind]))
        counts = Counter(entry["EquipGrade"] for entry in row["GachaRateTable"])
        yield from (("GachaTableData", kind, f"has no {grade} item") for grade in odds if not counts[grade])
        for entry in row["GachaRateTable"]:
            item, grade = entry["EquipmentID"], entry["EquipGrade"]
            chance = odds.get(grade, 0) / counts[grade]
            if not math.isclose(entry["GachaRate"], chance, abs_tol=1e-6):
                yield "GachaTableData", kind, f"{item} is listed at {entry['GachaRate']}, but drawn at {chance:.6f}"
            if tables["EquipmentData"].get(item, {}).get("EquipmentGrade", grade) != grade:
                yield "GachaTableData", kind, f"{item} is not {grade}"


RULES = [
    required_rows, ladders_are_unbroken, thresholds_rise, skills_can_evolve, wardens_are_complete, stages_can_be_won,
    rewards_grant_something, costs_can_be_earned, goals_pay_what_they_show, gacha_lists_true_odds,
]


def problems(bake):
    tables = {}
    for name, key_column in references.KEY_COLUMNS.items():
        rows = [row for members in bake.tables.get(name, {}).values() for row in members]
        tables[name] = {row.get(key_column): row for row in rows}
        for key, count in Counter(row.get(key_column) for row in rows).items():
            if count > 1:
                yield name, key, f"{count} rows have this {key_column}"
    yield from references.dangling(bake, tables)
    for rule in RULES:
        try:
            yield from rule(tables)
        except KeyError as missing:
            yield "The rule", rule.__name__, f"a row lacks {missing}"


def run(bake):
    if not bake.tables:
        return
    folder = bake.content / "tables"
    for table, key, problem in problems(bake):
        kept_by_hand = folder / f"{table}.json"
        bake.fault(kept_by_hand if kept_by_hand.exists() else folder / "generate.py", 1, f"{table} {key}: {problem}")
