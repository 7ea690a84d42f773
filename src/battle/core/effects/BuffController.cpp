/*
 * Lands buffs and debuffs on a unit, stacks them by stat and counts them down until they run out.
 * Both kinds go through the shared Take, which rolls each offer, adds it to the table, reloads the
 * stats and starts the countdown if none is running. They differ in which entries share a stack
 * and in how RemainModifiers turns the table into modifiers.
 */
#include "battle/core/effects/BuffController.h"

#include "battle/core/unit/BaseHero.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"

namespace qm {

namespace {

bool AreCopiesOfOneHero(const BaseUnit* a, const BaseUnit* b) {
  const auto* first = dynamic_cast<const BaseHero*>(a);
  const auto* second = dynamic_cast<const BaseHero*>(b);
  return first && second && first->battleData.id == second->battleData.id;
}

/// The stats of which more is worse, so that a debuff raises them. Folded downwards like every other stat, a miss-rate
/// debuff would do nothing and a damage-taken debuff would shield its victim.
bool IsBurden(StatModifierType type) {
  return type == StatModifierType::BasicAttackMissRate || type == StatModifierType::AmplifyDamageTaken;
}

}  // namespace

// A mismatch does not refuse the offer: it is still appended, but pushes no older entry out. From
// the same attacker only equal values share a stack; from another copy of the same hero, the offer
// must be at least as strong.
bool StatAdjustmentData::IsStackable(const StatAdjustmentData& offered) const {
  if (chance != offered.chance || maxStacks != offered.maxStacks) return false;
  if (attacker == offered.attacker) return modifier.value == offered.modifier.value;
  return AreCopiesOfOneHero(attacker, offered.attacker) && offered.modifier.value >= modifier.value;
}

void StatAdjustmentController::Reset() {
  countdown.Stop();
  remaining.clear();
}

void StatAdjustmentController::Take(const StatAdjustments& offers) {
  if (offers.empty() || unit->isDead()) return;
  for (const StatAdjustmentData& offered : offers) {
    const bool changesAnything = std::abs(offered.modifier.value) > 0;
    // This comes before the lookup that creates the type's list, so an offer that fails leaves no
    // empty type behind.
    if (!changesAnything || !Random::Chance(offered.chance)) continue;
    AddToStack(remaining[offered.modifier.type], offered,
               [&](const StatAdjustmentData& active) { return IsInStack(active, offered); });
  }
  unit->ReloadStats();
  StartUnlessRunning(countdown, RoutineTimer());
}

// Each step is counted at its beginning, but the stats lose a type only at the step's end.
Routine StatAdjustmentController::RoutineTimer() {
  while (!remaining.empty()) {
    // A lone buff of 1 second drops to 0.5 at the first step and to 0 at the second, yet its stats
    // last until the second wait ends, a full second in all. During a pause the waits go on but
    // nothing is counted.
    const bool hasTypeRunOut = !unit->isPause && CountDown();
    co_await Seconds(INTERVAL_TIMER);
    if (!hasTypeRunOut) continue;
    // Emptiness is checked afresh, since a type may have been refilled during the wait.
    remaining.EraseIf([](const auto& entry) { return entry.second.empty(); });
    unit->ReloadStats();
  }
}

bool StatAdjustmentController::CountDown() {
  bool hasTypeRunOut = false;
  for (auto& [type, entries] : remaining) {
    for (StatAdjustmentData& entry : entries) entry.duration -= INTERVAL_TIMER;
    std::erase_if(entries, [](const StatAdjustmentData& entry) { return entry.duration <= 0; });
    hasTypeRunOut |= entries.empty();
  }
  return hasTypeRunOut;
}

void BuffController::TakeBuffs(const StatAdjustmentData& buff) { TakeBuffs(StatAdjustments{buff}); }

void BuffController::TakeBuffs(const StatAdjustments& buffs) {
  if (!unit->isUnableTakeBuff()) Take(buffs);
}

bool BuffController::IsReceivingBuffFrom(int bufferBattleId, StatModifierType type) const {
  const StatAdjustments* buffs = remaining.Find(type);
  return buffs && AnyOf(*buffs, [&](const StatAdjustmentData& buff) {
           return buff.attacker && buff.attacker->battleId == bufferBattleId;
         });
}

void BuffController::RemainModifiers() {
  for (const auto& [type, buffs] : remaining) {
    for (const StatAdjustmentData& buff : buffs) {
      // Durations are not checked on landing, so an entry may be listed with none left until the
      // next count.
      if (buff.duration > 0) unit->AddModifier(buff.modifier);
    }
  }
}

bool BuffController::IsInStack(const StatAdjustmentData& active, const StatAdjustmentData& offered) const {
  return active.IsStackable(offered);
}

void DebuffController::TakeDebuffs(const StatAdjustmentData& debuff) { Take({debuff}); }
void DebuffController::TakeDebuffs(const StatAdjustments& debuffs) { Take(debuffs); }

void DebuffController::RemainModifiers() {
  for (const auto& [type, debuffs] : remaining) {
    float left = 1;
    // Debuffs of 0.3 and 0.5 leave 0.7 * 0.5 = 0.35, so the modifier is -0.65, or +0.65 for a
    // burden. A value above 1 counts as 1.
    for (const StatAdjustmentData& debuff : debuffs) left *= std::max(0.f, 1 - std::abs(debuff.modifier.value));
    unit->AddModifier(StatModifier{type, IsBurden(type) ? 1 - left : left - 1});
  }
}

// Each attacker and each value has a stack of its own, with its own limit.
bool DebuffController::IsInStack(const StatAdjustmentData& active, const StatAdjustmentData& offered) const {
  return active.attacker == offered.attacker && active.modifier.value == offered.modifier.value;
}

}  // namespace qm
