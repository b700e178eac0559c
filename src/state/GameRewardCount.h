#pragma once

// The wins towards the gift box have no place in the server's records, so the device keeps them for each player.
namespace GameRewardCount {

void Store();
// For the player who has just signed in.
void Restore();

} // namespace GameRewardCount
