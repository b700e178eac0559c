#pragma once

#include "battle/skills/ShotSkills.h"
#include "engine/physics/ContactHandler.h"

// A skill that throws fans of blades. Once it is learned, it also cuts each monster that runs into the player.
class BladeSkill : public ShotSkill, public ContactHandler {
public:
    using ShotSkill::ShotSkill;

    void OnContactBegin(Collider& other) override;
    // A dashing player is a trigger.
    void OnTriggerEnter(Collider& other) override { OnContactBegin(other); }
};

// One fan where the player faces.
class EgoSword : public BladeSkill {
public:
    EgoSword() : BladeSkill(Define::SkillType::EgoSword) {}

private:
    Routine CoCast() override;
};

// A fan in each of eight directions, one after another.
class StormBlade : public BladeSkill {
public:
    StormBlade() : BladeSkill(Define::SkillType::StormBlade) {}

private:
    Routine CoCast() override;
};
