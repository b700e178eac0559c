#include "net/AccountPackets.h"

#include "engine/core/Json.h"
#include "state/GameManager.h"
#include "state/GameUserUuid.h"

namespace WebPacket {
namespace {

// These two pair the record's members with the game state's, for copying either way. The currencies and the music are
// not among them, since coming in they go through setters.
void PairProgress(auto& packet, auto& state, auto copy) {
    copy(packet.userLevel, state.UserLevel);
    copy(packet.userTotalExp, state.UserTotalExp);
    copy(packet.userLevelMaxExp, state.UserLevelMaxExp);
    copy(packet.isLevelup, state.IsLevelup);
    copy(packet.commonGachaOpenCount, state.CommonGachaOpenCount);
    copy(packet.advancedGachaOpenCount, state.AdvancedGachaOpenCount);
    copy(packet.fastRewardCount, state.FastRewardCount);
    copy(packet.offlineRewardCount, state.OfflineRewardCount);
    copy(packet.totalMonsterKillCount, state.TotalMonsterKillCount);
    copy(packet.totalEliteKillCount, state.TotalEliteKillCount);
    copy(packet.totalBossKillCount, state.TotalBossKillCount);
}

void PairOptions(auto& packet, auto& state, auto copy) {
    copy(packet.pushAgreed, state.PushAgreed);
    copy(packet.EffectSoundOn, state.EffectSoundOn);
    copy(packet.JoystickType, state.JoystickType);
    copy(packet.adsPass, state.AdsPass);
    copy(packet.accountRarePass, state.AccountRarePass);
    copy(packet.accountEpicPass, state.AccountEpicPass);
    copy(packet.seasonRarePass, state.SeasonRarePass);
    copy(packet.seasonEpicPass, state.SeasonEpicPass);
}

constexpr auto TO_WIRE = [](auto& wire, const auto& local) { wire = local; };
constexpr auto FROM_WIRE = [](const auto& wire, auto& local) { local = wire; };

} // namespace

void UserPacket::ReadJson(JsonReader& reader, const JsonValue& json) {
    Json::Read<UserBasicPacket>(reader, json, *this);
    Json::Read(reader, json.Member("IsBanned"), IsBanned);
    Json::Read(reader, json.Member("termsAgreed"), termsAgreed);
    Json::Read(reader, json.Member("privacyAgreed"), privacyAgreed);
}

UserBasicPacket ToCreatePacket(const GameData& state, std::string name, std::string jwt) {
    UserBasicPacket packet{.jwt = std::move(jwt),
                           .userName = std::move(name),
                           .stamina = state.Stamina,
                           .gold = state.Gold,
                           .diamond = state.Dia,
                           .soul = state.Soul};
    PairProgress(packet, state, TO_WIRE);
    // The terms ask for the consent before the name, and a game killed before its first update would lose it.
    packet.pushAgreed = state.PushAgreed;
    return packet;
}

UserBasicPacket ToUpdatePacket(const GameData& state, std::string jwt) {
    UserBasicPacket packet = ToCreatePacket(state, state.UserName, std::move(jwt));
    PairOptions(packet, state, TO_WIRE);
    packet.BGMOn = state.BGMOn;
    return packet;
}

void ApplyProfile(const UserPacket& account, GameManager& game) {
    game.GameUserUuid = GameUserUuid::FromServer(account.gameUserUuid);
    game.UserName = account.userName;
    game.TermsAgreed = account.termsAgreed;
    game.PrivacyAgreed = account.privacyAgreed;
    game.PushToken = account.pushToken;
    PairProgress(account, game.State(), FROM_WIRE);
    // A player created without the goal of the first level holds none until the first experience.
    game.UpdateLevelGoal();
    PairOptions(account, game.State(), FROM_WIRE);
    game.SetStamina(account.stamina);
    game.SetGold(account.gold);
    game.SetDia(account.diamond);
    game.SetSoul(account.soul);
    game.SetBGMOn(account.BGMOn);
}

} // namespace WebPacket
