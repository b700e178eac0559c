#pragma once

struct GameData;

// A new player's tables go up row by row, so a crash or a lost connection can leave the account with only some of
// them. This adds a new game's rows wherever the account should have one and has none, and keeps every row it has.
// True when it added any; the account then has to be uploaded again.
bool AddMissingRows(GameData& account, const GameData& newGame);
