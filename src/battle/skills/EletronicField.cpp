/*
 * Fits the aura to the current row and keeps the list of monsters inside it, with the entry hit
 * coming from OnTriggerEnter and the later ones from Occupants::Step rather than from the cast
 * timer.
 */
#include "battle/skills/EletronicField.h"

#include "battle/creatures/MonsterController.h"
#include "battle/skills/Hero.h"
#include "battle/skills/Targets.h"
#include "engine/scene/ComponentRegistry.h"

REGISTER_COMPONENT(EletronicField);

void EletronicField::OnChangedSkillData() {
    GetNode().SetPosition(Hero().PlayerCenterPos());
    GetNode().LocalScale = Vec2(SkillData.ScaleMultiplier);
    Node& area = GetNode().Require("Area");
    ShowForm(area);
    // OnLevelUp activates while Level is still 0, so the area opens at the update after the
    // increment.
    area.SetActive(IsLearnedSkill());
}

void EletronicField::OnPhysicsStep() {
    _targets.Step(*this, Owner);
}

void EletronicField::OnTriggerEnter(Collider& other) {
    if (MonsterController* monster = Targets::MonsterOf(other)) {
        _targets.Add(*monster);
        Hit(*monster, Owner);
    }
}
