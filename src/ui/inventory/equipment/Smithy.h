#pragma once

#include "state/Equipment.h"

#include <vector>

// Levels, resets and downgrades. Each checks its own conditions, makes its whole change before it returns, saves, and
// leaves the server to follow. Nothing is done to an item that the player no longer owns.
namespace Smithy {

enum class LevelUpResult { Done, NotPossible, ShortOfGold, ShortOfMaterial };

// What came back, as the reward panel lists it. Empty when nothing was done.
struct Returns {
    std::vector<std::string> SpriteNames;
    std::vector<int> Counts;
};

bool IsOwned(const EquipmentPtr& item);

// The price of the step from the item's level to the next, which the table may also give at the highest level.
const Data::EquipmentLevelData* LevelCost(const Equipment& item);
// Null at the highest level.
const Data::EquipmentLevelData* NextLevelCost(const Equipment& item);
LevelUpResult LevelUp(const EquipmentPtr& item);

// All that the item's levels have cost.
Equipment::Refund RefundOf(Equipment item);
Returns Reset(const EquipmentPtr& item);

// Every item with stars is offered a downgrade.
bool HasDowngradeTab(const Equipment& item);
// The item has stars, and the tables say what it comes apart into.
bool CanDowngrade(const Equipment& item);
Returns Downgrade(EquipmentPtr item);

} // namespace Smithy
