#pragma once

#include "engine/scene/Node.h"

// For loops over thousands of components, which lie all over memory and would each stall the processor twice: asks for
// a component well ahead of item `index`, and for the placement of the node of one that has arrived meanwhile.
template <class T>
void PrefetchAhead(const std::vector<T*>& components, size_t index) {
    constexpr size_t LEAD = 6;
    constexpr size_t CACHE_LINE = 64;
    const auto prefetchTwoLines = [](const void* start) {
        __builtin_prefetch(start);
        __builtin_prefetch(static_cast<const char*>(start) + CACHE_LINE);
    };
    if (index + 2 * LEAD >= components.size())
        return;
    if (const T* far = components[index + 2 * LEAD]) {
        prefetchTwoLines(far);
        prefetchTwoLines(reinterpret_cast<const char*>(far) + sizeof(Component));
    }
    if (const T* near = components[index + LEAD])
        prefetchTwoLines(&near->GetNode().LocalPosition);
}

template <class T, class Visit>
void ForEachPrefetched(const std::vector<T*>& components, const Visit& visit) {
    for (size_t i = 0; i < components.size(); ++i) {
        PrefetchAhead(components, i);
        visit(*components[i]);
    }
}
