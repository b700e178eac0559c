#pragma once

struct GameData;

// A new player's tables go up row by row, so a crash or a lost connection can leave the account with only some of
// them. This adds a new game's rows wherever the account should have one and has none, and keeps every row it has.
// The materials are added only to an account that may lack them for that reason: for any other, a material without a
// row has been used up. True when it added any; the account then has to be uploaded again.
bool AddMissingRows(GameData& account, const GameData& newGame, bool mayLackMaterials);
