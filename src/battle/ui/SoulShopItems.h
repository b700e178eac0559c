#pragma once

#include "framework/ui/UI_Base.h"
#include "state/ContinueData.h"

// Takes so many of the player's souls if there are enough, and says whether there were.
bool SpendSouls(float price);

// An offer of the soul shop. A tap buys it, and its lock keeps it through redraws and level-ups.
class UI_SupportCardItem : public UI_Base {
public:
    bool Init() override;
    void SetInfo(SupportOffer supportSkill);
    void Refresh();
    const Data::SupportSkillData& Support() const { return *_supportSkilllData; }

private:
    NESTED_ENUM(Objects, SoldOutObject, LockToggle, CardNameText, SoulValueText, SkillDescriptionText,
                SupportSkillImage, SupportSkillCardBackgroundImage);

    void OnClickBuy();
    void OnClickLockToggle(bool isOn);

    SupportOffer _supportSkilllData;
};

// A learned skill with its level.
class UI_SkillSlotItem : public UI_Base {
public:
    bool Init() override;
    void SetUI(std::string_view iconLabel, int skillLevel);

private:
    NESTED_ENUM(SkillLevelObjects, SkillLevel_1, SkillLevel_2, SkillLevel_3, SkillLevel_4, SkillLevel_5, SkillLevel_6);
    NESTED_ENUM(Images, BattleSkilIImage);
};

// An owned support skill. A tap opens its tool tip.
class UI_SupportSkillItem : public UI_Base {
public:
    bool Init() override;
    void SeteInfo(const Data::SupportSkillData& skill, Node& toolTipParent);

private:
    NESTED_ENUM(Objects, SupportSkillButton, SupportSkillImage, BackgroundImage);

    void OnClickSupportSkillItem();

    Data::SupportSkillData _supportSkillData;
    Handle<Node> _makeSubItemParents;
};
