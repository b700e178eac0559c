#pragma once

// A model of what an account has earned when it first enters a main stage, worked out from the tables in force.
//
// It has won each earlier stage once and opened its three boxes, and has slept once after every fifth. It has taken
// what that brings: the gift box, the level-up rewards, the free account pass, the achievements of stages and kills,
// and for each night an offline reward and a day of attendance. It has played no challenge, mission or stage twice,
// watched no advertisement and owns no pass, so a player who is stuck has all of those to turn to.
//
// It turns its dia into gold keys, opens every chest, merges what it can and wears the best item of each slot. Its
// gold, the starting gold included, goes to the cheapest of its items' levels, its warden's and the upgrade ladder's.
// The chests are drawn by chance, so each seed gives another account.
namespace EarnedAccount {

// Grows a new game that is not signed in, and its current warden. Before the first win the shop and the equipment are
// locked, so stage 1 changes nothing.
void GrowTo(int stage);

} // namespace EarnedAccount
