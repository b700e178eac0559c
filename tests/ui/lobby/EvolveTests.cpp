#include "engine/render/Sprite.h"
#include "engine/widgets/Image.h"
#include "framework/ui/UIManager.h"
#include "support/GameFixture.h"
#include "ui/lobby/evolve/UI_EvolvePopup.h"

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

} // namespace
