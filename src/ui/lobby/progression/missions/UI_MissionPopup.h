#pragma once

#include "framework/ui/UI_Popup.h"

class UI_MissionItem;

// The day's missions, their bonus tiers, and the time left until they are renewed.
class UI_MissionPopup : public UI_Popup {
public:
    bool Init() override;
    void OnShow() override;
    void Refresh();

private:
    NESTED_ENUM(Objects, ContentObject, BackgroundButton, DailyMissionScrollObject, DailyBonusTrack, EmptyObject);
    NESTED_ENUM(Texts, DailyMissionRemainingTimeText, DailyMissionCountText);

    void MakeRows();
    void ShowBonusTiers();
    void OnClickMissonBonusReward(size_t tier);

    std::vector<Handle<UI_MissionItem>> _rows;
};
