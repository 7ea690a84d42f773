#pragma once

#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace qm {

class BaseUnit;
class Skeleton;

/// Plays a unit's animations, tints its figure, and hands the figure's events back to the unit.
/// Asking for the animation that was last started does nothing until `Reset`.
class AnimationController final : public Component {
 public:
  static constexpr float TIME_FLASH = 0.1f;
  /// The speed at which the walk plays as it was drawn.
  static constexpr float MOVEMENT_SPEED_DEFAULT = 2;

  void OnBind() override;

  /// Returns a living unit to the state `None` and lets the next request restart its animation.
  void Reset();
  /// Stops the figure where it is, without an event or a completion.
  void ClearState();
  void Pause();
  void Resume();

  /// A `timeScale` below 1 counts as 1.
  void PlayAnim(const std::string& anim, bool isLoop = false, float timeScale = 1);
  void PlayAnimSkill(int index, bool isLoop = false, float timeScale = 1);
  void PlayAnimIdle();
  void PlayAnimMove();
  void SetTimeScaleAnimMoveBySpeed();
  /// The swing fills nine tenths of the time between two attacks.
  void PlayAnimAttack();
  void PlayAnimDie();
  void PlayAnimKnockDown();
  void PlayAnimKnockUp();
  void PlayAnimGetUp(Callback<> getUpCallback);
  /// A second request goes back to idle.
  void PlayAnimVictory();
  /// Empty for an index that is no skill's.
  const std::string& AnimSkill(int index) const;

  void SetFacingRight(bool isRight);
  void ActiveMeshRenderer(bool isOn);
  /// Whoever stands lower on the screen is drawn in front.
  void UpdateSortingOrder();

  bool isDisableFlashing() const;
  void FlashColor(Color color);
  void SetColorMaterial(Color color, float amount);
  void SetDefaultColor();
  /// The tint of a freeze or a taunt, or else none.
  void ResetColorByCC();
  void Freeze(bool isOn);

  /// Empty for a unit that is not a figure.
  OptionalRef<Skeleton> skeletonAnimation;
  /// An empty name means that the unit has no such animation.
  std::string animIdle = "idle", animMove = "move", animAttack = "attack", animDie = "die";
  std::string animKnockDown = "knockDown", animKnockUp = "knockUp", animGetUp = "getUp", animVictory = "victory";
  std::string animSkill_0 = "skill_0", animSkill_1 = "skill_1", animSkill_2 = "skill_2", animSkill_3 = "skill_3";
  std::string eventAttack = "attack";
  FIELDS(skeletonAnimation, animIdle, animMove, animAttack, animDie, animKnockDown, animKnockUp, animGetUp, animVictory,
         animSkill_0, animSkill_1, animSkill_2, animSkill_3, eventAttack)

  std::string currentAnim;

 private:
  /// False if nothing was started.
  bool Play(const std::string& anim, bool isLoop, float timeScale);
  Routine FlashRoutine(Color color);

  Ref<BaseUnit> unit;
  RoutineHandle flashRoutine;
  float currentMoveSpeed = 0;
  float currentAnimTimeScale = 1;
  bool isFlashingColor = false;
};

}  // namespace qm
