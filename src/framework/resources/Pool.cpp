#include "framework/resources/Pool.h"

#include "engine/scene/Template.h"
#include "engine/tween/Tween.h"

Node* Pool::Pop() {
    while (!_kept.empty()) {
        Node* node = _kept.back();
        _kept.pop_back();
        if (node) {
            node->SetActive(true);
            return node;
        }
    }
    return _template.Instantiate(&Root());
}

void Pool::Push(Node& node) {
    const bool isUnderRoot = node.Parent() == &Root();
    if (isUnderRoot && !node.IsActive())
        return;
    if (_kept.size() >= MAX_KEPT)
        return node.Destroy();
    node.SetActive(false);
    Tween::KillTree(node);
    // Out of the list that showed it, so that it outlives that list and is not counted among its rows.
    if (!isUnderRoot)
        node.SetParent(&Root());
    _kept.emplace_back(&node);
}

Node& Pool::Root() {
    if (!_root)
        _root = &Node::Create("@" + _template.Name() + "Pool");
    return *_root;
}
