/*
 * Compares arranged rectangles with boxes worked out by hand, then checks when the arrangement is
 * redone. The canvas is 1080 by 1920 with its origin in the middle, so its edges are at 540 and
 * 960 on either side. Boxes are often read straight after a change, without a frame between, so
 * asking for a rectangle has to bring the layout up to date.
 */
#include "engine/render/Compositor.h"
#include "engine/render/Screen.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGroup.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/WidgetFixture.h"

namespace {

using Layout = WidgetFixture;

TEST_F(Layout, PlacesRectanglesAsTheirAttributesSay) {
    // Margins go left, top, right, bottom. In the row, 620 less 200 and two gaps leaves 400,
    // shared 1 to 3, so X gets 300 and starts at 10. The fitted column is 5 + 40 + 10 + 50 + 5 =
    // 110 high, as the inactive child takes neither space nor gap. In the column of 100, the
    // fitted child wants 80 but gets the 40 that are left. The grid fits two cells in 230 and
    // centres the third below them.
    const std::pair<const char*, Box> cases[] = {
        {"<Node name='X' margin='10 20 30 40'/>", {-530, -920, 510, 940}},
        {"<Node name='X' anchor='top-left' size='100 50' offset='10 -20'/>", {-530, 890, -430, 940}},
        {"<Node name='X' anchor='bottom-fill' height='100' margin='40 0' pivot='top'/>", {-500, -960, 500, -860}},
        {"<Node name='X' anchor='right-fill' width='40'/>", {500, -960, 540, 960}},
        {"<Node name='X' size='fit'><Node size='60 20' margin='10'/><Node size='900' ignoreLayout='true'/></Node>",
         {-40, -20, 40, 20}},
        {"<Row size='620 100' spacing='10'><Node width='200'/><Node width='fill'/><Node name='X' width='fill' "
         "flex='3'/></Row>",
         {10, -50, 310, 50}},
        {"<Column size='200 fit' spacing='10' padding='5'><Node height='40'/><Node height='99' active='false'/>"
         "<Node name='X' size='50' anchor='right'/></Column>",
         {45, -50, 95, 0}},
        {"<Column size='100'><Node height='60'/><Node name='X' height='fit'><Node size='80'/></Node></Column>",
         {-50, -50, 50, -10}},
        {"<Grid size='230 400' cell='100' spacing='20' centerRows='true'><Node/><Node/><Node name='X'/></Grid>",
         {-50, -20, 50, 80}},
    };
    for (const auto& [xml, box] : cases) {
        Show(xml);
        EXPECT_EQ(BoxOf(Find("X")), box) << xml;
    }
}

TEST_F(Layout, FollowsTheScreenAndChangesToTheTree) {
    Show("<Column><Node name='A' height='100'/><Node name='B' height='50'/></Column>");
    RectTransform::Of(Find("B")).SetOffset({7, 0});
    Find("B").SetSiblingIndex(0);
    // The offset of 7 is added to the place the column gives, and B is now first.
    EXPECT_EQ(BoxOf(Find("B")), (Box{-533, 910, 547, 960}));
    Find("B").Destroy();
    Screen::SetSize({540, 1200});
    // The canvas keeps its width of 1080, so 540 by 1200 pixels make it 2400 high.
    EXPECT_EQ(BoxOf(Find("A")), (Box{-540, 1100, 540, 1200}));
}

TEST_F(Layout, ACleanTreeIsNotArrangedAgain) {
    struct Counter : Row {
        int Count = 0;
        void Arrange(const Rect&) override { ++Count; }
    };
    Show("<Node name='List'/><Node name='Other'/>");
    const Counter& counter = Find("List").Add<Counter>();
    RunFrame();
    // A change in a sibling must not reach the list, whose count stays at the one arrangement from
    // the first frame.
    RectTransform::Of(Find("Other")).SetWidth(10);
    RunSeconds(0.1f);
    EXPECT_EQ(counter.Count, 1);
}

TEST_F(Layout, RowsOutOfSightAreNotDrawn) {
    std::string rows;
    for (int i = 0; i < 100; ++i)
        rows += "<Image color='#fff' height='100'/>";
    Show("<ScrollView size='300'><Column>" + rows + "</Column></ScrollView>");
    // Three rows of 100 fit into the view of 300, and each is a rectangle of two triangles with
    // six indices.
    EXPECT_EQ(World::Get<Compositor>().Compose().Indices().size(), 3 * 6);
}

TEST_F(Layout, LabelsFollowTheLanguageUntilCodeWritesThem) {
    const auto speak = [](std::string word) {
        // The word is captured by value because the lookup is used long after this call has
        // returned.
        World::Get<Localization>().Set([word](std::string_view id) { return word + std::string(id); }, nullptr);
    };
    speak("one ");
    Show("<Label name='A' text='a' size='200 fit'/><Label name='B' text='b'/>");
    const float oneLine = Find<Label>("A").GetRect().Size().y;
    Find<Label>("B").SetText("mine");
    // A looks its id up again and now wraps, so its fitted height has to grow. SetText has cut B
    // off from the language.
    speak("a good many more words ");
    EXPECT_EQ(Find<Label>("A").Text(), "a good many more words a");
    EXPECT_EQ(Find<Label>("B").Text(), "mine");
    EXPECT_GT(Find<Label>("A").GetRect().Size().y, oneLine * 1.5f);
    EXPECT_FALSE(Find<Label>("A").Overflows());
}

} // namespace
