/*
 * Keeps a unit's auras grouped by type, reloading its stats only when that set really changes, and
 * adds the strongest aura of each type to its modifiers.
 */
#include "battle/core/effects/AuraController.h"

#include "battle/core/unit/BaseUnit.h"
#include "engine/core/Lists.h"

namespace qm {

namespace {

auto IsSameAs(const Aura& aura) {
  return [&aura](const Aura& held) { return held.unit == aura.unit && held.level == aura.level; };
}

}  // namespace

void AuraController::TakeAura(const Aura& aura) {
  std::vector<Aura>& held = remainingAura[aura.type];
  if (AnyOf(held, IsSameAs(aura))) return;
  held.push_back(aura);
  unit->ReloadStats();
}

void AuraController::RemoveAura(const Aura& aura) {
  std::vector<Aura>* held = remainingAura.Find(aura.type);
  if (!held || std::erase_if(*held, IsSameAs(aura)) == 0) return;
  // An emptied type has to go, because RemainModifiers dereferences the maximum of each list, and
  // an empty list has none.
  if (held->empty()) remainingAura.erase(aura.type);
  unit->ReloadStats();
}

void AuraController::RemainModifiers() {
  for (const auto& [type, auras] : remainingAura) {
    const Aura& strongest = *std::ranges::max_element(auras, {}, &Aura::level);
    if (strongest.level > 0) unit->AddModifier(strongest.modifiers);
  }
}

}  // namespace qm
