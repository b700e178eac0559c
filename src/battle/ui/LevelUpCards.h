#pragma once

#include "framework/ui/UI_Base.h"
#include "state/ContinueData.h"

class SkillBase;

// A card of the level-up choice that teaches or raises a skill. Taking it closes the choice.
class UI_SkillCardItem : public UI_Base {
public:
    bool Init() override;
    void SetInfo(SkillBase* skill);
    const SkillBase& Skill() const { return *_skill; }

private:
    NESTED_ENUM(Texts, SkillDescriptionText, CardNameText);
    NESTED_ENUM(Images, SkillImage, StarOn_0, StarOn_1, StarOn_2, StarOn_3, StarOn_4, StarOn_5);

    void OnClicked();

    Handle<SkillBase> _skill;
};

// A card of the level-up choice that gives a support skill, or a healing, for free. Taking it closes the choice.
class UI_SkillSupportCardItem : public UI_Base {
public:
    bool Init() override;
    void SetInfo(SupportOffer supportSkill);
    const Data::SupportSkillData& Support() const { return *_supportSkilllData; }

private:
    NESTED_ENUM(Texts, SupportCardNameText, SoulValueText, SupportSkillDescriptionText);
    NESTED_ENUM(Images, SupportSkillImage, SupportSkillCardBackgroundImage, SupportCardSoulImage);

    void Refresh();
    void OnClickBuy();

    SupportOffer _supportSkilllData;
};
