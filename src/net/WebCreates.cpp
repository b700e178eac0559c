// The writes of whole tables, which nobody waits for.

#include "net/WebManager.h"

#include "framework/Managers.h"
#include "net/TablePackets.h"
#include "net/TableWrites.h"
#include "state/GameManager.h"
#include "state/UserUpgradeManager.h"

namespace {

// The list holds only flags, so the day is taken from the position and starts at 1: {true, false}
// gives day 1 rewarded and day 2 not.
Rows AttendanceRows() {
    Rows rows;
    int day = 0;
    for (const bool isRewarded : Managers::Game().AttendanceReceived)
        rows.push_back(Json::ToText(WebPacket::AttendancePacket{++day, isRewarded}));
    return rows;
}

// A row id of 0 means that no create has been confirmed for the item. Items with an id are
// skipped, so a repair does not create them again.
void CreateItemsWithoutRow() {
    for (const EquipmentPtr& item : Managers::Game().OwnedEquipments)
        if (item->OwnedEquipmentDbId == 0)
            Managers::Web().EquipmentCreateFromWebServerDB(item);
}

} // namespace

// Requests are made in the order written here. The tasks returned cover the tables sent through
// Post but not the equipment, whose creates return nothing, so awaiting the result says nothing
// about the items.
std::vector<Task<Reply>> CreateAll(Upload upload) {
    const GameData& state = Managers::Game();
    // The ladders go out with their first rows marked as the next to buy.
    UserUpgradeManager& upgrades = Managers::UserUpgrade();
    // Read once, so that the three marks of a first upload are equal.
    const WallTime now = WallClock::Now();
    // A repair sends the marks the game already holds, because fresh ones would move the last
    // login, reward and stamina times to now.
    const auto times = upload == Upload::Repair ? HeldTimes() : WebPacket::LastTimePacket{now, now, now};
    std::vector<Task<Reply>> creates;
    // Post gives a list even for a table of one row, so the lists are joined into one.
    const auto add = [&creates](std::vector<Task<Reply>> requests) {
        creates.insert(creates.end(), requests.begin(), requests.end());
    };

    add(Post({"api/item/create", "Create =  아이템 저장 성공", "Create = 아이템 저장 실패 :{}"}, ItemRows()));
    // A repair sends only the items without a confirmed row; any other upload sends every owned
    // item.
    if (upload == Upload::Repair)
        CreateItemsWithoutRow();
    else
        Managers::Web().EquipmentCreateFromWebServerDB();
    add(Post({"api/achievement/create", "Create = 업적 저장 성공", "Create = 업적 저장 실패 :{}"},
             AllRows(state.Achievements)));
    add(Post({"api/mission/create", "Create = 미션 저장 성공", "Create = 미션 저장 실패 :{}"},
             MissionRows(state.DicMission)));
    add(Post({"api/attendance/create", "Create = 출첵 저장 성공", "Create = 출첵 저장 실패 :{}"}, AttendanceRows()));
    add(Post({"api/userupgrade/create", "Create = 업데이트 저장 성공", "Create = 업데이트 저장 실패 :{}"},
             AllRows(upgrades.GetUserUpgradeAll())));
    add(Post({"api/userdnaupgrade/create", "Create = DNA 업데이트 정보 저장", "Create = DNA 업데이트 저장 실패 :{}"},
             AllRows(upgrades.GetUserDNAUpgradeAll())));
    add(Post({"api/stage/create", "Create = 스테이지 클리어 저장 성공", "Create = 스테이지 클리어 저장 실패 :{}"},
             AllRows(state.DicStageClearInfo)));
    add(Post({"api/stagesuper/create", "Create = 스테이지 슈퍼 클리어 정보 저장",
              "Create = 스테이지 슈퍼 클리어 저장 실패 :{}"},
             AllRows(state.DicStageClearSuperInfo)));
    add(Post({"api/accountpass/create", "Create = 계정패스권 정보 저장", "Create = 계정패스권 정보 저장 실패{}"},
             AllRows(state.DicAccountPassClearInfo)));
    add(Post({"api/seasonpass/create", "Create = 시즌패스권 정보 저장", "Create = 시즌패스권 정보 저장 실패 : {}"},
             AllRows(state.DicSeasonPassClearInfo)));
    add(Post({"api/refreshcount/create", "Create = 리플레쉬 카운트 정보 저장",
              "Create = 리플레쉬 카운트 정보 저장 실패 : {}"},
             RefreshCountRow()));
    add(Post({"api/character/create", "Create = 캐릭터 정보 저장", "Create = 캐릭터 정보 저장 실패 : {}"},
             AllRows(state.Characters)));
    // Uses the marks chosen at the top, not the time at which this line is reached.
    add(Post({"api/lasttime/create", "Create = 마지막 시간 저장 성공", "Create = 마지막 시간 저장 실패 :{}"},
             OneRow(times)));
    return creates;
}

// Posts every stage record to the same path as CreateAll. The tasks from Post are dropped, so the
// caller cannot await the outcome and only the log tells of it. The three methods below work the
// same way.
void WebManager::StageSaveFromWebServer() {
    Post({"api/stage/create", "스테이지 클리어 정보 저장", "스테이지 클리어 저장 실패"},
         AllRows(Managers::Game().DicStageClearInfo));
}

void WebManager::StageSuperSaveFromWebServer() {
    Post({"api/stagesuper/create", "스테이지 슈퍼 클리어 정보 저장", "스테이지 슈퍼 클리어 저장 실패"},
         AllRows(Managers::Game().DicStageClearSuperInfo));
}

// Takes the ladder straight from the game state, while CreateAll gets it through
// UserUpgradeManager, which marks the first row as the next to buy.
void WebManager::UserUpgradeSaveFromWebServer() {
    Post({"api/userupgrade/create", "유저 업데이트 정보 저장", "유저 업데이트 저장 실패"},
         AllRows(Managers::Game().UserUpgrades));
}

void WebManager::UserDNAUpgradeSaveFromWebServer() {
    Post({"api/userdnaupgrade/create", "유저 DNA 업데이트 정보 저장", "유저 DNA 업데이트 저장 실패"},
         AllRows(Managers::Game().UserDNAUpgrades));
}
