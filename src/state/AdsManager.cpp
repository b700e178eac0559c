/*
 * Runs the cycle of loading, showing and rewarding one advertisement at a time. Init starts the
 * service, which asks for the first load when it is ready; Hold wires up the loaded advertisement
 * and keeps it, and its closing asks for the next. Rewards from a watched advertisement and from
 * the ads pass both end in CoRewardEnd. IsShowing joins _isOpen with the running _reward, since
 * either may end first.
 */
#include "state/AdsManager.h"

#include "engine/scene/World.h"
#include "framework/AnalyticsManager.h"
#include "framework/Managers.h"
#include "framework/RoutineHost.h"
#include "platform/AdService.h"
#include "platform/Settings.h"
#include "state/GameManager.h"

namespace {

// Takes the callback by value, so the routine owns it across the wait. The mission is counted
// before the callback runs, and is counted even when the callback is empty.
Routine CoRewardEnd(std::function<void()> callback) {
    co_await Wait::EndOfFrame();
    Managers::Game().AddMissionProgress(Define::MissionTarget::ADWatchIng);
    if (callback)
        callback();
}

} // namespace

void AdsManager::Init() {
    Log::Info("@>> Init Admanager");
    World::Get<AdService>().Initialize(this, [this] {
        Log::Info("@>> The advertisement service is ready.");
        RequestAndLoadRewardedAd();
    });
}

void AdsManager::ShowRewardedAd(std::function<void()> callback) {
    // With the pass nothing is shown or logged as watched, and the advertisement held stays as it
    // is.
    if (Managers::Game().AdsPass) {
        _reward = RoutineHost::StartRoutine(CoRewardEnd(std::move(callback)));
        return;
    }
    if (!_rewardedAd) {
        Log::Info("Rewarded ad is not ready yet.");
        return;
    }
    _rewardedAd->Show(this, [this, callback = std::move(callback)](int amount) {
        // The handle is kept so that IsShowing remains true until the callback has run, even if
        // the advertisement closes first.
        _reward = RoutineHost::StartRoutine(CoRewardEnd(callback));
        Log::Info("Rewarded ad granted a reward: {}", amount);
    });
    Managers::Analytics().LogAdWatched();
}

void AdsManager::RequestAndLoadRewardedAd() {
    Log::Info("@>> Requesting Rewarded ad.");
    // An error counts as a failure even if an advertisement came with it. A failed load leaves
    // _rewardedAd unchanged.
    const auto onLoaded = [this](std::shared_ptr<RewardedAd> ad, const std::string& error) {
        if (!error.empty())
            Log::Warning("@>> Rewarded ad failed to load with error: {}", error);
        else if (!ad)
            Log::Warning("@>> Rewarded ad failed to load.");
        else
            Hold(std::move(ad));
    };
    const Settings& settings = Settings::Current();
    World::Get<AdService>().Load(settings.AdUnitId, settings.AdKeyword, this, onLoaded);
}

void AdsManager::Hold(std::shared_ptr<RewardedAd> ad) {
    Log::Info("@>> Rewarded ad loaded.");
    ad->Opened.Subscribe(this, [this] {
        _isOpen = true;
        Log::Info("@>> Rewarded ad opening.");
    });
    ad->ImpressionRecorded.Subscribe(this, [] { Log::Info("@>> Rewarded ad recorded an impression."); });
    ad->Clicked.Subscribe(this, [] { Log::Info("@>> Rewarded ad recorded a click."); });
    ad->FailedToShow.Subscribe(
        this, [](const std::string& message) { Log::Warning("Rewarded ad failed to show with error: {}", message); });
    ad->Paid.Subscribe(this, [](const std::string& currency, int64_t value) {
        Log::Info("Rewarded ad received a paid event. (currency: {}, value: {}", currency, value);
    });
    ad->Closed.Subscribe(this, [this] {
        _isOpen = false;
        Log::Info("@>> Rewarded ad closed.");
        RequestAndLoadRewardedAd();
    });
    // Stored only after the handlers are in place, so none can be shown without them. It replaces
    // the one shown before.
    _rewardedAd = std::move(ad);
}
