/*
 * Loading an advertisement and ending its show are both answered through Later, so the caller
 * hears of them in an Update phase, while Opened, ImpressionRecorded and FailedToShow are raised
 * inside Show itself.
 */
#include "platform/AdService.h"

#include "engine/scene/World.h"

void RewardedAd::Show(const Object* owner, std::function<void(int)> onReward) {
    if (std::exchange(_wasShown, true)) {
        FailedToShow.Raise("this advertisement has been shown already");
        return;
    }
    _rewarded.Subscribe(owner, std::move(onReward));
    Opened.Raise();
    ImpressionRecorded.Raise();
    // The lambda holds a shared_ptr to the advertisement, so it outlives a caller that lets go of
    // it during the show. shared_from_this needs it to be owned by a shared_ptr already, as Load
    // makes it.
    World::Get<AdService>().Present([ad = shared_from_this()](bool wasWatched) {
        if (wasWatched)
            ad->_rewarded.Raise(1);
        ad->Closed.Raise();
    });
}

void AdService::Load(std::string_view unitId, std::string_view, const Object* owner, LoadCallback callback) {
    Later(owner, [hasUnit = !unitId.empty(), callback] {
        if (hasUnit)
            callback(std::make_shared<RewardedAd>(), "");
        else
            callback(nullptr, "no advertisement unit is set");
    });
}

void AdService::Present(Finish finish) {
    if (Presenter)
        Presenter([this, finish](bool wasWatched) { Later(this, [=] { finish(wasWatched); }); });
    else
        Later(this, [finish] { finish(true); });
}
