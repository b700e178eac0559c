/*
 * Adapts the monster to a boss by running the base version of each step first and then adding to
 * it, while the fight itself is driven by the skill book's sequence, begun in OnStart.
 */
#include "battle/creatures/BossController.h"

#include "battle/creatures/PlayerController.h"
#include "battle/skills/SkillBook.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/Managers.h"
#include "state/GameManager.h"
#include "state/Saturate.h"

REGISTER_COMPONENT(BossController);

bool BossController::Init() {
    const bool isFirst = MonsterController::Init();
    // Set after the base Init, so that Boss is the type that remains.
    ObjectType = Define::ObjectType::Boss;
    return isFirst;
}

void BossController::OnStart() {
    Skills->StartNextSequenceSkill();
}

void BossController::OnSpawned() {
    MonsterController::OnSpawned();
    // Follows the base call so that the Skill state has the last word.
    SetCreatureState(Define::CreatureState::Skill);
}

// A boss counts as two kills.
void BossController::Reward() {
    MonsterController::Reward();
    GameManager& game = Managers::Game();
    game.Player->SetKillCount(AddCount(game.Player->KillCount(), 1));
    game.AddLifetimeCount(Define::MissionTarget::BossKill);
    game.AddMissionProgress(Define::MissionTarget::BossKill);
}
