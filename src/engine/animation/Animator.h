#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Playhead.h"
#include "engine/scene/Component.h"

namespace qm {

struct NodeClip;

/// Plays keyframe clips on its node and the nodes below it, in the world or among widgets. See docs/effects.md.
class Animator final : public Component {
 public:
  /// Starts from the beginning and shows the first frame at once. The clip that it replaces reports neither its
  /// remaining events nor its completion. An unknown name is reported as an error.
  void Play(std::string_view name, float timeScale = 1);
  /// Plays `clip`, or else the first of the file.
  void Play();
  /// Leaves the nodes as they are now.
  void Stop() { playhead.Clear(); }
  bool IsPlaying() const { return playhead.IsPlaying(); }
  const std::string& CurrentClip() const { return playhead.Name(); }
  /// 0 for an unknown clip.
  float ClipLength(std::string_view name) const;
  void SetTimeScale(float scale) { playhead.SetTimeScale(scale); }
  /// Listens for one event: `anim->On("Explode", {this, &Egg::Explode})`.
  void On(std::string_view event, Callback<> action);

  void OnBind() override;
  void OnShow() override;
  void OnHide() override { playhead.Interrupt(); }
  void OnFrame() override;

  /// With the event's name. The nodes have been posed for that moment. A listener may start another clip.
  Signal<const std::string&> onEvent;
  /// With the clip's name, and for a loop on every lap. A listener may start another clip.
  Signal<const std::string&> onComplete;

  /// The file "Animations/NAME.xml".
  std::string clips;
  /// If given, it starts over each time the component is shown.
  std::string clip;
  /// Goes on while the game is paused or slowed.
  bool realTime = false;
  FIELDS(clips, clip, realTime)

 private:
  /// A node that some track moves, and how far the tracks have moved it.
  struct Target {
    std::string path;
    Ref<Node> node;
    Vec2 offset{0, 0};
  };

  const NodeClip* FindClip(std::string_view name) const;
  void Apply();

  const std::vector<NodeClip>* library = nullptr;
  const NodeClip* playing = nullptr;
  Playhead playhead;
  std::vector<Target> targets;
};

}  // namespace qm
