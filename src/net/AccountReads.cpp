/*
 * Loads an account's tables from the server in two phases. ReadAccountTables walks READS, sends
 * one request after another and keeps the replies without applying them. ApplyAccountTables walks
 * the same list and hands each reply to its apply function, so the two phases are matched by
 * position alone. The apply functions write straight into the game's state, and an exception in
 * one is logged without stopping the next. Afterwards missing rows are added, the state is
 * installed and the listeners are told.
 */
#include "net/AccountReads.h"

#include "data/DataManager.h"
#include "framework/Managers.h"
#include "net/MissingRows.h"
#include "net/ScreenPackets.h"
#include "net/TablePackets.h"
#include "state/AchievementManager.h"
#include "state/GameManager.h"
#include "state/Saturate.h"
#include "state/TimeManager.h"

#include <set>

namespace {

using namespace WebPacket;

// Each of these returns false when the answer gave it nothing to apply.

template <auto List>
bool ReplaceList(const Reply& reply) {
    // The member pointer picks the list and value_type its row type, so one template serves
    // several tables. The list is replaced whole: an answer without rows leaves it empty.
    auto& list = Managers::Game().State().*List;
    list = reply.AsList<typename std::remove_reference_t<decltype(list)>::value_type>();
    return true;
}

template <auto Records>
bool StageReadApply(const Reply& reply) {
    auto& records = Managers::Game().State().*Records;
    // A stage that the answer does not name ends up without a record. Of two rows with the same
    // StageIndex, the later one wins.
    records.clear();
    for (const auto& row : reply.AsList<StageClearInfo>())
        records[row.StageIndex] = row;
    return true;
}

// Levels that the answer does not name keep their new-game records.
template <auto Records>
bool PassReadApply(const Reply& reply) {
    for (const auto& row : reply.AsList<PassClearInfo>())
        (Managers::Game().State().*Records)[row.PassIndex] = {row};
    return true;
}

bool EquipmentsReadApply(const Reply& reply) {
    Log::Info("[EQUIP][Read] OK count={}", reply.Value.Size());
    EquipmentApplyFromDto(reply);
    return true;
}

bool MissionReadApply(const Reply& reply) {
    MissionMap& missions = Managers::Game().DicMission;
    missions.clear();
    // The throw ends this read only: ApplyAccountTables logs it and goes on with the next table.
    for (const auto& row : reply.AsList<MissionPacket>())
        if (!missions.Add(row.missionTarget, row))
            throw std::runtime_error(fmt::format("the mission {} comes twice", EnumName(row.missionTarget)));
    return true;
}

bool RefreshApply(const Reply& reply) {
    const auto packet = reply.As<RefreshCountPacket>().value();
    // The cast assigns just the DailyCounters part of the game and leaves its other members alone.
    static_cast<DailyCounters&>(Managers::Game()) = packet;
    Managers::Time().SetAttendanceDay(packet.AttendanceDay);
    return true;
}

bool AttendanceReadApply(const Reply& reply) {
    auto& received = Managers::Game().AttendanceReceived;
    received = {};
    for (const auto& row : reply.AsList<AttendancePacket>()) {
        // The rows count from 1 and the array from 0, so index 1 fills received[0]. An index
        // outside the array is logged and skipped.
        if (row.AttendanceIndex >= 1 && row.AttendanceIndex <= std::ssize(received))
            received[row.AttendanceIndex - 1] = row.IsRewarded;
        else
            Log::Warning("Invalid AttendanceIndex: {}", row.AttendanceIndex);
    }
    return true;
}

bool LastTimeApply(const Reply& reply) {
    // A reply can be a JSON object and still report a failure. It passes the form check in
    // ReadAccountTables and ends here, with the stored times untouched.
    if (!reply.Succeeded())
        return false;
    const auto packet = reply.As<LastTimePacket>().value();
    Managers::Time().SetLastGeneratedStaminaTime(packet.LastGeneratedStaminaTime);
    Managers::Time().SetLastLoginTime(packet.LastLoginTime);
    Managers::Time().SetLastRewardTime(packet.LastRewardTime);
    return true;
}

bool CurrentStageReadApply(const Reply& reply) {
    const auto& stages = Managers::Data().StageDic;
    // Without a StageIndex the lookup uses 1, and an index that the table lacks falls back to
    // stage 1 as well, so the table has to hold that stage.
    const auto* stage = stages.Find(ToCount(reply.Value.Member("StageIndex").AsInt().value_or(1)));
    Managers::Game().CurrentStage = stage ? *stage : stages.At(1);
    return true;
}

// The members of a character that are the account's. The rest is derived from the tables again.
struct KeptCharacter : Character {
    FIELDS(DataId, Level, TotalExp, Star, isCurrentCharacter, isActivityCharacter);
};

bool CharacterApply(const Reply& reply) {
    std::vector<std::shared_ptr<Character>> roster;
    // Copying the row into a plain Character drops the KeptCharacter type, which serves only to
    // choose the members that are read.
    for (const auto& row : reply.AsList<KeptCharacter>())
        roster.push_back(std::make_shared<Character>(row));
    LeaveOutNonWardens(roster, "account");
    // An empty roster leaves the characters that the game already has.
    if (roster.empty())
        return false;
    Managers::Game().Characters = std::move(roster);
    return true;
}

enum class Form { List, Record };

// One table of the account. With a null Success, a good read logs no line from here. Failure is
// used in both phases: for an answer of the wrong form and for an Apply that returns false.
struct TableRead {
    const char* Name;
    const char* Path;
    Form Answer;
    bool (*Apply)(const Reply&);
    const char* Success;
    const char* Failure;
};

// The achievements come before the daily counters, whose attendance day completes some of them.
constexpr TableRead READS[] = {
    {"ItemReadFromWebServerDbAsync", "api/item/read", Form::List, ItemsApply, "Read = 아이템 읽기 성공",
     "Read = 아이템 읽기 실패"},
    {"EquipmentsReadFromWebServerDbAsync", "api/equipment/read", Form::List, EquipmentsReadApply, nullptr,
     "Read = 장비 정보 읽기 실패"},
    {"UserUpgradeReadFromWebServerDbAsync", "api/userupgrade/read", Form::List, ReplaceList<&GameData::UserUpgrades>,
     "Read = 유저 업데이트 정보 읽기 성공", "유저 업데이트 정보 읽기 실패"},
    {"UserDNAUpgradeReadFromWebServerDbAsync", "api/userdnaupgrade/read", Form::List,
     ReplaceList<&GameData::UserDNAUpgrades>, "Read = 유저 DNA 업데이트 정보 읽기 성공",
     "유저 DNA 업데이트 정보 읽기 실패"},
    {"AchievementReadWebServerDBAsync", "api/achievement/read", Form::List, ReplaceList<&GameData::Achievements>,
     "Read = 업적 정보 읽기 성공", "Read = 업적 정보 읽기 실패"},
    {"MissionReadWebServerDBAsync", "api/mission/read", Form::List, MissionReadApply, "Read = 미션 정보 읽기 성공",
     "Read = 미션 정보 읽기 실패"},
    {"AccountPassReadWebServerDBAsync", "api/accountpass/read", Form::List,
     PassReadApply<&GameData::DicAccountPassClearInfo>, "Read = 계정 패스 정보 읽기 성공",
     "Read = 계정 패스 정보 읽기 실패"},
    {"SeasonPassReadWebServerDBAsync", "api/seasonpass/read", Form::List,
     PassReadApply<&GameData::DicSeasonPassClearInfo>, "Read = 시즌 패스 정보 읽기 성공",
     "Read = 시즌 패스 정보 읽기 실패"},
    {"StageReadFromWebServerDBAsync", "api/stage/read", Form::List, StageReadApply<&GameData::DicStageClearInfo>,
     "Read = 스테이지 정보 읽기 성공", "Read = 스테이지 정보 읽기 실패"},
    {"StageSuperReadFromWebServerDBAsync", "api/stagesuper/read", Form::List,
     StageReadApply<&GameData::DicStageClearSuperInfo>, "Read = 스테이지 슈퍼 정보 읽기 성공",
     "Read = 스테이지 슈퍼 정보 읽기 실패"},
    {"RefreshReadFromWebServerDBAsync", "api/refreshcount/read", Form::Record, RefreshApply,
     "Read = 리플레쉬 정보 읽기 성공", "Read = 리플레쉬 정보 읽기 실패"},
    {"AttendanceReadWebServerDBAsync", "api/attendance/read", Form::List, AttendanceReadApply,
     "Read = 출첵 정보 읽기 성공", "Read = 출첵 정보 읽기 실패"},
    {"LastTimeReadFromWebServerDbAsync", "api/lasttime/read", Form::Record, LastTimeApply,
     "Read = 마지막 시간 읽기 성공", "Read = 마지막 시간 읽기 실패"},
    {"CurrentStageReadFromWebServerDBAsync", "api/currentstage/read", Form::Record, CurrentStageReadApply,
     "Read = 현재 스테이지 정보 읽기 성공", "Read = 현재 스테이지 정보 읽기 실패"},
    {"CharacterReadFromWebServerDBAsync", "api/character/read", Form::List, CharacterApply,
     "Read = 캐릭터 정보 읽기 성공", "Read = 캐릭터 정보 읽기 실패"},
};

} // namespace

