#pragma once

#include "engine/input/Input.h"
#include "engine/widgets/Button.h"

class Label;

// How text fields reach the device's clipboard. Until these are set there is nothing to paste.
class Clipboard : public System {
public:
    std::function<std::string()> Read;
    std::function<void(std::string)> Write;
};

// One line of typed text, shown by the label named "Text" under it. It shows its child "Placeholder" while it is
// empty, and moves its child "Caret", which lies under the label. A tap gives it the focus, and Enter, Escape or a tap
// elsewhere takes it away. Attribute: limit.
class TextField : public Control {
public:
    Event<std::string> OnValueChanged;
    // The focus has gone; if by Enter, OnSubmit follows.
    Event<std::string> OnEndEdit;
    Event<std::string> OnSubmit;
    // The most characters it holds. Zero sets no limit.
    int CharacterLimit = 0;

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    bool HasFocus() const { return _hasFocus; }
    void Focus();
    void Unfocus();

    void Configure(const Markup& markup) override;
    void OnCreate() override;
    void OnFrame() override;
    void OnHide() override { Unfocus(); }
    void OnPointerDown(const PointerEvent& event) override;

private:
    void HandleEvent(const InputEvent& event);
    void HandleKey(Key key);
    void HandleClipboard(Key key);
    // Puts text in the place of the bytes from `begin` to `end`, or of everything while all is selected.
    void Replace(size_t begin, size_t end, std::string_view text);
    void MoveCaret(size_t offset);
    void ShowText();
    void ShowCaret();

    Handle<Label> _label;
    std::string _text;
    // What the input method is still putting together at the caret.
    std::string _composition;
    size_t _caret = 0;
    double _caretMovedAt = 0;
    int64_t _focusFrame = 0;
    bool _hasFocus = false;
    bool _isAllSelected = false;
};
