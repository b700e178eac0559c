/*
 * Gives each live object a slot with a generation number, which handles compare with their own
 * copy to learn whether the object still exists.
 */
#include "engine/core/Object.h"

#include "engine/core/TypeName.h"

#include <stdexcept>

Object::Object() {
    if (_freeSlots.empty()) {
        _slot = static_cast<uint32_t>(_generations.size());
        _generations.push_back(1);
    } else {
        _slot = _freeSlots.back();
        _freeSlots.pop_back();
    }
}

Object::~Object() {
    MarkDestroyed();
}

std::shared_ptr<void> Object::Pin() const {
    if (!_pin)
        _pin = std::make_shared<char>();
    return _pin;
}

void Object::MarkDestroyed() {
    // The destructor may follow an earlier call; the slot must go back only once.
    if (IsDestroyed())
        return;
    ++_generations[_slot];
    _freeSlots.push_back(_slot);
    _slot = 0;
}

void Object::ThrowEmptyHandle(const std::type_info& type) {
    throw std::logic_error("used an empty " + TypeName(type));
}
