#pragma once

#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>

// A list of callbacks, run in the order they were added. Each belongs to an owner and goes when the owner is
// destroyed. Callbacks may subscribe, unsubscribe and destroy while the event is being raised.
template <class... Args>
class Event {
public:
    using Callback = std::function<void(Args...)>;

    // A null owner is for callbacks that outlive the event.
    void Subscribe(const Object* owner, Callback callback) { Add(owner, {}, std::move(callback)); }

    // The same method of the same owner is held only once. It may return a value, such as a Task, which is dropped.
    template <class Owner, class Base, class Result, class... Params>
    void Subscribe(Owner* owner, Result (Base::*method)(Params...)) {
        std::string identity(reinterpret_cast<const char*>(&method), sizeof method);
        RemoveIf([&](const Entry& entry) { return entry.Owner == owner && entry.Identity == identity; });
        Add(owner, std::move(identity), [owner, method](Args... args) { (owner->*method)(args...); });
    }

    void Unsubscribe(const Object* owner) {
        RemoveIf([owner](const Entry& entry) { return entry.Owner == owner; });
    }

    void Clear() {
        RemoveIf([](const Entry&) { return true; });
    }

    bool HasSubscribers() const {
        return std::any_of(_entries.begin(), _entries.end(), [](const auto& entry) { return entry->IsLive(); });
    }

    void Raise(Args... args) const {
        const auto entries = _entries;
        for (const auto& entry : entries)
            if (entry->IsLive())
                Log::Guard("event", [&] { entry->Call(args...); });
    }

private:
    struct Entry {
        Handle<const Object> Owner;
        bool IsOwned;
        std::string Identity;
        Callback Call;
        bool IsRemoved = false;

        bool IsLive() const { return !IsRemoved && (!IsOwned || Owner); }
    };

    void Add(const Object* owner, std::string identity, Callback callback) {
        RemoveIf([](const Entry& entry) { return !entry.IsLive(); });
        _entries.push_back(
            std::make_shared<Entry>(Entry{owner, owner != nullptr, std::move(identity), std::move(callback)}));
    }

    template <class Predicate>
    void RemoveIf(Predicate matches) {
        std::erase_if(_entries, [&](const auto& entry) { return entry->IsRemoved = matches(*entry); });
    }

    std::vector<std::shared_ptr<Entry>> _entries;
};
