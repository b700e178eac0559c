#pragma once

#include "platform/OutsideService.h"

// A loaded rewarded advertisement. It can be shown once.
class RewardedAd : public std::enable_shared_from_this<RewardedAd> {
public:
    // `onReward` runs just before Closed, and only if the player watched to the end. A second show fails.
    void Show(const Object* owner, std::function<void(int amount)> onReward);

    Event<> Opened;
    Event<> ImpressionRecorded;
    Event<> Closed;
    Event<const std::string&> FailedToShow;
    // A house card leads nowhere and earns no money, so the stand-in raises neither of these.
    Event<> Clicked;
    Event<const std::string&, int64_t> Paid;

private:
    Event<int> _rewarded;
    bool _wasShown = false;
};

// The rewarded-advertisement service. The desktop's stand-in always has the game's own house card to offer.
class AdService : public OutsideService {
public:
    // Gets the advertisement, or null and the reason.
    using LoadCallback = std::function<void(std::shared_ptr<RewardedAd>, const std::string& error)>;
    using Finish = std::function<void(bool wasWatched)>;

    void Initialize(const Object* owner, std::function<void()> onReady) { Later(owner, std::move(onReady)); }
    void Load(std::string_view unitId, std::string_view keyword, const Object* owner, LoadCallback callback);

    // Puts the card on the screen and calls Finish once when it has gone. Without one, every show counts as watched.
    std::function<void(Finish)> Presenter;

private:
    friend class RewardedAd;
    void Present(Finish finish);
};
