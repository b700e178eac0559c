/*
 * Drives the reward popup, the material cell with its tooltip and some template effects through
 * the same taps and frames a player would cause. The screens are made by the game's managers,
 * while the effects are built from template text alone.
 */
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/WidgetFixture.h"
#include "framework/ui/AnimationEventDetector.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UI_MaterialItem.h"
#include "framework/ui/UI_RewardPopup.h"
#include "support/GameFixture.h"

namespace {

using CommonScreens = GameFixture;
using TemplateEffects = WidgetFixture;

TEST_F(CommonScreens, TheRewardPanelReplacesItsCellsAndSavesWhenClosed) {
    auto& popup = *Managers::UI().ShowPopupUI<UI_RewardPopup>();
    Node& cells = popup.GetNode().Require("RewardItemScrollContentObject");
    int closings = 0;
    popup.SetInfo({"Dia_Icon", "Dia_Icon"}, {1, 2});
    // Two names but one count give one cell, and the two cells of the first call must be gone.
    popup.SetInfo({"Gold_Icon", "Dia_Icon"}, {1500}, [&] { ++closings; });
    ASSERT_EQ(cells.Children().size(), 1);
    EXPECT_EQ(cells.Require<Label>("ItemCountValueText").Text(), "1500");

    // Removed first, so that finding the file afterwards proves that closing wrote it.
    std::filesystem::remove(SaveFile());
    TapAt({0, -800});
    EXPECT_EQ(closings, 1);
    EXPECT_FALSE(popup.GetNode().IsActive());
    // Closing hides the popup but leaves it in the manager's count.
    EXPECT_EQ(Managers::UI().GetPopupCount(), 1);
    EXPECT_TRUE(std::filesystem::exists(SaveFile()));
}

TEST_F(CommonScreens, AMaterialOpensAToolTipWithItsWordsInsideTheCanvasAndARewardDoesNot) {
    const Data::MaterialData gold{.NameTextID = "Name", .DescriptionTextID = "Name", .SpriteName = "Gold_Icon"};
    Tables().TextDataDIc["Name"].EN = "Gold";
    Managers::SetLanguage(Define::ELanguage::English);
    Node& screen = *Template("Screen", "<Canvas><Row name='Row' align='right'/></Canvas>").Instantiate();
    auto& cell = *Managers::UI().MakeSubItem<UI_MaterialItem>(screen.Require("Row"));

    cell.SetInfo(gold, screen, 3);
    TapAt({460, 0});
    Node& toolTip = screen.Require("UI_ToolTipItem");
    EXPECT_EQ(toolTip.Require<Label>("TargetNameText").Text(), "Gold");
    // The tooltip stops 20 short of the canvas edge at 540, although its cell sits at the far
    // right.
    EXPECT_EQ(BoxOf(toolTip)[2], 520);
    EXPECT_NEAR(BoxOf(toolTip)[1], 80, 1);
    TapAt({-500, -900});
    EXPECT_FALSE(screen.Find("UI_ToolTipItem", false));

    // The same cell is filled again as a reward, so the material it showed before must no longer
    // answer a tap.
    cell.SetInfo("Dia_Icon", 3);
    TapAt({460, 0});
    EXPECT_FALSE(screen.Find("UI_ToolTipItem", false));
}

TEST_F(TemplateEffects, AVariableGridFillsHolesFirstFit) {
    // Cells are 100 square with gaps of 10. The span of 7 is cut to the three columns and needs
    // the whole second row, so Big goes to the two rows below. Small's span is disabled, so it
    // takes one cell and drops back into the hole beside the first node. The inactive node takes
    // no cell.
    Show("<VariableGridLayoutGroup size='320 430' columns='3' spacing='10'><Node/><Node active='false'/>"
         "<GridItemSpan name='Wide' colSpan='7'/><GridItemSpan name='Big' rowSpan='2' colSpan='2'/>"
         "<GridItemSpan name='Small' colSpan='3' enabled='false'/></VariableGridLayoutGroup>");
    EXPECT_EQ(BoxOf(Find("Wide")), (Box{-160, 5, 160, 105}));
    EXPECT_EQ(BoxOf(Find("Big")), (Box{-160, -215, 50, -5}));
    EXPECT_EQ(BoxOf(Find("Small")), (Box{-50, 115, 50, 215}));
}

TEST_F(TemplateEffects, PicturesDriftAndClipEventsReachTheirCallbacks) {
    Show("<RawImage name='X'><With.UVMover speed='0.5'/><With.AnimationEventDetector/><With.Animator>"
         "<clip name='Open' length='1'><event t='0.2' name='OnAnimEvent'/><event t='0.5' name='OnAimEventReward'/>"
         "</clip></With.Animator></RawImage>");
    int rewards = 0;
    Find<AnimationEventDetector>("X").OnRewardEvent.Subscribe(nullptr, [&] { ++rewards; });
    RunSeconds(1);
    EXPECT_NEAR(Find<RawImage>("X").UvRect.Min.y, 0.5f, 0.02f);
    // Both clip events fire within the second, but just one of them may count as a reward.
    EXPECT_EQ(rewards, 1);
}

} // namespace
