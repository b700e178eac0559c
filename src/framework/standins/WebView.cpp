/*
 * Loads a page and lays its text out as nodes made from templates. Load empties the frame, raises
 * PageStarted, and takes the page from the content or, failing that, over HTTP. Both ways end in
 * ShowPage, while a failed request ends in ShowFailure. Show and Hide only fade the view, whatever
 * the state of the load.
 */
#include "framework/standins/WebView.h"

#include "engine/http/Http.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "engine/widgets/ScrollView.h"
#include "framework/Extension.h"
#include "framework/Managers.h"
#include "framework/resources/ResourceManager.h"
#include "platform/PageText.h"

namespace {

constexpr int64_t LARGEST_PAGE = 4 << 20;
constexpr float TIMEOUT_SECONDS = 15;
// By PageBlock::Kind.
constexpr std::string_view BLOCK_TEMPLATES[] = {"WebViewHeading", "WebViewParagraph", "WebViewListItem", "WebViewLink"};

Node* Instantiate(std::string_view key, Node& parent) {
    return Managers::Resource().Instantiate(key, &parent);
}

} // namespace

// Null without its template, which has been named in the log: then there is nothing to show a page in.
Node* WebView::View() {
    if (!_view)
        _view = Instantiate("WebView", GetNode());
    return _view.Get();
}

void WebView::SetFrame(const Rect& frame) {
    if (!View())
        return;
    // The frame counts y downwards and the offset counts it upwards, so the sign changes: a frame
    // at (20, 100) gets the offset (20, -100).
    auto& rect = RectTransform::Of(View()->Require("PageFrame"));
    rect.SetSize(frame.Size());
    rect.SetOffset({frame.Min.x, -frame.Min.y});
}

void WebView::Load(std::string url) {
    if (!View())
        return;
    // Replacing the owner drops the earlier request, so its late answer cannot add blocks to the
    // new page.
    _load = std::make_unique<Object>();
    Extension::DestroyChilds2(View()->Require("PageContent"));
    View()->Require<ScrollView>("PageScroll").SetPosition(0);
    ShowStatus("PageLoading");
    PageStarted.Raise(url);

    // A page of the content is shown before Load returns, so PageFinished comes within the call
    // and listeners must have subscribed beforehand.
    if (const auto* page = Managers::Resource().Load<TextAsset>(url))
        return ShowPage(url, page->Text);
    const HttpRequest request{.Url = url, .TimeoutSeconds = TIMEOUT_SECONDS, .MaxBytes = LARGEST_PAGE};
    World::Get<Http>().Send(request, _load.get(), [this, url](const HttpResponse& response) {
        response.Succeeded() ? ShowPage(url, response.Body) : ShowFailure(response.Error);
    });
}

void WebView::Show(float fadeSeconds) {
    if (!View())
        return;
    auto& group = *View()->Get<CanvasGroup>();
    View()->SetActive(true);
    group.BlocksTaps = true;
    // A fade out may still be running, and its completion would hide the view that has just been
    // shown.
    Tween::KillAll(group);
    Tween::Fade(group, 1, fadeSeconds).SetUnscaled();
}

void WebView::Hide(float fadeSeconds) {
    // Reads _view rather than calling View(), so hiding a view that was never made does not make
    // one.
    if (!_view)
        return;
    auto& group = *_view->Get<CanvasGroup>();
    group.BlocksTaps = false;
    Tween::KillAll(group);
    Tween::Fade(group, 0, fadeSeconds).SetUnscaled().OnComplete([this] { _view->SetActive(false); });
}

void WebView::ShowPage(const std::string& url, std::string_view html) {
    ShowStatus("");
    for (const PageBlock& block : ReadPageText(html))
        AddBlock(block);
    PageFinished.Raise(url);
}

void WebView::ShowFailure(std::string_view message) {
    ShowStatus("PageFailed");
    PageFailed.Raise(message);
}

void WebView::ShowStatus(std::string_view nodeName) {
    for (const std::string_view name : {"PageLoading", "PageFailed"})
        View()->Require(name).SetActive(name == nodeName);
}

void WebView::AddBlock(const PageBlock& block) {
    Node* node = Instantiate(BLOCK_TEMPLATES[static_cast<int>(block.Is)], View()->Require("PageContent"));
    if (!node)
        return;
    node->GetInChildren<Label>()->SetPlainText(block.Text);
    // Only a template with a button reports clicks. The handler keeps its own copy of the path,
    // since it outlives this call.
    if (auto* button = node->GetInChildren<Button>())
        button->OnClick.Subscribe(this, [this, path = block.Path] { MessageReceived.Raise(path); });
}
