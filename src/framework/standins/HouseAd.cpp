/*
 * Shows one card for a fixed time and reports whether it was watched to the end. Present makes the
 * node and hands it the callback, and CoPlay runs the countdown. The close button and the end of
 * the routine both just destroy the node, so once the ad has started, OnDestroy is the one place
 * that reports.
 */
#include "framework/standins/HouseAd.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "framework/Managers.h"
#include "framework/resources/ResourceManager.h"

REGISTER_COMPONENT(HouseAd);

namespace {

constexpr float THANKS_SECONDS = 0.8f;

} // namespace

void HouseAd::Present(AdService::Finish finish) {
    Node* node = Managers::Resource().Instantiate("HouseAd");
    if (!node)
        return finish(false);
    auto& ad = *node->Get<HouseAd>();
    ad._finish = std::move(finish);
    ad.StartRoutine(ad.CoPlay());
}

bool HouseAd::Init() {
    if (!UI_Base::Init())
        return false;
    BindObject<Objects>();
    BindButton<Buttons>();
    BindText<Texts>();
    BindEvent(Buttons::AdCloseButton, [this] { GetNode().Destroy(); });
    return true;
}

Routine HouseAd::CoPlay() {
    const auto cards = GetObject(Objects::Cards).Children();
    Node& card = *cards[Random::Range(0, static_cast<int>(cards.size()))];
    card.SetActive(true);
    PopupOpenAnimation(card);

    // Real time, so a paused game does not stop the countdown. At 2.5 of the 5 seconds the bar
    // stands at 0.5 and the text reads 3; rounding up keeps it from reading 0 inside the loop.
    for (float shown = 0; shown < SECONDS; shown += Clock::RealDelta()) {
        Get<Slider>(Objects::TimeBar).SetValue(shown / SECONDS);
        GetText(Texts::SecondsText).SetText(fmt::format("{:.0f}", std::ceil(SECONDS - shown)));
        co_await Wait::Frame();
    }
    // Set before the thanks are shown, so closing during them still counts as watched.
    _wasWatched = true;
    Get<Slider>(Objects::TimeBar).SetValue(1);
    GetObject(Objects::WaitObject).SetActive(false);
    GetObject(Objects::EarnedObject).SetActive(true);
    co_await Wait::RealSeconds(THANKS_SECONDS);
    GetNode().Destroy();
}

void HouseAd::OnDestroy() {
    if (_finish)
        _finish(_wasWatched);
}
