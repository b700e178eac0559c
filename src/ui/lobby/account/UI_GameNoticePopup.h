#pragma once

#include "framework/ui/UI_Popup.h"

// A frame for the web view, with a button for each of the five community pages.
class UI_GameNoticePopup : public UI_Popup {
public:
    bool Init() override;
    void OnShow() override;
    void OnFrame() override;

private:
    NESTED_ENUM(Objects, ContentObject);
    NESTED_ENUM(Buttons, BackgroundButton, MainBoardButton, NoticeBoardButton, EventBoardButton, FreeBoardButton,
                CustomerServiceButton);

    void ShowWebView(const std::string& url);
    void CloseWebView();
    void OnClickBackgroundButton();

    bool _showsPage = false;
};
