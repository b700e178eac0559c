#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <span>
#include <string>
#include <string_view>

// A named place in the scene tree that carries components. The world owns every node; keep a Handle to refer to one
// across frames. A destroyed node is out of the tree at once, but its memory lasts until the end of the frame.
class Node final : public Object {
public:
    // A new node under `parent`, or at the top of the current scene.
    static Node& Create(std::string name, Node* parent = nullptr, bool active = true);
    // Hides and destroys this node and everything under it.
    void Destroy();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    std::string Tag;
    // A persistent node at the top of the tree survives scene loads.
    bool IsPersistent = false;

    // The node's own switch, and whether it and all its ancestors are on.
    bool IsActive() const { return _isActive; }
    bool IsActiveInTree() const { return _isActiveInTree; }
    void SetActive(bool active);

    Node* Parent() const { return _parent; }
    // The node becomes the last child. Moving it under a destroyed node destroys it.
    void SetParent(Node* parent, bool keepWorldPlacement = false);
    // Valid until a child is added, moved or destroyed; loop over CopyChildren to do those.
    std::span<Node* const> Children() const { return _children; }
    std::vector<Node*> CopyChildren() const { return _children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }
    bool IsInside(const Node& ancestor) const;
    // Rises whenever a child is added, removed, moved, shown or hidden.
    unsigned ChildRevision() const { return _childRevision; }

    // The first node of that name, depth first, starting with this one.
    Node* Find(std::string_view name, bool includeHidden = true);
    // The first node, depth first and starting with this one, that `matches`.
    template <class Predicate>
    Node* FindIf(const Predicate& matches, bool includeHidden = true) {
        if (matches(*this))
            return this;
        for (Node* child : _children)
            if (Node* found = includeHidden || child->_isActive ? child->FindIf(matches, includeHidden) : nullptr)
                return found;
        return nullptr;
    }

    // Placement within the parent.
    Vec2 LocalPosition{0};
    float LocalRotation = 0;
    Vec2 LocalScale{1};
    // Added to LocalPosition when drawing only. Physics uses it to show bodies between two steps.
    Vec2 DrawOffset{0};

    Affine LocalTransform() const { return Affine::Of(LocalPosition, LocalRotation, LocalScale); }
    Affine WorldTransform() const { return _parent ? _parent->WorldTransform() * LocalTransform() : LocalTransform(); }
    // The world transform with every DrawOffset applied: where the node is seen.
    Affine DrawTransform() const;
    Vec2 Position() const { return _parent ? _parent->WorldTransform().Point(LocalPosition) : LocalPosition; }
    void SetPosition(Vec2 position);
    float Rotation() const { return LocalRotation + (_parent ? _parent->Rotation() : 0); }
    void SetRotation(float degrees) { LocalRotation = degrees - (_parent ? _parent->Rotation() : 0); }
    Vec2 WorldScale() const { return _parent ? _parent->WorldScale() * LocalScale : LocalScale; }

    // On an active node the component's OnCreate and OnShow have run when this returns.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), Component::HooksOf<T>());
        return added;
    }

    // T may be any base of the component, an interface included.
    template <class T>
    T* Get() const {
        for (const auto& component : _components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }

    // These two look at this node first.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !_parent ? found : _parent->GetInParents<T>();
    }

    template <class T>
    T* GetInChildren(bool includeHidden = true) {
        Node* found = FindIf([](const Node& node) { return node.Get<T>() != nullptr; }, includeHidden);
        return found ? found->Get<T>() : nullptr;
    }

    // The T on the node of that name in this tree. Throws if there is none: the template and the code disagree.
    template <class T>
    T& Require(std::string_view name) {
        Node* found = FindIf([name](const Node& node) { return node._name == name && node.Get<T>(); });
        if (!found)
            ThrowMissing(name);
        return *found->Get<T>();
    }
    Node& Require(std::string_view name);

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

private:
    friend class World;

    explicit Node(std::string name) : _name(std::move(name)) {}
    ~Node() override;

    [[noreturn]] void ThrowMissing(std::string_view name) const;
    void Attach(std::unique_ptr<Component> component, std::array<bool, Component::HOOK_COUNT> hooks);
    std::vector<Node*>& Siblings() const;
    void Link(Node* parent);
    void Unlink();
    void NoteChildrenChanged();
    void UpdateActivity();
    void SpreadActivity(bool parentIsActive, std::vector<Node*>& changed);
    void CollectTree(std::vector<Node*>& nodes);
    bool HoldsPinnedObject();

    std::string _name;
    Node* _parent = nullptr;
    std::vector<Node*> _children;
    std::vector<std::unique_ptr<Component>> _components;
    unsigned _childRevision = 0;
    bool _isActive = true;
    bool _isActiveInTree = false;
    bool _isDying = false;
};
