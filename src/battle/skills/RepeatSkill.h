#pragma once

#include "battle/skills/SkillBase.h"

// A skill that casts on a fixed period, the first time one period after it is learned. The period is the CoolTime of
// the row it was activated with, whatever later rows say.
class RepeatSkill : public SkillBase {
public:
    using SkillBase::SkillBase;

    void ActivateSkill() override;

protected:
    // One cast. It may start a routine that is still running when the next cast comes.
    virtual void DoSkillJob() {}

private:
    Routine CoStartSkill();

    RoutineHandle _coSkill;
};
