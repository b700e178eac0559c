/*
 * Carries out level-ups, resets and downgrades of owned gear, and answers what they would cost or
 * give back. Each operation tests ownership and its other conditions first, then changes the item
 * and the account in memory, and ends in Commit, which announces, saves and sends the change.
 * Reset and Downgrade share RefundLevels for what the levels cost. Callers tell from an empty
 * Returns that nothing happened.
 */
#include "ui/inventory/equipment/Smithy.h"

#include "data/DataManager.h"
#include "data/EquipmentUIColors.h"
#include "state/GameManager.h"
#include "state/SignedIn.h"

namespace Smithy {

namespace {

void Add(Returns& returns, const std::string& spriteName, int count) {
    returns.SpriteNames.push_back(spriteName);
    returns.Counts.push_back(count);
}

// A reset lists both refunds, even one of nothing; a downgrade only what it gives.
Returns RefundLevels(Equipment& item, bool listsNothing) {
    // Looked up first, so that a missing row costs the player nothing.
    const auto& gold = Managers::Data().MaterialDic.At(Define::ID_GOLD);
    const auto& material = Managers::Data().MaterialDic.At(item.EquipmentData->LevelupMaterialID);
    const Equipment::Refund refund = item.ResetToLevel1AndRefund();

    Returns returns;
    for (const auto& [row, count] : {std::pair(&gold, refund.Gold), std::pair(&material, refund.Items)}) {
        if (count > 0)
            Managers::Game().ExchangeMaterial(*row, count);
        if (count > 0 || listsNothing)
            Add(returns, row->SpriteName, count);
    }
    return returns;
}

// The gold goes with the item, or a crash in between would leave the account with both or neither.
void Commit(Task<> (WebManager::*send)(const EquipmentPtr&), const EquipmentPtr& item) {
    // Callers finish their changes before this point, since listeners and the save see the state
    // as it is now. The web calls are not awaited.
    Managers::Game().EquipInfoChanged.Raise();
    Managers::Game().SaveGame();
    if (WebManager* web = WebIfSignedIn()) {
        (web->*send)(item);
        web->UserBasicUpdateFromWebServer();
    }
}

} // namespace

// Compares handles, not contents: a copy of an owned item does not count as owned.
bool IsOwned(const EquipmentPtr& item) {
    const auto& owned = Managers::Game().OwnedEquipments;
    return std::find(owned.begin(), owned.end(), item) != owned.end();
}

const Data::EquipmentLevelData* LevelCost(const Equipment& item) {
    return Managers::Data().EquipLevelDataDic.Find(item.Level);
}

const Data::EquipmentLevelData* NextLevelCost(const Equipment& item) {
    return item.Level < item.EquipmentData->MaxLevel ? LevelCost(item) : nullptr;
}

LevelUpResult LevelUp(const EquipmentPtr& item) {
    GameManager& game = Managers::Game();
    // The row is that of the level being left: at level 3, row 3 holds the price of reaching 4. It
    // is fetched before LevelUp changes the level, and the pointer goes on naming that row for the
    // payment below.
    const auto* cost = IsOwned(item) ? NextLevelCost(*item) : nullptr;
    if (!cost)
        return LevelUpResult::NotPossible;
    const int materialId = item->EquipmentData->LevelupMaterialID;
    // Both stocks are tested before anything is changed. Having exactly the price is enough, and a
    // player short of both is told of the gold.
    if (game.Gold() < cost->UpgradeCost)
        return LevelUpResult::ShortOfGold;
    if (game.ItemCount(materialId) < cost->UpgradeRequiredItems)
        return LevelUpResult::ShortOfMaterial;

    item->LevelUp();
    game.AddMissionProgress(Define::MissionTarget::EquipmentLevelUp);
    game.AddGold(-int64_t{cost->UpgradeCost});
    game.RemovMaterialItem(materialId, cost->UpgradeRequiredItems);
    Commit(&WebManager::EquipmentUpdateFromWebServerDB, item);
    return LevelUpResult::Done;
}

// Taken by value, so the reset happens to a copy and the real item keeps its level.
Equipment::Refund RefundOf(Equipment item) {
    return item.ResetToLevel1AndRefund();
}

Returns Reset(const EquipmentPtr& item) {
    if (!IsOwned(item) || item->Level == 1)
        return {};
    Returns returns = RefundLevels(*item, true);
    Commit(&WebManager::EquipmentUpdateFromWebServerDB, item);
    return returns;
}

bool HasDowngradeTab(const Equipment& item) {
    return EquipmentUIColors::Of(item.EquipmentData->EquipmentGrade).Stars > 0;
}

bool CanDowngrade(const Equipment& item) {
    const Data::EquipmentData& row = *item.EquipmentData;
    const auto& table = Managers::Data().EquipDataDic;
    // Both codes must have rows, because Downgrade later reads them with At, after the old item is
    // already gone.
    return HasDowngradeTab(item) && table.Contains(row.DowngradeEquipmentCode) &&
           table.Contains(row.DowngradeMaterialCode);
}

// By value, because a reference into OwnedEquipments would name another element, or none, once the
// erase below has shifted the list.
Returns Downgrade(EquipmentPtr item) {
    if (!IsOwned(item) || !CanDowngrade(*item))
        return {};
    GameManager& game = Managers::Game();
    const Data::EquipmentData& row = *item->EquipmentData;
    // The panel's order is level refunds, then material, then item. With 500 gold, no level
    // material and two pieces of downgrade material it lists 500, 2 and 1; the empty refund is
    // left out.
    Returns returns = RefundLevels(*item, false);

    std::erase(game.OwnedEquipments, item);
    game.RebuildEquippedFromOwned();
    game.AddEquipment(row.DowngradeEquipmentCode);
    for (int i = 0; i < row.DowngradeMaterialCount; ++i)
        game.AddEquipment(row.DowngradeMaterialCode);
    Commit(&WebManager::EquipmentDeleteFromWebServerDB, item);

    const auto& table = Managers::Data().EquipDataDic;
    Add(returns, table.At(row.DowngradeMaterialCode).SpriteName, row.DowngradeMaterialCount);
    Add(returns, table.At(row.DowngradeEquipmentCode).SpriteName, 1);
    return returns;
}

} // namespace Smithy
