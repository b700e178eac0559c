#pragma once

#include "engine/scene/Node.h"

class Template;

// The hidden copies of one template that wait to be used again. They belong to the scene and go with it.
class Pool {
public:
    explicit Pool(const Template& source) : _template(source) {}

    // An active copy under the pool's root, in whatever state it was given back. Null if the template is faulty.
    Node* Pop();
    // Hides the node, which stops its routines, and kills its tweens. Giving a node back twice does nothing.
    void Push(Node& node);

private:
    static constexpr size_t MAX_KEPT = 10000;

    Node& Root();

    const Template& _template;
    Handle<Node> _root;
    std::vector<Handle<Node>> _kept;
};
