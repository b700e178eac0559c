#pragma once

#include "ui/lobby/evolve/UpgradeRow.h"

// A rung of the ladder of stats, bought with gold.
class UI_UserUpgradeItem : public UpgradeRow {
public:
    bool Init() override;

protected:
    void ShowTexts(const UpgradeStep& step) override;
    std::vector<Label*> TintedTexts() override;

private:
    NESTED_ENUM(Texts, UserUpgradeTypeTitleText, UserUpgradeTypeValueText);
};
