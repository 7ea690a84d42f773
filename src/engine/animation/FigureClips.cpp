#include "engine/animation/FigureReader.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Rig.h"
#include "engine/core/Lists.h"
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

/// A clip's timeline, with the events of a list such as "jump - hit* tick@0.9".
Timeline ReadTimeline(std::string name, float length, std::string_view list, const Motion& motion,
                      const XmlElement& element) {
  Timeline timeline{std::move(name), length, {}};
  const std::vector<float> beats = motion.Beats();
  size_t beat = 0;
  for (std::string_view word : Split(list, " ")) {
    if (const size_t at = word.find('@'); at != std::string_view::npos) {
      const double fraction = ParseNumber(word.substr(at + 1)).value_or(-1);
      if (fraction < 0 || fraction > 1) element.Fail("an event's time is a fraction of the length, from 0 to 1");
      timeline.events.push_back({static_cast<float>(fraction) * length, std::string(word.substr(0, at))});
      continue;
    }
    if (beat == beats.size()) element.Fail("the motion has no beat for the event \"" + std::string(word) + "\"");
    const bool repeats = word.ends_with('*');
    if (repeats) word.remove_suffix(1);
    for (const size_t end = repeats ? beats.size() : beat + 1; beat < end; ++beat) {
      if (word != "-") timeline.events.push_back({beats[beat] * length, std::string(word)});
    }
  }
  timeline.SortEvents();
  return timeline;
}

}  // namespace

void FigureReader::AddStockClips(const std::string& attackMotion) {
  for (const std::string_view name : kStockClips) figure.clipNames.emplace_back(name);
  const Motion& attack = MotionNamed(attackMotion, svg);
  figure.AddClip(ReadTimeline("attack", attack.length, "attack", attack, svg), attack);
}

void FigureReader::AddOwnClip(const XmlElement& element) {
  element.RequireTag("clip");
  const auto attributes = element.Read<FigureClipAttributes>();
  Motion own;
  own.ReadChildren(element);
  CheckBoneNames(own, element);

  Motion motion = attributes.from.empty() ? Motion() : MotionNamed(attributes.from, element);
  if (!own.poses.empty()) motion.poses = own.poses;
  Append(motion.waves, own.waves);
  const float length = attributes.length.value_or(motion.length);
  if (attributes.name.empty() || length <= 0) element.Fail("a clip needs a name and a length above 0");
  figure.AddClip(ReadTimeline(attributes.name, length, attributes.events, motion, element), motion);
}

const Motion& FigureReader::MotionNamed(std::string_view name, const XmlElement& user) const {
  const Motion* motion = figure.rig->FindMotion(name);
  if (!motion) user.Fail("unknown motion \"" + std::string(name) + "\"");
  return *motion;
}

void FigureReader::CheckBoneNames(const Motion& motion, const XmlElement& element) const {
  const auto check = [&](const std::string& bone) {
    if (figure.BonesMeantBy(bone).empty()) element.Fail("the figure has no bone \"" + bone + "\"");
  };
  for (const Motion::Pose& pose : motion.poses) {
    for (const Motion::Move& move : pose.moves) check(move.bone);
  }
  for (const Motion::Wave& wave : motion.waves) check(wave.bone);
}

}  // namespace qm
