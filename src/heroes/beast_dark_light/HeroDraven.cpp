/*
 * Runs four skills of a ranged hero: he travels as a thrown axe and lands a final blow, pays
 * health for an illusion, enters a timed rage, and jumps between enemies in a series of strikes.
 * InitSkills ties each to its animation event. The axe advances by tween and the strikes by
 * coroutine, and both close through their own end methods. The isRage flag is shared by the stat,
 * attack data and attack release overrides, which is how rage changes his basic attacks.
 */
#include "heroes/beast_dark_light/HeroDraven.h"

#include "battle/core/PoolingController.h"
#include "battle/core/SkillKit.h"
#include "battle/core/map/CameraController.h"
#include "battle/core/projectiles/BaseBullet.h"
#include "heroes/beast_dark_light/HeroDravenIllusion.h"

namespace qm {

namespace {

// Keeps the axe's speed constant: a throw of 10 units takes 1.5 seconds.
constexpr float kAxeSecondsPerUnit = 0.15f;
/// How far from the axe's point he lands his final blow, and his last strike.
constexpr float kFinalBlowGap = 1;
// An automatic cast searches only 90% of the skill's range.
constexpr float kAutoAxeReach = 0.9f;
constexpr float kCrowdRadius = 1.5f;
constexpr float kRageStep = 0.5f;
constexpr float kStrikePauseStep = 0.2f;
// With five hits, the first four take 0.03 + 0.233 seconds each and the last takes 0.7 + 1, about
// 2.75 seconds in all.
constexpr float kStrikeWindUp = 0.03f, kFinalStrikeWindUp = 0.7f;
constexpr float kStrikeRecovery = 0.233f, kFinalStrikeRecovery = 1;

/// The spot `gap` from `point` on the way back to `from`, or the point itself if they coincide.
Vec2 ShortOf(Vec2 point, Vec2 from, float gap) {
  const Vec2 back = from - point;
  // The length test avoids normalizing a zero vector. If `from` is nearer than `gap`, the result
  // lies beyond it: 0.5 away with a gap of 1 ends 1 away.
  return Length(back) > 0.00001f ? point + Normalized(back) * gap : point;
}

}  // namespace

REGISTER(HeroDraven)
REGISTER(SK_Draven_0)
REGISTER(SK_Draven_1)
REGISTER(SK_Draven_2)
REGISTER(SK_Draven_3)

void HeroDraven::InitSkills() {
  BaseHeroRanged::InitSkills();
  skillDataWhirlingAxe = SkillData<SK_Draven_0>(0);
  skillDataIllusion = SkillData<SK_Draven_1>(1);
  skillDataRage = SkillData<SK_Draven_2>(2);
  skillDataMultiStrike = SkillData<SK_Draven_3>(3);

  AimFromFeet(0);
  hitBoxWhirlingAxeFinalHit = PreviewHitBox(0, SkillSimulatorType::TargetAOE);
  hitBoxWhirlingAxe->Initialize(this, {this, &HeroDraven::ApplyDamageWhirlingAxe});
  Detach(objWhirlingAxe);
  Detach(slashMultiStrike);
  Detach(illusion);
  // An unlearned skill just hides the illusion; otherwise it is prepared once with the duration
  // for this level.
  if (skLevel_1 < 1) {
    illusion->Hide();
  } else {
    illusion->Init(*this, BaseSkillData::AtLevel(skillDataIllusion->illusionDurations, skLevel_1));
  }

  OnEvent(eventWhirlingAxe, [this] {
    // He is out of sight while the axe flies, and ArriveWhirlingAxe shows him again.
    animationController->ActiveMeshRenderer(false);
    ReleaseWhirlingAxe();
  });
  OnEvent(eventWhirlingAxeFinalHit, &HeroDraven::ApplyDamageWhirlingAxeFinalHit);
  OnEvent(eventRage, [this] { ActiveRage(true); });
  OnEvent(eventMultiStrike, &HeroDraven::BeginMultiStrike);
  OnEvent(eventIllusion, &HeroDraven::SummonIllusion);
  // Ends through its own method because the camera has to come back to him too.
  OnAnimEnd(animWhirlingAxeFinalHit, &HeroDraven::EndWhirlingAxe);
  // Ends a cast that found nobody in range, where no strike routine runs to do it.
  EndSkillAfter(animMultiStrikeFinalHit);
  EndSkillAfter({1, 2});
}

void HeroDraven::HideAllFxAndItems() {
  illusion->OnResummon();
  fxRage->Stop();
}

void HeroDraven::Intro(Vec2, Callback<>) { illusion->OnResummon(); }

void HeroDraven::Die() {
  BaseHeroRanged::Die();
  // Stops the countdown and its effect, which would otherwise run on after his death.
  ActiveRage(false);
}

// The whirling axe.

void HeroDraven::UseSkill_0() {
  BaseHeroRanged::UseSkill_0();
  if (isDraggedCast()) {
    whirlingAxePoint = DragPoint(0);
  } else if (useSkillActionType == SkillActionType::Auto) {
    const BaseUnit* crowded = GetMostCrowdedEnemy(kAutoAxeReach * skRange_0, kCrowdRadius);
    // No enemy within reach gives the throw no point to aim at, so the cast is dropped.
    if (!crowded) return ResetAction(true);
    whirlingAxePoint = crowded->Position();
  }
  whirlingAxePoint = ClampInMap(whirlingAxePoint);
  Face(whirlingAxePoint);
  ActiveHpAndCollider(false);
}

void HeroDraven::ReleaseWhirlingAxe() {
  objWhirlingAxe->ShowAt(BodyCenter());
  hitBoxWhirlingAxe->Active();
  const float seconds = Distance(BodyCenter(), whirlingAxePoint) * kAxeSecondsPerUnit;
  Tween::Move(objWhirlingAxe, whirlingAxePoint, seconds).OnComplete(this, [this] { ArriveWhirlingAxe(); });
  // The camera follows the axe only for the hero under the player's control.
  if (isControlling) CameraController::Instance().SetTargetFollow(objWhirlingAxe);
  PlaySfx(sfxWhirlingAxeCast);
}

void HeroDraven::ArriveWhirlingAxe() {
  animationController->ActiveMeshRenderer(true);
  objWhirlingAxe->Hide();
  if (isControlling) CameraController::Instance().SetTargetFollow(GetNode());
  // A Draven who died on the way only comes back into sight, to finish his fall.
  if (isDead()) return;
  // Position() is still the spot he threw from, so he appears on the near side: thrown from (0, 0)
  // to (6, 0), he stands at (5, 0).
  SetPosition(ShortOf(whirlingAxePoint, Position(), kFinalBlowGap));
  animationController->PlayAnim(animWhirlingAxeFinalHit);
  hitBoxWhirlingAxeFinalHit->Active(whirlingAxePoint);
}

void HeroDraven::ApplyDamageWhirlingAxe(BaseUnit& opp) {
  opp.TakeAttack(SkillHit(skillDataWhirlingAxe->GetValue(skLevel_0)), impactAttack);
}

void HeroDraven::ApplyDamageWhirlingAxeFinalHit() {
  // The final blow has its own multiplier per level, apart from the value used for enemies hit
  // along the way.
  AttackData blow = SkillHit(BaseSkillData::AtLevel(skillDataWhirlingAxe->damageFinalHit, skLevel_0));
  blow.AddDebuffs(skillDataWhirlingAxe->GetDebuffs(skLevel_0, this));
  hitBoxWhirlingAxeFinalHit->ApplyDamage(blow, impactAttack);
  hitBoxWhirlingAxeFinalHit->Deactive();
  PlaySfx(sfxWhirlingAxeEnd);
}

void HeroDraven::EndWhirlingAxe() {
  ResetAction(true);
  if (isControlling) CameraController::Instance().SetTargetFollow(GetNode());
}

StatAdjustments SK_Draven_0::GetDebuffs(int skillLevel, BaseUnit* unit) const {
  if (!IsTopLevel(skillLevel)) return {};
  return {{unit, {StatModifierType::DefencePercent, -debuffDef}, durationDebuff, 1, 1}};
}

std::string SK_Draven_0::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{Rate(GetValue(1)), Rate(AtLevel(damageFinalHit, 1))},
                                     {Rate(AtLevel(damageFinalHit, 2))},
                                     {Rate(debuffDef), durationDebuff}});
}

