#include "engine/core/Object.h"

#include <cstdlib>
#include <cxxabi.h>
#include <stdexcept>
#include <string>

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
    if (IsDestroyed())
        return;
    ++_generations[_slot];
    _freeSlots.push_back(_slot);
    _slot = 0;
}

void Object::ThrowEmptyHandle(const std::type_info& type) {
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    throw std::logic_error(std::string("used an empty ") + (name ? name.get() : "handle"));
}
