// What happens outside the game: the operator's commands on the local server, and the device's network.

#include "engine/core/WallClock.h"
#include "engine/http/Http.h"
#include "platform/Device.h"
#include "playtest/Command.h"
#include "server/Admin.h"
#include "server/Database.h"

#include <nlohmann/json.hpp>

namespace {

// Any other word fails, so a misspelt "on" does not count as off.
bool IsOn(const std::string& word) {
    if (word != "on" && word != "off")
        Playtest::Fail("{} is neither on nor off", word);
    return word == "on";
}

void SendAway(Playtest& game) {
    // The texts are allowed before the responder is replaced, because the failures it brings are
    // expected from then on.
    constexpr const char* AWAY = "the server is away";
    for (const char* text : {AWAY, "Response is null", "there is no answer"})
        game.Allow(text);
    // Answers every request with an error at once, until "back" clears the responder.
    World::Get<Http>().Responder = [](const HttpRequest&) { return HttpResponse{.Error = AWAY}; };
}

void ChangePlayer(server::Admin& admin, const std::string& verb, Arguments& arguments) {
    // Each of these verbs names a player first, so the name is read before the verb is looked at.
    const std::string player = arguments.Word();
    if (verb == "ban") {
        admin.Ban(player, arguments.IsEmpty() ? "" : arguments.Text());
    } else if (verb == "unban") {
        admin.LiftBan(player);
    } else if (verb == "pass") {
        admin.SetPass(player, arguments.Word());
    } else if (verb == "mail") {
        // Members in braces are initialized from left to right, so the item is read before the
        // count.
        server::Mail mail{.item = arguments.Int(), .count = arguments.Int()};
        mail.title = mail.content = arguments.Text();
        // Taken from the WallClock, so a mail's time follows the days that a script has let pass.
        mail.sent = WallClock::Now().time_since_epoch().count();
        admin.SendMail(player, mail);
    } else {
        Playtest::Fail("the server has no command {}", verb);
    }
}

// The members of the account record and of its saved rows that hold an amount, a level, a step or a counter, by
// table. The others name a row, a table row or a kind, or are flags and times.
constexpr std::string_view COUNTS = " userLevel stamina gold diamond soul commonGachaOpenCount advancedGachaOpenCount"
                                    " fastRewardCount offlineRewardCount totalMonsterKillCount totalEliteKillCount"
                                    " totalBossKillCount"
                                    " Count"
                                    " Level AttackBonus MaxHpBonus"
                                    " UserUpgradeTagetLevel UserUpgrade_Value UserUpgrade_Gold"
                                    " UserDNAUpgradeTagetLevel UserDNAUpgradeCounter"
                                    " MissionTargetValue RewardValue ProgressValue"
                                    " Progress"
                                    " MaxWaveIndex"
                                    " TotalExp Star"
                                    " MailBoxFreeAdsCount GachaCountAdsAnvanced GachaCountAdsCommon GoldCountAds"
                                    " RebirthCountAds DiaCountAds FreeDiaCount StaminaCountAds FastRewardCountAds"
                                    " FastRewardCountStamina SkillRefreshCountAds RemainsStaminaByDia BronzeKeyCountAds"
                                    " AttendanceDay ";

std::string WithEveryCount(const std::string& body, int value) {
    auto record = nlohmann::json::parse(body);
    // The spaces around the name make it match as a whole word: "Level" is not found inside
    // "userLevel". Only numbers at the top level of the record are replaced, so a text or a nested
    // object under a listed name stays as it is.
    for (auto& [name, member] : record.items())
        if (member.is_number() && COUNTS.find(" " + name + " ") != std::string_view::npos)
            member = value;
    return record.dump();
}

// Puts every count that the server keeps for the player at one value, as a client that sent it would have.
void SetEveryCount(const std::filesystem::path& data, const std::string& player, int value) {
    server::Database db(data);
    // The profile and the rows change in one transaction, so that a failure on the way does not
    // leave some counts new and others old.
    auto transaction = db.Begin();
    // An empty id means that no account has this name.
    const std::string account = db.Text("SELECT id FROM accounts WHERE name = ?", player);
    if (account.empty())
        Playtest::Fail("the server has no player {}", player);
    // The account's own figures are one JSON text in its profile. The rest are rows of the records
    // table, each with a JSON body of its own.
    db.Run("UPDATE accounts SET profile = ? WHERE id = ?",
           WithEveryCount(db.Text("SELECT profile FROM accounts WHERE id = ?", account), value), account);
    // All rows are read before the first is written, because the updates change the very table
    // that the query walks.
    std::vector<std::pair<int64_t, std::string>> rows;
    for (auto query = db.Query("SELECT id, body FROM records WHERE account = ?", account); query.executeStep();)
        rows.emplace_back(query.getColumn(0).getInt64(), query.getColumn(1).getString());
    for (const auto& [row, body] : rows)
        db.Run("UPDATE records SET body = ? WHERE id = ?", WithEveryCount(body, value), row);
    transaction.commit();
}

// Takes one of the player's rows out of a table, as a lost write, or a content update that adds the row, leaves it.
void ForgetRow(const std::filesystem::path& data, const std::string& player, const std::string& table, int key) {
    server::Database db(data);
    const std::string account = db.Text("SELECT id FROM accounts WHERE name = ?", player);
    if (account.empty())
        Playtest::Fail("the server has no player {}", player);
    // Run gives the number of rows it changed. Zero is a failure, so that a wrong table or key in
    // a script does not pass unnoticed. What the command calls a table is the family column here.
    if (!db.Run("DELETE FROM records WHERE account = ? AND family = ? AND key = ?", account, table, key))
        Playtest::Fail("the server has no row {} of {} for {}", key, table, player);
}

} // namespace

PLAYTEST_COMMAND("server",
                 "ban|unban|pass|mail|counts|forget PLAYER ..., maintenance on|off, version [VERSION], slow SECONDS, "
                 "away or back") {
    // The first three verbs change only how the game's requests are answered. "counts" and
    // "forget" edit the server's database directly, and the remaining ones go through its Admin.
    const std::string verb = arguments.Word();
    if (verb == "slow") {
        World::Get<Http>().Latency = arguments.Number();
        return;
    }
    if (verb == "away")
        return SendAway(game);
    if (verb == "back") {
        // Clears only the responder, so a latency set by "slow" stays until "slow 0".
        World::Get<Http>().Responder = nullptr;
        return;
    }

    const auto data = game.Setup.Launch.DataFolder / "server";
    if (verb == "counts") {
        const std::string player = arguments.Word();
        return SetEveryCount(data, player, arguments.Int());
    }
    if (verb == "forget") {
        // Each word is read in its own statement, since arguments read within the call could be
        // taken in another order and swap the player, the table and the key.
        const std::string player = arguments.Word();
        const std::string table = arguments.Word();
        return ForgetRow(data, player, table, arguments.Int());
    }
    server::Admin admin(data);
    if (verb == "maintenance")
        admin.SetMaintenance(IsOn(arguments.Word()));
    else if (verb == "version")
        admin.SetVersion(arguments.Rest());
    else
        ChangePlayer(admin, verb, arguments);
}

PLAYTEST_COMMAND("network", "on|off") {
    // "on" forces a local network too. It does not return to what the device itself would report.
    World::Get<Device>().ForcedReachability =
        IsOn(arguments.Word()) ? Reachability::LocalNetwork : Reachability::NotReachable;
}
