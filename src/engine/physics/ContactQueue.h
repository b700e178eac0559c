#pragma once

#include "engine/physics/Collider.h"

#include <box2d/b2_world_callbacks.h>
#include <span>

// Gathers the touches that begin and end, and tells the handlers once the step is over. For this folder only.
class ContactQueue : public b2ContactListener {
public:
    // Compares what a trigger overlaps now, by rising serial number, with what it overlapped before.
    void SetOverlaps(Collider& trigger, std::span<Collider* const> now);
    void Deliver();

private:
    struct Touch {
        Collider::Stay A;
        Collider::Stay B;
        bool IsTrigger;
        bool Begins;
    };

    void BeginContact(b2Contact* contact) override { AddContact(*contact, true); }
    void EndContact(b2Contact* contact) override { AddContact(*contact, false); }
    void AddContact(b2Contact& contact, bool begins);
    static bool IsCurrent(const Collider::Stay& stay);
    static void Tell(Collider& listener, Collider& other, const Touch& touch);

    std::vector<Touch> _touches;
    std::vector<Collider::Stay> _previous;
};
