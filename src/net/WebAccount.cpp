// The life of an account: signing in, creating its player, keeping its record, and leaving it.

#include "net/WebManager.h"

#include "engine/scene/World.h"
#include "engine/text/Unicode.h"
#include "framework/Managers.h"
#include "framework/scenes/SceneManagerEx.h"
#include "framework/ui/UIManager.h"
#include "net/AccountPackets.h"
#include "net/AccountReads.h"
#include "net/FirstUpload.h"
#include "net/TableWrites.h"
#include "platform/Device.h"
#include "platform/Preferences.h"
#include "state/AchievementManager.h"
#include "state/GameManager.h"
#include "state/GameUserUuid.h"
#include "state/TimeManager.h"

namespace {

using namespace WebPacket;

constexpr float PATIENCE_SECONDS = 3;

void KeepToken(const std::string& token) {
    Managers::SetJwt(token);
    World::Get<ProtectedStore>().SetString("jwtToken", token);
}

// The game state stays until the title starts a new game, since the scene that is being left still runs on it.
void ForgetAccount() {
    KeepToken("");
    Managers::Game().UpdateMailSummary(0, 0);
    Managers::Game().KeepMailDueDates({});
}

const char* PathWord(Define::EProviderType provider) {
    switch (provider) {
    case Define::EProviderType::Guest: return "guest";
    case Define::EProviderType::Google: return "google";
    case Define::EProviderType::Apple: return "apple";
    default: return nullptr;
    }
}

void LogAccepted(const UserPacket& account, bool isWebAccount) {
    Log::Info("Login Success");
    Log::Info("AccountDbId: {}", account.accountDbId);
    if (isWebAccount) {
        Log::Info("GameUserUuid ");
        Log::Info("GameUserUuid2 : {}", account.gameUserUuid);
        return;
    }
    Log::Info("gameUserUuid: {}", account.gameUserUuid);
    if (account.userName.empty())
        Log::Info("User name is null or empty.");
}

// An account without a player plays the new game. The days kept on this device are another player's: the first day
// check would count them on into its achievements, and one made on the title before the sign-in already has.
void StartWithoutPlayer() {
    Managers::Achievement().Init();
    Managers::Time().StartNewAccount();
    Managers::Game().SaveGame();
}

// The hub gets the token only when the whole account is in the game state. Until then nothing that runs meanwhile,
// such as a change of day or a quit, can write a new game's data over it.
Task<LoginResult> LoadPlayer(UserPacket account) {
    Managers::SetJwt("");
    const auto reading = ReadAccountTables(account.jwt);
    const auto tables = co_await reading;
    if (!tables)
        co_return LoginResult::Failed;

    GameManager& game = Managers::Game();
    ApplyProfile(account, game);
    const bool wasWhole = ApplyAccountTables(*tables, FirstUpload::IsUnconfirmed(game.GameUserUuid));
    game.SortEquipment(Define::EquipmentSortType::Grade);
    KeepToken(account.jwt);
    Managers::Achievement().SendUnsent();
    std::vector<Task<Reply>> creates;
    if (!wasWhole) {
        Log::Warning("The account's tables were incomplete, and are sent again.");
        creates = CreateAll(Upload::Repair);
    }
    // An account that is whole has had every create of its first upload.
    FirstUpload::ConfirmWhenAnswered(game.GameUserUuid, std::move(creates));
    co_return LoginResult::Ready;
}

Task<LoginResult> LogIn(AuthResult auth) {
    const char* word = PathWord(auth.providerType);
    if (!word) {
        const std::string_view name = EnumName(auth.providerType);
        Log::Info("Unsupported provider type: {}",
                  name.empty() ? std::to_string(static_cast<int>(auth.providerType)) : name);
        co_return LoginResult::Failed;
    }

    const LoginAccountPacketReq packet{auth.uniqueId, auth.token};
    const auto request =
        RequestCore::Get().SendPostRequestAsync(fmt::format("api/account/login/{}", word), Json::ToText(packet));
    const Reply reply = co_await request;
    const auto account = reply.As<UserPacket>();
    if (auth.isWebAccount || (account && !account->IsBanned))
        Managers::Web().GameVesionReadFromWebServerDb();
    if (!account) {
        Log::Info("Response is null, cannot process further.");
        co_return LoginResult::Failed;
    }
    if (account->IsBanned) {
        Managers::UI().ShowToast(account->errorMessage.empty() ? "계정이 정지된 상태입니다." : account->errorMessage);
        Log::Info("벤 상태 계정 → 게임 진입 중단");
        co_return LoginResult::Banned;
    }

    if (!account->success) {
        Log::Info("Login failed with message: {}", account->errorMessage);
        Managers::SetJwt(account->jwt);
        Managers::Game().UserName.clear();
        StartWithoutPlayer();
        co_return LoginResult::Ready;
    }
    LogAccepted(*account, auth.isWebAccount);
    if (account->userName.empty()) {
        if (!account->gameUserUuid.empty())
            Managers::Game().GameUserUuid = GameUserUuid::FromServer(account->gameUserUuid);
        KeepToken(account->jwt);
        StartWithoutPlayer();
        co_return LoginResult::Ready;
    }
    const auto loading = LoadPlayer(*account);
    co_return co_await loading;
}

Task<> CheckVersion() {
    const std::string_view installed = Device::AppVersion();
    const auto request = RequestCore::Get().SendPostRequest("api/gamevesion/read", Json::ToText(installed), "");
    const Reply reply = co_await request;
    if (!reply.Value.IsObject())
        co_return;
    Log::Write(LogLevel::Info, reply.Succeeded() ? "Read = 버전 있음" : "Read = 버전 없음");
    if (!reply.Succeeded() && reply.Message() != installed)
        Managers::Web().Notify(WebNotice::NewVersion);
}

// The form in which a name is sent: composed, without invisible characters, in lower case.
std::string NormalizeString(std::string_view typed) {
    const std::string composed = Unicode::Normalize(typed);
    std::string visible;
    for (size_t next = 0; next < composed.size();) {
        const size_t start = next;
        if (!Unicode::IsOther(Unicode::Decode(composed, next)))
            visible.append(composed, start, next - start);
    }
    return Unicode::ToLower(visible);
}

bool IsBlank(std::string_view text) {
    for (size_t next = 0; next < text.size();)
        if (!Unicode::IsSpace(Unicode::Decode(text, next)))
            return false;
    return true;
}

CreatePlayerResult RefuseName(const char* toast = "다른 이름을 입력해주세요.") {
    Managers::UI().ShowToast(toast);
    return CreatePlayerResult::Refused;
}

} // namespace

