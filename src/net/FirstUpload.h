#pragma once

#include "net/RequestCore.h"

#include <string>
#include <vector>

// A new player's tables go up in one burst that nobody waits for, so a crash or a lost connection can keep some of its
// creates from the server. Until every create of it has been answered, the device keeps a mark that names the account.
// Only such an account can lack a new game's material because it never arrived; any other account that has no row of
// one has used it up, and the server removes the row of a used-up material.
//
// The mark is on the device: an upload that broke off and a next sign-in on another device get no materials back.
namespace FirstUpload {

// As the account is made. An account without an id gets no mark.
void Begin(const std::optional<std::string>& account);
bool IsUnconfirmed(const std::optional<std::string>& account);
// Once each of these creates has been answered with success, the mark of that account goes.
Task<> ConfirmWhenAnswered(std::optional<std::string> account, std::vector<Task<Reply>> creates);

} // namespace FirstUpload
