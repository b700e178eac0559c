/*
 * Carries a component through creation, showing, hiding and retirement. Each change of liveness
 * goes through Reconcile, which compares the wanted state with `_isShown` and runs the matching
 * hook under a guard.
 */
#include "engine/scene/Component.h"

#include "engine/core/Log.h"
#include "engine/scene/World.h"

void Component::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    Reconcile();
}

bool Component::IsLive() const {
    return _isEnabled && _node->IsActiveInTree();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!_node->IsActiveInTree())
        return {};
    std::erase_if(_routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    const auto run = World::Current()._routines.Add(std::move(routine));
    // Stored before the first step, so that StopAllRoutines called within that step reaches this
    // routine too.
    _routines.emplace_back(run);
    RoutineScheduler::Step(*run);
    return RoutineHandle(run);
}

void Component::StopAllRoutines() {
    // The list is emptied first, so changes to it during a Stop cannot disturb the loop.
    for (const RoutineHandle& routine : std::exchange(_routines, {}))
        routine.Stop();
}

void Component::Create() {
    if (_isCreated || !_node->IsActiveInTree())
        return;
    _isCreated = true;
    // One that could not set itself up stays off, rather than run on the children it failed to find.
    if (!Log::Guard(_node->Name(), [this] { OnCreate(); }))
        _isEnabled = false;
}

void Component::Reconcile() {
    // Disabling the component alone leaves its routines running.
    if (!_node->IsActiveInTree())
        StopAllRoutines();
    if (!_isCreated || _isShown == IsLive())
        return;
    // Flipped before the hook, so a SetEnabled inside it compares against the new state.
    _isShown = !_isShown;
    HookLists& hooks = World::Current()._hooks;
    _isShown ? hooks.Add(*this) : hooks.Remove(*this);
    Log::Guard(_node->Name(), [this] { _isShown ? OnShow() : OnHide(); });
}

void Component::Retire() {
    if (std::exchange(_isCreated, false))
        Log::Guard(_node->Name(), [this] { OnDestroy(); });
}
