"""The player's skills, the wardens' active skills and the enemies' attacks.

A column is one value, or a list with a value for each level. `bench skills` measures what each of the player's
skills deals to a crowd; those that cover ground deal more there, and those that aim deal more to a boss. The templates
set the reaches at scale 1, in world units: shots 0.5, sword waves and wind blades 1, orbiting blades 0.8, ground fields
2, the static aura 3 and the smash 4.
"""

from phrases import Composed, Phrase, pattern, percent

# In the order of their ids. A skill keeps the cooldown it was learned with, so each has only one. `Category` is the
# support skill that lets it evolve.
PLAYER_SKILLS = {
    "EnergyBolt": dict(
        Category="AtkBonusRate", HitSoundLabel="Hit_Magic", CoolTime=1.5,
        DamageMultiplier=[1.8, 1.8, 2.2, 2.2, 2.6, 3], NumProjectiles=[2, 3, 3, 4, 4, 6],
        NumBounce=[2, 2, 3, 3, 4, 5], ScaleMultiplier=[1, 1, 1, 1, 1, 1.3],
        ProjSpeed=18, BounceSpeed=18, ProjectileSpacing=0.12),
    "IcicleArrow": dict(
        Category="CriticalDamage", HitSoundLabel="Hit_Ice", CoolTime=1.6,
        DamageMultiplier=[2, 2.1, 2.4, 2.5, 2.8, 3], NumProjectiles=[3, 4, 4, 5, 6, 8],
        NumPenerations=[2, 2, 3, 3, 4, 8], ScaleMultiplier=[1, 1, 1, 1, 1, 1.3],
        ProjSpeed=20, AngleBetweenProj=12),
    "PoisonField": dict(
        Category="HealBonusRate", HitSoundLabel="Hit_Poison", CoolTime=4,
        ModelLabel=["PoisonFieldProjectile"] * 5 + ["PoisonFieldProjectile_Final"],
        DamageMultiplier=[0.5, 0.5, 0.65, 0.65, 0.65, 0.75], NumProjectiles=[2, 3, 3, 4, 5, 6],
        AngleBetweenProj=[180, 120, 120, 90, 72, 60], Duration=[3, 3, 3, 4, 4, 5],
        ScaleMultiplier=[1, 1, 1.1, 1.1, 1.2, 1.4], ProjRange=5, ProjSpeed=12, AttackInterval=0.1),
    "EletronicField": dict(
        Category="HpRegen", HitSoundLabel="Hit_Shock", CoolTime=5, ModelLabel="EletronicField",
        DamageMultiplier=[0.5, 0.65, 0.8, 1, 1.2, 1.6], ScaleMultiplier=[1, 1.1, 1.2, 1.35, 1.5, 1.9]),
    "Meteor": dict(
        Category="MaxHpBonus", HitSoundLabel="Hit_Fire", CoolTime=3, ModelLabel="MeteorProjectile",
        DamageMultiplier=[2, 2, 2, 2.2, 2.4, 3], NumProjectiles=[1, 2, 3, 4, 5, 8],
        ScaleMultiplier=[1, 1, 1, 1, 1, 1.4], ProjSpeed=24, AttackInterval=0.15),
    "FrozenHeart": dict(
        Category="DamageReduction", HitSoundLabel="Hit_Ice", CoolTime=1.5, ModelLabel="FrozenHeart",
        DamageMultiplier=[1, 1.2, 1.4, 1.6, 1.8, 2.2], NumProjectiles=[2, 3, 4, 5, 6, 6],
        Duration=[4, 4, 4, 5, 5, 10], RoatateSpeed=[180, 180, 180, 216, 216, 270],
        ScaleMultiplier=[1, 1, 1, 1, 1, 1.4], ProjRange=3.5),
    "WindCutter": dict(
        Category="MagneticRange", HitSoundLabel="Hit_Slash", CoolTime=3, ModelLabel="WindCutter",
        DamageMultiplier=[1.1, 1.1, 1.5, 1.5, 1.9, 2.1], NumProjectiles=[1, 2, 2, 3, 3, 5],
        ScaleMultiplier=[1, 1, 1.15, 1.15, 1.3, 1.6], ProjSpeed=8, Duration=2.5, AngleBetweenProj=35),
    "EgoSword": dict(
        Category="AtkBonusRate", HitSoundLabel="Hit_Slash", CoolTime=1.1,
        DamageMultiplier=[1.1, 1.1, 1.4, 1.4, 1.8, 2.1], NumProjectiles=[2, 3, 3, 4, 4, 6],
        ScaleMultiplier=[1, 1, 1.1, 1.1, 1.25, 1.5], ProjSpeed=16, Duration=0.6, AngleBetweenProj=22),
    "ChainLightning": dict(
        Category="SoulBonus", HitSoundLabel="Hit_Shock", CoolTime=2.4,
        DamageMultiplier=[1.1, 1.2, 1.2, 1.3, 1.3, 1.5], NumProjectiles=[1, 1, 2, 2, 3, 4],
        NumBounce=[3, 5, 5, 6, 6, 8], BounceDist=3, ProjRange=2),
    "Shuriken": dict(
        Category="MoveBonusRate", HitSoundLabel="Hit_Pierce", CoolTime=1,
        DamageMultiplier=[1.6, 1.6, 2, 2, 2.4, 3], NumProjectiles=[2, 3, 3, 4, 4, 6],
        NumBounce=[2, 2, 2, 2, 3, 3], ScaleMultiplier=[1, 1, 1, 1, 1, 1.3],
        ProjSpeed=22, BounceSpeed=20, ProjectileSpacing=0.08),
    "ArrowShot": dict(
        Category="Critical", HitSoundLabel="Hit_Pierce", CoolTime=1.3,
        DamageMultiplier=[1.5, 1.5, 1.9, 2, 2.3, 3], NumProjectiles=[2, 3, 3, 4, 5, 7],
        ScaleMultiplier=[1, 1, 1, 1, 1, 1.5], ProjSpeed=26, ProjectileSpacing=0.12),
    "SavageSmash": dict(
        Category="MaxHpBonus", HitSoundLabel="Hit_Blunt", CoolTime=1.6, ModelLabel="SavageSmash",
        DamageMultiplier=[2, 2, 2.4, 2.4, 2.9, 3.6], NumProjectiles=[2, 3, 3, 4, 4, 6],
        ScaleMultiplier=[1, 1, 1.1, 1.1, 1.1, 1.35]),
    "PhotonStrike": dict(
        Category="ExpBonus", HitSoundLabel="Hit_Magic", CoolTime=1.8,
        DamageMultiplier=[1.8, 2, 2.3, 2.3, 2.6, 3], NumProjectiles=[4, 5, 6, 7, 8, 11],
        NumPenerations=[1, 1, 1, 2, 2, 3], ProjSpeed=14, ProjectileSpacing=0.08),
    "StormBlade": dict(
        Category="MoveBonusRate", HitSoundLabel="Hit_Slash", CoolTime=3.5,
        DamageMultiplier=[0.6, 0.8, 1, 1, 1.2, 1.5], NumProjectiles=[1, 1, 1, 2, 2, 3],
        ScaleMultiplier=[1, 1, 1.15, 1.15, 1.3, 1.5], ProjSpeed=16, Duration=0.5, AngleBetweenProj=15,
        AttackInterval=0.08),
}
WEAPON_SKILLS = ["EgoSword", "Shuriken", "ArrowShot", "SavageSmash", "PhotonStrike"]

