/*
 * Extends a monster's death with what an elite leaves: a skill refresh, the book's bonus, its own
 * mission counts and the wave's drops. Reward runs the plain monster's reward first, so an elite
 * also counts as a monster killed, and ends in DropItem, which asks CopiesOf how many of each row
 * to spawn.
 */
#include "battle/creatures/EliteController.h"

#include "battle/creatures/PlayerController.h"
#include "battle/drops/Drops.h"
#include "battle/skills/SkillBook.h"
#include "data/DataManager.h"
#include "engine/core/Random.h"
#include "engine/scene/ComponentRegistry.h"
#include "framework/Managers.h"
#include "state/GameManager.h"
#include "state/Saturate.h"

REGISTER_COMPONENT(EliteController);

namespace {

// Equipment falls only for an account of this level, once for each bought DNA upgrade of this price.
constexpr int ITEM_ACCOUNT_LEVEL = 25;
constexpr int ITEM_UPGRADE_PRICE = 5;

long CopiesOf(const Data::DropItemData& row) {
    const GameManager& game = Managers::Game();
    // The comparison becomes the count: one for a potion or a drop box, none for any other kind.
    if (row.DropItemType != Define::DropItemType::Item)
        return row.DropItemType == Define::DropItemType::Potion || row.DropItemType == Define::DropItemType::DropBox;
    if (game.UserLevel < ITEM_ACCOUNT_LEVEL)
        return 0;
    return std::count_if(game.UserDNAUpgrades.begin(), game.UserDNAUpgrades.end(), [](const auto& upgrade) {
        return upgrade.IsUpgraded && upgrade.UserDNAUpgradeCounter == ITEM_UPGRADE_PRICE;
    });
}

} // namespace

bool EliteController::Init() {
    const bool isFirst = MonsterController::Init();
    // Must follow the base Init, which sets the type to Monster; with that type the elite would be
    // knocked back and would not report its health.
    ObjectType = Define::ObjectType::EliteMonster;
    return isFirst;
}

void EliteController::Reward() {
    MonsterController::Reward();
    GameManager& game = Managers::Game();
    int& refreshes = game.Player->Stats().SkillRefreshCount;
    refreshes = AddCount(refreshes, 1);
    game.Player->Skills->OnEliteDeadBonus();
    game.AddMissionProgress(Define::MissionTarget::EliteMonsterKill);
    game.AddLifetimeCount(Define::MissionTarget::EliteMonsterKill);
    DropItem();
}

// Three drops or more are spread evenly around the elite.
void EliteController::DropItem() {
    const std::vector<int>& ids = Managers::Game().CurrentWaveData().EliteDropItemId;
    float degrees = 0;
    for (const int id : ids) {
        const auto* row = Managers::Data().DropItemDataDic.Find(id);
        if (!row)
            continue;
        // Four ids fall at 0, 90, 180 and 270 degrees, and copies of one row share a spot. A row
        // with no copies still takes up its angle.
        const Vec2 offset = ids.size() < 3 ? Vec2(0) : Direction(degrees) * Random::Range(1.f, 2.f);
        degrees += 360.f / ids.size();
        for (long copies = CopiesOf(*row); copies > 0; --copies)
            SpawnDrop(*row, Position() + offset);
    }
}
