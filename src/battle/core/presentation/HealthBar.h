#pragma once

#include "engine/core/Color.h"
#include "engine/render/Picture.h"
#include "engine/render/Renderer.h"

namespace qm {

class BaseUnit;

/// The bar over a unit's head, with a pale trail that shows a heavy blow. It never turns with the unit.
class HealthBar final : public Renderer {
 public:
  static constexpr float VISUAL_HP_TIME_OUT_ANIMATE = 0.5f;

  HealthBar() { SetFrameHookWanted(false); }

  void Init(BaseUnit& owner);
  /// Fills the bar and gives it the colour of the unit's team.
  void Reset();
  void UpdateHealthBar(float percent);
  /// Hides the bar; `Resume` brings it back if it was showing.
  void Pause();
  void Resume();
  void Deactive();

  /// Runs the trail from one share to another. Ignored until `StopAnimate` has ended the last run.
  void StartAnimate(float startHpPercent, float endHpPercent);
  void StopAnimate();
  void SetMainHp(float percent) { hp = maxSizeBar * percent; }
  void SetVisualHp(float percent) { visual = maxSizeBar * percent; }

  void Draw(DrawList& list) override;

  Picture frame;
  Picture fill;
  /// The width of a full bar, in world units.
  float maxSizeBar = 0.7f;
  /// World units a second.
  float speedVisual = 0.3f;
  Color colorTeamA;
  Color colorTeamB;
  Color colorVisual;
  FIELDS(frame, fill, maxSizeBar, speedVisual, colorTeamA, colorTeamB, colorVisual)

  /// The widths of the bar and of its trail.
  float hp = 0;
  float visual = 0;

 protected:
  void OnFrame() override;
  void OnHide() override;

 private:
  bool MustHide(float percent) const;
  Routine RoutineVisual(float from, float to);
  /// The frame hook runs only while the trail catches up with the bar.
  void SetTrailing(bool isOn);

  Ref<BaseUnit> unit;
  Color color;
  RoutineHandle coroutineVisual;
  bool hasAnimated = false;
  bool isHpBarActiveBeforePause = false;
  bool isPaused = false;
  bool flagAnimate = false;
};

}  // namespace qm
