#pragma once

#include "engine/core/JsonValue.h"

// Reads as much of a damaged answer as forms whole members: a body cut off in the middle, or spoiled part of the way,
// gives the members before the damage and leaves the rest at their defaults. Nothing when no value can be read at
// all. `error` says what was wrong.
std::optional<JsonValue> ReadPartialJson(std::string_view text, std::string* error);
