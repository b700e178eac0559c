"""The main stages, which go round ten places five times, and the challenges that they open."""

from typing import NamedTuple

import curves
import items
from creatures import MONSTER_ROLES, boss_id, elite_id, monster_id
from phrases import Composed, pattern, ranked


class Place(NamedTuple):
    theme: str
    picture: int
    elites: list
    boss: str


PLACES = [
    Place("Forest", 1, ["Toad", "Boar"], "Golem"),
    Place("Forest", 2, ["Boar", "Toad", "Spider"], "Treant"),
    Place("Crypt", 1, ["Knight", "Spider"], "Moth"),
    Place("Crypt", 2, ["Spider", "Toad", "Knight"], "Lich"),
    Place("Desert", 1, ["Scorpion", "Boar"], "Worm"),
    Place("Desert", 2, ["Spider", "Knight", "Scorpion"], "Golem"),
    Place("Frost", 1, ["Wolf", "Yeti"], "Mammoth"),
    Place("Frost", 2, ["Yeti", "Knight", "Wolf"], "Lich"),
    Place("Ember", 1, ["Minotaur", "Scorpion"], "Dragon"),
    Place("Ember", 2, ["Knight", "Wolf", "Minotaur"], "Eclipse"),
]


class Challenge(NamedTuple):
    name: str
    waves: int
    roles: list  # The first makes up `lead_share` of the crowd.
    lead_share: float
    crowding: float
    rank_waves: list  # The waves at which the next of the hardier ranks takes over.
    elite_waves: list


CHALLENGES = [
    Challenge("Swarm", 8, ["Fast", "Basic"], 0.6, 1.4, [4, 7], [4, 7]),
    Challenge("Siege", 8, ["Basic", "Tough", "Ranged"], 0.68, 1, [4, 7], [3, 5, 7]),
    Challenge("Hunt", 10, ["Basic", "Fast", "Tough", "Ranged"], 0.4, 1.1, [3, 6, 9], range(2, 11)),
]
SUPER_CHALLENGE = Challenge("Nightmare", 10, ["Tough", "Basic", "Fast", "Ranged"], 0.45, 1.1, [3, 5, 8], range(1, 11))
SUPER_EVERY = 5
CHALLENGE_DIA = 200


def place_of(stage):
    return items.in_turn(PLACES, stage)


