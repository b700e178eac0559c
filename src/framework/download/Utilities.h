#pragma once

#include "engine/core/Enum.h"

#include <cstdint>
#include <string>

NAMED_ENUM(SizeUnits, Byte, KB, MB, GB);

// Download sizes as the player is told them.
namespace Utilities {

constexpr int64_t OneKB = 1000;
constexpr int64_t OneMB = 1000 * OneKB;
constexpr int64_t OneGB = 1000 * OneMB;

// The largest unit that the size has reached and in which it does not read as 0.
SizeUnits GetProperByteUnit(int64_t bytes);
// Each unit is 1024 of the one before. The rest is dropped.
int64_t ConvertByteByUnit(int64_t bytes, SizeUnits unit);
std::string GetConvertedByteString(int64_t bytes, SizeUnits unit, bool appendUnit = true);

bool IsNetworkValid();
bool IsDiskSpaceEnough(int64_t requiredBytes);

} // namespace Utilities
