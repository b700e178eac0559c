/*
 * Gives WebManager bodies that reach no server and change no state. Sign-in and player creation
 * report failure, reads give nullopt, the mail actions give false, and the writes finish without
 * sending or logging. Each body that returns a Task holds a co_return, which makes it a coroutine,
 * so callers can await it as they would a real request. No body relies on another, so the calls
 * may come in any order.
 */
#include "net/WebManager.h"

// Offline bodies, until the HTTP client and the game state are here.

void WebManager::Init() {}
// True takes a caller such as JudgeUnawaited past its no-connection branch, which would otherwise
// show a notice and give an empty Reply.
bool WebManager::CheckConnectInternet() const {
    return true;
}
void WebManager::HoldNotice(WebNotice, const Object*) {}
void WebManager::Notify(WebNotice) {}
Task<LoginResult> WebManager::OnLoginSucess(AuthResult) {
    // Failed and not Ready, since no token is kept and no account is loaded into the game state.
    co_return LoginResult::Failed;
}
void WebManager::GameVesionReadFromWebServerDb() {}
Task<CreatePlayerResult> WebManager::CreatePlayer(std::string) {
    co_return CreatePlayerResult::Failed;
}
Task<> WebManager::UserBasicUpdateFromWebServer() {
    co_return;
}
Task<> WebManager::UserDeleteFromWebServerDB() {
    co_return;
}
// With no request under way there is nothing to wait for, so this and Flush need no deadline.
Task<> WebManager::WaitForWrites() {
    co_return;
}
Task<> WebManager::Flush() {
    co_return;
}
// Leaves the token and the game state as they are.
Task<> WebManager::SignOut() {
    co_return;
}
Task<std::optional<std::vector<WebPacket::MailBoxPacket>>> WebManager::ReadMailbox() {
    // Nullopt differs from an empty list, which would say that the mailbox was read and holds
    // nothing.
    co_return std::nullopt;
}
Task<bool> WebManager::ClaimMail(MailBoxPacket) {
    co_return false;
}
Task<bool> WebManager::RemoveReadMails() {
    co_return false;
}
Task<std::optional<std::vector<WebPacket::RankerData>>> WebManager::ReadRanking(WebPacket::RankingType) {
    co_return std::nullopt;
}
Task<std::optional<int>> WebManager::ReadOwnRank(WebPacket::RankingType) {
    // Nullopt keeps "no rank read" apart from any number, 0 included.
    co_return std::nullopt;
}
// Returns no task, unlike the update and the delete, so a caller cannot wait for it.
void WebManager::EquipmentCreateFromWebServerDB(const std::shared_ptr<Equipment>&) {}
Task<> WebManager::EquipmentUpdateFromWebServerDB(const std::shared_ptr<Equipment>&) {
    co_return;
}
Task<> WebManager::EquipmentDeleteFromWebServerDB(const std::shared_ptr<Equipment>&) {
    co_return;
}
Task<> WebManager::LastTimeUpdateFromWebServerDB_LastLoginTime() {
    co_return;
}
Task<> WebManager::LastTimeUpdateFromWebServerDB_LastRewardTime() {
    co_return;
}
Task<> WebManager::LastTimeUpdateFromWebServerDB_LastGeneratedStaminaTime() {
    co_return;
}
Task<> WebManager::ItemUpdateFromWebServerDB(const ItemData&) {
    co_return;
}
Task<> WebManager::AchievementUpdateFromWebServerDB(const Data::AchievementData&) {
    co_return;
}
Task<> WebManager::MissionUpdateFromWebServerDB(Define::MissionTarget, const MissionInfo&) {
    co_return;
}
// Takes a whole map, where the overload above takes a single target.
Task<> WebManager::MissionUpdateFromWebServerDB(const OrderedMap<Define::MissionTarget, MissionInfo>&) {
    co_return;
}
Task<> WebManager::AccountPassUpdateFromWebServerDB(const AccountPassClearInfo&) {
    co_return;
}
Task<> WebManager::SeasonPassUpdateFromWebServerDB(const SeasonPassClearInfo&) {
    co_return;
}
Task<> WebManager::AttendanceUpdateFromWebServerDB(const AttendancePacket&) {
    co_return;
}
Task<> WebManager::UserUpgradeUpdateFromWebServerDB(const Data::UserUpgradeData&) {
    co_return;
}
Task<> WebManager::UserDNAUpgradeUpdateFromWebServerDB(const Data::UserDNAUpgradeData&) {
    co_return;
}
Task<> WebManager::CurrentStageUpdateFromWebServerDB() {
    co_return;
}
Task<> WebManager::StageUpdateFromWebServerDB(const StageClearInfo&) {
    co_return;
}
Task<> WebManager::StageUpdateFromWebServerDB() {
    co_return;
}
Task<> WebManager::StageSuperUpdateFromWebServerDB() {
    co_return;
}
Task<> WebManager::RefreshCountUpdateFromWebServerDB() {
    co_return;
}
Task<> WebManager::CharacterUpdateFromWebServerDB(const Character&) {
    co_return;
}
Task<> WebManager::ItemDeleteFromWebServerDB(const ItemData&) {
    co_return;
}
void WebManager::StageSaveFromWebServer() {}
void WebManager::StageSuperSaveFromWebServer() {}
void WebManager::UserUpgradeSaveFromWebServer() {}
void WebManager::UserDNAUpgradeSaveFromWebServer() {}
Task<> WebManager::SaveClearStageInfoAsync(int, int, bool) {
    co_return;
}
