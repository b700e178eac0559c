/*
 * Lays the web view over a popup and loads the page of the tapped button into it. _showsPage
 * records that this popup has opened a page, so that the background button and the check in
 * OnFrame close the web view only when there is one of its own to close.
 */
#include "ui/lobby/account/UI_GameNoticePopup.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/widgets/Canvas.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "framework/WebViewManager.h"
#include "framework/ui/UIManager.h"
#include "platform/Settings.h"

REGISTER_COMPONENT(UI_GameNoticePopup);

namespace {

constexpr Vec2 PAGE_SIZE{900, 1300};
// Above the middle of the screen, which leaves room for the buttons.
constexpr Vec2 PAGE_LIFT{0, 120};

} // namespace

bool UI_GameNoticePopup::Init() {
    if (!UI_Popup::Init())
        return false;
    BindObject<Objects>();
    BindButton<Buttons>();
    BindEvent(Buttons::BackgroundButton, &UI_GameNoticePopup::OnClickBackgroundButton, Press::Still);

    const Settings& settings = Settings::Current();
    const std::pair<Buttons, std::string> boards[] = {
        {Buttons::MainBoardButton, settings.MainBoardUrl},
        {Buttons::NoticeBoardButton, settings.NoticeBoardUrl},
        {Buttons::EventBoardButton, settings.EventBoardUrl},
        {Buttons::FreeBoardButton, settings.FreeBoardUrl},
        {Buttons::CustomerServiceButton, settings.CustomerServiceUrl},
    };
    // Each handler keeps its own copy of the address, since boards is gone once Init returns.
    for (const auto& [button, url] : boards)
        BindEvent(button, [this, url = url] { ShowWebView(url); });
    return true;
}

void UI_GameNoticePopup::OnShow() {
    PopupOpenAnimation(GetObject(Objects::ContentObject));
}

// The web view lies above every popup, so it must give way to one that opens meanwhile.
void UI_GameNoticePopup::OnFrame() {
    if (Managers::UI().TopShownPopup() != this)
        CloseWebView();
}

void UI_GameNoticePopup::ShowWebView(const std::string& url) {
    Managers::Sound().PlayButtonClick();
    // A page that is already open stays when the tapped button has no address.
    if (url.empty()) {
        Managers::UI().ShowToast(Managers::GetText("Link_Unavailable"));
        return;
    }
    // Centres the page, then lifts it. On a 1080 by 1920 screen the centred corner is (90, 310)
    // and the lifted one (90, 190), so the page ends at (990, 1490).
    const Vec2 corner = (Canvas::ScreenSize() - PAGE_SIZE) / 2.f - PAGE_LIFT;
    Managers::WebView().ShowWebView(url, Rect{corner, corner + PAGE_SIZE});
    _showsPage = true;
}

void UI_GameNoticePopup::CloseWebView() {
    // The exchange clears the flag as it reads it, so the calls from OnFrame close a page once and
    // then do nothing.
    if (std::exchange(_showsPage, false))
        Managers::WebView().CloseWebView();
}

void UI_GameNoticePopup::OnClickBackgroundButton() {
    Managers::Sound().PlayButtonClick();
    CloseWebView();
    ClosePopupUI();
}
