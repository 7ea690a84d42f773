/*
 * Runs a damage through connected handlers that each get the original amount and overwrite one
 * shared answer, so their changes don't compound.
 */
#include "battle/core/damage/DamageFilters.h"

namespace qm {

void DamageFilters::Connect(Owner owner, Filter filter) {
  filters.Connect(owner, [filter = std::move(filter)](BaseUnit* attacker, AttackType type, float damage,
                                                      float* answer) { *answer = filter(attacker, type, damage); });
}

void DamageFilters::Disconnect(Owner owner) { filters.Disconnect(owner); }

float DamageFilters::operator()(BaseUnit* attacker, AttackType attackType, float damage) const {
  // With no handler connected, the damage comes back unchanged.
  float answer = damage;
  filters(attacker, attackType, damage, &answer);
  return answer;
}

}  // namespace qm
