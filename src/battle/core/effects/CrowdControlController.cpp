/*
 * Filters, rolls and holds the crowd controls on a unit, and answers what they keep it from doing.
 * TakeCC passes each control through IsReceivedThisCC and RollLanding before Land stores it. A
 * countdown then wears the entries down, and each type that runs empty leaves through RemoveCC,
 * which also takes its marker and tells the unit. The query methods combine this table with a few
 * flags and the unit's own state.
 */
#include "battle/core/effects/CrowdControlController.h"

#include "battle/core/presentation/BaseFx.h"
#include "battle/core/unit/BaseUnit.h"
#include "engine/core/Random.h"

namespace qm {

float CrowdControlController::LandingChance(float rate, float controlPierce, float controlResistance) {
  // A rate of 0.5 with pierce 0.2 against resistance 0.6 gives 0.5 * 0.6 = 0.3.
  return rate * (1 + std::clamp(controlPierce - controlResistance, -1.f, 1.f));
}

void CrowdControlController::TakeCC(const CrowdControlData& control) { TakeCC(CrowdControls{control}); }

void CrowdControlController::TakeCC(const CrowdControls& controls) {
  if (controls.empty() || unit->isDead() || unit->isImmuneCC()) return;
  for (const CrowdControlData& control : controls) {
    if (IsReceivedThisCC(control) && RollLanding(control)) Land(control);
  }
  if (!remainingCCData.empty()) StartUnlessRunning(countdown, RoutineTimer());
}

bool CrowdControlController::IsReceivedThisCC(const CrowdControlData& control) const {
  if (control.isKnockCC() && isDisableKnock()) return false;
  // A hexed unit accepts nothing but another hex.
  if (isHex()) return control.type == CrowdControlType::Hex;
  // A taunt that holds is not replaced or prolonged by a second one.
  return control.type != CrowdControlType::Taunted || !isTaunted();
}

bool CrowdControlController::RollLanding(const CrowdControlData& control) const {
  const float pierce = control.attacker ? control.attacker->stats.controlPierce : 0;
  // A control that can't be resisted lands without a roll, whatever its rate.
  return control.isUnableToResist || Random::Chance(LandingChance(control.rate, pierce, unit->stats.controlResistance));
}

void CrowdControlController::Land(const CrowdControlData& control) {
  // This must be asked before the entry is stored, or no control would count as the first. Later
  // entries of the type play no new reaction; the type holds until its longest entry ends.
  const bool isFirstOfType = !Has(control.type);
  remainingCCData[control.type].push_back(control);
  if (isFirstOfType) unit->AnimateCC(control);
}

Routine CrowdControlController::RoutineTimer() {
  while (!remainingCCData.empty()) {
    co_await NextStep(INTERVAL_TIMER);
    CountDown();
  }
}

void CrowdControlController::CountDown() {
  std::vector<CrowdControlType> ended;
  for (auto& [type, entries] : remainingCCData) {
    for (CrowdControlData& entry : entries) entry.duration -= INTERVAL_TIMER;
    std::erase_if(entries, [](const CrowdControlData& entry) { return entry.duration <= 0; });
    // RemoveCC erases from the table, so the types are gathered here and removed after the loop.
    if (entries.empty()) ended.insert(ended.begin(), type);
  }
  for (const CrowdControlType type : ended) RemoveCC(type);
}

void CrowdControlController::RemoveCC(CrowdControlType type) {
  // The entry goes first, so that queries made while the unit reacts no longer find this type.
  remainingCCData.erase(type);
  if (BaseFx* marker = remainingFxInstances.GetOr(type)) marker->Deactive(true);
  remainingFxInstances.erase(type);
  unit->RemoveCC(type);
}

void CrowdControlController::RemoveAllCCs() {
  if (remainingCCData.empty()) return;
  // The loop runs over a copy because RemoveCC changes the table.
  for (const auto held = remainingCCData; const auto& [type, entries] : held) RemoveCC(type);
  unit->ReloadStats();
}

void CrowdControlController::OnTakeDamage(float damage) {
  CrowdControls* freezes = remainingCCData.Find(CrowdControlType::Freeze);
  if (!freezes) return;
  // A freeze of value 100 is left with 60 after a hit of 40, and another hit of 60 breaks it. A
  // freeze whose value starts at 0 ignores damage and just runs out.
  std::erase_if(*freezes, [&](const CrowdControlData& freeze) { return freeze.value > 0 && freeze.value <= damage; });
  for (CrowdControlData& freeze : *freezes) {
    if (freeze.value > 0) freeze.value -= damage;
  }
  if (freezes->empty()) RemoveCC(CrowdControlType::Freeze);
}

void CrowdControlController::Reset() {
  countdown.Stop();
  // The flags are cleared after this, so none that the unit sets while its controls end can
  // survive the reset.
  RemoveAllCCs();
  isDarkPrisonByWorldBoss = false;
  isPulled = false;
  isGettingUp = false;
}

bool CrowdControlController::isKnockedUp() const {
  // The unit's state counts too, even when the table holds no knock-up.
  return unit->state == BattleState::KnockUp || Has(CrowdControlType::KnockUp);
}

bool CrowdControlController::isKnocked() const { return isKnockedBack() || isKnockedDown() || isKnockedUp(); }

bool CrowdControlController::isHardCC() const {
  if (isDarkPrisonByWorldBoss || isPulled) return true;
  // With an empty table, only the unit's state and `isGettingUp` can still hold it.
  if (remainingCCData.empty())
    return isKnockedUp() || isKnockedDown();  // Asked for every unit at every step, and nearly always so.
  return isStunned() || isFrozen() || isParalyzed() || isKnocked() || isHex();
}

bool CrowdControlController::isDisableMove() const { return isHardCC() || isRooted(); }
bool CrowdControlController::isDisableAttack() const { return isHardCC() || isDisarm() || isFear(); }
bool CrowdControlController::isDisableSkill() const { return isHardCC() || isSilenced() || isTaunted() || isFear(); }
bool CrowdControlController::isDisablePull() const { return isPulled || isKnockedUp() || isKnockedBack(); }

bool CrowdControlController::isDisableKnock() const {
  return isKnocked() || isFrozen() || isParalyzed() || isRooted() || isHex() || unit->IsImmuneKnock();
}

}  // namespace qm