# The rows of an active skill serve 0, 1, 3 and 6 stars. `Shape` chooses the description.
FIELD = dict(Shape="Field", ModelLabel="PoisonFieldProjectile", ScaleMultiplier=3, ProjSpeed=12)
LEAP = dict(Shape="Leap", HitSoundLabel="Hit_Slash", ProjSpeed=20)
ACTIVE_SKILLS = {
    "ActivePoisonField": dict(
        FIELD, HitSoundLabel="Hit_Poison", DamageMultiplier=[1.8, 2.2, 2.8, 3.6], Duration=[7, 8, 9, 11]),
    "ActiveZigzagDash": dict(LEAP, DamageMultiplier=[5, 6, 7.5, 10], NumProjectiles=[6, 8, 10, 14]),
    "ActiveStraightDash": dict(
        Shape="Dash", ModelLabel="EgoSword_Final", HitSoundLabel="Hit_Slash", DamageMultiplier=[16, 21, 28, 40],
        ProjSpeed=25, AttackInterval=0.1),
    "ActiveCharging": dict(
        Shape="Blast", ModelLabel="BossSmashHitEffect", HitSoundLabel="Hit_Fire", DamageMultiplier=[14, 19, 26, 38]),
    "ActiveArrowShot": dict(
        Shape="Volley", HitSoundLabel="Hit_Pierce", DamageMultiplier=4, NumProjectiles=[3, 4, 6, 8], ProjSpeed=5),
    "ActiveUntouchable": dict(Shape="Heal", ModelLabel="", HitSoundLabel="Hit_Magic", Duration=2),
    "ActiveIceField": dict(
        FIELD, HitSoundLabel="Hit_Ice", DamageMultiplier=[2.4, 3, 3.6, 4.8], Duration=[5, 6, 7, 8]),
    "ActiveBlackBoxField": dict(
        FIELD, HitSoundLabel="Hit_Magic", DamageMultiplier=[3, 4, 4.8, 6.2], Duration=[4, 4, 5, 6]),
    "ActiveEarthWakeField": dict(
        FIELD, HitSoundLabel="Hit_Blunt", DamageMultiplier=[4.8, 6.5, 7, 10], Duration=[2, 2, 3, 3]),
    "ActiveEletronField": dict(
        FIELD, HitSoundLabel="Hit_Shock", DamageMultiplier=[3.6, 4, 5.5, 7], Duration=[3, 4, 4, 5]),
    "ActiveStormBlade": dict(
        LEAP, DamageMultiplier=[3.5, 4.5, 5.5, 7.5], NumProjectiles=[8, 10, 12, 16], Duration=0.7,
        ScaleMultiplier=1.5),
    "ActiveFrozenHeart": dict(
        Shape="Orbit", ModelLabel="ActiveFrozenHeart", HitSoundLabel="Hit_Ice", DamageMultiplier=[2, 2.5, 3, 4],
        NumProjectiles=[3, 4, 5, 6], Duration=6, CoolTime=2, RoatateSpeed=240, ProjRange=4.5),
}

