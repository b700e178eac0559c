#pragma once

#include "framework/ui/UI_Popup.h"

class UI_ClaimCell;

// The attendance board as it stands today: a cell for each of the first ten days, and the track of the milestones.
class UI_CheckOutPopup : public UI_Popup {
public:
    bool Init() override;
    void OnShow() override;

private:
    NESTED_ENUM(Objects, ContentObject, BackgroundButton, CheckOutBoardObject, MilestoneTrack);
    NESTED_ENUM(Texts, DaysCountText);

    void Refresh();
    void OnClickCheckOut(int day);

    // Day 1 first.
    std::vector<UI_ClaimCell*> _days;
};
