/*
 * Builds small canvases from template text, sends them pointer, wheel and key events, and reads
 * the widgets back. Each event is followed by a frame, so the number of frames in a drag sets its
 * speed and thereby what happens on release. Places are measured from the middle of the screen. An
 * error line left by a widget fails the test when the fixture is destroyed.
 */
#include "engine/widgets/Label.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Toggle.h"
#include "engine/widgets/WidgetFixture.h"

namespace {

using Kind = InputEvent::Kind;

class Controls : public WidgetFixture {
protected:
    // Has to be called again after each Show, since the new tree has a new button without
    // subscribers.
    void CountClicks() {
        Clicks = 0;
        Find<Button>("X").OnClick.Subscribe(nullptr, [this] { ++Clicks; });
    }

    int Clicks = 0;
};

TEST_F(Controls, TheTopmostRectangleThatTakesTapsGetsThem) {
    // Later siblings lie on top, but a canvas with a higher order beats them. Plain images and a
    // slider that isn't interactable let a tap through, while a disabled button swallows it. A
    // blocking child still leaves the tap to the button it sits in. In the last case the clip
    // covers 150 to 250, so the button is out of reach at 0 despite its size.
    const std::pair<const char*, int> cases[] = {
        {"<Button name='X'/><Image color='#fff'/><Slider/>", 1},
        {"<Button name='X'/><Node blocks='true'/>", 0},
        {"<Button name='X'><Node blocks='true'/></Button>", 1},
        {"<Canvas order='1' blocks='true'/><Button name='X'/>", 0},
        {"<Button name='X'/><CanvasGroup blocksTaps='false'><Button/></CanvasGroup>", 1},
        {"<Button name='X'/><Button interactable='false'/>", 0},
        {"<Button name='X' interactable='false'/>", 0},
        {"<Node clip='true' size='100' offset='200 0'><Button name='X' size='900'/></Node>", 0},
    };
    for (const auto& [xml, clicks] : cases) {
        Show(xml);
        CountClicks();
        TapAt({0, 0});
        EXPECT_EQ(Clicks, clicks) << xml;
    }
}

TEST_F(Controls, APressThatLeavesOrLosesItsButtonIsNoClick) {
    Show("<Button name='X' size='200'/>");
    CountClicks();
    // The button ends at 100, so 300 is outside and 60 is still on it.
    DragBetween({0, 0}, {300, 0});
    EXPECT_EQ(Clicks, 0);
    DragBetween({0, 0}, {60, 0});
    EXPECT_EQ(Clicks, 1);
    SendPointer(Kind::PointerDown, {0, 0});
    // The press was on a button that no longer exists when the pointer goes up.
    Find("X").Destroy();
    RunFrame();
    SendPointer(Kind::PointerUp, {0, 0});
    EXPECT_EQ(Clicks, 1);
}

TEST_F(Controls, ADragOnAButtonScrollsItsListWhichCoastsAndSpringsBack) {
    Show("<ScrollView name='List' size='400'><Column><Button name='X' height='2000'/><Node name='Last' height='100'/>"
         "</Column></ScrollView>");
    CountClicks();
    auto& list = Find<ScrollView>("List");
    DragBetween({0, -100}, {0, 100});
    const float released = list.Position();
    // The margin of 30 leaves room for movement spent before the drag is recognised.
    EXPECT_NEAR(released, 200, 30);
    RunSeconds(3);
    EXPECT_GT(list.Position(), released + 100);
    EXPECT_FALSE(list.IsMoving());
    EXPECT_EQ(Clicks, 0);

    list.ScrollIntoView(Find("Last"));
    // The content is 2100 high in a view of 400, so the end is at 1700 and the last node touches
    // the lower edge.
    EXPECT_EQ(BoxOf(Find("Last")), (Box{-200, -200, 200, -100}));
    DragBetween({0, -100}, {0, 100});
    EXPECT_GT(list.Position(), 1700);
    RunSeconds(2);
    EXPECT_EQ(list.Position(), 1700);
    SendInput({.Type = Kind::Wheel, .Position = Canvas::ToPixels().Origin, .Wheel = {0, 1}});
    EXPECT_LT(list.Position(), 1700);
}

TEST_F(Controls, PagesSnapAndLeaveVerticalDragsToTheListAroundThem) {
    Show("<ScrollView name='List'><PageView name='Pages' height='3000'><Row><Node width='800'/>"
         "<Node name='Second' width='800'/><Node width='800'/></Row></PageView></ScrollView>");
    auto& pages = Find<PageView>("Pages");
    std::vector<int> shown;
    pages.OnPageChanged.Subscribe(nullptr, [&](int page) { shown.push_back(page); });
    // 50 units over 30 frames is too short and slow to turn the page; 200 over 10 frames is
    // enough.
    DragBetween({0, 0}, {-50, 0}, 30);
    DragBetween({0, 0}, {-200, 0});
    RunSeconds(1);
    EXPECT_EQ(BoxOf(Find("Second"))[0], -400);
    DragBetween({0, 0}, {-20, 300});
    EXPECT_GT(Find<ScrollView>("List").Position(), 200);
    // There are three pages, so 9 stops at index 2. The list of pages also shows that the drag
    // that sprang back raised no event.
    pages.GoToPage(9);
    EXPECT_EQ(shown, (std::vector{1, 2}));
}

TEST_F(Controls, AGroupKeepsExactlyOneToggleOn) {
    Show("<Row><With.ToggleGroup/><Toggle name='A' width='fill' on='true'><Node name='On'/></Toggle>"
         "<Toggle name='B' width='fill'/></Row>");
    TapAt({100, 0});
    // The second tap hits the toggle that is already on and must not turn it off.
    TapAt({100, 0});
    EXPECT_TRUE(Find<Toggle>("B").IsOn());
    EXPECT_FALSE(Find<Toggle>("A").IsOn());
    EXPECT_FALSE(Find("On").IsActive());
}

TEST_F(Controls, ASliderFollowsTheFingerWithinItsRange) {
    Show("<Slider name='X' size='400 50' max='10' wholeNumbers='true' interactable='true'/>");
    TapAt({85, 0});
    // The track runs from -200 to 200, so 85 is 285 / 400 of 10, or 7.125, rounded to 7.
    EXPECT_EQ(Find<Slider>("X").Value(), 7);
    DragBetween({0, 0}, {500, 0});
    EXPECT_EQ(Find<Slider>("X").Value(), 10);
}

TEST_F(Controls, ATextFieldComposesPastesAndKeepsItsLimit) {
    Show("<TextField name='X' size='600 100' limit='5'><Label name='Text'><Node name='Caret'/></Label></TextField>");
    auto& field = Find<TextField>("X");
    World::Get<Clipboard>().Read = [] { return "1\n2345"; };
    // Nothing has the focus before the tap, so this text must be lost.
    SendInput({.Type = Kind::Text, .Text = "unheard"});
    TapAt({0, 0});
    SendInput({.Type = Kind::Text, .Text = "a한b"});
    for (const Key key : {Key::Left, Key::Backspace})
        SendInput({.Type = Kind::KeyDown, .Code = key});
    SendInput({.Type = Kind::Composition, .Text = "그"});
    EXPECT_EQ(Find<Label>("Text").Text(), "a그b");
    // Text still being composed shows in the label but is not part of the value yet.
    EXPECT_EQ(field.Text(), "ab");
    SendInput({.Type = Kind::Text, .Text = "글"});
    SendInput({.Type = Kind::KeyDown, .Code = Key::Paste});
    // The paste goes in at the caret before "b". Its line break is dropped, and the limit of 5
    // leaves room for "12".
    EXPECT_EQ(field.Text(), "a글12b");
    TapAt({0, 500});
    EXPECT_FALSE(World::Get<Input>().TextInputArea);
}

} // namespace
