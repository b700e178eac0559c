#pragma once

#include "battle/skills/RepeatSkill.h"

// A skill of the player whose cast is a volley of projectiles. Each kind says whom it aims at and how the shots are
// spaced; what they do in the air is their Flight's business. The targets are chosen when the cast begins, and their
// places are read at each shot.
class ShotSkill : public RepeatSkill {
public:
    using RepeatSkill::RepeatSkill;

protected:
    virtual Routine CoCast() = 0;

    // One shot of the row's template from the player's centre.
    void Shoot(Vec2 direction);
    void ShootAt(const CreatureController& target);
    // All the row's shots at once, spread evenly on both sides of the direction.
    void ShootFan(std::string_view key, Vec2 direction);

private:
    void DoSkillJob() final { StartRoutine(CoCast()); }
};

// Bolts at the nearest monsters, which bounce on from one to the next.
class EnergyBolt : public ShotSkill {
public:
    EnergyBolt() : ShotSkill(Define::SkillType::EnergyBolt) {}

private:
    Routine CoCast() override;
};

// A piercing fan where the player faces.
class IcicleArrow : public ShotSkill {
public:
    IcicleArrow() : ShotSkill(Define::SkillType::IcicleArrow) {}

private:
    Routine CoCast() override;
};

// A fan of blades that hover and come back.
class WindCutter : public ShotSkill {
public:
    WindCutter() : ShotSkill(Define::SkillType::WindCutter) {}

private:
    Routine CoCast() override;
};

// Arrows where the player faces, as long as there is a monster anywhere.
class ArrowShot : public ShotSkill {
public:
    ArrowShot() : ShotSkill(Define::SkillType::ArrowShot) {}

private:
    Routine CoCast() override;
};

// Bouncing stars at random monsters in view.
class Shuriken : public ShotSkill {
public:
    Shuriken() : ShotSkill(Define::SkillType::Shuriken) {}

private:
    Routine CoCast() override;
};

// Orbs that each find a monster of their own.
class PhotonStrike : public ShotSkill {
public:
    PhotonStrike() : ShotSkill(Define::SkillType::PhotonStrike) {}

private:
    Routine CoCast() override;
};

// Rocks that fall on random monsters in view.
class Meteor : public ShotSkill {
public:
    Meteor() : ShotSkill(Define::SkillType::Meteor) {}

private:
    Routine CoCast() override;
};

// Lightning that leaps from the player through a chain of monsters, one chain to a frame.
class ChainLightning : public ShotSkill {
public:
    ChainLightning() : ShotSkill(Define::SkillType::ChainLightning) {}

private:
    Routine CoCast() override;
};

// Flasks thrown around the player, each of which leaves a pool. A single one falls at the player's feet.
class PoisonField : public ShotSkill {
public:
    PoisonField() : ShotSkill(Define::SkillType::PoisonField) {}

private:
    Routine CoCast() override;
};