Task<LoginResult> WebManager::OnLoginSucess(AuthResult authResult) {
    if (std::exchange(_isSigningIn, true))
        co_return LoginResult::Ignored;
    auto result = LoginResult::Failed;
    try {
        const auto login = LogIn(authResult);
        result = co_await login;
    } catch (const std::exception& error) {
        Log::Error("Exception occurred during login process: {}", error.what());
    }
    if (result == LoginResult::Ready)
        _identity = std::move(authResult);
    _isSigningIn = false;
    co_return result;
}

Task<> WebManager::RenewSignIn() {
    const std::string expired = RequestCore::Token();
    if (!_identity || expired.empty() || _isSigningIn || std::exchange(_isRenewing, true))
        co_return;
    const LoginAccountPacketReq packet{_identity->uniqueId, _identity->token};
    const auto request = RequestCore::Get().SendPostRequestAsync(
        fmt::format("api/account/login/{}", PathWord(_identity->providerType)), Json::ToText(packet), "");
    const Reply reply = co_await request;
    _isRenewing = false;
    const auto account = reply.As<UserPacket>();
    // Without an answer the refused writes stay kept, and the next refusal tries again.
    if (!account || RequestCore::Token() != expired)
        co_return;
    if (account->IsBanned) {
        TellBanned(account->errorMessage);
        co_return;
    }
    const GameManager& game = Managers::Game();
    if (!account->success || account->jwt.empty() ||
        GameUserUuid::FromServer(account->gameUserUuid) != game.GameUserUuid) {
        Log::Warning("The sign-in could not be renewed for this player, who must sign in again.");
        ForgetAccount();
        Managers::Scene().LoadScene(Define::Scene::TitleScene);
        co_return;
    }
    Log::Info("The sign-in had run out, and has been renewed.");
    KeepToken(account->jwt);
    RequestCore::Get().Renew(expired, account->jwt);
}

