/*
 * Runs small scenes frame by frame and compares what their components wrote down. Hooks and
 * coroutines append words to one Journal reached through the World, and TakeNotes hands them over
 * and empties it, so each check covers what happened since the last one. Expected failures are
 * gathered by an ErrorLines that has to exist before the failing step. The fixture puts one Actor
 * into a new World, and its coroutines are the material for the tests on waiting, hiding and
 * destroying.
 */
#include "engine/Frames.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Clock.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/Template.h"

#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Journal : System {
    std::string Text;
};

void Note(const std::string& word) {
    World::Get<Journal>().Text += word + " ";
}

std::string TakeNotes() {
    return std::exchange(World::Get<Journal>().Text, {});
}

// Writes the node's name and the hook, as in "B.show". Registration lets a template create it by
// its tag.
class Witness : public Component {
    void Tell(const char* hook) { Note(GetNode().Name() + "." + hook); }
    void OnCreate() override { Tell("create"); }
    void OnShow() override { Tell("show"); }
    void OnStart() override { Tell("start"); }
    void OnFrame() override { Tell("frame"); }
    void OnHide() override { Tell("hide"); }
    void OnDestroy() override { Tell("destroy"); }
};
REGISTER_COMPONENT(Witness);

struct Actor : Component {
    // Both parameters are taken by value because the coroutine frame then owns them; a reference
    // to a caller's temporary would dangle after the first wait.
    Routine CoNoteAfter(Wait wait, std::string word) {
        co_await wait;
        Note(word);
    }

    Routine CoTwoSteps() {
        Note("first");
        auto step = CoNoteAfter(Wait::Seconds(1), "inner");
        co_await step;
        Note("outer");
    }

    // The name is read after Destroy but before the next wait, so the node must still be readable
    // within the same step. The second wait must not come back, or "never" would reach the
    // journal.
    Routine CoDestroySelf() {
        co_await Wait::Frame();
        GetNode().Destroy();
        Note(GetNode().Name());
        co_await Wait::Frame();
        Note("never");
    }

    Routine CoThrow() {
        co_await Wait::Frame();
        Handle<Node>()->Destroy();
    }

    Routine CoAwait(Task<int> request) {
        const int answer = co_await request;
        Note(std::to_string(answer));
    }

    // Keeps a reference to the label across the wait, so it relies on the owner's nodes staying
    // readable until the task ends, even when the scene is destroyed meanwhile.
    Task<> Buy(Task<int> request) {
        Node& label = GetNode().Require("Label");
        const int answer = co_await request;
        label.SetName(std::to_string(answer));
        Node::Create("Row", &label).Add<Actor>();
        Note(label.Name());
    }

    void Hear(int value) { Note(std::to_string(value)); }
};

struct Scene : testing::Test {
    // Members are built in order and destroyed in reverse, so the World is there before the Actor
    // is created and outlasts the reference to it.
    World TheWorld;
    Actor& TheActor = Node::Create("Actor").Add<Actor>();
};

} // namespace

TEST_F(Scene, HooksRunInOrderAndOnlyWhileShown) {
    Node& root =
        *Template("A", "<Witness><Witness name='B'/><Witness name='C' active='false'/></Witness>").Instantiate();
    // The child is created before its parent but shown after it. C is inactive and writes nothing
    // at all.
    EXPECT_EQ(TakeNotes(), "B.create A.create A.show B.show ");
    RunFrame();
    // Start waits for the first frame, and both starts come before either frame hook.
    EXPECT_EQ(TakeNotes(), "A.start B.start A.frame B.frame ");

    const Handle<Node> child = root.Find("B");
    child->SetActive(false);
    RunFrame();
    root.Destroy();
    RunFrame();
    // B is hidden at once and gets no frame. Its destruction brings no second hide, while A, still
    // shown, is hidden first.
    EXPECT_EQ(TakeNotes(), "B.hide A.frame A.hide A.destroy B.destroy ");
    // A node created later must not make the old handle valid again.
    Node::Create("TakesTheFreedSlot");
    EXPECT_FALSE(child);
}

TEST_F(Scene, AComponentThatFailsToSetItselfUpStaysOff) {
    struct Needy : Witness {
        // No "Part" exists, so Require fails inside OnCreate. The show, start and frame hooks
        // inherited from Witness would write to the journal if they still ran.
        void OnCreate() override { GetNode().Require("Part"); }
    };
    const ErrorLines errors;
    Needy& needy = Node::Create("Needy").Add<Needy>();
    RunFrame();
    EXPECT_EQ(TakeNotes(), "");
    EXPECT_FALSE(needy.IsLive());
    EXPECT_THAT(errors, ElementsAre(HasSubstr("Part")));
}

TEST_F(Scene, AFaultyTemplateGivesOneLineWithItsPlace) {
    // An unknown tag, a value that is no number and a misspelt attribute each stand after the line
    // break, hence "Broken:2".
    for (const char* xml :
         {"<Node>\n<Nonsense/></Node>", "<Node>\n<Node scale='big'/></Node>", "<Node>\n<Node scael='2'/></Node>"}) {
        const ErrorLines errors;
        EXPECT_EQ(Template("Broken", xml).Instantiate(), nullptr);
        EXPECT_THAT(errors, ElementsAre(HasSubstr("Broken:2")));
        // The one root is the fixture's Actor, so the outer node that was already read must not
        // stay behind.
        EXPECT_EQ(TheWorld.Roots().size(), 1u);
    }
}

