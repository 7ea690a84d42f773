/*
 * Rolls burns, poisons and bleeds onto a unit and makes them tick until they run out. One
 * countdown serves all of them: it waits a step, applies every entry, starts the display of the
 * sums and then shortens the durations. The damage itself is worked out by the unit, and this code
 * adds it up by type.
 */
#include "battle/core/effects/DamageOverTimeController.h"

#include "battle/core/unit/AnimationController.h"
#include "battle/core/unit/BaseUnit.h"
#include "engine/core/Random.h"

namespace qm {

namespace {

constexpr float kSecondsBetweenNumbers = 0.2f;

Color FlashOf(DamageOverTimeType type) { return type == DamageOverTimeType::Poison ? Color{0, 1, 0} : Color{1, 0, 0}; }

// Entries that differ in attacker, strength or rate fill separate stacks.
bool IsSameSource(const DamageOverTimeData& a, const DamageOverTimeData& b) {
  return a.attacker == b.attacker && a.multiply == b.multiply && a.rate == b.rate;
}

}  // namespace

void DamageOverTimeController::TakeDots(const Dots& dots) {
  if (dots.empty() || unit->isDead()) return;
  for (const DamageOverTimeData& dot : dots) {
    if (!Random::Chance(dot.rate)) continue;
    AddToStack(remainingDots[dot.type], dot, [&](const DamageOverTimeData& held) { return IsSameSource(held, dot); });
  }
  if (!remainingDots.empty()) StartUnlessRunning(countdown, RoutineApplyDamage());
}

void DamageOverTimeController::Reset() {
  countdown.Stop();
  remainingDots.clear();
}

Routine DamageOverTimeController::RoutineApplyDamage() {
  while (!remainingDots.empty()) {
    co_await NextStep(INTERVAL_APPLY_DAMAGE);
    // The display runs as its own routine, because its waits between numbers would otherwise
    // stretch the interval between ticks.
    Start(RoutineShowDamage(ApplyDamage()));
    CountDown();
  }
}

DamageOverTimeController::Totals DamageOverTimeController::ApplyDamage() {
  Totals totals = {};
  // The copy keeps the loop valid if the damage leads to a change of `remainingDots`, such as a
  // Reset.
  for (const auto held = remainingDots; const auto& [type, dots] : held) {
    for (const DamageOverTimeData& dot : dots) {
      const float damage = unit->ProcessDamageOverTime(dot);
      // Once the unit is dead the remaining entries are dropped, and the fatal tick is left out of
      // the sums.
      if (unit->isDead()) return totals;
      totals[ToInt(type)] += damage;
    }
  }
  return totals;
}

void DamageOverTimeController::CountDown() {
  for (auto& [type, dots] : remainingDots) {
    for (DamageOverTimeData& dot : dots) dot.duration -= INTERVAL_APPLY_DAMAGE;
    std::erase_if(dots, [](const DamageOverTimeData& dot) { return dot.duration < 0; });
  }
  // Dropping emptied types keeps Has correct and lets the countdown end.
  remainingDots.EraseIf([](const auto& entry) { return entry.second.empty(); });
}

Routine DamageOverTimeController::RoutineShowDamage(Totals totals) {
  for (const DamageOverTimeType type : EnumValues<DamageOverTimeType>()) {
    // A type without damage takes up no display time.
    if (totals[ToInt(type)] <= 0) continue;
    unit->ShowTextDamage(totals[ToInt(type)]);
    unit->animationController->FlashColor(FlashOf(type));
    co_await Seconds(kSecondsBetweenNumbers);
  }
}

}  // namespace qm
