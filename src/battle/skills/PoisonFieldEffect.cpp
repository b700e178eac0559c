/*
 * Grows an area, hurts what stands in it and shrinks it away before returning the node to its
 * pool. CoLive owns the timeline and starts CoHurt beside it once the growth is over. Entering
 * only puts a monster on the list; the damage comes from the ticks of CoHurt.
 */
#include "battle/skills/PoisonFieldEffect.h"

#include "battle/creatures/MonsterController.h"
#include "battle/skills/SkillBase.h"
#include "battle/skills/Targets.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/tween/Tween.h"
#include "framework/Managers.h"
#include "framework/resources/ResourceManager.h"

REGISTER_COMPONENT(PoisonFieldEffect);

namespace {

constexpr float SPREAD_SECONDS = 0.5f;

} // namespace

void PoisonFieldEffect::SetInfo(CreatureController* owner, SkillBase& skill) {
    _owner = owner;
    _skill = &skill;
    // A reused node may still list the monsters of its last use.
    _targets.Clear();
    StartRoutine(CoLive(skill.SkillData.ScaleMultiplier, skill.SkillData.Duration));
}

void PoisonFieldEffect::OnTriggerEnter(Collider& other) {
    if (MonsterController* monster = Targets::MonsterOf(other))
        _targets.Add(*monster);
}

Routine PoisonFieldEffect::CoLive(float scale, float duration) {
    GetNode().LocalScale = Vec2(0);
    Tween::Scale(GetNode(), Vec2(scale), SPREAD_SECONDS);
    co_await Wait::Seconds(SPREAD_SECONDS);
    // With a Duration of 3 the ticks fall at about 0.5, 1.5, 2.5 and 3.5 seconds, so four in all,
    // and the node goes at 4.
    StartRoutine(CoHurt());
    co_await Wait::Seconds(duration);
    // Slow at first, so that the tick which falls on the end of the duration still covers the whole area.
    Tween::Scale(GetNode(), Vec2(0), SPREAD_SECONDS).SetEase(Ease::InCubic);
    co_await Wait::Seconds(SPREAD_SECONDS);
    Managers::Resource().Destroy(&GetNode());
}

Routine PoisonFieldEffect::CoHurt() {
    // The handle turns null if the skill is destroyed; the damage then ends while CoLive still
    // finishes the shrink.
    while (_skill) {
        _targets.HitAll(*_skill, _owner);
        co_await Wait::Seconds(Occupants::HIT_INTERVAL);
    }
}
