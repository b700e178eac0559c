/*
 * Asks for a last word before a battle is left: resuming only closes the popup, and quitting
 * abandons the run and loads the lobby.
 */
#include "battle/ui/popups/UI_BackToHomePopup.h"

#include "battle/RunOutcome.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "framework/scenes/SceneManagerEx.h"

REGISTER_COMPONENT(UI_BackToHomePopup);

bool UI_BackToHomePopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindButton<Buttons>();
    BindEvent(Buttons::ResumeButton, [this] { ClosePopupUI(); });
    BindEvent(Buttons::QuitButton, &UI_BackToHomePopup::OnClickQuitButton);
    return true;
}

void UI_BackToHomePopup::OnShow() {
    UI_Popup::OnShow();
    PopupOpenAnimation(GetObject(Objects::ContentObject));
}

void UI_BackToHomePopup::OnClickQuitButton() {
    Managers::Sound().PlayButtonClick();
    // The run is abandoned before the scene change is asked for, while the battle is still the
    // current scene.
    RunOutcome::Abandon();
    Managers::Scene().LoadScene(Define::Scene::LobbyScene);
}
