/*
 * Derives a gem's sprite, scale and experience from its type alone, so that a Small gem, for
 * example, is drawn at 0.65 of full scale.
 */
#pragma once

#include "data/Define.h"

#include <string>

// What one experience gem looks like and is worth.
struct GemInfo {
    NESTED_ENUM(GemType, Small, Green, Blue, Yellow);

    explicit GemInfo(GemType type)
        : Type(type), SpriteName(std::string(EnumName(type)) + "Gem.sprite"),
          GemScale(type == GemType::Small ? 0.65f : 1), ExpAmount(EXP_AMOUNTS.at(static_cast<size_t>(type))) {}

    GemType Type;
    std::string SpriteName;
    float GemScale;
    int ExpAmount;

private:
    // In the order of GemType, whose value is the index.
    static constexpr std::array EXP_AMOUNTS{Define::SMALL_EXP_AMOUNT, Define::GREEN_EXP_AMOUNT, Define::BLUE_EXP_AMOUNT,
                                            Define::YELLOW_EXP_AMOUNT};
};
