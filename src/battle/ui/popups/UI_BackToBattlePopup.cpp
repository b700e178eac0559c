/*
 * Lets the player resume or drop an interrupted run. Confirming loads the game scene and leaves
 * the continue data alone, while cancelling clears it and closes the popup.
 */
#include "battle/ui/popups/UI_BackToBattlePopup.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "framework/scenes/SceneManagerEx.h"
#include "state/GameManager.h"

REGISTER_COMPONENT(UI_BackToBattlePopup);

bool UI_BackToBattlePopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindButton<Buttons>();
    BindEvent(Buttons::ConfirmButton, &UI_BackToBattlePopup::OnClickConfirmButton);
    BindEvent(Buttons::CancelButton, &UI_BackToBattlePopup::OnClickCancelButton);
    return true;
}

void UI_BackToBattlePopup::OnShow() {
    UI_Popup::OnShow();
    PopupOpenAnimation(GetObject(Objects::ContentObject));
}

void UI_BackToBattlePopup::OnClickConfirmButton() {
    Managers::Sound().PlayButtonClick();
    Managers::Scene().LoadScene(Define::Scene::GameScene);
}

void UI_BackToBattlePopup::OnClickCancelButton() {
    Managers::Sound().PlayButtonClick();
    // The ordinary run and the challenge run have separate records, and a refusal clears both
    // before the popup closes.
    Managers::Game().ClearContinueData();
    Managers::Game().ClearContinueChallengeMainData();
    ClosePopupUI();
}
