/*
 * Shows and hides one web view, which is created when first needed and then reused. Its events are
 * logged, and a page can close the view by sending a message.
 */
#include "framework/WebViewManager.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Canvas.h"
#include "framework/standins/WebView.h"

namespace {

constexpr float FADE_SECONDS = 0.4f;

} // namespace

void WebViewManager::Init() {
    // ShowWebView calls this each time; without the check it would add another view and subscribe
    // again.
    if (_webView)
        return;
    _webView = &GetNode().Add<WebView>();
    _webView->PageStarted.Subscribe(this, [](std::string_view url) { Log::Info("Started loading: {}", url); });
    _webView->PageFinished.Subscribe(this, [](std::string_view url) { Log::Info("Finished loading: {}", url); });
    _webView->PageFailed.Subscribe(this, [](std::string_view message) { Log::Error("Error: {}", message); });
    _webView->MessageReceived.Subscribe(this, [this](std::string_view path) {
        Log::Info("Message received: {}", path);
        // Only this exact message closes the view; others are just logged.
        if (path == "close")
            CloseWebView();
    });
}

void WebViewManager::ShowWebView(std::string url, std::optional<Rect> frame) {
    Init();
    _webView->SetFrame(frame.value_or(Rect{Vec2(0), Canvas::ScreenSize()}));
    _webView->Load(std::move(url));
    _webView->Show(FADE_SECONDS);
}

void WebViewManager::CloseWebView() {
    if (_webView)
        _webView->Hide(FADE_SECONDS);
}
