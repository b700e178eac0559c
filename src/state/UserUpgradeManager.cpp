/*
 * Keeps two upgrade ladders as lists of rows in the game state. The bought flags are the source,
 * and the next flags, the characters' stats and the granted support skills are worked out from
 * them again. A purchase marks its row, applies the effect, raises the event, then shows the
 * toast, saves and sends. The ladders must hold their rows before a purchase can find one.
 */
#include "state/UserUpgradeManager.h"

#include "data/DataManager.h"
#include "framework/ui/UIManager.h"
#include "state/GameManager.h"
#include "state/SignedIn.h"

namespace {

int IdOf(const Data::UserUpgradeData& row) {
    return row.UserUpgradeID;
}

int IdOf(const Data::UserDNAUpgradeData& row) {
    return row.UserDNAUpgradeID;
}

// Every flag is rewritten, so an old mark can't linger: bought, bought, open, open gives no, no,
// next, no. A ladder bought to the end has no next row.
template <class Row>
std::vector<Row>& MarkNext(std::vector<Row>& ladder) {
    bool hasNext = false;
    for (Row& row : ladder) {
        row.IsUpgrade = !row.IsUpgraded && !hasNext;
        hasNext |= row.IsUpgrade;
    }
    return ladder;
}

template <class Row>
void Fill(std::vector<Row>& ladder, const OrderedMap<int, Row>& table) {
    // Without the clear, a second fill would double the ladder. The bought flags start again as
    // the table has them.
    ladder.clear();
    for (const auto& [id, row] : table)
        ladder.push_back(row);
    MarkNext(ladder);
}

// Marks the row as bought. Gives it and, unless it is the last, the row after it; nothing for an unknown id.
template <class Row>
std::span<Row> Buy(std::vector<Row>& ladder, int id) {
    const auto row = std::find_if(ladder.begin(), ladder.end(), [id](const Row& step) { return IdOf(step) == id; });
    if (row == ladder.end()) {
        Log::Error("There is no upgrade with the id {}", id);
        return {};
    }
    row->IsUpgraded = true;
    MarkNext(ladder);
    // The span points into the ladder itself, so it holds only while no rows are added or removed.
    // Buying the third of five gives the third and fourth.
    return {row, row + 1 == ladder.end() ? row + 1 : row + 2};
}

// The bought row goes first, and the next one once the server has answered for it.
template <class Row>
Task<> SendInTurn(std::vector<Row> rows, Task<> (WebManager::*send)(const Row&)) {
    // The rows came by value, so the coroutine keeps its own copies while it waits for the server.
    WebManager* web = WebIfSignedIn();
    if (!web)
        co_return;
    for (const Row& row : rows) {
        auto request = (web->*send)(row);
        co_await request;
    }
}

template <class Row>
void Announce(std::string_view name, std::span<Row> changed, Task<> (WebManager::*send)(const Row&)) {
    Managers::UI().ShowToast(fmt::format("업데이트 완료 : {}", name));
    Managers::Game().SaveGame();
    SendInTurn(std::vector<Row>(changed.begin(), changed.end()), send);
}

} // namespace

void UserUpgradeManager::Init() {
    Fill(Managers::Game().UserUpgrades, Managers::Data().UserUpgradeDataDic);
    Fill(Managers::Game().UserDNAUpgrades, Managers::Data().UserDNAUpgradeDataDic);
}

void UserUpgradeManager::ChecktoIsUpgrade() {
    GameManager& game = Managers::Game();
    MarkNext(game.UserUpgrades);
    MarkNext(game.UserDNAUpgrades);
    for (const auto& character : game.Characters)
        if (Managers::Data().CreatureDic.Contains(character->DataId))
            character->SetInfo(character->DataId);
}

std::vector<Data::UserUpgradeData>& UserUpgradeManager::GetUserUpgradeAll() {
    return MarkNext(Managers::Game().UserUpgrades);
}

std::vector<Data::UserDNAUpgradeData>& UserUpgradeManager::GetUserDNAUpgradeAll() {
    return MarkNext(Managers::Game().UserDNAUpgrades);
}

// Adds to what the row already holds, so it needs a fresh copy: bought HP steps of 10 and 15 raise
// MaxHpBonus by 25, and a second call on the same copy would add 25 more.
void UserUpgradeManager::UserUpgradeToPlayer(Data::CreatureData& creature) const {
    for (const auto& row : Managers::Game().UserUpgrades) {
        if (!row.IsUpgraded)
            continue;
        const auto value = static_cast<float>(row.UserUpgrade_Value);
        switch (row.UserupgradeType) {
        case Define::UserupgradeType::HP: creature.MaxHpBonus += value; break;
        case Define::UserupgradeType::Attack: creature.AtkBonus += value; break;
        case Define::UserupgradeType::Defence: creature.Def += value; break;
        case Define::UserupgradeType::Heal: break;
        }
    }
}

void UserUpgradeManager::CompleteUserUgrade(int dataId) {
    const auto changed = Buy(Managers::Game().UserUpgrades, dataId);
    if (changed.empty())
        return;
    // The stats are derived before the event is raised, so that its listeners read the new ones.
    ChecktoIsUpgrade();
    OnUserUpgradeCompleted.Raise(changed.front());
    Announce(EnumName(changed.front().UserupgradeType), changed, &WebManager::UserUpgradeUpdateFromWebServerDB);
}

void UserUpgradeManager::CompleteUserDNAUgrade(int dataId) {
    const auto changed = Buy(Managers::Game().UserDNAUpgrades, dataId);
    if (changed.empty())
        return;
    UserDNAUpgrade();
    OnUserDNAUpgradeCompleted.Raise(changed.front());
    // The toast names the step by its text id, as the stat ladder's names its type.
    Announce(changed.front().UserDNAupgradeType, changed, &WebManager::UserDNAUpgradeUpdateFromWebServerDB);
}

void UserUpgradeManager::UserDNAUpgrade() {
    auto& granted = Managers::Game().ContinueInfo.SkillSupportList;
    // Rebuilt from the bought rows, not appended to, so an earlier purchase isn't granted twice. A
    // row whose skill id is not in the table grants nothing.
    granted.clear();
    for (const auto& row : Managers::Game().UserDNAUpgrades)
        if (const auto* skill = Managers::Data().SupportSkillDic.Find(row.UserDNAUpgradeSkill); skill && row.IsUpgraded)
            granted.push_back(*skill);
}
