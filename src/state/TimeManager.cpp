/*
 * Runs what depends on real time: stamina recharge, the change of day, the shop's offers and the
 * rewards for time away. A loop ticks once a second, settles stamina on each tick and looks for a
 * new day once a minute. The timestamps are kept as text in the preferences, while balances,
 * missions and offers belong to GameManager. If the player is signed in, changed times, counters
 * and missions are sent to the server as well. A reward must be worked out before its timestamp is
 * renewed, since renewing it brings the elapsed time back to zero.
 */
#include "state/TimeManager.h"

#include "data/DataManager.h"
#include "data/Util.h"
#include "engine/core/Clock.h"
#include "engine/scene/World.h"
#include "platform/Preferences.h"
#include "state/AchievementManager.h"
#include "state/GameManager.h"
#include "state/Saturate.h"
#include "state/SignedIn.h"

using namespace Define;
using namespace std::chrono_literals;

namespace {

constexpr std::string_view ATTENDANCE_DAY = "AttendanceDay";
constexpr std::string_view STAMINA_TIME = "StaminaTime";
constexpr std::string_view LAST_LOGIN = "LastLoginTime";
constexpr std::string_view LAST_REWARD = "LastRewardTime";
constexpr std::string_view LAST_STAMINA = "LastGeneratedStaminaTime";
constexpr std::array TIMES{LAST_LOGIN, LAST_REWARD, LAST_STAMINA};

constexpr std::chrono::seconds RECHARGE_INTERVAL{STAMINA_RECHARGE_INTERVAL};
constexpr int SECONDS_PER_DAY_CHECK = 60;
// The counter runs a few days past the board's 30, which leaves time to claim the last rewards.
constexpr int LAST_ATTENDANCE_DAY = 34;
constexpr int DAYS_PER_WEEK = 7;

constexpr std::chrono::seconds LONGEST_OFFLINE_TIME = 24h;
constexpr int64_t FAST_REWARD_HOURS = 5;
// A row's boxes accrue over this many hours, where its other rewards take one.
constexpr int HOURS_PER_BOX_REWARD = 5;

constexpr size_t SHOP_OFFERS = 3;
constexpr int SHOP_COST = 50;
constexpr int SHOP_SCROLL_COUNT = 10;

Preferences& Store() {
    return World::Get<Preferences>();
}

std::optional<WallTime> StoredTime(std::string_view key) {
    return WallClock::Parse(Store().GetString(key));
}

void StoreTime(std::string_view key, WallTime time) {
    Store().SetString(key, WallClock::Format(time));
}

// A stored time in the future, as after the clock is set back, counts as no time passed instead of
// a negative span.
std::chrono::seconds Since(WallTime time) {
    return std::max(WallClock::Now() - time, 0s);
}

// Shuffling and cutting, instead of picking three times, keeps the offers distinct. With fewer
// than three candidates, all are offered.
template <class T>
std::vector<T> DrawOffers(std::vector<T> candidates) {
    Util::Shuffle(candidates);
    candidates.resize(std::min(candidates.size(), SHOP_OFFERS));
    return candidates;
}

// Overwrites progress and claimed rewards for the listed targets only, so a daily renewal leaves
// the weekly missions as they are.
void RenewMissions(const MissionMap& fresh) {
    for (const auto& [target, info] : fresh)
        Managers::Game().DicMission[target] = info;
    if (WebManager* web = WebIfSignedIn())
        web->MissionUpdateFromWebServerDB(fresh);
}

void ClearAttendanceBoard() {
    auto& board = Managers::Game().AttendanceReceived;
    board = {};
    // The server numbers the days from 1, and each one is sent as its own request.
    if (WebManager* web = WebIfSignedIn())
        for (int day = 1; day <= std::ssize(board); ++day)
            web->AttendanceUpdateFromWebServerDB({.AttendanceIndex = day, .IsRewarded = false});
}

} // namespace

// A second loop would run the countdown at double speed, so a repeated call keeps the one that is
// running.
void TimeManager::Init() {
    if (!_loop.IsRunning())
        _loop = StartRoutine(CoTick());
}

Routine TimeManager::CoTick() {
    // Each wait ends a little late, on a frame, so the ticks keep to a timetable instead of adding that up.
    const double start = Clock::Time();
    for (int64_t second = 1;; ++second) {
        // The wait is measured from the start. If tick 3 came at 3.02 seconds, the wait for tick 4
        // is 0.98.
        co_await Wait::Seconds(static_cast<float>(start + static_cast<double>(second) - Clock::Time()));
        Log::Guard("timer", [&] { Tick(second); });
    }
}

