#pragma once

#include "framework/ui/UI_Popup.h"

// The player's name, level, id and lifetime records, as they stand when it opens.
class UI_UserProfilePopup : public UI_Popup {
public:
    bool Init() override;
    void OnShow() override;

private:
    NESTED_ENUM(Objects, ContentObject, UserProfileExpSliderObject);
    NESTED_ENUM(Buttons, BackgroundButton, UUID_CopyButton);
    NESTED_ENUM(Images, UserProfileImage);
    NESTED_ENUM(Texts, UserProfileNameText, UUIDText, UserProfileLeveText, UserProfileExpText,
                UserProfileRankingTotalText, UserProfileStageClearText, UserProfileMonsterKillCountText,
                UserProfileEliteMonsterKillCountText, UserProfileBossMonsterKillCountText);

    void Refresh();
    void OnClickUUIDCopyButton();
};
