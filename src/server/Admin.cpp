/*
 * Carries out the operator's commands as statements on the server's own database. Commands for one
 * player turn the name into an account id through AccountOf, which throws for an unknown name
 * before anything is written. Maintenance and version are settings that the server reads while
 * handling requests, and passes are edits inside a JSON column.
 */
#include "server/Admin.h"

#include "server/Mailbox.h"

namespace server {
namespace {

constexpr int MAX_MAIL_DAYS = 3650;

// Each pass and its member of the account record.
constexpr std::pair<const char*, const char*> PASSES[] = {
    {"ads", "adsPass"},
    {"account-rare", "accountRarePass"},
    {"account-epic", "accountEpicPass"},
    {"season-rare", "seasonRarePass"},
    {"season-epic", "seasonEpicPass"},
};

} // namespace

Admin::Admin(const std::filesystem::path& data) {
    // Refuses a folder without a database file before a Database is opened on it.
    if (!std::filesystem::exists(Database::FileIn(data)))
        throw std::runtime_error(data.string() + " is not a server's data folder");
    _db = std::make_unique<Database>(data);
}

// Defined here because deleting through the unique_ptr needs the complete Database type, which the
// header only declares.
Admin::~Admin() = default;

int Admin::SendMail(const std::string& player, const Mail& mail) {
    if (mail.item <= 0 || mail.count <= 0 || mail.days <= 0 || mail.days > MAX_MAIL_DAYS)
        throw std::runtime_error(fmt::format("A mail needs an item, a count above 0 and 1 to {} days", MAX_MAIL_DAYS));

    // One transaction spans all the mails, so a failure halfway leaves no player with one.
    auto transaction = _db->Begin();
    // The bound value is 0 for everyone or else one account id: 7 IN (0, id) holds only for
    // account 7, while 0 IN (0, id) holds for each row. Accounts without a player are left out.
    auto recipients = _db->Query("SELECT id FROM accounts WHERE name IS NOT NULL AND ? IN (0, id)",
                                 player.empty() ? 0 : AccountOf(player));
    int sent = 0;
    for (; recipients.executeStep(); ++sent)
        PostMail(*_db, recipients.getColumn(0).getInt64(), mail, mail.sent.value_or(SystemTime()));
    transaction.commit();
    return sent;
}

void Admin::Ban(const std::string& player, const std::string& reason) {
    _db->Run("UPDATE accounts SET ban_reason = ? WHERE id = ?", reason, AccountOf(player));
}

void Admin::LiftBan(const std::string& player) {
    _db->Run("UPDATE accounts SET ban_reason = NULL WHERE id = ?", AccountOf(player));
}

void Admin::SetMaintenance(bool on) {
    // Api::Run tests whether this setting is empty, so empty text means off.
    _db->SetSetting("maintenance", on ? "on" : "");
}

void Admin::SetVersion(const std::string& version) {
    _db->SetSetting("version", version);
}

std::vector<std::string> Admin::PassNames() {
    std::vector<std::string> names;
    for (const auto& [name, member] : PASSES)
        names.emplace_back(name);
    return names;
}

void Admin::SetPass(const std::string& player, const std::string& pass, bool owned) {
    const auto* found = std::ranges::find_if(PASSES, [&](const auto& row) { return pass == row.first; });
    if (found == std::end(PASSES))
        throw std::runtime_error(fmt::format("There is no pass called \"{}\"", pass));
    // json() makes the word a JSON true or false instead of text. For "ads" this sets $.adsPass
    // and leaves the other passes as they were.
    _db->Run("UPDATE accounts SET passes = json_set(passes, '$.' || ?, json(?)) WHERE id = ?", found->second,
             owned ? "true" : "false", AccountOf(player));
}

std::int64_t Admin::AccountOf(const std::string& player) {
    auto account = _db->Query("SELECT id FROM accounts WHERE name = ?", player);
    if (!account.executeStep())
        throw std::runtime_error(fmt::format("There is no player called \"{}\"", player));
    return account.getColumn(0).getInt64();
}

} // namespace server
