#include "battle/core/unit/BaseUnit.h"

#include "battle/core/PoolingController.h"
#include "battle/core/damage/DamageRules.h"
#include "battle/core/effects/BuffController.h"
#include "battle/core/effects/CrowdControlController.h"
#include "battle/core/effects/DamageOverTimeController.h"
#include "battle/core/effects/ShieldController.h"
#include "battle/core/presentation/BaseFx.h"
#include "battle/core/presentation/FxController.h"
#include "battle/core/projectiles/BaseBullet.h"
#include "battle/core/unit/AnimationController.h"
#include "battle/core/unit/BaseHero.h"
#include "battle/play/BaseMode.h"
#include "battle/play/hud/UIGamePlay.h"
#include "battle/relics/RelicController.h"
#include "foundation/DebugCustom.h"
#include "foundation/StaticValue.h"

namespace qm {

namespace {

constexpr float kDualModeDamage = 0.4f;
constexpr float kLowHp = 0.3f;

void ShowStatus(TextDamageStatus status, const BaseUnit& unit) {
  FxController::Instance().ShowStatus(status, unit.BodyCenter());
}

}  // namespace

// The basic attack.

void BaseUnit::BeginAttack() {
  if (!isEnableAttack()) return;
  if (!IsTargetAvailable()) return animationController->Reset();
  StopMove();
  PlayAnimAttack();
  isAttacking = true;
  attackInterval.Stop();
  attackInterval = Delay(1 / stats.attackPerSecond, [this] { isAttacking = false; });
}

void BaseUnit::PlayAnimAttack() { animationController->PlayAnimAttack(); }

void BaseUnit::ReleaseNormalAttack() {
  RaiseEventNormalAttack();
  PlaySfxAttack();
}

void BaseUnit::RaiseEventNormalAttack() {
  onNormalAttack(battleId);
  AdjustEnergyByAttack(AttackType::BasicAttack);
}

void BaseUnit::EndAttack() {
  if (state != BattleState::Attack) return;
  animationController->Reset();
  OnAttackEnd();
}

BaseBullet* BaseUnit::FireBasicBullet(const Prefab& bulletPrefab, const Prefab& impact) {
  BaseBullet* bullet = PoolingController::Instance().GetBullet(bulletPrefab);
  if (!bullet) return nullptr;
  if (impact) bullet->fxImpact = impact;
  bullet->Active(*firePoint, this, target);
  bullet->SetAttackData(GetBasicAttackData());
  return bullet;
}

AttackData BaseUnit::GetBasicAttackData(float damageMultiply) {
  return {.attacker = this, .damageType = damageType, .damageMultiply = damageMultiply};
}

AttackData BaseUnit::SkillHit(float damageMultiply, DamageType type) {
  return {.attacker = this, .attackType = AttackType::Skill, .damageType = type, .damageMultiply = damageMultiply};
}

float BaseUnit::Strike(UnitList victims, const AttackData& attackData, const Prefab& impact) {
  float total = 0;
  for (BaseUnit* victim : victims) total += victim->TakeAttack(attackData, impact);
  return total;
}

// From a hit to its damage.

float BaseUnit::TakeAttack(const AttackData& attackData, const Prefab& impact, UnitBodyPoint impactPoint) {
  BaseUnit* attacker = attackData.attacker;
  if (isDead() || !attacker) return 0;
  const bool canMiss = attackData.attackType == AttackType::BasicAttack && !attacker->IsBasicAttackCanNotDodge();
  if (canMiss && DamageRules::IsMiss(attacker->stats, stats)) {
    ShowStatus(TextDamageStatus::Miss, *attacker);
    return 0;
  }
  ShowImpactHit(impact, impactPoint);

  const ProcessedAttackData hit = ProcessAttackData(attackData);
  const float hpBefore = hp;
  const float damage =
      TakeDamage({hit.attacker, hit.attackType, hit.damage, hit.isCrit, hit.isPureDamage, attackData.isBlockable});
  const bool hasLostHp = hp < hpBefore;
  attacker->OnAttackDone(hit, damage);
  if (isDead()) return damage;

  if (hasLostHp) AdjustEnergyByTakingDamage(attackData.splitRate);
  crowdController->TakeCC(attackData.controls);
  dotController->TakeDots(attackData.dots);
  debuffController->TakeDebuffs(attackData.debuffs);
  CurrentMode().relic().OnUnitTakeAttack(attackData, *this);
  return damage;
}

ProcessedAttackData BaseUnit::ProcessAttackData(const AttackData& attackData) {
  BaseUnit& attacker = *attackData.attacker;
  const DamageType type = attackData.damageType;
  const bool isCrit = DamageRules::IsCrit(attacker.stats, attackData.critType);
  const float resisted =
      DamageRules::AdjustDamageByDef(attackData, attacker.stats, stats) *
      DamageRules::MultiplyDamageByResistance(attacker.stats, stats, type, attackData.resistancePierce);
  const float damage = CalculateDamage(resisted, attacker, type, isCrit);
  return {&attacker, this, type, attackData.attackType, damage, isCrit, attackData.isPureDamage};
}

float BaseUnit::ProcessDamageOverTime(const DamageOverTimeData& dotData) {
  if (isDead() || !dotData.attacker) return 0;
  const float tick = DamageRules::DamageOfTick(dotData, dotData.attacker->stats, stats);
  const float damage = CalculateDamage(tick, *dotData.attacker, DamageType::Magical, false);
  return TakeDamage({.attacker = dotData.attacker, .damage = damage, .isPureDamage = dotData.isPureDamage}, false,
                    false);
}

float BaseUnit::CalculateDamage(float inputDamage, BaseUnit& attacker, DamageType, bool isCrit) {
  using namespace DamageRules;
  if (inputDamage <= 0) return inputDamage;
  const bool isShielded = shieldController->GetRemainingValue(ShieldType::Absorb) > 0;

  float damage = isCrit ? inputDamage * MultiplyDamageByCrit(attacker.stats, stats) : inputDamage;
  damage *= MultiplyDamageByFaction(attacker, *this);
  damage *= MultiplyDamageByUnitType(attacker.stats, damageType);
  damage *= MultiplyDamageByExtraDamage(attacker.stats, damageType, isShielded);
  damage *= MultiplyDamageByAmplifyAndReduction(attacker.stats, stats);

  const BaseMode& mode = CurrentMode();
  if (mode.isDualMode()) damage *= kDualModeDamage;
  if (mode.isPvEMode() && !isTeamA()) damage *= 1 + mode.pveDamageBonus;
  return damage;
}

// From the damage to the hit points.

float BaseUnit::TakeDamage(const TakeDamageData& data, bool showTextDamage, bool flashColor) {
  if (isDead()) return 0;
  const std::optional<float> damage = IsBlockingDamage(data) ? std::nullopt : PassShields(data);
  if (!damage) {
    ShowStatus(TextDamageStatus::Block, *this);
    return 0;
  }
  TakeDamageData taken = data;
  taken.damage = *damage;
  LoseHp(taken, showTextDamage, flashColor);
  return *damage;
}

bool BaseUnit::IsBlockingDamage(const TakeDamageData&) { return heroSkillEffect.isActivatingVanniUdndying; }

std::optional<float> BaseUnit::PassShields(const TakeDamageData& data) {
  if (data.damage <= 0) return data.damage;
  const float damage = onPreTakeDamage(data.attacker, data.attackType, data.damage);
  if (shieldController->GetRemainingValue(ShieldType::Block) > 0) {
    shieldController->BlockDamage();
    return std::nullopt;
  }
  const float absorbed = std::min(damage, shieldController->GetRemainingValue(ShieldType::Absorb));
  if (absorbed <= 0) return damage;
  totalShieldAbsorbDamage += absorbed;
  shieldController->ReduceAbsorbValue(absorbed);
  return damage - absorbed;
}

void BaseUnit::LoseHp(const TakeDamageData& data, bool showTextDamage, bool flashColor) {
  BaseUnit* attacker = data.attacker;
  const float dealt = std::max(0.f, std::min(data.damage, hp));
  hp -= data.damage;
  totalDamageTaken += dealt;
  crowdController->OnTakeDamage(data.damage);
  onTakeDamage(battleId, attacker, data.attackType, data.damage);
  if (showTextDamage) ShowTextDamage(data);
  if (flashColor) FlashColorTakeDamage();

  // A listener's damage may have killed the unit already.
  if (isDead() && state != BattleState::Die && DieWhenTakeFatalDamage(data)) {
    if (attacker) attacker->TrackHeroKills(battleId);
    Die();
  }
  if (attacker) {
    attacker->TrackDamageDealt(dealt);
    CheckLowHpWhenTakingDamage(*attacker);
  }
  UpdateHealthBar();
}

bool BaseUnit::DieWhenTakeFatalDamage(const TakeDamageData& data) {
  if (!data.isBlockable) return true;
  return !CurrentMode().relic().ActiveAngelProtection(*this) && !heroSkillEffect.ActiveVanniUndying();
}

void BaseUnit::CheckLowHpWhenTakingDamage(BaseUnit& attacker) {
  if (isDead()) return;
  if (attacker.stats.instantKillEnemy > 0 && hpPercent() <= attacker.stats.instantKillEnemy) {
    DebugCustom::Log("[Relic] {0} instantly kills {1}", attacker.GetHierarchyName(), GetHierarchyName());
    Die();
    FxController::Instance().SpawnFx(FxController::Instance().fxTheDeath, Position());
  } else if (!isCheckedLowHp_30 && hpPercent() <= kLowHp) {
    isCheckedLowHp_30 = true;
    ReloadStats();
  }
}

// What the attacker gets.

void BaseUnit::OnAttackDone(const ProcessedAttackData& processed, float damageDealt) {
  const float leech = stats.leechAll + (processed.attackType == AttackType::BasicAttack ? stats.leechAttack : 0);
  if (leech > 0) GetHeal(this, leech * damageDealt, false, false);
}

void BaseUnit::TrackHeroKills(int victimBattleId) {
  OnKillEnemy(victimBattleId);
  if (!CurrentMode().isDualMode()) return;
  auto* victim = dynamic_cast<BaseHero*>(GameController::Instance().GetUnitByBattleId(victimBattleId));
  if (!IsEnemy(victim)) return;
  ++heroKills;
  auto* killer = dynamic_cast<BaseHero*>(this);
  if (killer && UIGamePlay::Exists()) UIGamePlay::Instance().ShowKillStreaks(*killer, *victim);
}

// Sides.

bool BaseUnit::HasSide() const { return isTeamA() || Tag() == StaticValue::TAG_TEAM_B; }
bool BaseUnit::IsAlly(const BaseUnit* unit) const { return unit && unit->Tag() == Tag() && HasSide(); }
bool BaseUnit::IsEnemy(const BaseUnit* unit) const {
  return unit && unit->Tag() != Tag() && HasSide() && unit->HasSide();
}
bool BaseUnit::IsWeakerThan(FactionType attackerFaction) const { return DamageRules::Beats(attackerFaction, faction); }

bool BaseUnit::CanTakeDamageFrom(const BaseUnit* attacker) const {
  return isDamageable() && (IsEnemy(attacker) || (IsAlly(attacker) && attacker->crowdController->isCharm()));
}

}  // namespace qm
