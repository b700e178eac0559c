#include "battle/skills/BladeSkills.h"

#include "battle/skills/Hero.h"

void BladeSkill::OnContactBegin(Collider& other) {
    if (IsLearnedSkill())
        HitIfMonster(other);
}

Routine EgoSword::CoCast() {
    ShootFan(SkillData.ModelLabel, Hero().PlayerDirection());
    co_return;
}

Routine StormBlade::CoCast() {
    Vec2 direction = Hero().PlayerDirection();
    ShootFan(SkillData.ModelLabel, direction);
    // Each turn is an eighth of a circle wider than the last, which visits every direction once.
    for (int eighths = 1; eighths < 8; ++eighths) {
        direction = Rotated(direction, -45.f * eighths);
        ShootFan(SkillData.ModelLabel, direction);
        co_await Wait::Seconds(SkillData.AttackInterval);
    }
}
