#pragma once

#include "net/RequestCore.h"

// The answers to the reads of an account's fifteen saved tables, in the order they were read.
using AccountTables = std::vector<Reply>;

// Reads one table after another and changes nothing. Gives nothing as soon as a read gets no answer: playing on with
// a new game's rows in that table's place would overwrite the account's.
Task<std::optional<AccountTables>> ReadAccountTables(std::string token);

// Puts the tables into the game state, which holds a new game. An error in one of them is logged and ends only that
// table. False when the account was not whole and had to be mended; the server has yet to hear of that. Only an
// account whose first upload may have broken off gets the new game's materials that it has no row of.
bool ApplyAccountTables(const AccountTables& tables, bool mayLackMaterials);

// These replace the held materials and the owned items with those in a list of rows, unless it is empty.
bool ItemsApply(const Reply& rows);
void EquipmentApplyFromDto(const Reply& rows);
