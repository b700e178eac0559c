#pragma once

#include "server/Routes.h"

namespace server {

/// The caller's rows of one of the saved tables, in the order they were first written.
Json ReadRecords(const Call& call, const char* family);

} // namespace server
