/*
 * Keeps health and energy within their limits and refreshes the health bar after each change.
 * SetHp writes a value directly, whereas GetHeal scales it, shows it and reports it to listeners.
 * The two regeneration getters compute a rate per second and apply nothing.
 */
#include "battle/core/unit/BaseUnit.h"

#include "battle/core/presentation/FxController.h"
#include "battle/core/presentation/HealthBar.h"
#include "battle/core/unit/AnimationController.h"
#include "battle/play/GameController.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tween.h"
#include "foundation/EventDispatcher.h"
#include "foundation/StaticValue.h"
#include "foundation/localize/Localize.h"

namespace qm {

void BaseUnit::SetHp(float value) {
  hp = std::max(0.f, std::min(value, GetMaxHp()));
  UpdateHealthBar();
}

void BaseUnit::GetHeal(BaseUnit* healer, float value, bool sharedHeal, bool showFx, bool showText, float fxScale) {
  if (value <= 0 || isDead()) return;
  // The bonuses add up before they multiply: 100 with 0.2 healReceive and 0.1 from the healer
  // gives 130.
  const float amount = value * (1 + stats.healReceive + (healer ? healer->stats.healEffect : 0));
  if (amount <= 0) return;
  hp = std::min(hp + amount, GetMaxHp());

  FxController& effects = FxController::Instance();
  if (showFx) effects.SpawnFx(effects.fxHeal, Position(), fxScale);
  if (showText) effects.ShowHeal(BodyCenter(), amount);
  // Overhealing counts in full: a heal of 130 at 950 of 1000 health adds 50 to hp but 130 to
  // totalHeal.
  totalHeal += amount;
  onGetHeal(healer, amount, sharedHeal);
  UpdateHealthBar();
}

void BaseUnit::AdjustEnergy(int value, bool showText) {
  constexpr Color kEnergyColor = Color::FromBytes(0, 255, 255);
  // Adding in 64 bits keeps a huge value from overflowing before the clamp.
  energy = std::clamp(SaturateToInt(int64_t{energy} + value), 0, StaticValue::ENERGY_CAPACITY);
  UpdateHealthBar();
  if (!showText) return;
  // The text shows the requested value, even if the clamp cut it.
  FxController::Instance().ShowText(BodyCenter(), Format(value > 0 ? "+{0} " : "{0} ", value) + Localize("Energy"),
                                    kEnergyColor);
}

float BaseUnit::GetHpRegenPerSecond() const { return stats.regenMaxHp * stats.maxHp * (1 + stats.regenHpRate); }

float BaseUnit::GetEnergyRegenPerSecond() const {
  return stats.regenMaxEnergy * StaticValue::ENERGY_CAPACITY * (1 + stats.regenEnergyRate);
}

void BaseUnit::ActiveHpAndCollider(bool isOn) {
  bodyCollider->SetActive(isOn);
  if (!hpBar) return;
  if (isOn) {
    hpBar->Resume();
  } else {
    hpBar->Pause();
  }
}

}  // namespace qm
