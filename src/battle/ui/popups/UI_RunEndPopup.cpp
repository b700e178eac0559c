/*
 * Holds the common course of a won and a lost run's screen. SetInfo has the derived class settle
 * the run and show its figures, then lists the rewards; the confirm button loads the lobby and
 * lets the derived class clean up.
 */
#include "battle/ui/popups/UI_RunEndPopup.h"

#include "battle/BattleScreens.h"
#include "battle/RunOutcome.h"
#include "battle/ui/popups/RunLooks.h"
#include "data/DataManager.h"
#include "engine/widgets/Image.h"
#include "framework/Extension.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "framework/scenes/SceneManagerEx.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UI_MaterialItem.h"

bool UI_RunEndPopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindButton<Buttons>();
    BindImage<Images>();
    BindEvent(Buttons::StatisticsButton, [] { BattleScreens::OpenPopup("UI_TotalDamagePopup"); });
    BindEvent(Buttons::ConfirmButton, &UI_RunEndPopup::OnClickConfirmButton);
    return true;
}

void UI_RunEndPopup::SetInfo() {
    // Settling pays the rewards, so it happens once; filling the screen again reuses the kept
    // payout.
    if (!_payout)
        _payout = Settle();
    ShowFigures(_payout->Gold);
    GetImage(Images::HeroImage).SetSprite(RunLooks::HeroSprite());

    Node& list = GetObject(Objects::ResultRewardScrollContentObject);
    Extension::DestroyChilds(list);
    for (const auto& [id, count] : _payout->Listed)
        if (const auto* material = Managers::Data().MaterialDic.Find(id))
            if (auto* cell = Managers::UI().MakeSubItem<UI_MaterialItem>(list))
                cell->SetInfo(material->SpriteName, count);
    // Shown only if the run brought neither: 0 gold with one listed material hides it.
    GetObject(Objects::NoRewardObject).SetActive(_payout->Listed.empty() && _payout->Gold == 0);
}

void UI_RunEndPopup::OnClickConfirmButton() {
    // A second press during the scene change is dropped, so OnConfirmed does not run twice.
    if (Managers::Scene().IsChangingScene())
        return;
    Managers::Sound().PlayButtonClick();
    // The change only begins here. It comes first so that nothing below can keep the player from the lobby.
    Managers::Scene().LoadScene(Define::Scene::LobbyScene);
    OnConfirmed();
}
