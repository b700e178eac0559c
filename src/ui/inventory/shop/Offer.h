#pragma once

#include "engine/core/Object.h"
#include "state/ProgressRecords.h"

#include <functional>

// Something that the shop or a top-up hands out, and its terms.
struct Offer {
    static constexpr int COMMON_DRAW = 0;

    // A material, or COMMON_DRAW.
    int Goods = COMMON_DRAW;
    // Gold is counted in multiples of what the highest cleared stage pays offline.
    int Units = 1;
    int DiaPrice = 0;
    bool NeedsAd = false;
    // Null for an offer without a daily limit.
    int DailyCounters::*Counter = nullptr;

    int Amount() const;
    int UsesLeft() const;
    bool IsSoldOut() const { return UsesLeft() <= 0; }
    bool IsAffordable() const;
    // It would grant something, and the player can pay.
    bool IsAvailable() const { return !IsSoldOut() && IsAffordable() && Amount() > 0; }

    // Does nothing unless available. Takes the price, grants, shows the goods, saves and sends, all in one step: at
    // once, or when the advertisement has been watched. `onTaken` follows if `owner` is still there.
    void Take(const Object& owner, std::function<void()> onTaken) const;
};
