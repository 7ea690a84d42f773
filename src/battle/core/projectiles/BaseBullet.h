#pragma once

#include <optional>

#include "battle/core/damage/AttackData.h"
#include "engine/scene/Prefab.h"

namespace qm {

class Collider;

/// A pooled projectile that flies along its own up axis and hits the first enemy it touches, or each if piercing.
class BaseBullet : public Component {
 public:
  void OnBind() override;
  void OnFixedStep() override;
  void OnSceneLoaded() override;

  /// Sets off from where it is.
  virtual void Active();
  /// Sets off from the fire point: at the target's body if there is one, else along the point's up axis.
  void Active(const Node& firePoint, BaseUnit* firedBy, BaseUnit* aimedAt = nullptr, bool pierces = false);
  /// Sets off from a point, in a direction.
  void Active(Vec2 position, Vec2 direction, BaseUnit* firedBy, bool pierces = false);
  virtual void Deactive();
  virtual void SetAttackData(const AttackData& data) { attackData = data; }

  float moveSpeed = 20;
  bool isPooling = true;
  bool isTrackingOutMap = true;
  Prefab fxImpact;
  FIELDS(moveSpeed, isPooling, isTrackingOutMap, fxImpact)

  /// Names its pool.
  int idBullet = 0;
  Ref<Collider> hitBox;
  Ref<BaseUnit> shooter;
  Ref<BaseUnit> target;
  /// Without one, it hits harmlessly.
  std::optional<AttackData> attackData;
  bool isPiercing = false;

 protected:
  /// It has touched a unit that the shooter can hurt.
  virtual void ProcessTrigger(BaseUnit& victim);
  virtual void Move();
  virtual void TrackingOutMap();

 private:
  void OnTouch(Collider& other);
};

/// A pooled projectile that is only seen; whoever throws it moves it.
class TrailBullet final : public Component {
 public:
  void OnSceneLoaded() override;

  void Active();
  /// Hides the head at once and leaves the trail to fade.
  void Deactive();

  Ref<Node> imageBullet;
  float lifeTime = 1;
  bool isPooling = true;
  FIELDS(imageBullet, lifeTime, isPooling)

  /// Names its pool.
  int idBullet = 0;
  bool isDeactiving = false;

 private:
  void Store();
};

}  // namespace qm
