#include "net/MissingRows.h"

#include "state/GameData.h"

namespace {

// A new row goes to its place in the table, since the order of a ladder is the order in which it is climbed.
template <class Row, class Id>
bool FillList(std::vector<Row>& rows, const std::vector<Row>& table, Id id) {
    const size_t before = rows.size();
    auto place = rows.begin();
    for (const Row& fresh : table) {
        const auto isSame = [&](const Row& row) { return std::invoke(id, row) == std::invoke(id, fresh); };
        const auto found = std::find_if(rows.begin(), rows.end(), isSame);
        place = 1 + (found != rows.end() ? found : rows.insert(place, fresh));
    }
    return rows.size() > before;
}

template <class Map>
bool FillMap(Map& rows, const Map& table) {
    const size_t before = rows.size();
    for (const auto& [key, fresh] : table)
        rows.Add(key, fresh);
    return rows.size() > before;
}

// Merging and downgrading both give an item of the same slot back, so a slot with no item at all never got its first.
bool FillSlots(std::vector<EquipmentPtr>& owned, const std::vector<EquipmentPtr>& starters) {
    const size_t before = owned.size();
    for (const EquipmentPtr& starter : starters) {
        const auto fits = [&](const EquipmentPtr& item) {
            return item->EquipmentData->EquipmentType == starter->EquipmentData->EquipmentType;
        };
        if (starter->EquipmentData && std::none_of(owned.begin(), owned.end(), fits))
            owned.push_back(starter);
    }
    return owned.size() > before;
}

} // namespace

bool AddMissingRows(GameData& account, const GameData& newGame, bool mayLackMaterials) {
    bool added = FillList(account.Achievements, newGame.Achievements, &Data::AchievementData::AchievementID);
    added |= FillList(account.UserUpgrades, newGame.UserUpgrades, &Data::UserUpgradeData::UserUpgradeID);
    added |= FillList(account.UserDNAUpgrades, newGame.UserDNAUpgrades, &Data::UserDNAUpgradeData::UserDNAUpgradeID);
    added |= FillList(account.Characters, newGame.Characters, &Character::DataId);
    added |= FillMap(account.DicStageClearInfo, newGame.DicStageClearInfo);
    added |= FillMap(account.DicStageClearSuperInfo, newGame.DicStageClearSuperInfo);
    added |= FillSlots(account.OwnedEquipments, newGame.OwnedEquipments);
    // When the server had no equipment at all, the account still holds the new game's.
    added |= account.OwnedEquipments == newGame.OwnedEquipments;
    if (mayLackMaterials)
        added |= FillMap(account.ItemDictionary, newGame.ItemDictionary);
    return added;
}
