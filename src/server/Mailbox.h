#pragma once

#include "server/Admin.h"
#include "server/Database.h"

namespace server {

/// What every new player finds in the mail box.
Mail WelcomeMail();

void PostMail(Database& db, std::int64_t account, const Mail& mail, std::int64_t now);

} // namespace server
