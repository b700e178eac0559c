/*
 * Gives equipment, grows the account to a stage, and compares what is owned with a list in the
 * script.
 */
#include "data/DataManager.h"
#include "framework/Managers.h"
#include "net/WebManager.h"
#include "playtest/Command.h"
#include "playtest/campaign/EarnedAccount.h"
#include "state/GameManager.h"

#include <map>

PLAYTEST_COMMAND("give-gear", "CODE [COUNT]") {
    const std::string code = arguments.Word();
    if (!Managers::Data().EquipDataDic.Contains(code))
        Playtest::Fail("there is no equipment {}", code);
    for (int count = static_cast<int>(arguments.Number(1)); count > 0; --count)
        Managers::Game().AddEquipment(code);
    // Runs the game until the writes are done, so that the next command does not overtake them.
    const Task<> writes = Managers::Web().WaitForWrites();
    game.RunUntil([&] { return writes.IsDone(); });
}

PLAYTEST_COMMAND("earn", "STAGE") {
    EarnedAccount::GrowTo(arguments.Int());
}

PLAYTEST_COMMAND("gear", "PREFIX [ITEMS]") {
    const std::string prefix = arguments.Word();
    // The map sorts the entries, so the text does not depend on the order in which items were
    // obtained. Two equal items at level 1 read "N00101x2", and a worn one at level 3 reads
    // "N00101@3(worn)".
    std::map<std::string, int> counts;
    for (const EquipmentPtr& item : Managers::Game().OwnedEquipments)
        if (item->key.starts_with(prefix))
            ++counts[fmt::format("{}{}{}", item->key, item->Level > 1 ? fmt::format("@{}", item->Level) : "",
                                 item->IsEquipped ? "(worn)" : "")];

    std::string owned;
    for (const auto& [item, count] : counts)
        owned += fmt::format("{}{}{}", owned.empty() ? "" : " ", item, count > 1 ? fmt::format("x{}", count) : "");
    // With nothing after the prefix, this passes only if no such item is owned.
    if (owned != arguments.Rest())
        Playtest::Fail("it is \"{}\"", owned);
}
