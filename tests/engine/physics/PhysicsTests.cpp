/*
 * Steps a small physics world and compares positions and the exact list of contact events. Circles
 * and boxes are placed by hand, a Recorder writes down what its node is told, and Step returns
 * those lines and empties the list. Handlers that destroy or reuse nodes in the middle of an event
 * are covered too, as are the area queries.
 */
#include "engine/core/Clock.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactHandler.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/World.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Recorder : Component, ContactHandler {
    void OnTriggerEnter(Collider& other) override { Note("enter ", other); }
    void OnTriggerExit(Collider& other) override { Note("exit ", other); }
    void OnContactBegin(Collider& other) override { Note("begin ", other); }
    void OnContactEnd(Collider& other) override { Note("end ", other); }

    void Note(const std::string& what, Collider& other) {
        Heard->push_back(what + other.GetNode().Name());
        // The action is moved out before it is called, so it runs one time only and stays alive
        // even if it destroys this recorder. The line above comes first because the action may
        // also destroy the other node.
        if (auto action = std::exchange(Once, {}))
            action(other);
    }

    std::vector<std::string>* Heard = nullptr;
    std::function<void(Collider&)> Once;
};

class Physics : public testing::Test {
protected:
    // Layers touch only when paired here. Ghost is in no pair and passes through walls, and Wall
    // with Sensor is left unpaired on purpose for the trigger test.
    Physics() {
        physics.LetTouch("Ball", {"Ball", "Wall", "Sensor"});
        physics.LetTouch("Sensor", {"Sensor"});
    }

    // Without a type the node gets a collider but no body. Everything on the Sensor layer is a
    // trigger; each circle has radius 0.5 before scaling.
    static Node& Circle(std::string name, Vec2 position, std::string layer, std::optional<Body::Type> type,
                        Node* parent = nullptr) {
        Node& node = Node::Create(std::move(name), parent);
        node.LocalPosition = position;
        if (type)
            node.Add<Body>(*type);
        node.Add<CircleCollider>(0.5f, layer, layer == "Sensor");
        return node;
    }

    Recorder& Listen(Node& node) {
        Recorder& recorder = node.Add<Recorder>();
        recorder.Heard = &heard;
        return recorder;
    }

    // Each frame lasts exactly one physics step, so count is also the number of steps.
    std::vector<std::string> Step(int count = 1) {
        for (int i = 0; i < count; ++i)
            world.RunFrame(Clock::PHYSICS_STEP);
        return std::exchange(heard, {});
    }

    static std::string Names(const std::vector<Collider*>& colliders) {
        std::string names;
        for (const Collider* collider : colliders)
            names += collider->GetNode().Name();
        return names;
    }

    // Declared before world so that it outlives the recorders, which hold a pointer to it.
    std::vector<std::string> heard;
    World world;
    PhysicsWorld& physics = World::Get<PhysicsWorld>();
};

TEST_F(Physics, BodiesFollowVelocityMovesAndCode) {
    Node& ball = Circle("ball", {0, 0}, "Ball", Body::Type::Dynamic);
    Body& body = *ball.Get<Body>();
    body.Velocity = {10, 0};
    body.AngularVelocity = 100;
    Step(5);
    // Five steps of 0.02 seconds at speed 10 give 1 unit, and at 100 degrees a second 10 degrees.
    EXPECT_NEAR(ball.Position().x, 1, 1e-4);
    EXPECT_NEAR(ball.Rotation(), 10, 1e-3);

    ball.SetPosition({50, 0});
    body.MovePosition({50, 1});
    Step(2);
    // The first step carries out the move to y = 1 in place of the velocity; the second goes on at
    // speed 10 and adds 0.2 to x.
    EXPECT_NEAR(Distance(ball.Position(), {50.2f, 1}), 0, 1e-3);

    // A quarter of a step moves no body, but the picture is drawn a quarter of the way from 50 to
    // 50.2, so drawing trails the simulation by up to a step.
    world.RunFrame(Clock::PHYSICS_STEP / 4);
    EXPECT_NEAR(ball.DrawTransform().Origin.x, 50.05f, 1e-3);

    body.SetSimulated(false);
    Step(5);
    EXPECT_NEAR(ball.Position().x, 50.2f, 1e-3);
}

TEST_F(Physics, SolidsBlockByLayerAndScale) {
    Node& wall = Node::Create("wall");
    wall.LocalPosition = {5, 0};
    wall.Add<BoxCollider>(Vec2(2, 20), "Wall");
    Node& ball = Circle("ball", {0, 0}, "Ball", Body::Type::Dynamic);
    Node& ghost = Circle("ghost", {0, 0}, "Ghost", Body::Type::Dynamic);
    Listen(ball);
    ball.Get<Body>()->Velocity = ghost.Get<Body>()->Velocity = {5, 0};
    EXPECT_THAT(Step(100), ElementsAre("begin wall"));
    // The wall's near face is at 5 - 1 = 4, and the ball's radius keeps its centre at 3.5. The
    // ghost covers about 10 units meanwhile.
    EXPECT_NEAR(ball.Position().x, 3.5f, 0.05f);
    EXPECT_GT(ghost.Position().x, 9);

    // The radius grows to 1.5, so the ball is pushed back to 2.5. The contact lasts throughout,
    // hence no new end or begin.
    ball.LocalScale = Vec2(3);
    EXPECT_THAT(Step(50), IsEmpty());
    EXPECT_NEAR(ball.Position().x, 2.5f, 0.05f);

    // The velocity is not set again, so it must have survived the time at the wall to carry the
    // ball through now. The change to a trigger reports no end of the old contact.
    ball.Get<Collider>()->SetTrigger(true);
    EXPECT_THAT(Step(100), ElementsAre("enter wall", "exit wall"));
}