void TimeManager::Tick(int64_t second) {
    // The wall clock runs on while the device sleeps with the game open, and the game time does not: the points of
    // that time are due now, as they would be after a launch.
    if (Managers::Game().Stamina() < MAX_STAMINA && PointsDue() > 0)
        CalcOfflineStamina();
    else
        CountDownStamina();
    if (second % SECONDS_PER_DAY_CHECK == 0)
        CheckAttendance();
}

int TimeManager::AttendanceDay() const {
    return Store().GetInt(ATTENDANCE_DAY, 1);
}

void TimeManager::SetAttendanceDay(int day) {
    Store().SetInt(ATTENDANCE_DAY, day);
    Managers::Achievement().Check(MissionTarget::Login);
}

// Clamped on reading, so a stored value out of range cannot stretch the countdown. With nothing
// stored, a full interval is left.
float TimeManager::StaminaTime() const {
    return std::clamp<float>(Store().GetFloat(STAMINA_TIME, STAMINA_RECHARGE_INTERVAL), 0, STAMINA_RECHARGE_INTERVAL);
}

void TimeManager::SetStaminaTime(float seconds) {
    Store().SetFloat(STAMINA_TIME, seconds);
}

// Without a readable time, this and the next two answer with the present, so that no time seems to
// have passed.
WallTime TimeManager::LastLoginTime() const {
    return StoredTime(LAST_LOGIN).value_or(WallClock::Now());
}

WallTime TimeManager::LastRewardTime() const {
    return StoredTime(LAST_REWARD).value_or(WallClock::Now());
}

WallTime TimeManager::LastGeneratedStaminaTime() const {
    return StoredTime(LAST_STAMINA).value_or(WallClock::Now());
}

void TimeManager::SetLastLoginTime(WallTime time) {
    StoreTime(LAST_LOGIN, time);
}

void TimeManager::SetLastRewardTime(WallTime time) {
    StoreTime(LAST_REWARD, time);
}

void TimeManager::SetLastGeneratedStaminaTime(WallTime time) {
    StoreTime(LAST_STAMINA, time);
}

// Fills gaps only and leaves readable times alone, whereas StartNewAccount overwrites all three.
void TimeManager::StartMissingTimes() {
    for (const auto key : TIMES)
        if (!StoredTime(key))
            StoreTime(key, WallClock::Now());
}

void TimeManager::StartNewAccount() {
    SetAttendanceDay(1);
    for (const auto key : TIMES)
        StoreTime(key, WallClock::Now());
}

// At full stamina nothing changes, not even the timestamp. Otherwise the next interval counts from
// now. The count is not capped here, so callers must pass no more than there is room for.
void TimeManager::RechargeStamina(int count) {
    GameManager& game = Managers::Game();
    if (game.Stamina() >= MAX_STAMINA)
        return;
    game.AddStamina(count);
    SetLastGeneratedStaminaTime(WallClock::Now());
    if (WebManager* web = WebIfSignedIn())
        web->LastTimeUpdateFromWebServerDB_LastGeneratedStaminaTime();
}

// AddStamina calls this when the balance falls below full. The timestamp does not move while
// stamina is full and may be old by then. Without the restart, the next tick would take all that
// time for points due.
void TimeManager::RestartRecharge() {
    SetStaminaTime(STAMINA_RECHARGE_INTERVAL);
    SetLastGeneratedStaminaTime(WallClock::Now());
    if (WebManager* web = WebIfSignedIn())
        web->LastTimeUpdateFromWebServerDB_LastGeneratedStaminaTime();
}

// Never more than the wall clock leaves to the next point, so that the countdown shows when it comes.
void TimeManager::CountDownStamina() {
    float left = StaminaTime() - 1;
    // If 200 seconds were left on the countdown but the wall clock leaves 150, it drops to 150. At
    // full stamina there is no point to wait for, and the countdown simply goes round.
    if (Managers::Game().Stamina() < MAX_STAMINA)
        left = std::min(left, static_cast<float>((RECHARGE_INTERVAL - TimeSinceLastStamina()).count()));
    SetStaminaTime(left);
    if (left <= 0) {
        RechargeStamina(1);
        SetStaminaTime(STAMINA_RECHARGE_INTERVAL);
    }
}

