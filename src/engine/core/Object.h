#pragma once

#include <cstdint>
#include <memory>
#include <typeinfo>
#include <vector>

// The base of whatever can be destroyed while others still refer to it: nodes, components, services.
// Main thread only.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    bool IsDestroyed() const { return _slot == 0; }

    // While the token lives, the world keeps this object's memory even after its destruction. Tasks hold one.
    std::shared_ptr<void> Pin() const;
    bool IsPinned() const { return _pin.use_count() > 1; }

protected:
    // From now on every handle reads as empty.
    void MarkDestroyed();

private:
    template <class T>
    friend class Handle;

    [[noreturn]] static void ThrowEmptyHandle(const std::type_info& type);

    // Each live object holds a slot; the slot's generation rises when it is given back. Slot 0 is never given out.
    static inline std::vector<uint32_t> _generations{1};
    static inline std::vector<uint32_t> _freeSlots;

    uint32_t _slot = 0;
    mutable std::shared_ptr<void> _pin;
};

// Refers to an object that it does not own, and reads as empty once that is destroyed. As cheap to copy as a pointer.
// Going through an empty handle throws, which ends the current flow with a log line instead of a crash.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* object) : _object(object) {
        if (object && !object->IsDestroyed()) {
            _slot = static_cast<const Object*>(object)->_slot;
            _generation = Object::_generations[_slot];
        }
    }

    T* Get() const { return Object::_generations[_slot] == _generation ? _object : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get())
            Object::ThrowEmptyHandle(typeid(Handle));
        return *_object;
    }

private:
    T* _object = nullptr;
    uint32_t _slot = 0;
    uint32_t _generation = 0;
};
