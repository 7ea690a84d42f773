#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Playhead.h"
#include "engine/core/Enum.h"
#include "engine/tween/Ease.h"

namespace qm {

struct XmlElement;

NAMED_ENUM(NodeProperty, x, y, rotation, scale, scaleX, scaleY, alpha, active);

/// The course of one property of one node.
struct NodeTrack {
  struct Key {
    float time = 0;
    float value = 0;
    /// Of the way to this key.
    Ease ease = Ease::InOutSine;
  };

  /// Holds the first value before the first key and the last after the last. `active` jumps from key to key.
  float ValueAt(float seconds) const;

  /// Below the animator's node; empty for that node itself.
  std::string path;
  NodeProperty property = NodeProperty::x;
  std::vector<Key> keys;
};

/// What an `Animator` plays.
struct NodeClip : Timeline {
  /// The clips of "Animations/NAME.xml", at least one, read once. A fault in the file is a `ContentError`.
  static const std::vector<NodeClip>& LoadAll(std::string_view name);

  bool loops = false;
  std::vector<NodeTrack> tracks;

 private:
  /// Reads one `<clip>` of such a file.
  static NodeClip Read(const XmlElement& element);
};

}  // namespace qm
