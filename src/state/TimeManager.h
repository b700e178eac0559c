#pragma once

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/core/WallClock.h"
#include "engine/scene/Component.h"

namespace Data {
struct OfflineRewardData;
}

// What an offline or a fast reward holds.
struct IdleReward {
    int Gold = 0;
    int Exp = 0;
    int Scrolls = 0;
    int Boxes = 0;
};

// What the passing of time brings: stamina, the change of day and the offline reward. It goes by the device's clock,
// and keeps its state in the preferences. A clock that is set back brings nothing until it has caught up.
class TimeManager : public Component {
public:
    // Starts the one-second loop, which runs on game time, catches the stamina up on the time that the wall clock
    // ran ahead, and checks the day once a minute. Only one ever runs.
    void Init();

    // 1 to 34.
    int AttendanceDay() const;
    // Also completes the attendance achievements that it reaches.
    void SetAttendanceDay(int day);
    // Seconds to the next point of stamina, 300 at most.
    float StaminaTime() const;
    void SetStaminaTime(float seconds);

    // Each is now until it has been set.
    WallTime LastLoginTime() const;
    WallTime LastRewardTime() const;
    WallTime LastGeneratedStaminaTime() const;
    void SetLastLoginTime(WallTime time);
    void SetLastRewardTime(WallTime time);
    void SetLastGeneratedStaminaTime(WallTime time);
    // Sets those of the three that were never set to now.
    void StartMissingTimes();
    // The preferences are the device's. A new account starts on day 1 and from now, whoever played here before.
    void StartNewAccount();

    // Adds the points below full stamina, where nothing happens at all. Callers keep the total within the maximum.
    void RechargeStamina(int count = 1);
    // The wait for the next point begins now, so that the time spent at full stamina earns nothing.
    void RestartRecharge();
    // Catches up on the stamina of the time since the last point, and sets the countdown.
    void CalcOfflineStamina();
    std::chrono::seconds TimeSinceLastStamina() const;

    // No later date than the last login's has begun.
    bool IsSameDay() const;
    // On a later date than the last login's, starts the new day: attendance, counters, shop and missions. The whole
    // change is made and saved before this returns, so two can never overlap.
    void CheckAttendance();
    void DailyShopEquipmentReSet();
    void DailyShopMaterialReSet();

    // From 0 to 24 hours.
    std::chrono::seconds TimeSinceLastReward() const;
    // What has accrued since the last reward, at so much an hour.
    float CalculateGoldPerMinute(float perHour) const;
    float CalculateExpPerMinute(float perHour) const { return CalculateGoldPerMinute(perHour); }
    float CalculateScrollPerMinute(float perHour) const { return CalculateGoldPerMinute(perHour); }
    float CalculateBoxPerMinute(float perHour) const;
    // What the two functions after them would grant now.
    IdleReward OfflineReward(const Data::OfflineRewardData& data) const;
    static IdleReward FastReward(const Data::OfflineRewardData& data);
    // Grants what has accrued, at once. The task ends when the server has the new time.
    Task<> GiveOfflineReward(const Data::OfflineRewardData& data);
    // Grants five hours' worth. The caller takes the price.
    void GiveFastOfflineReward(const Data::OfflineRewardData& data);
    // The sprite names and the counts of either reward, which the lobby shows in its reward popup.
    Event<const std::vector<std::string>&, const std::vector<int>&> OnRewardGiven;

private:
    Routine CoTick();
    void Tick(int64_t second);
    void CountDownStamina();
    int PointsDue() const;
    void GrantReward(const IdleReward& reward);

    RoutineHandle _loop;
};
