#pragma once

#include <string_view>

class Playtest;

// What the monkey does to the account that is signed in, and what it holds to be true of it.
namespace Accounts {

bool HasPlayer();
// Grants plenty of every material and some gear, clears that many main stages, and sends it all.
void Enrich(int stages);
// Fails if anything that is counted is below zero.
void CheckCounts();
// Quits in order, signs in again with that button of the title, and fails unless the server gives back the account
// as it was. It ends at the title's start button.
void Audit(Playtest& game, std::string_view signInButton);

} // namespace Accounts
