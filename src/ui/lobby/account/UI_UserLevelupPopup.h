#pragma once

#include "framework/ui/UI_Popup.h"

namespace Data {
struct LevelData;
}

// Announces the account level just reached, and grants that level's rewards when it is closed.
class UI_UserLevelupPopup : public UI_Popup {
public:
    bool Init() override;

private:
    NESTED_ENUM(Objects, UI_UserLevelupPopupObject);
    NESTED_ENUM(Buttons, BackgroundButton);
    NESTED_ENUM(Texts, LevelupPopupText);

    void Refresh();
    void OnClickBackgroundButton();

    // Null for a level without a row, and once the rewards have been granted.
    const Data::LevelData* _levelData = nullptr;
};
