#pragma once

#include "state/Equipment.h"

#include <array>
#include <span>

// A merge being put together: a base, and the one or two ingredients that the base's row asks for.
struct MergeSlots {
    static constexpr int MAX_COSTS = 2;

    // How an ingredient is matched: by item code, or by the name of a grade.
    struct Requirement {
        Define::MergeEquipmentType Match;
        const std::string& Token;
    };

    // The merges that "merge all" makes of these items: each unused one up to Epic in turn, with the first that follow
    // it and fit. No item is in two of them.
    static std::vector<MergeSlots> Plan(std::span<const EquipmentPtr> items, int limit);

    // Whether Offer would take the item. Only what is unworn and at level 1 is ever taken.
    bool Accepts(const EquipmentPtr& item) const;
    // The lock mark of an item in the list, which only hints: a tap on a locked item is still offered.
    bool IsLocked(const Equipment& item) const;
    // Puts the item into the first empty slot if it fits there.
    bool Offer(const EquipmentPtr& item);
    bool Holds(const EquipmentPtr& item) const { return item == Base || item == Costs[0] || item == Costs[1]; }
    bool IsComplete() const { return CostCount() > 0 && !NextCost(); }

    // 0 without a base, and for one that cannot be merged any further.
    int CostCount() const;
    // The first cost slot that is still to be filled.
    std::optional<int> NextCost() const;
    // These two need a base. The result is null if the table has none.
    Requirement RequirementOf(int cost) const;
    // Whether the item is of what the column asks for; a column of None asks for nothing and fits anything.
    static bool Fits(const Equipment& item, Requirement requirement);
    const Data::EquipmentData* Result() const;

    EquipmentPtr Base;
    std::array<EquipmentPtr, MAX_COSTS> Costs;
};
