// The life of the state: a new game, and the save file.

#include "data/DataManager.h"
#include "engine/core/Json.h"
#include "engine/scene/World.h"
#include "framework/Managers.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "state/AchievementManager.h"
#include "state/GameManager.h"
#include "state/TimeManager.h"
#include "state/UserUpgradeManager.h"

using namespace Define;

namespace {

// Unless this preference is 0, the file on disk is of a game that never reached the lobby.
constexpr std::string_view IS_FIRST = "ISFIRST";
constexpr int FIRST_CHALLENGE_MAIN = 101;

constexpr std::pair<int, int> STARTER_MATERIALS[] = {
    {ID_BRONZE_KEY, 10},    {ID_SILVER_KEY, 30},  {ID_DIA, 1000},       {ID_GOLD, 1000000},    {ID_WEAPON_SCROLL, 15},
    {ID_GLOVES_SCROLL, 15}, {ID_RING_SCROLL, 15}, {ID_BELT_SCROLL, 15}, {ID_ARMOR_SCROLL, 15}, {ID_BOOTS_SCROLL, 15},
};

std::filesystem::path SavePath() {
    return World::Get<Device>().DataFolder() / "SaveData.json";
}

const char* FlagText(bool flag) {
    return flag ? "True" : "False";
}

// One character for each warden row of the creature table. Both flags are set by the same
// comparison, so only the default character starts out current and active.
std::vector<std::shared_ptr<Character>> NewRoster() {
    std::vector<std::shared_ptr<Character>> roster;
    for (const auto& [id, row] : Managers::Data().CreatureDic) {
        if (row.ModelLabel != WARDEN_TEMPLATE)
            continue;
        Character& character = *roster.emplace_back(std::make_shared<Character>());
        character.SetInfo(id);
        character.isCurrentCharacter = character.isActivityCharacter = id == CHARACTER_DEFAULT_ID;
    }
    return roster;
}

// A template because the stage tables have different row types. An index already present is
// overwritten, so tables that share one dictionary, as the main and main challenge stages do, must
// not share indices.
template <class Stages>
void AddClearRecords(OrderedMap<int, StageClearInfo>& records, const Stages& stages) {
    for (const auto& [index, stage] : stages)
        records[index] = {.StageIndex = index, .StageType = stage.StageType};
}

// The inner braces fill the PassClearInfo base of the derived record. The claims keep their
// defaults, so nothing counts as claimed.
template <class Records, class Levels>
void AddClaimRecords(Records& records, const Levels& levels) {
    for (const auto& [level, row] : levels)
        records[level] = {{.PassIndex = level}};
}

} // namespace

void GameManager::Init() {
    Managers::InitializeLanguage();
    if (!LoadGame())
        StartNewGame();
}

void GameManager::StartNewGame() {
    const DataManager& tables = Managers::Data();
    // While this stays 1, the next launch deletes the save and begins again, so a start that is
    // interrupted halfway is never loaded.
    World::Get<Preferences>().SetInt(IS_FIRST, 1);
    // The whole state is reset before anything is filled in, because all the steps below write
    // into it.
    State() = {};
    _levelsToAnnounce.clear();

    // A new player's profile shows the first level's goal before the first experience.
    UpdateLevelGoal();
    CurrentStage = tables.StageDic.At(1);
    CurrentStageChallengeMain = tables.StageChallengeMainDic.At(FIRST_CHALLENGE_MAIN);
    CurrentStageChallengeSuper = tables.StageChallengeSuperDic.At(1);
    AddClearRecords(DicStageClearInfo, tables.StageDic);
    AddClearRecords(DicStageClearInfo, tables.StageChallengeMainDic);
    AddClearRecords(DicStageClearSuperInfo, tables.StageChallengeSuperDic);
    AddClaimRecords(DicAccountPassClearInfo, tables.AccountPassDataDic);
    AddClaimRecords(DicSeasonPassClearInfo, tables.SeasonPassDataDic);

    Characters = NewRoster();
    SetBaseEquipment();
    Managers::UserUpgrade().Init();
    Managers::Achievement().Init();
    // ExchangeMaterial sorts each row into a balance or the inventory. Inventory items save the
    // game as they are granted, so the file is already written before the last line of this
    // method.
    for (const auto& [id, count] : STARTER_MATERIALS)
        ExchangeMaterial(tables.MaterialDic.At(id), count);

    TimeManager& time = Managers::Time();
    // Only times that are missing are started, so those already on the device run on into the new
    // game.
    time.StartMissingTimes();
    time.DailyShopEquipmentReSet();
    time.DailyShopMaterialReSet();
    SaveGame();
}

