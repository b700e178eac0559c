#pragma once

#include "engine/core/RoutineScheduler.h"
#include "engine/scene/HookLists.h"
#include "engine/scene/Node.h"
#include "engine/scene/System.h"

// Everything that runs: the scene tree, its routines and the engine's systems. There is one at a time, and all the
// state of a launch goes with it, so a test makes its own and a second launch starts clean.
class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& Current() { return *_current; }
    static bool Exists() { return _current != nullptr; }

    // The system of that type, made by its default constructor at first use.
    template <class T>
    static T& Get() {
        T* found = Find<T>();
        return found ? *found : Install<T>();
    }

    template <class T>
    static T* Find() {
        return static_cast<T*>(_current->SystemSlot(SystemId<T>()));
    }

    // Makes a system that needs arguments. `Made` may be a subclass, such as a test's stand-in.
    template <class T, class Made = T, class... Args>
    static Made& Install(Args&&... args) {
        auto system = std::make_unique<Made>(std::forward<Args>(args)...);
        Made& made = *system;
        _current->SystemSlot(SystemId<T>()) = &made;
        _current->_systems.push_back(std::move(system));
        return made;
    }

    // Runs one frame that covers so much real time.
    void RunFrame(float realSeconds);

    std::span<Node* const> Roots() const { return _roots; }
    // These three see active nodes only.
    Node* FindNode(std::string_view name) const;
    Node* FindWithTag(std::string_view tag) const;
    template <class T>
    T* FindComponent() const {
        Node* found = FindActive([](const Node& node) { return node.Get<T>() != nullptr; });
        return found ? found->Get<T>() : nullptr;
    }

    // Destroys every node at the top of the tree that is not persistent.
    void DestroyScene();

    // Asks whoever runs the frames to quit in good order.
    void RequestQuit() { _wantsToQuit = true; }
    bool WantsToQuit() const { return _wantsToQuit; }
    // The most frames a second that the window should run.
    int FrameCap = 60;
    // How many nodes were ever made; once the pools are warm it should stand still.
    size_t NodesCreated() const { return _nodesCreated; }

private:
    friend class Component;
    friend class Node;

    template <class T>
    static size_t SystemId() {
        static const size_t id = _systemTypeCount++;
        return id;
    }

    template <class Predicate>
    Node* FindActive(const Predicate& matches) const {
        for (Node* root : _roots)
            if (Node* found = root->IsActive() ? root->FindIf(matches, false) : nullptr)
                return found;
        return nullptr;
    }

    System*& SystemSlot(size_t id);
    void RunSystems(Phase phase);
    void FreeDestroyed();

    static inline World* _current = nullptr;
    static inline size_t _systemTypeCount = 0;

    std::vector<Node*> _roots;
    std::vector<Node*> _destroyed;
    // Nodes that were destroyed in the same frame, kept together while a task still runs on any of them.
    std::vector<std::vector<Node*>> _pinnedBatches;
    HookLists _hooks;
    RoutineScheduler _routines;
    std::vector<std::unique_ptr<System>> _systems;
    std::vector<System*> _systemsById;
    size_t _nodesCreated = 0;
    bool _wantsToQuit = false;
};
