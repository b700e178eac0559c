// The equipment inventory and the gacha.

#include "data/DataManager.h"
#include "data/Util.h"
#include "state/GameManager.h"
#include "state/Saturate.h"
#include "state/SignedIn.h"

using namespace Define;

namespace {

// What the tables write where there is no item.
constexpr std::string_view NO_ITEM = "None";
constexpr int MODELS_PER_LINE = 3;

// Does nothing while signed out, and does not wait for the server's answer.
void SendUpdate(const EquipmentPtr& item) {
    if (WebManager* web = WebIfSignedIn())
        web->EquipmentUpdateFromWebServerDB(item);
}

// An item without a row sorts before all the others of its level.
std::array<int, 4> SortKey(const Equipment& item, EquipmentSortType sortType) {
    const auto* row = item.EquipmentData;
    const int grade = row ? static_cast<int>(row->EquipmentGrade) : -1;
    const int slot = row ? static_cast<int>(row->EquipmentType) : -1;
    // Arrays compare element by element, so a later entry matters only when the earlier ones are
    // equal. By grade, {2, 0, 9, 1} comes before {2, 1, 3, 0}: within a grade the worn item goes
    // last, whatever its level.
    if (sortType == EquipmentSortType::Grade)
        return {grade, item.IsEquipped, item.Level, slot};
    return {item.Level, item.IsEquipped, grade, slot};
}

// Any type other than the common and the advanced one uses the pickup odds.
const GradeOdds& OddsOf(GachaType type) {
    if (type == GachaType::CommonGacha)
        return COMMON_GACHA_GRADE_PROB;
    return type == GachaType::AdvancedGacha ? ADVENCED_GACHA_GRADE_PROB : PICKUP_GACHA_GRADE_PROB;
}

// Null when the pool has nothing of that grade, or the entry names no item.
const Data::EquipmentData* DrawFromPool(const Data::GachaTableData& pool, EquipmentGrade grade) {
    std::vector<const Data::GachaRateData*> candidates;
    for (const auto& entry : pool.GachaRateTable)
        if (entry.EquipGrade == grade)
            candidates.push_back(&entry);
    return candidates.empty() ? nullptr : Managers::Data().EquipDataDic.Find(Random::Pick(candidates)->EquipmentID);
}

} // namespace

void GameManager::SetBaseEquipment() {
    for (const char* key :
         {WEAPON_DEFAULT_ID, GLOVES_DEFAULT_ID, RING_DEFAULT_ID, BELT_DEFAULT_ID, ARMOR_DEFAULT_ID, BOOTS_DEFAULT_ID}) {
        // Built directly rather than through Own, so the server is not told, and the slots are
        // rebuilt and the event raised once for all six.
        Equipment& item = *OwnedEquipments.emplace_back(std::make_shared<Equipment>(key));
        item.IsEquipped = item.IsConfirmed = true;
    }
    RebuildEquippedFromOwned();
    EquipInfoChanged.Raise();
}

EquipmentPtr GameManager::AddEquipment(const std::string& key) {
    // Only "None" is turned away here. Any other unknown key still becomes an owned item, without
    // a row or bonuses.
    return key == NO_ITEM ? nullptr : Own(key, false);
}

void GameManager::GenerateRandomEquipment() {
    const char line = EnumName(Util::GetRandomEnumValue<GachaRarity>()).front();
    const auto slot = static_cast<int>(Util::GetRandomEnumValue<EquipmentType>());
    const auto grade = static_cast<int>(Util::GetRandomEnumValue<EquipmentGrade>());
    // Range leaves out its upper end, hence the + 1. Letter A, slot 1, model 2 and grade 3 give
    // "A10203".
    const std::string key = fmt::format("{}{}{:02}{:02}", line, slot, Random::Range(1, MODELS_PER_LINE + 1), grade);
    // Not every combination need exist in the table. A miss adds nothing and is not drawn again.
    if (Managers::Data().EquipDataDic.Contains(key))
        AddEquipment(key);
}