def place_name(stage):
    place = place_of(stage)
    return ranked(f"Place_{place.theme}_{place.picture}", 1 + (stage - 1) // len(PLACES))


def challenge_index(stage, slot):
    return 101 + len(CHALLENGES) * (stage - 1) + slot


def wave_row(index, wave, progress, per_second, monsters, lead_share, elites):
    count = max(1, round(per_second * curves.SPAWN_INTERVAL))
    small, green, blue, yellow = (round(odds, 3) for odds in curves.gem_odds(progress))
    potion = [items.SMALL_POTION, items.MEDIUM_POTION, items.LARGE_POTION][int(progress * 2.4)]
    return {
        "StageIndex": index,
        "WaveIndex": wave,
        "SpawnInterval": round(count / per_second, 2),
        "OnceSpawnCount": count,
        "MonsterId": monsters,
        "EleteId": elites,
        "BossId": [],
        "RemainsTime": curves.WAVE_SECONDS,
        "FirstMonsterSpawnRate": lead_share,
        "HpIncreaseRate": round(curves.extra_health(progress), 2),
        "nonDropRate": curves.NO_GEM_CHANCE,
        "SmallGemDropRate": small,
        "GreenGemDropRate": green,
        "BlueGemDropRate": blue,
        "YellowGemDropRate": yellow,
        # Every wave lists these, since an elite may outlive its own and a challenge reads the first.
        "EliteDropItemId": [items.ELITE_BOX, potion, items.GEAR_DROP],
    }


def main_mix(wave):
    """The roles of a wave and the share of the first. A role listed twice comes twice as often."""
    if wave == 1:
        return ["Basic"], 1
    others = ["Fast", "Fast"]
    others += ["Ranged"] if wave >= curves.RANGED_FROM_WAVE else []
    others += ["Tough"] if wave >= curves.TOUGH_FROM_WAVE else []
    if wave % 4 == 0:
        return ["Fast", "Basic", "Basic", *others[2:]], 0.65
    return ["Basic", *others], 0.65


def main_waves(stage):
    place = place_of(stage)
    waves = []
    for wave in range(1, curves.WAVES + 1):
        progress = (wave - 1) / (curves.WAVES - 1)
        roles, lead_share = main_mix(wave)
        elites = []
        if wave in curves.ELITE_WAVES:
            turn = curves.ELITE_WAVES.index(wave) + 1
            pack = min(turn, 1 + (stage - 1) // len(PLACES))
            elites = [elite_id(items.in_turn(place.elites, turn + each)) for each in range(pack)]
        monsters = [monster_id(place.theme, role) for role in roles]
        per_second = curves.monsters_per_second(stage, progress)
        waves.append(wave_row(stage, wave, progress, per_second, monsters, lead_share, elites))
    return waves


def challenge_waves(index, stage, challenge):
    place = place_of(stage)
    waves = []
    for wave in range(1, challenge.waves + 1):
        progress = (wave - 1) / (curves.WAVES - 1)
        rank = sum(wave >= first for first in challenge.rank_waves)
        monsters = [monster_id(place.theme, role, rank) for role in challenge.roles]
        elites = [elite_id(items.in_turn(place.elites, wave), rank)] if wave in challenge.elite_waves else []
        per_second = curves.monsters_per_second(stage, progress) * challenge.crowding
        waves.append(wave_row(index, wave, progress, per_second, monsters, challenge.lead_share, elites))
    return waves


def stage_row(index, stage, kind, name, waves, fierce):
    """What every kind of stage has. `stage` is the main stage whose place it shares."""
    place = place_of(stage)
    boss = boss_id(place.boss, fierce or stage >= curves.FIERCE_BOSSES_FROM_STAGE)
    waves[-1]["BossId"] = [boss]
    return {
        "StageIndex": index,
        "StageName": Composed(f"Stage_{kind}_{index}", name),
        "StageLevel": curves.stage_level(stage),
        "StageType": kind,
        "MapName": f"Map_{place.theme}",
        "StageImage": f"Stage_{place.theme}_{place.picture}",
        "AppearingMonsters": [
            *(monster_id(place.theme, role) for role in MONSTER_ROLES), *map(elite_id, place.elites), boss],
        "WaveArray": waves,
    }


def reward_boxes(stage):
    """The waves that open the three boxes are fixed in the lobby's rule; these are only shown."""
    middle = items.in_turn(
        [(items.SILVER_KEY, 5), (items.SOUL, 4 + stage // 3), (items.GEAR_CRATE, 5), (items.DNA, 3 + stage // 10),
         (items.GOLD_KEY, 3)], stage)
    boxes = {
        "First": (3, items.scroll(stage), curves.clear_scrolls(stage)),
        "Second": (6, *middle),
        "Third": (10, items.crest(stage), curves.clear_crests(stage)),
    }
    columns = ["WaveCountValue", "WaveClearRewardItemId", "WaveClearRewardItemValue"]
    return {box + column: value for box, values in boxes.items() for column, value in zip(columns, values)}


def main_rows():
    return [{
        **stage_row(stage, stage, "Main", pattern("StageName", stage, place_name(stage)), main_waves(stage), False),
        **reward_boxes(stage),
        "ClearReward_Gold": curves.clear_gold(stage),
        "ClearReward_Exp": curves.clear_exp(stage),
        "StageChallengeMain": [challenge_index(stage, slot) for slot in range(len(CHALLENGES))],
        "StageChallengeSuper": 0 if stage % SUPER_EVERY else stage // SUPER_EVERY,
    } for stage in range(1, curves.STAGES + 1)]


def challenge_stage(index, stage, kind, challenge, fierce):
    name = pattern("ChallengeName", place_name(stage), pattern(f"Challenge_{challenge.name}"))
    return stage_row(index, stage, kind, name, challenge_waves(index, stage, challenge), fierce)


def challenge_rows():
    """A challenge pays at every clear, so these are what a player comes back to for scrolls, souls and crests."""
    table = []
    for stage in range(1, curves.STAGES + 1):
        rewards = [
            (items.scroll(stage + 3), curves.clear_scrolls(stage) // 2, 0),
            (items.SOUL, 2 + stage // 6, 0),
            (items.crest(stage + 2), curves.clear_crests(stage) // 4, CHALLENGE_DIA),
        ]
        for slot, (challenge, (item, count, dia)) in enumerate(zip(CHALLENGES, rewards)):
            table.append({
                **challenge_stage(challenge_index(stage, slot), stage, "ChallengeMain", challenge, fierce=dia > 0),
                "StageClearRewardItemId": item,
                "StageClearRewardItemValue": count,
                "ClearReward_Dia": dia,
                "ClearReward_Gold": curves.clear_gold(stage) // 2,
            })
    return table


def super_rows():
    return [{
        **challenge_stage(index, index * SUPER_EVERY, "CahallageSuper", SUPER_CHALLENGE, fierce=True),
        "StageClearRewardItemId": [items.DNA, items.GOLD_KEY],
        "StageClearRewardItemValue": [2 + index, 1 + index // 3],
        "ClearReward_Dia": 200 + 20 * index,
        "ClearReward_Gold": curves.clear_gold(index * SUPER_EVERY),
    } for index in range(1, curves.STAGES // SUPER_EVERY + 1)]
