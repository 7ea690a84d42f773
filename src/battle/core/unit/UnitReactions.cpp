/*
 * Carries a hit through dodge, damage, shields, hit points and death, and plays the reactions to
 * crowd control. TakeAttack is the widest path: it works out the damage, lets TakeDamage pass it
 * through the shields into LoseHp, and then hands over the controls, dots and debuffs if the unit
 * still lives. Damage over time joins at TakeDamage. Many steps go through the unit's own hooks
 * rather than straight to the methods here, so that subclasses can change them. Die is the end
 * state and refuses to run twice.
 */
#include "battle/core/unit/UnitReactions.h"

#include "battle/core/damage/DamageRules.h"
#include "battle/core/effects/BuffController.h"
#include "battle/core/effects/CrowdControlController.h"
#include "battle/core/effects/DamageOverTimeController.h"
#include "battle/core/effects/ShieldController.h"
#include "battle/core/map/BaseMap.h"
#include "battle/core/presentation/BaseFx.h"
#include "battle/core/presentation/FxController.h"
#include "battle/core/presentation/HealthBar.h"
#include "battle/core/unit/AnimationController.h"
#include "battle/core/unit/BaseUnit.h"
#include "battle/play/BaseMode.h"
#include "battle/relics/RelicController.h"
#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/tween/Tween.h"
#include "foundation/DebugCustom.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"

