/*
 * Builds request bodies from the game state, sends them, and puts parts of some replies back into
 * that state. The plain saves return without waiting for an answer, while the coroutines suspend
 * until theirs is there. Batch items pass through ToPackets into the packet type of their form,
 * and Part cuts one table out of a larger reply so that the shared apply functions can take it.
 * OnSynthesisConfirmedAsync builds on the second batch form and touches the inventory last.
 */
#include "net/BulkCalls.h"

#include "framework/Managers.h"
#include "net/AccountReads.h"
#include "net/TableWrites.h"
#include "net/WebManager.h"
#include "platform/Crypto.h"
#include "state/GameManager.h"
#include "state/Saturate.h"

namespace {

using WebPacket::EquipmentPacket;

struct Ranking {
    std::string UserName;
    int Score = 0;
    std::string CharacterIcon;
    FIELDS(UserName, Score, CharacterIcon);
};

struct EquippedEquipmentPacket : EquipmentPacket {
    std::string EquipmentType;
    FIELDS(EquipmentType, key, Level, AttackBonus, MaxHpBonus, IsOwned, IsUpgradable, IsConfirmed,
           IsEquipmentSynthesizable, IsSelected, IsUnavailable, IsEquipped);
};

struct EquipmentBatchUpdateRequest {
    std::vector<EquipmentPacket> EquipmentsToAddOrUpdate;
    std::vector<EquipmentPacket> EquipmentsToDelete;
    FIELDS(EquipmentsToAddOrUpdate, EquipmentsToDelete);
};

// One item of the second batch form. The base copies the item first, and only then does its key
// move into DataId, so key is still sent, but empty.
struct Operation : EquipmentPacket {
    explicit Operation(const Equipment& item) : EquipmentPacket(item), DataId(std::exchange(key, "")) {
        // A row id counts only above 0: 42 is sent as 42, while 0 leaves the optional empty.
        if (item.OwnedEquipmentDbId > 0)
            OwnedEquipmentDbId = item.OwnedEquipmentDbId;
    }

    // Drawn anew for each packet, so building the same batch twice gives different ids.
    std::string OpId = Crypto::RandomHex(16);
    std::string DataId;
    // In this form an item without a row has a null id.
    std::optional<int> OwnedEquipmentDbId;
    FIELDS(OpId, ClientId, OwnedEquipmentDbId, DataId, key, Level, IsEquipped, AttackBonus, MaxHpBonus);
};

// Identifies the item by ClientId and row id: DataId and key both go out empty, and the level, the
// bonuses and the worn state are left out.
struct Deletion : Operation {
    explicit Deletion(const Equipment& item) : Operation(item) { DataId.clear(); }
    FIELDS(OpId, ClientId, OwnedEquipmentDbId, DataId, key);
};

struct EquipmentBatchUpdateRequestV2 {
    std::vector<Operation> AddOrUpdate;
    std::vector<Deletion> Delete;
    FIELDS(AddOrUpdate, Delete);
};

// Null items are skipped, so there can be fewer packets than items and a packet's position says
// nothing about its item.
template <class Packet>
std::vector<Packet> ToPackets(const std::vector<EquipmentPtr>& items) {
    std::vector<Packet> packets;
    for (const EquipmentPtr& item : items)
        if (item)
            packets.emplace_back(*item);
    return packets;
}

// One member of an answer, as an answer of its own.
Reply Part(Reply reply, std::string_view name) {
    // The parameter is a copy, so the caller's reply stays whole and several parts can be cut from
    // it in turn.
    reply.Value = reply.Value.Member(name);
    return reply;
}

} // namespace