TEST_F(Scene, ReparentingCanKeepThePlaceInTheWorld) {
    Node& parent = Node::Create("Parent");
    parent.LocalPosition = {10, 0};
    parent.LocalRotation = 90;
    parent.LocalScale = Vec2(2);
    Node& node = TheActor.GetNode();
    node.LocalPosition = {10, 4};
    node.SetParent(&parent, true);
    // The node is (0, 4) from the parent. Undoing the turn of 90 degrees gives (4, 0), and halving
    // for the scale gives (2, 0).
    EXPECT_LT(Distance(node.LocalPosition, {2, 0}), 1e-5f);
    EXPECT_EQ(node.WorldScale(), Vec2(1));
}

TEST_F(Scene, ALoadCanBeHeldBackAndSparesPersistentNodes) {
    World::Get<AssetStore>().AddBytes({.key = "Next", .type = "template"}, "<Node/>");
    Node::Create("Kept").IsPersistent = true;
    // With false the load stops at READY and leaves the old scene standing until AllowActivation
    // is set.
    const auto load = World::Get<SceneLoader>().Load("Next", false);
    RunSeconds(1);
    EXPECT_EQ(load->Progress, SceneLoad::READY);
    EXPECT_TRUE(TheWorld.FindNode("Actor"));

    load->AllowActivation = true;
    RunFrame();
    EXPECT_TRUE(load->IsDone && TheWorld.FindNode("Next") && TheWorld.FindNode("Kept"));
    EXPECT_FALSE(TheWorld.FindNode("Actor"));
}

TEST_F(Scene, RoutinesWaitForTheirOwnKindOfTime) {
    TheActor.StartRoutine(TheActor.CoTwoSteps());
    TheActor.StartRoutine(TheActor.CoNoteAfter(Wait::PhysicsStep(), "step"));
    TheActor.StartRoutine(TheActor.CoNoteAfter(Wait::RealSeconds(2), "real"));
    Clock::SetTimeScale(0);
    RunSeconds(2);
    // At time scale 0 the physics step and the scaled second stand still, while two real seconds
    // pass.
    EXPECT_EQ(TakeNotes(), "first real ");

    Clock::SetTimeScale(1);
    // 59 frames of a sixtieth leave the scaled second one frame short. The next frame ends the
    // inner routine and resumes the outer one in the same frame.
    RunSeconds(59.f / 60);
    EXPECT_EQ(TakeNotes(), "step ");
    RunFrame();
    EXPECT_EQ(TakeNotes(), "inner outer ");
}

TEST_F(Scene, HidingStopsRoutinesForGood) {
    const TaskSource<int> request;
    TheActor.StartRoutine(TheActor.CoTwoSteps());
    TheActor.StartRoutine(TheActor.CoAwait(request.GetTask()));
    TheActor.GetNode().SetActive(false);
    TheActor.GetNode().SetActive(true);
    // Waits on the same task as the routine that was stopped by hiding. A single "5" shows that
    // showing the node again did not revive the earlier one.
    TheActor.StartRoutine(TheActor.CoAwait(request.GetTask()));
    request.Complete(5);
    RunSeconds(2);
    EXPECT_EQ(TakeNotes(), "first 5 ");
}

TEST_F(Scene, ARoutineMayThrowOrDestroyItsOwnNode) {
    const ErrorLines errors;
    TheActor.StartRoutine(TheActor.CoThrow());
    TheActor.StartRoutine(TheActor.CoDestroySelf());
    RunSeconds(1);
    // The throw ends its own routine with one error line and leaves the other running.
    EXPECT_EQ(TakeNotes(), "Actor ");
    EXPECT_THAT(errors, ElementsAre(HasSubstr("empty Handle<Node>")));
}

TEST_F(Scene, ATaskFinishesAfterItsScreenHasGone) {
    const TaskSource<int> request;
    Node::Create("Label", &TheActor.GetNode());
    const Task<> purchase = TheActor.Buy(request.GetTask());
    TheWorld.DestroyScene();
    RunSeconds(1);
    // Buy resumes after its scene has gone, renames the label and adds a row below it. Neither may
    // turn up as a root of the World.
    request.Complete(42);
    RunFrame();
    EXPECT_TRUE(purchase.IsDone());
    EXPECT_EQ(TakeNotes(), "42 ");
    EXPECT_TRUE(TheWorld.Roots().empty());
}

TEST_F(Scene, AnAbandonedTaskLetsGoOfItsOwner) {
    Node::Create("Label", &TheActor.GetNode());
    // The optional lets the test destroy the source on demand. The task itself is dropped at once,
    // so the pin on the Actor depends on the pending request.
    std::optional<TaskSource<int>> request(std::in_place);
    TheActor.Buy(request->GetTask());
    EXPECT_TRUE(TheActor.IsPinned());
    request.reset();
    EXPECT_FALSE(TheActor.IsPinned());
}

TEST_F(Scene, AnEventHoldsAMethodOnceAndForgetsDeadOwners) {
    Event<int> event;
    Actor& other = Node::Create("Other").Add<Actor>();
    event.Subscribe(&TheActor, &Actor::Hear);
    event.Subscribe(&TheActor, &Actor::Hear);
    // Runs before the last subscriber and destroys its owner in the middle of the raise. A second
    // "1" would mean that either the repeated method or the dead owner was called.
    event.Subscribe(&TheActor, [&](int) { other.GetNode().Destroy(); });
    event.Subscribe(&other, &Actor::Hear);
    event.Raise(1);
    EXPECT_EQ(TakeNotes(), "1 ");
}
