/*
 * Small helpers for reading colours and skill ids and for drawing places and chances at random;
 * they keep no state of their own.
 */
#include "data/Util.h"

#include "engine/core/Log.h"

Color Util::HexToColor(std::string_view text) {
    return Color::Parse("#" + std::string(text)).value_or(Colors::CLEAR);
}

Vec2 Util::RandomPointInAnnulus(Vec2 origin, float minRadius, float maxRadius) {
    const float radius = Random::Range(minRadius, maxRadius);
    const int x = Random::Range(-100, 100);
    const int y = Random::Range(-100, 100);
    return origin + Normalized(Vec2(x, y)) * radius;
}

Vec2 Util::GenerateMonsterSpawnPosition(Vec2 characterPosition, float minSpawnDistance, float maxSpawnDistance,
                                        float arenaHalfWidth) {
    const Vec2 direction = Direction(static_cast<float>(Random::Range(0, 360)));
    const Vec2 offset = direction * Random::Range(minSpawnDistance, maxSpawnDistance);
    // Kept above zero because the character's position is divided by it below.
    const Vec2 half(std::max(arenaHalfWidth, 1e-5f));
    if (Rect{-half, half}.Contains(characterPosition + offset))
        return characterPosition + offset;

    // The nearer the character stands to a border, the nearer to the centre the monster appears.
    const Vec2 factor = 1.f - 0.5f * glm::min(glm::abs(characterPosition) / half, 1.f);
    // At a border the factor is 0.5, so an offset of 8 puts the monster 4 from the centre; at the
    // centre the offset stays whole.
    return glm::clamp(offset * factor, -half, half);
}

Define::SkillType Util::GetSkillTypeFromInt(int value) {
    // Each kind covers MAX_SKILL_LEVEL ids in a row, starting at its own value.
    for (const auto type : EnumValues<Define::SkillType>())
        if (const int first = static_cast<int>(type); value >= first && value < first + Define::MAX_SKILL_LEVEL)
            return type;
    Log::Error(" Faild add skill : {}", value);
    return Define::SkillType::None;
}

std::optional<int> Util::DrawIndex(std::span<const float> chances) {
    const float roll = Random::Value();
    float sum = 0;
    for (size_t index = 0; index < chances.size(); ++index) {
        // With chances 0.2 and 0.3, a roll of 0.4 passes 0.2, falls below 0.5 and gives index 1;
        // 0.7 gives nothing.
        sum += chances[index];
        if (roll < sum)
            return static_cast<int>(index);
    }
    return std::nullopt;
}
