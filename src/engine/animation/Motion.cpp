#include "engine/animation/Motion.h"

#include <cmath>

#include "engine/core/Strings.h"
#include "engine/core/Xml.h"

// What a motion asks of its bones: the texts of its moves and waves read, poses mixed, and what it adopts of another
// motion.
namespace qm {

struct WaveAttributes {
  std::string bone;
  std::string move;
  float cycles = 1;
  float phase = 0;
  bool bounce = false;
  FIELDS(bone, move, cycles, phase, bounce)
};

namespace {

/// A figure that turns about narrows to this and no further, or it would look like paper.
constexpr float kSideOnWidth = 0.7f;

bool SetChannel(Motion::Move& move, std::string_view channel, float value) {
  if (channel == "r") {
    move.pose.turn = value;
  } else if (channel == "a") {
    move.aim = value;
  } else if (channel == "f") {
    move.forward = value;
  } else if (channel == "x" || channel == "y") {
    move.pose.offset[channel == "y"] = value;
  } else if (channel == "sx" || channel == "sy") {
    move.pose.scale[channel == "sy"] = value;
  } else if (channel == "s") {
    move.pose.scale = Vec2(value);
  } else if (channel == "o") {
    move.pose.opacity = value;
  } else {
    return false;
  }
  return true;
}

}  // namespace

float Motion::ReadNumber(std::string_view text, const XmlElement& element) {
  const std::optional<double> number = ParseNumber(text);
  if (!number) element.Fail("\"" + std::string(text) + "\" is not a number");
  return static_cast<float>(*number);
}

void Motion::Move::Read(std::string_view text, const XmlElement& element) {
  for (const std::string_view word : Split(text, " ")) {
    const std::string_view channel = word.substr(0, word.find_first_of("-.0123456789"));
    if (!SetChannel(*this, channel, ReadNumber(word.substr(channel.size()), element))) {
      element.Fail("unknown movement \"" + std::string(word) + "\"");
    }
  }
}

BonePose BonePose::Mix(const BonePose& from, const BonePose& to, float t) {
  Vec2 scale = Lerp(from.scale, to.scale, t);
  const bool turnsAbout = from.scale.x * to.scale.x < 0;
  if (turnsAbout) scale.x = std::copysign(Lerp(kSideOnWidth, 1.f, std::abs(scale.x)), scale.x);
  return {Lerp(from.offset, to.offset, t), Lerp(from.turn, to.turn, t), scale, Lerp(from.opacity, to.opacity, t)};
}

Motion::Wave Motion::Wave::Read(const XmlElement& element) {
  element.RequireTag("wave");
  const auto wave = element.Read<WaveAttributes>();
  Move move{.pose = {.scale = {0, 0}}};
  move.Read(wave.move, element);
  return {wave.bone, move.pose, wave.cycles, wave.phase, wave.bounce};
}

// The poses are copied whole into the empty list, and the waves each in turn, as the list's assignment and insertion
// of a range would compile much more for the same result.
void Motion::Adopt(const Motion& adopted) {
  length = adopted.length;
  if (poses.empty()) poses = std::vector<Pose>(adopted.poses);
  std::vector<Wave> adoptedFirst = adopted.waves;
  for (Wave& wave : waves) adoptedFirst.push_back(std::move(wave));
  waves = std::move(adoptedFirst);
}

}  // namespace qm
