#pragma once

#include "engine/core/Task.h"
#include "framework/ui/UI_Popup.h"

// The lobby's panel of received rewards. It is made once, and then shown and hidden: callers activate it and call
// SetInfo. Closing it saves the game and sends the player's record.
class UI_RewardPopup : public UI_Popup {
public:
    bool Init() override;
    void OnShow() override;

    // One cell for each sprite name that has a count.
    void SetInfo(std::vector<std::string> spriteNames, std::vector<int> counts, std::function<void()> onClosed = {});

private:
    NESTED_ENUM(Objects, ContentObject, RewardItemScrollView, RewardItemScrollContentObject);
    NESTED_ENUM(Buttons, BackgroundButton);

    Task<> OnClickBackgroundButton();

    std::function<void()> _onClosed;
    bool _hasShownRewards = false;
};
