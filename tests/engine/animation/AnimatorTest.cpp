/*
 * Checks that Animator plays clips relative to its node, shows the right frame at the moments
 * others can observe it, and that NodeClip accepts or refuses keys by their times. The animator
 * tests build a node from a prefab and step a World by hand, while the clip test writes its own
 * files and reads them through an asset overlay.
 */
#include "engine/animation/Animator.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/animation/NodeClip.h"
#include "engine/core/Assets.h"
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
  // The clip adds an offset to the node's own position. At 0.8 seconds that offset is 12 above
  // 100. After the move by 50 it returns to zero, leaving 150 rather than jumping back to 100.
  node.SetPosition(node.Position() + Vec2(0, 50));
  world.StepFor(0.8f);
  EXPECT_NEAR(node.Position().y, 150, 0.1f);
  EXPECT_EQ(node.Position().x, 5);
}

TEST_F(AnimatorTest, ShowsTheFirstFrameAtOnceAndTheLastBeforeItCompletes) {
  Animator& animator = Make("clip='pop' realTime='true'");
  // Stopping game time shows that a clip in real time still runs to its end.
  Time::SetScale(0);
  // Read before any step, so the first frame must be applied when the node is made. The same holds
  // after Show() further down.
  std::vector<float> scales{animator.GetNode().LocalScale().x};
  animator.onComplete.Connect(&animator,
                              [&](const std::string&) { scales.push_back(animator.GetNode().LocalScale().x); });
  world.StepFor(1);
  animator.Hide();
  animator.Show();
  scales.push_back(animator.GetNode().LocalScale().x);
  EXPECT_THAT(scales, testing::ElementsAre(0.3f, 1, 0.3f));
}

TEST(NodeClipTest, KeysAtOneTimeFollowOneAnotherAndEarlierOnesDoNot) {
  // The process id keeps test runs that go on side by side out of each other's files.
  const auto folder = std::filesystem::temp_directory_path() / ("quillmoor-clips-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder / "Animations");
  const auto write = [&](const std::string& name, const std::string& keys) {
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before it is loaded.
    std::ofstream(folder / "Animations" / (name + ".xml"))
        << "<clips><clip name='c' length='1'><track x='" << keys << "'/></clip></clips>";
  };
  write("steady", "0 1, 0.5 2, 0.5 3, 1 4");
  write("backwards", "0 1, 0.5 2, 0.4 3");
  // A shared_ptr calls its deleter even for a null pointer, so the folder is removed on leaving
  // the test, however it ends.
  const std::shared_ptr<void> cleanUp(nullptr, [&](void*) { std::filesystem::remove_all(folder); });
  Assets::AddOverlay(folder);
  EXPECT_EQ(NodeClip::LoadAll("steady").front().tracks.front().keys.size(), 4);
  EXPECT_THAT([] { NodeClip::LoadAll("backwards"); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("keys must follow one another in time")));
}

}  // namespace
}  // namespace qm
