/*
 * Translates a row of either upgrade table into one common form and carries out its purchase. Of
 * works out the state through Activate and copies texts and price, so the widgets need not know
 * which table a step came from. Buy acts on that copy and reports the purchase to
 * UserUpgradeManager by id. A step made earlier does not follow later changes, so the ladders must
 * be built again after a purchase.
 */
#include "ui/lobby/evolve/UpgradeStep.h"

#include "data/DataManager.h"
#include "framework/FormatText.h"
#include "framework/Managers.h"
#include "framework/SoundManager.h"
#include "state/GameManager.h"
#include "state/SignedIn.h"
#include "state/UserUpgradeManager.h"
#include "ui/inventory/CostSlot.h"
#include "ui/lobby/ShortCount.h"

namespace {

// Writes to the row as well as reading it: IsActivated is set once the level is reached and is not
// cleared here. The returned state goes by the current level alone. For a row of level 5, an
// account at level 4 gets Locked, and one at level 5 gets Bought, Ready or Waiting, with
// IsUpgraded tested first.
UpgradeStep::State Activate(Data::UpgradeState& row, int level) {
    using enum UpgradeStep::State;
    const bool isReached = Managers::Game().UserLevel >= level;
    row.IsActivated |= isReached;
    if (!isReached)
        return Locked;
    return row.IsUpgraded ? Bought : row.IsUpgrade ? Ready : Waiting;
}

} // namespace

UpgradeStep UpgradeStep::Of(Data::UserUpgradeData& row) {
    using enum Define::UserupgradeType;
    const std::string_view type = EnumName(row.UserupgradeType);
    const std::string title = Managers::GetText(fmt::format("{}_Id", type));
    const bool growsWithLevel = row.UserupgradeType == HP || row.UserupgradeType == Attack;
    const int value = row.UserUpgrade_Value;
    const int gold = row.UserUpgrade_Gold;
    return {
        .Id = row.UserUpgradeID,
        .Level = row.UserUpgradeTagetLevel,
        .Status = Activate(row, row.UserUpgradeTagetLevel),
        .Sprite = fmt::format("UserUpgrade_{}", type),
        .Title = title,
        .Summary = fmt::format("{0}{1} 증가", type, value),
        .Effect = FormatText(growsWithLevel ? "UI_EvolvePopup_PerLevelText" : "UI_EvolvePopup_FlatText", title, value),
        .Note = fmt::format("{0}{1} 증가", type, value),
        .MaterialId = Define::ID_GOLD,
        .Price = gold,
        .PriceText = ShortCount(gold),
    };
}

UpgradeStep UpgradeStep::Of(Data::UserDNAUpgradeData& row) {
    // A saved row may be older than the table's wording.
    const Data::UserDNAUpgradeData* tableRow = Managers::Data().UserDNAUpgradeDataDic.Find(row.UserDNAUpgradeID);
    // Only the texts come from the table; level, price and sprite are still those of the given
    // row, which also supplies the texts if the table lacks its id.
    const Data::UserDNAUpgradeData& wording = tableRow ? *tableRow : row;
    const std::string effect = Managers::GetText(wording.UserDNAUpgradeContet);
    return {
        .Id = row.UserDNAUpgradeID,
        .Level = row.UserDNAUpgradeTagetLevel,
        .Status = Activate(row, row.UserDNAUpgradeTagetLevel),
        .Sprite = row.UserDNAUpgradeSprite.empty() ? "Evolve_Icon" : row.UserDNAUpgradeSprite,
        .Title = Managers::GetText(wording.UserDNAupgradeType),
        .Summary = effect,
        .Effect = effect,
        .Note = Managers::GetText(wording.UserDNAUpgradeSubContet),
        .MaterialId = Define::ID_DNA,
        .Price = row.UserDNAUpgradeCounter,
        .PriceText = std::to_string(row.UserDNAUpgradeCounter),
    };
}

bool UpgradeStep::IsAffordable() const {
    return CostSlot::Held(MaterialId) >= Price;
}

bool UpgradeStep::Buy() {
    if (Status != State::Ready)
        return false;
    WebManager* web = WebIfSignedIn();
    if (MaterialId == Define::ID_DNA) {
        if (!IsAffordable())
            return false;
        // Marking this copy as bought makes a second Buy on it stop at the first test, so it
        // cannot be paid for twice.
        Status = State::Bought;
        Managers::Game().RemovMaterialItem(MaterialId, Price);
        Managers::Sound().PlayPopupClose();
        Managers::UserUpgrade().CompleteUserDNAUgrade(Id);
        if (web)
            web->UserDNAUpgradeSaveFromWebServer();
        return true;
    }
    // Read once, before the gold is taken. Asked again afterwards, 100 gold and a price of 60
    // would leave 40 and look like a failed purchase.
    const bool isAffordable = IsAffordable();
    if (isAffordable) {
        Status = State::Bought;
        Managers::Game().AddGold(-int64_t{Price});
        Managers::Sound().PlayPopupClose();
        Managers::UserUpgrade().CompleteUserUgrade(Id);
        // Otherwise the next sign-in would bring the gold back.
        if (web)
            web->UserBasicUpdateFromWebServer();
    }
    // The ladder goes to the server whether or not the gold sufficed.
    if (web)
        web->UserUpgradeSaveFromWebServer();
    return isAffordable;
}
