#include "battle/patterns/BossPattern.h"

#include "battle/creatures/CreatureSprite.h"
#include "battle/patterns/SkillRange.h"
#include "battle/skills/Effect.h"
#include "battle/skills/Hero.h"
#include "battle/skills/SkillBook.h"
#include "engine/physics/Body.h"
#include "framework/resources/ResourceManager.h"

namespace {

// As long as the warning templates play.
constexpr float WARNING_SECONDS = 0.7f;

} // namespace

void BossPattern::DoSkill(std::function<void()> callback) {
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
    HideMarker();
}

Routine BossPattern::CoRest() {
    AnnounceEnd(SkillData.AttackInterval);
    co_await Wait::Seconds(SkillData.AttackInterval);
}

void BossPattern::AnnounceEnd(float seconds) {
    StartRoutine(CoForetellNext(seconds - WARNING_SECONDS));
}

Routine BossPattern::CoForetellNext(float delay) {
    if (delay > 0)
        co_await Wait::Seconds(delay);
    Owner->Skills->UpcomingSequenceSkill().Foretell();
}

void BossPattern::Foretell() {
    if (_warningKey.empty())
        return;
    if (Node* warning = Effect::PlayOn(_warningKey, GetNode(), 1 / GetNode().WorldScale().x)) {
        warning->SetPosition(Owner->CenterPosition());
        warning->SetRotation(AngleOf(TowardPlayer()));
    }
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
    Managers::Resource().Destroy(std::exchange(_marker, nullptr));
}
