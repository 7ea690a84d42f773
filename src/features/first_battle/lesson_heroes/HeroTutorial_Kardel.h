#pragma once

#include "heroes/human_nature/HeroKardel.h"

namespace qm {

/// The guard who is to be rescued in the first battle. He neither fights nor falls, so that battle cannot be lost.
class HeroTutorial_Kardel final : public HeroKardel {
 public:
  float TakeDamage(const TakeDamageData& data, bool showTextDamage, bool flashColor) override;
  void Die() override {}

 protected:
  void UpdateBattleState() override;
};

}  // namespace qm
