/*
 * Turns byte counts into whole amounts of a unit, and asks the device about its network and free
 * space.
 */
#include "framework/download/Utilities.h"

#include "engine/scene/World.h"
#include "platform/Device.h"

SizeUnits Utilities::GetProperByteUnit(int64_t bytes) {
    using enum SizeUnits;
    // Units are tried from the largest down. Thresholds count in thousands but the conversion in
    // 1024s, so 1,000,000 bytes reach MB, convert to 0 there and fall to KB, as 976.
    for (const auto& [unit, threshold] : {std::pair(GB, OneGB), std::pair(MB, OneMB), std::pair(KB, OneKB)})
        if (bytes >= threshold && ConvertByteByUnit(bytes, unit) > 0)
            return unit;
    return Byte;
}

int64_t Utilities::ConvertByteByUnit(int64_t bytes, SizeUnits unit) {
    // The enum's value sets the shift, so the order of SizeUnits matters: MB is 2, which divides
    // by 1,048,576.
    return bytes / (int64_t{1} << (10 * static_cast<int>(unit)));
}

std::string Utilities::GetConvertedByteString(int64_t bytes, SizeUnits unit, bool appendUnit) {
    return fmt::format("{}.00{}", ConvertByteByUnit(bytes, unit), appendUnit ? EnumName(unit) : "");
}

bool Utilities::IsNetworkValid() {
    return World::Get<Device>().GetReachability() != Reachability::NotReachable;
}

bool Utilities::IsDiskSpaceEnough(int64_t requiredBytes) {
    return World::Get<Device>().FreeDiskSpace() >= requiredBytes;
}