// Every row is the account's, one at 0 too. A material that was used up has no row, so an answer without rows means
// that the player holds none: the new game's materials reach the server with a new player's first writes, and a read
// never keeps them.
bool ItemsApply(const Reply& reply) {
    const auto rows = reply.AsList<ItemPacket>();
    GameManager& game = Managers::Game();
    game.ItemDictionary.clear();
    // The false only picks the failure line for the log; the dictionary has been emptied by now.
    if (rows.empty())
        return false;
    for (const auto& [id, count] : rows) {
        if (count < 0)
            Log::Error("The account holds {} of the material {}, which is read as none", count, id);
        const int held = std::max(count, 0);
        const bool isCurrency = id >= Define::ID_GOLD && id <= Define::ID_EXP;
        // Ids from ID_GOLD to ID_EXP, both included, go through AddMaterialItem. The others are
        // added up in the dictionary, so two rows of one material count together.
        if (isCurrency)
            game.AddMaterialItem(id, held);
        else
            game.ItemDictionary[id] = AddCount(game.ItemCount(id), held);
    }
    return true;
}

void EquipmentApplyFromDto(const Reply& reply) {
    const auto rows = reply.AsList<EquipmentPacket>();
    // An answer without rows keeps the equipment that the game already holds.
    if (rows.empty())
        return;

    std::vector<EquipmentPtr> owned;
    int equipped = 0;
    int withoutKey = 0;
    int withoutData = 0;
    for (const EquipmentPacket& row : rows) {
        if (!Managers::Data().EquipDataDic.Contains(row.key)) {
            // A row whose key the tables do not know is skipped. Empty and unknown keys are
            // counted apart, so the log line below tells why items are absent.
            ++(row.key.empty() ? withoutKey : withoutData);
            continue;
        }
        const auto& item = owned.emplace_back(std::make_shared<Equipment>(row));
        // Each launch names its items afresh; the row id is what the server knows them by.
        item->ForceSetClientId(Equipment().ClientId);
        item->OwnedEquipmentDbId = std::max(0, row.OwnedEquipmentDbId);
        item->SetInfo(row.key);
        item->SetInfo(row.Level);
        equipped += item->IsEquipped;
    }
    Log::Info("[EQUIP][Apply] Owned={} Equipped={} SkippedNoKey={} SkippedNoData={}", owned.size(), equipped,
              withoutKey, withoutData);
    // The rebuild is given no list, so the game's own has to be replaced first.
    Managers::Game().OwnedEquipments = std::move(owned);
    Managers::Game().RebuildEquippedFromOwned();
}

