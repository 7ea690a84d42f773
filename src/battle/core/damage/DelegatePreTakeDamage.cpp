/*
 * Each filter is wrapped in a handler that writes its result through a pointer, which is how the
 * signal's call hands a value back.
 */
#include "battle/core/damage/DelegatePreTakeDamage.h"

namespace qm {

void DelegatePreTakeDamage::Connect(Owner owner, Filter filter) {
  filters.Connect(owner, [filter = std::move(filter)](BaseUnit* attacker, AttackType type, float damage,
                                                      float* answer) { *answer = filter(attacker, type, damage); });
}

void DelegatePreTakeDamage::Disconnect(Owner owner) { filters.Disconnect(owner); }

float DelegatePreTakeDamage::operator()(BaseUnit* attacker, AttackType attackType, float damage) const {
  // This stands as the result if no filter is connected.
  float answer = damage;
  filters(attacker, attackType, damage, &answer);
  return answer;
}

}  // namespace qm
