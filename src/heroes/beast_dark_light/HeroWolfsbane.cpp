/*
 * Plays a melee hunter whose skills lead into one another. A rush leaps along a line until its hit
 * box touches a foe, then a routine scratches that foe, and a kill there can start the next leap
 * along with the howl's fear. Animation events deliver the howl and the fury's blows, which count
 * on UseSkill_1 having opened their hit box and cleared the counter. The target's health sets the
 * hunting flag, and LoadPermanentModifiers turns that flag into attack speed.
 */
#include "heroes/beast_dark_light/HeroWolfsbane.h"

#include "battle/core/SkillKit.h"

namespace qm {

namespace {

/// Those beside the scratched foe, and the share of each scratch that they take.
constexpr float kScratchSplashRange = 1.5f;
constexpr float kScratchSplashShare = 0.15f;
constexpr int kFuryBlows = 5;
constexpr float kHuntingHpPercent = 0.5f;

}  // namespace

REGISTER(HeroWolfsbane)
REGISTER(SK_Wolfsbane_0)
REGISTER(SK_Wolfsbane_1)
REGISTER(SK_Wolfsbane_2)
REGISTER(SK_Wolfsbane_3)

void HeroWolfsbane::InitSkills() {
  BaseHeroMelee::InitSkills();
  skDataRush = SkillData<SK_Wolfsbane_0>(0);
  skDataFury = SkillData<SK_Wolfsbane_1>(1);
  skDataHowl = SkillData<SK_Wolfsbane_2>(2);
  skDataHunt = SkillData<SK_Wolfsbane_3>(3);
  hitBoxRush->Initialize(this, {this, &HeroWolfsbane::TouchFirstEnemy});
  hpPercentDie = skDataRush->hpPercentDie;
  hitBoxFury->Initialize(this);
  // Fixed at set-up for the present level and shared by the blows; empty while the fury is not
  // learned.
  bleedingData = skLevel_1 > 0 ? skDataFury->GetDots(skLevel_1, this) : Dots{};

  OnEvent(eventHowl, [this] {
    ActiveBuff();
    ActiveFear();
  });
  OnEvent(eventFury, &HeroWolfsbane::ApplyDamageFury);
  EndSkillAfter({1, 2});
}

float HeroWolfsbane::TakeDamage(const TakeDamageData& data, bool showTextDamage, bool flashColor) {
  if (skLevel_2 > 0) ReloadStats();
  return BaseHeroMelee::TakeDamage(data, showTextDamage, flashColor);
}

void HeroWolfsbane::LoadPermanentModifiers() {
  BaseHeroMelee::LoadPermanentModifiers();
  if (isHunting) AddModifier(skDataHunt->GetHuntingBuffs(skLevel_3));
}

void HeroWolfsbane::InterruptAction() {
  BaseHeroMelee::InterruptAction();
  if (isScratch) ActiveScratch(false);
}

// The rush.

void HeroWolfsbane::UseSkill_0() {
  BaseHeroMelee::UseSkill_0();
  // JumpToTarget adds one as a leap begins, and FindLowestTarget refuses once the count exceeds
  // maxTimeRush, which therefore is the number of leaps in all: with 3, the count stands at 2, 3
  // and 4 after them, and 4 is too many.
  timesRush = 1;
  if (isDraggedCast()) {
    targetPos = BodyCenter() + skRange_0 * skillDirection;
  } else if (!isClickedCast()) {
    const BaseUnit* weakest = LowestHpPercent(GetEnemyInRange(skRange_0));
    if (!weakest) return ResetAction(true);
    // The leap goes the full range in the weakest foe's direction and not just up to him: with a
    // range of 5 and a foe 2 away, it aims about 3 beyond him.
    targetPos = BodyCenter() + skRange_0 * Normalized(weakest->Position() - Position());
  }
  targetPos = ClampInMap(targetPos);
  Face(targetPos);
  PlaySfx(sfxLeap);
  JumpToTarget();
}

void HeroWolfsbane::JumpToTarget() {
  fxTrail->PlayAt(BodyCenter());
  hitBoxRush->Active(Position());
  isJump = true;
  ++timesRush;
  tweenRush = rigid->TweenTo(targetPos, durationRush).SetEase(rushCurve).OnComplete(this, [this] { LandJump(); });
}

void HeroWolfsbane::LandJump() {
  // The goal of a further leap is not clamped when it is chosen, so the landing is.
  SetPosition(ClampInMap(Position()));
  hitBoxRush->SetPosition(Position());
  hitBoxRush->Deactive();
  ResetAction(true);
  isJump = false;
}

void HeroWolfsbane::TouchFirstEnemy(BaseUnit& opp) {
  hitBoxRush->SetPosition(Position());
  SetTarget(&opp);
  isJump = false;
  isScratch = true;
  // Closed at the first touch, so that one foe alone is caught. The tween is killed so that he
  // stops there instead of flying on to targetPos.
  hitBoxRush->Deactive();
  tweenRush.Kill();
  Face(opp.Position());
  animationController->PlayAnim(animScratch, true);
  ActiveScratch(true);
}

void HeroWolfsbane::ActiveScratch(bool isOn) {
  if (isOn) {
    // The routine that is kept is the one that runs, so that an interrupt stops it.
    if (target) Restart(routineRush, ApplyScratchDamage(*target));
    return;
  }
  routineRush.Stop();
  ResetAction(true);
  fxClaw->Stop();
  isScratch = false;
}

// Unlike ActiveScratch(false), this leaves the action alone: the skill goes on into the next leap,
// which a reset would break off.
void HeroWolfsbane::EndScratchForLeap() {
  routineRush.Stop();
  fxClaw->Stop();
  isScratch = false;
}

Routine HeroWolfsbane::ApplyScratchDamage(BaseUnit& opp) {
  // The skill's whole value is shared among the ticks: a duration of 1.5 with an interval of 0.5
  // makes three parts, struck at 0, 0.5 and 1 second.
  AttackData attack = SkillHit(skDataRush->GetValue(skLevel_0)).Split(skDataRush->duration / skDataRush->interval);
  attack.controls = {{.attacker = this,
                      .type = CrowdControlType::Stun,
                      .duration = durationRush,
                      .isUnableToResist = dynamic_cast<BaseHero*>(&opp) != nullptr}};
  fxClaw->PlayAt(opp.BodyCenter());
  PlaySfx(sfxCatch);
  for (float elapsed = 0; elapsed < skDataRush->duration && !opp.isDead(); elapsed += skDataRush->interval) {
    SplashScratch(opp, opp.TakeAttack(attack));
    // Finishes off a foe below the threshold. One whom the scratch itself killed may open the next
    // leap as well, but must not die twice.
    if (opp.hpPercent() < hpPercentDie) {
      if (!opp.isDead()) opp.Die();
      FindLowestTarget();  // A further leap stops this routine, which then ends at its wait.
    }
    co_await Seconds(skDataRush->interval);
  }
  ActiveScratch(false);
}

void HeroWolfsbane::SplashScratch(BaseUnit& opp, float damage) {
  if (CurrentMode().isDualMode()) return;
  for (BaseUnit* neighbour : Without(opp.GetAllyInRange(kScratchSplashRange), &opp)) {
    // Dealt as bare damage and not through TakeAttack, so the neighbours do not get the stun that
    // the scratch carries.
    neighbour->TakeDamage({.attacker = this, .attackType = AttackType::Splash, .damage = kScratchSplashShare * damage});
  }
}

void HeroWolfsbane::FindLowestTarget() {
  if (timesRush > skDataRush->maxTimeRush) return;
  BaseUnit* weakest = LowestHpPercent(GetEnemyInRange(skRange_0));
  if (!weakest) return ResetAction(true);
  SetTarget(weakest);
  targetPos = Position() + skRange_0 * Normalized(weakest->Position() - Position());
  // The old scratch has to end before the leap begins, because the next touch sets isScratch and
  // restarts routineRush, and a later stop would cut that off.
  EndScratchForLeap();
  JumpToTarget();
  ActiveFear();
}

std::string SK_Wolfsbane_0::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{Rate(GetValue(1))}, {}, {Rate(GetValue(3))}});
}

