#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

// The guide, and a voice without a name.
NAMED_ENUM(Speaker, Guide, Question);

// Types a tutorial's lines into its speech boxes, on real time. A press of the pointer or of the space bar completes
// the line, and the next one goes on. Attribute: typingSpeed, the seconds for a character. Data:
//     <line speaker="Guide" text="TextId" picture="NodeName"/>
// The boxes are the tutorial's nodes "GuideBox" and "QuestionBox", each with a NameText, a LineText and an Arrow.
class DialogSystem : public Component {
public:
    void Configure(const Markup& markup) override;
    void OnFrame() override;

    // Begins the first line.
    void Setup();
    // Takes this frame's press. True once the last line has been dismissed.
    bool UpdateDialog();

    // "Unknown" for a value that is neither speaker.
    static std::string GetSpeakerName(Speaker speaker);

private:
    struct Dialog {
        Speaker Who = Speaker::Guide;
        std::string TextId;
        // Empty for none.
        std::string Picture;
    };

    Node& BoxOf(Speaker speaker) const;
    void SetNextDialog();
    void ShowTyped(size_t length);
    void FinishLine();
    void HideSpeakers();
    void HidePicture();

    std::vector<Dialog> _dialogs;
    float _typingSpeed = 0.05f;
    size_t _nextIndex = 0;
    Handle<Node> _box;
    Handle<Node> _picture;
    std::string _currentDialogue;
    // In bytes.
    size_t _typedLength = 0;
    float _typingTimer = 0;
    bool _isTypingEffect = false;
};
