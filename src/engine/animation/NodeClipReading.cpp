/*
 * Turns a clip element into a NodeClip, and fails with the element at fault. Read sets the length
 * first, since events are checked against it, then hands the children to AddEvent or AddTracks,
 * and sorts the events last. Keys are not sorted but must be written in order, as
 * NodeTrack::ValueAt does a binary search on them and needs at least one.
 */
#include "engine/animation/NodeClip.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Strings.h"
#include "engine/core/Xml.h"

// A node clip as its file writes it: its tracks of keys, and its events.
namespace qm {

struct NodeClipAttributes {
  std::string name;
  float length = 0;
  bool loop = false;
  FIELDS(name, length, loop)
};

struct NodeEventAttributes {
  std::string name;
  /// The end of the clip if left out.
  std::optional<float> at;
  FIELDS(name, at)
};

namespace {

/// Reads "SECONDS VALUE [EASE]".
NodeTrack::Key ReadKey(std::string_view text, const XmlElement& element) {
  const std::vector<std::string_view> words = Split(text, " ");
  if (words.size() == 2 || words.size() == 3) {
    const auto time = ParseNumber(words[0]);
    const auto value = ParseNumber(words[1]);
    const auto ease = words.size() == 3 ? ParseEnum<Ease>(words[2]) : Ease::InOutSine;
    // A part that doesn't parse falls through to the one error below. The text "0.5 12" gives 0.5
    // seconds, the value 12 and InOutSine.
    if (time && value && ease) return {static_cast<float>(*time), static_cast<float>(*value), *ease};
  }
  element.Fail("\"" + std::string(text) + "\" is not a key: write seconds, a value and perhaps an ease");
}

/// Each key at the time of the one before it or later.
bool FollowOneAnother(const std::vector<NodeTrack::Key>& keys) {
  for (size_t index = 1; index < keys.size(); ++index) {
    // Equal times pass, which lets a value jump: of two keys at 1 s, ValueAt gives the second's
    // value at 1 s.
    if (keys[index].time < keys[index - 1].time) return false;
  }
  return true;
}

void AddTracks(NodeClip& clip, const XmlElement& element) {
  element.RequireTag("track");
  // Each property attribute makes a track of its own, so an x of "0 0,1 5" with an alpha beside it
  // gives two tracks for one node.
  for (const auto& [name, text] : element.attributes.AsObject()) {
    if (name == "node") continue;
    const std::optional<NodeProperty> property = ParseEnum<NodeProperty>(name);
    if (!property) element.Fail("unknown property \"" + name + "\"");
    NodeTrack track{std::string(element.Attribute("node")), *property, {}};
    for (const std::string_view key : Split(text.AsString(), ",")) track.keys.push_back(ReadKey(key, element));
    if (track.keys.empty() || !FollowOneAnother(track.keys)) {
      element.Fail("keys must follow one another in time");
    }
    clip.tracks.push_back(std::move(track));
  }
}

void AddEvent(NodeClip& clip, const XmlElement& element) {
  const auto event = element.Read<NodeEventAttributes>();
  const float time = event.at.value_or(clip.length);
  // Both ends count as inside. A playhead passes all events before it completes a lap, so one
  // beyond the length would hold up the end.
  if (time < 0 || time > clip.length) element.Fail("the event lies outside its clip");
  clip.events.push_back({time, event.name});
}

}  // namespace

NodeClip NodeClip::Read(const XmlElement& element) {
  element.RequireTag("clip");
  const auto attributes = element.Read<NodeClipAttributes>();
  if (attributes.name.empty() || attributes.length <= 0) element.Fail("a clip needs a name and a length above 0");
  NodeClip clip{{attributes.name, attributes.length, {}}, attributes.loop, {}};
  for (const XmlElement& child : element.children) {
    if (child.tag == "event") {
      AddEvent(clip, child);
    } else {
      AddTracks(clip, child);
    }
  }
  // The file may list events in any order, but Playhead steps through them by index.
  clip.SortEvents();
  return clip;
}

}  // namespace qm
