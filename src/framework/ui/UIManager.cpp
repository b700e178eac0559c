/*
 * Keeps the popups on a stack, which decides which one may close and whether a battle's clock
 * runs. A popup is made under a hidden parent, put on the stack, and only then moved to the root,
 * where its hooks run. A popup that opens, closes or ends leads to RefreshTimeScale, which first
 * drops ended popups from the top. Toasts are kept apart from the stack and do not affect the
 * clock.
 */
#include "framework/ui/UIManager.h"

#include "data/Define.h"
#include "engine/core/Clock.h"
#include "engine/scene/SceneLoader.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/Localization.h"
#include "framework/Managers.h"
#include "framework/RoutineHost.h"
#include "framework/SoundManager.h"
#include "framework/resources/ResourceManager.h"
#include "framework/ui/SortOrder.h"
#include "framework/ui/UI_Toast.h"

namespace {

constexpr float TOAST_SECONDS = 1;

// A handle whose screen has already been destroyed arrives here as null, and there is nothing left
// to release.
void Release(const Component* screen) {
    if (screen)
        Managers::Resource().Destroy(&screen->GetNode());
}

} // namespace

Node& UIManager::Root() {
    if (!_root)
        _root = &Node::Create("@UI_Root");
    return *_root;
}

void UIManager::SetCanvas(Node& node, bool sort, int sortOrder) {
    // With _order starting at 10, the first sorted popup gets 1010 and the next 1011. PopPopup
    // gives one number back for each popup that leaves the stack.
    node.GetOrAdd<Canvas>().SortOrder = sort ? SortOrder::POPUPS + _order++ : sortOrder;
}

void UIManager::ClosePopupUI(UI_Popup* popup) {
    // An ended popup is hidden but may still be on top; it has to go first, or the visible one
    // below it would be refused.
    DropEndedPopups();
    if (_popupStack.empty())
        return;
    if (_popupStack.back().Popup != popup)
        return Log::Info("Close Popup Failed!");
    Managers::Sound().PlayPopupClose();
    ClosePopupUI();
}

void UIManager::ClosePopupUI() {
    if (_popupStack.empty())
        return;
    PopPopup();
    RefreshTimeScale();
}

void UIManager::EndPopupUI(UI_Popup& popup) {
    // Only marked here, because another popup may lie above. With A below B, ending A hides it but
    // leaves it stacked, and B still holds the battle. Closing B then drops A in the same refresh,
    // and time runs again.
    for (StackedPopup& stacked : _popupStack)
        stacked.HasEnded |= stacked.Popup == &popup;
    popup.GetNode().SetActive(false);
    RefreshTimeScale();
}

void UIManager::CloseAllPopupUI() {
    // Tests the stack afresh each turn, since one close can take several ended popups with it.
    while (!_popupStack.empty())
        ClosePopupUI();
}

UI_Popup* UIManager::TopShownPopup() const {
    for (auto stacked = _popupStack.rbegin(); stacked != _popupStack.rend(); ++stacked)
        if (stacked->Popup && stacked->Popup->IsLive())
            return stacked->Popup;
    return nullptr;
}

int UIManager::ShownPopupCount() const {
    return static_cast<int>(std::count_if(_popupStack.begin(), _popupStack.end(), [](const StackedPopup& stacked) {
        // A popup whose canvas has an order below POPUPS is on the stack but is not counted.
        const Canvas* canvas = stacked.Popup ? stacked.Popup->GetNode().Get<Canvas>() : nullptr;
        return canvas && canvas->SortOrder >= SortOrder::POPUPS && stacked.Popup->IsLive();
    }));
}

UI_Toast* UIManager::ShowToast(const std::string& message) {
    UI_Toast* toast = MakeToast(message);
    if (toast) {
        _toastStack.emplace_back(toast);
        RoutineHost::StartRoutine(CoCloseToastUI());
    }
    return toast;
}

void UIManager::CloseToastUI() {
    if (_toastStack.empty())
        return;
    const UI_Toast* toast = _toastStack.back();
    _toastStack.pop_back();
    Release(toast);
}

