/*
 * Fills a profile card with the player's portrait, name, id, experience and counters. Init alone
 * calls Refresh, so the card shows the values from its opening and does not follow later changes.
 * The copy button takes the id from its label instead of asking the game state again.
 */
#include "ui/lobby/account/UI_UserProfilePopup.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "framework/Managers.h"
#include "framework/ui/UIManager.h"
#include "platform/Device.h"
#include "state/GameManager.h"
#include "ui/lobby/lobby/UI_BattlePopup.h"

REGISTER_COMPONENT(UI_UserProfilePopup);

bool UI_UserProfilePopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindButton<Buttons>();
    BindImage<Images>();
    BindText<Texts>();
    BindEvent(Buttons::BackgroundButton, &UI_Popup::ClosePopupUI, Press::Still);
    BindEvent(Buttons::UUID_CopyButton, &UI_UserProfilePopup::OnClickUUIDCopyButton);
    Refresh();
    return true;
}

void UI_UserProfilePopup::OnShow() {
    PopupOpenAnimation(GetObject(Objects::ContentObject));
}

void UI_UserProfilePopup::Refresh() {
    const GameManager& game = Managers::Game();
    // Without a current character the image keeps the sprite it already has.
    if (const auto character = game.CurrentCharacter())
        GetImage(Images::UserProfileImage).SetSprite(character->Data.IconLabel);

    using enum Texts;
    GetText(UserProfileNameText).SetPlainText(game.UserName);
    // The id is optional, and a missing one leaves the label empty.
    GetText(UUIDText).SetPlainText(game.GameUserUuid.value_or(""));
    GetText(UserProfileExpText).SetText(fmt::format("{} / {}  ", game.UserTotalExp, game.UserLevelMaxExp));
    Slider& experience = Get<Slider>(Objects::UserProfileExpSliderObject);
    // The range goes in before the value, so that the value is measured against this level's
    // maximum. With 120 of 300 the text reads 120 / 300 and the bar stands at 40 percent.
    experience.SetMaxValue(game.UserLevelMaxExp);
    experience.SetValue(game.UserTotalExp);

    // A new counter needs an entry in Texts and a row here. The ranking total comes from the
    // battle popup, the other numbers from the game state.
    const std::pair<Texts, int> numbers[] = {
        {UserProfileLeveText, game.UserLevel},
        {UserProfileRankingTotalText, UI_BattlePopup::RankingTotal()},
        {UserProfileStageClearText, game.GetMaxStageClearIndex()},
        {UserProfileMonsterKillCountText, game.TotalMonsterKillCount},
        {UserProfileEliteMonsterKillCountText, game.TotalEliteKillCount},
        {UserProfileBossMonsterKillCountText, game.TotalBossKillCount},
    };
    for (const auto& [label, number] : numbers)
        GetText(label).SetText(std::to_string(number));
}

void UI_UserProfilePopup::OnClickUUIDCopyButton() {
    World::Get<Device>().SetClipboard(GetText(Texts::UUIDText).Text());
    Managers::UI().ShowToast("UUID가 복사되었습니다.");
}
