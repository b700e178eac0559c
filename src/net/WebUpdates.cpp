// The writes that follow a change of one row, or of a few.

#include "net/WebManager.h"

#include "framework/Managers.h"
#include "net/TablePackets.h"
#include "net/TableWrites.h"
#include "state/GameManager.h"

namespace {

using WebPacket::LastTimePacket;

// Shared by both overloads of StageUpdateFromWebServerDB, so one record and the whole table go to
// the same path and log the same texts.
constexpr WriteCall STAGE_UPDATE{"api/stage/update", "Update = 스테이지 클리어 정보 저장",
                                 "Update = 스테이지 클리어 저장 실패", "Update = 스테이지 클리어 JWT가 없습니다."};

// The three clock marks, of which one has just moved to now.
Rows TimesWithNow(WallTime LastTimePacket::*mark) {
    // The row carries all three marks, so it starts from the held ones; otherwise the other two
    // would go out as defaults. With login 8:00, reward 9:00 and stamina 11:50, moving the login
    // mark at 12:00 sends 12:00, 9:00 and 11:50. Only this copy gets the new time.
    LastTimePacket packet = HeldTimes();
    packet.*mark = WallClock::Now();
    return OneRow(packet);
}

// Takes the row by value, because the coroutine still needs its own data after the caller has gone
// on. It does not check for a token, unlike the calls that go through Update.
Task<> DeleteItem(std::string row) {
    constexpr WriteCall CALL{"api/item/delete", "Delete = 아이템 삭제 성공", "Delete =  아이템 삭제 실패"};
    const auto request = RequestCore::Get().SendPostRequestAsync(CALL.Path, std::move(row));
    const Reply reply = co_await request;
    CALL.LogDeletion(reply);
}

} // namespace

// Moves only the login mark to now. The two methods below do the same for their own mark, all
// three writing the same row.
Task<> WebManager::LastTimeUpdateFromWebServerDB_LastLoginTime() {
    return Update({"api/lasttime/update", "Update = 마지막(로그인) 시간 저장 성공",
                   "Update = 마지막(로그인) 시간 저장 실패 : {}", "Update = 마지막(로그인) JWT가 없습니다."},
                  TimesWithNow(&LastTimePacket::LastLoginTime));
}

Task<> WebManager::LastTimeUpdateFromWebServerDB_LastRewardTime() {
    return Update({"api/lasttime/update", "Update = 마지막(리워드) 시간 저장 성공",
                   "Update = 마지막(리워드) 시간 저장 실패 :{}", "Update = 마지막(리워드) 시간 저장 JWT가 없습니다."},
                  TimesWithNow(&LastTimePacket::LastRewardTime));
}

Task<> WebManager::LastTimeUpdateFromWebServerDB_LastGeneratedStaminaTime() {
    return Update({"api/lasttime/update", "Update = 마지막 시간 저장 성공", "Update = 마지막 시간 저장 실패 :{}",
                   "Update = 마지막 시간 저장 JWT가 없습니다."},
                  TimesWithNow(&LastTimePacket::LastGeneratedStaminaTime));
}

// Not a coroutine itself: the row is turned into text before the method returns, so itemData may
// be a temporary. The other methods that pass a reference to OneRow rely on this too.
Task<> WebManager::ItemUpdateFromWebServerDB(const ItemData& itemData) {
    return Update({"api/item/update", "Update = 아이템 업데이트 성공", "Update = 아이템 업데이트 실패",
                   "Update = 아이템 업데이트 JWT가 없습니다."},
                  OneRow(itemData));
}

// The item becomes text here and not inside DeleteItem, since a reference kept by a coroutine
// could outlive the object it names.
Task<> WebManager::ItemDeleteFromWebServerDB(const ItemData& itmeData) {
    return DeleteItem(Json::ToText(itmeData));
}

Task<> WebManager::AchievementUpdateFromWebServerDB(const Data::AchievementData& achievementData) {
    return Update({"api/achievement/update", "Update = 현재 업적 업데이트 정보 저장",
                   "Update = 현재 업적 업데이트 저장 실패: {}", "JWT가 없습니다."},
                  OneRow(achievementData));
}

// MissionInfo is stored in the map under its target, so the packet joins the two again to tell the
// server which mission the row belongs to.
Task<> WebManager::MissionUpdateFromWebServerDB(Define::MissionTarget missionTarget, const MissionInfo& missionData) {
    return Update({"api/mission/update", "Update = 현재 미션 업데이트 정보 저장",
                   "Update = 현재 미션 업데이트 저장 실패: {}", "Update = 현재 미션 업데이트 JWT가 없습니다."},
                  OneRow(WebPacket::MissionPacket{missionData, missionTarget}));
}

// Sends the whole map to the create path, not to the update path of the single mission. It still
// goes through Update, so without a token it logs a line and sends nothing.
Task<> WebManager::MissionUpdateFromWebServerDB(const MissionMap& missionDatas) {
    return Update({"api/mission/create", "Create = 미션 저장 성공", "Create = 미션 저장 실패: {}",
                   "Create = 미션 저장 JWT가 없습니다."},
                  MissionRows(missionDatas));
}

Task<> WebManager::AccountPassUpdateFromWebServerDB(const AccountPassClearInfo& accountPassData) {
    return Update({"api/accountpass/update", "Update = 계정패스권 정보 저장", "Update = 계정패스권 정보 저장 실패",
                   "Update = 계정패스권 JWT가 없습니다."},
                  OneRow(accountPassData));
}