// Replaces the whole state with a loaded one, so the caller must have checked the data first. The
// steps after the move bring what is derived from the save into line with it.
void GameManager::Install(GameData data) {
    State() = std::move(data);
    _levelsToAnnounce.clear();
    for (const auto& [target, info] : NewMissions())
        DicMission.Add(target, info);
    // The save's key is enough to look the item up again. This comes before the equipped items are
    // rebuilt, as they are taken from the owned ones.
    for (const EquipmentPtr& item : OwnedEquipments)
        item->SetInfo(item->key);
    RebuildEquippedFromOwned();
    Managers::UserUpgrade().ChecktoIsUpgrade();
}

// False means that Init must start a new game: the last one never got far enough, there is no
// file, or its content is unusable. The text is read into a local object, so the live state is
// untouched until every check has passed.
bool GameManager::LoadGame() {
    if (World::Get<Preferences>().GetInt(IS_FIRST, 1) != 0) {
        DeleteSaveFile();
        return false;
    }
    const auto text = Files::Read(SavePath());
    if (!text)
        return false;
    GameData data;
    auto errors = Json::FromText(*text, data);
    // Text that parses but lists no characters is treated as a failed load too.
    if (errors.empty() && data.Characters.empty())
        errors.emplace_back("it holds no game");
    if (!errors.empty()) {
        // Done before returning, because the new game that follows saves to the same path.
        Files::SetAside(SavePath(), errors.front());
        return false;
    }
    // This comes after the test for an empty save. A save whose characters are all left out here
    // is still accepted: it gets a fresh roster and keeps the rest of its progress.
    LeaveOutNonWardens(data.Characters, "save");
    if (data.Characters.empty())
        data.Characters = NewRoster();
    // Runs last, so that it covers a loaded roster and a fresh one alike.
    if (!KeepOneCurrent(data.Characters))
        Log::Warning("The save had not exactly one current character, so one is chosen");

    Install(std::move(data));
    Log::Info("[LoadGame] RefreshPassState() 호출 전");
    RefreshPassState();
    Log::Info("[LoadGame] RefreshPassState() 호출 완료");
    Log::Info(
        "[LoadGame] 최종 Pass 상태 => AccountRarePass={}, AccountEpicPass={}, SeasonRarePass={}, SeasonEpicPass={}",
        FlagText(AccountRarePass), FlagText(AccountEpicPass), FlagText(SeasonRarePass), FlagText(SeasonEpicPass));
    return true;
}

void GameManager::SaveGame() {
    Log::Info("[SaveGame] 호출됨");
    // Raised before the state is turned into text, so that changes its handlers make to the state
    // are part of this save.
    OnSnapshot.Raise(ContinueInfo);
    if (Files::Write(SavePath(), Json::ToText(State())))
        Log::Info(
            "[SaveGame] 저장 완료 => SeasonRarePass={}, SeasonEpicPass={}, AccountRarePass={}, AccountEpicPass={}",
            FlagText(SeasonRarePass), FlagText(SeasonEpicPass), FlagText(AccountRarePass), FlagText(AccountEpicPass));
}

void GameManager::DeleteSaveFile() {
    Files::Delete(SavePath());
}
