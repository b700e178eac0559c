#pragma once

#include "framework/ui/UI_Base.h"
#include "ui/lobby/evolve/UpgradeStep.h"

// One rung of either ladder: grey until it can be bought, then yellow, then green. A tap asks the tab for its details.
class UI_UserUpgradeItem : public UI_Base {
public:
    bool Init() override;
    void SetInfo(UpgradeStep step);

private:
    NESTED_ENUM(Objects, IsUpgradedObject, IsUpgradeObject, LockObject, RedDotObject);
    NESTED_ENUM(Buttons, UpgradeInfoButton);
    NESTED_ENUM(Texts, LevelText, UserUpgradeTypeTitleText, SummaryText);
    NESTED_ENUM(Images, UserUpgradeTypeImage, UserUpgradeBg, UserIsUpgradeBg, UserUgradedeBarBgImage);

    void OnClickUpgradeButton();

    UpgradeStep _step;
};
