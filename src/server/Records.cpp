// The account's saved tables. A row is kept as the JSON the client sent, once the members it reads back are checked.

#include "server/Records.h"

namespace server {
namespace {

struct Family {
    const char* name;
    /// The member that tells rows apart; null for a table of one row.
    const char* key;
    Shape shape;
    /// What reading a table of one row answers before anything was written.
    const char* unwritten = "{}";
};

constexpr const char* ROW_ID = "OwnedEquipmentDbId";

const Shape PASS = {{Kind::Flag, {"FreeItemClaim", "RareItemClaim", "EpicItemClaim"}}};
const Shape STAGE = {{Kind::Int32, {"StageIndex", "MaxWaveIndex", "StageType"}},
                     {Kind::Flag, {"isOpenFirstBox", "isOpenSecondBox", "isOpenThirdBox", "isClear"}}};

const Family ITEM = {"item", "TemplateId", {{Kind::Int32, {"Count", "EquipSlot"}}}};
const Family EQUIPMENT = {"equipment",
                          ROW_ID,
                          {{Kind::Int32, {ROW_ID, "Level", "AttackBonus", "MaxHpBonus"}},
                           {Kind::Text, {"key", "ClientId"}},
                           {Kind::Flag,
                            {"IsEquipped", "IsOwned", "IsUpgradable", "IsConfirmed", "IsEquipmentSynthesizable",
                             "IsSelected", "IsUnavailable"}}}};

const Family FAMILIES[] = {
    ITEM,
    {"userupgrade",
     "UserUpgradeID",
     {{Kind::Int32, {"UserUpgradeTagetLevel", "UserupgradeType", "UserUpgrade_Value", "UserUpgrade_Gold"}},
      {Kind::Flag, {"IsActivated", "IsUpgrade", "IsUpgraded"}}}},
    {"userdnaupgrade",
     "UserDNAUpgradeID",
     {{Kind::Int32, {"UserDNAUpgradeTagetLevel", "UserDNAUpgradeItem", "UserDNAUpgradeCounter", "UserDNAUpgradeSkill"}},
      {Kind::Text, {"UserDNAupgradeType", "UserDNAUpgradeContet", "UserDNAUpgradeSubContet", "UserDNAUpgradeSprite"}},
      {Kind::Flag, {"IsActivated", "IsUpgrade", "IsUpgraded"}}}},
    {"achievement",
     "AchievementID",
     {{Kind::Int32, {"MissionTarget", "MissionTargetValue", "ClearRewardItmeId", "RewardValue", "ProgressValue"}},
      {Kind::Text, {"DescriptionTextID"}},
      {Kind::Flag, {"IsCompleted", "IsRewarded"}}}},
    {"mission",
     "missionTarget",
     {{Kind::Int32, {"Progress"}}, {Kind::Flag, {"IsRewarded", "IsRewarded2", "IsRewarded3"}}}},
    {"accountpass", "PassIndex", PASS},
    {"seasonpass", "PassIndex", PASS},
    {"stage", "StageIndex", STAGE},
    {"stagesuper", "StageIndex", STAGE},
    {"attendance", "AttendanceIndex", {{Kind::Flag, {"IsRewarded"}}}},
    {"character",
     "DataId",
     {{Kind::Int32, {"Level", "TotalExp", "Star"}},
      {Kind::Text, {"Icon"}},
      {Kind::Flag, {"isCurrentCharacter", "isActivityCharacter"}}}},
    {"refreshcount",
     nullptr,
     {{Kind::Int32,
       {"MailBoxFreeAdsCount", "GachaCountAdsAnvanced", "GachaCountAdsCommon", "GoldCountAds", "RebirthCountAds",
        "DiaCountAds", "FreeDiaCount", "StaminaCountAds", "FastRewardCountAds", "FastRewardCountStamina",
        "SkillRefreshCountAds", "RemainsStaminaByDia", "BronzeKeyCountAds", "AttendanceDay"}}}},
    {"lasttime",
     nullptr,
     {{Kind::Time, {"LastLoginTime", "LastRewardTime", "LastGeneratedStaminaTime"}}},
     R"({"success": false})"},
    {"currentstage", nullptr, {{Kind::Int32, {"StageIndex"}}}, R"({"StageIndex": 1})"},
};

// Snapshots that the client can send and has no way to read back.
const Family SUPER_STAGE = {"currentstagechallengesuper", nullptr, {{Kind::Int32, {"StageIndex"}}}};
const Family OWN_SCORE = {"ranking", nullptr, {{Kind::Int32, {"Score"}}, {Kind::Text, {"UserName", "CharacterIcon"}}}};

void Store(const Call& call, const char* family, int key, const Json& row) {
    call.db.Run("INSERT INTO records (account, family, key, body) VALUES (?, ?, ?, ?) "
                "ON CONFLICT DO UPDATE SET body = excluded.body",
                call.account, family, key, row.dump());
}

Json Write(const Call& call, const Family& family, Json row) {
    CheckShape(row, family.shape);
    const int key = family.key ? RequireInt(row, family.key) : 0;
    // An item's id arrives as text and is read back as a number.
    if (family.key)
        row[family.key] = key;
    Store(call, family.name, key, row);
    return Success();
}

Json Read(const Call& call, const Family& family) {
    Json rows = ReadRecords(call, family.name);
    if (family.key)
        return rows;
    if (rows.empty())
        return Json::parse(family.unwritten);
    // A record that can say it was not found has to say that it was.
    if (Json::parse(family.unwritten).contains("success"))
        rows[0]["success"] = true;
    return rows[0];
}

bool Remove(const Call& call, const Family& family, const Json& row) {
    CheckShape(row, family.shape);
    return call.db.Run("DELETE FROM records WHERE account = ? AND family = ? AND key = ?", call.account, family.name,
                       RequireInt(row, family.key));
}

// The row that the create of an item made, found by the client's id of the item; 0 when there is none. An answer
// that was lost leaves the client without the row id, and this keeps its later calls on that row.
int RowOfClient(const Call& call, const Json& row) {
    const std::string client = TextOf(row, "ClientId");
    if (client.empty())
        return 0;
    const std::string key = call.db.Text("SELECT key FROM records WHERE account = ? AND family = ? AND "
                                         "json_extract(body, '$.ClientId') = ? ORDER BY id LIMIT 1",
                                         call.account, EQUIPMENT.name, client);
    return key.empty() ? 0 : std::stoi(key);
}

enum class Change { Create, Update };

// A piece without a row id gets the account's next one. Ids are never used again, so a late update cannot hit
// another piece. A create that comes again, because its answer was lost, finds its row and changes nothing.
int WriteEquipment(const Call& call, Json row, Change change) {
    CheckShape(row, EQUIPMENT.shape);
    if (TextOf(row, "key").empty())
        throw Refusal(400, "key must not be empty.");
    const int known = RowOfClient(call, row);
    if (change == Change::Create && known > 0)
        return known;
    const std::int64_t last = std::stoll(call.db.Text("SELECT last_row_id FROM accounts WHERE id = ?", call.account));
    const int given = row.value(ROW_ID, 0) > 0 ? row.value(ROW_ID, 0) : known;
    row[ROW_ID] = given > 0 ? given : last + 1;
    const int id = RequireInt(row, ROW_ID);
    call.db.Run("UPDATE accounts SET last_row_id = max(last_row_id, ?) WHERE id = ?", id, call.account);
    Write(call, EQUIPMENT, std::move(row));
    return id;
}

bool RemoveEquipment(const Call& call, Json row) {
    CheckShape(row, EQUIPMENT.shape);
    if (row.value(ROW_ID, 0) <= 0)
        row[ROW_ID] = RowOfClient(call, row);
    return Remove(call, EQUIPMENT, row);
}

Json WriteOnePiece(Call& call, Change change) {
    Json answer = Success();
    answer[ROW_ID] = WriteEquipment(call, call.body, change);
    return answer;
}

Json ListOf(const Json& batch, const char* name) {
    CheckShape(batch, {{Kind::List, {name}}});
    return batch.value(name, Json::array());
}

Json WriteBatch(Call& call) {
    for (const Json& row : ListOf(call.body, "EquipmentsToAddOrUpdate"))
        WriteEquipment(call, row, Change::Update);
    for (const Json& row : ListOf(call.body, "EquipmentsToDelete"))
        RemoveEquipment(call, row);
    return Success();
}

// An operation of the second batch form names its table row in DataId, and has a null row id while it has none.
Json RowOf(Json operation) {
    CheckShape(operation, {{Kind::Text, {"OpId", "ClientId", "DataId"}}});
    if (operation[ROW_ID].is_null())
        operation[ROW_ID] = 0;
    operation["key"] = TextOf(operation, "DataId");
    operation["IsOwned"] = true;
    return operation;
}

Json WriteOperations(Call& call) {
    Json created = Json::object();
    Json applied = Json::array();
    int updated = 0;
    int deleted = 0;
    for (const Json& operation : ListOf(call.body, "AddOrUpdate")) {
        const Json row = RowOf(operation);
        if (const int id = WriteEquipment(call, row, Change::Update); row[ROW_ID] == id)
            ++updated;
        else
            created[TextOf(row, "ClientId")] = id;
        applied.push_back(TextOf(row, "OpId"));
    }
    for (const Json& operation : ListOf(call.body, "Delete")) {
        deleted += RemoveEquipment(call, RowOf(operation));
        applied.push_back(TextOf(operation, "OpId"));
    }
    Json answer = Success();
    answer.update(
        {{"Created", created}, {"AppliedOpIds", applied}, {"UpdatedCount", updated}, {"DeletedCount", deleted}});
    return answer;
}

Json WriteEquipped(Call& call) {
    if (!call.body.is_array())
        throw Refusal(400, "The body must be a list.");
    for (const Json& row : call.body)
        CheckShape(row, EQUIPMENT.shape);
    Store(call, "equippedEquipment", 0, call.body);
    return Success();
}

} // namespace

Json ReadRecords(const Call& call, const char* family) {
    Json rows = Json::array();
    auto query =
        call.db.Query("SELECT body FROM records WHERE account = ? AND family = ? ORDER BY id", call.account, family);
    while (query.executeStep())
        rows.push_back(Json::parse(query.getColumn(0).getString()));
    return rows;
}

void AddRecordRoutes(Routes& routes) {
    const auto path = [](const Family& family, const char* action) {
        return fmt::format("{}/{}", family.name, action);
    };
    const auto reader = [](const Family& family) {
        return Route{[&family](Call& call) { return Read(call, family); }};
    };
    const auto writer = [](const Family& family) {
        return Route{[&family](Call& call) { return Write(call, family, call.body); }};
    };

    for (const Family& family : FAMILIES) {
        routes[path(family, "read")] = reader(family);
        routes[path(family, "create")] = routes[path(family, "update")] = writer(family);
    }
    const auto answer = [](bool isRemoved) { return isRemoved ? Success() : Failure("There is no such row."); };
    routes["item/delete"] = {[answer](Call& call) { return answer(Remove(call, ITEM, call.body)); }};
    routes["equipment/delete"] = {[answer](Call& call) { return answer(RemoveEquipment(call, call.body)); }};

    routes["equipment/read"] = reader(EQUIPMENT);
    routes["equipment/create"] = {[](Call& call) { return WriteOnePiece(call, Change::Create); }};
    routes["equipment/update"] = {[](Call& call) { return WriteOnePiece(call, Change::Update); }};
    routes["equipment/update_batch"] = {WriteBatch};
    routes["equipment/update_batch_v2"] = {WriteOperations};
    routes["equippedEquipment/create"] = {WriteEquipped};
    routes[path(SUPER_STAGE, "create")] = writer(SUPER_STAGE);
    routes[path(OWN_SCORE, "update")] = writer(OWN_SCORE);
}

} // namespace server
