#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace server {

class Database;

struct Mail {
    std::string title;
    std::string content;
    /// The reward: a material id and how many of it.
    int item = 0;
    int count = 1;
    /// How long it can be claimed.
    int days = 7;
    /// Seconds since 1970 from which the days count, for a server on a clock of its own. The system's time when empty.
    std::optional<std::int64_t> sent;
};

/// The operator's commands on a server's data folder. They take effect at once, also while the server runs.
/// Players are named as the ranking shows them. A bad argument throws std::runtime_error and changes nothing.
class Admin {
public:
    explicit Admin(const std::filesystem::path& data);
    ~Admin();

    /// Sends to one player, or to all when the name is empty. Returns the number of recipients.
    int SendMail(const std::string& player, const Mail& mail);

    /// The player is shown the reason at sign-in, or the game's own text when it is empty.
    void Ban(const std::string& player, const std::string& reason = "");
    void LiftBan(const std::string& player);

    /// While it is on, every request is answered with status 503.
    void SetMaintenance(bool on);

    /// Games of any other version are told to update. Empty text accepts every version.
    void SetVersion(const std::string& version);

    /// "ads", "account-rare", "account-epic", "season-rare" and "season-epic".
    static std::vector<std::string> PassNames();
    /// The game learns of it at its next sign-in.
    void SetPass(const std::string& player, const std::string& pass, bool owned = true);

private:
    std::int64_t AccountOf(const std::string& player);

    std::unique_ptr<Database> _db;
};

} // namespace server
