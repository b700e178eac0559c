#pragma once

#include "engine/scene/Component.h"

class TutorialController;

// One step of a tutorial. It is executed every frame between Enter and Exit, and ends by asking the controller for the
// next step.
class TutorialBase : public Component {
public:
    virtual void Enter() = 0;
    virtual void Execute(TutorialController& controller) = 0;
    virtual void Exit() {}
};

// The node of that name in the tutorial that `part` belongs to. Throws if there is none.
Node& TutorialNode(const Component& part, std::string_view name);
