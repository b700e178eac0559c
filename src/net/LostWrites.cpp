#include "net/LostWrites.h"

#include "engine/core/JsonValue.h"
#include "framework/Managers.h"
#include "net/RequestCore.h"
#include "state/GameManager.h"
#include "state/Saturate.h"

namespace {

// These change nothing on the device unless the server has agreed, so there is nothing to make up for.
constexpr std::string_view NOT_WRITES[] = {"read", "login", "mailbox", "ranking", "user/create", "user/delete"};

// The member that tells the rows of a table apart. A table that is not here has one row.
constexpr std::pair<std::string_view, std::string_view> ROW_MEMBERS[] = {
    {"item", "TemplateId"},       {"equipment", "ClientId"},        {"achievement", "AchievementID"},
    {"mission", "missionTarget"}, {"accountpass", "PassIndex"},     {"seasonpass", "PassIndex"},
    {"stage", "StageIndex"},      {"stagesuper", "StageIndex"},     {"attendance", "AttendanceIndex"},
    {"character", "DataId"},      {"userupgrade", "UserUpgradeID"}, {"userdnaupgrade", "UserDNAUpgradeID"},
};

bool IsWrite(std::string_view path) {
    return std::none_of(std::begin(NOT_WRITES), std::end(NOT_WRITES),
                        [path](std::string_view word) { return Strings::Contains(path, word); });
}

// The table and the row that a write changes. A body that names no row, such as a batch, stands for itself.
std::string RowOf(const std::string& path, const std::string& body) {
    const auto words = Strings::Split(path, '/');
    const std::string table(words.size() > 1 ? words[1] : path);
    const auto member = std::find_if(std::begin(ROW_MEMBERS), std::end(ROW_MEMBERS),
                                     [&](const auto& pair) { return pair.first == table; });
    if (member == std::end(ROW_MEMBERS))
        return table;
    const JsonValue row = JsonValue::Parse(body).value_or(JsonValue()).Member(member->second);
    return row.IsNull() ? path + " " + body : table + "/" + row.Dump();
}

// The answer to an item's create or update names the row, which the item may not know yet.
Task<> Resend(std::string path, std::string body) {
    const auto request = RequestCore::Get().SendPostRequest(path, body);
    const Reply reply = co_await request;
    const int row = ToCount(reply.Value.Member("OwnedEquipmentDbId").AsInt().value_or(0));
    const JsonValue sent = JsonValue::Parse(body).value_or(JsonValue());
    const std::string_view client = sent.Member("ClientId").AsString().value_or("");
    for (const EquipmentPtr& item : Managers::Game().OwnedEquipments)
        if (row > 0 && !client.empty() && item->ClientId == client)
            item->ConfirmServerId(row);
}

} // namespace

void LostWrites::Note(const std::string& path, const std::string& body, const std::string& token, int status) {
    // 502 to 504 stand for a server that is not there. Any other status is its own word, and would come again.
    const bool isAway = status == 0 || (status >= 502 && status <= 504);
    // A token that has run out is refused, and the sign-in is renewed.
    const bool isRefused = status == 401;
    _isServerBack = status == 200;
    const std::string current = RequestCore::Token();
    const std::string& signIn = IsRenewedFrom(token) && _token == current ? current : token;
    if (!IsWrite(path) || signIn.empty() || signIn != current)
        return;
    if (std::exchange(_token, signIn) != signIn) {
        _lost.clear();
        _expired.clear();
    }
    const std::string row = RowOf(path, body);
    std::erase_if(_lost, [&](const Write& write) { return write.Row == row; });
    if (isAway || isRefused)
        _lost.push_back({row, path, body});
}

void LostWrites::Renew(const std::string& expired, const std::string& renewed) {
    if (_token != expired)
        _lost.clear();
    _token = renewed;
    _expired = expired;
}

void LostWrites::CatchUp() {
    if (_lost.empty() || !_isServerBack)
        return;
    const auto lost = std::exchange(_lost, {});
    const GameManager& game = Managers::Game();
    // A player's creation sends the whole state, and a sign-out leaves nothing to send it for.
    const bool hasPlayer = !game.UserName.empty() && game.UserName != GameData().UserName;
    if (_token != RequestCore::Token() || !hasPlayer)
        return;
    Log::Warning("The server is back, and {} writes that it missed are sent again.", lost.size());
    for (const Write& write : lost)
        Resend(write.Path, write.Body);
}
