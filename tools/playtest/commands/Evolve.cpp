/*
 * Buys every open step of both upgrade ladders through the screen, each with exactly its price in
 * hand.
 */
#include "framework/Managers.h"
#include "playtest/Command.h"
#include "state/GameManager.h"
#include "ui/inventory/CostSlot.h"
#include "ui/lobby/evolve/UpgradeStep.h"

namespace {

template <class Row>
void Climb(Playtest& game, std::vector<Row>& ladder, std::string_view list) {
    // Taken by reference, because the purchase marks the row itself and the check below reads that
    // mark.
    for (Row& row : ladder) {
        if (row.IsUpgraded)
            continue;
        // The amount to give can be negative: with a price of 100 and 130 held it is -30, and
        // "give" takes the surplus away.
        const UpgradeStep step = UpgradeStep::Of(row);
        // Exactly the price is enough, and nothing is left over.
        game.Execute(fmt::format("give {} {}", step.MaterialId, step.Price - CostSlot::Held(step.MaterialId)));
        game.Tap(fmt::format("{}/IsUpgradeObject", list));
        game.Tap("IsUpgradeButton");
        game.WaitUntilGone("UpgradeInfoObject", 1);
        if (!row.IsUpgraded || CostSlot::Held(step.MaterialId) != 0)
            Playtest::Fail("upgrade {} was not sold for {} to a holder of just that", step.Id, step.Price);
    }
}

} // namespace

PLAYTEST_COMMAND("climb-ladders", "") {
    Climb(game, Managers::Game().UserUpgrades, "UserUpgrade_Group_Object");
    Climb(game, Managers::Game().UserDNAUpgrades, "UserDNAUpgrade_Group_Object");
}
