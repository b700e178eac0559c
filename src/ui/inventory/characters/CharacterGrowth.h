#pragma once

#include <optional>

class Character;

// What the player can do to a character of the roster. Each action checks its own condition, and has made its whole
// change and queued it for the server when it returns.
namespace CharacterGrowth {

constexpr int ID_SOUL = 50413;
constexpr int MAX_STAR = 6;
// In the character's evolution item.
constexpr int UNLOCK_PRICE = 80;
// A level effect opens at every multiple of this.
constexpr int LEVELS_PER_EFFECT = 20;

struct LevelCost {
    int Gold = 0;
    int Souls = 0;
};

enum class LevelRefusal { Gold, AccountLevel, Souls };

LevelCost CostOfNextLevel(const Character& character);
// The first thing that stands in the way, if any.
std::optional<LevelRefusal> CheckLevelUp(const Character& character);
std::optional<LevelRefusal> LevelUp(Character& character);

int EvolutionItemsHeld(const Character& character);
int CostOfNextStar(const Character& character);
bool CanEvolve(const Character& character);
bool Evolve(Character& character);

bool CanUnlock(const Character& character);
bool Unlock(Character& character);
// A locked character cannot be chosen. The choice is sent, and the save file keeps it from the next write on.
void MakeCurrent(Character& character);

} // namespace CharacterGrowth
