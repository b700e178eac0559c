#pragma once

#include "framework/ui/UI_Popup.h"

namespace Data {
struct LevelData;
}

// Announces an account level reached, and grants that level's rewards when it is closed. A grant that crossed several
// levels opens one of these for each, lowest first. The game's IsLevelup stays set until the last is closed, so a
// player who quits first is paid at the next launch.
class UI_UserLevelupPopup : public UI_Popup {
public:
    bool Init() override;

private:
    NESTED_ENUM(Objects, UI_UserLevelupPopupObject);
    NESTED_ENUM(Buttons, BackgroundButton);
    NESTED_ENUM(Texts, LevelupPopupText);

    void Refresh();
    void OnClickBackgroundButton();

    int _level = 0;
    // Null for a level without a row.
    const Data::LevelData* _levelData = nullptr;
    bool _hasPaid = false;
};
