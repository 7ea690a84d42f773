#pragma once

#include <string>
#include <string_view>

#include "engine/animation/Playhead.h"
#include "engine/core/Color.h"
#include "engine/render/Renderer.h"
#include "engine/tween/Opacity.h"

namespace qm {

class Clip;
class Figure;
struct FigurePose;

/// Shows a figure with its feet on the node, and plays one of its clips at a time. See docs/figures.md.
/// Only the clip's time and events run each frame; bones are posed when they are drawn or asked for.
class Skeleton final : public Renderer, public Opacity {
 public:
  /// Starts from the beginning. The clip that it replaces reports neither its remaining events nor its completion.
  /// An unknown name is reported as an error.
  void Play(std::string_view name, bool isLoop = false, float timeScale = 1);
  /// Drops the clip; the figure goes to rest.
  void Clear();
  bool HasClip(std::string_view name) const;
  /// In seconds at a time scale of 1; 0 for an unknown clip.
  float ClipLength(std::string_view name) const;
  /// It stays current after it has ended. Empty for none.
  const std::string& CurrentClip() const { return playhead.Name(); }
  /// These hold for the current clip only. At 0 the figure is frozen.
  float TimeScale() const { return playhead.TimeScale(); }
  void SetTimeScale(float scale) { playhead.SetTimeScale(scale); }

  /// Shows another figure, which begins with `clip`. The empty name shows none.
  void SetFigure(std::string_view name);
  /// From the ground to the crown, in the node's units.
  float Height() const;
  /// Where a bone's joint or far end is now, in the world.
  Transform2D BoneTransform(std::string_view bone, bool atTip = false) const;

  /// Facing mirrors the drawing and what follows its bones, not the node.
  bool IsFacingRight() const { return facesRight; }
  void SetFacingRight(bool isRight) { facesRight = isRight; }
  float Alpha() const override { return color.a; }
  void SetAlpha(float alpha) override { color.a = alpha; }
  /// Blends the figure's own colours towards `fillColor`, wholly at a `phase` of 1.
  void SetFill(Color fillColor, float phase) { fill = fillColor.WithAlpha(phase); }
  const Color& Fill() const { return fill; }
  void SetSkin(std::string_view name) { skin = name; }
  /// An invisible figure's clip goes on.
  void SetVisible(bool isOn) { isVisible = isOn; }
  bool IsVisible() const { return isVisible; }

  void OnBind() override;
  void OnHide() override { playhead.Interrupt(); }
  void OnFrame() override;
  void Draw(DrawList& list) override;

  /// With the event's name. A listener may start another clip.
  Signal<const std::string&> onEvent;
  /// With the clip's name, and for a loop on every lap. A listener may start another clip.
  Signal<const std::string&> onComplete;

  std::string figure;
  /// Plays until another is asked for.
  std::string clip = "idle";
  bool loop = true;
  std::string skin = "normal";
  Color color{1, 1, 1, 1};
  bool facesRight = true;
  bool shadow = true;
  /// Goes on while the game is paused or slowed.
  bool realTime = false;
  FIELDS(figure, clip, loop, skin, color, facesRight, shadow, realTime)

 private:
  /// The clip that was replaced, from which the figure eases over.
  struct Fade {
    const Clip* from = nullptr;
    float seconds = 0;
    float weight = 0;
  };

  void FadeOutCurrentClip();
  FigurePose PoseAt(float seconds) const;
  Transform2D FigureToWorld() const;
  void DrawShadow(DrawList& list, const FigurePose& pose) const;
  void DrawSmear(DrawList& list) const;

  const Figure* shown = nullptr;
  const Clip* playing = nullptr;
  Playhead playhead;
  Fade fade;
  /// Drives swaying and blinking, and stands still with the clip.
  float clock = 0;
  Color fill{1, 1, 1, 0};
  bool isVisible = true;
};

/// Keeps its node on a bone of the nearest `Skeleton` above it.
class BoneFollower final : public Component {
 public:
  void OnShow() override { OnLateFrame(); }
  void OnLateFrame() override;

  std::string bone;
  /// At the bone's far end instead of its joint.
  bool tip = false;
  bool turns = false;
  FIELDS(bone, tip, turns)
};

}  // namespace qm
