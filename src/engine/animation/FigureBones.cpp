#include "engine/animation/FigureReader.h"

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Rig.h"
#include "engine/core/Lists.h"
#include "engine/core/Strings.h"

// The bones that a figure's reader makes: the two that carry all others, and those of its drawing's top-level groups,
// where each hangs, points and sways.
namespace qm {

struct FigureBoneAttributes {
  std::string pivot, tip, parent, skin, clips;
  std::optional<float> sway;
  float bob = 0;
  FIELDS(pivot, tip, parent, skin, clips, sway, bob)
};

namespace {

constexpr float kBodyPivotShare = 0.42f;

/// Motions aim weapons from straight down to straight back over the top, and arms from behind the hip to overhead.
/// A resting direction is counted so that the way there doesn't lead round the other side.
float RestingDirection(const Figure::Bone& bone) {
  const float middle = bone.name == "weapon" ? 90 : -45;
  return middle + std::remainder(AngleOf(bone.tip - bone.pivot) - middle, 360.f);
}

}  // namespace

void FigureReader::AddBuiltInBones() {
  figure.bones.push_back({.name = "root"});
  figure.bones.push_back({.name = "body", .parent = Figure::kRoot, .pivot = {0, figure.height * kBodyPivotShare}});
}

int FigureReader::AddBone(const XmlElement& group, int depth) {
  const std::string id(group.Attribute("id"));
  if (id.empty() || FindGroup(id) != &group) group.Fail("each top-level group needs an id of its own");
  if (const int known = figure.FindBone(id); known >= 0) return known;
  if (depth > kMaxBones) group.Fail("the bone \"" + id + "\" hangs from itself");

  const auto attributes = group.WithPrefix("data-").Read<FigureBoneAttributes>();
  Figure::Bone bone{.name = id,
                    .parent = AddParentOf(group, depth),
                    .pivot = ToFigureSpace(ReadPoint(attributes.pivot, group)),
                    .sway = attributes.sway.value_or(figure.rig->BoneNamed(id).sway),
                    .picture = drawing.Group(id),
                    .skin = attributes.skin};
  bone.tip = attributes.tip.empty() ? DefaultTip(bone) : ToFigureSpace(ReadPoint(attributes.tip, group));
  bone.direction = RestingDirection(bone);
  for (const std::string_view clip : Split(attributes.clips, " ")) bone.clips.emplace_back(clip);

  const int index = Count(figure.bones);
  if (index == kMaxBones) group.Fail("too many bones");
  figure.bones.push_back(std::move(bone));
  AddWaves(index, attributes.bob);
  return index;
}

}  // namespace qm
