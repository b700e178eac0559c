#pragma once

#include "data/Define.h"
#include "engine/core/Record.h"

#include <string>
#include <vector>

namespace Data {

// One level of one skill kind. The id is the kind's value plus the level less one; level 6 is the evolved form.
// Times are in seconds, angles in degrees and distances in world units.
struct SkillData {
    int DataId = 0;
    // Text ids.
    std::string Name;
    std::string Description;
    std::string ModelLabel;
    std::string IconLabel;
    // This and the other columns that no rule reads (RecognitionRange, the casting and hit effects and their odds)
    // are carried with the row, which a character's active skill saves and sends whole.
    std::string SoundLabel;
    // The name of the support skill that lets this skill evolve.
    std::string Category;
    float CoolTime = 0;
    float DamageMultiplier = 0;
    // The time between the projectiles of one cast.
    float ProjectileSpacing = 0;
    float Duration = 0;
    float RecognitionRange = 0;
    int NumProjectiles = 0;
    std::string CastingSound;
    float AngleBetweenProj = 0;
    float AttackInterval = 0;
    // Bounces, or the jumps of a chain, each of which reaches BounceDist.
    int NumBounce = 0;
    float BounceSpeed = 0;
    float BounceDist = 0;
    int NumPenerations = 0;
    int CastingEffect = 0;
    int HitEffect = 0;
    std::string HitSoundLabel;
    float ProbCastingEffect = 0;
    float ProbHitEffect = 0;
    // A projectile's range, or an area's radius.
    float ProjRange = 0;
    // How far a monster's move or dash goes.
    float MinCoverage = 0;
    float MaxCoverage = 0;
    float RoatateSpeed = 0;
    float ProjSpeed = 0;
    float ScaleMultiplier = 0;

    FIELDS(DataId, Name, Description, ModelLabel, IconLabel, SoundLabel, Category, CoolTime, DamageMultiplier,
           ProjectileSpacing, Duration, RecognitionRange, NumProjectiles, CastingSound, AngleBetweenProj,
           AttackInterval, NumBounce, BounceSpeed, BounceDist, NumPenerations, CastingEffect, HitEffect, HitSoundLabel,
           ProbCastingEffect, ProbHitEffect, ProjRange, MinCoverage, MaxCoverage, RoatateSpeed, ProjSpeed,
           ScaleMultiplier);
};

// A passive skill of the soul shop, of a character or of a piece of equipment.
struct SupportSkillData {
    // Carried with the row for the save file; no rule reads it.
    int AcquiredLevel = 0;
    int DataId = 0;
    Define::SupportSkillType SupportSkillType{};
    Define::SupportSkillName SupportSkillName{};
    Define::SupportSkillGrade SupportSkillGrade{};
    // Text ids.
    std::string Name;
    std::string Description;
    std::string IconLabel;
    // Added to the player's stats of the same names.
    float HpRegen = 0;
    float HealRate = 0;
    float HealBonusRate = 0;
    float MagneticRange = 0;
    int SoulAmount = 0;
    float HpRate = 0;
    float AtkRate = 0;
    float DefRate = 0;
    float MoveSpeedRate = 0;
    float CriRate = 0;
    float CriDmg = 0;
    float DamageReduction = 0;
    float ExpBonusRate = 0;
    float SoulBonusRate = 0;
    // A Special skill adds these to the skill that it pairs with.
    float ProjectileSpacing = 0;
    float Duration = 0;
    float AttackInterval = 0;
    float ProjRange = 0;
    float RoatateSpeed = 0;
    float ScaleMultiplier = 0;
    int NumProjectiles = 0;
    int NumBounce = 0;
    int NumPenerations = 0;
    // In souls.
    float Price = 0;
    // The state of the soul shop's offer during a run.
    bool IsLocked = false;
    bool IsPurchased = false;

    FIELDS(AcquiredLevel, DataId, SupportSkillType, SupportSkillName, SupportSkillGrade, Name, Description, IconLabel,
           HpRegen, HealRate, HealBonusRate, MagneticRange, SoulAmount, HpRate, AtkRate, DefRate, MoveSpeedRate,
           CriRate, CriDmg, DamageReduction, ExpBonusRate, SoulBonusRate, ProjectileSpacing, Duration, AttackInterval,
           ProjRange, RoatateSpeed, ScaleMultiplier, NumProjectiles, NumBounce, NumPenerations, Price, IsLocked,
           IsPurchased);
};

} // namespace Data