UI_Toast* UIManager::ShowToastManualClose(const std::string& message) {
    // This kind of toast is not on _toastStack, so neither the timer nor CloseToastUI touches it,
    // and at most one is held.
    CloseCurrentToast();
    _currentToast = MakeToast(message);
    return _currentToast;
}

void UIManager::CloseCurrentToast() {
    Release(std::exchange(_currentToast, nullptr));
}

void UIManager::RefreshTimeScale() {
    DropEndedPopups();
    // Only a battle is ever held and has its listeners told; in other scenes the clock just runs
    // at 1.
    if (World::Get<SceneLoader>().ActiveScene() == EnumName(Define::Scene::GameScene))
        SetBattleTimeScale(_popupStack.empty() && !_isActiveSoulShop ? 1 : 0);
    else
        Clock::SetTimeScale(1);
}

void UIManager::SetIsActiveSoulShop(bool isActive) {
    _isActiveSoulShop = isActive;
    SetBattleTimeScale(isActive ? 0 : 1);
}

void UIManager::RefreshAllOpenUIPanelsFonts() {
    // The words of the open screens change as each fills its texts again; only their fonts change at once.
    World::Get<Localization>().SetCurrentFont(Managers::GetFont());
    if (_sceneUI)
        _sceneUI->RefreshTextFonts();
    for (auto stacked = _popupStack.rbegin(); stacked != _popupStack.rend(); ++stacked)
        if (stacked->Popup)
            stacked->Popup->RefreshTextFonts();
    for (auto toast = _toastStack.rbegin(); toast != _toastStack.rend(); ++toast)
        if (*toast)
            (*toast)->RefreshTextFonts();
}

void UIManager::Clear() {
    // Reset before the popups close, so that the refresh after each close does not still find the
    // shop open.
    _isActiveSoulShop = false;
    CloseAllPopupUI();
    Clock::SetTimeScale(1);
    // Only forgotten, not destroyed: the screen lies under the root, which goes with the scene.
    _sceneUI = nullptr;
}

Node* UIManager::MakeNode(const std::string& key, Node* parent, bool pooling) {
    Node* node = Managers::Resource().Instantiate(key, parent, pooling);
    // Setting the parent again gives a pooled copy the last place among the children, which
    // MakeSubItem promises.
    if (node && pooling)
        node->SetParent(parent);
    return node;
}

void UIManager::SetWorldCanvas(Node& node) {
    node.GetOrAdd<Canvas>().IsWorldSpace = true;
}

// The copy is made under a hidden node, which keeps its hooks from running until ShowPopup moves it.
Node* UIManager::BeginPopup(const std::string& key) {
    Node& wings = Node::Create(key, nullptr, false);
    Node* node = MakeNode(key, &wings, false);
    if (!node)
        wings.Destroy();
    return node;
}

void UIManager::ShowPopup(UI_Popup& popup) {
    // Expects a popup still under the hidden node from BeginPopup. That node is looked up before
    // the move, which changes the parent, and destroyed after it, or the popup would go with it.
    Node& wings = *popup.GetNode().Parent();
    _popupStack.push_back({&popup});
    popup.GetNode().SetParent(&Root());
    wings.Destroy();
    RefreshTimeScale();
}

void UIManager::PopPopup() {
    // Needs a stack that is not empty. The entry is removed before the node is destroyed, so code
    // that runs on destruction finds the stack already without it.
    const UI_Popup* popup = _popupStack.back().Popup;
    _popupStack.pop_back();
    --_order;
    Release(popup);
}

void UIManager::DropEndedPopups() {
    while (!_popupStack.empty() && (_popupStack.back().HasEnded || !_popupStack.back().Popup))
        PopPopup();
}

UI_Toast* UIManager::MakeToast(const std::string& message) {
    UI_Toast* toast = MakeSubItem<UI_Toast>(Root());
    if (toast)
        toast->SetInfo(message);
    return toast;
}

Routine UIManager::CoCloseToastUI() {
    co_await Wait::Seconds(TOAST_SECONDS);
    CloseToastUI();
}

void UIManager::SetBattleTimeScale(int scale) {
    // The clock is set first, so listeners already see the new scale.
    Clock::SetTimeScale(static_cast<float>(scale));
    OnTimeScaleChanged.Raise(scale);
}
