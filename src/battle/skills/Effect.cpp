/*
 * Places pooled one-shot visuals and gives each back when its age reaches _seconds. A reused node
 * may still carry the transform of its last use, so Play writes position, rotation and scale
 * afresh. OnShow zeroes the age, or a reused node would vanish on its first frame.
 */
#include "battle/skills/Effect.h"

#include "engine/core/Clock.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"
#include "framework/Managers.h"
#include "framework/resources/ResourceManager.h"

REGISTER_COMPONENT(Effect);

Node* Effect::Play(std::string_view key, Vec2 position, float scale) {
    Node* node = Managers::Resource().Instantiate(key, nullptr, true);
    if (node) {
        node->LocalPosition = position;
        node->LocalRotation = 0;
        node->LocalScale = Vec2(scale);
    }
    return node;
}

Node* Effect::PlayOn(std::string_view key, Node& parent, float scale) {
    Node* node = Play(key, Vec2(0), scale);
    if (node)
        node->SetParent(&parent);
    return node;
}

void Effect::Configure(const Markup& markup) {
    markup.Read("seconds", _seconds);
}

void Effect::OnFrame() {
    _age += Clock::Delta();
    if (_age >= _seconds)
        Managers::Resource().Destroy(&GetNode());
}
