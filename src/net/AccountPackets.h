#pragma once

// The account's own records on the wire.

#include "data/Define.h"
#include "engine/core/Record.h"

#include <string>

class GameManager;
class JsonReader;
class JsonValue;
struct GameData;

namespace WebPacket {

struct LoginAccountPacketReq {
    std::string userId;
    std::string token;
    FIELDS(userId, token);
};

// The body of a player's creation and of every update.
struct UserBasicPacket {
    bool success = false;
    std::string errorMessage;
    std::string gameUserUuid;
    bool pushAgreed = false;
    std::string jwt;
    std::string pushToken;
    int accountDbId = 0;
    int userLevel = 0;
    std::string userName;
    float userTotalExp = 0;
    float userLevelMaxExp = 0;
    bool isLevelup = false;
    int stamina = 0;
    int64_t gold = 0;
    int diamond = 0;
    int soul = 0;
    bool BGMOn = true;
    bool EffectSoundOn = true;
    Define::JoystickType JoystickType = Define::JoystickType::Flexible;
    bool adsPass = false;
    bool accountRarePass = false;
    bool accountEpicPass = false;
    bool seasonRarePass = false;
    bool seasonEpicPass = false;
    int commonGachaOpenCount = 0;
    int advancedGachaOpenCount = 0;
    int fastRewardCount = 0;
    int offlineRewardCount = 0;
    int totalMonsterKillCount = 0;
    int totalEliteKillCount = 0;
    int totalBossKillCount = 0;

    FIELDS(success, errorMessage, gameUserUuid, pushAgreed, jwt, pushToken, accountDbId, userLevel, userName,
           userTotalExp, userLevelMaxExp, isLevelup, stamina, gold, diamond, soul, BGMOn, EffectSoundOn, JoystickType,
           adsPass, accountRarePass, accountEpicPass, seasonRarePass, seasonEpicPass, commonGachaOpenCount,
           advancedGachaOpenCount, fastRewardCount, offlineRewardCount, totalMonsterKillCount, totalEliteKillCount,
           totalBossKillCount);
};

// The answer of a login. The tables that may come with it are ignored: each has a read of its own.
struct UserPacket : UserBasicPacket {
    bool IsBanned = false;
    bool termsAgreed = false;
    bool privacyAgreed = false;

    void ReadJson(JsonReader& reader, const JsonValue& json);
};

// A creation carries the player's progress and the consent to news; an update carries the options and the passes as
// well.
UserBasicPacket ToCreatePacket(const GameData& state, std::string name, std::string jwt);
UserBasicPacket ToUpdatePacket(const GameData& state, std::string jwt);

void ApplyProfile(const UserPacket& account, GameManager& game);

} // namespace WebPacket
