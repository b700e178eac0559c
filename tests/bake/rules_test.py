"""Breaks the game's own tables in one place at a time, and expects the bake to say where."""

import sys
import tempfile
import unittest
from pathlib import Path

PROJECT = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(PROJECT / "tools" / "bake"))

import references
import rules
import tables
import texts
from baking import Bake


def row_of(bake, table, key):
    (rows,) = bake.tables[table].values()
    return next(row for row in rows if row[references.KEY_COLUMNS[table]] == key)


class RulesTest(unittest.TestCase):
    def setUp(self):
        self.bake = Bake(PROJECT / "content", Path(self.enterContext(tempfile.TemporaryDirectory())))
        tables.run(self.bake)

    def pretend_the_assets_are_baked(self):
        for _, target, value in references.references_of(self.bake.tables):
            if target in ("sprite", "sound", "template"):
                self.bake.assets[f"{value}.sprite" if target == "sprite" else value] = {"type": target}

    def test_each_broken_row_is_named(self):
        texts.run(self.bake)
        self.pretend_the_assets_are_baked()
        rules.run(self.bake)
        self.assertEqual(self.bake.faults, [])
        wave = row_of(self.bake, "StageData", 7)["WaveArray"][0]
        pool = row_of(self.bake, "GachaTableData", "CommonGacha")["GachaRateTable"]
        cases = [
            ("SkillData", 10002, "IconLabel", "Lost", 'IconLabel "Lost" is no sprite'),
            ("SkillData", 10002, "HitSoundLabel", "Player", 'HitSoundLabel "Player" is no sound'),
            ("StageData", 7, "MapName", "Lost", 'MapName "Lost" is no template'),
            ("MaterialData", 50001, "NameTextID", "Lost", 'NameTextID "Lost" is no text'),
            ("StageData", 7, "WaveArray", [{**wave, "BossId": [9]}], 'BossId "9" is no row of CreatureData'),
            ("EquipmentData", "N00301", "MergeEquipment2", "N9", 'MergeEquipment2 "N9" is no row of EquipmentData'),
            ("StageData", 7, "WaveArray", [wave], "the last wave has no boss"),
            ("SkillData", 10005, "Category", "Healing", 'Category "Healing" is no support skill'),
            ("SkillData", 10006, "CoolTime", 0.01, "CoolTime differs"),
            ("CreatureData", 201004, "SkillTypeList", [10071], "SkillTypeList holds a weapon's skill"),
            ("LevelData", 5, "TotalExp", 1, "TotalExp is a running total"),
            ("StageData", 7, "FirstWaveClearRewardItemId", 50004, "FirstWaveClearRewardItemId 50004 is of type Exp"),
            ("AccountPassData", 1, "FreeRewardItemId", 50302, "FreeRewardItemId 50302 is of type"),
            ("StageChallengeMainData", 103, "ClearReward_Dia", 50, "ClearReward_Dia must be"),
            ("MissionData", 70001, "ClearRewardItmeId", 50001, "ClearRewardItmeId must be 50005"),
            ("AchievementData", 80001, "MissionTarget", "MonsterKill", "monster kills are checked only"),
            ("GachaTableData", "CommonGacha", "GachaRateTable", pool[1:], "N00201 is listed at"),
            ("GachaTableData", "CommonGacha", "GachaRateTable", [], "has no Epic item"),
        ]
        for table, key, column, value, problem in cases:
            with self.subTest(problem):
                row = row_of(self.bake, table, key)
                sound_value, row[column] = row[column], value
                self.bake.faults.clear()
                rules.run(self.bake)
                row[column] = sound_value
                self.assertIn(f"{table} {key}: {problem}", "\n".join(self.bake.faults))

    def test_a_cost_that_nothing_pays_is_named(self):
        row_of(self.bake, "CreatureData", 201001)["EvolutionItem"] = 50499
        rules.run(self.bake)
        self.assertIn("MaterialData 50499: can be spent, but no reward pays it", "\n".join(self.bake.faults))

    def test_composed_texts_carry_the_rows_numbers_in_each_language(self):
        goal = row_of(self.bake, "MissionData", 70001)["DescriptionTextID"]
        goal.lines[0].arguments = (1234.5,)
        support = next(row for row in self.bake.tables["SupportSkillData"]["supportSkills"] if "HpRate" in row)
        support["Name"].lines[0].text_id = "Lost"
        texts.run(self.bake)

        baked = self.bake.texts
        self.assertIn("1,234.5", baked[goal]["EN"])
        self.assertIn("1.234,5", baked[goal]["ES"])
        # The battle applies this rate twice over.
        self.assertIn(f" {(1 + support['HpRate']) ** 2 - 1:.0%}", baked[support["Description"]]["EN"])
        self.assertEqual(len(self.bake.faults), 1)
        self.assertIn(f'{support["Name"]} is made from "Lost", which is no text', self.bake.faults[0])


if __name__ == "__main__":
    unittest.main()
