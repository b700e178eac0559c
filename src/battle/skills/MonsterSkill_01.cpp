#include "battle/skills/MonsterSkill_01.h"

#include "battle/skills/Hero.h"
#include "framework/SoundManager.h"

void MonsterSkill_01::ActivateSkill() {
    StopAllRoutines();
    RepeatSkill::ActivateSkill();
    StartRoutine(CoShoot());
}

// It runs until the monster's object is put away, so through the shrink of its death too.
Routine MonsterSkill_01::CoShoot() {
    while (true) {
        const Vec2 toPlayer = Hero().CenterPosition() - Owner->CenterPosition();
        if (Length(toPlayer) > SkillData.ProjRange) {
            SetOwnerState(Define::CreatureState::Moving);
            co_await Wait::Frame();
        } else {
            SetOwnerState(Define::CreatureState::Skill);
            GenerateProjectile(Owner, SkillData.ModelLabel, GetNode().Position(), Normalized(toPlayer));
            Managers::Sound().Play(Define::Sound::Effect, "MonsterProjectile_Start");
            co_await Wait::Seconds(SkillData.CoolTime);
            co_await Wait::Frame();
        }
    }
}

// A knock-back gives way at once. A dying monster stays dead, or a hit in its shrink would kill it once more.
void MonsterSkill_01::SetOwnerState(Define::CreatureState state) {
    if (!Owner->IsDead())
        Owner->SetCreatureState(state);
}
