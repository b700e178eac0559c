"""Builds every table of the game but the texts. The bake calls `build_tables()`.

The numbers that decide the balance are in curves.py, skills.py and supports.py. A table too irregular for a curve is
a JSON file beside this one, named after the table.
"""

import json
from pathlib import Path

import creatures
import equipment
import goals
import progression
import skills
import stages
import supports


def build_tables():
    tables = {
        "AccountPassData": {"accounts": progression.account_pass_rows()},
        "AchievementData": {"Achievements": goals.achievement_rows()},
        "CharacterLevelData": {"characterlevels": progression.character_level_rows()},
        "CreatureData": {"creatures": creatures.rows()},
        "EquipmentData": {"Equipments": equipment.rows()},
        "EquipmentLevelData": {"levels": equipment.level_rows()},
        "GachaTableData": {"GachaTable": equipment.gacha_rows()},
        "LevelData": {"levels": progression.level_rows()},
        "MissionData": {"missions": goals.mission_rows()},
        "OfflineRewardData": {"offlines": progression.offline_rows()},
        "SeasonPassData": {"accounts": progression.season_pass_rows()},
        "SkillData": {"skills": skills.rows()},
        "StageChallengeMainData": {"stages": stages.challenge_rows()},
        "StageChallengeSuperData": {"stages": stages.super_rows()},
        "StageData": {"stages": stages.main_rows()},
        "SupportSkillData": {"supportSkills": supports.rows()},
        "UserDNAUpgradeData": {"UserUpgrade": progression.dna_rows()},
        "UserUpgradeData": {"UserUpgrade": progression.upgrade_rows()},
    }
    for file in sorted(Path(__file__).parent.glob("*.json")):
        tables[file.stem] = json.loads(file.read_text(encoding="utf-8"))
    return tables
