"""Daily missions and achievements."""

import items
from phrases import Composed, pattern

# Target: the count that completes it, and the season points it pays.
DAILY_MISSIONS = {
    "StageEnter": (2, 10),
    "StageClear": (1, 20),
    "MonsterKill": (1500, 10),
    "EliteMonsterKill": (5, 10),
    "BossKill": (2, 20),
    "EquipmentLevelUp": (3, 10),
    "EquipmentMerge": (1, 10),
    "GachaOpen": (2, 10),
    "OfflineRewardGet": (1, 10),
    "ADWatchIng": (1, 10),
}
# Missions claimed in the day, and the dia that pays.
DAILY_BONUSES = [(3, 30), (6, 60), (9, 120)]

# Target: the pattern of its wording and the goals of its chain. The game looks at the monster count only at every
# hundredth kill, and the attendance count starts again after day 34.
ACHIEVEMENTS = {
    "StageClear": ("StageReached", [1, 3, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50]),
    "CommonGachaOpen": ("CommonGachaOpen", [10, 30, 60, 100, 200, 400, 800]),
    "AdvancedGachaOpen": ("AdvancedGachaOpen", [5, 10, 30, 60, 100, 200, 400]),
    "OfflineRewardGet": ("OfflineRewardGet", [1, 5, 10, 25, 50, 100]),
    "FastOfflineRewardGet": ("FastOfflineRewardGet", [1, 5, 10, 25, 50, 100]),
    "Login": ("Login", [2, 3, 5, 7, 14, 21, 30]),
    "MonsterKill": ("MonsterKill", [500, 2000, 5000, 10000, 25000, 50000, 100000, 250000, 500000]),
    "EliteMonsterKill": ("EliteMonsterKill", [3, 10, 30, 100, 200, 500, 1000]),
    "BossKill": ("BossKill", [1, 5, 10, 25, 50, 100, 200]),
}


def achievement_dia(step):
    return 50 + 25 * step


def goal_columns(target, wording, count, item, reward):
    return {
        "DescriptionTextID": Composed(f"Goal_{wording}_{count}", pattern(f"Goal_{wording}", count)),
        "MissionTarget": target,
        "MissionTargetValue": count,
        "ClearRewardItmeId": item,
        "RewardValue": reward,
    }


def mission_rows():
    goals = [("Daily", target, count, items.SEASON_PASS, points) for target, (count, points) in DAILY_MISSIONS.items()]
    goals += [("DailyBonus", "DailyComplete", count, items.DIA, dia) for count, dia in DAILY_BONUSES]
    return [{"MissionId": mission_id, "MissionType": kind, **goal_columns(target, target, *numbers)}
            for mission_id, (kind, target, *numbers) in enumerate(goals, 70001)]


def achievement_rows():
    """The next step of a chain is the next id, so the chains stand a hundred apart."""
    return [{"AchievementID": 80001 + 100 * chain + step,
             **goal_columns(target, wording, count, items.DIA, achievement_dia(step))}
            for chain, (target, (wording, counts)) in enumerate(ACHIEVEMENTS.items())
            for step, count in enumerate(counts)]
