/*
 * Derives variants of an attack. The const methods copy the attack, change one field or add one
 * effect, and return the copy, so calls can be chained and the original stays as it was. The three
 * `Add` methods instead extend the lists of the attack itself.
 */
#include "battle/core/damage/AttackData.h"

#include "engine/core/Lists.h"

namespace qm {

namespace {

// `attack` is taken by value, and that is the copy. `Value` is deduced from both field and
// argument, so their types must match exactly: an int for a float field does not compile.
template <class Value>
AttackData Changed(AttackData attack, Value AttackData::* field, Value value) {
  attack.*field = value;
  return attack;
}

// Adds to what is there: an attack with two effects in the list comes back with three.
template <class Effect>
AttackData Carrying(AttackData attack, std::vector<Effect> AttackData::* effects, const Effect& effect) {
  (attack.*effects).push_back(effect);
  return attack;
}

}  // namespace

void AttackData::AddDots(const Dots& more) { Append(dots, more); }
void AttackData::AddDebuffs(const StatAdjustments& more) { Append(debuffs, more); }
void AttackData::AddCC(const CrowdControls& more) { Append(controls, more); }

AttackData AttackData::Split(float hits) const { return Changed(*this, &AttackData::splitRate, hits); }
// Replaces the factor rather than multiplying it: 2 and then 3 leaves 3, not 6.
AttackData AttackData::WithMultiply(float multiply) const {
  return Changed(*this, &AttackData::damageMultiply, multiply);
}
AttackData AttackData::WithExtraDamage(float damage) const { return Changed(*this, &AttackData::extraDamage, damage); }
AttackData AttackData::WithCrit(CritType crit) const { return Changed(*this, &AttackData::critType, crit); }
AttackData AttackData::Pure() const { return Changed(*this, &AttackData::isPureDamage, true); }
AttackData AttackData::Unblockable() const { return Changed(*this, &AttackData::isBlockable, false); }

AttackData AttackData::WithCC(const CrowdControlData& control) const {
  return Carrying(*this, &AttackData::controls, control);
}

AttackData AttackData::WithDot(const DamageOverTimeData& dot) const { return Carrying(*this, &AttackData::dots, dot); }

AttackData AttackData::WithDebuff(const StatAdjustmentData& debuff) const {
  return Carrying(*this, &AttackData::debuffs, debuff);
}

}  // namespace qm
