#pragma once

#include "engine/scene/Component.h"

// The live components that use each per-frame hook, in the order they were shown.
class HookLists {
public:
    void Add(Component& component);
    void Remove(Component& component);

    // Runs OnStart for the components shown since the last call. Only then do they get the other hooks.
    void RunStarts();
    void RunPhysicsStep() { Run(Component::PHYSICS_STEP, &Component::OnPhysicsStep); }
    void RunFrame() { Run(Component::FRAME, &Component::OnFrame); }
    void RunLateFrame() { Run(Component::LATE_FRAME, &Component::OnLateFrame); }

private:
    void Run(Component::Hook hook, void (Component::*method)());

    // A removed component leaves a null behind, so that a list can change while it is being run.
    std::array<std::vector<Component*>, Component::HOOK_COUNT> _lists;
    std::vector<Handle<Component>> _starting;
};
