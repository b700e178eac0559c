"""What the columns of the tables refer to, and the search for references that lead nowhere."""

KEY_COLUMNS = {
    "AccountPassData": "AccountLevel", "AchievementData": "AchievementID", "CharacterLevelData": "Level",
    "CheckOutData": "Day", "CreatureData": "DataId", "DropItemData": "DataId", "EquipmentData": "DataId",
    "EquipmentLevelData": "Level", "GachaTableData": "Type", "LevelData": "Level", "MaterialData": "DataId",
    "MissionData": "MissionId", "OfflineRewardData": "StageIndex", "SeasonPassData": "AccountLevel",
    "SkillData": "DataId", "StageChallengeMainData": "StageIndex", "StageChallengeSuperData": "StageIndex",
    "StageData": "StageIndex", "SupportSkillData": "DataId", "UserDNAUpgradeData": "UserDNAUpgradeID",
    "UserUpgradeData": "UserUpgradeID",
}

BOX_REWARDS = ["FirstWaveClearRewardItemId", "SecondWaveClearRewardItemId", "ThirdWaveClearRewardItemId"]
OTHER_REWARDS = ["StageClearRewardItemId", "FreeRewardItemId", "RareRewardItemId", "EpicRewardItemId",
                 "LevelUpRewarditem", "ClearRewardItmeId"]
REWARDS = [*BOX_REWARDS, "RewardItemId", *OTHER_REWARDS]
COSTS = ["LevelUpItem", "EvolutionItem", "LevelupMaterialID", "UserDNAUpgradeItem"]

# A kind of asset, "text" or a table: the columns that name one of its members, in whichever table they stand.
COLUMNS_BY_TARGET = {
    "sprite": ["IconLabel", "SpriteName", "StageImage", "UserDNAUpgradeSprite"],
    "sound": ["CastingSound", "HitSoundLabel"],
    "template": ["ModelLabel", "MapName"],
    "text": ["Name", "Description", "NameTextID", "DescriptionTextID", "StageName", "Club", "Belong", "Position",
             "Hobby", "Attribute", "EquipmentGrade", "UserDNAupgradeType", "UserDNAUpgradeContet",
             "UserDNAUpgradeSubContet"],
    "CreatureData": ["AppearingMonsters", "MonsterId", "EleteId", "BossId"],
    "DropItemData": ["EliteDropItemId"],
    "EquipmentData": ["EquipmentID", "MergedItemCode", "DowngradeEquipmentCode", "DowngradeMaterialCode"],
    "MaterialData": REWARDS + COSTS,
    "SkillData": ["SkillTypeList", "EvolutionActiveSkill", "BasicSkill"],
    "StageChallengeMainData": ["StageChallengeMain"],
    "StageChallengeSuperData": ["StageChallengeSuper"],
    "SupportSkillData": ["LevelPassiveSkill", "EvolutionPassiveSkill", "UncommonGradeSkill", "RareGradeSkill",
                         "EpicGradeSkill", "LegendaryGradeSkill", "MythicGradeSkill", "UserDNAUpgradeSkill"],
}
TARGETS = {column: target for target, columns in COLUMNS_BY_TARGET.items() for column in columns}
NOTHING = (0, "", "None")


def references_of(row):
    """Each (column, target, value) of a row and of the rows nested in it."""
    for column, values in row.items():
        target = TARGETS.get(column)
        if column in ("MergeEquipment1", "MergeEquipment2") and row[f"MergeEquipmentType{column[-1]}"] == "ItemCode":
            target = "EquipmentData"
        for value in values if isinstance(values, list) else [values]:
            if isinstance(value, dict):
                yield from references_of(value)
            elif target and value not in NOTHING:
                yield column, target, value


def all_references(tables):
    """Each (table, key, column, target, value) once. `tables` holds rows by key, by table name."""
    return list(dict.fromkeys(
        (name, key, *reference) for name, rows in tables.items() for key, row in rows.items()
        for reference in references_of(row)))


def exists(bake, tables, target, value):
    if target in tables:
        return value in tables[target]
    if target == "text":
        return value in bake.texts
    asset = bake.assets.get(f"{value}.sprite" if target == "sprite" else value, {})
    return asset.get("type") == target


def dangling(bake, tables):
    """One (table, key, problem) for each missing thing, at the first row that names it."""
    seen = set()
    for table, key, column, target, value in all_references(tables):
        if (target, value) not in seen and not exists(bake, tables, target, value):
            yield table, key, f'{column} "{value}" is no {f"row of {target}" if target in tables else target}'
        seen.add((target, value))
