/*
 * Keeps the shields that a unit holds, at most one per id. TakeShield stores a shield, shows it if
 * its id is new and starts one countdown shared by them all. Hits then wear down the values
 * through BlockDamage and ReduceAbsorbValue, while the countdown wears down the durations. Each of
 * these paths ends in RemoveShields, which takes away the shields that are over and has the unit
 * reload its stats once.
 */
#include "battle/core/effects/ShieldController.h"

#include "battle/core/presentation/BaseFx.h"
#include "battle/core/presentation/FxController.h"
#include "battle/core/unit/BaseUnit.h"
#include "battle/play/BaseMode.h"

namespace qm {

namespace {

constexpr float kDualModeStrength = 0.3f;

/// Other shields are shown by their casters.
Prefab SharedFxOf(ShieldId id) {
  const FxController& effects = FxController::Instance();
  switch (id) {
    case ShieldId::Selena: return effects.fxShieldSelena;
    case ShieldId::Dante: return effects.fxShieldDante;
    case ShieldId::RelicAngelProtection: return effects.fxShieldAngelProtection;
    default: return {};
  }
}

}  // namespace

void ShieldController::TakeShield(const std::vector<ShieldData>& shields) {
  for (const ShieldData& shield : shields) TakeShield(shield);
}

void ShieldController::TakeShield(const ShieldData& shield) {
  if (unit->isDead() || shield.id == ShieldId::None || !(std::abs(shield.value) > 0)) return;
  const ShieldData* held = remainingShields.Find(shield.id);
  // An equal level gets through, so taking the same shield again renews its value and duration
  // without showing it a second time.
  if (held && held->level > shield.level) return;
  if (!held) ShowShield(shield.id);

  ShieldData& taken = remainingShields[shield.id] = shield;
  // Only the stored copy is scaled: 100 becomes 30, and a block shield of 3 charges becomes 0.9,
  // which the first block uses up.
  if (CurrentMode().isDualMode()) taken.value *= kDualModeStrength;
  StartUnlessRunning(countdown, RoutineTimer());
}

void ShieldController::ShowShield(ShieldId id) {
  if (const Prefab fx = SharedFxOf(id)) remainingFx[id] = unit->AttachFx(fx);
  unit->ActiveShield(id, true);
}

float ShieldController::GetRemainingValue(ShieldType type) const {
  float total = 0;
  for (const auto& [id, shield] : remainingShields) total += shield.type == type ? shield.value : 0;
  return total;
}

void ShieldController::BlockDamage() {
  for (auto& [id, shield] : remainingShields) {
    if (shield.type == ShieldType::Block) shield.value -= 1;
  }
  RemoveShields([](const ShieldData& shield) { return shield.value <= 0; });
}

void ShieldController::ReduceAbsorbValue(float totalValue) {
  for (auto& [id, shield] : remainingShields) {
    if (shield.type != ShieldType::Absorb || totalValue <= 0) continue;
    // With absorb shields of 50 and 80, a total of 70 ends the first and leaves the second at 60.
    // Whatever exceeds all of them is dropped.
    const float soaked = std::min(shield.value, totalValue);
    shield.value -= soaked;
    totalValue -= soaked;
  }
  RemoveShields([](const ShieldData& shield) { return shield.value <= 0; });
}

void ShieldController::RemoveShield(ShieldId id) {
  remainingShields.erase(id);
  if (BaseFx* fx = remainingFx.GetOr(id)) fx->Deactive(true);
  remainingFx.erase(id);
  unit->ActiveShield(id, false);
}

void ShieldController::RemoveAllShield() {
  RemoveShields([](const ShieldData&) { return true; });
}

void ShieldController::RemoveShields(bool (*isOver)(const ShieldData&)) {
  // The ids are gathered first because RemoveShield erases from the map that the loop is walking.
  std::vector<ShieldId> ended;
  for (const auto& [id, shield] : remainingShields) {
    if (isOver(shield)) ended.push_back(id);
  }
  for (const ShieldId id : ended) RemoveShield(id);
  if (!ended.empty()) unit->ReloadStats();
}

void ShieldController::RemainModifiers() {
  for (const auto& [id, shield] : remainingShields) unit->AddModifier(shield.modifiers);
}

void ShieldController::Reset() {
  countdown.Stop();
  RemoveAllShield();
}

Routine ShieldController::RoutineTimer() {
  while (true) {
    co_await NextStep(INTERVAL_TIMER);
    // Durations fall in whole steps, so 1.2 seconds last until the third step. A shield taken
    // between two steps loses a full step at the next one.
    for (auto& [id, shield] : remainingShields) shield.duration -= INTERVAL_TIMER;
    RemoveShields([](const ShieldData& shield) { return shield.duration <= 0; });
  }
}

}  // namespace qm
