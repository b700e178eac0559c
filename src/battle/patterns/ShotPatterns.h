#pragma once

#include "battle/patterns/BossPattern.h"

// A ring of NumProjectiles shots at once, the first straight up.
class RingPattern : public BossPattern {
public:
    using BossPattern::BossPattern;

private:
    Routine CoTurn() override;
};

// A ring that flies straight out.
class CircleShot : public RingPattern {
public:
    CircleShot() : RingPattern(Define::SkillType::CircleShot, "Attack") {}
};

// A ring that spreads, waits and then closes on the player.
class ComboShot : public RingPattern {
public:
    ComboShot() : RingPattern(Define::SkillType::ComboShot, "Attack") {}
};

// Ten shots that sweep across where the player stood.
class ConeShot : public BossPattern {
public:
    ConeShot() : BossPattern(Define::SkillType::ConeShot, "Attack") {}

private:
    Routine CoTurn() override;
};

// A spiral of NumProjectiles + 1 shots, one to a physics step, each RoatateSpeed degrees on from the last.
class SpinShot : public BossPattern {
public:
    SpinShot() : BossPattern(Define::SkillType::SpinShot, "Attack") {}

private:
    Routine CoTurn() override;
};
