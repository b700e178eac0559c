/*
 * Keeps an item bound to its table row and keeps its bonuses in step with its level. Both SetInfo
 * overloads and the refund end in RecomputeBonuses, so changing Level or key directly would leave
 * the bonuses stale. The code has to be bound before the level is set, since the level's cap comes
 * from the row.
 */
#include "state/Equipment.h"

#include "data/DataManager.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "framework/Managers.h"
#include "platform/Crypto.h"
#include "state/Saturate.h"

Equipment::Equipment() : ClientId("c:" + Crypto::RandomHex(16)) {}

Equipment::Equipment(std::string itemCode) : Equipment() {
    SetInfo(std::move(itemCode));
    IsOwned = true;
}

void Equipment::SetInfo(std::string itemCode) {
    key = std::move(itemCode);
    EquipmentData = Managers::Data().EquipDataDic.Find(key);
    RecomputeBonuses();
}

void Equipment::SetInfo(int level) {
    if (!EquipmentData && !key.empty())
        Log::Warning("[Equipment] EquipData not found for key={}", key);
    // Without a row, or with a MaxLevel of 0, there is no upper cap. With a MaxLevel of 30, level
    // 45 becomes 30 and level 0 becomes 1.
    const int cap = EquipmentData && EquipmentData->MaxLevel > 0 ? EquipmentData->MaxLevel : INT32_MAX;
    Level = std::clamp(level, 1, cap);
    RecomputeBonuses();
}

void Equipment::LevelUp() {
    SetInfo(AddCount(Level, 1));
}

Equipment::Refund Equipment::ResetToLevel1AndRefund() {
    Refund refund;
    // The row of level n holds the price of going from n to n + 1, so level 4 refunds rows 3, 2
    // and 1. A missing row ends the descent at the level reached, and the refund covers just the
    // levels taken off.
    for (; Level > 1; --Level) {
        const auto* step = Managers::Data().EquipLevelDataDic.Find(Level - 1);
        if (!step)
            break;
        refund.Gold = AddCount(refund.Gold, step->UpgradeCost);
        refund.Items = AddCount(refund.Items, step->UpgradeRequiredItems);
    }
    RecomputeBonuses();
    return refund;
}

void Equipment::SetClientId(std::string clientId) {
    // Both constructors generate an id, so this takes effect only after something has emptied
    // ClientId, such as a loaded record.
    if (ClientId.empty())
        ClientId = std::move(clientId);
    else
        Log::Warning("[Equipment] ClientId already set ({}). Ignored: {}", ClientId, clientId);
}

void Equipment::ForceSetClientId(std::string clientId) {
    if (!clientId.empty())
        ClientId = std::move(clientId);
}

void Equipment::ConfirmServerId(int ownedEquipmentDbId) {
    if (ownedEquipmentDbId > 0)
        OwnedEquipmentDbId = ownedEquipmentDbId;
}

std::string Equipment::IdentityKey() const {
    if (OwnedEquipmentDbId > 0)
        return fmt::format("DB:{}", OwnedEquipmentDbId);
    return ClientId.empty() ? fmt::format("KEYLV:{}:{}", key, Level) : "CLI:" + ClientId;
}

void Equipment::WriteJson(JsonWriter& writer) const {
    auto name = Json::detail::FieldNames<Equipment>().begin();
    writer.BeginObject();
    // The comma fold runs from left to right, so the name iterator advances in step with the
    // fields.
    VisitFields([&](const auto&... fields) { ((writer.Key(*name++), Json::Write(writer, fields)), ...); });
    writer.Key("IdentityKey");
    writer.String(IdentityKey());
    writer.EndObject();
}

void Equipment::ReadJson(JsonReader& reader, const JsonValue& json) {
    Json::detail::ReadRecord(reader, json, *this);
    // EquipmentData is not among the FIELDS either, so a loaded item has its key but no row until
    // SetInfo binds it.
    OwnedEquipmentDbId = 0;
}

void Equipment::RecomputeBonuses() {
    // The 64-bit factor keeps the product from overflowing an int before ToCount narrows it. A
    // base of 10 with 3 per upgrade gives 10 + 3 * 4 = 22 at level 5, and the base alone at level
    // 1.
    const int64_t upgrades = int64_t{Level} - 1;
    const auto* row = EquipmentData;
    AttackBonus = row ? ToCount(row->AtkDmgBonus + row->AtkDmgBonusPerUpgrade * upgrades) : 0;
    MaxHpBonus = row ? ToCount(row->MaxHpBonus + row->MaxHpBonusPerUpgrade * upgrades) : 0;
}
