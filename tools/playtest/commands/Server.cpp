// What happens outside the game: the operator's commands on the local server, and the device's network.

#include "engine/core/WallClock.h"
#include "engine/http/Http.h"
#include "platform/Device.h"
#include "playtest/Command.h"
#include "server/Admin.h"

namespace {

bool IsOn(const std::string& word) {
    if (word != "on" && word != "off")
        Playtest::Fail("{} is neither on nor off", word);
    return word == "on";
}

void SendAway(Playtest& game) {
    constexpr const char* AWAY = "the server is away";
    for (const char* text : {AWAY, "Response is null", "there is no answer"})
        game.Allow(text);
    World::Get<Http>().Responder = [](const HttpRequest&) { return HttpResponse{.Error = AWAY}; };
}

void ChangePlayer(server::Admin& admin, const std::string& verb, Arguments& arguments) {
    const std::string player = arguments.Word();
    if (verb == "ban") {
        admin.Ban(player, arguments.IsEmpty() ? "" : arguments.Text());
    } else if (verb == "unban") {
        admin.LiftBan(player);
    } else if (verb == "pass") {
        admin.SetPass(player, arguments.Word());
    } else if (verb == "mail") {
        server::Mail mail{.item = arguments.Int(), .count = arguments.Int()};
        mail.title = mail.content = arguments.Text();
        mail.sent = WallClock::Now().time_since_epoch().count();
        admin.SendMail(player, mail);
    } else {
        Playtest::Fail("the server has no command {}", verb);
    }
}

} // namespace

PLAYTEST_COMMAND("server",
                 "ban|unban|pass|mail PLAYER ..., maintenance on|off, version [VERSION], slow SECONDS, away or back") {
    const std::string verb = arguments.Word();
    if (verb == "slow") {
        World::Get<Http>().Latency = arguments.Number();
        return;
    }
    if (verb == "away")
        return SendAway(game);
    if (verb == "back") {
        World::Get<Http>().Responder = nullptr;
        return;
    }

    server::Admin admin(game.Setup.Launch.DataFolder / "server");
    if (verb == "maintenance")
        admin.SetMaintenance(IsOn(arguments.Word()));
    else if (verb == "version")
        admin.SetVersion(arguments.Rest());
    else
        ChangePlayer(admin, verb, arguments);
}

PLAYTEST_COMMAND("network", "on|off") {
    World::Get<Device>().ForcedReachability =
        IsOn(arguments.Word()) ? Reachability::LocalNetwork : Reachability::NotReachable;
}
