// duskring-server: runs the game server alone, or one of the operator's commands on its data folder.

#include "server/Admin.h"
#include "server/LocalServer.h"

#include <CLI/CLI.hpp>

#include <csignal>

namespace {

// One instance in main receives the parsed options and is read by the command callbacks, so it
// must outlive the parsing. The commands share its fields: `text` is a ban's reason, the
// maintenance state, a version or the name of a pass. That works because a run takes at most one
// command.
struct Arguments {
    server::Options options;
    server::Mail mail;
    std::string player;
    std::string text;
    bool undo = false;
};

void Serve(const server::Options& options) {
    // Blocked before the server's threads exist, so that the signals reach only the wait below.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    const server::LocalServer running(options);
    fmt::print("Listening on {} port {}; clients must trust {}\n", options.bind, running.Port(),
               running.CertificatePath().string());
    // Output to a pipe is buffered in blocks, so without this a process waiting to read the port
    // would not see the line while the server runs.
    std::fflush(stdout);
    int received = 0;
    // Blocks until SIGINT or SIGTERM arrives. Returning then destroys `running`.
    sigwait(&stopSignals, &received);
}

void AddCommands(CLI::App& app, Arguments& args) {
    // Registers a subcommand whose callback opens the data folder through Admin. The callback runs
    // once parsing is done, so `--data` is filled in wherever it stood on the command line. It is
    // called after this function has returned, so it owns `run` and refers to main's `args`.
    const auto command = [&](const char* name, const char* description, std::function<void(server::Admin&)> run) {
        return app.add_subcommand(name, description)->callback([&args, run = std::move(run)] {
            server::Admin admin(args.options.data);
            run(admin);
        });
    };

    auto* mail = command("mail", "Send a mail with a reward", [&](server::Admin& admin) {
        fmt::print("Sent to {} player(s)\n", admin.SendMail(args.player, args.mail));
    });
    mail->add_option("player", args.player, "The recipient; every player when left out");
    mail->add_option("--title", args.mail.title)->required();
    mail->add_option("--content", args.mail.content);
    mail->add_option("--item", args.mail.item, "Material id of the reward")->required();
    mail->add_option("--count", args.mail.count)->capture_default_str();
    mail->add_option("--days", args.mail.days, "How long it can be claimed")->capture_default_str();

    auto* ban = command("ban", "Suspend a player's account", [&](server::Admin& admin) {
        // With --lift the reason is ignored.
        args.undo ? admin.LiftBan(args.player) : admin.Ban(args.player, args.text);
    });
    ban->add_option("player", args.player)->required();
    ban->add_option("--reason", args.text, "Shown to the player");
    ban->add_flag("--lift", args.undo, "End the suspension");

    // The check on "state" refuses other words before the callback runs, so whatever is not "on"
    // here is "off".
    auto* maintenance = command("maintenance", "Turn every request away, or stop doing so",
                                [&](server::Admin& admin) { admin.SetMaintenance(args.text == "on"); });
    maintenance->add_option("state", args.text)->required()->check(CLI::IsMember({"on", "off"}));

    auto* version = command("version", "Tell games of any other version to update",
                            [&](server::Admin& admin) { admin.SetVersion(args.text == "any" ? "" : args.text); });
    version->add_option("version", args.text, "The required version, or \"any\"")->required();

    // Grants unless --revoke was given, which turns the last argument to false.
    auto* pass = command("pass", "Grant a pass to a player",
                         [&](server::Admin& admin) { admin.SetPass(args.player, args.text, !args.undo); });
    pass->add_option("player", args.player)->required();
    pass->add_option("pass", args.text)->required()->check(CLI::IsMember(server::Admin::PassNames()));
    pass->add_flag("--revoke", args.undo, "Take it away again");
}

} // namespace

// The try block spans the whole function, so an exception from the setup, a command or the server
// becomes one line on stderr and exit code 1.
int main(int argc, char** argv) try {
    Arguments args;
    CLI::App app("The Duskring game server. Without a command it serves until it is interrupted.");
    // Fallthrough lets `--data` stand after the command's name as well as before it. Subcommands
    // inherit the setting when they are created, so it must be made before AddCommands.
    app.fallthrough()->require_subcommand(0, 1);
    app.add_option("--data", args.options.data, "The folder of the database, the certificate and the keys")->required();
    app.add_option("--port", args.options.port, "Any free port when left out")->check(CLI::Range(0, 65535));
    app.add_option("--bind", args.options.bind, "The address to listen on")->capture_default_str();
    AddCommands(app, args);

    // Returns from main by itself on a bad command line or a request for help. A command's
    // callback has already run when this is passed.
    CLI11_PARSE(app, argc, argv);
    // No command was named, so this is the server itself.
    if (app.get_subcommands().empty())
        Serve(args.options);
    return 0;
} catch (const std::exception& error) {
    std::fprintf(stderr, "duskring-server: %s\n", error.what());
    return 1;
}
