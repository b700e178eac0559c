#include "playtest/monkey/Accounts.h"

#include "battle/creatures/PlayerController.h"
#include "data/DataManager.h"
#include "engine/core/Clock.h"
#include "engine/core/Json.h"
#include "playtest/Playtest.h"
#include "state/AchievementManager.h"
#include "state/GameManager.h"
#include "state/SignedIn.h"
#include "state/TimeManager.h"

#include <map>

namespace {

// The members of the state that stay on the device, or that the server spells its own way, by how their names begin.
// The gear is compared in a form of its own.
constexpr std::string_view NOT_COMPARED[] = {
    "/UserName",        "/GameUserUuid",       "/TermsAgreed",     "/PrivacyAgreed",
    "/Continue",        "/DailyShop",          "/DicDailyShop",    "/CurrentStageChallenge",
    "/OwnedEquipments", "/EquippedEquipments", "/GameRewardCount",
};

// Every value of the account, by its JSON pointer.
using Facts = std::map<std::string, std::string>;

void AddFacts(Facts& facts, const std::string& pointer, const JsonValue& value) {
    if (std::any_of(std::begin(NOT_COMPARED), std::end(NOT_COMPARED), [&](auto s) { return pointer.starts_with(s); }))
        return;
    // The evolve tab sets this from the account's level. A character's skill follows its star, which is compared, only
    // when its row is next bound, and the server keeps none: a sign-in works it out from the star again.
    if (pointer.ends_with("/IsActivated") || pointer.find("/ActiveSkillData") != std::string::npos)
        return;
    if (value.IsObject())
        value.ForEachMember(
            [&](auto name, auto& member) { AddFacts(facts, fmt::format("{}/{}", pointer, name), member); });
    else if (value.IsArray())
        for (size_t i = 0; i < value.Size(); ++i)
            AddFacts(facts, fmt::format("{}/{}", pointer, i), value.At(i));
    else
        facts[pointer] = value.Dump();
}

Facts AccountFacts() {
    // The lobby works the season level out when it opens. Each side works the completions out from its counters
    // too, so that the two agree however a completion's own write fared.
    Managers::Game().AddSeasonPassLevelupCheck();
    for (const Define::MissionTarget target : EnumValues<Define::MissionTarget>())
        Managers::Achievement().Check(target);

    Facts facts;
    AddFacts(facts, "", JsonValue::Parse(Json::ToText(Managers::Game().State())).value());
    for (const EquipmentPtr& item : Managers::Game().OwnedEquipments)
        facts[fmt::format("/Gear/{}@{}{}", item->key, item->Level, item->IsEquipped ? "(worn)" : "")] += '|';
    facts["/AttendanceDay"] = std::to_string(Managers::Time().AttendanceDay());
    facts["/LastRewardTime"] = WallClock::Format(Managers::Time().LastRewardTime());
    return facts;
}

constexpr std::string_view SIGN_IN_BUTTONS[] = {"GuestLoginButton", "GooglePlayLoginButton", "GoogleLoginButton"};

void SignIn(Playtest& game, std::string_view button) {
    game.WaitFor(button);
    game.Execute("agree");
    Clock::SetTimeScale(0);
    game.Tap(button);
    game.WaitFor("UI_TitleScene/StartButton");
    Clock::SetTimeScale(1);
}

std::string Differences(Facts client, Facts server) {
    Facts both = client;
    both.insert(server.begin(), server.end());
    std::string lines;
    for (const auto& [pointer, value] : both)
        if (client[pointer] != server[pointer])
            lines += fmt::format("\n  {} was {} and is {}", pointer, client[pointer], server[pointer]);
    return lines;
}

} // namespace

bool Accounts::HasPlayer() {
    const std::string& name = Managers::Game().UserName;
    return WebIfSignedIn() && !name.empty() && name != GameData().UserName;
}

void Accounts::Enrich(int stages) {
    GameManager& state = Managers::Game();
    const DataManager& tables = Managers::Data();
    for (int id = Define::ID_WEAPON_SCROLL; id <= Define::ID_BOOTS_SCROLL; ++id)
        state.AddMaterialItem(id, 60);
    for (const auto& [id, count] : {std::pair{Define::ID_GOLD, 2000000},
                                    {Define::ID_DIA, 20000},
                                    {Define::ID_STAMINA, 100},
                                    {Define::ID_EXP, 1000},
                                    {Define::ID_SEASONPASS, 100},
                                    {Define::ID_GOLD_KEY, 5},
                                    {Define::ID_DNA, 50},
                                    {Define::ID_DNA - 1, 100}})
        state.AddMaterialItem(id, count);
    state.DoGacha(Define::GachaType::CommonGacha, 20);

    for (int index = 1; index <= stages; ++index) {
        StageClearInfo& record = state.DicStageClearInfo.At(index);
        record.isClear = true;
        record.MaxWaveIndex = static_cast<int>(tables.StageDic.At(index).WaveArray.size()) - 1;
        Managers::Web().StageUpdateFromWebServerDB(record);
    }
}

void Accounts::CheckCounts() {
    const auto check = [](std::string_view what, double count) {
        if (!(count >= 0))
            Playtest::Fail("{} is {}", what, count);
    };
    const GameManager& state = Managers::Game();
    check("the least currency", std::min({state.Gold(), state.Dia(), state.Stamina(), state.Soul()}));
    check("the unclaimed mail", state.MailUnclaimedCount());
    for (const int uses : std::bit_cast<std::array<int, sizeof(DailyCounters) / sizeof(int)>, DailyCounters>(state))
        check("a daily counter", uses);
    for (const auto& [id, count] : state.ItemDictionary)
        check("a material's count", count);
    for (const auto& [target, mission] : state.DicMission)
        check("a mission's progress", mission.Progress);
    if (state.Player) {
        check("the souls", state.Player->SoulCount());
        check("the free refreshes", state.Player->Stats().SkillRefreshCount);
    }
}

void Accounts::Audit(Playtest& game, std::string_view signInButton) {
    // Catch up with the clock first, or the timer may do so on one side of the restart only.
    Managers::Time().CheckAttendance();
    Managers::Time().CalcOfflineStamina();
    Clock::SetTimeScale(0);
    // On the virtual clock, since a busy machine can outlast the quit's own patience.
    const Task<> writes = Managers::Web().Flush();
    game.RunUntil([&] { return writes.IsDone(); });
    // The quit runs frames too, and a merge of all the gear goes on through them.
    bool hasPlayer = false;
    Facts client;
    std::optional<std::string> account;
    game.Restart([&] {
        hasPlayer = HasPlayer();
        client = AccountFacts();
        account = Managers::Game().GameUserUuid;
    });
    // The last button tapped may have failed while an earlier one was still signing in.
    for (const std::string_view button : {signInButton, SIGN_IN_BUTTONS[0], SIGN_IN_BUTTONS[1], SIGN_IN_BUTTONS[2]}) {
        SignIn(game, button);
        if (!hasPlayer || Managers::Game().GameUserUuid == account)
            break;
        game.Restart();
    }
    if (const std::string lines = Differences(client, AccountFacts()); hasPlayer && !lines.empty())
        Playtest::Fail("the server's account is not the client's:{}", lines.substr(0, 1500));
}
