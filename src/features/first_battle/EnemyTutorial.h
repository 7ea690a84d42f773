#pragma once

#include "battle/core/unit/BaseEnemy.h"

namespace qm {

class BaseHero;

/// A wolf of the first battle. It keeps to its target until it is turned onto the tutorial hero.
class EnemyTutorial final : public BaseEnemyMelee {
 public:
  void UpdateBehavior() override;
  /// It stops to take notice, and then goes for the hero.
  void ChangeTargetToHeroTutorial();
  BaseHero& heroTutorial() const;
  /// How far above its prey's middle this wolf stands, so that a pack that walks in step does not stand as one.
  void KeepToFlank(float rise) { flank = rise; }

 private:
  void OnAttackEnd() override {}
  void Moving() override;
  void LoadEnemyInfoByType() override;
  void LoadModifierByType() override;

  bool isChangingTarget = false;
  float flank = 0;

  Ref<Node> objNotify;
  FIELDS(objNotify)
};

}  // namespace qm
