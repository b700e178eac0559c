#pragma once

#include "ui/lobby/evolve/UpgradeRow.h"

// A rung of the DNA ladder, bought with DNA: each teaches the warden a support skill for every battle.
class UI_UserDNAUpgradeItem : public UpgradeRow {
public:
    bool Init() override;

protected:
    void ShowTexts(const UpgradeStep& step) override;
    std::vector<Label*> TintedTexts() override;

private:
    NESTED_ENUM(Texts, UserDNAUpgradeTypeText, UserDNAUpgradeContetText, UserDNAUpgradeSubContetText);
};
