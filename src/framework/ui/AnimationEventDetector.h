#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

// Turns the clip events "OnAnimEvent" and "OnAimEventReward" of the animator on its node into callbacks.
class AnimationEventDetector : public Component {
public:
    Event<> OnEvent;
    Event<> OnRewardEvent;

    void OnCreate() override;
};
