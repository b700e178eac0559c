/*
 * Scrolls a grid of 1001 items and checks that a handful of cells is refilled for whichever rows
 * are in sight. The view is two cells wide, and a spacer of 250 above the grid shifts its rows
 * against the scroll position.
 */
#include "engine/widgets/VirtualGrid.h"

#include "engine/assets/AssetStore.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/WidgetFixture.h"

using VirtualGridTest = WidgetFixture;

TEST_F(VirtualGridTest, ReusesAFewCellsForTheRowsInSight) {
    World::Get<AssetStore>().AddBytes({.key = "Cell", .type = "template"}, "<Node/>");
    Show("<ScrollView size='200 400'><Column>"
         "<Node height='250'/><VirtualGrid template='Cell' cell='100'/>"
         "</Column></ScrollView>");
    auto& grid = Find<VirtualGrid>("VirtualGrid");
    auto& view = Find<ScrollView>("ScrollView");
    int fills = 0;
    const auto fill = [&](Node& cell, int index) {
        cell.SetName(std::to_string(index));
        ++fills;
    };
    const auto shown = [&] {
        std::string names;
        for (const RectTransform* cell : grid.GetRect().Children())
            names += cell->GetNode().Name() + ' ';
        return names;
    };

    grid.SetItems(1001, fill);
    // The spacer leaves 150 of the view, which touches two rows.
    EXPECT_EQ(shown(), "0 1 2 3 ");

    view.SetPosition(10'300);
    // 10300 less the spacer is 10050, halfway through row 100, so five rows are touched, starting
    // with item 200.
    EXPECT_EQ(shown(), "200 201 202 203 204 205 206 207 208 209 ");
    EXPECT_EQ(BoxOf(Find("203")), (Box{0, 50, 100, 150}));
    fills = 0;
    view.SetPosition(10'200);
    EXPECT_EQ(shown(), "198 199 200 201 202 203 204 205 206 207 ");
    // Going back by 100 brings one new row into sight; the other four keep their cells.
    EXPECT_EQ(fills, 2);

    view.SetProgress(1);
    EXPECT_EQ(BoxOf(Find("1000")), (Box{-100, -200, 0, -100}));
    EXPECT_LE(grid.GetNode().Children().size(), 10u);

    // Shrinking the list while it stands at its end must bring the view back to the item that is
    // left.
    grid.SetItems(1, fill);
    RunSeconds(2);
    EXPECT_EQ(shown(), "0 ");
}
