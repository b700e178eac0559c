#pragma once

#include "data/Define.h"
#include "engine/core/Color.h"
#include "engine/core/Random.h"

#include <span>

namespace Util {

// "RRGGBB", "RGB", "RGBA" or "RRGGBBAA", without a "#". Anything else is transparent black.
Color HexToColor(std::string_view text);

Vec2 RandomPointInAnnulus(Vec2 origin, float minRadius, float maxRadius);

// A point at that distance from the character. One that would lie outside the square arena is measured from the
// arena's centre instead, and kept within the border.
Vec2 GenerateMonsterSpawnPosition(Vec2 characterPosition, float minSpawnDistance, float maxSpawnDistance,
                                  float arenaHalfWidth);

// The kind that a skill-table id is a level of. An id of no kind is logged and gives None.
Define::SkillType GetSkillTypeFromInt(int value);

// The index of one of the chances, drawn by them. Nothing for the share that they leave of 1.
std::optional<int> DrawIndex(std::span<const float> chances);

template <NamedEnum E>
E GetRandomEnumValue() {
    return Random::Pick(EnumValues<E>());
}

template <class List>
void Shuffle(List& list) {
    for (int count = static_cast<int>(list.size()); count > 1; --count)
        std::swap(list[Random::Range(0, count)], list[count - 1]);
}

} // namespace Util
