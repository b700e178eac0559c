#include "battle/ui/ActiveSkill.h"

#include "battle/BattleScreens.h"
#include "battle/Map.h"
#include "battle/creatures/CreatureSprite.h"
#include "battle/creatures/MonsterController.h"
#include "battle/skills/ActiveDash.h"
#include "battle/skills/Effect.h"
#include "battle/skills/Hero.h"
#include "battle/skills/Targets.h"
#include "engine/core/Clock.h"
#include "framework/resources/ResourceManager.h"

namespace {

using Type = Define::SkillType;
using Shape = ActiveSkill::Shape;

// A family's rows, for 0, 1, 3 and 6 stars, have the ids from its own value on.
constexpr int ROWS_IN_A_FAMILY = 4;
constexpr std::pair<Type, Shape> FAMILIES[] = {
    {Type::ActivePoisonField, Shape::Field},   {Type::ActiveIceField, Shape::Field},
    {Type::ActiveBlackBoxField, Shape::Field}, {Type::ActiveEarthWakeField, Shape::Field},
    {Type::ActiveEletronField, Shape::Field},  {Type::ActiveZigzagDash, Shape::Leap},
    {Type::ActiveStormBlade, Shape::Leap},     {Type::ActiveStraightDash, Shape::Dash},
    {Type::ActiveCharging, Shape::Charge},     {Type::ActiveArrowShot, Shape::Arrows},
    {Type::ActiveUntouchable, Shape::Shield},
};

constexpr int LAST_STAR = 6;
// A line reaches this far past the finger, which would hide its end.
constexpr float LINE_OVERSHOOT = 3;
constexpr float SHIELD_SECONDS = 2;

} // namespace

bool ActiveSkill::Init() {
    if (!SkillBase::Init())
        return false;
    SkillData = Managers::Game().CurrentCharacter()->ActiveSkillData.value_or(Data::SkillData{});
    for (const auto& [type, shape] : FAMILIES)
        if (const int row = SkillData.DataId - static_cast<int>(type); row >= 0 && row < ROWS_IN_A_FAMILY) {
            SkillType = type;
            _shape = shape;
        }
    return true;
}

Vec2 ActiveSkill::LineTo(Vec2 aim) const {
    const Vec2 from = Hero().Position();
    const Vec2 end = aim + Normalized(aim - from) * LINE_OVERSHOOT;
    return (_shape == Shape::Dash ? WithinArena(end) : end) - from;
}

Vec2 ActiveSkill::WithinArena(Vec2 point) {
    const Rect floor = Managers::Game().CurrentMap->Walkable();
    return glm::clamp(point, floor.Min + Hero().ColliderRadius(), floor.Max - Hero().ColliderRadius());
}

void ActiveSkill::Cast(std::optional<Vec2> aim) {
    const Vec2 here = Hero().Position();
    Effect::Play("ActiveCastEffect", here);
    switch (_shape) {
    case Shape::Field: CastField(aim.value_or(here)); break;
    case Shape::Leap: CastLeap(aim.value_or(here)); break;
    case Shape::Arrows: CastArrows(aim); break;
    case Shape::Dash: StartRoutine(CoDash(aim ? LineTo(*aim) : Vec2(0))); break;
    case Shape::Charge: StartRoutine(CoChargingSkill()); break;
    case Shape::Shield: StartRoutine(CoShield()); break;
    case Shape::None: break;
    }
}

void ActiveSkill::CastField(Vec2 aim) {
    if (SkillType != Type::ActivePoisonField)
        SkillData.ScaleMultiplier = 3;
    const bool isFinal = Managers::Game().CurrentCharacter()->Star == LAST_STAR;
    GenerateProjectile(&Hero(), isFinal ? "PoisonFieldProjectile_Final" : "PoisonFieldProjectile", aim,
                       Hero().PlayerDirection(), aim);
}

void ActiveSkill::CastLeap(Vec2 aim) {
    PlayerController& hero = Hero();
    Effect::Play("BossSmashHitEffect", hero.Position());
    hero.MoveTo(aim);
    for (const MonsterController* monster : Targets::Nearest(SkillData.NumProjectiles))
        GenerateProjectile(&hero, SkillData.ModelLabel, hero.Position(),
                           Normalized(monster->CenterPosition() - hero.Position()));
    Effect::Play("BossSmashHitEffect", hero.Position(), 2);
}

// The longer the aimed line, the harder the arrows.
void ActiveSkill::CastArrows(std::optional<Vec2> aim) {
    PlayerController& hero = Hero();
    SkillData.ProjSpeed = 5;
    SkillData.DamageMultiplier = aim ? Length(LineTo(*aim)) * 0.5f : 0;
    SkillData.ScaleMultiplier = 1.8f;
    const Vec2 direction = aim ? *aim - hero.Position() : hero.PlayerDirection();
    const Vec2 target = aim.value_or(hero.Position() + direction);
    for (size_t arrows = Targets::Nearest(SkillData.NumProjectiles).size(); arrows > 0; --arrows)
        GenerateProjectile(&hero, SkillData.ModelLabel, hero.CenterPosition(), direction, target);
}

// It is timed rather than steered, so nothing in the way can keep it from ending.
Routine ActiveSkill::CoDash(Vec2 line) {
    const Vec2 start = Hero().Position();
    const float seconds = Length(line) / std::max(SkillData.ProjSpeed, 1.f);
    Hero().StartSelfInvincibility();
    const Handle<Node> sword = Effect::Play("EgoSword_Final", start, 2);
    sword->GetOrAdd<ActiveDash>().SetInfo(*this);
    sword->SetRotation(AngleOf(line) - 90);
    for (float time = 0; time < seconds;) {
        BattleScreens::AllowSteering(false);
        co_await Wait::Frame();
        time += Clock::Delta();
        Hero().MoveTo(start + line * Clamp01(time / seconds));
        sword->SetPosition(Hero().CenterPosition());
    }
    Managers::Resource().Destroy(sword);
    BattleScreens::AllowSteering(true);
}

Routine ActiveSkill::CoChargingSkill() {
    Hero().Sprite->Play(CreatureSprite::Pose::CharacterAttack);
    co_await Wait::Seconds(0.1f);
    PlayerController& hero = Hero();
    Effect::PlayOn("BossSmashHitEffect", hero.GetNode(), 3);
    Effect::Play("MeteorHitEffect", hero.Position(), 3);
    // Around the player, not the middle of the screen, which the camera moves off the player near the walls.
    for (MonsterController* monster : Targets::Within(hero.Position(), CHARGE_RADIUS))
        Hit(*monster, &hero);
}

Routine ActiveSkill::CoShield() {
    Hero().ShowShield(true);
    Hero().Healing(1);
    co_await Wait::Seconds(SHIELD_SECONDS);
    Hero().ShowShield(false);
}
