/*
 * Shows what a fast reward holds and lets the player claim it with stamina or by watching an
 * advertisement. The amounts and the counts are filled in once, in Init, which is enough because a
 * successful claim closes the popup.
 */
#include "ui/lobby/progression/idle/UI_FastRewardPopup.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "state/AdsManager.h"
#include "state/GameManager.h"
#include "state/TimeManager.h"
#include "ui/lobby/progression/idle/IdleRewards.h"

REGISTER_COMPONENT(UI_FastRewardPopup);

bool UI_FastRewardPopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindButton<Buttons>();
    BindText<Texts>();
    BindEvent(Objects::BackgroundButton, &UI_Popup::ClosePopupUI, Press::Still);
    BindEvent(Buttons::ADFreeButton, &UI_FastRewardPopup::OnClickADFreeButton);
    BindEvent(Buttons::ClaimButton, &UI_FastRewardPopup::OnClickClaimButton);

    // Without rates the container stays empty, and the stamina button is disabled by the check
    // below.
    if (const auto* rates = IdleRewards::Rates())
        IdleRewards::MakeCells(GetObject(Objects::ItemContainer), TimeManager::FastReward(*rates));
    GetButton(Buttons::ClaimButton).SetInteractable(IdleRewards::CanClaimFastForStamina());
    GetText(Texts::ClaimCostValueText).SetText(std::to_string(IdleRewards::FAST_REWARD_STAMINA));
    GetText(Texts::EemainingCountValueText).SetText(std::to_string(Managers::Game().FastRewardCountStamina));
    GetText(Texts::ADCountValueText).SetText(std::to_string(Managers::Game().FastRewardCountAds));
    return true;
}

void UI_FastRewardPopup::OnClickClaimButton() {
    Managers::Sound().PlayButtonClick();
    // A claim that paid nothing leaves the popup open.
    if (IdleRewards::ClaimFastForStamina())
        Managers::UI().EndPopupUI(*this);
}

void UI_FastRewardPopup::OnClickADFreeButton() {
    Managers::Sound().PlayButtonClick();
    // Asked before the advertisement starts, so nobody watches one with no uses left.
    if (!IdleRewards::CanClaimFastForAd()) {
        Managers::UI().ShowToast("더이상 받을 수 없습니다.");
        return;
    }
    Managers::Ads().ShowRewardedAd([screen = Handle<UI_FastRewardPopup>(this)] {
        // The popup may be gone when the advertisement ends. The claim stands first in the
        // condition, so it is paid either way, and the handle only decides whether there is a
        // popup to close.
        if (IdleRewards::ClaimFastForAd() && screen)
            Managers::UI().EndPopupUI(*screen);
    });
}
