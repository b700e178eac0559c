/*
 * Drives the tutorial through real frames and key presses and reads the outcome from its nodes.
 * Some tests open the shipped popup, others build a small tree from a template so that one kind of
 * step can be timed or placed exactly. Both ways leave the opened node in a shared handle, through
 * which parts are looked up by name, so it must be set before any part is asked for. Steps run one
 * after another, and the tree closes after its last one.
 */
#include "engine/core/Clock.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/RectTransform.h"
#include "framework/ui/UIManager.h"
#include "support/GameFixture.h"
#include "ui/lobby/tutorial/DialogSystem.h"

namespace {

// Uses the shipped tables, since the tests compare the screen with the texts of the real tutorial.
class Tutorial : public GameFixture {
protected:
    Tutorial() : GameFixture(Content::ShippedTables) {}

    // The key picks the layout, so that any popup can be opened by name as a plain UI_Popup.
    void Open(std::string_view key) { _root = &Managers::UI().ShowPopupUI<UI_Popup>(key)->GetNode(); }
    Node& Part(std::string_view name) { return _root->Require(name); }
    const std::string& Line() { return Part("GuideBox").Require<Label>("LineText").Text(); }
    // An empty handle counts as closed as well, so this may be asked after the tutorial has ended.
    bool IsOpen() const { return _root && _root->IsActive(); }

    // Pushes key down and key up before a single frame, so each call is one whole press and no key
    // stays held for the next.
    static void Press() {
        World::Get<Input>().Push({.Type = InputEvent::Kind::KeyDown, .Code = Key::Space});
        World::Get<Input>().Push({.Type = InputEvent::Kind::KeyUp, .Code = Key::Space});
        RunFrame();
    }

