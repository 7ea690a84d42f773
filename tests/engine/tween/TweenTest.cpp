/*
 * Steps a world by hand and checks how tweens ease, pause, end and complete. Tweens passed through
 * Counted add to one shared counter, so a test sees both where the target got to and whether the
 * tween finished or was cut off. The fixture gives each test a fresh world, node and counter.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include "engine/scene/World.h"

namespace qm {
namespace {

class TweenTest : public testing::Test {
 protected:
  Tween Counted(Tween tween) {
    return tween.OnComplete(&node, [this] { ++completions; });
  }

  World world;
  Node& node = Node::Create("node");
  int completions = 0;
};

// After 1 s, half of the run is over, and easing out has covered 1 - 0.5 * 0.5 = 0.75 of the way:
// 4 + 0.75 * 8 = 10. A start from 0, where the node was when the tween was made, would give 9.
TEST_F(TweenTest, EasesOutFromWhereTheTargetIsAfterTheDelayAlsoWhileHidden) {
  Counted(Tween::Move(node, {12, 0}, 1).SetDelay(0.5f));
  node.SetPosition({4, 0});
  node.Hide();
  world.StepFor(1);
  EXPECT_NEAR(node.Position().x, 10, 0.01);
  world.StepFor(1);
  EXPECT_EQ(node.Position().x, 12);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, PausesAndIsKilledByItsTarget) {
  Counted(Tween::Move(node, {1, 0}, 1));
  Tween::Pause(node);
  world.StepFor(2);
  EXPECT_TRUE(Tween::IsTweening(node));
  EXPECT_EQ(node.Position().x, 0);
  Tween::Resume(node);
  world.StepFor(0.5f);
  Tween::Kill(node);
  world.StepFor(2);
  EXPECT_NEAR(node.Position().x, 0.75, 0.01);
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, EndsWithItsTarget) {
  Node& other = Node::Create("other");
  const Tween tween = Counted(Tween::Scale(other, 2, 1));
  other.Destroy();
  world.StepFor(2);
  EXPECT_FALSE(tween.IsRunning());
  EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, AtTimeScaleZeroOnlyRealTimeAndZeroLengthTweensComplete) {
  Time::SetScale(0);
  const Tween frozen = Tween::Scale(node, 2, 0.1f);
  Counted(Tween::Move(node, {3, 0}, 0));
  // There and back takes 0.4 s of real time, so the node ends at 0, and the two loops count as one
  // completion.
  Counted(Tween::Rotate(node, 90, 0.2f).SetLoops(2, LoopType::Yoyo).SetRealTime());
  world.StepFor(1);
  EXPECT_TRUE(frozen.IsRunning());
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(node.Position().x, 3);
  EXPECT_EQ(node.LocalRotation(), 0);
}

TEST_F(TweenTest, AShakeJoltsAsOftenAsItsVibratoSaysFadingOutAndEndsWhereItBegan) {
  node.SetLocalPosition({5, 5});
  Tween::Shake(node, 100, 1.1f, {.vibrato = 10, .randomness = 0, .isSnapping = true});
  std::vector<Vec2> jolts;
  for (int step = 1; step <= 10; ++step) {
    world.StepFor(0.1f);
    jolts.push_back(node.LocalPosition() - Vec2(5, 5));
  }
  for (int jolt = 0; jolt < 10; ++jolt) {
    SCOPED_TRACE(jolt);
    // The jolts fade by a tenth each: 100, 90, down to 10. Snapping to whole units shifts their
    // length a little, hence the tolerance.
    EXPECT_NEAR(Length(jolts[jolt]), 100.f * (10 - jolt) / 10, 1.5f);
    EXPECT_EQ(jolts[jolt].x, std::round(jolts[jolt].x));
    // Without randomness each jolt goes straight back the way the last one came.
    if (jolt > 0) EXPECT_LT(Dot(jolts[jolt], jolts[jolt - 1]), 0);
  }
  world.StepFor(0.2f);
  EXPECT_EQ(node.LocalPosition(), Vec2(5, 5));
}

}  // namespace
}  // namespace qm
