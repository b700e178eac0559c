/*
 * Edits one line of UTF-8 text from the input events of each frame while the field has the focus.
 * Typed text, deletions and pastes all pass through Replace, which cleans and limits the text,
 * moves the caret, refreshes the label and then raises the change event. Text that an input method
 * is still composing stays apart from the stored text and is only inserted into what the label
 * shows. Offsets are in bytes, and the caret must stay within the stored text.
 */
#include "engine/widgets/TextField.h"

#include "engine/core/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"
#include "engine/scene/World.h"
#include "engine/text/Unicode.h"
#include "engine/widgets/Label.h"

REGISTER_COMPONENT(TextField);

namespace {

constexpr double BLINK_SECONDS = 1;
constexpr float CARET_WIDTH = 4;

// Line breaks and other control bytes are dropped, not replaced, so "a", a newline and "b" become
// "ab". The byte is unsigned because the bytes of multi-byte UTF-8 characters would otherwise
// compare as negative and be erased.
std::string OneLine(std::string_view text) {
    std::string line = Unicode::Normalize(text);
    std::erase_if(line, [](unsigned char byte) { return byte < ' ' || byte == 0x7f; });
    return line;
}

} // namespace

void TextField::Configure(const Markup& markup) {
    Control::Configure(markup);
    markup.Read("limit", CharacterLimit);
}

void TextField::OnCreate() {
    _label = &GetNode().Require<Label>("Text");
    ShowText();
}

void TextField::SetText(std::string_view text) {
    _composition.clear();
    Replace(0, _text.size(), text);
}

void TextField::Focus() {
    _hasFocus = true;
    // Lets HandleEvent tell the press that gave the focus from a later one; without it, that same
    // press could take the focus away again.
    _focusFrame = Clock::Frame();
    MoveCaret(_text.size());
}

void TextField::Unfocus() {
    // A second call, or hiding a field without the focus, ends here and raises nothing.
    if (!std::exchange(_hasFocus, false))
        return;
    World::Get<Input>().TextInputArea.reset();
    // Must be cleared before Replace, which would otherwise wipe the whole text in favour of the
    // composition, even an empty one.
    _isAllSelected = false;
    // A syllable that is still being composed is kept, as the player sees it.
    Replace(_caret, _caret, std::exchange(_composition, {}));
    OnEndEdit.Raise(_text);
}

void TextField::OnPointerDown(const PointerEvent& event) {
    Focus();
    const Vec2 point = _label->GetNode().WorldTransform().Inverse().Point(event.Position);
    if (_composition.empty())
        MoveCaret(_label->Layout().OffsetAt(point - _label->GetRect().LocalRect().Min));
}

void TextField::OnFrame() {
    if (!_hasFocus)
        return;
    auto& input = World::Get<Input>();
    input.TextInputArea = GetRect().ScreenRect();
    // The focus is tested for each event because an earlier one, such as Enter, may have ended it.
    for (const InputEvent& event : input.Events())
        if (_hasFocus)
            HandleEvent(event);
    ShowCaret();
}

void TextField::HandleEvent(const InputEvent& event) {
    if (event.Type == InputEvent::Kind::Text) {
        _composition.clear();
        Replace(_caret, _caret, event.Text);
    } else if (event.Type == InputEvent::Kind::Composition) {
        _composition = OneLine(event.Text);
        // Inserts nothing, but removes a full selection and redraws the label with the new
        // composition.
        Replace(_caret, _caret, "");
    } else if (event.Type == InputEvent::Kind::KeyDown && _composition.empty()) {
        HandleKey(event.Code);
    } else if (event.Type == InputEvent::Kind::PointerDown && _focusFrame != Clock::Frame()) {
        Unfocus();
    }
}

void TextField::HandleKey(Key key) {
    const size_t before = Unicode::PreviousCharacter(_text, _caret);
    const size_t after = Unicode::NextCharacter(_text, _caret);
    switch (key) {
    case Key::Backspace: return Replace(before, _caret, "");
    case Key::Delete: return Replace(_caret, after, "");
    case Key::Left: return MoveCaret(before);
    case Key::Right: return MoveCaret(after);
    case Key::Home: return MoveCaret(0);
    case Key::End: return MoveCaret(_text.size());
    case Key::Escape: return Unfocus();
    // OnEndEdit is raised inside Unfocus, so it comes before OnSubmit.
    case Key::Enter: Unfocus(); return OnSubmit.Raise(_text);
    case Key::SelectAll: _isAllSelected = !_text.empty(); return;
    default: return HandleClipboard(key);
    }
}

void TextField::HandleClipboard(Key key) {
    const auto& clipboard = World::Get<Clipboard>();
    if (key == Key::Paste && clipboard.Read)
        Replace(_caret, _caret, clipboard.Read());
    if ((key == Key::Copy || key == Key::Cut) && _isAllSelected && clipboard.Write)
        clipboard.Write(_text);
    if (key == Key::Cut && _isAllSelected)
        SetText("");
}

void TextField::Replace(size_t begin, size_t end, std::string_view text) {
    std::string head = _isAllSelected ? "" : _text.substr(0, begin);
    const std::string tail = _isAllSelected ? "" : _text.substr(end);
    head += OneLine(text);
    if (CharacterLimit > 0) {
        // Only the head is cut, so text after the caret survives. With a limit of 5, pasting "xyz"
        // in the middle of "abcd" leaves room for 3 characters before "cd" and gives "abxcd".
        const int room = CharacterLimit - static_cast<int>(Unicode::CountCharacters(tail));
        head.resize(Unicode::Truncate(head, std::max(room, 0)).size());
    }
    const bool hasChanged = std::exchange(_text, head + tail) != head + tail;
    // Follows the change of _text, to which the caret is clamped, and precedes ShowText, which
    // inserts the composition at the caret.
    MoveCaret(head.size());
    ShowText();
    if (hasChanged)
        OnValueChanged.Raise(_text);
}

void TextField::MoveCaret(size_t offset) {
    _caret = std::min(offset, _text.size());
    _caretMovedAt = Clock::RealTime();
    _isAllSelected = false;
}

void TextField::ShowText() {
    if (!_label)
        return;
    _label->SetPlainText(std::string(_text).insert(_caret, _composition));
    if (Node* placeholder = GetNode().Find("Placeholder"))
        placeholder->SetActive(_label->Text().empty());
    ShowCaret();
}

// While everything is selected, the caret widens into the mark of the selection.
void TextField::ShowCaret() {
    Node* caret = GetNode().Find("Caret");
    if (!caret)
        return;
    // Lit for the first 0.6 of each second since the caret last moved, so it stays visible during
    // steady typing.
    const bool isLit = std::fmod(Clock::RealTime() - _caretMovedAt, BLINK_SECONDS) < BLINK_SECONDS * 0.6;
    caret->SetActive(_hasFocus && (isLit || _isAllSelected));
    if (!caret->IsActive())
        return;
    const TextLayout& layout = _label->Layout();
    const float right = layout.CaretAt(_isAllSelected ? _text.size() : _caret + _composition.size()).Min.x;
    const float left = _isAllSelected ? layout.CaretAt(0).Min.x : right;
    RectTransform& rect = RectTransform::Of(*caret);
    // A selection reaching from 0 to 120 gives a mark 124 wide that starts at -2; with nothing
    // selected, only the caret's own 4 remain.
    rect.SetWidth(right - left + CARET_WIDTH);
    rect.SetOffset({left - CARET_WIDTH / 2, 0});
}
