"""The wardens and their enemies. A creature's name here is also its sprite key and the text id of its name."""

from typing import NamedTuple

import curves
import items
from skills import MONSTER_SHOT_ID, PLAYER_SKILLS, WEAPON_SKILLS, skill_id
from supports import support_id


class Warden(NamedTuple):
    active_skill: str
    build: tuple  # Health, attack and speed against the standard warden.
    talents: tuple  # Three graded support skills, a skill to master and a perk, which levels and stars unlock.
    profile: tuple  # Order, role, club, element, age, height and birthday.


# In the order of their ids, from 201001.
WARDENS = {
    "Sorrel": Warden(
        "ActivePoisonField", (1, 1.1, 1), ("AtkBonusRate", "HpRegen", "SoulBonus", "PoisonField", "MonsterKillMaxHP"),
        ("Thorn", "Mystic", "Garden", "Poison", 27, 164, "10/31")),
    "Vix": Warden(
        "ActiveZigzagDash", (0.85, 1.15, 1.1),
        ("Critical", "MoveBonusRate", "CriticalDamage", "WindCutter", "LevelupCri"),
        ("Storm", "Scout", "Supper", "Shadow", 19, 155, "04/01")),
    "Garrick": Warden(
        "ActiveStraightDash", (1.25, 1.05, 0.95),
        ("MaxHpBonus", "AtkBonusRate", "DamageReduction", "StormBlade", "MonsterKillAtk"),
        ("Ember", "Vanguard", "Fencing", "Steel", 34, 186, "07/14")),
    "Wren": Warden(
        "ActiveCharging", (1, 1, 1), ("AtkBonusRate", "MaxHpBonus", "ExpBonus", "EnergyBolt", "LevelupAtk"),
        ("Ember", "Vanguard", "Stars", "Fire", 17, 158, "09/22")),
    "Linnet": Warden(
        "ActiveArrowShot", (0.9, 1.15, 1.05),
        ("CriticalDamage", "Critical", "AtkBonusRate", "IcicleArrow", "LevelupCriDmg"),
        ("Thorn", "Scout", "Garden", "Wind", 112, 172, "05/09")),
    "Aurel": Warden(
        "ActiveUntouchable", (1.3, 1, 0.95), ("DamageReduction", "HealBonusRate", "HpRegen", "Meteor", "Resurrection"),
        ("Ember", "Guardian", "Supper", "Light", 41, 180, "06/21")),
    "Neve": Warden(
        "ActiveIceField", (1.1, 1.05, 1),
        ("MaxHpBonus", "DamageReduction", "AtkBonusRate", "FrozenHeart", "LevelupReduction"),
        ("Frost", "Mystic", "Supper", "Ice", 12, 138, "12/21")),
    "Nox": Warden(
        "ActiveBlackBoxField", (0.85, 1.25, 1), ("AtkBonusRate", "MagneticRange", "SoulBonus", "Meteor", "LevelupAtk"),
        ("Frost", "Mystic", "Stars", "Shadow", 9, 96, "02/22")),
    "Dunstan": Warden(
        "ActiveEarthWakeField", (1.35, 1.05, 0.9),
        ("MaxHpBonus", "HpRegen", "AtkBonusRate", "EletronicField", "MonsterKillReduction"),
        ("Thorn", "Guardian", "Workshop", "Earth", 58, 142, "11/04")),
    "Tess": Warden(
        "ActiveEletronField", (0.95, 1.15, 1), ("ExpBonus", "AtkBonusRate", "Critical", "ChainLightning", "LevelupCri"),
        ("Storm", "Mystic", "Workshop", "Lightning", 22, 161, "03/14")),
    "Gale": Warden(
        "ActiveStormBlade", (1, 1.15, 1.05),
        ("AtkBonusRate", "MoveBonusRate", "CriticalDamage", "StormBlade", "MonsterKillAtk"),
        ("Storm", "Vanguard", "Fencing", "Wind", 31, 178, "08/08")),
}

MONSTER_ROLES = ["Basic", "Fast", "Ranged", "Tough"]
# Theme: a monster for each of those roles.
MONSTERS = {
    "Forest": ["Slime", "Bat", "Shroom", "Stump"],
    "Crypt": ["Skeleton", "Ghost", "Candle", "Pumpkin"],
    "Desert": ["Scarab", "Cobra", "Cactus", "Mummy"],
    "Frost": ["Penguin", "Owl", "Shard", "Snowman"],
    "Ember": ["Imp", "Flame", "Eye", "Snail"],
}

ELITES = {
    "Boar": "FastElite", "Toad": "ToughElite", "Knight": "ToughElite", "Spider": "FastElite",
    "Scorpion": "FierceElite", "Yeti": "ToughElite", "Wolf": "FastElite", "Minotaur": "FierceElite",
}

