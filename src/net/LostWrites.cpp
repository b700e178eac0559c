#include "net/LostWrites.h"

#include "framework/Managers.h"
#include "net/TableWrites.h"
#include "net/WebManager.h"
#include "state/GameManager.h"

namespace {

// These change nothing on the device unless the server has agreed, so there is nothing to make up for.
constexpr std::string_view NOT_WRITES[] = {"read", "login", "mailbox", "ranking", "user/create", "user/delete"};

bool IsWrite(std::string_view path) {
    return std::none_of(std::begin(NOT_WRITES), std::end(NOT_WRITES),
                        [path](std::string_view word) { return Strings::Contains(path, word); });
}

} // namespace

void LostWrites::Note(const std::string& path, const std::string& body, const std::string& token, int status) {
    // 502 to 504 stand for a server that is not there. Any other status is its own word, and would come again.
    const bool isAway = status == 0 || (status >= 502 && status <= 504);
    _isServerBack = status == 200;
    if (!isAway || !IsWrite(path) || token != RequestCore::Token())
        return;
    if (std::exchange(_token, token) != token)
        _deletions.clear();
    if (path.ends_with("/delete"))
        _deletions.push_back({path, body});
}

void LostWrites::CatchUp() {
    if (_token.empty() || !_isServerBack)
        return;
    const auto deletions = std::exchange(_deletions, {});
    const GameManager& game = Managers::Game();
    const bool hasPlayer = !game.UserName.empty() && game.UserName != GameData().UserName;
    if (std::exchange(_token, {}) != RequestCore::Token() || !hasPlayer)
        return;

    Log::Warning("The server is back, and the account is sent again.");
    for (const auto& [path, body] : deletions)
        RequestCore::Get().SendPostRequest(path, body);
    WebManager& web = Managers::Web();
    web.UserBasicUpdateFromWebServer();
    web.CurrentStageUpdateFromWebServerDB();
    for (const EquipmentPtr& item : game.OwnedEquipments)
        if (item->OwnedEquipmentDbId > 0)
            web.EquipmentUpdateFromWebServerDB(item);
    CreateAll(Upload::Repair);
}
