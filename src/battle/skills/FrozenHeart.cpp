/*
 * Runs a loop of spin and rest, and lays the ring of blades out anew whenever the row changes.
 * ActivateSkill starts CoSpin in place of the cast timer of RepeatSkill, so no periodic cast runs.
 * CoSpin reads its times and speed at the start of a pass, so a new row moves the blades at once
 * but changes the timing only from the next pass.
 */
#include "battle/skills/FrozenHeart.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"
#include "engine/tween/Tween.h"

REGISTER_COMPONENT(FrozenHeart);

namespace {

constexpr float GROW_SECONDS = 0.2f;
// Passes between two spins on top of the row's CoolTime.
constexpr float PAUSE_SECONDS = 1;

} // namespace

void FrozenHeart::Configure(const Markup& markup) {
    markup.Read("type", SkillType);
}

void FrozenHeart::ActivateSkill() {
    UpdateSkillData();
    // Without this, a second activation would leave two loops driving the same spinner.
    StopAllRoutines();
    StartRoutine(CoSpin());
}

void FrozenHeart::OnChangedSkillData() {
    Node& spinner = GetNode().Require("Spinner");
    ShowForm(spinner);
    const auto blades = spinner.Require(IsEvolved() ? "Evolved" : "Normal").Children();
    // Spaced for all that the row asks for, even beyond the blades there are.
    const int count = SkillData.NumProjectiles;
    for (int i = 0; i < std::ssize(blades); ++i) {
        Node& blade = *blades[i];
        blade.SetActive(i < count);
        // A count of 6 puts the blades 60 degrees apart, at 0, 60, 120 and so on. The max keeps a
        // count of zero from dividing by zero.
        blade.LocalRotation = 360.f * i / std::max(count, 1);
        blade.LocalPosition = Rotated({0, SkillData.ProjRange}, blade.LocalRotation);
        blade.LocalScale = Vec2(SkillData.ScaleMultiplier);
    }
}

Routine FrozenHeart::CoSpin() {
    Node& spinner = GetNode().Require("Spinner");
    while (true) {
        const float duration = SkillData.Duration;
        const float rest = PAUSE_SECONDS + SkillData.CoolTime;
        spinner.LocalRotation = 0;
        spinner.LocalScale = Vec2(0);
        spinner.SetActive(true);
        Tween::Scale(spinner, Vec2(1), GROW_SECONDS);
        Tween::Rotate(spinner, SkillData.RoatateSpeed * duration, duration).SetEase(Ease::Linear);
        co_await Wait::Seconds(duration);
        spinner.SetActive(false);
        co_await Wait::Seconds(rest);
    }
}
