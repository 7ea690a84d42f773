/*
 * Resolves the names of bones and adds life to a pose before placing it. `Enliven` and `Drag`
 * change a pose in place, so they have to run before `Place`, which turns it into transforms. All
 * of them lean on the order of the bones, in which a parent comes before its children.
 */
#include "engine/animation/Figure.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Rig.h"
#include "engine/core/Lists.h"

namespace qm {
namespace {

constexpr float kBlinkPeriod = 3.7f;
constexpr float kBlinkSeconds = 0.16f;
constexpr float kShutEyeHeight = 0.15f;
/// Degrees of trailing for each degree of sway and each hundredth of the height that the figure moved.
constexpr float kDragByTravel = 0.3f;
constexpr float kDragByTurn = 0.1f;
constexpr float kMaxDrag = 5;

}  // namespace

Picture Figure::Portrait() const { return Picture::Load("Figures/" + name + "@portrait"); }

int Figure::FindBone(std::string_view bone) const {
  const auto found = std::ranges::find(bones, bone, &Bone::name);
  return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

std::vector<int> Figure::BonesMeantBy(std::string_view word) const {
  std::vector<int> meant;
  if (const std::vector<std::string>* group = rig->FindGroup(word)) {
    for (const std::string& bone : *group) meant.push_back(FindBone(bone));
  } else if (word == "mainArm" || word == "offArm") {
    const bool leadsWithBackArm = weapon >= 0 && bones[bones[weapon].parent].name == "armBack";
    // The main arm is the one that holds the weapon, and the front arm if there is no weapon or
    // something else holds it. With the weapon in `armBack`, "offArm" means `armFront`.
    meant.push_back(FindBone(leadsWithBackArm == (word == "mainArm") ? "armBack" : "armFront"));
  } else {
    meant.push_back(FindBone(word));
  }
  // Names that the figure lacks drop out, so the result may be empty and a motion can mention
  // bones that not every figure has.
  std::erase(meant, -1);
  return meant;
}

void Figure::Enliven(FigurePose& pose, float clock) const {
  // Fades out lift and waves as the figure goes limp; at 1 nothing is left of them.
  const float life = 1 - pose.limp;
  pose.bones[kRoot].offset.y += rig->lift * life;
  for (const BoneWave& wave : waves) wave.AddTo(pose, clock, life);
  if (eyes < 0) return;
  const float untilBlinkEnds = kBlinkPeriod - std::fmod(clock, kBlinkPeriod);
  // The clamp holds at 1, where the sine is 0 and the eyes are open, until the last 0.16 seconds
  // of each period. With 0.08 left the sine is 1 and the eyes are shut.
  const float blink = std::sin(kPi * Clamp01(untilBlinkEnds / kBlinkSeconds));
  pose.bones[eyes].scale.y *= Lerp(1.f, kShutEyeHeight, std::max(blink, pose.limp));
}

void Figure::Drag(FigurePose& pose, const FigurePose& earlier) const {
  // What sways points back and down, so it turns clockwise as the figure advances and the other way as it rises.
  const Vec2 travel = pose.bones[kRoot].offset - earlier.bones[kRoot].offset;
  for (int index = 0; index < Count(bones); ++index) {
    const Bone& bone = bones[index];
    // Also keeps the root out, which has no sway and no parent to look up.
    if (bone.sway == 0) continue;
    const float parentTurn = pose.bones[bone.parent].turn - earlier.bones[bone.parent].turn;
    // An advance of 10 gives -3 degrees, before the bone's sway multiplies it.
    const float drag = (travel.y - travel.x) * kDragByTravel - parentTurn * kDragByTurn;
    pose.bones[index].turn += bone.sway * std::clamp(drag, -kMaxDrag, kMaxDrag);
  }
}

BoneTransforms Figure::Place(const FigurePose& pose) const {
  BoneTransforms placed;
  for (int index = 0; index < Count(bones); ++index) {
    const Bone& bone = bones[index];
    const BonePose& moved = pose.bones[index];
    // A bone's space has its pivot at the origin, so the joint is measured from the parent's
    // pivot.
    const Vec2 joint = bone.pivot - (index == kRoot ? Vec2(0) : bones[bone.parent].pivot);
    // Offsets are in hundredths of the height: 10 on a figure 2 units tall is 0.2.
    const Transform2D local = Transform2D::FromPose(joint + moved.offset * (height / 100), moved.turn, moved.scale);
    placed[index] = index == kRoot ? local : placed[bone.parent] * local;
  }
  return placed;
}

}  // namespace qm
