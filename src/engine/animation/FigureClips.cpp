/*
 * Fills a figure's list of clip names and its map of clips from the rig's motions and the figure's
 * own file. Stock clips go in as names alone, since Figure::FindClip fits their motions on demand.
 * The attack and the file's own clips are built at once, because their timelines carry events
 * placed on the motion's beats. The rig and the bones must be in place before this.
 */
#include "engine/animation/FigureReader.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Rig.h"
#include "engine/core/Strings.h"

// The clips that a figure's reader makes: the stock ones of its rig, and those that its own file adds or changes.
namespace qm {

struct FigureClipAttributes {
  std::string name, from, events;
  std::optional<float> length;
  FIELDS(name, from, events, length)
};

namespace {

constexpr std::string_view kStockClips[] = {"idle", "move", "die", "knockDown", "knockUp", "getUp", "victory", "intro"};

}  // namespace

void FigureReader::AddStockClips(const std::string& attackMotion) {
  for (const std::string_view name : kStockClips) figure.clipNames.emplace_back(name);
  const Motion& attack = MotionNamed(attackMotion, svg);
  figure.AddClip(Timeline::FromEventList("attack", attack.length, "attack", attack.Beats(), svg), attack);
}

void FigureReader::AddOwnClip(const XmlElement& element) {
  element.RequireTag("clip");
  const auto attributes = element.Read<FigureClipAttributes>();
  Motion motion;
  motion.ReadChildren(element);
  // Checked before Adopt, so this covers the bones that the clip itself names and not those of the
  // adopted motion.
  CheckBoneNames(motion, element);
  if (!attributes.from.empty()) motion.Adopt(MotionNamed(attributes.from, element));
  // Adopt has set the motion's length by now: a clip from a motion of 0.8 seconds lasts 0.8 unless
  // it gives its own. With neither, Motion's default of 1 holds.
  const float length = attributes.length.value_or(motion.length);
  if (attributes.name.empty() || length <= 0) element.Fail("a clip needs a name and a length above 0");
  figure.AddClip(Timeline::FromEventList(attributes.name, length, attributes.events, motion.Beats(), element), motion);
}

const Motion& FigureReader::MotionNamed(std::string_view name, const XmlElement& user) const {
  const Motion* motion = figure.rig->FindMotion(name);
  if (!motion) user.Fail("unknown motion \"" + std::string(name) + "\"");
  return *motion;
}

void FigureReader::CheckBoneNames(const Motion& motion, const XmlElement& element) const {
  const auto check = [&](const std::string& bone) {
    // A pose takes attributes that it doesn't know for bones, so a misspelt one can end up here.
    if (figure.BonesMeantBy(bone).empty()) element.Fail("the figure has no bone \"" + bone + "\"");
  };
  for (const Motion::Pose& pose : motion.poses) {
    for (const Motion::Move& move : pose.moves) check(move.bone);
  }
  for (const Motion::Wave& wave : motion.waves) check(wave.bone);
}

}  // namespace qm
