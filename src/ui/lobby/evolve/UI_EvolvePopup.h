#pragma once

#include "framework/ui/UI_Popup.h"
#include "ui/lobby/evolve/UpgradeStep.h"

class UI_UserUpgradeInfoPopup;

// The lobby's evolve tab: the ladder of stats, bought with gold, beside that of DNA. Both are climbed from the bottom,
// one step after another. A step's details and its buy button open over them.
class UI_EvolvePopup : public UI_Popup {
public:
    bool Init() override;
    // Redraws both ladders and scrolls each to its next step.
    void SetInfo();
    void ShowInfo(const UpgradeStep& step);

private:
    NESTED_ENUM(Objects, ContentObject, UserUpgrade_Group_Object, UserDNAUpgrade_Group_Object, UpgradeInfoObject);
    NESTED_ENUM(Texts, GoldHeldText, DNAHeldText);
    NESTED_ENUM(Images, DNAHeldImage);

    void Refresh();
    // The steps run from the lowest.
    template <class Row>
    void ShowLadder(Objects group, const std::vector<UpgradeStep>& steps);

    UI_UserUpgradeInfoPopup* _info = nullptr;
};