# Boss: its patterns, in the order it repeats them.
BOSSES = {
    "Golem": ["Move", "BasicAttack", "Charging", "Dash"],
    "Treant": ["Move", "BasicAttack", "CircleShot", "Move", "CircleShot"],
    "Lich": ["Move", "ComboShot", "CircleShot", "Charging"],
    "Moth": ["Move", "ConeShot", "Dash", "SpinShot"],
    "Worm": ["Dash", "ConeShot", "Charging", "Dash", "BasicAttack"],
    "Mammoth": ["Dash", "BasicAttack", "CircleShot", "Move"],
    "Dragon": ["Move", "ConeShot", "Dash", "SpinShot", "ConeShot"],
    "Eclipse": ["Move", "SpinShot", "ComboShot", "Dash", "CircleShot"],
}


def monster_id(theme, role, rank=0):
    return 202001 + 100 * rank + len(MONSTER_ROLES) * list(MONSTERS).index(theme) + MONSTER_ROLES.index(role)


def elite_id(name, rank=0):
    return 203001 + 100 * rank + list(ELITES).index(name)


def boss_id(name, fierce=False):
    return 204001 + 100 * fierce + list(BOSSES).index(name)


def creature_row(data_id, key, template, health, attack, speed, skill_ids, health_rate=1):
    """Health and attack are each a base and a gain per level."""
    return {
        "DataId": data_id,
        "DescriptionTextID": key,
        "ModelLabel": template,
        "IconLabel": key,
        "MaxHp": round(health[0], 2),
        "MaxHpBonus": round(health[1], 2),
        "Atk": round(attack[0], 2),
        "AtkBonus": round(attack[1], 2),
        "MoveSpeed": round(speed, 2),
        "HpRate": health_rate,
        "AtkRate": 1,
        "MoveSpeedRate": 1,
        "SkillTypeList": skill_ids,
    }


def warden_row(data_id, name, warden):
    health, attack, speed = warden.build
    first, second, third, mastery, perk = warden.talents
    order, role, club, element, age, height, birthday = warden.profile
    by_level = [(first, "Common"), (second, "Common"), (third, "Uncommon"), (first, "Uncommon"), (second, "Rare"),
                (third, "Epic")]
    by_star = [(second, "Uncommon"), (third, "Common"), (mastery,), (first, "Rare"), (second, "Epic"), (perk,)]
    # The weapon brings its own skill; listing it here too would teach it twice.
    learnable = [skill_id(skill) for skill in PLAYER_SKILLS if skill not in WEAPON_SKILLS]
    return {
        **creature_row(
            data_id, f"Hero_{name}", "Player",
            (curves.HERO_HEALTH * health, curves.HERO_HEALTH_PER_LEVEL * health),
            (curves.HERO_ATTACK * attack, curves.HERO_ATTACK_PER_LEVEL * attack),
            curves.HERO_SPEED * speed, learnable),
        "LevelUpItem": items.SOUL,
        "LevelPassiveSkill": [support_id(*each) for each in by_level],
        "EvolutionItem": items.CRESTS[order],
        "EvolutionPassiveSkill": [support_id(*each) for each in by_star],
        "EvolutionActiveSkill": [skill_id(warden.active_skill, level) for level in range(1, 5)],
        "Belong": f"Order_{order}",
        "Position": f"Role_{role}",
        "Club": f"Club_{club}",
        "Hobby": f"Hobby_{name}",
        "Attribute": f"Element_{element}",
        "Age": age,
        "Height": height,
        "BithDay": birthday,
    }


def enemy_row(data_id, key, template, role, skill_ids, health_rate):
    def growing(on_stage_one, share):
        return on_stage_one * (1 - share), on_stage_one * share

    health, attack, speed = curves.ENEMY_ROLES[role]
    return creature_row(
        data_id, key, template, growing(health, curves.ENEMY_HEALTH_PER_LEVEL),
        growing(attack, curves.ENEMY_ATTACK_PER_LEVEL), speed, skill_ids, health_rate)


def rows():
    table = [warden_row(data_id, *warden) for data_id, warden in enumerate(WARDENS.items(), 201001)]
    for rank, rate in enumerate(curves.RANK_HEALTH):
        for theme, names in MONSTERS.items():
            for role, name in zip(MONSTER_ROLES, names):
                shots = [MONSTER_SHOT_ID] if role == "Ranged" else []
                table.append(enemy_row(monster_id(theme, role, rank), f"Monster_{name}", "Monster", role, shots, rate))
        for name, role in ELITES.items():
            table.append(enemy_row(elite_id(name, rank), f"Elite_{name}", "EliteMonster", role, [], rate))
    for fierce, rate in enumerate([1, curves.FIERCE_BOSS_HEALTH]):
        for name, patterns in BOSSES.items():
            turns = [skill_id(each, 1 + fierce) for each in patterns]
            table.append(enemy_row(boss_id(name, fierce), f"Boss_{name}", "Boss", "Boss", turns, rate))
    return sorted(table, key=lambda row: row["DataId"])
