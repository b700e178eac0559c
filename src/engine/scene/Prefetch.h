#pragma once

#include "engine/scene/Node.h"

// For loops over thousands of components, which lie all over memory and would each stall the processor twice: asks for
// a component well ahead of item `index`, and for the placement of the node of one that has arrived meanwhile.
// Unless it is inlined, g++ takes it for a function without effect and drops the call.
template <class T>
[[gnu::always_inline]] inline void PrefetchAhead(const std::vector<T*>& components, size_t index) {
    constexpr size_t LEAD = 8;
    constexpr size_t CACHE_LINE = 64;
    if (index + 2 * LEAD >= components.size())
        return;
    if (const T* far = components[index + 2 * LEAD])
        for (size_t offset = 0; offset <= sizeof(T); offset += CACHE_LINE)
            __builtin_prefetch(reinterpret_cast<const char*>(far) + offset);
    if (const T* near = components[index + LEAD])
        for (size_t offset = 0; offset <= 2 * CACHE_LINE; offset += CACHE_LINE)
            __builtin_prefetch(reinterpret_cast<const char*>(&near->GetNode().LocalPosition) + offset);
}

template <class T, class Visit>
void ForEachPrefetched(const std::vector<T*>& components, const Visit& visit) {
    for (size_t i = 0; i < components.size(); ++i) {
        PrefetchAhead(components, i);
        visit(*components[i]);
    }
}
