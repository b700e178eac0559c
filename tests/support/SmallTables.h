#pragma once

class DataManager;

namespace SmallTables {
constexpr int OTHER_HERO = 201001;
constexpr int MONSTER = 202001;
constexpr int SUPPORT_SKILL = 300001;
} // namespace SmallTables

// Just enough rows for a new game, with round numbers that no change of balance touches.
void AddSmallTables(DataManager& tables);
