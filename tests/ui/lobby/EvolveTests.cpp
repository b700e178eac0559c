#include "engine/render/Sprite.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "framework/ui/UIManager.h"
#include "support/GameFixture.h"
#include "ui/inventory/CostSlot.h"
#include "ui/lobby/evolve/UI_EvolvePopup.h"
#include "ui/lobby/evolve/UI_UserUpgradeInfoPopup.h"

namespace {

using EvolveTest = GameFixture;

// The rows are pooled, and each listing takes them back in another order: the bought row's cell comes to show a row
// that is not bought.
TEST_F(EvolveTest, APooledRowWearsItsOwnStepAndNotTheOneItShowedBefore) {
    constexpr Color GREEN{0, 1, 0, 1};
    auto& popup = *Managers::UI().ShowPopupUI<UI_EvolvePopup>();
    Node& ladder = popup.GetNode().Require("UserUpgrade_Group_Object");
    Game().UserUpgrades.front().IsUpgraded = true;
    for (int listing = 0; listing < 3; ++listing) {
        popup.SetInfo();
        const auto rows = ladder.Children();
        ASSERT_EQ(rows.size(), Game().UserUpgrades.size());
        // The ladder is listed from its last row down, so only the last cell shows the bought row.
        for (size_t i = 0; i < rows.size(); ++i) {
            const bool isBought = i + 1 == rows.size();
            SCOPED_TRACE(testing::Message() << "listing " << listing << ", row " << i);
            EXPECT_EQ(rows[i]->Require<Image>("UserUgradedeBarBgImage").GetColor() == GREEN, isBought);
            EXPECT_EQ(rows[i]->Require<Image>("UserIsUpgradeBg").GetSprite()->Key() == "UserIsUpgrade_Green_Bg.sprite",
                      isBought);
        }
    }
}

// On either ladder the price held to the last unit buys the step, and only a holding short of it reads red.
class ShippedLadders : public GameFixture {
protected:
    ShippedLadders() : GameFixture(Content::ShippedTables) {}
};

TEST_F(ShippedLadders, HoldingThePriceIsEnoughOnEitherLadder) {
    constexpr Color RED{1, 0, 0, 1};
    auto& popup = *Managers::UI().ShowPopupUI<UI_EvolvePopup>();
    auto& window = popup.GetNode().Require<UI_UserUpgradeInfoPopup>("UpgradeInfoObject");
    Game().UserLevel = 1000;
    const auto stepOf = [](auto& ladder) {
        ladder.front().IsUpgrade = true;
        return UpgradeStep::Of(ladder.front());
    };
    for (const int shortBy : {1, 0})
        for (UpgradeStep step : {stepOf(Game().UserUpgrades), stepOf(Game().UserDNAUpgrades)}) {
            SCOPED_TRACE(testing::Message() << "material " << step.MaterialId << ", short by " << shortBy);
            ASSERT_GT(step.Price, 0);
            Game().ItemDictionary.Erase(Define::ID_DNA);
            Game().SetGold(0);
            Game().AddMaterialItem(step.MaterialId, step.Price - shortBy);
            window.SetInfo(step);
            EXPECT_EQ(popup.GetNode().Require<Label>("UserUpgradeGoldText").GetColor() == RED, shortBy > 0);
            EXPECT_EQ(step.Buy(), shortBy == 0);
            EXPECT_EQ(CostSlot::Held(step.MaterialId), shortBy == 0 ? 0 : step.Price - shortBy);
        }
}

} // namespace
