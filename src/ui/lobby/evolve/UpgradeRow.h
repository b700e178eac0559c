#pragma once

#include "framework/ui/UI_Base.h"
#include "ui/lobby/evolve/UpgradeStep.h"

// What a rung of either ladder shares: grey until the account has its level, yellow while it is the next to buy, and
// green once bought. A tap asks the tab for its details. Each ladder's row writes its own words.
class UpgradeRow : public UI_Base {
public:
    bool Init() override;
    void SetInfo(UpgradeStep step);

protected:
    virtual void ShowTexts(const UpgradeStep& step) = 0;
    // The labels that turn grey with the rest while the level is not reached.
    virtual std::vector<Label*> TintedTexts() = 0;

private:
    NESTED_ENUM(Objects, IsUpgradedObject, IsUpgradeObject, LockObject);
    NESTED_ENUM(Buttons, UpgradeInfoButton);
    NESTED_ENUM(Texts, UserUpgradeTagetLevelText);
    NESTED_ENUM(Images, UserUpgradeTypeImage, UserUpgradeBg, UserUpgradeArrow, UserIsUpgradeBg,
                UserIsUpgradeStageIconImage, UserUgradedeBarBgImage);

    void ShowLook();
    void OnClickUpgradeButton();

    UpgradeStep _step;
};
