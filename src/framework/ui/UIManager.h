#pragma once

#include "engine/core/TypeName.h"
#include "framework/ui/UI_Popup.h"
#include "framework/ui/UI_Scene.h"

class UI_Toast;

// Makes and stacks the screens, and holds the battle still while one of them is open. A screen's template has its
// class's name as its key, unless `name` gives another. What cannot be made is logged and comes back as null.
class UIManager {
public:
    // The parent of every screen. It goes with the scene.
    Node& Root();
    // Gives the node a screen canvas: with the next popup's order if `sort`, else with `sortOrder`.
    void SetCanvas(Node& node, bool sort, int sortOrder = 0);

    template <class T>
    T* ShowSceneUI(std::string_view name = {}) {
        T* screen = Make<T>(name, &Root(), false);
        if (screen)
            _sceneUI = screen;
        return screen;
    }
    UI_Scene* SceneUI() const { return _sceneUI; }

    template <class T>
    T* ShowPopupUI(std::string_view name = {}) {
        // On the stack before its own hooks run, so that a popup it opens from them lies above it.
        Node* node = BeginPopup(Key<T>(name));
        if (!node)
            return nullptr;
        T& popup = node->GetOrAdd<T>();
        ShowPopup(popup);
        return &popup;
    }
    // Closes the popup, with its sound, if it is the top one; a lower one is refused.
    void ClosePopupUI(UI_Popup* popup);
    // Closes the top popup, whichever it is.
    void ClosePopupUI();
    // For a popup that ends by itself and may have another above it: it is hidden now and leaves the stack as soon as
    // it is on top.
    void EndPopupUI(UI_Popup& popup);
    void CloseAllPopupUI();
    int GetPopupCount() const { return static_cast<int>(_popupStack.size()); }
    // The topmost popup that is not hidden.
    UI_Popup* TopShownPopup() const;
    // The popups in sight above the scene's own panels.
    int ShownPopupCount() const;

    // A row or a cell, as the last child of `parent`.
    template <class T>
    T* MakeSubItem(Node& parent, std::string_view name = {}, bool pooling = true) {
        return Make<T>(name, &parent, pooling);
    }
    template <class T>
    T* MakeWorldSpaceUI(Node* parent, std::string_view name = {}) {
        T* widget = Make<T>(name, parent, false);
        if (widget)
            SetWorldCanvas(widget->GetNode());
        return widget;
    }

    // Closes itself after a second of game time.
    UI_Toast* ShowToast(const std::string& message);
    void CloseToastUI();
    // Stays until CloseCurrentToast or the next of its kind.
    UI_Toast* ShowToastManualClose(const std::string& message);
    void CloseCurrentToast();

    // The pause rule: in a battle, time stands still while a popup or the soul shop is open. Popups that have
    // ended or been destroyed leave the top of the stack first.
    void RefreshTimeScale();
    bool IsActiveSoulShop() const { return _isActiveSoulShop; }
    void SetIsActiveSoulShop(bool isActive);
    Event<int> OnTimeScaleChanged;

    // Gives the bound texts of the scene's screen, the popups and the toasts the current language's font.
    void RefreshAllOpenUIPanelsFonts();
    void Clear();

private:
    static constexpr int FIRST_POPUP_ORDER = 10;

    struct StackedPopup {
        Handle<UI_Popup> Popup;
        bool HasEnded = false;
    };

    template <class T>
    static std::string Key(std::string_view name) {
        return name.empty() ? TypeName(typeid(T)) : std::string(name);
    }

    template <class T>
    T* Make(std::string_view name, Node* parent, bool pooling) {
        Node* node = MakeNode(Key<T>(name), parent, pooling);
        return node ? &node->GetOrAdd<T>() : nullptr;
    }

    static Node* MakeNode(const std::string& key, Node* parent, bool pooling);
    static void SetWorldCanvas(Node& node);
    static Node* BeginPopup(const std::string& key);
    void ShowPopup(UI_Popup& popup);
    void PopPopup();
    void DropEndedPopups();
    UI_Toast* MakeToast(const std::string& message);
    Routine CoCloseToastUI();
    void SetBattleTimeScale(int scale);

    Handle<Node> _root;
    Handle<UI_Scene> _sceneUI;
    std::vector<StackedPopup> _popupStack;
    std::vector<Handle<UI_Toast>> _toastStack;
    Handle<UI_Toast> _currentToast;
    int _order = FIRST_POPUP_ORDER;
    bool _isActiveSoulShop = false;
};
