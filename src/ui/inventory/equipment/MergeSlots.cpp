/*
 * Decides which items may go into a merge, and which merges a whole list yields. Offer asks
 * Accepts, which checks the item itself and then what the base's row wants through RequirementOf
 * and Fits; it fills the base first and the costs after it. Plan runs the same Offer over a list,
 * so its merges obey the same rules as single offers. The items themselves are not changed here.
 */
#include "ui/inventory/equipment/MergeSlots.h"

#include "data/DataManager.h"
#include "framework/Managers.h"

using Define::MergeEquipmentType;

std::vector<MergeSlots> MergeSlots::Plan(std::span<const EquipmentPtr> items, int limit) {
    std::vector<MergeSlots> merges;
    std::vector<EquipmentPtr> unused(items.begin(), items.end());
    for (auto base = unused.begin(); base != unused.end() && std::ssize(merges) < limit; ++base) {
        MergeSlots slots;
        // Offer refuses the nulls left by earlier merges, so a spent item cannot start another
        // one.
        if (!slots.Offer(*base) || slots.Base->EquipmentData->EquipmentGrade > Define::EquipmentGrade::Epic)
            continue;
        for (auto cost = base + 1; cost != unused.end() && slots.NextCost(); ++cost)
            slots.Offer(*cost);
        if (!slots.IsComplete())
            continue;
        // Spent items are nulled, not erased, which keeps `base` valid. With five alike items and
        // rows that ask for two more, the first merge takes places 0 to 2; the next starts at 3,
        // finds one cost and is dropped.
        std::replace_if(
            base, unused.end(), [&](const EquipmentPtr& item) { return slots.Holds(item); }, nullptr);
        merges.push_back(std::move(slots));
    }
    return merges;
}

bool MergeSlots::Accepts(const EquipmentPtr& item) const {
    if (!item || !item->EquipmentData || item->IsEquipped || item->Level > 1 || Holds(item))
        return false;
    if (!Base)
        return true;
    const Data::EquipmentData& row = *item->EquipmentData;
    const auto cost = row.EquipmentType == Base->EquipmentData->EquipmentType ? NextCost() : std::nullopt;
    if (!cost)
        return false;
    return RequirementOf(*cost).Match != MergeEquipmentType::None && Fits(*item, RequirementOf(*cost));
}

bool MergeSlots::Fits(const Equipment& item, Requirement requirement) {
    switch (requirement.Match) {
    case MergeEquipmentType::ItemCode: return item.key == requirement.Token;
    case MergeEquipmentType::Grade: return EnumName(item.EquipmentData->EquipmentGrade) == requirement.Token;
    default: return true;
    }
}

bool MergeSlots::IsLocked(const Equipment& item) const {
    if (!Base)
        return false;
    if (item.EquipmentData->EquipmentType != Base->EquipmentData->EquipmentType)
        return true;
    const Requirement second = RequirementOf(1);
    const bool isComplete = Costs[0] && (Costs[1] || second.Match == MergeEquipmentType::None);
    // With the first cost filled and a second still open, isComplete is false, and the test of the
    // second column below decides.
    bool isLocked = Costs[0] ? isComplete : !Fits(item, RequirementOf(0));
    if (second.Match != MergeEquipmentType::None && !Costs[1])
        isLocked = isLocked || !Fits(item, second) || item.IsEquipped || item.Level > 1;
    return isLocked;
}

bool MergeSlots::Offer(const EquipmentPtr& item) {
    if (!Accepts(item))
        return false;
    (Base ? Costs[*NextCost()] : Base) = item;
    return true;
}

int MergeSlots::CostCount() const {
    // RequirementOf reads through Base, hence this test first. A first column of None gives 0
    // whatever the second says, so IsComplete stays false.
    if (!Base || RequirementOf(0).Match == MergeEquipmentType::None)
        return 0;
    return RequirementOf(1).Match == MergeEquipmentType::None ? 1 : 2;
}

std::optional<int> MergeSlots::NextCost() const {
    for (int cost = 0; cost < CostCount(); ++cost)
        if (!Costs[cost])
            return cost;
    return std::nullopt;
}

// Token refers into the base's row, so a Requirement must not outlive that row.
MergeSlots::Requirement MergeSlots::RequirementOf(int cost) const {
    const Data::EquipmentData& row = *Base->EquipmentData;
    return cost == 0 ? Requirement{row.MergeEquipmentType1, row.MergeEquipment1}
                     : Requirement{row.MergeEquipmentType2, row.MergeEquipment2};
}

const Data::EquipmentData* MergeSlots::Result() const {
    return Managers::Data().EquipDataDic.Find(Base->EquipmentData->MergedItemCode);
}
