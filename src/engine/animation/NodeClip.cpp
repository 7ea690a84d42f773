/*
 * Works out a track's value at a given moment, and keeps the clips of each file after its first
 * load.
 */
#include "engine/animation/NodeClip.h"

#include <algorithm>
#include <map>

#include "engine/core/Lists.h"
#include "engine/core/Xml.h"

namespace qm {

// There must be at least one key. The search goes past keys at exactly this time, so the last of
// several at one time wins and the interpolation never divides by zero. Linear keys of 0 at 0 s
// and 10 at 2 s give 2.5 at 0.5 s.
float NodeTrack::ValueAt(float seconds) const {
  const auto to =
      std::upper_bound(keys.begin(), keys.end(), seconds, [](float time, const Key& key) { return time < key.time; });
  if (to == keys.begin()) return to->value;
  const auto from = to - 1;
  if (to == keys.end() || property == NodeProperty::active) return from->value;
  return Lerp(from->value, to->value, Evaluate(to->ease, InverseLerp(from->time, to->time, seconds)));
}

const std::vector<NodeClip>& NodeClip::LoadAll(std::string_view name) {
  static std::map<std::string, std::vector<NodeClip>, std::less<>> loaded;
  if (const auto found = loaded.find(name); found != loaded.end()) return found->second;
  const XmlElement root = XmlElement::Load("Animations/" + std::string(name) + ".xml");
  if (root.children.empty()) root.Fail("there is no clip");
  // A map's entries stay where they are, so references given out earlier remain valid.
  return loaded.emplace(name, Mapped(root.children, &NodeClip::Read)).first->second;
}

}  // namespace qm
