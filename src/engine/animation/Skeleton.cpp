/*
 * Switches a node's figure and clips and moves their time forward. Play keeps the outgoing clip
 * and its time as a fade before it starts the new one, and OnFrame lets the fade's weight fall to
 * 0 while the playhead goes on. PoseAt mixes bones from this state when drawing, or when
 * BoneFollower asks for a bone in its late frame.
 */
#include "engine/animation/Skeleton.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/Figure.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Prefab.h"

namespace qm {

REGISTER(Skeleton)
REGISTER(BoneFollower)
REGISTER_ELEMENT(figure, Skeleton)
REGISTER_ELEMENT(follow, BoneFollower)

namespace {

constexpr float kFadeSeconds = 0.1f;

}  // namespace

void Skeleton::OnBind() { SetFigure(figure); }

void Skeleton::SetFigure(std::string_view name) {
  figure = name;
  shown = figure.empty() ? nullptr : &Figure::Load(figure);
  Clear();
  fade = {};
  if (!shown || clip.empty()) return;
  // Checked first, because Play would only report a missing clip and go on.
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
  // A weight still at 1 means that the current clip has not shown yet. The older fade then stays:
  // after A, B and C within one frame, C eases over from A.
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
      // At a scale of 1, a frame of 0.02 s takes 0.2 off the weight. A faster clip shortens the
      // fade, but a slower one does not lengthen it.
      fade.weight = std::max(fade.weight - seconds * std::max(playhead.TimeScale(), 1.f) / kFadeSeconds, 0.f);
    }
  }
  // Comes last, since a listener may call Play: the fade begun there keeps its weight of 1 until
  // the next frame.
  playhead.Advance(seconds, onEvent, onComplete);
}

void BoneFollower::OnLateFrame() {
  const Skeleton* skeleton = GetNode().GetInParents<Skeleton>();
  if (!skeleton) return;
  const Transform2D placed = skeleton->BoneTransform(bone, tip);
  SetPosition(placed.origin);
  if (turns) GetNode().SetRotation(AngleOf(placed.xAxis));
}

}  // namespace qm