// Whole intervals only: if the interval were 300 seconds, 700 seconds would make 2 points.
int TimeManager::PointsDue() const {
    return ToCount(TimeSinceLastStamina() / RECHARGE_INTERVAL);
}

void TimeManager::CalcOfflineStamina() {
    const int stamina = Managers::Game().Stamina();
    // The points are limited to the room below the maximum. Stamina above it makes the difference
    // negative, which ToCount turns into 0, so nothing is taken away.
    if (const int points = std::min(PointsDue(), ToCount(int64_t{MAX_STAMINA} - stamina)); points > 0)
        RechargeStamina(points);
    // After a recharge the timestamp is new and this gives a full interval. Otherwise it gives
    // what is left of the current one.
    SetStaminaTime(static_cast<float>(std::max(RECHARGE_INTERVAL - TimeSinceLastStamina(), 0s).count()));
}

std::chrono::seconds TimeManager::TimeSinceLastStamina() const {
    return Since(LastGeneratedStaminaTime());
}

// An earlier day than the last login also counts as the same day, so setting the clock back does
// not start a new one.
bool TimeManager::IsSameDay() const {
    return WallClock::LocalDay(WallClock::Now()) <= WallClock::LocalDay(LastLoginTime());
}

// An absence of several days adds a single attendance day, since the counter goes up by one
// however long the gap was.
void TimeManager::CheckAttendance() {
    const WallTime now = WallClock::Now();
    Log::Info("@>> Day Changed!{}", AttendanceDay());
    Log::Info("@>> DateTime.Now !{}", WallClock::Format(now));
    Log::Info("@>> LastLoginTime!{}", WallClock::Format(LastLoginTime()));
    if (IsSameDay())
        return;

    // Stored first, so that the next check finds the same day and does not renew everything again.
    SetLastLoginTime(now);
    SetAttendanceDay(AddCount(AttendanceDay(), 1));
    // Day 34 is followed by 35, which goes back to 1 with an empty board.
    if (AttendanceDay() > LAST_ATTENDANCE_DAY) {
        SetAttendanceDay(1);
        ClearAttendanceBoard();
    }

    GameManager& game = Managers::Game();
    // The cast limits the assignment to the DailyCounters part of the game, which returns to its
    // defaults while everything else is kept.
    static_cast<DailyCounters&>(game) = {};
    if (WebManager* web = WebIfSignedIn()) {
        web->LastTimeUpdateFromWebServerDB_LastLoginTime();
        web->RefreshCountUpdateFromWebServerDB();
    }
    DailyShopMaterialReSet();
    DailyShopEquipmentReSet();
    RenewMissions(NewDailyMissions());
    // A week is seven days of attendance, not a calendar week: the missions renew on days 7, 14,
    // 21 and 28.
    if (AttendanceDay() % DAYS_PER_WEEK == 0)
        RenewMissions(NewWeeklyMissions());
    game.SaveGame();
}

void TimeManager::DailyShopEquipmentReSet() {
    const auto& table = Managers::Data().EquipDataDic;
    std::vector<std::string> codes;
    for (const auto& [code, row] : table)
        if (row.EquipmentGrade == EquipmentGrade::Common)
            codes.push_back(code);

    GameManager& game = Managers::Game();
    // The list holds the table rows and the dictionary holds price and sold-out state under the
    // same codes, so both are emptied and filled together.
    game.DailyShopEquipmentData.clear();
    game.DicDailyShopEquipmentData.clear();
    for (const std::string& code : DrawOffers(codes)) {
        game.DailyShopEquipmentData.push_back(table.At(code));
        game.DicDailyShopEquipmentData[code] = {.EquipmentId = code, .Cost = SHOP_COST};
    }
}

void TimeManager::DailyShopMaterialReSet() {
    GameManager& game = Managers::Game();
    game.DailyShopMaterialData.clear();
    game.DicDailyShopMaterialData.clear();
    // The type is named because a template parameter cannot be deduced from a braced list.
    for (int id :
         DrawOffers<int>({ID_WEAPON_SCROLL, ID_GLOVES_SCROLL, ID_RING_SCROLL, ID_BELT_SCROLL, ID_ARMOR_SCROLL})) {
        game.DailyShopMaterialData.push_back(Managers::Data().MaterialDic.At(id));
        game.DicDailyShopMaterialData[id] = {.MaterialId = id, .Count = SHOP_SCROLL_COUNT, .Cost = SHOP_COST};
    }
}

