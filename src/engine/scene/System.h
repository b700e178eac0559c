#pragma once

#include "engine/core/Object.h"

// The moments of a frame at which systems run, in order.
enum class Phase {
    // First in the frame: scene switches and input.
    Input,
    // Once for each physics step, after the components' OnPhysicsStep and before the routines that wait for it.
    PhysicsStep,
    // After OnFrame and the routines: tweens, animations, finished requests.
    Update,
    // After OnLateFrame.
    Layout,
    Draw,
};

// A service of the engine. The world makes it at its first use (World::Get), owns it, and destroys it after the last
// node, the newest system first. Within a phase, systems run in the order they were made.
class System : public Object {
public:
    virtual void Run(Phase) {}
};
