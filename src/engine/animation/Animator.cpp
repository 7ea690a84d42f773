/*
 * Poses a node and those below it from the keyframe tracks of a clip. Binding loads the file and
 * resolves the path of each track to a target once. Playing a clip then starts the playhead and
 * poses the nodes at once, and each frame moves the playhead on and poses them again. All clips
 * share the targets, so a new clip knows how far the last one has shifted a node.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/NodeClip.h"
#include "engine/core/Lists.h"
#include "engine/tween/Opacity.h"

namespace qm {

REGISTER(Animator)

namespace {

/// Tracks give offsets, so that a clip works wherever code or layout has put the node.
void MoveTo(Node& node, Vec2& offset, int axis, float value) {
  Vec2 position = node.LocalPosition();
  // Adds only the change since the last call. With 3 applied before and 5 now, the node moves by
  // 2, and whatever else has moved it in between is kept.
  position[axis] += value - std::exchange(offset[axis], value);
  node.SetLocalPosition(position);
}

/// A node that has no opacity of its own passes it down.
void Fade(const Node& node, float alpha) {
  if (Opacity* opacity = node.Get<Opacity>()) return opacity->SetAlpha(alpha);
  for (const auto& child : node.Children()) Fade(*child, alpha);
}

// Only x and y are offsets. Rotation, scale and alpha replace what the node had, and a one-axis
// scale keeps the other axis as it is.
void SetProperty(Node& node, Vec2& offset, NodeProperty property, float value) {
  switch (property) {
    case NodeProperty::x: return MoveTo(node, offset, 0, value);
    case NodeProperty::y: return MoveTo(node, offset, 1, value);
    case NodeProperty::rotation: return node.SetLocalRotation(value);
    case NodeProperty::scale: return node.SetLocalScale(value);
    case NodeProperty::scaleX: return node.SetLocalScale({value, node.LocalScale().y});
    case NodeProperty::scaleY: return node.SetLocalScale({node.LocalScale().x, value});
    case NodeProperty::alpha: return Fade(node, value);
    case NodeProperty::active: return node.SetActive(value != 0);
  }
}

}  // namespace

void Animator::OnBind() {
  if (clips.empty()) return;
  library = &NodeClip::LoadAll(clips);
  if (!clip.empty() && !FindClip(clip)) throw ContentError("\"" + clips + "\" has no clip \"" + clip + "\"");
  // Goes through every clip, not just the starting one, so a wrong path fails here and not when
  // its clip is first played.
  for (const NodeClip& each : *library) {
    for (const NodeTrack& track : each.tracks) {
      // One target for each path, however many tracks name it, because they must share one offset.
      if (AnyOf(targets, [&](const Target& target) { return target.path == track.path; })) continue;
      Node* node = track.path.empty() ? &GetNode() : GetNode().Find(track.path);
      if (!node) throw ContentError("\"" + clips + "\" moves \"" + track.path + "\", which is not below " + Name());
      targets.push_back({track.path, node});
    }
  }
}

void Animator::OnShow() {
  if (!clip.empty()) Play(clip);
}

void Animator::OnFrame() {
  if (!IsPlaying()) return;
  // The lambda captures `this` rather than the clip, so posing follows `playing` even after a
  // listener has started another clip.
  playhead.Advance(realTime ? Time::RealDelta() : Time::Delta(), onEvent, onComplete, [this] { Apply(); });
}

void Animator::Play(std::string_view name, float timeScale) {
  const NodeClip* found = FindClip(name);
  // Leaves before anything is changed, so an unknown name doesn't disturb the clip that is
  // playing.
  if (!found) return ReportError("\"" + clips + "\" has no clip \"" + std::string(name) + "\".");
  playing = found;
  playhead.Start(*found, found->loops, timeScale);
  Apply();
}

// With neither a `clip` nor a library, the empty name goes on to the other `Play`, which reports
// it.
void Animator::Play() { Play(clip.empty() && library ? library->front().name : clip); }

float Animator::ClipLength(std::string_view name) const {
  const NodeClip* found = FindClip(name);
  return found ? found->length : 0;
}

void Animator::On(std::string_view event, Callback<> action) { ListenFor(onEvent, event, std::move(action)); }

const NodeClip* Animator::FindClip(std::string_view name) const {
  return library ? FindIf(*library, [name](const NodeClip& each) { return each.name == name; }) : nullptr;
}

void Animator::Apply() {
  for (const NodeTrack& track : playing->tracks) {
    // Dereferenced unchecked: `OnBind` has made a target for each track of the library, and
    // `playing` points into that library.
    Target& target = *FindIf(targets, [&](const Target& each) { return each.path == track.path; });
    if (target.node) SetProperty(*target.node, target.offset, track.property, track.ValueAt(playhead.Seconds()));
  }
}

}  // namespace qm
