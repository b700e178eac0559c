#pragma once

#include "framework/ui/UI_Base.h"

class SkillBase;

// One skill's damage, and its share of what all the player's skills have dealt.
class UI_SkillDamageItem : public UI_Base {
public:
    bool Init() override;
    void SetInfo(const SkillBase& skill);

private:
    NESTED_ENUM(Objects, DamageSliderObject);
    NESTED_ENUM(Texts, SkillNameValueText, SkillDamageValueText, DamageProbabilityValueText);
    NESTED_ENUM(Images, SkillImage);
};
