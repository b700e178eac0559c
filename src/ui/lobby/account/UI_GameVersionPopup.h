#pragma once

#include "ui/lobby/account/UI_NoticePopup.h"

// Tells that the game must be updated. It cannot be closed.
class UI_GameVersionPopup : public UI_NoticePopup {
public:
    bool Init() override;

private:
    NESTED_ENUM(Buttons, StoreLinkButton);
};