EquipmentPtr GameManager::Own(const std::string& key, bool isEquipped) {
    // This copies the shared pointer, so the item stays reachable even if the list moves its
    // elements later.
    auto item = OwnedEquipments.emplace_back(std::make_shared<Equipment>(key));
    item->IsEquipped = isEquipped;
    // The rebuild goes by the flag, so the flag is set first. As the last in the list, the new
    // item wins its slot over any other that claims it.
    if (isEquipped)
        RebuildEquippedFromOwned();
    if (WebManager* web = WebIfSignedIn())
        web->EquipmentCreateFromWebServerDB(item);
    EquipInfoChanged.Raise();
    return item;
}

EquipmentPtr GameManager::AddEquipmentLocalOnly(const std::string& key, std::string clientId, int level) {
    auto item = OwnedEquipments.emplace_back(std::make_shared<Equipment>(key));
    item->SetInfo(level);
    // The constructor has already generated an id, which SetClientId would refuse to replace. An
    // empty clientId keeps the generated one.
    item->ForceSetClientId(std::move(clientId));
    EquipInfoChanged.Raise();
    SaveGame();
    return item;
}

void GameManager::EquipItem(EquipmentType type, EquipmentPtr equipment) {
    // Holds its own pointer to the worn item, since UnEquipItem erases the slot's entry. Equipping
    // what is already worn skips this step.
    if (const EquipmentPtr worn = Equipped(type); worn && worn != equipment)
        UnEquipItem(worn);
    equipment->IsEquipped = equipment->IsConfirmed = true;
    // The type must be that of the item's row, because UnEquipItem and RebuildEquippedFromOwned
    // find the slot through the row.
    EquippedEquipments[type] = equipment;
    SendUpdate(equipment);
    EquipInfoChanged.Raise();
}

void GameManager::UnEquipItem(EquipmentPtr equipment) {
    // An item that is not worn ends here, with no update sent and no event raised.
    if (!std::exchange(equipment->IsEquipped, false))
        return;
    // The slot is emptied only if it holds this very item, so that another item worn there stays.
    if (const auto* row = equipment->EquipmentData; row && Equipped(row->EquipmentType) == equipment)
        EquippedEquipments.Erase(row->EquipmentType);
    SendUpdate(equipment);
    EquipInfoChanged.Raise();
}

Task<EquipmentPtr> GameManager::MergeEquipment(EquipmentPtr equipment, EquipmentPtr mergeEquipment1,
                                               EquipmentPtr mergeEquipment2, bool isAllMerge) {
    // The list keeps the inputs alive once they have left the inventory, as the delete requests
    // still need them. A null first ingredient goes in too and is refused by MergeLocally, because
    // it matches no owned item.
    std::vector<EquipmentPtr> inputs;
    inputs.push_back(equipment);
    inputs.push_back(mergeEquipment1);
    if (mergeEquipment2)
        inputs.push_back(mergeEquipment2);
    const EquipmentPtr merged = MergeLocally(inputs);
    if (!merged)
        co_return nullptr;
    // In a batch merge the save is left to the caller.
    if (!isAllMerge)
        SaveGame();

    // All the deletes are requested before the first is awaited. While signed out the list stays
    // empty and the task ends without waiting.
    std::vector<Task<>> deletes;
    if (WebManager* web = WebIfSignedIn())
        for (const EquipmentPtr& input : inputs)
            deletes.push_back(web->EquipmentDeleteFromWebServerDB(input));
    for (const Task<>& request : deletes)
        co_await request;
    co_return merged;
}

