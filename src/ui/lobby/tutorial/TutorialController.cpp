/*
 * Collects the steps once in Init and then moves through them by _nextIndex. OnFrame executes the
 * current step, which calls SetNextTutorial when it is done; past the last step the popup closes.
 */
#include "ui/lobby/tutorial/TutorialController.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "framework/ui/UIManager.h"
#include "ui/lobby/tutorial/TutorialBase.h"

REGISTER_COMPONENT(TutorialController);

Node& TutorialNode(const Component& part, std::string_view name) {
    return Handle(part.GetNode().GetInParents<TutorialController>())->GetNode().Require(name);
}

bool TutorialController::Init() {
    if (!UI_Popup::Init())
        return false;
    // Steps play in the order of the children; a child without a TutorialBase is skipped.
    for (const Node* child : GetNode().Require("Steps").Children())
        if (auto* step = child->Get<TutorialBase>())
            _tutorials.push_back(step);
    return true;
}

void TutorialController::OnFrame() {
    if (_currentTutorial)
        _currentTutorial->Execute(*this);
}

void TutorialController::SetNextTutorial() {
    if (_currentTutorial)
        _currentTutorial->Exit();
    // Also true at the start if there are no steps, and the popup then closes at once.
    if (_nextIndex == _tutorials.size())
        return CompletedAllTutorials();
    _currentTutorial = _tutorials[_nextIndex++];
    _currentTutorial->Enter();
}

void TutorialController::CompletedAllTutorials() {
    // Cleared first, so that a further OnFrame does not execute a step that has exited.
    _currentTutorial = nullptr;
    Managers::Sound().PlayPopupClose();
    Managers::UI().EndPopupUI(*this);
}
