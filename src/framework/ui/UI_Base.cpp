/*
 * Finds a screen's children by name and hands them out by enumeration member. Init, run at
 * creation or by the first access if that comes sooner, lets the subclass call Bind, which stores
 * one list of nodes for each enumeration. Bound reads those lists, and StandIn supplies a
 * substitute node where a slot is empty.
 */
#include "framework/ui/UI_Base.h"

#include "engine/core/Log.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "framework/Managers.h"
#include "framework/ui/HiddenOnceBound.h"
#include "framework/ui/UI_ButtonAnimation.h"

bool UI_Base::Init() {
    // The flag is set before the rest of an override runs, so reaching a child from inside Init
    // does not start Init again.
    return !std::exchange(_init, true);
}

void UI_Base::HideMarkedChildren() {
    std::vector<HiddenOnceBound*> marked;
    GetNode().FindIf([&](Node& node) {
        // Each screen hides its own; a widget inside it does so when it binds.
        const Node* parent = node.Parent();
        auto* mark = node.Get<HiddenOnceBound>();
        // The search starts at the parent because the marked node may itself carry a widget; its
        // mark still belongs to the screen around it.
        if (mark && parent && parent->GetInParents<UI_Base>() == this)
            marked.push_back(mark);
        return false;
    });
    // Hidden only after the walk, outer marks first. If A contains B, hiding A settles B's mark
    // too, so B's own call does nothing and B appears when A is shown.
    for (HiddenOnceBound* mark : marked)
        mark->Hide();
}

Event<>& UI_Base::ClickEvent(Node& node, Press press) {
    if (press == Press::Shrinks)
        node.GetOrAdd<UI_ButtonAnimation>();
    return UI_EventHandler::Of(node).OnClickHandler;
}

void UI_Base::PopupOpenAnimation(Node& content) {
    content.LocalScale = Vec2(0.8f);
    // Unscaled, because an open popup holds a battle's time at 0 and a scaled tween would stay at
    // 0.8.
    Tween::Scale(content, Vec2(1), 0.1f).SetEase(Ease::InOutBack).SetUnscaled();
}

void UI_Base::ApplyFontToBoundTexts() {
    const Font* font = Managers::GetFont();
    if (!font)
        return;
    for (const Binding& binding : _objects)
        if (binding.Of == Kind::Text)
            for (Node* node : binding.Nodes)
                if (Label* label = node ? node->Get<Label>() : nullptr)
                    label->SetFont(font);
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
    // Tables are compared by address, so an enumeration is recognised by its one table and not by
    // its names.
    for (const Binding& binding : _objects)
        if (binding.Members == &members)
            return Log::Error("{} binds the children of one enumeration twice", GetNode().Name());
    Binding binding{&members, kind};
    for (std::string_view name : members.Names) {
        const auto matches = [&](const Node& node) { return node.Name() == name && IsOfKind(node, kind); };
        Node* child = GetNode().FindIf(matches, false);
        if (!child)
            Log::Info("Failed to bind({})", name);
        // A missing child is stored as null to keep slots and members in step: if the second of
        // three is not found, the third still has index 2.
        binding.Nodes.push_back(child);
    }
    _objects.push_back(std::move(binding));
}

Node* UI_Base::Bound(const EnumTable& members, int index) {
    // A widget made under a hidden parent is filled before it has ever been shown, and so before its marked children
    // could hide themselves.
    if (!_init) {
        Init();
        if (!GetNode().IsActiveInTree())
            HideMarkedChildren();
    }
    for (const Binding& binding : _objects)
        if (binding.Members == &members)
            return index >= 0 && static_cast<size_t>(index) < binding.Nodes.size() ? binding.Nodes[index] : nullptr;
    return nullptr;
}

Node& UI_Base::StandIn(const EnumTable& members, int index) {
    // The stand-ins lie under a hidden node of their own, so that showing one shows nothing.
    if (!_standIns)
        _standIns = &Node::Create("@StandIns", &GetNode(), false);
    const std::string_view name = members.NameOf(index);
    // A missing child gets the same substitute each time, so repeated writes do not pile up nodes.
    for (Node* standIn : _standIns->Children())
        if (standIn->Name() == name)
            return *standIn;
    return Node::Create(std::string(name), _standIns.Get());
}
