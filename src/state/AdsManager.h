#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <functional>

class RewardedAd;

// Shows rewarded advertisements. It holds one ready, and loads the next when that one has been closed.
class AdsManager : public Object {
public:
    // Starts the service and the first load.
    void Init();

    // Calls back at most once, at the end of the frame in which the reward is earned, after counting the
    // advertisement missions. An ad-free account earns it at once. With nothing to show there is no call at all.
    // The callback may outlive its screen: capture a Handle.
    void ShowRewardedAd(std::function<void()> callback);
    // From the show until the advertisement has closed and its reward, if any, has been handed over.
    bool IsShowing() const { return _isOpen || _reward.IsRunning(); }

private:
    void RequestAndLoadRewardedAd();
    void Hold(std::shared_ptr<RewardedAd> ad);

    std::shared_ptr<RewardedAd> _rewardedAd;
    RoutineHandle _reward;
    bool _isOpen = false;
};
