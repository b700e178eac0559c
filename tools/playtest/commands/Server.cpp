// What happens outside the game: the operator's commands on the local server, and the device's network.

#include "engine/core/WallClock.h"
#include "platform/Device.h"
#include "playtest/Command.h"
#include "server/Admin.h"

namespace {

bool IsOn(const std::string& word) {
    if (word != "on" && word != "off")
        Playtest::Fail("{} is neither on nor off", word);
    return word == "on";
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

PLAYTEST_COMMAND("server", "ban|unban|pass|mail PLAYER ..., or maintenance on|off, or version [VERSION]") {
    server::Admin admin(game.Setup.Launch.DataFolder / "server");
    const std::string verb = arguments.Word();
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