// The fury.

void HeroWolfsbane::UseSkill_1() {
  BaseHeroMelee::UseSkill_1();
  fxCombo->PlayAt(Position());
  hitBoxFury->Active(Position());
  furyHits = 0;
}

void HeroWolfsbane::ApplyDamageFury() {
  ++furyHits;
  AttackData blow = SkillHit(skDataFury->damageScale);
  blow.dots = bleedingData;
  // Loops over a copy, since a blow can kill and the hit box's own list may change meanwhile.
  for (BaseUnit* enemy : UnitList(hitBoxFury->nearbyEnemies)) {
    enemy->TakeAttack(blow, impactAttack);
    FxController::Instance().SpawnFx(fxImpact, enemy->BodyCenter());
    PlaySfx(sfxScratch);
  }
  // The area stays open until the fifth blow, so the animation has to send its event that many
  // times.
  if (furyHits >= kFuryBlows) hitBoxFury->Deactive();
}

Dots SK_Wolfsbane_1::GetDots(int skillLevel, BaseUnit* unit) const {
  if (skillLevel <= 0) return {};
  return {{.attacker = unit,
           .type = DamageOverTimeType::Bleed,
           .calculateType = DamageOverTimeCalculateType::ByVictimMaxHp,
           .duration = duration,
           .multiply = GetValue(skillLevel),
           .rate = AtLevel(rateBleed, skillLevel),
           .maxStacks = maxStacks,
           .isPureDamage = true}};
}

