#include "battle/skills/MonsterSkill_01.h"

#include "battle/skills/Hero.h"
#include "framework/SoundManager.h"

namespace {

// In units a second. A monster that is out of range need not look again before the gap could have closed.
constexpr float FASTEST_APPROACH = 30;
// In seconds, since a leap closes any gap at once.
constexpr float LONGEST_WAIT = 0.2f;

} // namespace

void MonsterSkill_01::ActivateSkill() {
    StopAllRoutines();
    RepeatSkill::ActivateSkill();
    StartRoutine(CoShoot());
}

Routine MonsterSkill_01::CoShoot() {
    while (!Owner->IsDead()) {
        const Vec2 toPlayer = Hero().CenterPosition() - Owner->CenterPosition();
        if (const float gap = Length(toPlayer) - SkillData.ProjRange; gap > 0) {
            SetOwnerState(Define::CreatureState::Moving);
            co_await Wait::Seconds(std::min(gap / FASTEST_APPROACH, LONGEST_WAIT));
        } else {
            SetOwnerState(Define::CreatureState::Skill);
            GenerateProjectile(Owner, SkillData.ModelLabel, GetNode().Position(), Normalized(toPlayer));
            Managers::Sound().Play(Define::Sound::Effect, "MonsterProjectile_Start");
            co_await Wait::Seconds(SkillData.CoolTime);
            co_await Wait::Frame();
        }
    }
}

// A knock-back is left to run its course.
void MonsterSkill_01::SetOwnerState(Define::CreatureState state) {
    if (Owner->CreatureState() != state && Owner->CreatureState() != Define::CreatureState::OnDamaged)
        Owner->SetCreatureState(state);
}
