#pragma once

#include "ui/lobby/account/UI_NoticePopup.h"

// Tells that the server is down for maintenance, and leads to the community for news.
class UI_GameInspectionPopup : public UI_NoticePopup {
public:
    bool Init() override;

private:
    NESTED_ENUM(Buttons, BackgroundButton, InspectionButton);
};
