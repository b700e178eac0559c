/*
 * Binds the two answers to the quit question: No closes the popup, while Yes asks the current
 * world to quit and leaves the popup as it is.
 */
#include "ui/lobby/account/UI_GameExitPopup.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/World.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"

REGISTER_COMPONENT(UI_GameExitPopup);

bool UI_GameExitPopup::Init() {
    if (!UI_NoticePopup::Init())
        return false;
    BindObject<Buttons>();
    BindEvent(Buttons::NoButton, [this] {
        Managers::Sound().PlayButtonClick();
        ClosePopupUI();
    });
    BindEvent(Buttons::YesButton, [] {
        Managers::Sound().PlayButtonClick();
        World::Current().RequestQuit();
    });
    return true;
}
