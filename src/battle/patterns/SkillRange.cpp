/*
 * Draws an attack's warning on a node that Effect puts on the creature. OnShow hides both shapes,
 * so a marker shows nothing until SetInfo lays out the line or SetCircle starts the circle, which
 * OnFrame then fills.
 */
#include "battle/patterns/SkillRange.h"

#include "battle/skills/Effect.h"
#include "engine/core/Clock.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Markup.h"

REGISTER_COMPONENT(SkillRange);

namespace {

constexpr float LINE_WIDTH = 1.3f;

} // namespace

SkillRange& SkillRange::ShowOn(Node& creature, bool isFriendly) {
    // Cancels the creature's own scale: a creature at scale 2 gets a marker at 0.5.
    const Handle<Node> node = Effect::PlayOn("SkillRange", creature, 1 / creature.WorldScale().x);
    auto& marker = node->Require<SkillRange>("SkillRange");
    marker.SetColor(isFriendly ? marker._friendlyColor : marker._hostileColor);
    return marker;
}

void SkillRange::Configure(const Markup& markup) {
    markup.Read("seconds", _seconds);
    markup.Read("color", _hostileColor);
    markup.Read("friendlyColor", _friendlyColor);
}

void SkillRange::OnCreate() {
    _line = &GetNode().Require("Line");
    _circle = &GetNode().Require("Circle");
}

void SkillRange::OnShow() {
    _lineLength = 0;
    _line->SetActive(false);
    _circle->SetActive(false);
}

void SkillRange::SetColor(Color color) {
    // Only the hue changes. Each sprite keeps its own alpha, so parts that differ in transparency
    // go on doing so.
    for (const Node* shape : {_line, _circle})
        for (const Node* part : shape->Children())
            if (auto* sprite = part->Get<SpriteRenderer>())
                sprite->SetColor(color.WithAlpha(sprite->GetColor().A));
}

void SkillRange::SetInfo(Vec2 direction, float distance) {
    _lineLength = distance;
    // The line runs along the node's y axis, so a direction straight up, at 90 degrees, needs a
    // rotation of 0.
    GetNode().SetRotation(AngleOf(Normalized(direction)) - 90);
    _line->SetActive(true);
    _line->Require<SpriteRenderer>("Lane").SetSize({LINE_WIDTH, distance});
    _line->Require("Head").LocalPosition.y = distance;
}

float SkillRange::SetCircle(float diameter) {
    _circle->LocalScale = Vec2(diameter);
    // A call while the circle is shown only resizes it. Starting the age again each time would
    // keep a circle that is updated every frame from ever filling.
    if (!_circle->IsActive()) {
        _circle->SetActive(true);
        _circle->Require("Fill").LocalScale = Vec2(0);
        _circleAge = 0;
    }
    return _seconds;
}

void SkillRange::OnFrame() {
    _circleAge += Clock::Delta();
    // The scale is a share of the circle, not a length: after 0.5 of 2 seconds it is 0.25,
    // whatever the diameter.
    _circle->Require("Fill").LocalScale = Vec2(Clamp01(_circleAge / _seconds));
}
