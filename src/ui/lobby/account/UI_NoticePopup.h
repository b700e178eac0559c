#pragma once

#include "framework/ui/UI_Popup.h"

// The base of the small popups that can come at any moment. They lie above every other popup, and close whether or
// not another has opened since.
class UI_NoticePopup : public UI_Popup {
public:
    // From now on the server's client reports its troubles with these popups, in every scene.
    static void ListenToServer();

    bool Init() override;
    void OnShow() override;
    void ClosePopupUI() override;

private:
    NESTED_ENUM(Content, ContentObject);
};
