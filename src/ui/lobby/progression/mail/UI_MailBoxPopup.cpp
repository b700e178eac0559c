/*
 * Lists the mails from the server and offers a free reward for watching an advertisement. Refresh
 * replaces the rows with each answer, and runs on opening and after read mails were removed. The
 * free reward is separate from the list: it depends on a local counter and is paid through the
 * common claim code.
 */
#include "ui/lobby/progression/mail/UI_MailBoxPopup.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "framework/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "state/AdsManager.h"
#include "state/GameManager.h"
#include "state/SignedIn.h"
#include "ui/lobby/lobby/UI_LobbyScene.h"
#include "ui/lobby/progression/common/Claim.h"
#include "ui/lobby/progression/common/UI_ServerList.h"
#include "ui/lobby/progression/mail/UI_MailBoxItem.h"

REGISTER_COMPONENT(UI_MailBoxPopup);

namespace {

constexpr int FREE_REWARD_DIA = 5;

bool HasFreeReward() {
    return Managers::Game().MailBoxFreeAdsCount > 0;
}

void ClaimFreeReward() {
    // Checked again here because the payment comes only when the advertisement has ended.
    if (!HasFreeReward())
        return;
    // Lowered before the counts are sent and before Pay saves the game.
    --Managers::Game().MailBoxFreeAdsCount;
    if (WebManager* web = WebIfSignedIn())
        web->RefreshCountUpdateFromWebServerDB();
    Claim::Pay(Define::ID_DIA, FREE_REWARD_DIA);
}

} // namespace

bool UI_MailBoxPopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindButton<Buttons>();
    BindText<Texts>();
    BindEvent(Buttons::CloseButton, &UI_MailBoxPopup::OnClickCloseButton);
    BindEvent(Buttons::BackgroundButton, &UI_MailBoxPopup::OnClickCloseButton, Press::Still);
    BindEvent(Buttons::FreeRewardButton, &UI_MailBoxPopup::OnClickFreeRewardButton);
    BindEvent(Buttons::DelateReadButton, &UI_MailBoxPopup::OnClickDelateReadButton);
    GetText(Texts::FreeRewardCountText).SetText(std::to_string(FREE_REWARD_DIA));
    ShowFreeReward();
    // Not awaited, so Init finishes without waiting for the mails.
    Refresh();
    return true;
}

Task<> UI_MailBoxPopup::Refresh() {
    auto& list = Get<UI_ServerList>(Objects::MailBoxList);
    list.ShowWaiting();
    auto request = Managers::Web().ReadMailbox();
    const auto mails = co_await request;
    // The popup can be closed during the request, so this test comes before the list is touched
    // again.
    if (IsDestroyed())
        co_return;
    // No value means the request failed, unlike an empty list, which is a valid answer. Rows from
    // an earlier answer stay, and while they do the failure note is hidden.
    if (!mails) {
        list.ShowFailure();
        co_return;
    }
    Node& content = list.Replace(mails->size());
    for (const WebPacket::MailBoxPacket& mail : *mails)
        if (auto* row = Managers::UI().MakeSubItem<UI_MailBoxItem>(content, {}, false))
            row->SetInfo(mail);
    // Depends only on there being mails, not on whether one of them has been read.
    GetButton(Buttons::DelateReadButton).SetInteractable(!mails->empty());
}

void UI_MailBoxPopup::ShowFreeReward() {
    GetObject(Buttons::FreeRewardButton).SetActive(HasFreeReward());
    GetObject(Objects::FreeRewardObjectClaimed).SetActive(!HasFreeReward());
}

Task<> UI_MailBoxPopup::OnClickDelateReadButton() {
    Managers::Sound().PlayButtonClick();
    auto request = Managers::Web().RemoveReadMails();
    const bool areRemoved = co_await request;
    // Reads the mailbox again only when the server confirms the removal; otherwise the rows stay
    // as they are.
    if (areRemoved && !IsDestroyed())
        Refresh();
}

void UI_MailBoxPopup::OnClickFreeRewardButton() {
    Managers::Sound().PlayButtonClick();
    Managers::Ads().ShowRewardedAd([screen = Handle<UI_MailBoxPopup>(this)] {
        // Paid even if the popup has been closed meanwhile; the handle guards only the redraw.
        ClaimFreeReward();
        if (screen)
            screen->ShowFreeReward();
    });
}

void UI_MailBoxPopup::OnClickCloseButton() {
    ClosePopupUI();
    UI_LobbyScene::RefreshBattleTab();
}
