/*
 * Keeps an on/off state, mirrors it in two child nodes and enforces the exclusiveness of a group.
 * Clicks go through SetIsOn, which looks up the group and switches the other members off before it
 * raises its own event.
 */
#include "engine/widgets/Toggle.h"

#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

namespace {

// Stops at a nested group, so that its toggles are left to it.
void CollectMembers(const Node& parent, std::vector<Toggle*>& members) {
    for (const Node* child : parent.Children()) {
        if (child->Get<ToggleGroup>())
            continue;
        if (auto* toggle = child->Get<Toggle>())
            members.push_back(toggle);
        CollectMembers(*child, members);
    }
}

} // namespace

void Toggle::Configure(const Markup& markup) {
    Button::Configure(markup);
    // Written straight to the field, so the initial state raises no event and leaves the group
    // alone; OnCreate shows it.
    markup.Read("on", _isOn);
    markup.Read("onChild", _onChild);
    markup.Read("offChild", _offChild);
}

void Toggle::OnCreate() {
    Button::OnCreate();
    ShowState();
}

void Toggle::SetIsOn(bool on, bool notify) {
    if (std::exchange(_isOn, on) == on)
        return;
    ShowState();
    if (const auto* group = GetNode().GetInParents<ToggleGroup>(); group && on) {
        std::vector<Toggle*> members;
        CollectMembers(group->GetNode(), members);
        // The new state is already stored here. Members are switched off, which never enters this
        // branch, so the calls go no deeper.
        for (Toggle* member : members)
            if (member != this)
                member->SetIsOn(false, notify);
    }
    if (notify)
        OnValueChanged.Raise(on);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    const auto* group = GetNode().GetInParents<ToggleGroup>();
    // In a group that must keep one on, the result is always true, so clicking the lit toggle
    // changes nothing.
    SetIsOn(!_isOn || (group && !group->AllowsNone));
    Button::OnPointerClick(event);
}

void Toggle::ShowState() {
    if (Node* child = GetNode().Find(_onChild))
        child->SetActive(_isOn);
    if (Node* child = GetNode().Find(_offChild))
        child->SetActive(!_isOn);
}

void ToggleGroup::Configure(const Markup& markup) {
    markup.Read("allowNone", AllowsNone);
}
