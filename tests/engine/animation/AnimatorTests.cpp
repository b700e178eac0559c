/*
 * Drives an Animator through a small chest whose first clip opens the lid in one second and then
 * hands over to a looping clip. The tests advance the world by whole frames and read the lid's
 * angle, the state and the events raised on the way.
 */
#include "engine/Frames.h"
#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "engine/scene/Template.h"

#include <gtest/gtest.h>

namespace {

constexpr const char* CHEST = R"(
<Animator unscaled="true">
  <clip name="Open" next="Idle">
    <track node="Lid"><key t="0" rotation="0"/><key t="1" rotation="90" ease="Linear"/></track>
    <event t="1" name="opened "/>
  </clip>
  <clip name="Idle" loop="true" length="1"><event t="0.5" name="glint "/></clip>
  <Node name="Lid"/>
</Animator>)";

struct Animation : testing::Test {
    World TheWorld;
    // Declared after TheWorld because members are built in order and the nodes need a world to
    // live in.
    Node& Chest = *Template("Chest", CHEST).Instantiate();
    Animator& Player = *Chest.Get<Animator>();
};

} // namespace

TEST_F(Animation, ClipsFollowOneAnotherAndRaiseEachEventOncePerRound) {
    std::string events;
    Player.OnEvent.Subscribe(nullptr, [&](std::string_view name) { events += name; });
    // The animator is marked unscaled, so it must keep running with game time stopped.
    Clock::SetTimeScale(0);
    RunSeconds(0.5f);
    EXPECT_NEAR(Chest.Require("Lid").LocalRotation, 45, 0.01f);
    RunSeconds(2.7f);
    // After 3.2 seconds in all, Open has ended at 1 and Idle has glinted at 1.5 and 2.5; the next
    // glint would come at 3.5.
    EXPECT_EQ(events, "opened glint glint ");
    EXPECT_EQ(Chest.Require("Lid").LocalRotation, 90);

    // Switching the node off and on starts again from the first clip and puts the lid back at
    // once, with no frame in between.
    Chest.SetActive(false);
    Chest.SetActive(true);
    EXPECT_EQ(Player.State(), "Open");
    EXPECT_EQ(Chest.Require("Lid").LocalRotation, 0);
}

TEST_F(Animation, AnEventMayDestroyItsAnimator) {
    // The handle turns false once the node is gone, where a plain reference would dangle.
    const Handle<Node> chest = &Chest;
    Player.OnEvent.Subscribe(nullptr, [&](std::string_view) { chest->Destroy(); });
    RunSeconds(2);
    EXPECT_FALSE(chest);
}
