#pragma once

#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Task.h"
#include "net/AuthManager.h"
#include "net/ScreenPackets.h"

#include <array>
#include <optional>

class Character;
class Equipment;
struct AccountPassClearInfo;
struct MissionInfo;
struct SeasonPassClearInfo;
struct StageClearInfo;

namespace Data {
struct AchievementData;
struct UserDNAUpgradeData;
struct UserUpgradeData;
} // namespace Data

namespace Define {
enum class MissionTarget : int;
}

// What the player must be told about: UI_GameConnetionPopup, UI_GameInspectionPopup and UI_GameVersionPopup.
enum class WebNotice { NoConnection, Maintenance, NewVersion };

enum class LoginResult {
    // The start button may be shown. An account without a player is asked for a name in the lobby.
    Ready,
    // The player has been told, and stays at the sign-in buttons.
    Banned,
    // Nothing has changed, and the sign-in can be tried again.
    Failed,
    // Another sign-in is under way.
    Ignored,
};

enum class CreatePlayerResult {
    Created,
    // The player has been told that the name is invalid or taken.
    Refused,
    Failed,
    // Another creation is under way.
    Ignored,
};

// The game's only client of the game server. Main thread only.
//
// A call copies what it sends before it returns, so arguments may be temporaries. Requests to one table reach the
// server in the order they were made. A task completes after the answer or the failure and never throws; a failed
// write is logged and leaves the local state as it is. A write that a silent server missed is sent again once it
// answers (LostWrites).
class WebManager {
public:
    using ItemData = WebPacket::ItemData;
    using AttendancePacket = WebPacket::AttendancePacket;
    using MailBoxPacket = WebPacket::MailBoxPacket;

    // Takes the server's address from the settings.
    void Init();
    // False only when the device has no network at all.
    bool CheckConnectInternet() const;
    std::string BaseUrl;

    // A subscriber opens the popup and passes it to HoldNotice, so that a burst of failures opens only one.
    Event<WebNotice> OnNotice;
    // No notice of this kind is raised while the popup exists.
    void HoldNotice(WebNotice kind, const Object* popup);
    void Notify(WebNotice kind);
    // For an account that was suspended during the session: a toast with the reason, one for a burst of answers.
    void TellBanned(const std::string& reason);

    // The account

    // Logs in, checks the version, and replaces the game state with the account's: all of it or none.
    Task<LoginResult> OnLoginSucess(AuthResult authResult);
    void GameVesionReadFromWebServerDb();
    // When the server no longer takes the token, signs in again as the same player and sends what was refused. A
    // sign-in that cannot be renewed for this player ends at the title. One at a time.
    Task<> RenewSignIn();
    bool IsRenewingSignIn() const { return _isRenewing; }
    // Creates the player under the name as typed and, once that is accepted, starts to upload every table.
    Task<CreatePlayerResult> CreatePlayer(std::string typedName);
    Task<> UserBasicUpdateFromWebServer();
    // On success the account is forgotten and the title loads; on failure a toast says so. A request while one is
    // under way is ignored.
    Task<> UserDeleteFromWebServerDB();
    bool IsDeletingUser() const { return _isDeletingUser; }
    // Completes when no request is waiting or in flight, or after a few seconds of real time.
    Task<> WaitForWrites();
    // For an orderly quit: sends the account record, the missions and the current stage, then WaitForWrites. Keep
    // running frames.
    Task<> Flush();
    // Flush, then forgets the token. The caller loads the title, which starts a new game.
    Task<> SignOut();

    // Mail and rankings. Each gives nothing when the request failed.

    // The mails that are not deleted. Also updates the game state's mail summary.
    Task<std::optional<std::vector<MailBoxPacket>>> ReadMailbox();
    // True when the server agreed; the reward has then been granted.
    Task<bool> ClaimMail(MailBoxPacket mail);
    Task<bool> RemoveReadMails();
    // First place first.
    Task<std::optional<std::vector<WebPacket::RankerData>>> ReadRanking(WebPacket::RankingType type);
    // 0 or less for a player who is not ranked.
    Task<std::optional<int>> ReadOwnRank(WebPacket::RankingType type);

    // Equipment. An item takes its row id from the answer to its create. Until then its calls reach that row by the
    // item's client id. The creates go out with whatever token is held, an empty one too; the update and the delete
    // log a line and send nothing without one.

    void EquipmentCreateFromWebServerDB(const std::shared_ptr<Equipment>& item);
    // Every owned item.
    void EquipmentCreateFromWebServerDB();
    Task<> EquipmentUpdateFromWebServerDB(const std::shared_ptr<Equipment>& item);
    Task<> EquipmentDeleteFromWebServerDB(const std::shared_ptr<Equipment>& item);
    // The operations that the server confirmed in its answer to the last batch.
    std::vector<std::string> LastBatchAppliedOpIds;

    // Updates. Without a token they log a line and send nothing.

    Task<> LastTimeUpdateFromWebServerDB_LastLoginTime();
    Task<> LastTimeUpdateFromWebServerDB_LastRewardTime();
    Task<> LastTimeUpdateFromWebServerDB_LastGeneratedStaminaTime();
    Task<> ItemUpdateFromWebServerDB(const ItemData& itemData);
    Task<> AchievementUpdateFromWebServerDB(const Data::AchievementData& achievementData);
    Task<> MissionUpdateFromWebServerDB(Define::MissionTarget missionTarget, const MissionInfo& missionData);
    Task<> MissionUpdateFromWebServerDB(const OrderedMap<Define::MissionTarget, MissionInfo>& missionDatas);
    Task<> AccountPassUpdateFromWebServerDB(const AccountPassClearInfo& accountPassData);
    Task<> SeasonPassUpdateFromWebServerDB(const SeasonPassClearInfo& seasonPassData);
    Task<> AttendanceUpdateFromWebServerDB(const AttendancePacket& attendance);
    Task<> UserUpgradeUpdateFromWebServerDB(const Data::UserUpgradeData& userUpgradeData);
    Task<> UserDNAUpgradeUpdateFromWebServerDB(const Data::UserDNAUpgradeData& userDNAUpgradeData);
    Task<> CurrentStageUpdateFromWebServerDB();
    Task<> StageUpdateFromWebServerDB(const StageClearInfo& stage);
    Task<> StageUpdateFromWebServerDB();
    Task<> StageSuperUpdateFromWebServerDB();
    // Saves the game first.
    Task<> RefreshCountUpdateFromWebServerDB();
    Task<> CharacterUpdateFromWebServerDB(const Character& character);

    // These are sent with whatever token is held: with none, they go without an authorization header. The game state
    // calls them only while it holds one.

    Task<> ItemDeleteFromWebServerDB(const ItemData& itmeData);
    void StageSaveFromWebServer();
    void StageSuperSaveFromWebServer();
    void UserUpgradeSaveFromWebServer();
    void UserDNAUpgradeSaveFromWebServer();
    // Sends the stage's record with the wave just reached.
    Task<> SaveClearStageInfoAsync(int stageIndex, int waveIndex, bool isFirstClear);

private:
    std::array<Handle<const Object>, 3> _openNotices;
    double _banToldAt = -1e9;
    bool _isSigningIn = false;
    bool _isRenewing = false;
    // Who the last sign-in that let the player in was, for its renewal.
    std::optional<AuthResult> _identity;
    bool _isCreatingPlayer = false;
    bool _isDeletingUser = false;
};
