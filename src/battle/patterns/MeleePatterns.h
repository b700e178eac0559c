#pragma once

#include "battle/patterns/BossPattern.h"

// Marks a circle of radius ProjRange around the boss, and smashes it when the marker has filled.
class BasicAttack : public BossPattern {
public:
    BasicAttack() : BossPattern(Define::SkillType::BasicAttack, "Attack") {}

private:
    Routine CoTurn() override;
};

// Stands and gathers its strength.
class Charging : public BossPattern {
public:
    Charging() : BossPattern(Define::SkillType::Charging, "Charge") {}

private:
    Routine CoTurn() override;
};

// Aims a line through the player for Duration, then rushes down it. Only the boss's touch hurts.
class Dash : public BossPattern {
public:
    Dash() : BossPattern(Define::SkillType::Dash, "Dash") {}

private:
    Routine CoTurn() override;
    Routine CoRush(Vec2 target);
};

// Pursues a point just beyond the player for three seconds, and takes no rest.
class Move : public BossPattern {
public:
    Move() : BossPattern(Define::SkillType::Move, "Move") {}

private:
    Routine CoTurn() override;
};