void WebManager::GameVesionReadFromWebServerDb() {
    CheckVersion();
}

Task<CreatePlayerResult> WebManager::CreatePlayer(std::string typedName) {
    if (_isCreatingPlayer)
        co_return CreatePlayerResult::Ignored;
    if (!Managers::Jwt()) {
        Log::Error("Managers have not been properly initialized.");
        co_return CreatePlayerResult::Failed;
    }
    const std::string name = NormalizeString(typedName);
    if (IsBlank(name))
        co_return RefuseName("유효하지 않은 사용자 이름입니다.");
    // The lobby takes a new game's name to mean that there is no player yet.
    if (name == NormalizeString(GameData().UserName))
        co_return RefuseName();

    const UserBasicPacket packet = ToCreatePacket(Managers::Game(), name, RequestCore::Token());
    const auto request = RequestCore::Get().SendPostRequest("api/user/create", Json::ToText(packet));
    _isCreatingPlayer = true;
    const Reply reply = co_await request;
    _isCreatingPlayer = false;
    if (!reply.HasArrived)
        co_return CreatePlayerResult::Failed;
    if (!reply.Succeeded())
        co_return RefuseName();

    Managers::Game().UserName = typedName;
    KeepToken(std::string(reply.Value.Member("jwt").AsString().value_or(packet.jwt)));
    Managers::Time().StartNewAccount();
    FirstUpload::Begin(Managers::Game().GameUserUuid);
    FirstUpload::ConfirmWhenAnswered(Managers::Game().GameUserUuid, CreateAll(Upload::NewPlayer));
    co_return CreatePlayerResult::Created;
}

Task<> WebManager::UserBasicUpdateFromWebServer() {
    return Update({"api/user/update", "Update = 유저 정보 업데이트 후 저장", "Update = 유저정보 업데이트 후 실패",
                   "Update = 유저정보 JWT가 없습니다."},
                  OneRow(ToUpdatePacket(Managers::Game(), RequestCore::Token())));
}

Task<> WebManager::UserDeleteFromWebServerDB() {
    // A second request, sent once the first had forgotten the account, would be refused and reported as a failure.
    if (std::exchange(_isDeletingUser, true))
        co_return;
    // A write still on its way is refused once the account is gone, and nobody misses it.
    const auto request = RequestCore::Get().SendPostRequestAsync("api/user/delete");
    const Reply reply = co_await request;
    _isDeletingUser = false;
    if (!reply.Succeeded()) {
        Log::Info("Delete = 유저 삭제 실패");
        Managers::UI().ShowToast("회원탈퇴 실패 : 운영자 문의");
        co_return;
    }
    Log::Info("Delete = 유저 삭제 성공");
    ForgetAccount();
    Managers::Scene().LoadScene(Define::Scene::TitleScene);
}

Task<> WebManager::WaitForWrites() {
    return RequestCore::Get().WaitUntilIdle(PATIENCE_SECONDS);
}

Task<> WebManager::Flush() {
    if (!RequestCore::Token().empty()) {
        UserBasicUpdateFromWebServer();
        MissionUpdateFromWebServerDB(Managers::Game().DicMission);
        // The stage screen's own write may have gone to a server that was away.
        CurrentStageUpdateFromWebServerDB();
    }
    return WaitForWrites();
}

Task<> WebManager::SignOut() {
    const auto writes = Flush();
    co_await writes;
    ForgetAccount();
}
