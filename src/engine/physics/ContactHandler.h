#pragma once

class Collider;

// A component that also derives from this hears what a collider touches. A collider reports to the handlers on its
// own node or, if there are none, to those on the nearest ancestor that has any. Both sides of a touch are told.
//
// The calls come after the physics step, so they may spawn, hide and destroy anything. Nothing begins with a collider
// that has been hidden since the step, and a hidden collider hears no more of its old touches, even if it is shown
// again at once. Its partner does hear the end, unless the collider was destroyed.
class ContactHandler {
public:
    // At least one of the two colliders is a trigger.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    // Both are solid. Solids of one layer jostle in silence: a crowd would otherwise report thousands of contacts.
    virtual void OnContactBegin(Collider& /*other*/) {}
    virtual void OnContactEnd(Collider& /*other*/) {}

protected:
    ~ContactHandler() = default;
};
