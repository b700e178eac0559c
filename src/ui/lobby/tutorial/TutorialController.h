#pragma once

#include "framework/ui/UI_Popup.h"

class TutorialBase;

// A popup that plays the steps under its child "Steps", one at a time, and then closes. A tutorial is only a template.
class TutorialController : public UI_Popup {
public:
    bool Init() override;
    void OnStart() override { SetNextTutorial(); }
    void OnFrame() override;

    // The next step is entered at once and first executed in the following frame.
    void SetNextTutorial();

private:
    void CompletedAllTutorials();

    std::vector<TutorialBase*> _tutorials;
    TutorialBase* _currentTutorial = nullptr;
    size_t _nextIndex = 0;
};
