#include "battle/skills/MonsterSkill_01.h"

#include "battle/skills/Hero.h"
#include "framework/SoundManager.h"

void MonsterSkill_01::ActivateSkill() {
    StopAllRoutines();
    RepeatSkill::ActivateSkill();
    StartRoutine(CoShoot());
}

Routine MonsterSkill_01::CoShoot() {
    while (!Owner->IsDead()) {
        const Vec2 toPlayer = Hero().CenterPosition() - Owner->CenterPosition();
        if (Length(toPlayer) > SkillData.ProjRange) {
            SetOwnerState(Define::CreatureState::Moving);
        } else {
            SetOwnerState(Define::CreatureState::Skill);
            GenerateProjectile(Owner, SkillData.ModelLabel, GetNode().Position(), Normalized(toPlayer));
            Managers::Sound().Play(Define::Sound::Effect, "MonsterProjectile_Start");
            co_await Wait::Seconds(SkillData.CoolTime);
        }
        co_await Wait::Frame();
    }
}

// A knock-back is left to run its course.
void MonsterSkill_01::SetOwnerState(Define::CreatureState state) {
    if (Owner->CreatureState() != state && Owner->CreatureState() != Define::CreatureState::OnDamaged)
        Owner->SetCreatureState(state);
}
