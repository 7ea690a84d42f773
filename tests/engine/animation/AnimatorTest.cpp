#include "engine/animation/Animator.h"

#include <gmock/gmock.h>

#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"

namespace qm {
namespace {

class AnimatorTest : public testing::Test {
 protected:
  static Animator& Make(const std::string& attributes) {
    return Prefab::Define("Animated", "<node component='Animator' clips='common' " + attributes + "/>")
        .Instantiate<Animator>();
  }

  World world;
};

TEST_F(AnimatorTest, MovesTheNodeFromWhereverItIsPut) {
  const Animator& animator = Make("clip='bob' position='5 100'");
  Node& node = animator.GetNode();
  world.StepFor(0.8f);
  EXPECT_NEAR(node.Position().y, 112, 0.1f);
  node.SetPosition(node.Position() + Vec2(0, 50));
  world.StepFor(0.8f);
  EXPECT_NEAR(node.Position().y, 150, 0.1f);
  EXPECT_EQ(node.Position().x, 5);
}

TEST_F(AnimatorTest, ShowsTheFirstFrameAtOnceAndTheLastBeforeItCompletes) {
  Animator& animator = Make("clip='pop' realTime='true'");
  Time::SetScale(0);
  std::vector<float> scales{animator.GetNode().LocalScale().x};
  animator.onComplete.Connect(&animator,
                              [&](const std::string&) { scales.push_back(animator.GetNode().LocalScale().x); });
  world.StepFor(1);
  animator.Hide();
  animator.Show();
  scales.push_back(animator.GetNode().LocalScale().x);
  EXPECT_THAT(scales, testing::ElementsAre(0.3f, 1, 0.3f));
}

}  // namespace
}  // namespace qm
