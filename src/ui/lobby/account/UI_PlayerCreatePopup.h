#pragma once

#include "engine/core/Task.h"
#include "framework/ui/UI_Popup.h"

// Asks a new account for its name, and stays until the server has accepted one.
class UI_PlayerCreatePopup : public UI_Popup {
public:
    bool Init() override;
    void OnStart() override;

    // Raised after the popup has closed.
    Event<> OnCreated;

private:
    NESTED_ENUM(Objects, ContentObject, UserNicknameInputField, UserNicknameButton);

    Task<> TryPlayerCreate();
};