Task<> WebManager::SeasonPassUpdateFromWebServerDB(const SeasonPassClearInfo& seasonPassData) {
    return Update({"api/seasonpass/update", "Update = 시즌패스권 정보 저장", "Update = 시즌패스권 정보 저장 실패",
                   "Update = 시즌패스권 JWT가 없습니다."},
                  OneRow(seasonPassData));
}

// The caller supplies the finished packet with its day, which counts from 1 as in AttendanceRows.
Task<> WebManager::AttendanceUpdateFromWebServerDB(const AttendancePacket& attendance) {
    return Update({"api/attendance/update", "Update = 출석체크 업데이트 정보 저장",
                   "Update = 출석체크 업데이트 저장 실패", "Update = 출석체크 업데이트 JWT가 없습니다."},
                  OneRow(attendance));
}

// One row of the ladder. UserUpgradeSaveFromWebServer sends the whole ladder, to the create path.
Task<> WebManager::UserUpgradeUpdateFromWebServerDB(const Data::UserUpgradeData& userUpgradeData) {
    return Update({"api/userupgrade/update", "Update = 유저 업데이트 정보 저장", "Update = 유저 업데이트 저장 실패",
                   "Update = 유저 업데이트 JWT가 없습니다."},
                  OneRow(userUpgradeData));
}

Task<> WebManager::UserDNAUpgradeUpdateFromWebServerDB(const Data::UserDNAUpgradeData& userDNAUpgradeData) {
    return Update({"api/userdnaupgrade/update", "Update = 유저 DNA 업데이트 정보 저장",
                   "Update = 유저 DNA 업데이트 저장 실패", "Update = 유저 DNA 업데이트 JWT가 없습니다."},
                  OneRow(userDNAUpgradeData));
}

// Takes no argument: the row is built from the game state as it stands at the call, so change the
// state first.
Task<> WebManager::CurrentStageUpdateFromWebServerDB() {
    return Update({"api/currentstage/update", "현재 스테이지 클리어 정보 저장", "현재 스테이지 클리어 저장 실패",
                   "현재 스테이지 클리어 JWT가 없습니다."},
                  OneRow(Managers::Game().CurrentStageData()));
}

// For a single changed record. The overload without an argument sends every record that the game
// holds.
Task<> WebManager::StageUpdateFromWebServerDB(const StageClearInfo& stage) {
    return Update(STAGE_UPDATE, OneRow(stage));
}

Task<> WebManager::StageUpdateFromWebServerDB() {
    return Update(STAGE_UPDATE, AllRows(Managers::Game().DicStageClearInfo));
}

// Super stages have no update for a single record here, so a change to one sends the whole table.
Task<> WebManager::StageSuperUpdateFromWebServerDB() {
    return Update({"api/stagesuper/update", "Update = 스테이지 슈퍼 클리어 정보 저장",
                   "Update = 스테이지 슈퍼 클리어 저장 실패", "Update = 스테이지 슈퍼 클리어 JWT가 없습니다."},
                  AllRows(Managers::Game().DicStageClearSuperInfo));
}

Task<> WebManager::RefreshCountUpdateFromWebServerDB() {
    // The save comes before the row is built below. Without a token it is skipped, as Update then
    // sends nothing.
    if (!RequestCore::Token().empty())
        Managers::Game().SaveGame();
    return Update({"api/refreshcount/update", "Update = 리플레쉬 업데이트 성공", "Update = 리플레쉬 업데이트 실패",
                   "Update = 리플레쉬 업데이트 JWT가 없습니다."},
                  RefreshCountRow());
}

Task<> WebManager::CharacterUpdateFromWebServerDB(const Character& character) {
    return Update({"api/character/update", "Update = 캐릭터 정보 저장", "Update = 캐릭터 정보 저장 실패",
                   "Update = 캐릭터 정보 JWT가 없습니다."},
                  OneRow(character));
}

// A coroutine of its own and not a call to Update, so it does not check for a token. It returns no
// result; success and failure differ only in the log.
Task<> WebManager::SaveClearStageInfoAsync(int stageIndex, int waveIndex, bool isFirstClear) {
    const StageClearInfo* record = Managers::Game().DicStageClearInfo.Find(stageIndex);
    // An unknown stage has no record to build on, so the task completes with a warning and nothing
    // is sent.
    if (!record) {
        Log::Warning("SaveClearStageInfoAsync: StageIndex {}에 대한 정보가 없습니다.", stageIndex);
        co_return;
    }
    // A copy, so the new wave and clear flag go to the server without changing the game's own
    // record. It also means that the pointer into the map is not used after the wait, when the map
    // may have changed.
    StageClearInfo stage = *record;
    stage.MaxWaveIndex = waveIndex;
    // The flag can only turn on. A stage already cleared and played again with isFirstClear false
    // is still sent as cleared.
    stage.isClear = stage.isClear || isFirstClear;
    // Goes to the create path, like StageSaveFromWebServer, but with this one record.
    const auto request = RequestCore::Get().SendPostRequestAsync("api/stage/create", Json::ToText(stage));
    const Reply reply = co_await request;
    if (reply.Succeeded())
        Log::Info("SaveClearStageInfoAsync: 스테이지 {} 저장 성공", stageIndex);
    else
        Log::Warning("SaveClearStageInfoAsync: 스테이지 {} 저장 실패 ", stageIndex);
}
