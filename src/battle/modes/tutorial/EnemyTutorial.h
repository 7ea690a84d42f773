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

 private:
  void OnAttackEnd() override {}
  void LoadEnemyInfoByType() override;
  void LoadModifierByType() override;

  bool isChangingTarget = false;

  Ref<Node> objNotify;
  FIELDS(objNotify)
};

}  // namespace qm
