/*
 * Turns a motion written in terms of bone names, groups and aims into keys and waves for the bones
 * of one figure. A pose becomes a full list of bone poses, and resting keys then close the gaps at
 * both ends. `Clip::Sample` depends on that, as it needs a key on either side of the moment.
 */
#include "engine/animation/Clip.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Figure.h"
#include "engine/animation/Rig.h"

// A motion fitted to the bones of one figure, as a clip's keys and waves.
namespace qm {
namespace {

/// Where a shoulder is once it has come round to the front, in hundredths of the figure's height.
constexpr float kFrontOfBody = 8;

std::vector<BonePose> FitPose(const Motion::Pose& pose, const Figure& figure) {
  const std::vector<Figure::Bone>& bones = figure.Bones();
  std::vector<Motion::Move> moves(bones.size());
  // Where two moves mean the same bone, the later one replaces the earlier.
  for (const Motion::Move& move : pose.moves) {
    for (const int bone : figure.BonesMeantBy(move.bone)) moves[bone] = move;
  }

  std::vector<BonePose> fitted(bones.size());
  std::vector<float> totalTurns(bones.size());
  // Parents come earlier in the list, so their turns are known by now.
  for (size_t index = 0; index < bones.size(); ++index) {
    const Figure::Bone& bone = bones[index];
    const Motion::Move& move = moves[index];
    const float inherited = bone.parent < 0 ? 0 : totalTurns[bone.parent];
    BonePose& result = fitted[index] = move.pose;
    if (move.aim) {
      // An aim is a direction in the figure's space, so the rest direction and the parents' turns
      // come off. Aiming at 90 from a rest of -45 under an inherited 30 takes a turn of 105.
      result.turn += *move.aim - bone.direction - inherited;
    } else if (bone.parent >= 0) {
      // Undoes a share of the parent's own turn. At a `steady` of 1, a parent's 20 degrees are
      // cancelled in full.
      result.turn -= figure.GetRig().BoneNamed(bone.name).steady * fitted[bone.parent].turn;
    }
    result.offset.x += move.forward * std::max(kFrontOfBody - 100 * bone.pivot.x / figure.Height(), 0.f);
    totalTurns[index] = inherited + result.turn;
  }
  return fitted;
}

}  // namespace

void BoneWave::Fit(const Motion::Wave& wave, const Figure& figure, std::vector<BoneWave>& waves) {
  for (const int bone : figure.BonesMeantBy(wave.bone)) waves.push_back({bone, wave});
}

Clip::Clip(Timeline timeline, const Motion& motion, const Figure& figure) : Timeline(std::move(timeline)) {
  for (const Motion::Pose& pose : motion.poses) {
    Key key{pose.at.value_or(0) * length, pose.ease, pose.smears, pose.limp, FitPose(pose, figure)};
    keys.push_back(key);
    key.time = length;
    // A pose without a time is held: the same key lies at 0 and at the end.
    if (!pose.at) keys.push_back(key);
  }
  AddRestingEnds(figure);
  for (const Motion::Wave& wave : motion.waves) BoneWave::Fit(wave, figure, waves);
}

void Clip::AddRestingEnds(const Figure& figure) {
  const size_t boneCount = figure.Bones().size();
  Key rest{.bones = std::vector<BonePose>(boneCount)};
  if (keys.empty() || keys.front().time > 0) keys.insert(keys.begin(), rest);
  if (keys.back().time >= length) return;

  // What has turned nearly full circle goes on round instead of all the way back.
  rest.time = length;
  // The nearest full circle: 350 degrees give 360, so the bone goes on by 10, while 100 give 0.
  const auto wholeTurns = [](float degrees) { return 360 * std::round(degrees / 360); };
  std::vector<float> totalTurns(boneCount);
  for (size_t bone = 0; bone < boneCount; ++bone) {
    const int parent = figure.Bones()[bone].parent;
    const float inherited = parent < 0 ? 0 : totalTurns[parent];
    totalTurns[bone] = inherited + keys.back().bones[bone].turn;
    // The parent already rests at its own whole turns, so they come off here; otherwise a child
    // would go round once more.
    rest.bones[bone].turn = wholeTurns(totalTurns[bone]) - wholeTurns(inherited);
  }
  keys.push_back(std::move(rest));
}

}  // namespace qm
