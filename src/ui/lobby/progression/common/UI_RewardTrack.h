#pragma once

#include "ui/lobby/progression/common/UI_ClaimCell.h"

// A bar with three rewards along it. They are evenly spaced whatever their goals, and the bar reaches each in its turn.
class UI_RewardTrack : public UI_Base {
public:
    static constexpr size_t STOPS = 3;

    struct Stop {
        int Goal = 0;
        int MaterialId = 0;
        int Count = 0;
        std::string Caption;
        ClaimState State = ClaimState::Ahead;
    };

    bool Init() override;
    // The stops come in the order of their goals. A place without one is hidden.
    void Show(int progress, const std::vector<Stop>& stops);
    // Sets the bar to a count itself, in the range that the template gives the bar.
    void SetBarValue(int value);

    // The stop that was tapped, from 0.
    Event<size_t> OnClaim;

private:
    NESTED_ENUM(Objects, TrackSliderObject);
    NESTED_ENUM(Cells, FirstClearRewardButton, SecondClearRewardButton, ThirdClearRewardButton);

    UI_ClaimCell& Cell(size_t index) { return Get<UI_ClaimCell>(static_cast<Cells>(index)); }
};
