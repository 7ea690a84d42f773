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
  Counted(Tween::Rotate(node, 90, 0.2f).SetLoops(2, LoopType::Yoyo).SetRealTime());
  world.StepFor(1);
  EXPECT_TRUE(frozen.IsRunning());
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(node.Position().x, 3);
  EXPECT_EQ(node.LocalRotation(), 0);
}

}  // namespace
}  // namespace qm
