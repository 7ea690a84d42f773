#pragma once

#include "battle/core/unit/BaseUnit.h"

namespace qm {

/// The area of a skill: a trigger collider that knows the units inside it. It starts out empty, and fills with the
/// first physics step after it is opened.
class HitBoxDamage final : public Component {
 public:
  using UnitCallback = Callback<BaseUnit&>;

  void OnBind() override;

  /// Closes it. The callbacks hear of each unit that enters: `Initialize(this, {this, &HeroKenji::ApplyDamageDash})`.
  void Initialize(BaseUnit* owner, UnitCallback onEnterEnemy = {}, UnitCallback onEnterAlly = {});
  /// Opens it afresh; `onFilled` runs once all that stands in it is known.
  void Active(Callback<> onFilled = {});
  void Active(Vec2 position, Callback<> onFilled = {});
  /// Closes it and puts it back in its place.
  void Deactive();

  /// Hits each enemy inside, and sums up the damage.
  float ApplyDamage(const AttackData& atkData, const Prefab& impact = {},
                    UnitBodyPoint impactPoint = UnitBodyPoint::CenterBody, const UnitCallback& completeAction = {});
  void ApplyDebuffs(const StatAdjustments& debuffs, const Prefab& impact = {});
  void ApplyCCs(const CrowdControls& cc);

  /// Otherwise it stays where it was opened while its owner moves on.
  bool stayInParentWhenActive = false;
  FIELDS(stayInParentWhenActive)

  /// Copy these before a loop that deals damage. The owner counts among the allies.
  UnitList nearbyEnemies;
  UnitList nearbyAllies;

 private:
  void Close();
  void OnEnter(Collider& other);
  void OnExit(Collider& other);

  Ref<BaseUnit> unit;
  Ref<Collider> hitBox;
  Ref<Node> parentTransform;
  Vec2 originalPosition{0, 0};
  Vec2 originalScale{1, 1};
  float originalRotation = 0;
  UnitCallback triggerEnterEnemy;
  UnitCallback triggerEnterAlly;
};

/// A lasting area that reports each unit that comes and goes. Closing it reports all of them as gone.
class HitBoxAura final : public Component {
 public:
  using UnitCallback = Callback<BaseUnit&>;

  void OnBind() override;
  void OnHide() override;

  void InitAuraBuff(BaseUnit* carrier, float radius, UnitCallback onAllyIn, UnitCallback onAllyOut);
  void InitAuraDebuff(BaseUnit* carrier, float radius, UnitCallback onEnemyIn, UnitCallback onEnemyOut);
  void Resize(float radius);
  void Active() { Show(); }
  void Deactive() { Hide(); }

  /// Carries the collider, which has radius 1. Without it, the aura's own node does.
  OptionalRef<Node> hitBoxTransform;
  FIELDS(hitBoxTransform)

  Ref<BaseUnit> owner;
  /// The owner counts among the allies.
  UnitList inRangeAllies;
  UnitList inRangeEnemies;

 private:
  void OnEnter(Collider& other);
  void Release(BaseUnit* unit);

  UnitCallback actionAllyIn, actionAllyOut;
  UnitCallback actionEnemyIn, actionEnemyOut;
};

/// The unit on the field whose body that is, or null.
BaseUnit* UnitOfBody(const Collider& collider);

}  // namespace qm
