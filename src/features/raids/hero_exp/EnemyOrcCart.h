#pragma once

#include "battle/core/unit/BaseEnemy.h"

namespace qm {

/// The escort of the hero-experience raid. It rides with the heroes but never acts: it only stands, rolls where the
/// raid sends it, and takes the blows. Its hp shows on the raid panel, and no heal reaches it.
class EnemyOrcCart final : public BaseEnemy {
 public:
  bool isImmuneCC() const override { return true; }
  void UpdateHealthBar() override;
  void GetHeal(BaseUnit* /*healer*/, float /*value*/, bool /*sharedHeal*/ = false, bool /*showFx*/ = true,
               bool /*showText*/ = true, float /*fxScale*/ = 1) override {}

 protected:
  void Renew() override;
  void LoadPermanentModifiers() override;
};

}  // namespace qm