// The illusion.

bool HeroDraven::CanUseSkill_1() { return hpPercent() > skillDataIllusion->sacrificeHp && !illusion->IsActive(); }

// Any earlier illusion is dismissed before the new one appears. CanUseSkill_1 asks for more health
// than the price, so with a price of 0.2 he cannot cast at 20%, and at 25% he keeps 5%.
void HeroDraven::SummonIllusion() {
  illusion->OnResummon();
  PayHp(stats.maxHp * skillDataIllusion->sacrificeHp);
  // The spot lies between half the skill's radius and the full radius from him.
  illusion->Active(Extensions::GetRandomPointAround(Position(), 0.5f * skRadius_1, skRadius_1));
  PlaySfx(sfxSummon);
  ResetAction(true);
}

std::string SK_Draven_1::GetDescription(int skillLevel) const {
  const auto seconds = [this](int level) { return AtLevel(illusionDurations, level); };
  return DescribeLevels(
      skillLevel, {{Rate(sacrificeHp), seconds(1), Rate(damageTakenBonus)}, {seconds(2)}, {seconds(3)}, {seconds(4)}});
}

// The rage.

void HeroDraven::ActiveRage(bool isOn) {
  if (isOn) {
    // The check keeps a single countdown running.
    if (!routineRage.IsRunning()) routineRage = Start(RoutineRage());
    fxRage->Play();
    PlaySfx(sfxRage);
  } else {
    routineRage.Stop();
    fxRage->Stop();
  }
  // Must be set before ReloadStats, since LoadPermanentModifiers reads it to add or leave out the
  // dodge.
  isRage = isOn;
  ReloadStats();
}

