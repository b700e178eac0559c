/*
 * Runs a boss's attack as a routine: DoSkill refreshes the skill data and starts CoPlay, which
 * awaits the subclass's CoTurn and then reports back through the callback. The protected methods
 * are the steps from which a turn is built.
 */
#include "battle/patterns/BossPattern.h"

#include "battle/creatures/CreatureSprite.h"
#include "battle/patterns/SkillRange.h"
#include "battle/skills/Hero.h"
#include "engine/physics/Body.h"
#include "framework/resources/ResourceManager.h"

void BossPattern::DoSkill(std::function<void()> callback) {
    // Outside the Skill state nothing starts, and the callback is not called either.
    if (Owner->CreatureState() != Define::CreatureState::Skill)
        return;
    UpdateSkillData(DataId);
    StartRoutine(CoPlay(std::move(callback)));
}

Routine BossPattern::CoPlay(std::function<void()> callback) {
    co_await CoTurn();
    if (callback)
        callback();
}

void BossPattern::StopSkill() {
    SequenceSkill::StopSkill();
    // A turn that is cut short cannot remove its own marker, so it is done here.
    HideMarker();
}

Routine BossPattern::CoRest() {
    co_await Wait::Seconds(SkillData.AttackInterval);
}

Body& BossPattern::BossBody() const {
    return *Owner->RigidBody;
}

Vec2 BossPattern::TowardPlayer() const {
    return Normalized(Hero().CenterPosition() - Owner->CenterPosition());
}

void BossPattern::PlayAnimation() const {
    Owner->Sprite->Play(AnimagtionName);
}

void BossPattern::Brace() const {
    BossBody().Velocity = Vec2(0);
    PlayAnimation();
}

void BossPattern::Launch(Vec2 direction, float offset) {
    GenerateProjectile(Owner, SkillData.ModelLabel, Owner->CenterPosition() + direction * offset, direction);
}

SkillRange& BossPattern::ShowMarker() {
    SkillRange& marker = SkillRange::ShowOn(GetNode());
    _marker = &marker.GetNode();
    return marker;
}

void BossPattern::HideMarker() {
    // The exchange clears the handle, so a later call does not destroy the same marker again.
    Managers::Resource().Destroy(std::exchange(_marker, nullptr));
}
