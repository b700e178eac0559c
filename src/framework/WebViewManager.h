#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>
#include <string>

class WebView;

// Shows web pages over the current screen. It lives on a persistent node of its own.
class WebViewManager : public Component {
public:
    void Init();
    // The frame is in canvas units from the screen's top left corner, y down. Without one the page fills the screen.
    void ShowWebView(std::string url, std::optional<Rect> frame = {});
    // Fades the view out. Its page stays loaded.
    void CloseWebView();

private:
    Handle<WebView> _webView;
};
