#include "ui/lobby/account/UI_UserLevelupPopup.h"

#include "data/DataManager.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Label.h"
#include "framework/Managers.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UI_MaterialItem.h"
#include "state/GameManager.h"
#include "state/SignedIn.h"

REGISTER_COMPONENT(UI_UserLevelupPopup);

namespace {

// This reward is experience, whichever material it is shown as.
constexpr size_t EXPERIENCE_ENTRY = 2;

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
    _levelData = Managers::Data().LevelDataDic.Find(Managers::Game().UserLevel);
    Refresh();
    return true;
}

void UI_UserLevelupPopup::Refresh() {
    GetText(Texts::LevelupPopupText).SetText(std::to_string(Managers::Game().UserLevel));
    for (size_t i = 0; i < RewardCount(_levelData); ++i) {
        const Data::MaterialData& material = Managers::Data().MaterialDic.At(_levelData->LevelUpRewarditem[i]);
        if (auto* cell =
                Managers::UI().MakeSubItem<UI_MaterialItem>(GetObject(Objects::UI_UserLevelupPopupObject), {}, false))
            cell->SetInfo(material.SpriteName, _levelData->LevelUpRewardCount[i]);
    }
}

void UI_UserLevelupPopup::OnClickBackgroundButton() {
    ClosePopupUI();
    const Data::LevelData* level = std::exchange(_levelData, nullptr);
    for (size_t i = 0; i < RewardCount(level); ++i)
        Managers::Game().AddMaterialItem(i == EXPERIENCE_ENTRY ? Define::ID_EXP : level->LevelUpRewarditem[i],
                                         level->LevelUpRewardCount[i]);
    // The record says whether a level is still to be announced; a stale one would pay again after a crash.
    if (WebManager* web = WebIfSignedIn())
        web->UserBasicUpdateFromWebServer();
}