// The inputs leave the inventory before any wait, so that a second merge cannot use them again.
EquipmentPtr GameManager::MergeLocally(const std::vector<EquipmentPtr>& inputs) {
    const auto isInput = [&](const EquipmentPtr& item) { return std::count(inputs.begin(), inputs.end(), item) > 0; };
    // Counts owned items that match, not inputs. The same item given twice is two inputs but one
    // match, so the merge is refused, as it is for an item that is not owned.
    if (std::count_if(OwnedEquipments.begin(), OwnedEquipments.end(), isInput) != std::ssize(inputs))
        return nullptr;
    const Equipment& base = *inputs.front();
    // The last check before anything changes, so a refused merge leaves the inventory as it was.
    if (!base.EquipmentData || !Managers::Data().EquipDataDic.Contains(base.EquipmentData->MergedItemCode))
        return nullptr;

    std::erase_if(OwnedEquipments, isInput);
    // Drops the inputs from the slots before the result is worn. The base's own flag is untouched,
    // since the rebuild visits owned items only, and so it can still be read below.
    RebuildEquippedFromOwned();
    AdvanceMission(MissionTarget::EquipmentMerge);
    // The result is a new item of level 1: the levels of the inputs do not carry over.
    return Own(base.EquipmentData->MergedItemCode, base.IsEquipped);
}

void GameManager::SortEquipment(EquipmentSortType sortType) {
    std::stable_sort(OwnedEquipments.begin(), OwnedEquipments.end(), [sortType](const auto& a, const auto& b) {
        return SortKey(*a, sortType) < SortKey(*b, sortType);
    });
    EquipInfoChanged.Raise();
    SaveGame();
}

void GameManager::RebuildEquippedFromOwned() {
    EquippedEquipments.clear();
    for (const EquipmentPtr& item : OwnedEquipments) {
        // Without a row there is no slot to put the item in, so it is passed over with its flag
        // unchanged.
        if (!item->IsEquipped || !item->EquipmentData)
            continue;
        // Of two items that claim one slot, the later is worn and the other is not.
        if (const auto displaced = std::exchange(EquippedEquipments[item->EquipmentData->EquipmentType], item))
            displaced->IsEquipped = false;
    }
}

EquipmentPtr GameManager::Equipped(EquipmentType type) const {
    // Find is used so that asking about an empty slot does not add a null entry, which
    // GetEquipmentBonus would dereference.
    const EquipmentPtr* worn = EquippedEquipments.Find(type);
    return worn ? *worn : nullptr;
}

EquipmentBonus GameManager::GetEquipmentBonus() const {
    EquipmentBonus bonus;
    for (const auto& [slot, item] : EquippedEquipments) {
        bonus.Hp = AddCount(bonus.Hp, item->MaxHpBonus);
        bonus.Attack = AddCount(bonus.Attack, item->AttackBonus);
    }
    return bonus;
}

std::vector<EquipmentPtr> GameManager::DoGacha(GachaType gachaType, int count) {
    const auto& pool = Managers::Data().GachaTableDataDic.At(gachaType);
    std::vector<EquipmentPtr> drawn;
    for (int i = 0; i < count; ++i) {
        // Each draw picks its grade anew. One that finds no item adds nothing, so the result may
        // be shorter than count, yet it still counts as an opening below.
        if (const auto* row = DrawFromPool(pool, GetRandomGrade(OddsOf(gachaType))))
            drawn.push_back(AddEquipment(row->DataId));
        if (gachaType == GachaType::CommonGacha)
            AddLifetimeCount(MissionTarget::CommonGachaOpen);
        else if (gachaType == GachaType::AdvancedGacha)
            AddLifetimeCount(MissionTarget::AdvancedGachaOpen);
    }
    return drawn;
}

EquipmentGrade GameManager::GetRandomGrade(const GradeOdds& odds) {
    // The odds are indexed from None, so index 1 is the grade right after it. When nothing is
    // drawn the grade is Common.
    return EnumAt(EquipmentGrade::None, Util::DrawIndex(odds).value_or(static_cast<int>(EquipmentGrade::Common)));
}
