/*
 * Keeps the scene tree and the lifecycle of its components in step. Creating, moving, switching
 * and destroying a node all change links or flags first, and then go through UpdateActivity, which
 * finds the nodes whose visibility changed and lets their components catch up. Destroyed nodes are
 * handed to the world instead of being deleted here, so pointers held by a running loop stay valid
 * while hooks destroy things.
 */
#include "engine/scene/Node.h"

#include "engine/scene/World.h"

#include <fmt/core.h>
#include <stdexcept>

namespace {

bool IsNeutral(const Node& node) {
    return node.LocalPosition == Vec2(0) && node.DrawOffset == Vec2(0) && node.LocalRotation == 0 &&
           node.LocalScale == Vec2(1);
}

} // namespace

Node& Node::Create(std::string name, Node* parent, bool active) {
    Node& node = *new Node(std::move(name));
    ++World::Current()._nodesCreated;
    node._isActive = active;
    // Under a dying parent the node is made at the top of the scene and destroyed at once. The
    // caller still gets a usable reference.
    const bool isOrphan = parent && parent->_isDying;
    node.Link(isOrphan ? nullptr : parent);
    node.UpdateActivity();
    if (isOrphan)
        node.Destroy();
    return node;
}

// A parent deletes its whole subtree, so a child that is freed on its own must be unlinked first.
Node::~Node() {
    for (Node* child : _children)
        delete child;
}

void Node::Destroy() {
    if (_isDying)
        return;
    std::vector<Node*> tree;
    CollectTree(tree);
    // Marking the whole tree first makes UpdateActivity switch all of it off. It also stops hooks
    // from moving these nodes or adding new ones below them.
    for (Node* node : tree)
        node->_isDying = true;

    UpdateActivity();
    // Loops by index, because a hook may add a component and make the vector reallocate.
    for (Node* node : tree)
        for (size_t i = 0; i < node->_components.size(); ++i)
            node->_components[i]->Retire();

    for (Node* node : tree) {
        node->MarkDestroyed();
        for (const auto& component : node->_components)
            component->MarkDestroyed();
    }
    // Only the top node is unlinked and queued; the rest stay attached and are deleted along with
    // it.
    Unlink();
    World::Current()._destroyed.push_back(this);
}

void Node::SetActive(bool active) {
    if (_isActive == active)
        return;
    _isActive = active;
    if (_parent)
        _parent->NoteChildrenChanged();
    UpdateActivity();
}

void Node::SetParent(Node* parent, bool keepWorldPlacement) {
    if (_isDying)
        return;
    if (parent && parent->_isDying)
        return Destroy();
    if (parent && parent->IsInside(*this))
        throw std::logic_error(fmt::format("{} cannot be moved under itself", _name));

    // Read before Unlink, since the world placement depends on the old parent.
    const Vec2 position = Position();
    const float rotation = Rotation();
    const Vec2 scale = WorldScale();
    Unlink();
    Link(parent);
    if (keepWorldPlacement) {
        SetPosition(position);
        SetRotation(rotation);
        // World scale 3 under a parent of scale 2 gives a local scale of 1.5. A parent scaled to
        // zero has no such answer, so LocalScale stays as it is.
        const Vec2 outer = parent ? parent->WorldScale() : Vec2(1);
        if (outer.x != 0 && outer.y != 0)
            LocalScale = scale / outer;
    }
    UpdateActivity();
}

int Node::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
    // A destroyed node has no parent any more, so Siblings would be the scene's roots and would
    // take it in again.
    if (_isDying)
        return;
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // Clamped after the erase: among four siblings the range is 0 to 3, and INT32_MAX puts the
    // node last.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    if (_parent)
        _parent->NoteChildrenChanged();
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsInside(ancestor));
}

Node* Node::Find(std::string_view name, bool includeHidden) {
    return FindIf([name](const Node& node) { return node._name == name; }, includeHidden);
}