Routine HeroDraven::RoutineRage() {
  // Time passes in steps of half a second, and steps that end during a pause are not counted. A
  // duration off the step rounds up: 5.2 takes eleven steps, or 5.5 seconds.
  for (float remaining = skillDataRage->duration; remaining > 0;) {
    co_await Seconds(kRageStep);
    if (!isPause) remaining -= kRageStep;
  }
  ActiveRage(false);
}

void HeroDraven::LoadPermanentModifiers() {
  BaseHeroRanged::LoadPermanentModifiers();
  if (isRage) AddModifier(skillDataRage->GetRageBuffs());
}

AttackData HeroDraven::GetBasicAttackData(float damageMultiply) {
  if (!isRage) return BaseHeroRanged::GetBasicAttackData(damageMultiply);
  // In rage the multiplier is the skill's value, not the argument, and part of the target's
  // resistance is pierced.
  return {.attacker = this,
          .damageMultiply = skillDataRage->GetValue(skLevel_2),
          .resistancePierce = BaseSkillData::AtLevel(skillDataRage->ignoreDef, skLevel_2)};
}

void HeroDraven::ReleaseNormalAttack() {
  if (!isRage) return BaseHeroRanged::ReleaseNormalAttack();
  if (!target) return;
  // With no bullet from the pool no shot leaves, though the attack event and sound still follow.
  if (BaseBullet* shot = PoolingController::Instance().GetBullet(prefabBulletRage)) {
    shot->fxImpact = impactAttack;
    shot->Active(*firePoint, this, target, /*pierces=*/true);
    shot->SetAttackData(GetBasicAttackData(1));
  }
  // The base release is bypassed in rage, so the event and the sound are raised here.
  RaiseEventNormalAttack();
  PlaySfxAttack();
}

