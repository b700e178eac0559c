#pragma once

#include "framework/ui/UI_Base.h"
#include "platform/AdService.h"

// The desktop's rewarded advertisement: one of the game's own cards, over everything, for a few seconds of real time.
// It closes by itself. Closed sooner, by the player or by a scene change, it has not been watched.
class HouseAd : public UI_Base {
public:
    static constexpr float SECONDS = 5;

    NESTED_ENUM(Objects, Cards, TimeBar, WaitObject, EarnedObject);
    NESTED_ENUM(Buttons, AdCloseButton);
    NESTED_ENUM(Texts, SecondsText);

    // For AdService::Presenter.
    static void Present(AdService::Finish finish);

    bool Init() override;
    void OnDestroy() override;

private:
    Routine CoPlay();

    AdService::Finish _finish;
    bool _wasWatched = false;
};
