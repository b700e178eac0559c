// The three boards, worked out from the stored records whenever they are asked for.

#include "server/Routes.h"

namespace server {
namespace {

constexpr int LISTED = 100;

// The score of a row of `accounts` on each board.
constexpr std::pair<const char*, const char*> SCORES[] = {
    {"Stage", "(SELECT max(key) FROM records WHERE account = accounts.id AND family = 'stage' "
              "AND body ->> 'isClear' AND ifnull(body ->> 'StageType', 0) = 0)"},
    {"Level", "profile ->> 'userLevel'"},
    {"MonsterKill", "ifnull(profile ->> 'totalMonsterKillCount', 0) / 10000 + "
                    "ifnull(profile ->> 'totalEliteKillCount', 0) / 10 + ifnull(profile ->> 'totalBossKillCount', 0)"},
};

// Every player in good standing, with a place each; the older account wins a tie.
std::string Board(const std::string& type) {
    // The type only selects an entry and is never put into the SQL itself. A null score counts as
    // 0, and the cap keeps each score within the int that ReadBoard takes out. On MonsterKill,
    // whole-number counts of 25000, 30 elite and 2 boss kills give 2 + 3 + 2 = 7, since integer
    // division drops the rest.
    for (const auto& [name, score] : SCORES)
        if (type == name)
            return fmt::format("(SELECT *, row_number() OVER (ORDER BY score DESC, id) AS place FROM "
                               "(SELECT id, name, min(ifnull({}, 0), 2147483647) AS score FROM accounts "
                               "WHERE name IS NOT NULL AND ban_reason IS NULL)) AS board",
                               score);
    throw Refusal(400, "type must be Stage, Level or MonsterKill.");
}

Json ReadBoard(Call& call) {
    // The icon is a subquery rather than a join, so a player without a current character keeps the
    // row, and one with several still appears once.
    auto query = call.db.Query("SELECT name, score, (SELECT body ->> 'Icon' FROM records WHERE account = board.id AND "
                               "family = 'character' AND body ->> 'isCurrentCharacter') FROM " +
                                   Board(call.type) + " WHERE place <= ? ORDER BY place",
                               LISTED);
    Json rankers = Json::array();
    while (query.executeStep())
        rankers.push_back({{"username", query.getColumn(0).getString()},
                           {"score", query.getColumn(1).getInt()},
                           {"CharacterIcon", query.getColumn(2).getString()}});
    return {{"success", true}, {"rankerDatas", rankers}};
}

Json ReadOwnPlace(Call& call) {
    // Places are numbered inside the board before this filter picks one row, so the result is the
    // place among all players and may lie beyond LISTED.
    auto query = call.db.Query("SELECT place FROM " + Board(call.type) + " WHERE id = ?", call.account);
    // The answer is a bare number; 0 means that the account is not on the board, being unnamed or
    // banned.
    return query.executeStep() ? query.getColumn(0).getInt() : 0;
}

} // namespace

void AddRankingRoutes(Routes& routes) {
    routes["ranking/readAll"] = {ReadBoard};
    routes["ranking/userranking"] = {ReadOwnPlace};
}

} // namespace server
