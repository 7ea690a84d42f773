#include "engine/animation/Motion.h"

#include "engine/core/Xml.h"

// A motion's poses, read in their order from its file with the waves among them, and the beats that they mark.
namespace qm {
namespace {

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
      pose.at = Motion::ReadNumber(text, element);
    } else if (name == "ease") {
      pose.ease = ReadEase(text, element);
    } else if (name == "beat") {
      pose.isBeat = text == "true";
    } else if (name == "smear") {
      pose.smears = text == "true";
    } else if (name == "limp") {
      pose.limp = Motion::ReadNumber(text, element);
    } else if (name != "keep") {
      Motion::Move move{.bone = name};
      move.Read(text, element);
      pose.moves.push_back(std::move(move));
    }
  }
  if (pose.at && *pose.at != Clamp01(*pose.at)) element.Fail("\"at\" is a fraction of the length, from 0 to 1");
  if (previous && !(previous->at && pose.at > previous->at)) element.Fail("poses must follow one another in time");
  return pose;
}

}  // namespace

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
