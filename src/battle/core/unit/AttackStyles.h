#pragma once

#include "battle/core/unit/BaseUnit.h"

namespace qm {

// How a basic attack lands, the same for heroes and enemies: `MeleeAttack<BaseHero>`, `RangedAttack<BaseEnemy>`.
// The unit class below says what differs between them:
// - `kIsSwingAnnouncedFirst`: whether a blow lands after the attack event and its sound, rather than before them;
// - `MeleeImpact()`: the effect that a blow shows on its victim;
// - `BulletImpact()`: the effect that a basic bullet brings to what it hits, or none for the bullet's own.

/// Strikes its target itself.
template <class Unit>
class MeleeAttack : public Unit {
 protected:
  void ReleaseNormalAttack() override {
    BaseUnit* victim = this->target;
    if (!victim) return;
    if (!Unit::kIsSwingAnnouncedFirst) LandBlow(*victim);
    Unit::ReleaseNormalAttack();
    if (Unit::kIsSwingAnnouncedFirst) LandBlow(*victim);
  }
  void OnAttackEnd() override { this->FindNextTarget(); }

 private:
  void LandBlow(BaseUnit& victim) { victim.TakeAttack(this->GetBasicAttackData(), this->MeleeImpact()); }
};

/// Fires `bulletPrefab` at its target.
template <class Unit>
class RangedAttack : public Unit {
 public:
  /// Without one, the basic attack lands at once.
  Prefab bulletPrefab;

 protected:
  void ReleaseNormalAttack() override {
    if (!this->target) return;
    if (bulletPrefab) {
      ReleaseBullet();
    } else {
      this->target->TakeAttack(this->GetBasicAttackData(), this->impactAttack);
    }
    Unit::ReleaseNormalAttack();
  }
  virtual BaseBullet* ReleaseBullet() { return this->combat.FireBasicBullet(bulletPrefab, this->BulletImpact()); }
};

}  // namespace qm
