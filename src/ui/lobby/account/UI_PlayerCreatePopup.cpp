/*
 * Sends the typed name to the server, from the button or from the field's submit, and closes only
 * when the player has been created. A refusal puts the focus back in the field; any other result
 * leaves the popup unchanged for another try.
 */
#include "ui/lobby/account/UI_PlayerCreatePopup.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/TextField.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "net/WebManager.h"

REGISTER_COMPONENT(UI_PlayerCreatePopup);

bool UI_PlayerCreatePopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindEvent(Objects::UserNicknameButton, &UI_PlayerCreatePopup::TryPlayerCreate);
    Get<TextField>(Objects::UserNicknameInputField).OnSubmit.Subscribe(this, [this](const std::string&) {
        TryPlayerCreate();
    });
    return true;
}

void UI_PlayerCreatePopup::OnStart() {
    PopupOpenAnimation(GetObject(Objects::ContentObject));
}

Task<> UI_PlayerCreatePopup::TryPlayerCreate() {
    TextField& field = Get<TextField>(Objects::UserNicknameInputField);
    auto request = Managers::Web().CreatePlayer(field.Text());
    const CreatePlayerResult result = co_await request;
    // The popup may have been destroyed while the request was under way, and then its widgets and
    // event must not be touched.
    if (IsDestroyed())
        co_return;
    if (result == CreatePlayerResult::Created) {
        Managers::Sound().PlayPopupClose();
        Managers::UI().EndPopupUI(*this);
        OnCreated.Raise();
    } else if (result == CreatePlayerResult::Refused) {
        field.Focus();
    }
}
