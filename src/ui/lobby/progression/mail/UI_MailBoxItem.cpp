/*
 * Draws one mail and claims its reward through the server. The row keeps its own copy of the mail,
 * and Refresh derives everything visible from it. After a successful claim the copy is marked and
 * drawn again, so the mailbox need not be read a second time.
 */
#include "ui/lobby/progression/mail/UI_MailBoxItem.h"

#include "data/EquipmentUIColors.h"
#include "data/ItemData.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "net/MailReward.h"
#include "net/WebManager.h"
#include "ui/lobby/lobby/UI_LobbyScene.h"
#include "ui/lobby/progression/common/Claim.h"

REGISTER_COMPONENT(UI_MailBoxItem);

namespace {

std::string TimeLeft(WallTime due) {
    // A due date in the past counts as zero, so no negative time is shown.
    const auto left = std::max(due - WallClock::Now(), std::chrono::seconds(0));
    const auto days = std::chrono::floor<std::chrono::days>(left);
    // The whole days are taken off first: 93784 seconds become 1 day, 2 hours, 3 minutes and 4
    // seconds.
    const std::chrono::hh_mm_ss rest(left - days);
    return fmt::format("{0}일 {1}시간 {2}분 {3}초 남음", days.count(), rest.hours().count(), rest.minutes().count(),
                       rest.seconds().count());
}

} // namespace

bool UI_MailBoxItem::Init() {
    if (!UI_Base::Init())
        return false;
    BindObject<Objects>();
    BindButton<Buttons>();
    BindText<Texts>();
    BindImage<Images>();
    BindEvent(Buttons::MailBoxItemButton, &UI_MailBoxItem::OnClickMailBoxItemClaimButton);
    return true;
}

void UI_MailBoxItem::SetInfo(WebPacket::MailBoxPacket mail) {
    _mailBox = std::move(mail);
    Refresh();
}

void UI_MailBoxItem::Refresh() {
    // Null when the reward is not known; the row then falls back to the common frame, a mail icon
    // and an empty count.
    const Data::MaterialData* reward = MailReward(_mailBox);
    const auto grade = reward ? reward->MaterialGrade : Define::MaterialGrade::Common;
    GetImage(Images::MailBoxRewardIItemImage).SetSprite(reward ? reward->SpriteName : "Mail_Icon");
    GetImage(Images::MailBoxRewardFrameImage).SetColor(EquipmentUIColors::Of(grade).Frame);
    GetText(Texts::MailBoxItemCount).SetText(reward ? std::to_string(_mailBox.RewardItemCount) : "");
    GetText(Texts::MailBoxItemTitleText).SetPlainText(_mailBox.Title);
    GetText(Texts::MailBoxItemContentText).SetPlainText(_mailBox.Content);
    GetText(Texts::MailBoxItemLetfText).SetText(TimeLeft(_mailBox.DueDate));

    // An unclaimed mail shows either the button or the unknown reward text, depending on the
    // lookup. A claimed one shows neither, only its two claimed marks.
    GetObject(Buttons::MailBoxItemButton).SetActive(reward && !_mailBox.isClaim);
    GetObject(Objects::UnknownRewardText).SetActive(!reward && !_mailBox.isClaim);
    GetObject(Objects::MailBoxItemClaimed).SetActive(_mailBox.isClaim);
    GetObject(Objects::CompleteText).SetActive(_mailBox.isClaim);
}

Task<> UI_MailBoxItem::OnClickMailBoxItemClaimButton() {
    Managers::Sound().PlayButtonClick();
    // Disabled until the answer arrives, so one mail is not requested twice by quick taps. It is
    // enabled again whatever the answer, which lets a failed claim be retried.
    GetButton(Buttons::MailBoxItemButton).SetInteractable(false);
    auto request = Managers::Web().ClaimMail(_mailBox);
    const bool isClaimed = co_await request;
    GetButton(Buttons::MailBoxItemButton).SetInteractable(true);
    if (!isClaimed)
        co_return;
    _mailBox.isClaim = true;
    Refresh();
    // The button is active only for a known reward, which is why the lookup is dereferenced
    // without a test.
    UI_LobbyScene::ShowRewards({MailReward(_mailBox)->SpriteName}, {_mailBox.RewardItemCount});
    Claim::Settle();
}
