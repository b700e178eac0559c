#pragma once

#include "framework/ui/UI_Popup.h"

// The base of the small popups that can come at any moment. Like any popup, one closes only while it is on top.
class UI_NoticePopup : public UI_Popup {
public:
    // From now on the server's client reports its troubles with these popups, in every scene.
    static void ListenToServer();

    bool Init() override;
    void OnShow() override;

private:
    NESTED_ENUM(Content, ContentObject);
};
