/*
 * Moves the shots that are aimed at a point: one glides there and leaves a field, one falls and
 * blasts the monsters around it, and one strikes along a line as soon as it begins. The target is
 * fixed at launch, so none of them follows a moving creature.
 */
#include "battle/projectiles/AimedFlights.h"

#include "battle/creatures/MonsterController.h"
#include "battle/skills/Effect.h"
#include "battle/skills/PoisonFieldEffect.h"
#include "battle/skills/SkillBase.h"
#include "battle/skills/Targets.h"
#include "framework/Managers.h"
#include "framework/resources/ResourceManager.h"

namespace {

constexpr float IMPACT_DISTANCE = 0.3f;
constexpr float BLAST_RADIUS = 1.5f;
// The shadow appears when the meteor is this far away, and has grown to this scale when it lands.
constexpr float SHADOW_DISTANCE = 10;
constexpr float SHADOW_SCALE = 2.5f;

constexpr float BEAM_SECONDS = 0.25f;
constexpr float BEAM_WIDTH = 1;
// In lengths of the beam.
constexpr float BEAM_REACH = 1.3f;

std::string FormKey(std::string_view key, const SkillBase& skill) {
    return std::string(key) + (skill.IsEvolved() ? "_Final" : "");
}

} // namespace

void FieldFlight::Step() {
    if (!GlideTo(_target, Row().ProjSpeed))
        return;
    if (Node* field = Effect::Play(FormKey(_fieldKey, Skill()), _target))
        field->GetOrAdd<PoisonFieldEffect>().SetInfo(_owner, Skill());
    Finish();
}

void FallingFlight::Begin() {
    Face(_target - _start);
    _shadow = Effect::Play("MeteorShadow", _target, 0);
}

void FallingFlight::Step() {
    const float distance = Distance(_node.Position(), _target);
    if (distance < IMPACT_DISTANCE)
        return Explode();
    // The scale is 0 at 10 units or more, 1.25 at 5 units and close to 2.5 just before the impact.
    if (_shadow)
        _shadow->LocalScale = Vec2(SHADOW_SCALE * Clamp01(1 - distance / SHADOW_DISTANCE));
    // The result can be ignored, since the check above ends the fall well before GlideTo would
    // report an arrival.
    GlideTo(_target, Row().ProjSpeed);
}

void FallingFlight::Explode() {
    Effect::Play(FormKey("MeteorHitEffect", Skill()), _node.Position());
    for (MonsterController* monster : Targets::Within(_node.Position(), BLAST_RADIUS))
        Skill().Hit(*monster, _owner);
    Finish();
}

void FallingFlight::End() {
    // Done here and not in Explode, so that the shadow also goes when the meteor is put away
    // before it lands.
    Managers::Resource().Destroy(std::exchange(_shadow, nullptr));
}

void BeamFlight::Begin() {
    const float length = Distance(_start, _target);
    // Undoes the scale that SetInfo gave the node, which would otherwise stretch the beam past its
    // target.
    _node.LocalScale = Vec2(1);
    // The beam lies along x, so the 90 degrees that Face takes off do not apply here.
    _node.SetRotation(AngleOf(_target - _start));
    _node.Require("Beam").LocalScale.x = length;
    // Monsters are looked up only here, at launch. One that walks into the flash while Step keeps
    // it visible is not hit by this.
    for (MonsterController* monster :
         Targets::Along(Lerp(_start, _target, 0.5f), Normalized(_target - _start), BEAM_REACH * length, BEAM_WIDTH))
        Skill().Hit(*monster, _owner);
}

void BeamFlight::Step() {
    if (HasLasted(BEAM_SECONDS))
        Finish();
}