Node& Node::Require(std::string_view name) {
    Node* found = Find(name);
    if (!found)
        ThrowMissing(name);
    return *found;
}

Affine Node::DrawTransform() const {
    Affine transform = Affine::Of(LocalPosition + DrawOffset, LocalRotation, LocalScale);
    // Pooled things hang by the thousand under roots that only group them.
    for (const Node* above = _parent; above; above = above->_parent)
        if (!IsNeutral(*above))
            transform = Affine::Of(above->LocalPosition + above->DrawOffset, above->LocalRotation, above->LocalScale) *
                        transform;
    return transform;
}

void Node::SetPosition(Vec2 position) {
    // Skips the matrix inverse where local and world positions agree. Otherwise, under an
    // unrotated parent at (10, 0) with scale 2, world (14, 0) becomes local (2, 0).
    const bool isInWorldSpace = !_parent || (!_parent->_parent && IsNeutral(*_parent));
    LocalPosition = isInWorldSpace ? position : _parent->WorldTransform().Inverse().Point(position);
}

void Node::ThrowMissing(std::string_view name) const {
    throw std::logic_error(fmt::format("{} has no fitting child named {}", _name, name));
}

void Node::Attach(std::unique_ptr<Component> component, std::array<bool, Component::HOOK_COUNT> hooks) {
    Component& added = *_components.emplace_back(std::move(component));
    added._node = this;
    added._usesHook = hooks;
    // A component added to a destroyed node is marked as destroyed too and gets neither Create nor
    // Reconcile.
    if (IsDestroyed())
        return added.MarkDestroyed();
    added.Create();
    added.Reconcile();
}

std::vector<Node*>& Node::Siblings() const {
    return _parent ? _parent->_children : World::Current()._roots;
}

void Node::Link(Node* parent) {
    _parent = parent;
    Siblings().push_back(this);
    if (_parent)
        _parent->NoteChildrenChanged();
}

void Node::Unlink() {
    std::erase(Siblings(), this);
    if (_parent)
        _parent->NoteChildrenChanged();
    _parent = nullptr;
}

void Node::NoteChildrenChanged() {
    // Raised first, so that OnChildrenChanged already sees the new number.
    ++_childRevision;
    for (const auto& component : _components)
        component->OnChildrenChanged();
}

// Every flag is settled before any hook runs, and the hooks work from a copy, because they may change the tree.
void Node::UpdateActivity() {
    std::vector<Node*> changed;
    SpreadActivity(!_parent || _parent->_isActiveInTree, changed);
    // The list has parents before children, so this pass goes backwards: for A with a child B,
    // Create reaches B and then A, while Reconcile below reaches A and then B.
    for (auto node = changed.rbegin(); node != changed.rend(); ++node)
        for (size_t i = 0; i < (*node)->_components.size(); ++i)
            (*node)->_components[i]->Create();
    for (Node* node : changed)
        for (size_t i = 0; i < node->_components.size(); ++i)
            node->_components[i]->Reconcile();
}

void Node::SpreadActivity(bool parentIsActive, std::vector<Node*>& changed) {
    const bool active = parentIsActive && _isActive && !_isDying;
    // A child's flag depends only on its own switches and its parent's flag, so below an unchanged
    // node nothing can have changed.
    if (active == _isActiveInTree)
        return;
    _isActiveInTree = active;
    changed.push_back(this);
    for (Node* child : _children)
        child->SpreadActivity(active, changed);
}

void Node::CollectTree(std::vector<Node*>& nodes) {
    nodes.push_back(this);
    for (Node* child : _children)
        child->CollectTree(nodes);
}

// Hidden nodes count as well, as FindIf includes them by default.
bool Node::HoldsPinnedObject() {
    return FindIf([](const Node& node) {
        const auto& components = node._components;
        return node.IsPinned() || std::any_of(components.begin(), components.end(),
                                              [](const auto& component) { return component->IsPinned(); });
    });
}
