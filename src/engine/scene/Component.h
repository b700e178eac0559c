#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <array>
#include <vector>

class Markup;
class Node;

// A piece of behaviour or appearance, owned by a node. Hooks may create, hide and destroy anything, and an exception
// in one is logged. A destructor must not reach other objects; that is what OnDestroy is for.
class Component : public Object {
public:
    Node& GetNode() const { return *_node; }

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    // Enabled, on a node that is active all the way up.
    bool IsLive() const;

    // On a hidden node this starts nothing and gives an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Takes this component's attributes from its element of a template, before any other hook.
    virtual void Configure(const Markup&) {}
    // Once, when the node is first active. In a template the whole tree exists by then, and children come first.
    virtual void OnCreate() {}
    // Each time the component becomes live; parents come first.
    virtual void OnShow() {}
    // Once, before the component's first frame.
    virtual void OnStart() {}
    // A component is visited only for those of these three that it overrides.
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}
    virtual void OnHide() {}
    virtual void OnDestroy() {}
    // A child of the node was added, removed, moved, shown or hidden. This hook must only take note of it.
    virtual void OnChildrenChanged() {}

private:
    friend class Node;
    friend class HookLists;

    enum Hook { PHYSICS_STEP, FRAME, LATE_FRAME, HOOK_COUNT };

    // An override changes the type of the member pointer, or hides it by not being public.
    template <class T>
    static constexpr std::array<bool, HOOK_COUNT> HooksOf() {
        using Inherited = void (Component::*)();
        constexpr bool noStep = requires {
            requires std::is_same_v<decltype(&T::OnPhysicsStep), Inherited>;
        };
        constexpr bool noFrame = requires {
            requires std::is_same_v<decltype(&T::OnFrame), Inherited>;
        };
        constexpr bool noLate = requires {
            requires std::is_same_v<decltype(&T::OnLateFrame), Inherited>;
        };
        return {!noStep, !noFrame, !noLate};
    }

    void Create();
    // Runs OnShow or OnHide if the component's liveness has changed.
    void Reconcile();
    void Retire();

    Node* _node = nullptr;
    std::vector<RoutineHandle> _routines;
    std::array<int, HOOK_COUNT> _hookIndex{-1, -1, -1};
    std::array<bool, HOOK_COUNT> _usesHook{};
    bool _isEnabled = true;
    bool _isCreated = false;
    bool _isShown = false;
    bool _isStarted = false;
};
