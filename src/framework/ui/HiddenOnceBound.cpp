#include "framework/ui/HiddenOnceBound.h"

#include "engine/core/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Node.h"

REGISTER_COMPONENT(HiddenOnceBound);

void HiddenOnceBound::Hide() {
    if (std::exchange(_hasHidden, true))
        return;
    GetNode().SetActive(false);
    // The marks inside have not been shown, so they were bound hidden; whoever shows this node next has filled them.
    GetNode().FindIf([this](Node& node) {
        if (auto* inner = node.Get<HiddenOnceBound>(); inner && inner != this)
            inner->_hasHidden = true;
        return false;
    });
}

void HiddenOnceBound::OnCreate() {
    _createdFrame = Clock::Frame();
}

// Shown in the frame of its making, the node has stayed shown through every Init of its copy.
void HiddenOnceBound::OnShow() {
    if (Clock::Frame() == _createdFrame)
        Hide();
    _hasHidden = true;
}
