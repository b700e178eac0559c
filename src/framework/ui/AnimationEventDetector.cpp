/*
 * Subscribes at creation to the animator on its own node and sorts clip events by exact name into
 * two outgoing events; any other name is ignored.
 */
#include "framework/ui/AnimationEventDetector.h"

#include "engine/animation/Animator.h"
#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(AnimationEventDetector);

void AnimationEventDetector::OnCreate() {
    GetNode().Require<Animator>(GetNode().Name()).OnEvent.Subscribe(this, [this](std::string_view name) {
        if (name == "OnAnimEvent")
            OnEvent.Raise();
        else if (name == "OnAimEventReward")
            OnRewardEvent.Raise();
    });
}
