#pragma once

#include "engine/scene/Component.h"

namespace qm {

class BaseUnit;

/// A missile that flies along its right axis and, after a moment, steers to its target. To launch it, set its target,
/// place it, turn it and show it.
class HomingBullet final : public Component {
 public:
  void OnFixedStep() override;

  /// Hides it. `onReach` deals the damage.
  void Init(BaseUnit* owner, Callback<BaseUnit&> onReach);
  void SetTarget(BaseUnit* chased);
  void Deactive();

  /// After so many seconds it vanishes without effect.
  float lifeTime = 3;
  float speedMin = 8;
  float speedMax = 20;
  /// How far the tip of its heading, a unit vector, can move in a second.
  float turnSpeed = 30;
  float delayMaxSpeed = 0.5f;
  float delayBeforeChase = 0.22f;
  /// Between two corrections of the heading.
  float delayTurn = 0.01f;
  FIELDS(lifeTime, speedMin, speedMax, turnSpeed, delayMaxSpeed, delayBeforeChase, delayTurn)

 private:
  void Steer(float step);

  Ref<BaseUnit> hero;
  Ref<BaseUnit> target;
  Callback<BaseUnit&> actionApplyDamage;
  float timer = 0;
  float timerChase = 0;
  float timerTurn = 0;
  bool isChasing = false;
};

}  // namespace qm
