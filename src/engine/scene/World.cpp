/*
 * Drives the one live scene. RunFrame takes a frame through a fixed order of hooks, systems and
 * routines, and frees nodes last, so a pointer to a node destroyed on the way stays valid until
 * then. A batch with a pinned object waits for a later frame.
 */
#include "engine/scene/World.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"

#include <stdexcept>

World::World() {
    if (_current)
        throw std::logic_error("only one world can exist at a time");
    _current = this;
    Clock::Reset();
}

World::~World() {
    // The scene goes first, since its hooks still use the services that live on persistent nodes.
    DestroyScene();
    // Destroy has to take the node out of _roots, or this loop would not end.
    while (!_roots.empty())
        _roots.back()->Destroy();
    // Install lists a system after its constructor has run, so one that the constructor asked for
    // stands earlier and is destroyed later. The slot is cleared while the object still lives, so
    // Find gives null from then on.
    while (!_systems.empty()) {
        const auto system = std::move(_systems.back());
        _systems.pop_back();
        std::replace(_systemsById.begin(), _systemsById.end(), system.get(), static_cast<System*>(nullptr));
    }
    _pinnedBatches.push_back(std::move(_destroyed));
    for (const auto& batch : _pinnedBatches)
        for (Node* node : batch)
            delete node;
    _current = nullptr;
}

void World::RunFrame(float realSeconds) {
    using Moment = RoutineScheduler::Moment;
    Clock::BeginFrame(realSeconds);
    _hooks.RunStarts();
    RunSystems(Phase::Input);

    while (Clock::NextPhysicsStep()) {
        _hooks.RunPhysicsStep();
        RunSystems(Phase::PhysicsStep);
        _routines.Resume(Moment::AfterPhysicsStep);
    }

    _hooks.RunFrame();
    _routines.Resume(Moment::AfterFrame);
    RunSystems(Phase::Update);
    _hooks.RunLateFrame();
    // A second pass, so that what was made since the first can start before Layout and Draw.
    _hooks.RunStarts();
    RunSystems(Phase::Layout);
    RunSystems(Phase::Draw);
    _routines.Resume(Moment::EndOfFrame);
    FreeDestroyed();
}

Node* World::FindNode(std::string_view name) const {
    return FindActive([name](const Node& node) { return node.Name() == name; });
}

Node* World::FindWithTag(std::string_view tag) const {
    return FindActive([tag](const Node& node) { return node.Tag == tag; });
}

void World::DestroyScene() {
    // A hook may make new nodes along the way, so the search starts over each time.
    const auto belongsToScene = [](const Node* root) { return !root->IsPersistent && !root->_isDying; };
    for (;;) {
        const auto root = std::find_if(_roots.begin(), _roots.end(), belongsToScene);
        if (root == _roots.end())
            return;
        (*root)->Destroy();
    }
}

System*& World::SystemSlot(size_t id) {
    if (id >= _systemsById.size())
        _systemsById.resize(id + 1);
    return _systemsById[id];
}

void World::RunSystems(Phase phase) {
    // Goes by index, since a system may install another as it runs, which can move the vector's
    // storage. The new one still gets this phase.
    for (size_t i = 0; i < _systems.size(); ++i)
        Log::Guard("system", [&] { _systems[i]->Run(phase); });
}

void World::FreeDestroyed() {
    if (!_destroyed.empty())
        _pinnedBatches.push_back(std::exchange(_destroyed, {}));
    // The list is taken out whole, so batches that must wait can go back into it during the loop.
    for (auto& batch : std::exchange(_pinnedBatches, {})) {
        if (std::any_of(batch.begin(), batch.end(), [](Node* node) { return node->HoldsPinnedObject(); }))
            _pinnedBatches.push_back(std::move(batch));
        else
            for (Node* node : batch)
                delete node;
    }
}
