/*
 * Runs a queue of lines through two states, typing and waiting for a press. Setup starts the first
 * line, OnFrame lengthens it and UpdateDialog takes the presses, so the owner must call Setup once
 * and then UpdateDialog each frame until it returns true. _nextIndex points past the line on show,
 * and _isTypingEffect tells whether a press completes that line or moves on.
 */
#include "ui/lobby/tutorial/DialogSystem.h"

#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"
#include "engine/scene/World.h"
#include "engine/text/Unicode.h"
#include "engine/widgets/Label.h"
#include "framework/Managers.h"
#include "ui/lobby/tutorial/TutorialBase.h"

REGISTER_COMPONENT(DialogSystem);

std::string DialogSystem::GetSpeakerName(Speaker speaker) {
    switch (speaker) {
    case Speaker::Guide: return Managers::GetText("SPEAKER_GUIDE");
    case Speaker::Question: return Managers::GetText("SPEAKER_QUESTION");
    }
    return "Unknown";
}

void DialogSystem::Configure(const Markup& markup) {
    markup.Read("typingSpeed", _typingSpeed);
    for (const Markup* line : markup.Data("line"))
        _dialogs.push_back({line->Get("speaker", Speaker::Guide), line->Require<std::string>("text"),
                            line->Get<std::string>("picture", "")});
}

void DialogSystem::Setup() {
    HideSpeakers();
    SetNextDialog();
}

bool DialogSystem::UpdateDialog() {
    const Input& input = World::Get<Input>();
    if (!input.WasPointerPressed() && !input.WasPressed(Key::Space))
        return false;
    if (_isTypingEffect) {
        FinishLine();
    } else if (_nextIndex < _dialogs.size()) {
        SetNextDialog();
    } else {
        // Reached when the last line is fully shown, or at the first press when there are no
        // lines.
        HideSpeakers();
        return true;
    }
    return false;
}

void DialogSystem::OnFrame() {
    if (!_isTypingEffect)
        return;
    _typingTimer += Clock::RealDelta();
    if (_typingTimer < _typingSpeed)
        return;
    // The surplus is dropped, so at most one character appears per frame. At 0.05 seconds and
    // frames of 0.016, the fourth frame reaches 0.064 and shows one.
    _typingTimer = 0;
    if (_typedLength < _currentDialogue.size())
        ShowTyped(Unicode::NextCharacter(_currentDialogue, _typedLength));
    else
        FinishLine();
}

// HideSpeakers asks for the box of every speaker, so a new Speaker value needs a node of its own,
// or TutorialNode throws.
Node& DialogSystem::BoxOf(Speaker speaker) const {
    return TutorialNode(*this, fmt::format("{}Box", EnumName(speaker)));
}

void DialogSystem::SetNextDialog() {
    HidePicture();
    // With no lines at all _box stays unset, and _isTypingEffect stays false, which keeps OnFrame
    // away from it.
    if (_nextIndex == _dialogs.size())
        return;
    const Dialog& line = _dialogs[_nextIndex++];
    _box = &BoxOf(line.Who);
    _box->SetActive(true);
    _box->Require<Label>("NameText").SetText(GetSpeakerName(line.Who));
    _currentDialogue = Managers::GetText(line.TextId);
    _typingTimer = 0;
    _isTypingEffect = true;
    ShowTyped(0);
    if (!line.Picture.empty()) {
        _picture = &TutorialNode(*this, line.Picture);
        _picture->SetActive(true);
    }
}

void DialogSystem::ShowTyped(size_t length) {
    _typedLength = length;
    _box->Require<Label>("LineText").SetPlainText(_currentDialogue.substr(0, length));
}

void DialogSystem::FinishLine() {
    _isTypingEffect = false;
    ShowTyped(_currentDialogue.size());
    _box->Require("Arrow").SetActive(true);
}

void DialogSystem::HideSpeakers() {
    HidePicture();
    for (const Speaker speaker : EnumValues<Speaker>()) {
        BoxOf(speaker).SetActive(false);
        BoxOf(speaker).Require("Arrow").SetActive(false);
    }
}

void DialogSystem::HidePicture() {
    if (Node* picture = std::exchange(_picture, nullptr))
        picture->SetActive(false);
}
