#pragma once

// The rows of the saved tables on the wire. Stage, pass, achievement, upgrade and character rows are not here: they
// travel as the game state holds them.

#include "engine/core/WallClock.h"
#include "state/Equipment.h"
#include "state/ProgressRecords.h"

namespace WebPacket {

struct ItemPacket {
    int TemplateId = 0;
    int Count = 0;
    FIELDS(TemplateId, Count);
};

struct MissionPacket : MissionInfo {
    Define::MissionTarget missionTarget{};
    FIELDS(missionTarget, Progress, IsRewarded, IsRewarded2, IsRewarded3);
};

struct RefreshCountPacket : DailyCounters {
    // An answer that leaves the revives out means three of them.
    RefreshCountPacket() { RebirthCountAds = 3; }
    RefreshCountPacket(const DailyCounters& counters, int attendanceDay)
        : DailyCounters(counters), AttendanceDay(attendanceDay) {}

    int AttendanceDay = 1;
    FIELDS(MailBoxFreeAdsCount, GachaCountAdsAnvanced, GachaCountAdsCommon, GoldCountAds, RebirthCountAds, DiaCountAds,
           FreeDiaCount, StaminaCountAds, FastRewardCountAds, FastRewardCountStamina, SkillRefreshCountAds,
           RemainsStaminaByDia, BronzeKeyCountAds, AttendanceDay);
};

struct LastTimePacket {
    WallTime LastLoginTime{};
    WallTime LastRewardTime{};
    WallTime LastGeneratedStaminaTime{};
    // In an answer: the account's times were found.
    bool success = false;
    std::string message;
    FIELDS(success, message, LastLoginTime, LastRewardTime, LastGeneratedStaminaTime);
};

// A copy of an item on the wire. Its client id finds the row of its create when the row id is not known.
struct EquipmentPacket : ::Equipment {
    EquipmentPacket() = default;
    explicit EquipmentPacket(const ::Equipment& item) : ::Equipment(item) {}

    // The account's row id, which the server takes from the token instead.
    int UserDbId = 0;
    FIELDS(success, OwnedEquipmentDbId, ClientId, key, Level, AttackBonus, MaxHpBonus, IsEquipped, IsOwned,
           IsUpgradable, IsConfirmed, IsEquipmentSynthesizable, IsSelected, IsUnavailable, UserDbId);

private:
    // These give the save file's form.
    using ::Equipment::ReadJson;
    using ::Equipment::WriteJson;
};

} // namespace WebPacket
