/*
 * Lets a countdown and three buttons compete to decide a fallen player's fate. The first to decide
 * sets _hasEnded, and IsOpenToChoice then turns the others away. A key revives the player at once,
 * an advertisement only when its callback comes, and the close button and the run-out countdown
 * share one handler that ends the game.
 */
#include "battle/ui/popups/UI_ContinuePopup.h"

#include "battle/creatures/PlayerController.h"
#include "battle/ui/popups/RunLooks.h"
#include "engine/core/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "net/WebManager.h"
#include "state/AdsManager.h"
#include "state/GameManager.h"

REGISTER_COMPONENT(UI_ContinuePopup);

namespace {

constexpr int COUNT_FROM = 10;
// The 0 is shown for a second too.
constexpr float SECONDS = COUNT_FROM + 1;
constexpr const char* NONE_LEFT = "<color=red>0</color>";

} // namespace

bool UI_ContinuePopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindText<Texts>();
    BindButton<Buttons>();
    BindImage<Images>();
    BindEvent(Buttons::CloseButton, &UI_ContinuePopup::OnClickCloseButton);
    BindEvent(Buttons::ContinueButton, &UI_ContinuePopup::OnClickContinueButton);
    BindEvent(Buttons::ADContinueButton, &UI_ContinuePopup::OnClickADContinueButton);
    return true;
}

void UI_ContinuePopup::OnShow() {
    UI_Popup::OnShow();
    PopupOpenAnimation(GetObject(Objects::ContentObject));
}

void UI_ContinuePopup::OnStart() {
    Refresh();
    StartRoutine(CoCountdown());
}

void UI_ContinuePopup::Refresh() {
    const int keys = Managers::Game().ItemCount(Define::ID_BRONZE_KEY);
    const int ads = Managers::Game().RebirthCountAds;
    GetText(Texts::ContinueCostValueText).SetText(keys > 0 ? fmt::format("1/{0}", keys) : NONE_LEFT);
    GetText(Texts::ADContinueCostValueText).SetText(ads > 0 ? fmt::format("{0}/1", ads) : NONE_LEFT);
    GetImage(Images::HeroImage).SetSprite(RunLooks::HeroSprite());
}

Routine UI_ContinuePopup::CoCountdown() {
    for (float waited = 0; waited < SECONDS;) {
        // The cast drops the fraction, so 0.4 seconds waited still shows 10, and 10.5 shows 0. The
        // ring runs over all 11 seconds: at 5.5 it is half full.
        GetText(Texts::CountdownValueText).SetText(std::to_string(COUNT_FROM - static_cast<int>(waited)));
        GetImage(Images::CountdownRingImage).FillAmount = 1 - waited / SECONDS;
        co_await Wait::Frame();
        // Once a choice is made the time no longer grows, so the loop cannot run on into a game
        // over after a revival.
        if (IsOpenToChoice() && Managers::UI().TopShownPopup() == this)
            waited += Clock::RealDelta();
    }
    // Reached in the same step that passed the check above, so the handler's own check still
    // holds.
    OnClickCloseButton();
}

bool UI_ContinuePopup::IsOpenToChoice() const {
    return !_hasEnded && !Managers::Ads().IsShowing();
}

void UI_ContinuePopup::End() {
    _hasEnded = true;
    Close();
}

void UI_ContinuePopup::Close() {
    Managers::Sound().PlayPopupClose();
    Managers::UI().EndPopupUI(*this);
}

// The popup goes first, since the monsters that a revival kills may open others.
void UI_ContinuePopup::Revive() {
    End();
    Managers::Game().Player->Resurrection();
}

void UI_ContinuePopup::OnClickContinueButton() {
    Managers::Sound().PlayButtonClick();
    // The button can be pressed with no key left, as Refresh only changes its text, so the count
    // is checked here.
    if (!IsOpenToChoice() || Managers::Game().ItemCount(Define::ID_BRONZE_KEY) <= 0)
        return;
    Revive();
    // The popup has already been ended, so this goes through the managers and touches no member.
    Managers::Game().RemovMaterialItem(Define::ID_BRONZE_KEY, 1);
}

void UI_ContinuePopup::OnClickADContinueButton() {
    Managers::Sound().PlayButtonClick();
    if (!IsOpenToChoice() || Managers::Game().RebirthCountAds <= 0)
        return;
    // The advertisement may outlast the popup, so the callback holds a handle and does nothing if
    // the popup is gone.
    Managers::Ads().ShowRewardedAd([popup = Handle<UI_ContinuePopup>(this)] {
        if (popup)
            popup->OnAdWatched();
    });
}

// The player is back at once, and the popup closes when the server has the lowered counter, whatever it answers.
// Until then it takes no other choice and its count stands still.
Task<> UI_ContinuePopup::OnAdWatched() {
    // Set before the wait below, so that neither the countdown nor a button can decide again
    // meanwhile.
    _hasEnded = true;
    --Managers::Game().RebirthCountAds;
    Managers::Game().Player->Resurrection();
    // Saved after the counter is lowered, so the save holds the spent revival.
    Managers::Game().SaveGame();
    // The popup may be destroyed during the wait, so afterwards it is reached only through this
    // handle.
    const Handle<UI_ContinuePopup> self(this);
    auto update = Managers::Web().RefreshCountUpdateFromWebServerDB();
    co_await update;
    if (self)
        self->Close();
}

void UI_ContinuePopup::OnClickCloseButton() {
    // A press while an advertisement shows or after a decision ends nothing, which keeps a revived
    // player from a game over.
    if (!IsOpenToChoice())
        return;
    End();
    Managers::Game().GameOver();
}
