#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Motion.h"

namespace qm {

struct XmlElement;

/// What all figures of one build share: how their bones hang together, and their motions.
struct Rig {
  struct Bone {
    std::string parent = "torso";
    float sway = 0;
    /// How much of its parent's turn it undoes unless it is aimed, as a head on a long neck or a wrist does.
    float steady = 0;
  };

  /// "Rigs/NAME.xml" on top of the rig that it extends. Read once.
  static const Rig& Load(std::string_view name);

  /// A bone that the rig doesn't know hangs from the torso.
  Bone BoneNamed(std::string_view name) const;
  const Motion* FindMotion(std::string_view name) const;
  /// The bones of a group; null if there is no group of that name.
  const std::vector<std::string>* FindGroup(std::string_view name) const;

  /// The motion of the basic attack.
  std::string attack;
  /// The shadow's width in drawing units.
  float shadow = 0;
  /// How high the figure hovers, in hundredths of its height.
  float lift = 0;
  std::map<std::string, Bone, std::less<>> bones;
  /// Names by which a pose moves several bones alike.
  std::map<std::string, std::vector<std::string>, std::less<>> groups;
  std::map<std::string, Motion, std::less<>> motions;
  /// These go on through every clip, and count their cycles per second.
  std::vector<Motion::Wave> waves;

 private:
  /// Reads "Rigs/NAME.xml" over what the rig holds, after the rig that it extends.
  void Read(std::string_view name);
  /// A `<bone>` or `<group>` of the rig's file, or else a movement.
  void AddEntry(const XmlElement& element);
  /// A `<motion>` of the rig's file, or a `<wave>`.
  void AddMovement(const XmlElement& element);
};

}  // namespace qm