# An enemy's hit deals its attack times (1 + DamageMultiplier). A boss pattern has a plain and a fierce row.
MONSTER_SHOT_ID = 20001
MONSTER_SHOT = dict(CoolTime=4, DamageMultiplier=4, ProjRange=10, ProjSpeed=6)
BOSS_PATTERNS = {
    "BasicAttack": dict(ModelLabel="", DamageMultiplier=9, ProjRange=[6, 7], AttackInterval=[0.8, 0.4]),
    "Move": dict(ModelLabel="", ProjSpeed=[3.6, 4.4], MinCoverage=1, MaxCoverage=3),
    "Charging": dict(ModelLabel="", AttackInterval=[1.5, 1]),
    "Dash": dict(ModelLabel="", Duration=[1.3, 1], MaxCoverage=5, ProjSpeed=[16, 20], AttackInterval=[1.2, 0.8]),
    "SpinShot": dict(
        DamageMultiplier=2, NumProjectiles=[29, 59], RoatateSpeed=[24, 23], ProjSpeed=[6, 7], AttackInterval=1.5),
    "CircleShot": dict(DamageMultiplier=3, NumProjectiles=[14, 20], ProjSpeed=[6, 7.5], AttackInterval=[1.2, 0.9]),
    "ComboShot": dict(
        DamageMultiplier=2, NumProjectiles=[6, 10], ProjRange=6, Duration=1.3, ProjSpeed=[8, 10], AttackInterval=2),
    "ConeShot": dict(DamageMultiplier=3, ProjSpeed=[7, 9], AttackInterval=[1.2, 0.8]),
}