    Handle<Node> _root;
};

TEST_F(Tutorial, TypesWhileTimeStandsAndAPressFirstCompletesThenGoesOn) {
    Managers::SetLanguage(Define::ELanguage::Korean);
    Open("UI_TutorialPopup");
    // Stops game time, so the text can only grow if typing runs on time that ignores the scale.
    Clock::SetTimeScale(0);
    RunSeconds(0.5f);
    const std::string whole = Managers::GetText("Tutorial_Welcome");
    EXPECT_FALSE(Line().empty());
    // Sizes are in bytes, which is enough to tell an unfinished line from the whole.
    EXPECT_LT(Line().size(), whole.size());
    EXPECT_FALSE(Part("Arrow").IsActive());

    // The line is still being typed, so this press completes it and shows the arrow; the next
    // press goes on to the second picture.
    Press();
    EXPECT_EQ(Line(), whole);
    EXPECT_TRUE(Part("Arrow").IsActive());
    EXPECT_TRUE(Part("HordePicture").IsActive());

    Press();
    EXPECT_FALSE(Part("HordePicture").IsActive());
    EXPECT_TRUE(Part("MovePicture").IsActive());
    // Each line takes two presses, one to complete it and one to leave it. After the two above,
    // five more complete the fourth line, and the eighth press closes the popup.
    for (int presses = 0; presses < 5; ++presses)
        Press();
    EXPECT_TRUE(IsOpen());
    Press();
    EXPECT_EQ(Managers::UI().GetPopupCount(), 0);
    EXPECT_THAT(Errors, testing::IsEmpty());
}

TEST_F(Tutorial, NamesItsTwoSpeakersAndNoOther) {
    Managers::SetLanguage(Define::ELanguage::Korean);
    EXPECT_EQ(DialogSystem::GetSpeakerName(Speaker::Guide), Managers::GetText("SPEAKER_GUIDE"));
    EXPECT_EQ(DialogSystem::GetSpeakerName(Speaker::Question), Managers::GetText("SPEAKER_QUESTION"));
    // A value outside the two named speakers must get a fallback name.
    EXPECT_EQ(DialogSystem::GetSpeakerName(static_cast<Speaker>(2)), "Unknown");
}

TEST_F(Tutorial, HearsAPressAlsoUnderAnotherPopup) {
    Open("UI_TutorialPopup");
    RunSeconds(0.5f);
    Managers::UI().ShowPopupUI<UI_Popup>("UI_GameExitPopup");
    const std::string welcome = Managers::GetText("Tutorial_Welcome");
    // If the line were already whole, the press below would go on to the next one instead of
    // completing it.
    ASSERT_LT(Line().size(), welcome.size());
    Press();
    EXPECT_EQ(Line(), welcome);
    Press();
    EXPECT_NE(Line(), welcome);
}

TEST_F(Tutorial, PlaysEachKindOfStepInTurn) {
    // The four children of Steps cover a fade, a movement, a scaling and a wait for tagged
    // objects, in that order.
    const Template tutorial("EveryStep", R"(
        <TutorialController>
          <Image name="Veil"><With.FadeEffect/></Image>
          <Image name="Hand" size="100"/>
          <Image name="Ring" size="100" active="false"/>
          <Node name="Goal" tag="Goal" active="false"/>
          <Node name="Steps">
            <TutorialFadeEffect target="Veil" fadeIn="true"/>
            <TutorialMovement target="Hand" to="200 0"/>
            <TutorialScaleDown target="Ring"/>
            <TutorialDestroyTagObjects show="Goal" untilGone="Goal"/>
          </Node>
        </TutorialController>)");
    _root = tutorial.Instantiate(&Managers::UI().Root());
    RunSeconds(0.5f);
    // Halfway through a fade of about a second.
    EXPECT_NEAR(Part("Veil").Get<Image>()->GetColor().A, 0.5, 0.05);
    RunSeconds(0.75f);
    // At 1.25 seconds the fade is over and the hand is about halfway to 200, while the ring's step
    // has not begun.
    EXPECT_NEAR(RectTransform::Of(Part("Hand")).Offset().x, 100, 20);
    EXPECT_FALSE(Part("Ring").IsActive());
    RunSeconds(3);
    // The ring has shrunk from 100 to 70, and the last step now holds the tutorial open for as
    // long as the goal it showed is active.
    EXPECT_NEAR(RectTransform::Of(Part("Ring")).Size().x, 70, 1);
    EXPECT_TRUE(IsOpen());
    Part("Goal").SetActive(false);
    RunFrame();
    EXPECT_FALSE(IsOpen());
    EXPECT_THAT(Errors, testing::IsEmpty());
}

TEST_F(Tutorial, AWalkEndsOnlyAtItsOwnMarker) {
    // The walker's layer has to be allowed to touch the markers' layer, or the trigger would not
    // meet the flag.
    World::Get<PhysicsWorld>().LetTouch("Walker", {"Marker"});
    // Stone shares the flag's layer and overlaps the walker from the start, while the flag's
    // collider lies 9 units away. A step that ended at any marker would end at once.
    const Template tutorial("Errand", R"(
        <TutorialController>
          <Node name="Stone"><With.CircleCollider layer="Marker" radius="1"/></Node>
          <Node name="Flag" active="false"><With.CircleCollider layer="Marker" radius="1" offset="9 0"/></Node>
          <Node name="Steps">
            <TutorialTrigger name="Walk" target="Flag">
              <With.CircleCollider layer="Walker" trigger="true" radius="1"/>
            </TutorialTrigger>
          </Node>
        </TutorialController>)");
    _root = tutorial.Instantiate(&Managers::UI().Root());
    RunSeconds(0.2f);
    EXPECT_TRUE(Part("Flag").IsActive());
    // The offset belongs to the collider, so the flag's node position would miss the spot; its
    // collider's centre is the place to reach.
    Part("Walk").SetPosition(Part("Flag").Get<CircleCollider>()->Center());
    RunSeconds(0.2f);
    EXPECT_FALSE(IsOpen());
    EXPECT_THAT(Errors, testing::IsEmpty());
}

TEST_F(Tutorial, TheIntroTypesItsLineAndGoesOnToTheNextScene) {
    const Template intro("Intro", R"(
        <TutorialSample sound="PopupOpen_Reward" nextScene="TitleScene">
          <Image name="Fade"><With.FadeEffect/></Image>
          <Label name="NameText" active="false"/>
          <Label name="LineText" active="false"/>
          <Image name="Arrow" active="false"/>
        </TutorialSample>)");
    _root = intro.Instantiate(&Managers::UI().Root());
    // Long enough for typing to have begun but not finished: two characters of the line are out.
    RunSeconds(1.8f);
    EXPECT_EQ(_root->Require<Label>("LineText").Text(), "모두");
    // Leaves time for the rest of the line and the change to the scene named in nextScene.
    RunSeconds(9);
    EXPECT_EQ(World::Get<SceneLoader>().ActiveScene(), "TitleScene");
    EXPECT_THAT(Errors, testing::IsEmpty());
}

} // namespace