TEST_F(Physics, ATriggerOnAChildSeesEveryKindOfCollider) {
    Node& arm = Node::Create("arm");
    Listen(arm);
    Circle("hand", {10, 0}, "Sensor", {}, &arm);
    Circle("kinematic", {-0.9f, 10}, "Ball", Body::Type::Kinematic);
    Circle("bodiless", {0.9f, 10}, "Ball", {});
    Circle("sensor", {0, 10.9f}, "Sensor", {});
    Circle("unpaired", {0, 10}, "Wall", {});
    EXPECT_THAT(Step(), IsEmpty());
    // Turning the arm swings the hand from (10, 0) to (0, 10). The three neighbours are 0.9 away,
    // inside the two radii of 0.5, and the events reach the recorder on the parent.
    arm.LocalRotation = 90;
    EXPECT_THAT(Step(3), ElementsAre("enter kinematic", "enter bodiless", "enter sensor"));
    // A body taken out of the simulation must be reported as leaving although nothing moved.
    world.FindNode("kinematic")->Get<Body>()->SetSimulated(false);
    EXPECT_THAT(Step(), ElementsAre("exit kinematic"));
    arm.LocalRotation = 0;
    EXPECT_THAT(Step(), ElementsAre("exit bodiless", "exit sensor"));
}

TEST_F(Physics, HandlersMayDestroyAndPool) {
    Node& first = Circle("first", {-0.6f, 0}, "Ball", Body::Type::Dynamic);
    Node& second = Circle("second", {0.6f, 0}, "Ball", Body::Type::Dynamic);
    Node& shot = Circle("shot", {0, 0}, "Sensor", Body::Type::Kinematic);
    Recorder& recorder = Listen(shot);
    // The shot touches both balls, but after the first event it is switched off and on and sent
    // away. The event for the second ball is then out of date and must not arrive.
    recorder.Once = [&](Collider&) {
        shot.SetActive(false);
        shot.SetActive(true);
        shot.SetPosition({0, 20});
    };
    EXPECT_THAT(Step(2), ElementsAre("enter first"));

    shot.SetPosition({0, 0});
    EXPECT_THAT(Step(), ElementsAre("enter first", "enter second"));
    second.SetActive(false);
    second.SetActive(true);
    // The ball is destroyed during the exit of the other, and its own exit is not reported to the
    // shot.
    recorder.Once = [&](Collider&) { first.Destroy(); };
    EXPECT_THAT(Step(2), ElementsAre("exit second", "enter second"));
    // Three moving nodes and three bodies, in spite of all the switching off and on: bodies are
    // reused.
    EXPECT_EQ(physics.BodiesCreated(), 3u);

    Circle("wall", {1.2f, 0}, "Wall", {});
    // The handler destroys its own node, the other party and a bystander while the step is still
    // reporting.
    Listen(second).Once = [&](Collider& wall) {
        second.Destroy();
        wall.GetNode().Destroy();
        shot.Destroy();
    };
    EXPECT_THAT(Step(3), ElementsAre("begin wall"));
}

TEST_F(Physics, QueriesFindByAreaAndLayer) {
    Circle("c", {8, 8}, "Ball", Body::Type::Dynamic);
    Circle("b", {4, 4}, "Sensor", {});
    Circle("a", {0, 0}, "Ball", {});
    Circle("x", {8, 0}, "Ball", {});
    // Both circles are 2.83 from the centre, so with their radius they are reached from 2.33 on:
    // 2.4 finds them, 2.3 does not. Overlaps come in the order of creation, b before a.
    EXPECT_EQ(Names(physics.OverlapCircle({2, 2}, 2.4f)), "ba");
    EXPECT_EQ(Names(physics.OverlapCircle({2, 2}, 2.3f)), "");
    EXPECT_EQ(Names(physics.OverlapBox({4, 4}, {20, 1}, -45)), "bx");
    // Casts list the nearest first, whatever the order of creation.
    EXPECT_EQ(Names(physics.BoxCast({0, 0}, {1, 1}, {1, 1}, 11)), "abc");
    EXPECT_EQ(Names(physics.BoxCast({0, 0}, {1, 1}, {1, 1}, 11, physics.Layers({"Ball"}))), "ac");
    // The far circle is 13 away and is touched after 13 - 1 - 0.5 = 11.5, which lies between the
    // two lengths tried.
    EXPECT_EQ(Names(physics.CircleCast({8, -5}, 1, {0, 1}, 12)), "xc");
    EXPECT_EQ(Names(physics.CircleCast({8, -5}, 1, {0, 1}, 11)), "x");
}

} // namespace
