/*
 * Collects touches as they begin and end, and tells the handlers of both sides afterwards. Solids
 * come in through Box2D's callbacks and triggers through SetOverlaps; both add to one list, which
 * Deliver works through. Each side is recorded with its serial number, so a collider that was
 * hidden and shown again is not mistaken for the one that touched.
 */
#include "engine/physics/ContactQueue.h"

#include "engine/core/Log.h"
#include "engine/physics/Box2d.h"
#include "engine/physics/ContactHandler.h"
#include "engine/scene/Node.h"

void ContactQueue::SetOverlaps(Collider& trigger, std::span<Collider* const> now) {
    // Walks two lists sorted by serial number side by side. If 2 and 5 were overlapped before and
    // 5 and 7 are now, 2 ends, 5 goes on unreported and 7 begins.
    _previous.clear();
    _previous.swap(trigger._overlaps);
    auto old = _previous.begin();
    const auto endBefore = [&](uint64_t serial) {
        for (; old != _previous.end() && old->Serial < serial; ++old)
            _touches.push_back({trigger.CurrentStay(), *old, true, false});
    };
    for (Collider* other : now) {
        endBefore(other->_serial);
        trigger._overlaps.push_back(other->CurrentStay());
        if (old != _previous.end() && old->Serial == other->_serial)
            ++old;
        else
            _touches.push_back({trigger.CurrentStay(), other->CurrentStay(), true, true});
    }
    // Whatever is left of the old list has ended too.
    endBefore(UINT64_MAX);
}

void ContactQueue::Deliver() {
    // Ends go first, so that a pooled object has left before it arrives again.
    std::stable_partition(_touches.begin(), _touches.end(), [](const Touch& touch) { return !touch.Begins; });
    // Handlers that hide colliders add further ends along the way.
    for (size_t i = 0; i < _touches.size(); ++i) {
        // A copy, since a handler may add touches and make the vector move its contents.
        const Touch touch = _touches[i];
        for (const auto& [listener, other] : {std::pair(touch.A, touch.B), std::pair(touch.B, touch.A)}) {
            const bool holds = touch.Begins ? IsCurrent(other) && other.Of->IsSimulated() : other.Of != nullptr;
            // Checked for each side in turn, because the first side's handler may have hidden the
            // second.
            if (holds && IsCurrent(listener))
                Tell(*listener.Of, *other.Of, touch);
        }
    }
    _touches.clear();
}

void ContactQueue::AddContact(b2Contact& contact, bool begins) {
    b2Fixture& a = *contact.GetFixtureA();
    b2Fixture& b = *contact.GetFixtureB();
    // Each fixture has a single category bit, so equal bits mean the same layer.
    if (a.GetFilterData().categoryBits == b.GetFilterData().categoryBits)
        return;
    const auto stayOf = [](b2Fixture& fixture) {
        return reinterpret_cast<Collider*>(fixture.GetUserData().pointer)->CurrentStay();
    };
    _touches.push_back({stayOf(a), stayOf(b), false, begins});
}

bool ContactQueue::IsCurrent(const Collider::Stay& stay) {
    // A hidden collider has serial number zero, which no recorded stay carries, as numbering
    // starts at 1.
    return stay.Of && stay.Of->_serial == stay.Serial;
}

void ContactQueue::Tell(Collider& listener, Collider& other, const Touch& touch) {
    const auto method = touch.IsTrigger
                            ? (touch.Begins ? &ContactHandler::OnTriggerEnter : &ContactHandler::OnTriggerExit)
                            : (touch.Begins ? &ContactHandler::OnContactBegin : &ContactHandler::OnContactEnd);
    // The climb stops after the first node that has a handler, even if that handler is not live
    // and so is not called.
    bool isHeard = false;
    for (Node* node = &listener.GetNode(); node && !isHeard; node = node->Parent()) {
        // The size is read again on every turn, as a handler may change the node's components.
        for (size_t i = 0; i < node->Components().size(); ++i) {
            Component& component = *node->Components()[i];
            auto* handler = dynamic_cast<ContactHandler*>(&component);
            isHeard |= handler != nullptr;
            if (handler && component.IsLive())
                Log::Guard(node->Name(), [&] { (handler->*method)(other); });
        }
    }
}
