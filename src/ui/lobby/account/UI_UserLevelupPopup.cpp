/*
 * Takes one reached level from the game state, shows a cell for each of its rewards, and pays them
 * at the tap that closes the popup. The level's row is looked up once in Init and serves both the
 * display and the payment.
 */
#include "ui/lobby/account/UI_UserLevelupPopup.h"

#include "data/DataManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Label.h"
#include "framework/Managers.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UI_MaterialItem.h"
#include "state/GameManager.h"
#include "ui/lobby/progression/common/Claim.h"

REGISTER_COMPONENT(UI_UserLevelupPopup);

namespace {

// This reward is experience, whichever material it is shown as.
constexpr size_t EXPERIENCE_ENTRY = 2;

// A level without a row has no rewards, and the shorter list decides: four items with three counts
// give 3. Both loops use this bound, so neither reads past a list.
size_t RewardCount(const Data::LevelData* level) {
    return level ? std::min(level->LevelUpRewarditem.size(), level->LevelUpRewardCount.size()) : 0;
}

} // namespace

bool UI_UserLevelupPopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindButton<Buttons>();
    BindText<Texts>();
    BindEvent(Buttons::BackgroundButton, &UI_UserLevelupPopup::OnClickBackgroundButton, Press::Still);
    _level = Managers::Game().TakeLevelToAnnounce();
    _levelData = Managers::Data().LevelDataDic.Find(_level);
    Refresh();
    return true;
}

void UI_UserLevelupPopup::Refresh() {
    GetText(Texts::LevelupPopupText).SetText(std::to_string(_level));
    for (size_t i = 0; i < RewardCount(_levelData); ++i) {
        const Data::MaterialData& material = Managers::Data().MaterialDic.At(_levelData->LevelUpRewarditem[i]);
        if (auto* cell =
                Managers::UI().MakeSubItem<UI_MaterialItem>(GetObject(Objects::UI_UserLevelupPopupObject), {}, false))
            cell->SetInfo(material.SpriteName, _levelData->LevelUpRewardCount[i]);
    }
}

void UI_UserLevelupPopup::OnClickBackgroundButton() {
    ClosePopupUI();
    // A second tap finds the flag set and pays nothing more.
    if (std::exchange(_hasPaid, true))
        return;
    GameManager& game = Managers::Game();
    // Stays true while further levels wait for their own popup.
    game.IsLevelup = game.HasLevelToAnnounce();
    // Entries 0 and 1 are paid under their own ids, but entry 2 as ID_EXP, although Refresh showed
    // it with the sprite of its listed material.
    for (size_t i = 0; i < RewardCount(_levelData); ++i)
        game.AddMaterialItem(i == EXPERIENCE_ENTRY ? Define::ID_EXP : _levelData->LevelUpRewarditem[i],
                             _levelData->LevelUpRewardCount[i]);
    // Comes last, when the flag and all the rewards are in the game state.
    Claim::Settle();
}