// The first answer of the wrong form ends the reading with nullopt, so a caller never gets only
// some of the tables. The token is taken by value, which keeps it alive in the coroutine while the
// requests are awaited.
Task<std::optional<AccountTables>> ReadAccountTables(std::string token) {
    AccountTables tables;
    for (const TableRead& read : READS) {
        if (read.Apply == EquipmentsReadApply)
            Log::Info("[EQUIP][Read] BEGIN jwt={}, EquipDataDic.Count={}", token.empty() ? "empty" : "set",
                      Managers::Data().EquipDataDic.size());
        const auto request = RequestCore::Get().SendPostRequestAsync(read.Path, "", token);
        const Reply reply = co_await request;
        if (!(read.Answer == Form::List ? reply.Value.IsArray() : reply.Value.IsObject())) {
            // The failure line of the times stands for an answer that says there are none.
            if (read.Apply == LastTimeApply)
                Log::Error("Exception in {}: there is no answer", read.Name);
            else
                Log::Write(LogLevel::Info, read.Failure);
            co_return std::nullopt;
        }
        // The position is the only link between a reply and its read, so nothing may be left out
        // or reordered here.
        tables.push_back(reply);
    }
    co_return tables;
}

namespace {

// A row that the repair adds is the table's, completed by this account's own counters: the new game on the title may
// have run a day check on the last player's days.
void CheckAddedAchievements(const std::vector<Data::AchievementData>& read) {
    // A set, so that a target shared by several added rows is checked once. It is complete before
    // the first Check, so no Check runs inside the loop over the achievements.
    std::set<Define::MissionTarget> targets;
    for (const auto& row : Managers::Game().Achievements)
        if (std::ranges::none_of(read, [&](const auto& had) { return had.AchievementID == row.AchievementID; }))
            targets.insert(row.MissionTarget);
    for (const Define::MissionTarget target : targets)
        Managers::Achievement().Check(target);
}

} // namespace

// Expects one reply for each entry of READS, in that order. Returns true only when neither repair
// reports a change: AddMissingRows had nothing to add and KeepOneCurrent was content with the
// characters.
bool ApplyAccountTables(const AccountTables& tables, bool mayLackMaterials) {
    GameManager& game = Managers::Game();
    // A copy from before the first read, which supplies the rows that the answers lack.
    GameData newGame = game.State();
    newGame.Achievements = AchievementManager::TableRows();
    auto reply = tables.begin();
    for (const TableRead& read : READS) {
        try {
            // The iterator moves on before Apply runs, so after a throw the next read still gets
            // its own reply.
            if (const char* line = read.Apply(*reply++) ? read.Success : read.Failure)
                Log::Write(LogLevel::Info, line);
        } catch (const std::exception& error) {
            Log::Error("Exception in {}: {}", read.Name, error.what());
        }
    }
    // Copied before the repair, so that the added rows can be told from the read ones afterwards.
    const auto read = game.Achievements;
    // The two repairs are separate statements because in a single && a false from the first would
    // skip the second.
    const bool hadAllRows = !AddMissingRows(game, newGame, mayLackMaterials);
    const bool hadOneCurrent = KeepOneCurrent(game.Characters);
    game.Install(game.State());
    CheckAddedAchievements(read);
    // Raised last, so that subscribers find the repaired and installed state.
    game.EquipInfoChanged.Raise();
    return hadAllRows && hadOneCurrent;
}
