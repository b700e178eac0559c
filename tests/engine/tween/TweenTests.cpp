/*
 * Plays tweens in a World whose time moves when a test runs frames, and compares the target's
 * transform at chosen moments. Callbacks are counted, or fail the test where none may come.
 */
#include "engine/Frames.h"
#include "engine/core/Clock.h"
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

namespace {

struct Tweens : testing::Test {
    World TheWorld;
    Node& Target = Node::Create("Target");
};

} // namespace

TEST(Eases, EveryCurveIsContinuousFromZeroToOne) {
    // Step jumps by design and is left out. For the others a thousandth of the way may change the
    // value by at most 0.04.
    for (Ease ease : EnumValues<Ease>())
        for (int i = 0; i < 1000 && ease != Ease::Step; ++i)
            ASSERT_NEAR(Eased(ease, i / 1000.f), Eased(ease, (i + 1) / 1000.f), 0.04f) << EnumName(ease) << " " << i;
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
}

TEST_F(Tweens, OnlyUnscaledOnesPlayWhileTheGameStandsStill) {
    Tween::Scale(Target, Vec2(2), 0.1f).SetUnscaled();
    Tween::Rotate(Target, 720, 0.1f);
    Clock::SetTimeScale(0);
    RunSeconds(0.1f);
    EXPECT_EQ(Target.LocalScale, Vec2(2));
    EXPECT_EQ(Target.LocalRotation, 0);
}

TEST_F(Tweens, ASequenceStartsEachStepWhereTheLastOneEnded) {
    int calls = 0;
    Tween::Sequence(Target)
        .Append(Tween::MoveLocal(Target, {10, 0}, 1))
        .Join(Tween::Rotate(Target, 90, 0.5f))
        .AppendInterval(1)
        .AppendCallback([&] { ++calls; })
        .Append(Tween::MoveLocal(Target, {10, 10}, 1).SetEase(Ease::Linear))
        .SetLoops(2);
    // One round takes 3 seconds: the move with the turn beside it, the pause, the callback at 2,
    // then the second move. At 2.5 that linear move is halfway, at (10, 5).
    RunSeconds(1.9f);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(Target.LocalRotation, 90);
    RunSeconds(0.6f);
    EXPECT_LT(Distance(Target.LocalPosition, {10, 5}), 0.01f);
    RunSeconds(10);
    EXPECT_EQ(calls, 2);
}

TEST_F(Tweens, AShakePutsTheNodeBack) {
    Tween::Shake(Target, 0.2f, 1);
    RunSeconds(0.05f);
    EXPECT_GT(Length(Target.LocalPosition), 0.1f);
    RunSeconds(0.2f);
    EXPECT_LT(Length(Target.LocalPosition), 1e-4f);
}

TEST_F(Tweens, NothingRunsAfterAKillOrTheTargetsEnd) {
    const auto never = [] { ADD_FAILURE(); };
    Node& child = Node::Create("Child", &Target);
    Tween::Scale(child, Vec2(0), 0.1f).OnComplete(never);
    // Killing the parent's tree must reach the child's tween without counting as its completion.
    Tween::KillTree(Target);

    // The first callback destroys the target, which must cut off the rest of its own sequence and
    // end the child's turn halfway.
    Tween::Sequence(Target).AppendInterval(0.5f).AppendCallback([&] { Target.Destroy(); }).AppendCallback(never);
    const Tween turn = Tween::Rotate(child, 90, 1).OnComplete(never);
    RunSeconds(2);
    EXPECT_FALSE(turn.IsActive());
}
