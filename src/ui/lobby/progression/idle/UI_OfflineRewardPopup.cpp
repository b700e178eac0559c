/*
 * Shows the time since the last offline reward and lets the player claim it once the wait is over.
 * A routine started in Init rewrites the times each second, then switches the screen to its
 * claimable look. The claim pays through the idle rules and closes the popup when the upload has
 * finished.
 */
#include "ui/lobby/progression/idle/UI_OfflineRewardPopup.h"

#include "data/ProgressionData.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "state/TimeManager.h"
#include "ui/lobby/progression/idle/IdleRewards.h"
#include "ui/lobby/progression/idle/UI_FastRewardPopup.h"

REGISTER_COMPONENT(UI_OfflineRewardPopup);

bool UI_OfflineRewardPopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindButton<Buttons>();
    BindText<Texts>();
    BindEvent(Objects::BackgroundButton, &UI_Popup::ClosePopupUI, Press::Still);
    BindEvent(Buttons::FastRewardButton, &UI_OfflineRewardPopup::OnClickFastRewardButton);
    BindEvent(Buttons::ClaimButton, &UI_OfflineRewardPopup::OnClickClaimButton);
    if (const auto* rates = IdleRewards::Rates())
        GetText(Texts::ResultGoldValueText).SetText(fmt::format("{0} / 시간", rates->Reward_Gold));
    StartRoutine(CoTimeCheck());
    return true;
}

Routine UI_OfflineRewardPopup::CoTimeCheck() {
    ShowTime();
    // If the wait is already over, the loop is skipped and the reward appears at once.
    while (IdleRewards::TimeUntilOfflineReward().count() > 0) {
        co_await Wait::Seconds(1);
        ShowTime();
    }
    ShowReward();
}

void UI_OfflineRewardPopup::ShowTime() {
    // Splits 3723 seconds into 01:02:03. Hours are not cut at a day, so 90000 seconds read
    // 25:00:00.
    const std::chrono::hh_mm_ss away(Managers::Time().TimeSinceLastReward());
    GetText(Texts::TotalTimeValueText)
        .SetText(
            fmt::format("{:02}:{:02}:{:02}", away.hours().count(), away.minutes().count(), away.seconds().count()));
    const std::chrono::hh_mm_ss left(IdleRewards::TimeUntilOfflineReward());
    GetText(Texts::ClaimButtonText)
        .SetText(fmt::format("{:02}분 {:02}초", left.minutes().count(), left.seconds().count()));
}

void UI_OfflineRewardPopup::ShowReward() {
    GetText(Texts::ClaimButtonText).SetTextId("UI_OfflineRewardPopup_ClaimButtonText");
    // The countdown can end while there are no rates; then only the button's text has changed and
    // the claim is not enabled.
    if (!IdleRewards::CanClaimOffline())
        return;
    GetButton(Buttons::ClaimButton).SetInteractable(true);
    GetObject(Objects::WaitingObject).SetActive(false);
    // At exactly ten minutes the claim is open but the amounts are still left out.
    if (IdleRewards::ShowsOfflineAmounts())
        IdleRewards::MakeCells(GetObject(Objects::RewardItemScrollContentObject),
                               Managers::Time().OfflineReward(*IdleRewards::Rates()));
}

Task<> UI_OfflineRewardPopup::OnClickClaimButton() {
    Managers::Sound().PlayButtonClick();
    if (!IdleRewards::CanClaimOffline())
        co_return;
    GetObject(Objects::OfflineRewardGoldEffect).SetActive(true);
    // Switched off before the wait for the server, so the button does not invite a second tap
    // while the upload runs.
    GetButton(Buttons::ClaimButton).SetInteractable(false);
    auto claim = IdleRewards::ClaimOffline();
    co_await claim;
    // The popup may have been destroyed during the wait, and then there is nothing to close.
    if (!IsDestroyed())
        Managers::UI().EndPopupUI(*this);
}

void UI_OfflineRewardPopup::OnClickFastRewardButton() {
    Managers::Sound().PlayButtonClick();
    Managers::UI().ShowPopupUI<UI_FastRewardPopup>();
}