namespace qm {

namespace {

constexpr float kDualModeDamage = 0.4f;
constexpr float kLowHp = 0.3f;
constexpr float kFearArrivalDistance = 0.1f;

void ShowStatus(TextDamageStatus status, const BaseUnit& unit) {
  FxController::Instance().ShowStatus(status, unit.BodyCenter());
}

// The distance is measured from the caster, not from the unit. With the caster at (0, 0) and the
// unit at (1, 0), the point lies between (2.5, 0) and (4, 0). Without a caster it is a random
// point around the unit.
Vec2 FleePoint(Vec2 from, const BaseUnit* caster) {
  if (!caster) return Extensions::GetRandomPointAround(from, 2, 3);
  return caster->Position() + Normalized(from - caster->Position()) * Random::Range(2.5f, 4.f);
}

}  // namespace

// From a hit to its damage.

float UnitReactions::TakeAttack(const AttackData& attackData, const Prefab& impact, UnitBodyPoint impactPoint) {
  BaseUnit* attacker = attackData.attacker;
  if (unit.isDead() || !attacker) return 0;
  // Only basic attacks can miss, and an attacker whose basic attacks cannot be dodged skips the
  // draw. A miss returns before the impact effect and before OnAttackDone.
  const bool canMiss = attackData.attackType == AttackType::BasicAttack && !attacker->IsBasicAttackCanNotDodge();
  if (canMiss && DamageRules::IsMiss(attacker->stats, unit.stats)) {
    ShowStatus(TextDamageStatus::Miss, *attacker);
    return 0;
  }
  unit.ShowImpactHit(impact, impactPoint);

  const ProcessedAttackData hit = unit.ProcessAttackData(attackData);
  // Kept because the returned damage does not tell whether hit points were lost, which is what
  // earns the unit energy below.
  const float hpBefore = unit.hp;
  const float damage =
      unit.TakeDamage({hit.attacker, hit.attackType, hit.damage, hit.isCrit, hit.isPureDamage, attackData.isBlockable});
  const bool hasLostHp = unit.hp < hpBefore;
  // The attacker is told before the death check, so a killing hit is reported too, and a blocked
  // one is reported with 0 damage.
  attacker->OnAttackDone(hit, damage);
  if (unit.isDead()) return damage;

  if (hasLostHp) unit.AdjustEnergyByTakingDamage(attackData.splitRate);
  // A hit that was blocked or absorbed still gets here with its controls, dots and debuffs; a miss
  // or a death does not.
  unit.crowdController->TakeCC(attackData.controls);
  unit.dotController->TakeDots(attackData.dots);
  unit.debuffController->TakeDebuffs(attackData.debuffs);
  CurrentMode().relic().OnUnitTakeAttack(attackData, unit);
  return damage;
}

// Needs an attacker, which TakeAttack has checked. The crit is drawn once here and carried in the
// result, so that the damage and the text shown agree.
ProcessedAttackData UnitReactions::Process(const AttackData& attackData) {
  BaseUnit& attacker = *attackData.attacker;
  const DamageType type = attackData.damageType;
  const bool isCrit = DamageRules::IsCrit(attacker.stats, attackData.critType);
  // The damage left by defence is scaled by the resistance factor before the unit's
  // CalculateDamage hook sees it.
  const float resisted =
      DamageRules::AdjustDamageByDef(attackData, attacker.stats, unit.stats) *
      DamageRules::MultiplyDamageByResistance(attacker.stats, unit.stats, type, attackData.resistancePierce);
  const float damage = unit.CalculateDamage(resisted, attacker, type, isCrit);
  return {&attacker, &unit, type, attackData.attackType, damage, isCrit, attackData.isPureDamage};
}

float UnitReactions::TakeDamageOverTime(const DamageOverTimeData& dotData) {
  if (unit.isDead() || !dotData.attacker) return 0;
  const float tick = DamageRules::DamageOfTick(dotData, dotData.attacker->stats, unit.stats);
  // A tick counts as magical and never crits. It also shows no damage text and no flash, as the
  // two false arguments below ask.
  const float damage = unit.CalculateDamage(tick, *dotData.attacker, DamageType::Magical, false);
  return unit.TakeDamage({.attacker = dotData.attacker, .damage = damage, .isPureDamage = dotData.isPureDamage}, false,
                         false);
}

float UnitReactions::Multiply(float inputDamage, BaseUnit& attacker, bool isCrit) {
  using namespace DamageRules;
  // Zero or negative damage passes unchanged, so no multiplier is applied to it.
  if (inputDamage <= 0) return inputDamage;
  const Stats& stats = unit.stats;
  // Only an absorb shield counts here. It is read before the hit reaches PassShields, so a shield
  // that this very hit will use up still counts.
  const bool isShielded = unit.shieldController->GetRemainingValue(ShieldType::Absorb) > 0;

  float damage = isCrit ? inputDamage * MultiplyDamageByCrit(attacker.stats, stats) : inputDamage;
  damage *= MultiplyDamageByFaction(attacker, unit);
  damage *= MultiplyDamageByUnitType(attacker.stats, unit.damageType);
  damage *= MultiplyDamageByExtraDamage(attacker.stats, unit.damageType, isShielded);
  damage *= MultiplyDamageByAmplifyAndReduction(attacker.stats, stats);

  const BaseMode& mode = CurrentMode();
  // The battle's factors stack on the others. If those are all 1, 100 damage becomes 40 in dual
  // mode. With a PvE bonus of 0.5, a unit outside team A takes 150 from the same hit.
  if (mode.isDualMode()) damage *= kDualModeDamage;
  if (mode.isPvEMode() && !unit.isTeamA()) damage *= 1 + mode.pveDamageBonus;
  return damage;
}

// From the damage to the hit points.

float UnitReactions::TakeDamage(const TakeDamageData& data, bool showTextDamage, bool flashColor) {
  if (unit.isDead()) return 0;
  // A unit that blocks by itself never reaches PassShields, so its shields are not spent on that
  // hit.
  const std::optional<float> damage = unit.IsBlockingDamage(data) ? std::nullopt : PassShields(data);
  if (!damage) {
    ShowStatus(TextDamageStatus::Block, unit);
    return 0;
  }
  TakeDamageData taken = data;
  taken.damage = *damage;
  LoseHp(taken, showTextDamage, flashColor);
  return *damage;
}

// Block shields are asked before absorb shields, so a blocked hit leaves the absorb value whole.
// With 100 damage and 30 left to absorb, 70 is returned. A hit absorbed in full returns 0 rather
// than nothing, so it shows no block text and still goes on to LoseHp and its listeners.
std::optional<float> UnitReactions::PassShields(const TakeDamageData& data) {
  if (data.damage <= 0) return data.damage;
  // The hook may change the damage, so everything after it works with its result. It is called
  // even when a block shield then takes the hit.
  const float damage = unit.onPreTakeDamage(data.attacker, data.attackType, data.damage);
  ShieldController& shields = *unit.shieldController;
  if (shields.GetRemainingValue(ShieldType::Block) > 0) {
    shields.BlockDamage();
    return std::nullopt;
  }
  const float absorbed = std::min(damage, shields.GetRemainingValue(ShieldType::Absorb));
  if (absorbed <= 0) return damage;
  unit.totalShieldAbsorbDamage += absorbed;
  shields.ReduceAbsorbValue(absorbed);
  return damage - absorbed;
}

void UnitReactions::LoseHp(const TakeDamageData& data, bool showTextDamage, bool flashColor) {
  BaseUnit* attacker = data.attacker;
  // Must be worked out before hp is lowered. A hit of 50 on 20 hp counts as 20 in the damage
  // totals, while the listeners are told 50.
  const float dealt = std::max(0.f, std::min(data.damage, unit.hp));
  unit.hp -= data.damage;
  unit.totalDamageTaken += dealt;
  unit.crowdController->OnTakeDamage(data.damage);
  unit.onTakeDamage(unit.battleId, attacker, data.attackType, data.damage);
  if (showTextDamage) unit.ShowTextDamage(data);
  if (flashColor) unit.FlashColorTakeDamage();

  // A listener's damage may have killed the unit already.
  if (unit.isDead() && unit.state != BattleState::Die && unit.DieWhenTakeFatalDamage(data)) {
    // The kill is credited before Die runs, and only if DieWhenTakeFatalDamage has let the unit
    // die.
    if (attacker) attacker->TrackHeroKills(unit.battleId);
    unit.Die();
  }
  if (attacker) {
    attacker->TrackDamageDealt(dealt);
    // This can still kill the unit, so the bar is updated only after it.
    unit.CheckLowHpWhenTakingDamage(*attacker);
  }
  unit.UpdateHealthBar();
}

bool UnitReactions::DiesOfFatalDamage(const TakeDamageData& data) {
  // Damage that cannot be blocked kills without asking for a rescue. Otherwise the relic is asked
  // first, and the undying effect only if the relic did not save the unit.
  if (!data.isBlockable) return true;
  return !CurrentMode().relic().ActiveAngelProtection(unit) && !unit.heroSkillEffect.ActiveVanniUndying();
}

void UnitReactions::CheckLowHp(BaseUnit& attacker) {
  if (unit.isDead()) return;
  // With an instantKillEnemy of 0.1, a unit at 8% dies at once, without DiesOfFatalDamage being
  // asked. At 25% it has its stats reloaded instead, the first time only.
  if (attacker.stats.instantKillEnemy > 0 && unit.hpPercent() <= attacker.stats.instantKillEnemy) {
    DebugCustom::Log("[Relic] {0} instantly kills {1}", attacker.GetHierarchyName(), unit.GetHierarchyName());
    unit.Die();
    FxController::Instance().SpawnFx(FxController::Instance().fxTheDeath, unit.Position());
  } else if (!isCheckedLowHp_30 && unit.hpPercent() <= kLowHp) {
    isCheckedLowHp_30 = true;
    unit.ReloadStats();
  }
}

// Crowd control.

void UnitReactions::Animate(const CrowdControlData& ccData) {
  unit.InterruptAction();
  switch (ccData.type) {
    case CrowdControlType::Stun: return unit.Stun();
    case CrowdControlType::Freeze: return unit.Freeze();
    case CrowdControlType::Paralyze: return unit.Paralyze();
    case CrowdControlType::Rooted: return unit.Rooted();
    case CrowdControlType::Taunted:
      // A taunt without an attacker has nobody to turn the unit to, so it only resets the action.
      return ccData.attacker ? unit.Taunted(ccData.attacker->battleId) : unit.ResetAction(true);
    case CrowdControlType::KnockBack: return unit.KnockBack(ccData.attacker, ccData.value, ccData.duration);
    case CrowdControlType::KnockDown: return unit.KnockDown();
    case CrowdControlType::KnockUp: return unit.KnockUp(ccData.value, ccData.duration);
    case CrowdControlType::Silent: return unit.Silence();
    // Nothing to play: the interruption above is the whole reaction.
    case CrowdControlType::SilentUltimate: return;
    case CrowdControlType::Disarm: return unit.Disarm();
    case CrowdControlType::Charm: return unit.Charm();
    case CrowdControlType::Hex: return unit.Hex();
    case CrowdControlType::Fear: return unit.Fear(ccData.attacker);
  }
}

void UnitReactions::Remove(CrowdControlType type) {
  AnimationController& figure = *unit.animationController;
  // Getting up takes an animation, so the figure must not be reset here; GetUp resets the action
  // when the animation ends.
  if (type == CrowdControlType::KnockDown) return unit.GetUp();
  figure.Reset();
  if (type == CrowdControlType::Freeze) {
    figure.Freeze(false);
  } else if (type == CrowdControlType::Taunted) {
    figure.SetDefaultColor();
  } else if (type == CrowdControlType::Hex) {
    // Undoes what Hex did to the figure and the bar. The buffs that Hex removed are not given back
    // here.
    figure.ActiveMeshRenderer(true);
    if (unit.hpBar) unit.hpBar->Resume();
    unit.ReloadStats();
  }
}

void UnitReactions::Stun() {
  unit.animationController->Reset();
  unit.ShowFxCC(CrowdControlType::Stun, FxController::Instance().fxStun, unit.presentation.OverHead(-0.2f));
}

void UnitReactions::Paralyze() {
  unit.animationController->Reset();
  unit.ShowFxCC(CrowdControlType::Paralyze, FxController::Instance().fxParalyze, unit.Position());
}

void UnitReactions::Freeze() { unit.animationController->Freeze(true); }

void UnitReactions::Rooted() {
  unit.animationController->Reset();
  unit.ShowFxCC(CrowdControlType::Rooted, FxController::Instance().fxRooted, unit.Position());
}

void UnitReactions::Taunted(int attackerBattleId) {
  // The taunter is looked up by its id, and if it is not found the unit keeps its present target.
  BaseUnit* taunter = GameController::Instance().GetUnitByBattleId(attackerBattleId);
  if (!taunter) return;
  unit.ResetAction(true);
  unit.SetTarget(taunter);
  unit.animationController->ResetColorByCC();
}

void UnitReactions::Silence() {
  unit.ShowFxCC(CrowdControlType::Silent, FxController::Instance().fxSilent, unit.Position());
}

void UnitReactions::Disarm() {
  if (unit.isAttacking) unit.ResetAction(true);
  unit.ShowFxCC(CrowdControlType::Disarm, FxController::Instance().fxDisarm, unit.presentation.OverHead(0.4f));
}

void UnitReactions::Charm() {
  unit.ShowFxCC(CrowdControlType::Charm, FxController::Instance().fxCharm, unit.presentation.OverHead(-0.2f));
}

void UnitReactions::Hex() {
  unit.animationController->Reset();
  unit.animationController->ActiveMeshRenderer(false);
  if (unit.hpBar) unit.hpBar->Pause();
  unit.ShowFxCC(CrowdControlType::Hex, FxController::Instance().fxHex, unit.Position());
  unit.RemoveBuffs();
}

void UnitReactions::Fear(const BaseUnit* caster) {
  CrowdControlController& controls = *unit.crowdController;
  if (unit.hpBar) {
    unit.ShowFxCC(CrowdControlType::Fear, FxController::Instance().fxFear, unit.presentation.OverHead(0.2f));
  }
  // Clamped because the flight may lead over the edge of the map, to a point the unit should not
  // run to.
  controls.fearMovePoint = BaseUnit::ClampInMap(FleePoint(unit.Position(), caster));
  unit.Face(controls.fearMovePoint);
  unit.StopMove();  // Or it would go on chasing its target, faster than it flees.
  unit.SetState(BattleState::Fear);
}

void UnitReactions::UpdateFear() {
  if (unit.state != BattleState::Fear || !unit.isEnableMove()) return;
  const Vec2 point = unit.crowdController->fearMovePoint;
  // Arriving does not end the fear: the unit stands idle in the same state until something else
  // changes it.
  if (VectorUtils::IsInRange(unit.Position(), point, kFearArrivalDistance)) {
    unit.animationController->PlayAnimIdle();
  } else {
    unit.animationController->PlayAnimMove();
    unit.movement.Walk(Normalized(point - unit.Position()));
  }
  unit.Face(point);
}

bool UnitReactions::Pulled(Vec2 point, float duration) {
  CrowdControlController& controls = *unit.crowdController;
  if (unit.isDead() || unit.isImmuneCC() || controls.isDisablePull()) return false;
  // Stays set for the whole slide and is cleared when the slide completes, just before the action
  // is reset.
  controls.isPulled = true;
  unit.animationController->Reset();
  unit.animationController->PlayAnimIdle();
  unit.movement.Slide(point, duration, [this] {
    unit.crowdController->isPulled = false;
    unit.ResetAction(true);
  });
  return true;
}

void UnitReactions::KnockBack(Vec2 direction, float range, float duration) {
  unit.animationController->Reset();
  unit.animationController->PlayAnimIdle();
  // A unit at (3, 0) pushed along (1, 0) with a range of 2 lands at (5, 0), or at the nearest
  // place the map allows.
  const Vec2 landing = BaseUnit::ClampInMap(unit.Position() + direction * range);
  unit.movement.Slide(landing, duration, [this] { unit.ResetAction(false); });
}

void UnitReactions::KnockBack(const BaseUnit* attacker, float range, float duration) {
  // With no attacker to be pushed away from, the unit is thrown against its facing: to the left if
  // it faces right.
  const Vec2 backwards(unit.isFacingRight() ? -1 : 1, 0);
  unit.KnockBack(attacker ? Normalized(unit.Position() - attacker->Position()) : backwards, range, duration);
}

void UnitReactions::KnockDown() {
  unit.animationController->Reset();
  unit.animationController->PlayAnimKnockDown();
  if (unit.hpBar) unit.hpBar->Hide();
}

void UnitReactions::KnockUp(float high, float duration) {
  unit.animationController->Reset();
  unit.animationController->PlayAnimKnockUp();
  // The jump starts and ends at the same position, so the unit comes down where it stood.
  Tween::Jump(unit.GetNode(), unit.Position(), duration, high).OnComplete(&unit, [this] { unit.ResetAction(true); });
}

void UnitReactions::GetUp() {
  // A control can end because its unit died, and a dead figure must not stand up.
  if (unit.isDead()) return;
  unit.crowdController->isGettingUp = true;
  unit.animationController->PlayAnimGetUp({&unit, [this] {
                                             unit.crowdController->isGettingUp = false;
                                             unit.UpdateHealthBar();
                                             unit.ResetAction(true);
                                           }});
}

// Death.

void UnitReactions::Die() {
  if (unit.state == BattleState::Die) return;
  // Needed because an instant kill comes here with hp left, and overkill comes with hp below zero.
  unit.hp = 0;
  unit.ResetControllers();
  unit.InterruptAction();
  unit.ActiveHpAndCollider(false);
  unit.SetState(BattleState::Die);
  unit.animationController->PlayAnimDie();
  unit.animationController->SetDefaultColor();
  unit.StopAllRoutines();
  // A tween such as the jump of KnockUp would otherwise go on moving the dead figure.
  Tween::Kill(unit.GetNode());
  unit.StopMove();
  if (unit.hpBar) unit.hpBar->Deactive();
  unit.DeactiveHitBoxes();
  unit.ShowFxDie();
  // Posted last, so that listeners find the unit already stopped and in its Die state.
  PostEvent(EventID::UnitDie, unit.battleId);
}

void UnitReactions::Deactive() {
  unit.animationController->ClearState();
  GameController::Instance().RemoveUnit(unit.GetNode());
  unit.Hide();
}

}  // namespace qm
