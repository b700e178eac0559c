/*
 * Waits one period, plays the casting sound if there is one and calls DoSkillJob, over and over;
 * activating again stops the old loop first, so casts never double.
 */
#include "battle/skills/RepeatSkill.h"

#include "framework/Managers.h"
#include "framework/SoundManager.h"

void RepeatSkill::ActivateSkill() {
    SkillBase::ActivateSkill();
    _coSkill.Stop();
    _coSkill = StartRoutine(CoStartSkill());
}

Routine RepeatSkill::CoStartSkill() {
    const float period = SkillData.CoolTime;
    while (true) {
        co_await Wait::Seconds(period);
        if (SkillData.CoolTime != 0 && !SkillData.CastingSound.empty())
            Managers::Sound().Play(Define::Sound::Effect, SkillData.CastingSound);
        DoSkillJob();
    }
}
