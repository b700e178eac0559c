#pragma once

#include "engine/scene/Node.h"

namespace Extension {

// The node exists and its own switch is on.
inline bool IsValid(const Node* node) {
    return node && !node->IsDestroyed() && node->IsActive();
}

// The component exists, is enabled and is shown; a pooled one that was given back is not valid.
inline bool IsValid(const Component* component) {
    return component && component->IsLive();
}

// Removes every child; pooled ones go back to their pools.
void DestroyChilds(Node& node);
// Destroys every child outright.
void DestroyChilds2(Node& node);

} // namespace Extension
