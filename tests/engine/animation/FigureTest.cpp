/*
 * Checks the reading of figures and rigs, first with tiny SVG files written on the spot and then
 * with the figures and rigs among the assets. LoadWithClip() places one clip in a one-bone figure,
 * which lets a test state just the line it is about. The later tests go through the real content
 * and ask that each clip can be sampled and placed, so a mistake in an art file shows up here with
 * its name.
 */
#include "engine/animation/Figure.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "engine/animation/Rig.h"
#include "engine/core/Assets.h"
#include "engine/core/Lists.h"

namespace qm {
namespace {

/// Loads a figure of one bone that has the given clip on its second line.
const Figure& LoadWithClip(const std::string& name, std::string_view clip) {
  const auto folder = std::filesystem::temp_directory_path() / ("quillmoor-figure-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder / "Art/Figures");
  std::ofstream(folder / "Art/Figures" / (name + ".svg"))
      << "<svg viewBox='0 0 240 240' data-rig='blob' data-height='1'><g id='torso' data-pivot='120,200'/><metadata>\n"
      << clip << "</metadata></svg>";
  // The folder goes when the function returns or throws, so the figure must not need its file
  // afterwards.
  const std::shared_ptr<void> cleanUp(nullptr, [&](void*) { std::filesystem::remove_all(folder); });
  Assets::AddOverlay(folder);
  return Figure::Load(name);
}

TEST(FigureTest, EventsFallOnTheBeatsOfAnAdoptedMotion) {
  const Figure& figure =
      LoadWithClip("drummer", "<clip name='solo' from='flurry' length='2' events='- hit* ready@0.1'/>");
  const std::vector<float> beats = figure.GetRig().FindMotion("flurry")->Beats();
  using testing::FieldsAre;
  EXPECT_THAT(figure.FindClip("solo")->events,
              testing::ElementsAre(FieldsAre(0.2f, "ready"), FieldsAre(2 * beats[1], "hit"),
                                   FieldsAre(2 * beats[2], "hit"), FieldsAre(2 * beats[3], "hit")));
}

TEST(FigureTest, EventsAtOneTimeKeepTheOrderInWhichTheyAreListed) {
  const Figure& figure =
      LoadWithClip("herald", "<clip name='call' from='slash' events='b@0.5 a@0.2 c@0.5 d@0.2 e@0'/>");
  using testing::FieldsAre;
  const float length = figure.FindClip("call")->length;
  EXPECT_THAT(figure.FindClip("call")->events,
              testing::ElementsAre(FieldsAre(0.f, "e"), FieldsAre(0.2f * length, "a"), FieldsAre(0.2f * length, "d"),
                                   FieldsAre(0.5f * length, "b"), FieldsAre(0.5f * length, "c")));
}

TEST(FigureTest, AFaultNamesFileAndLine) {
  // The first part names the file, so each fault has a figure of its own and its message can be
  // matched to it.
  const std::pair<std::string, std::string> kFaults[] = {
      {"motion", "<clip name='a' from='moonwalk'/>"},
      {"beat", "<clip name='a' from='slash' events='one two'/>"},
      {"attribute", "<clip name='a' from='slash' speed='2'/>"},
      {"bone", "<clip name='a'><pose at='0.5' tail='r10'/></clip>"},
      {"movement", "<clip name='a'><pose at='0.5' torso='q10'/></clip>"},
      {"order", "<clip name='a'><pose at='0.5'/><pose at='0.2'/></clip>"},
  };
  for (const auto& fault : kFaults) {
    EXPECT_THAT([&] { LoadWithClip(fault.first, fault.second); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(fault.first + ".svg:2")));
  }
}

TEST(FigureTest, EveryRigHasAnAttackThatLandsOnce) {
  for (const std::string& path : Assets::List("Rigs", ".xml")) {
    const Rig& rig = Rig::Load(std::filesystem::path(path).stem().string());
    // Stops the test here, because the next line would dereference a missing motion.
    ASSERT_TRUE(rig.FindMotion(rig.attack)) << path;
    EXPECT_EQ(rig.FindMotion(rig.attack)->Beats().size(), 1u) << path;
  }
}

void ExpectPlayable(const Figure& figure, const std::string& name) {
  SCOPED_TRACE(name);
  const Clip* clip = figure.FindClip(name);
  // Leaves just this function, so a missing clip does not keep the caller from checking the
  // others.
  ASSERT_TRUE(clip);
  for (const float share : {0.f, 0.3f, 0.6f, 1.f}) {
    const BoneTransforms placed = figure.Place(clip->Sample(share * clip->length));
    // The squared length mixes both coordinates, so an infinite or undefined value in either of
    // them is caught.
    EXPECT_TRUE(AllOf(placed, [](const Transform2D& bone) { return std::isfinite(SqrLength(bone.origin)); }));
  }
}

TEST(FigureTest, EveryFigureIsWholeAndPlaysAllItsClips) {
  for (const std::string& name : Figure::AllNames()) {
    SCOPED_TRACE(name);
    const Figure& figure = Figure::Load(name);
    EXPECT_TRUE(figure.Portrait());
    // The event needs the exact name attack; a clip with other events alone does not pass.
    EXPECT_TRUE(AnyOf(figure.FindClip("attack")->events, [](const auto& event) { return event.name == "attack"; }));
    for (const std::string& clip : figure.ClipNames()) ExpectPlayable(figure, clip);
    for (const int index : figure.DrawOrder()) {
      const Figure::Bone& bone = figure.Bones()[index];
      EXPECT_TRUE(bone.picture) << bone.name;
      // Bones may be tied to clips by name, so a renamed clip must be renamed here as well.
      for (const std::string& clip : bone.clips)
        EXPECT_TRUE(figure.FindClip(clip)) << bone.name << " waits for " << clip;
    }
  }
}

}  // namespace
}  // namespace qm
