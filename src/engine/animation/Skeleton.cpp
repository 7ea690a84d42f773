#include "engine/animation/Skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Figure.h"
#include "engine/animation/Rig.h"
#include "engine/core/Lists.h"
#include "engine/render/DrawList.h"
#include "engine/render/Ribbon.h"
#include "engine/scene/Prefab.h"

namespace qm {

REGISTER(Skeleton)
REGISTER(BoneFollower)
REGISTER_ELEMENT(figure, Skeleton)
REGISTER_ELEMENT(follow, BoneFollower)

namespace {

constexpr float kFadeSeconds = 0.1f;
/// How far behind the body a cape or a tail moves.
constexpr float kDragSeconds = 0.08f;
constexpr float kSmearSeconds = 0.13f;
constexpr int kSmearSteps = 24;
/// The share of the weapon's length that a smear covers where it is widest.
constexpr float kSmearWidth = 0.45f;
constexpr float kShadowFlatness = 0.3f;
/// A shadow has shrunk to half when the figure is so many hundredths of its height off the ground.
constexpr float kHalfShadowAltitude = 110;

float OpacityOf(int bone, const Figure& figure, const FigurePose& pose) {
  return bone < 0 ? 1 : pose.bones[bone].opacity * OpacityOf(figure.Bones()[bone].parent, figure, pose);
}

}  // namespace

void Skeleton::OnBind() { SetFigure(figure); }

void Skeleton::SetFigure(std::string_view name) {
  figure = name;
  shown = figure.empty() ? nullptr : &Figure::Load(figure);
  Clear();
  fade = {};
  if (!shown || clip.empty()) return;
  if (!HasClip(clip)) throw ContentError("the figure \"" + figure + "\" has no clip \"" + clip + "\"");
  Play(clip, loop);
  // Figures that stand together shouldn't blink together.
  clock =
      static_cast<float>(std::hash<std::string>()(figure) % 300) / 100 + static_cast<float>(std::fmod(Time::Now(), 10));
}

void Skeleton::Play(std::string_view name, bool isLoop, float timeScale) {
  const Clip* found = shown ? shown->FindClip(name) : nullptr;
  if (!found) return ReportError("The figure \"" + figure + "\" has no clip \"" + std::string(name) + "\".");
  FadeOutCurrentClip();
  playing = found;
  playhead.Start(*found, isLoop, timeScale);
}

void Skeleton::Clear() {
  fade = {};
  playing = nullptr;
  playhead.Clear();
}

void Skeleton::FadeOutCurrentClip() {
  const bool wasNeverSeen = fade.weight == 1;
  if (playing && !wasNeverSeen) fade = {playing, playhead.Seconds(), 1};
}

bool Skeleton::HasClip(std::string_view name) const { return shown && shown->FindClip(name); }

float Skeleton::ClipLength(std::string_view name) const {
  const Clip* found = shown ? shown->FindClip(name) : nullptr;
  return found ? found->length : 0;
}

float Skeleton::Height() const { return shown ? shown->Height() * (1 + shown->GetRig().lift / 100) : 0; }

void Skeleton::OnFrame() {
  const float seconds = realTime ? Time::RealDelta() : Time::Delta();
  if (playhead.TimeScale() > 0) {
    clock += seconds;
    // A figure that is not fading, as most are, would only find its weight 0 again.
    if (fade.weight > 0) {
      fade.weight = std::max(fade.weight - seconds * std::max(playhead.TimeScale(), 1.f) / kFadeSeconds, 0.f);
    }
  }
  playhead.Advance(seconds, onEvent, onComplete);
}

FigurePose Skeleton::PoseAt(float seconds) const {
  if (!playing) return {};
  if (seconds < 0) seconds = playhead.Loops() ? seconds + playing->length : 0;
  FigurePose pose = playing->Sample(seconds);
  if (fade.weight == 0) return pose;

  FigurePose left = fade.from->Sample(fade.seconds);
  const bool isEntrance = playing->Sample(0).bones[Figure::kRoot].opacity == 0;
  if (isEntrance || left.bones[Figure::kRoot].opacity == 0) return pose;
  for (int bone = 0; bone < Count(shown->Bones()); ++bone) {
    const float turn = pose.bones[bone].turn;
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
  return FigureToWorld() * shown->Place(pose)[index] * Transform2D{.origin = atTip ? found.tip - found.pivot : Vec2(0)};
}

void Skeleton::Draw(DrawList& list) {
  if (!shown || !isVisible) return;
  FigurePose pose = PoseAt(playhead.Seconds());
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
    if (index == shown->Weapon()) DrawSmear(list);
    const Color tint = color.WithAlpha(color.a * OpacityOf(index, *shown, pose));
    list.AddPicture(bone.picture, toWorld * placed[index] * fromDrawing,
                    {.tint = tint, .fill = fill, .steadyScale = sharpness});
  }
}

void Skeleton::DrawShadow(DrawList& list, const FigurePose& pose) const {
  static const Picture kShadow = Picture::Load("Effects/shapes#shadow");
  const BonePose& root = pose.bones[Figure::kRoot];
  const float width = shown->ShadowWidth() / (1 + std::max(root.offset.y, 0.f) / kHalfShadowAltitude);
  if (width <= 0) return;
  const Rect area = Rect::FromCenter({root.offset.x * shown->Height() / 100, 0}, {width, width * kShadowFlatness});
  list.AddPicture(kShadow, FigureToWorld(), area, {.tint = Color::White().WithAlpha(color.a * root.opacity)});
}

void Skeleton::DrawSmear(DrawList& list) const {
  const std::optional<Clip::Span> swing = playing ? playing->Swing(playhead.Seconds(), kSmearSeconds) : std::nullopt;
  if (!swing) return;
  const Figure::Bone& weapon = shown->Bones()[shown->Weapon()];
  const Vec2 blade = weapon.tip - weapon.pivot;
  Ribbon ribbon;
  for (int step = 0; step <= kSmearSteps; ++step) {
    const float t = static_cast<float>(step) / kSmearSteps;
    FigurePose pose = PoseAt(Lerp(swing->begin, swing->end, t));
    shown->Enliven(pose, clock);
    const Transform2D held = shown->Place(pose)[shown->Weapon()];
    ribbon.Add(held.Apply(blade * 1.05f), held.Apply(blade * (1 - kSmearWidth * t)),
               Color::White().WithAlpha(t * 0.9f * color.a));
  }
  ribbon.Draw(list, FigureToWorld());
}

void BoneFollower::OnLateFrame() {
  const Skeleton* skeleton = GetNode().GetInParents<Skeleton>();
  if (!skeleton) return;
  const Transform2D placed = skeleton->BoneTransform(bone, tip);
  SetPosition(placed.origin);
  if (turns) GetNode().SetRotation(AngleOf(placed.xAxis));
}

}  // namespace qm