std::vector<StatModifier> SK_Draven_2::GetRageBuffs() const {
  return {{StatModifierType::BasicAttackDodgeRate, dodgeRate}};
}

std::string SK_Draven_2::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel,
                        {{duration, Rate(GetValue(1))}, {Rate(GetValue(2))}, {Rate(AtLevel(ignoreDef, 3))}});
}

// The multi strike.

void HeroDraven::UseSkill_3() {
  BaseHeroRanged::UseSkill_3();
  ActiveHpAndCollider(false);
}

void HeroDraven::BeginMultiStrike() {
  // With nobody in range only the closing animation plays, and its end finishes the skill.
  if (GetEnemyInRange(skRadius_3).empty()) return animationController->PlayAnim(animMultiStrikeFinalHit);
  Start(RoutineMultiStrike());
}

Routine HeroDraven::RoutineMultiStrike() {
  Ref<BaseUnit> lastStruck;
  for (multiStrikeHit = 1; multiStrikeHit <= skillDataMultiStrike->totalHits; ++multiStrikeHit) {
    while (isPause) co_await Seconds(kStrikePauseStep);
    const bool isFinal = multiStrikeHit == skillDataMultiStrike->totalHits;
    // Drawn anew for each strike from those now in range, so the same enemy can be struck several
    // times.
    const Ref<BaseUnit> struck = RandomUnit(GetEnemyInRange(skRadius_3));
    if (!struck) {
      // Nobody is left to strike, so he stays by the last one struck, if it still exists, and the
      // series stops early.
      if (lastStruck) SetPosition(lastStruck->Position());
      animationController->PlayAnim(animMultiStrikeFinalHit);
      break;
    }
    lastStruck = struck;
    slashMultiStrike->PlayAt(struck->BodyCenter());
    if (isFinal) {
      // The last strike leaves him one unit short of the enemy, while the earlier ones put him
      // right on its position.
      SetPosition(ShortOf(struck->Position(), Position(), kFinalBlowGap));
      animationController->PlayAnim(animMultiStrikeFinalHit);
    } else {
      SetPosition(struck->Position());
    }
    Face(struck.Get());
    animationController->UpdateSortingOrder();

    co_await Seconds(isFinal ? kFinalStrikeWindUp : kStrikeWindUp);
    // The wind-up gives the enemy time to die or vanish, so it is tested again before the hit.
    if (struck && !struck->isDead()) {
      AttackData strike = SkillHit(skillDataMultiStrike->GetValue(skLevel_3));
      strike.AddCC(skillDataMultiStrike->GetCCs(skLevel_3, this));
      struck->TakeAttack(strike, impactAttack);
    }
    if (isFinal) {
      ShakeCamera(CameraShakeType::Medium);
      PlaySfx(sfxMultiStrikeEnd);
    } else {
      PlaySfx(sfxMultiStrikeCast);
    }
    co_await Seconds(isFinal ? kFinalStrikeRecovery : kStrikeRecovery);
  }
  EndMultiStrike();
}

void HeroDraven::EndMultiStrike() {
  slashMultiStrike->Stop();
  ResetAction(true);
  // If the mode ended during the strikes, he goes to idle now.
  if (CurrentMode().isEndMode) BeginIdle();
}

CrowdControls SK_Draven_3::GetCCs(int skillLevel, BaseUnit* unit) const {
  // The stun belongs to the top level alone, and then each strike that lands carries its own
  // chance of it.
  if (!IsTopLevel(skillLevel)) return {};
  return {{.attacker = unit, .type = CrowdControlType::Stun, .duration = durationStun, .rate = rateStun}};
}

std::string SK_Draven_3::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel,
                        {{totalHits, Rate(GetValue(1))}, {Rate(GetValue(2))}, {Rate(rateStun), durationStun}});
}

}  // namespace qm
