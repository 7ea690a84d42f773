/*
 * Turns the playhead's time into bone transforms and pictures. PoseAt samples the clip and mixes
 * in the fading one, Enliven then adds to the pose what depends on the clock, and Place gives the
 * transforms within the figure, which FigureToWorld carries to the world. Draw and BoneTransform
 * both take this path, though only Draw applies Drag. Nothing here changes the skeleton, so a pose
 * can be asked for at several times in one frame, as the smear does.
 */
#include "engine/animation/Skeleton.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/animation/Figure.h"
#include "engine/core/Lists.h"
#include "engine/render/DrawList.h"
#include "engine/render/Ribbon.h"

// Where a skeleton's bones stand at a moment, easing over from the clip that was replaced, and what it draws: its
// bones' pictures in their order, its shadow, and the smear of a swung weapon.
namespace qm {
namespace {

/// How far behind the body a cape or a tail moves.
constexpr float kDragSeconds = 0.08f;
constexpr float kSmearSeconds = 0.13f;
constexpr int kSmearSteps = 24;
/// The share of the weapon's length that a smear covers where it is widest.
constexpr float kSmearWidth = 0.45f;
constexpr float kShadowFlatness = 0.3f;
/// A shadow has shrunk to half when the figure is so many hundredths of its height off the ground.
constexpr float kHalfShadowAltitude = 110;

// Multiplies up the chain of parents until the index is negative: a bone at 0.5 under a parent at
// 0.5 is drawn at 0.25.
float OpacityOf(int bone, const Figure& figure, const FigurePose& pose) {
  return bone < 0 ? 1 : pose.bones[bone].opacity * OpacityOf(figure.Bones()[bone].parent, figure, pose);
}

}  // namespace

FigurePose Skeleton::PoseAt(float seconds) const {
  if (!playing) return {};
  // Draw asks for a time slightly in the past. At 0.03 s into a looping clip of 1 s, the drag asks
  // for -0.05 and gets 0.95, the end of the lap before; a clip that does not loop holds its first
  // pose.
  if (seconds < 0) seconds = playhead.Loops() ? seconds + playing->length : 0;
  FigurePose pose = playing->Sample(seconds);
  // Must precede the sampling below: fade.from is null until a first fade, and it is set together
  // with a weight of 1.
  if (fade.weight == 0) return pose;

  FigurePose left = fade.from->Sample(fade.seconds);
  // A clip whose root starts invisible brings the figure in by itself, and an old pose with an
  // invisible root has nothing to ease from. Mixing in either case would disturb the root's
  // opacity.
  const bool isEntrance = playing->Sample(0).bones[Figure::kRoot].opacity == 0;
  if (isEntrance || left.bones[Figure::kRoot].opacity == 0) return pose;
  for (int bone = 0; bone < Count(shown->Bones()); ++bone) {
    const float turn = pose.bones[bone].turn;
    // Takes the shorter way round. From -170 to 170 degrees the difference of -340 becomes 20, so
    // the old turn counts as 190 and the bone moves through 20 degrees.
    left.bones[bone].turn = turn + std::remainder(left.bones[bone].turn - turn, 360.f);
    pose.bones[bone] = BonePose::Mix(pose.bones[bone], left.bones[bone], fade.weight);
  }
  pose.limp = Lerp(pose.limp, left.limp, fade.weight);
  return pose;
}

Transform2D Skeleton::FigureToWorld() const {
  return GetNode().WorldTransform() * Transform2D{.xAxis = {facesRight ? 1 : -1, 0}};
}

Transform2D Skeleton::BoneTransform(std::string_view bone, bool atTip) const {
  const int index = shown ? shown->FindBone(bone) : -1;
  if (index < 0) throw ContentError("The figure \"" + figure + "\" has no bone \"" + std::string(bone) + "\".");
  FigurePose pose = PoseAt(playhead.Seconds());
  shown->Enliven(pose, clock);
  const Figure::Bone& found = shown->Bones()[index];
  // The rightmost transform applies first: the step from joint to tip is made in the bone's own
  // space, then placed in the figure, then in the world.
  return FigureToWorld() * shown->Place(pose)[index] * Transform2D{.origin = atTip ? found.tip - found.pivot : Vec2(0)};
}

void Skeleton::Draw(DrawList& list) {
  if (!shown || !isVisible) return;
  FigurePose pose = PoseAt(playhead.Seconds());
  // The earlier pose is what trailing parts lag towards. Once the clip stops, the pose is compared
  // with itself, so that nothing lags any more.
  shown->Drag(pose, playhead.IsPlaying() ? PoseAt(playhead.Seconds() - kDragSeconds) : FigurePose(pose));
  shown->Enliven(pose, clock);
  if (shadow) DrawShadow(list, pose);

  const BoneTransforms placed = shown->Place(pose);
  const Transform2D toWorld = FigureToWorld();
  const Transform2D fromDrawing = Transform2D::FromPose({0, 0}, 0, Vec2(shown->Scale()));
  const float sharpness = shown->Scale() * Length(toWorld.yAxis);
  for (const int index : shown->DrawOrder()) {
    const Figure::Bone& bone = shown->Bones()[index];
    if (!bone.skin.empty() && bone.skin != skin) continue;
    if (!bone.clips.empty() && !Contains(bone.clips, CurrentClip())) continue;
    // Drawn just before the weapon's picture and therefore beneath it. A weapon that the skin or
    // the clip hides has been skipped above, and its smear with it.
    if (index == shown->Weapon()) DrawSmear(list);
    const Color tint = color.WithAlpha(color.a * OpacityOf(index, *shown, pose));
    list.AddPicture(bone.picture, toWorld * placed[index] * fromDrawing,
                    {.tint = tint, .fill = fill, .steadyScale = sharpness});
  }
}

void Skeleton::DrawShadow(DrawList& list, const FigurePose& pose) const {
  static const Picture kShadow = Picture::Load("Effects/shapes#shadow");
  const BonePose& root = pose.bones[Figure::kRoot];
  // At an offset of 110 the divisor is 2, which halves the width. A root below the ground counts
  // as on it, so the shadow never grows beyond its full width.
  const float width = shown->ShadowWidth() / (1 + std::max(root.offset.y, 0.f) / kHalfShadowAltitude);
  if (width <= 0) return;
  const Rect area = Rect::FromCenter({root.offset.x * shown->Height() / 100, 0}, {width, width * kShadowFlatness});
  list.AddPicture(kShadow, FigureToWorld(), area, {.tint = Color::White().WithAlpha(color.a * root.opacity)});
}

void Skeleton::DrawSmear(DrawList& list) const {
  const std::optional<Clip::Span> swing = playing ? playing->Swing(playhead.Seconds(), kSmearSeconds) : std::nullopt;
  if (!swing) return;
  // Weapon() is a valid index here, because Draw calls this only on reaching that bone.
  const Figure::Bone& weapon = shown->Bones()[shown->Weapon()];
  const Vec2 blade = weapon.tip - weapon.pivot;
  Ribbon ribbon;
  for (int step = 0; step <= kSmearSteps; ++step) {
    const float t = static_cast<float>(step) / kSmearSteps;
    FigurePose pose = PoseAt(Lerp(swing->begin, swing->end, t));
    shown->Enliven(pose, clock);
    const Transform2D held = shown->Place(pose)[shown->Weapon()];
    // The outer edge runs slightly past the tip. The inner edge starts at the tip itself and ends
    // at 0.55 of the blade, while the opacity rises from 0 to 0.9, so the smear widens and
    // brightens towards the end of the swing.
    ribbon.Add(held.Apply(blade * 1.05f), held.Apply(blade * (1 - kSmearWidth * t)),
               Color::White().WithAlpha(t * 0.9f * color.a));
  }
  // The points were collected in the figure's space, so position and facing are applied once,
  // here.
  ribbon.Draw(list, FigureToWorld());
}

}  // namespace qm
