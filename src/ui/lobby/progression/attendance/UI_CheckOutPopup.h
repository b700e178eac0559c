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
    // Day 1 first.
    NESTED_ENUM(Days, Day1, Day2, Day3, Day4, Day5, Day6, Day7, Day8, Day9, Day10);

    void Refresh();
    void OnClickCheckOut(int day);

    // Day 1 first.
    std::vector<UI_ClaimCell*> _days;
};
