#pragma once

#include "battle/core/effects/EffectController.h"
#include "engine/core/OrderedMap.h"

namespace qm {

/// The auras in which a unit stands. Of each kind only the highest level counts.
class AuraController final : public EffectController {
 public:
  /// An aura is known by its carrier, type and level, and is held at most once.
  void TakeAura(const Aura& aura);
  void RemoveAura(const Aura& aura);
  void RemainModifiers();
  void Reset() { remainingAura.clear(); }

  OrderedMap<AuraId, std::vector<Aura>> remainingAura;
};

}  // namespace qm