namespace BulkCalls {

void CurrentStageCreateSaveFromWebServerDB() {
    Post({"api/currentstage/create", "Create = 현재 스테이지 클리어 정보 저장",
          "Create = 현재 스테이지 클리어 저장 실패"},
         OneRow(Managers::Game().CurrentStage));
}

void CurrentStageSuperSaveFromWebServer() {
    Post({"api/currentstagechallengesuper/create", "현재 첼린지 슈퍼 스테이지 클리어 정보 저장",
          "현재 스테이지 클리어 저장 실패"},
         OneRow(Managers::Game().CurrentStageChallengeSuper));
}

void RankingSaveFromWebServer() {
    const GameManager& game = Managers::Game();
    const auto character = game.CurrentCharacter();
    // One boss kill weighs as much as 10 elites or 10000 monsters, and the highest cleared stage
    // adds its index. With 20000 monsters, 30 elites, stage index 5 and 4 bosses, 2 + 3 + 5 and 4
    // are added up to 14.
    const int score =
        AddCount(game.TotalMonsterKillCount / 10000 + game.TotalEliteKillCount / 10 + game.GetMaxStageClearIndex(),
                 game.TotalBossKillCount);
    Post({"api/ranking/update", "현재랭킹 업데이트 정보 저장", "현재랭킹 업데이트 저장 실패"},
         OneRow(Ranking{game.UserName, score, character ? character->Icon : ""}));
}

void EquippedEquipmentsSaveFromWebServer() {
    std::vector<EquippedEquipmentPacket> worn;
    // The map must hold an item for each slot it lists, as each is dereferenced here. The slot's
    // name comes from the map's key.
    for (const auto& [slot, item] : Managers::Game().EquippedEquipments)
        worn.push_back({EquipmentPacket(*item), std::string(EnumName(slot))});
    RequestCore::Get().SendPostRequest("api/equippedEquipment/create", Json::ToText(worn));
}

void ItemUpdateFromWebServerDB() {
    Post({"api/item/update", "Update = 성공 아이템 저장", "Update = 아이템 저장 실패",
          "Update = 아이템 저장 JWT가 없습니다."},
         ItemRows());
}

void ItemDeleteFromWebServerDB() {
    Post({"api/item/delete", "Delete = 성공 아이템 저장", "Delete = 아이템 저장 실패"}, ItemRows());
}

Task<> UserInventoryReadFromWebServer() {
    const auto request = RequestCore::Get().SendPostRequest("api/user/readEquippedEquipment");
    const Reply reply = co_await request;
    // Without an answer this ends silently; a refusal is logged below. Both leave the held
    // materials as they are.
    if (!reply.HasArrived)
        co_return;
    if (!reply.Succeeded()) {
        Log::Info("장착한 장비 가져오기 실패");
        co_return;
    }
    Log::Info("장착한 유저 정보 가져오기 성공");
    if (!ItemsApply(Part(reply, "Items")))
        Log::Info("장착한 유저 정보는 있으나 장비 정보 없음");
}

Task<std::vector<WebPacket::ItemPacket>> ItemReadRawFromWebServerDbAsync() {
    const auto request = RequestCore::Get().SendPostRequestAsync("api/item/read");
    const Reply reply = co_await request;
    co_return reply.AsList<WebPacket::ItemPacket>();
}

void EquipmentApply(const Reply& account) {
    const Reply rows = Part(account, "OwnedEquipments");
    // A missing list is only logged: the event and the save below still follow.
    if (rows.Value.IsNull())
        Log::Warning("[EQUIP][Apply] dto is null");
    EquipmentApplyFromDto(rows);
    // Raised after the rows are applied, so that listeners find the new items.
    Managers::Game().EquipInfoChanged.Raise();
    Managers::Game().SaveGame();
}

// Replaces both lists outright, and unlike EquipmentApply neither raises an event nor saves the
// game.
void UpdateUserUpgrades(const Reply& account) {
    Managers::Game().UserUpgrades = Part(account, "UserUpgrades").AsList<Data::UserUpgradeData>();
    Managers::Game().UserDNAUpgrades = Part(account, "UserDNAUpgrades").AsList<Data::UserDNAUpgradeData>();
}

// The items are taken by value, since references could outlive their targets while the coroutine
// waits.
Task<> EquipmentDeleteFromWebServerDB(EquipmentPtr first, EquipmentPtr second, EquipmentPtr third) {
    const std::array items{first, second, third};
    for (const EquipmentPtr& item : items) {
        if (!item)
            continue;
        const std::string row = Json::ToText(EquipmentPacket(*item));
        const auto request = RequestCore::Get().SendPostRequest("api/equipment/delete", row);
        // Waiting here before the next item is sent is what lets a failure stop the rest. If the
        // second is refused, the first stays deleted and the third is never sent.
        const Reply reply = co_await request;
        if (!reply.Succeeded())
            break;
    }
}

std::vector<std::string> BuildLocalRows() {
    // A copy, so that sorting leaves the inventory's own order alone.
    std::vector<EquipmentPtr> items = Managers::Game().OwnedEquipments;
    // Items with equal ids keep their inventory order: ids 7, 0, 3, 0 come out as 0, 0, 3, 7.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return a->OwnedEquipmentDbId < b->OwnedEquipmentDbId; });
    std::vector<std::string> lines;
    for (const EquipmentPtr& item : items)
        lines.push_back(fmt::format("{} key={} lv={} eqp={} atk={} hp={}", item->IdentityKey(), item->key, item->Level,
                                    item->IsEquipped, item->AttackBonus, item->MaxHpBonus));
    return lines;
}

Task<bool> EquipmentsUpdateBatchToWebServerDB(std::vector<EquipmentPtr> addOrUpdate, std::vector<EquipmentPtr> remove) {
    // The packets are copies made before the wait, so a later change to an item does not reach
    // this body.
    const EquipmentBatchUpdateRequest batch{ToPackets<EquipmentPacket>(addOrUpdate),
                                            ToPackets<EquipmentPacket>(remove)};
    const auto request = RequestCore::Get().SendPostRequestAsync("api/equipment/update_batch", Json::ToText(batch));
    const Reply reply = co_await request;
    // Only success is passed on; this form writes nothing back to the items.
    co_return reply.Succeeded();
}

Task<bool> EquipmentsUpdateBatchToWebServerDB_V2(std::vector<EquipmentPtr> addOrUpdate,
                                                 std::vector<EquipmentPtr> remove) {
    const EquipmentBatchUpdateRequestV2 batch{ToPackets<Operation>(addOrUpdate), ToPackets<Deletion>(remove)};
    const auto request = RequestCore::Get().SendPostRequestAsync("api/equipment/update_batch_v2", Json::ToText(batch));
    const Reply reply = co_await request;
    // Leaving here keeps the items' row ids and the last applied operation ids as they were.
    if (!reply.Succeeded())
        co_return false;
    // Created maps a ClientId to its new row id, which is why order and skipped nulls do not
    // matter. An item that is not in it falls back to 0.
    for (const EquipmentPtr& item : addOrUpdate)
        if (item)
            item->ConfirmServerId(ToCount(reply.Value.Member("Created").Member(item->ClientId).AsInt().value_or(0)));
    Managers::Web().LastBatchAppliedOpIds = Part(reply, "AppliedOpIds").AsList<std::string>();
    co_return true;
}

// Both inputs must be non-null, as their worn state is read before anything is sent.
Task<> OnSynthesisConfirmedAsync(EquipmentPtr first, EquipmentPtr second, std::string resultKey, int resultLevel) {
    const auto result = std::make_shared<Equipment>(resultKey);
    result->SetInfo(resultLevel);
    // Set before the batch is built, because the worn state is part of the packet. The result is
    // worn if either input was.
    result->IsEquipped = first->IsEquipped || second->IsEquipped;
    const auto batch = EquipmentsUpdateBatchToWebServerDB_V2({result}, {first, second});
    const bool isApplied = co_await batch;
    if (!isApplied) {
        Log::Warning("[Synthesis] 서버 동기화 실패 → 로컬 미반영");
        co_return;
    }
    // From here the server has agreed, and the result has been through ConfirmServerId.
    GameManager& game = Managers::Game();
    // Compares pointers, so another item with the same key stays. An input that has already left
    // the list is no error.
    std::erase(game.OwnedEquipments, first);
    std::erase(game.OwnedEquipments, second);
    game.OwnedEquipments.push_back(result);
    // Comes after the list is final, so that the inputs are gone and the result is in it.
    game.RebuildEquippedFromOwned();
}

} // namespace BulkCalls
