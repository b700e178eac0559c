#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

struct PageBlock;

// The desktop's web view: it fetches a page and shows its text in a scrolling frame. It runs nothing of the page.
class WebView : public Component {
public:
    // In canvas units from the screen's top left corner, y down.
    void SetFrame(const Rect& frame);
    // An address without a scheme names a page of the content. The answer to an earlier load is dropped.
    void Load(std::string url);
    void Show(float fadeSeconds);
    void Hide(float fadeSeconds);

    Event<std::string_view> PageStarted;
    Event<std::string_view> PageFinished;
    Event<std::string_view> PageFailed;
    Event<std::string_view> MessageReceived;

private:
    // Made at first use, since most launches never open a page.
    Node* View();
    void ShowPage(const std::string& url, std::string_view html);
    void ShowFailure(std::string_view message);
    void ShowStatus(std::string_view nodeName);
    void AddBlock(const PageBlock& block);

    Handle<Node> _view;
    // Owns the request of the page that is loading.
    std::unique_ptr<Object> _load;
};
