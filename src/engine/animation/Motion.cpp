#include "engine/animation/Motion.h"

#include <cmath>

#include "engine/core/Strings.h"
#include "engine/core/Xml.h"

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

float ReadNumber(std::string_view text, const XmlElement& element) {
  const std::optional<double> number = ParseNumber(text);
  if (!number) element.Fail("\"" + std::string(text) + "\" is not a number");
  return static_cast<float>(*number);
}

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

/// Reads a text such as "r-12 x4 sy0.9" into `move`.
Motion::Move ReadMove(Motion::Move move, std::string_view text, const XmlElement& element) {
  for (const std::string_view word : Split(text, " ")) {
    const std::string_view channel = word.substr(0, word.find_first_of("-.0123456789"));
    if (!SetChannel(move, channel, ReadNumber(word.substr(channel.size()), element))) {
      element.Fail("unknown movement \"" + std::string(word) + "\"");
    }
  }
  return move;
}

Ease ReadEase(std::string_view name, const XmlElement& element) {
  if (name == "smooth") return Ease::InOutSine;
  if (name == "in") return Ease::InQuad;
  if (name == "out") return Ease::OutQuad;
  if (name != "linear") element.Fail("unknown ease \"" + std::string(name) + "\"");
  return Ease::Linear;
}

Motion::Pose ReadPose(const XmlElement& element, const Motion::Pose* previous) {
  Motion::Pose pose;
  if (previous && element.Attribute("keep") == "true") {
    // Copied one by one into the empty list, as its assignment would compile much more for the same result.
    for (const Motion::Move& move : previous->moves) pose.moves.push_back(Motion::Move(move));
    pose.limp = previous->limp;
  }
  for (const auto& [name, value] : element.attributes.AsObject()) {
    const std::string& text = value.AsString();
    if (name == "at") {
      pose.at = ReadNumber(text, element);
    } else if (name == "ease") {
      pose.ease = ReadEase(text, element);
    } else if (name == "beat") {
      pose.isBeat = text == "true";
    } else if (name == "smear") {
      pose.smears = text == "true";
    } else if (name == "limp") {
      pose.limp = ReadNumber(text, element);
    } else if (name != "keep") {
      pose.moves.push_back(ReadMove({.bone = name}, text, element));
    }
  }
  if (pose.at && *pose.at != Clamp01(*pose.at)) element.Fail("\"at\" is a fraction of the length, from 0 to 1");
  if (previous && !(previous->at && pose.at > previous->at)) element.Fail("poses must follow one another in time");
  return pose;
}

}  // namespace

BonePose BonePose::Mix(const BonePose& from, const BonePose& to, float t) {
  Vec2 scale = Lerp(from.scale, to.scale, t);
  const bool turnsAbout = from.scale.x * to.scale.x < 0;
  if (turnsAbout) scale.x = std::copysign(Lerp(kSideOnWidth, 1.f, std::abs(scale.x)), scale.x);
  return {Lerp(from.offset, to.offset, t), Lerp(from.turn, to.turn, t), scale, Lerp(from.opacity, to.opacity, t)};
}

Motion::Wave Motion::Wave::Read(const XmlElement& element) {
  element.RequireTag("wave");
  const auto wave = element.Read<WaveAttributes>();
  const Move move = ReadMove({.pose = {.scale = {0, 0}}}, wave.move, element);
  return {wave.bone, move.pose, wave.cycles, wave.phase, wave.bounce};
}

void Motion::ReadChildren(const XmlElement& element) {
  for (const XmlElement& child : element.children) {
    if (child.tag == "pose") {
      poses.push_back(ReadPose(child, poses.empty() ? nullptr : &poses.back()));
    } else {
      waves.push_back(Wave::Read(child));
    }
  }
}

std::vector<float> Motion::Beats() const {
  std::vector<float> beats;
  for (const Pose& pose : poses) {
    if (pose.isBeat) beats.push_back(pose.at.value_or(0));
  }
  return beats;
}

}  // namespace qm
