/*
 * Keeps each account's mails in one table, from posting through reading and claiming to deletion.
 * The due time is fixed when a mail is posted, and the routes compare it with the time of the
 * call. Their statements also match on the calling account, so the id of another player's mail
 * finds nothing.
 */
#include "server/Mailbox.h"

#include "server/Routes.h"

namespace server {
namespace {

constexpr int DIA = 50002;
constexpr std::int64_t SECONDS_PER_DAY = std::int64_t{24} * 3600;

Json ReadMails(Call& call) {
    auto query = call.db.Query(
        "SELECT mails.*, name, strftime(?1, due, 'unixepoch') AS due_text, strftime(?1, sent, 'unixepoch') AS "
        "sent_text "
        "FROM mails JOIN accounts ON accounts.id = account WHERE account = ?2 AND due > ?3 ORDER BY mails.id DESC",
        "%Y-%m-%dT%H:%M:%SZ", call.account, call.now);
    // SQLite turns the integer item column into text here, so RewardItemID goes out as "50002"
    // while the count stays a number.
    const auto text = [&](const char* column) { return query.getColumn(column).getString(); };
    Json mails = Json::array();
    while (query.executeStep())
        mails.push_back({{"MailBoxDbId", query.getColumn("id").getInt()},
                         {"UserName", text("name")},
                         {"Title", text("title")},
                         {"Content", text("content")},
                         {"RewardItemID", text("item")},
                         {"RewardItemCount", query.getColumn("count").getInt()},
                         {"isClaim", query.getColumn("claimed").getInt() != 0},
                         {"DueDate", text("due_text")},
                         {"Data", text("sent_text")}});
    return {{"success", true}, {"MailBoxs", mails}};
}

Json Claim(Call& call) {
    // The test and the mark are one statement, so a second claim of the same mail changes no row
    // and gets the failure.
    const bool claimed =
        call.db.Run("UPDATE mails SET claimed = 1 WHERE id = ? AND account = ? AND NOT claimed AND due > ?",
                    RequireInt(call.body, "MailBoxDbId"), call.account, call.now);
    return claimed ? Success() : Failure("The mail is gone, overdue or already claimed.");
}

Json RemoveRead(Call& call) {
    // A mail is overdue from the very second it is due, the exact opposite of the test in
    // ReadMails, so no unclaimed mail still listed is deleted.
    call.db.Run("DELETE FROM mails WHERE account = ? AND (claimed OR due <= ?)", call.account, call.now);
    return Success();
}

} // namespace

Mail WelcomeMail() {
    return {
        .title = "Welcome to Duskring", .content = "A gift for the road ahead.", .item = DIA, .count = 300, .days = 30};
}

void PostMail(Database& db, std::int64_t account, const Mail& mail, std::int64_t now) {
    // A mail of 30 days is due 2,592,000 seconds after now.
    db.Run("INSERT INTO mails (account, title, content, item, count, sent, due) VALUES (?, ?, ?, ?, ?, ?, ?)", account,
           mail.title, mail.content, mail.item, mail.count, now, now + mail.days * SECONDS_PER_DAY);
}

void AddMailRoutes(Routes& routes) {
    routes["mailbox/read"] = {ReadMails};
    routes["mailbox/updateclaim"] = {Claim};
    routes["mailbox/updateContent"] = {RemoveRead};
}

} // namespace server
