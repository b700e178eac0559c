#include "battle/skills/SkillFactory.h"

#include "battle/patterns/MeleePatterns.h"
#include "battle/patterns/ShotPatterns.h"
#include "battle/skills/BladeSkills.h"
#include "battle/skills/MonsterSkill_01.h"
#include "battle/skills/ShotSkills.h"
#include "engine/core/Log.h"
#include "framework/Managers.h"
#include "framework/resources/ResourceManager.h"

SkillBase* CreateSkill(Define::SkillType type, Node& creature) {
    using Type = Define::SkillType;
    // clang-format off
    switch (type) {
    case Type::EnergyBolt:      return &creature.Add<EnergyBolt>();
    case Type::IcicleArrow:     return &creature.Add<IcicleArrow>();
    case Type::PoisonField:     return &creature.Add<PoisonField>();
    case Type::Meteor:          return &creature.Add<Meteor>();
    case Type::WindCutter:      return &creature.Add<WindCutter>();
    case Type::EgoSword:        return &creature.Add<EgoSword>();
    case Type::ChainLightning:  return &creature.Add<ChainLightning>();
    case Type::Shuriken:        return &creature.Add<Shuriken>();
    case Type::ArrowShot:       return &creature.Add<ArrowShot>();
    case Type::PhotonStrike:    return &creature.Add<PhotonStrike>();
    case Type::StormBlade:      return &creature.Add<StormBlade>();
    case Type::MonsterSkill_01: return &creature.Add<MonsterSkill_01>();
    case Type::BasicAttack:     return &creature.Add<BasicAttack>();
    case Type::Move:            return &creature.Add<Move>();
    case Type::Charging:        return &creature.Add<Charging>();
    case Type::Dash:            return &creature.Add<Dash>();
    case Type::SpinShot:        return &creature.Add<SpinShot>();
    case Type::CircleShot:      return &creature.Add<CircleShot>();
    case Type::ComboShot:       return &creature.Add<ComboShot>();
    case Type::ConeShot:        return &creature.Add<ConeShot>();
    // clang-format on
    case Type::EletronicField:
    case Type::FrozenHeart:
    case Type::SavageSmash:
    case Type::ActiveFrozenHeart: {
        const Node* body = Managers::Resource().Instantiate(EnumName(type), &creature);
        return body ? body->Get<SkillBase>() : nullptr;
    }
    default: Log::Error("A skill book cannot hold the skill {}", static_cast<int>(type)); return nullptr;
    }
}
