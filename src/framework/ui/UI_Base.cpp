#include "framework/ui/UI_Base.h"

#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "framework/ui/UI_ButtonAnimation.h"

bool UI_Base::Init() {
    return !std::exchange(_init, true);
}

Event<>& UI_Base::ClickEvent(Node& node, Press press) {
    if (press == Press::Shrinks)
        node.GetOrAdd<UI_ButtonAnimation>();
    return UI_EventHandler::Of(node).OnClickHandler;
}

void UI_Base::PopupOpenAnimation(Node& content) {
    content.LocalScale = Vec2(0.8f);
    Tween::Scale(content, Vec2(1), 0.1f).SetEase(Ease::InOutBack).SetUnscaled();
}

bool UI_Base::IsOfKind(const Node& node, Kind kind) {
    switch (kind) {
    case Kind::Button: return node.Get<Button>();
    case Kind::Text: return node.Get<Label>();
    case Kind::Image: return node.Get<Image>();
    case Kind::Toggle: return node.Get<Toggle>();
    default: return true;
    }
}

void UI_Base::Bind(const EnumTable& members, Kind kind) {
    Binding binding{&members};
    for (std::string_view name : members.Names) {
        Node* child = GetNode().FindIf([&](const Node& node) { return node.Name() == name && IsOfKind(node, kind); });
        if (!child)
            Log::Error("Failed to bind({}) in {}", name, GetNode().Name());
        binding.Nodes.push_back(child);
    }
    _objects.push_back(std::move(binding));
}

Node& UI_Base::Bound(const EnumTable& members, int index) {
    // A widget made under a hidden parent is filled before it has ever been shown.
    if (!_init)
        Init();
    for (const Binding& binding : _objects)
        if (binding.Members == &members && static_cast<size_t>(index) < binding.Nodes.size() && binding.Nodes[index])
            return *binding.Nodes[index];
    throw std::logic_error(fmt::format("{} has not bound {}", GetNode().Name(), members.NameOf(index)));
}