# The columns whose growth a card mentions: the first in percent, the second by their difference.
RELATIVE_GAINS = ["DamageMultiplier", "ScaleMultiplier"]
ABSOLUTE_GAINS = ["NumProjectiles", "NumBounce", "NumPenerations", "Duration"]


def skill_id(name, level=1):
    if name in PLAYER_SKILLS:
        return 10000 + 10 * list(PLAYER_SKILLS).index(name) + level
    if name in ACTIVE_SKILLS:
        return 20010 + 10 * list(ACTIVE_SKILLS).index(name) + level
    return 100100 + 100 * list(BOSS_PATTERNS).index(name) + level


def at_level(name, columns, level):
    model = f"{name}EvolvedProjectile" if level == 6 else f"{name}Projectile"
    values = {column: value[level - 1] if isinstance(value, list) else value for column, value in columns.items()}
    return {"ModelLabel": model, "ScaleMultiplier": 1, **values}


def gains(name, level):
    """What the step from this level to the next brings."""
    before, after = (at_level(name, PLAYER_SKILLS[name], each) for each in (level, level + 1))
    grown = [column for column in before if before[column] != after[column]]
    return [
        *(pattern(f"Gain_{c}", percent(round(after[c] / before[c] - 1, 2))) for c in RELATIVE_GAINS if c in grown),
        *(pattern(f"Gain_{c}", after[c] - before[c]) for c in ABSOLUTE_GAINS if c in grown),
    ]


def card_lines(name, level):
    """A card shows the row of the level that the player holds, and the first row for a new skill too. So each row
    tells of the level above it, and says which level that is."""
    if level == 6:
        return [Phrase(f"Skill_{name}_Description")]
    if level == 5:
        return [pattern("EvolvesInto", Phrase(f"Skill_{name}_Evolved"), gains(name, level))]
    next_level = pattern("AtLevel", level + 1, gains(name, level))
    if level == 1:
        return [Phrase(f"Skill_{name}_Description"), next_level]
    return [next_level, pattern("EvolvesWith", Phrase(f"Support_{PLAYER_SKILLS[name]['Category']}"))]


def player_row(name, level):
    form = f"{name}_Evolved" if level == 6 else name
    data_id = skill_id(name, level)
    return {
        "DataId": data_id,
        "Name": f"Skill_{form}",
        "Description": Composed(f"Skill_{data_id}_Description", *card_lines(name, level)),
        "IconLabel": f"{form}_Icon",
        "CastingSound": f"Cast_{name}",
        **at_level(name, PLAYER_SKILLS[name], level),
    }


def active_row(name, level):
    data_id = skill_id(name, level)
    values = at_level(name, ACTIVE_SKILLS[name], level)
    description = pattern(
        f"Active_{values.pop('Shape')}",
        percent(values.get("DamageMultiplier", 0)), values.get("Duration", 0), values.get("NumProjectiles", 0))
    return {
        "DataId": data_id,
        "Name": f"Skill_{name}",
        "Description": Composed(f"Skill_{data_id}_Description", description),
        "IconLabel": f"{name}_Icon",
        "CastingSound": f"Cast_{name}",
        **values,
    }


def rows():
    return [
        *(player_row(name, level) for name in PLAYER_SKILLS for level in range(1, 7)),
        {"DataId": MONSTER_SHOT_ID, **at_level("MonsterSkill_01", MONSTER_SHOT, 1)},
        *(active_row(name, level) for name in ACTIVE_SKILLS for level in range(1, 5)),
        *({"DataId": skill_id(name, level), **at_level(name, columns, level)}
          for name, columns in BOSS_PATTERNS.items() for level in (1, 2)),
    ]
