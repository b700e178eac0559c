#pragma once

#include "engine/core/Strings.h"
#include "framework/resources/Pool.h"

// One pool for each template, made at its first use. A copy finds its way back by its name, so never rename one.
class PoolManager {
public:
    Node* Pop(const Template& source);
    // False if no pool has the node's name.
    bool Push(Node& node);
    void Clear() { _pools.clear(); }

private:
    StringMap<Pool> _pools;
};
