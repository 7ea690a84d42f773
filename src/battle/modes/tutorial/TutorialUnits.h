#pragma once

#include "battle/core/unit/BaseEnemy.h"
#include "battle/core/unit/BaseHero.h"

namespace qm {

/// The guard who is to be rescued. He neither fights nor falls, so the battle cannot be lost.
class HeroTutorial_Kardel final : public BaseHero {
 public:
  float TakeDamage(const TakeDamageData& data, bool showTextDamage, bool flashColor) override;
  void Die() override {}

 private:
  void UpdateBattleState() override;
};

/// Keeps to its target until it is turned onto another.
class EnemyTutorial final : public BaseEnemyMelee {
 public:
  void UpdateBehavior() override;
  /// It stops to take notice, and then goes for the hero.
  void ChangeTargetToHeroTutorial(BaseHero& hero);

 private:
  void OnAttackEnd() override {}
  void LoadEnemyInfoByType() override;
  void LoadModifierByType() override;

  float attackSpeedBonus = 0;
  bool isChangingTarget = false;

  Ref<Node> objNotify;
  FIELDS(objNotify)
};

}  // namespace qm
