#pragma once

#include "data/Define.h"

class MonsterController;
class Playtest;

// Fixtures that put a battle together without the title or the lobby, for scripts, pictures and measurements.
namespace BattleStaging {

// Starts a fresh run on that main stage, or on one of its challenges (counted from 0), and runs until the wave has
// begun. It plays the signed-in account if there is one, and otherwise a new game.
void Start(Playtest& game, int stage, Define::StageType type = Define::StageType::Main, int challenge = 0);
// Makes that warden the one whom the next battle is played with.
void ChooseWarden(int creatureId, int stars = 0);
// Fills the six slots of skills and the six of supports, which unlocks the soul shop.
void FillSlots();
// Raises the player's skill to that level, adding it to the book if need be.
void Learn(Define::SkillType type, int level);
// A monster, elite or boss by its row, on the ring around the player.
MonsterController& Spawn(int creatureId);
// Clears the arena of monsters and drops, and stops the spawner and the wave's timer.
void Calm();

} // namespace BattleStaging
