#pragma once

// The records of the game server's protocol that code outside the back-end client builds or reads.

#include "engine/core/Enum.h"
#include "engine/core/Record.h"
#include "engine/core/WallClock.h"

#include <string>

namespace WebPacket {

struct ItemData {
    // The material id, in decimal.
    std::string TemplateId;
    // How many are held after the change.
    int Count = 0;
    int EquipSlot = 0;
    FIELDS(TemplateId, Count, EquipSlot);
};

struct AttendancePacket {
    // 1 to 30.
    int AttendanceIndex = 0;
    bool IsRewarded = false;
    FIELDS(AttendanceIndex, IsRewarded);
};

struct MailBoxPacket {
    int MailBoxDbId = 0;
    std::string UserName;
    std::string Title;
    std::string Content;
    // The material id, in decimal.
    std::string RewardItemID;
    int RewardItemCount = 0;
    bool isClaim = false;
    WallTime DueDate{};
    WallTime Data{};
    FIELDS(MailBoxDbId, UserName, Title, Content, RewardItemID, RewardItemCount, isClaim, DueDate, Data);
};

NAMED_ENUM(RankingType, Stage, Level, MonsterKill);

struct RankerData {
    std::string username;
    int score = 0;
    std::string CharacterIcon;
    FIELDS(username, score, CharacterIcon);
};

} // namespace WebPacket
