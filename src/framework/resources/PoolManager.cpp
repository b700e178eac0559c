/*
 * Keeps pools under template names: Pop makes a missing pool on the way, while Push looks up the
 * node's own name and leaves an unmatched node to the caller.
 */
#include "framework/resources/PoolManager.h"

#include "engine/scene/Template.h"

Node* PoolManager::Pop(const Template& source) {
    return _pools.try_emplace(source.Name(), source).first->second.Pop();
}

bool PoolManager::Push(Node& node) {
    const auto pool = _pools.find(node.Name());
    if (pool == _pools.end())
        return false;
    pool->second.Push(node);
    return true;
}
