/*
 * Checks when Skeleton reports events and completions, above all when listeners change the clip,
 * the speed or the visibility in the middle of a report. The fixture writes both signals into one
 * log, which makes their order visible: an event appears by its name and a completion with " done"
 * after it. Tests choose speeds high enough for much of a clip to fall into one step, where these
 * orders are hardest to keep.
 */
#include "engine/animation/Skeleton.h"

#include <gmock/gmock.h>

#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class SkeletonTest : public testing::Test {
 protected:
  // These listeners are connected before those of the tests, so a report is logged before a test's
  // listener reacts to it.
  SkeletonTest() {
    skeleton.onEvent.Connect(&skeleton, [this](const std::string& name) { log.push_back(name); });
    skeleton.onComplete.Connect(&skeleton, [this](const std::string& name) { log.push_back(name + " done"); });
  }

  // Members are built in the order of declaration, so the world exists before the figure is
  // instantiated.
  World world;
  Skeleton& skeleton = Prefab::Define("Swordsman", R"(
    <figure figure="hero-11" clip=""><follow name="blade" bone="weapon" tip="true"/></figure>)")
                           .Instantiate<Skeleton>();
  std::vector<std::string> log;
};

TEST_F(SkeletonTest, ReportsTheEventAndThenTheCompletionOnceAtItsSpeed) {
  const float length = skeleton.ClipLength("attack");
  skeleton.Play("attack", false, 2);
  // At speed 2 this step covers 0.4 of the clip and the next one brings it to 0.6, so the blow
  // falls between the two.
  world.Step(0.2f * length);
  EXPECT_THAT(log, IsEmpty());
  world.Step(0.1f * length);
  EXPECT_THAT(log, ElementsAre("attack"));
  world.StepFor(3);
  EXPECT_THAT(log, ElementsAre("attack", "attack done"));
  EXPECT_EQ(skeleton.CurrentClip(), "attack");
}

TEST_F(SkeletonTest, ALoopReportsEveryLapEvenWithinOneFrame) {
  // The speed makes 0.1 seconds cover 0.1 * 20 = 2 lengths of the clip, so two full laps fall into
  // a single step.
  skeleton.Play("attack", true, skeleton.ClipLength("attack") * 20);
  world.Step(0.1f);
  EXPECT_THAT(log, ElementsAre("attack", "attack done", "attack", "attack done"));
}

TEST_F(SkeletonTest, AClipReplacedFromItsEventNeverCompletes) {
  skeleton.onEvent.Connect(&skeleton, [this](const std::string& name) {
    if (name == "attack") skeleton.Play("skill_0");
  });
  // The replacement starts inside the event of attack, so "attack done" must be missing even
  // though the speed would soon have finished that clip. The cyclone in the log is the event of
  // skill_0.
  skeleton.Play("attack", false, 100);
  world.StepFor(2);
  EXPECT_THAT(log, ElementsAre("attack", "cyclone", "skill_0 done"));
}

TEST_F(SkeletonTest, AClipCanBeStartedFromACompletion) {
  skeleton.onComplete.Connect(&skeleton, [this](const std::string& name) {
    if (name == "getUp") skeleton.Play("attack");
  });
  skeleton.Play("getUp");
  world.StepFor(3);
  EXPECT_THAT(log, ElementsAre("getUp done", "attack", "attack done"));
}

TEST_F(SkeletonTest, FreezingOrHidingFromAnEventHoldsBackTheRest) {
  // The completion is held back while time stands still. Playing the next clip with its own speed
  // ends the freeze.
  const auto listener = skeleton.onEvent.Connect(&skeleton, [this](const std::string&) { skeleton.SetTimeScale(0); });
  skeleton.Play("attack", false, 100);
  world.StepFor(1);
  EXPECT_THAT(log, ElementsAre("attack"));

  skeleton.onEvent.Disconnect(listener);
  skeleton.onEvent.Connect(&skeleton, [this](const std::string&) { skeleton.Hide(); });
  skeleton.Play("skill_0", false, 100);
  world.StepFor(1);
  EXPECT_THAT(log, ElementsAre("attack", "cyclone"));
  // Hiding delays the completion without dropping it, so it arrives once the figure is shown and
  // time moves on.
  skeleton.Show();
  world.StepFor(1);
  EXPECT_THAT(log, ElementsAre("attack", "cyclone", "skill_0 done"));
}

TEST_F(SkeletonTest, TheBladeIsAheadOfTheFigureWhenTheBlowLands) {
  const Node& blade = *skeleton.GetNode().Find("blade");
  for (const bool isRight : {true, false}) {
    skeleton.SetFacingRight(isRight);
    skeleton.Play("attack");
    // Small steps stop close to the moment of the blow, so the blade is measured there. The log is
    // cleared first, or the entries of the first direction would end the loop at once.
    for (log.clear(); log.empty();) world.Step(0.01f);
    EXPECT_GT(blade.Position().x * (isRight ? 1 : -1), 0.7f * skeleton.Height());
  }
}

TEST_F(SkeletonTest, AnUnknownClipIsReportedAndChangesNothing) {
  skeleton.Play("move", true);
  skeleton.Play("moonwalk");
  // Exactly one report is expected, and the clip that was playing goes on.
  EXPECT_THAT(TakeErrorReports(), ElementsAre(testing::HasSubstr("moonwalk")));
  EXPECT_EQ(skeleton.CurrentClip(), "move");
}

}  // namespace
}  // namespace qm