std::string SK_Wolfsbane_1::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel,
                        {{Rate(damageScale), Rate(AtLevel(rateBleed, 1)), duration, Rate(GetValue(1)), maxStacks},
                         {Rate(GetValue(2))},
                         {Rate(AtLevel(rateBleed, 3))},
                         {Rate(GetValue(4))}});
}

// The howl.

void HeroWolfsbane::UseSkill_2() {
  BaseHeroMelee::UseSkill_2();
  PlaySfx(sfxHowl);
}

void HeroWolfsbane::ActiveBuff() {
  fxGrowl->PlayAt(Position());
  const StatAdjustments buffs = skDataHowl->GetBuffs(skLevel_2, this);
  if (skLevel_2 == 1) return buffController->TakeBuffs(buffs);
  for (BaseUnit* ally : GetAliveAllies(false)) {
    ally->buffController->TakeBuffs(buffs);
    // There may be no effect to time. The glow lasts as long as the buff does at this level.
    if (BaseFx* glow = ally->AttachFx(prefabFxBuff)) {
      glow->DelayDeactive(skDataHowl->durationBuff.at(skLevel_2 - 1), true);
    }
  }
}

void HeroWolfsbane::ActiveFear() {
  const CrowdControlData fear{
      .attacker = this, .type = CrowdControlType::Fear, .duration = skDataHowl->duration, .rate = skDataHowl->rateFear};
  for (BaseUnit* enemy : GetEnemyInRange(skRange_2)) enemy->crowdController->TakeCC(fear);
}

StatAdjustments SK_Wolfsbane_2::GetBuffs(int skillLevel, BaseUnit* unit) const {
  const float buff = AtLevel(atkBuff, skillLevel);
  const float seconds = AtLevel(durationBuff, skillLevel);
  StatAdjustments buffs{{unit, {StatModifierType::MoveSpeed, buff}, seconds}};
  // The move speed takes the attack's share too.
  if (buff > 0) buffs.push_back({unit, {StatModifierType::AttackPercent, buff}, seconds});
  return buffs;
}

std::string SK_Wolfsbane_2::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{Rate(rateFear), duration, Rate(AtLevel(atkBuff, 1)), AtLevel(durationBuff, 1)},
                                     {},
                                     {AtLevel(durationBuff, 3)}});
}

// The hunt.

void HeroWolfsbane::ReleaseNormalAttack() {
  BaseHeroMelee::ReleaseNormalAttack();
  if (isHunting) fxClaw03->Play();
}

void HeroWolfsbane::OnAttackDone(const ProcessedAttackData& processed, float damageDealt) {
  BaseHeroMelee::OnAttackDone(processed, damageDealt);
  // Only a hit on the present target decides about the hunt; blows on bystanders leave the flag as
  // it is.
  if (!target || !processed.victim || skLevel_3 <= 0 || processed.victim->battleId != target->battleId) return;
  // Works both ways: a target at 480 of 1000 hp starts the hunt, and one healed back to 600 ends
  // it at the next hit.
  SetHunting(processed.victim->hpPercent() <= kHuntingHpPercent);
}

void HeroWolfsbane::OnKillEnemy(int enemyBattleId) {
  BaseHeroMelee::OnKillEnemy(enemyBattleId);
  if (skLevel_3 > 0) buffController->TakeBuffs(skDataHunt->GetBuffs(skLevel_3, this));
}

void HeroWolfsbane::OnChangeTarget(BaseUnit* newTarget) {
  BaseHeroMelee::OnChangeTarget(newTarget);
  // Losing the target without a new one ends the hunt too.
  if (skLevel_3 > 0) SetHunting(newTarget && newTarget->hpPercent() <= kHuntingHpPercent);
}

void HeroWolfsbane::SetHunting(bool isOn) {
  // The flag comes first, because the reload reads it in LoadPermanentModifiers.
  isHunting = isOn;
  ReloadStats();
}

std::vector<StatModifier> SK_Wolfsbane_3::GetHuntingBuffs(int skillLevel) const {
  return {{StatModifierType::AttackSpeed, GetValue(skillLevel)}};
}

StatAdjustments SK_Wolfsbane_3::GetBuffs(int skillLevel, BaseUnit* unit) const {
  const float leech = AtLevel(lifeSteal, skillLevel);
  // Without lifesteal at this level the list is empty, and a kill then grants no buff.
  if (leech <= 0) return {};
  return {{unit, {StatModifierType::LeechAll, leech}, duration}};
}

std::string SK_Wolfsbane_3::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel,
                        {{Rate(GetValue(1))}, {Rate(AtLevel(lifeSteal, 2)), duration}, {Rate(GetValue(3))}});
}

}  // namespace qm
