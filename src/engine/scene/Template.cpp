/*
 * Builds copies of a parsed template. The root starts inactive, so components can be added and
 * configured throughout the tree before their hooks run; switching it on at the end starts them
 * together. Any exception on the way destroys the partial copy.
 */
#include "engine/scene/Template.h"

#include "engine/core/Log.h"
#include "engine/scene/ComponentRegistry.h"

namespace {

constexpr std::string_view PLAIN_NODE = "Node";
constexpr std::string_view EXTRA_COMPONENT = "With.";

// Build passes over lower-case elements and leaves them to the component, which gets them through
// Markup::Data.
bool IsData(const Markup& element) {
    return element.Tag()[0] >= 'a' && element.Tag()[0] <= 'z';
}

void AddComponent(Node& node, std::string_view type, const Markup& element) {
    const auto factory = ComponentRegistry::Find(type);
    if (!factory)
        element.Fail("unknown component");
    Component& component = factory(node);
    component.SetEnabled(element.Get("enabled", true));
    component.Configure(element);
}

using Built = std::vector<std::pair<Node*, const Markup*>>;

void Build(Node& node, const Markup& element, Built& built) {
    // Recorded before the children, which gives finishers their parents-first order. The element
    // pointers lead into the template's own tree.
    built.emplace_back(&node, &element);
    element.Read("tag", node.Tag);
    element.Read("position", node.LocalPosition);
    element.Read("rotation", node.LocalRotation);
    element.Read("scale", node.LocalScale);
    if (element.Tag() != PLAIN_NODE)
        AddComponent(node, element.Tag(), element);

    for (const Markup& child : element.Children()) {
        // An element "With.Light" adds a Light to the node of the enclosing element, and makes no
        // node of its own.
        if (child.Tag().starts_with(EXTRA_COMPONENT))
            AddComponent(node, std::string_view(child.Tag()).substr(EXTRA_COMPONENT.size()), child);
        else if (!IsData(child))
            Build(Node::Create(child.Get("name", child.Tag()), &node, child.Get("active", true)), child, built);
    }
}

} // namespace

std::unique_ptr<Template> Template::Load(const AssetEntry& entry, std::string_view bytes) {
    return std::make_unique<Template>(entry.key, bytes);
}

Template::Template(std::string name, std::string_view xml) : _name(std::move(name)), _root(Markup::Parse(xml, _name)) {}

Node* Template::Instantiate(Node* parent) const {
    // A task may still fill a screen that has gone. Its copy is set up like any other, and then follows the parent.
    const bool isOrphan = parent && parent->IsDestroyed();
    Node& root = Node::Create(_name, isOrphan ? nullptr : parent, false);
    bool active = true;
    try {
        // The result is dropped on purpose: the root keeps the template's name, but the attribute
        // must count as read.
        _root.Get("name", _name);
        _root.Read("active", active);
        Built built;
        Build(root, _root, built);
        for (const auto& [node, element] : built)
            ComponentRegistry::Finish(*node, *element);
        // Comes after the finishers, because they read attributes too. One successful copy is
        // enough, while a failed one leaves the check on for the next.
        if (!_isChecked)
            _root.CheckAllRead();
        _isChecked = true;
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
        root.Destroy();
        return nullptr;
    }
    // The root's own "active" attribute takes effect only here.
    root.SetActive(active);
    if (isOrphan)
        root.Destroy();
    return &root;
}
