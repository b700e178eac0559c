#pragma once

#include "battle/BaseController.h"

// The live objects of one kind, in the order they were added. An object is in one roster at most, and can leave it
// without a search. One that is destroyed drops out by itself.
template <class T>
class Roster {
public:
    void Add(BaseController& object) {
        if (_gaps > _entries.size() / 2)
            CloseGaps();
        object._rosterIndex = _entries.size();
        _entries.emplace_back(&object);
    }

    void Remove(BaseController& object) {
        if (object._rosterIndex < _entries.size() && _entries[object._rosterIndex] == &object) {
            _entries[object._rosterIndex] = nullptr;
            ++_gaps;
        }
    }

    void Clear() { *this = {}; }

    // `visit` must not add or remove anything; loop over a Copy to do that.
    template <class Visit>
    void ForEach(const Visit& visit) const {
        for (BaseController* object : _entries)
            if (object)
                visit(static_cast<T&>(*object));
    }

    std::vector<T*> Copy() const {
        std::vector<T*> copy;
        ForEach([&](T& object) { copy.push_back(&object); });
        return copy;
    }

    size_t Count() const { return _entries.size() - std::count(_entries.begin(), _entries.end(), nullptr); }

private:
    void CloseGaps() {
        std::erase(_entries, nullptr);
        for (size_t i = 0; i < _entries.size(); ++i)
            _entries[i]->_rosterIndex = i;
        _gaps = 0;
    }

    std::vector<Handle<BaseController>> _entries;
    size_t _gaps = 0;
};