std::chrono::seconds TimeManager::TimeSinceLastReward() const {
    return std::min(Since(LastRewardTime()), LONGEST_OFFLINE_TIME);
}

// Only whole minutes count: at 600 an hour, 90 minutes give 900, and anything under a minute gives
// 0.
float TimeManager::CalculateGoldPerMinute(float perHour) const {
    return perHour / 60 * static_cast<float>(TimeSinceLastReward() / 1min);
}

// At 10 an hour, 60 minutes give 2.
float TimeManager::CalculateBoxPerMinute(float perHour) const {
    return CalculateGoldPerMinute(perHour) / HOURS_PER_BOX_REWARD;
}

IdleReward TimeManager::OfflineReward(const Data::OfflineRewardData& data) const {
    return {.Gold = WholePart(CalculateGoldPerMinute(static_cast<float>(data.Reward_Gold))),
            .Exp = WholePart(CalculateExpPerMinute(static_cast<float>(data.Reward_Exp))),
            .Scrolls = WholePart(CalculateScrollPerMinute(static_cast<float>(data.FastReward_Scroll))),
            .Boxes = WholePart(CalculateBoxPerMinute(static_cast<float>(data.FastReward_Box)))};
}

// A fixed five hours' worth, whatever the time since the last reward. Boxes are multiplied before
// they are divided, so a row with 3 gives 5 * 3 / 5 = 3, where dividing first would lose the
// fraction.
IdleReward TimeManager::FastReward(const Data::OfflineRewardData& data) {
    return {.Gold = ToCount(FAST_REWARD_HOURS * data.Reward_Gold),
            .Exp = ToCount(FAST_REWARD_HOURS * data.Reward_Exp),
            .Scrolls = ToCount(FAST_REWARD_HOURS * data.FastReward_Scroll),
            .Boxes = ToCount(FAST_REWARD_HOURS * data.FastReward_Box / HOURS_PER_BOX_REWARD)};
}

Task<> TimeManager::GiveOfflineReward(const Data::OfflineRewardData& data) {
    // Worked out before the next line resets the time it depends on.
    const IdleReward reward = OfflineReward(data);
    SetLastRewardTime(WallClock::Now());
    Managers::Game().AddLifetimeCount(MissionTarget::OfflineRewardGet);
    GrantReward(reward);

    if (WebManager* web = WebIfSignedIn()) {
        auto update = web->LastTimeUpdateFromWebServerDB_LastRewardTime();
        // The reward has been granted and saved by now, so waiting for the server does not hold it
        // back.
        co_await update;
    }
}

// Leaves the last reward time alone, so the ordinary offline reward goes on accruing.
void TimeManager::GiveFastOfflineReward(const Data::OfflineRewardData& data) {
    const IdleReward reward = FastReward(data);
    Log::Info("추가되는 경험치 : {}", reward.Exp);
    Managers::Game().AddLifetimeCount(MissionTarget::FastOfflineRewardGet);
    GrantReward(reward);
}

void TimeManager::GrantReward(const IdleReward& reward) {
    // These names bind by position and must follow the order of IdleReward's fields.
    const auto [gold, exp, scrolls, boxes] = reward;
    GameManager& game = Managers::Game();
    const auto& materials = Managers::Data().MaterialDic;
    game.AddMissionProgress(MissionTarget::OfflineRewardGet);
    // The two lists are matched by position, so each sprite must stand at the place of its amount.
    OnRewardGiven.Raise({GOLD_SPRITE_NAME, EXP_SPRITE_NAME, SCROLL_SPRITE_NAME, BOX_SPRITE_NAME},
                        {gold, exp, scrolls, boxes});
    game.AddMaterialItem(ID_GOLD, gold);
    game.AddMaterialItem(ID_EXP, exp);
    // ExchangeMaterial goes by the row's type, so that a random equipment box is opened into
    // equipment instead of being stored as an item.
    game.ExchangeMaterial(materials.At(ID_RANDOM_SCROLL), scrolls);
    game.ExchangeMaterial(materials.At(ID_RANDOM_BOX), boxes);
    // Needed because ExchangeMaterial does not save on every branch.
    game.SaveGame();
}
