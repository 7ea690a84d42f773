/*
 * Drives a melee hero whose animation events trigger his skills: UseSkill_0 and UseSkill_2 settle
 * the aim and show a hit box, then FireBreath and Barrel act once the clip reaches their event.
 * The barrel has a third stage, LandBarrel, which runs when the projectile arrives. The drink sets
 * isDrunk for a while, and breath, barrel, stats and basic attacks read that flag at the moment
 * they take effect. Relax links the skills: each calls it once for a heal that grows with missing
 * hp and for a stacking buff.
 */
#include "heroes/human_nature/HeroShaohao.h"

#include "battle/core/SkillKit.h"
#include "battle/core/projectiles/ParabolProjectile.h"

namespace qm {

namespace {

// Length of one step of the drunk timer, and so the precision with which a pause is noticed.
constexpr float kDrunkStepSeconds = 0.5f;

}  // namespace

REGISTER(HeroShaohao)
REGISTER(SK_Shaohao_0)
REGISTER(SK_Shaohao_1)
REGISTER(SK_Shaohao_2)
REGISTER(SK_Shaohao_3)

void HeroShaohao::InitSkills() {
  // The base set-up comes first; the skill data and hit boxes fetched below are then used by the
  // event handlers without null checks.
  BaseHeroMelee::InitSkills();
  skillDataBreathFire = SkillData<SK_Shaohao_0>(0);
  hitBoxBreathFire = PreviewHitBox(0, SkillSimulatorType::Cone);
  skillDataDrunk = SkillData<SK_Shaohao_1>(1);
  skillDataBarrel = SkillData<SK_Shaohao_2>(2);
  hitBoxBarrel = PreviewHitBox(2, SkillSimulatorType::TargetAOE);
  Detach(fxBarrel);
  // The burst effect is scaled by the barrel's radius, so that what is seen follows the area that
  // is hit.
  fxBarrel->GetNode().SetLocalScale(skRadius_2);
  skillDataRelax = SkillData<SK_Shaohao_3>(3);
  OnEvent(eventFire, &HeroShaohao::FireBreath);
  // The event only ever switches the drink on; RoutineDrunk switches it off.
  OnEvent(eventDrunk, [this] { ActiveDrunk(true); });
  OnEvent(eventBarrel, &HeroShaohao::Barrel);
  EndSkillAfter({0, 1, 2});
}

// The ease.

float HeroShaohao::Relax() {
  // Without this skill there is neither heal nor buff, and callers can add the 0 to their own
  // heal.
  if (skLevel_3 < 1) return 0;
  const float share = skillDataRelax->GetValue(skLevel_3);
  const float missing = 1 - hpPercent();
  // Asking for the heal also grants the buff, so a second call in the same action would add a
  // second stack. The caller must pass the returned amount to GetHeal, since nothing is healed
  // here.
  buffController->TakeBuffs(SkillBuffs(3));
  // With a share of 0.2, 1000 maximum hp and 400 left, missing is 0.6 and the heal is 120; at full
  // hp it is 0.
  return share * missing * GetMaxHp();
}

StatAdjustments SK_Shaohao_3::GetBuffs(int skillLevel, BaseUnit* unit) const {
  StatAdjustments buffs{{unit, {StatModifierType::AttackSpeed, buffAttackSpeed}, duration, 1, maxStacks}};
  // The attack bonus joins at the top level as a second adjustment, with the same duration and
  // stack limit as the attack speed.
  if (IsTopLevel(skillLevel))
    buffs.push_back({unit, {StatModifierType::AttackPercent, buffAttack}, duration, 1, maxStacks});
  return buffs;
}

std::string SK_Shaohao_3::GetDescription(int skillLevel) const {
  return DescribeLevels(
      skillLevel,
      {{Rate(GetValue(1)), Rate(buffAttackSpeed), duration, maxStacks}, {Rate(GetValue(2))}, {Rate(buffAttack)}});
}

// The fire breath.

void HeroShaohao::UseSkill_0() {
  BaseHeroMelee::UseSkill_0();
  // Only an automatic cast aims here. Otherwise the hit box rotation and skillDirection keep the
  // values they already have.
  if (useSkillActionType == SkillActionType::Auto) {
    if (!IsTimeAutoSkill_0()) return ResetAction(true);
    Extensions::FaceRightAxisToPoint(hitBoxBreathFire->GetNode(), target->BodyCenter());
    skillDirection = target->BodyCenter() - BodyCenter();
  }
  // Copied after the aiming above, so that the flames point the same way as the cone that deals
  // the damage.
  fxFireBreath->GetNode().SetRotation(hitBoxBreathFire->GetNode().Rotation());
  hitBoxBreathFire->Active();
  Face(skillDirection.x > 0);
}

void HeroShaohao::FireBreath() {
  // Hidden first so that a breath still playing from the last cast starts afresh.
  fxFireBreath->Hide();
  fxFireBreath->PlayAt(BodyCenter());
  AttackData breath = SkillHit(skillDataBreathFire->GetValue(skLevel_0));
  if (isDrunk) {
    // The bonus is added to the multiplier, not multiplied with it: a skill value of 1.2 with 0.5
    // extra gives 1.7, not 1.8.
    breath = breath.WithMultiply(breath.damageMultiply + skillDataBreathFire->extraDamage);
    breath.dots = skillDataBreathFire->GetDots(skLevel_0, this);
  }
  // The damage goes out while the hit box is still active, so Deactive has to follow it.
  hitBoxBreathFire->ApplyDamage(breath, impactFire);
  hitBoxBreathFire->Deactive();
  // SK_Shaohao_0::GetBuffs yields nothing below the top level, so no level check is needed here.
  buffController->TakeBuffs(SkillBuffs(0));
  PlaySfx(sfxBreath);
  GetHeal(this, Relax(), false, false);
}

Dots SK_Shaohao_0::GetDots(int skillLevel, BaseUnit* unit) const {
  if (skillLevel < 0) return {};
  // One stack at most, so repeated breaths do not pile burns on the same target.
  return {{.attacker = unit,
           .type = DamageOverTimeType::Burn,
           .duration = duration,
           .multiply = damageBurn,
           .rate = 1,
           .maxStacks = 1}};
}

StatAdjustments SK_Shaohao_0::GetBuffs(int skillLevel, BaseUnit* unit) const {
  if (!IsTopLevel(skillLevel)) return {};
  return {{unit, {StatModifierType::ControlImmune, 1}, durationImmuneControls}};
}

std::string SK_Shaohao_0::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{Rate(GetValue(1)), Rate(extraDamage), duration, Rate(damageBurn)},
                                     {Rate(GetValue(2))},
                                     {durationImmuneControls}});
}

// The drink.

void HeroShaohao::ActiveDrunk(bool isOn) {
  // StartUnlessRunning leaves a drink in progress alone: a second event neither restarts the timer
  // nor heals again.
  if (isOn) {
    StartUnlessRunning(routineDrunk, RoutineDrunk());
  } else {
    routineDrunk.Stop();
    fxDrunk->Stop();
  }
  // The flag must be set before ReloadStats, because LoadPermanentModifiers reads it to decide
  // whether the drunk modifiers apply.
  isDrunk = isOn;
  ReloadStats();
}

Routine HeroShaohao::RoutineDrunk() {
  PlaySfx(sfxDrunk);
  fxDrunk->Play();
  // Both parts are worked out before the heal lands, so Relax measures the hp missing before the
  // drink.
  GetHeal(this, Relax() + skillDataDrunk->GetValue(skLevel_1) * GetMaxHp());
  // Time runs down in whole steps, and a step that ends during a pause is not counted. A duration
  // of 1.2 goes 0.7, 0.2, -0.3 and so lasts three steps, or 1.5 seconds.
  for (float remaining = skillDataDrunk->duration; remaining > 0;) {
    co_await Seconds(kDrunkStepSeconds);
    if (!isPause) remaining -= kDrunkStepSeconds;
  }
  // Ends through ActiveDrunk so that the effect, the flag and the stats are all put back together.
  ActiveDrunk(false);
}

void HeroShaohao::LoadPermanentModifiers() {
  BaseHeroMelee::LoadPermanentModifiers();
  if (isDrunk) AddModifier(skillDataDrunk->GetDrunkModifiers(skLevel_1));
}

AttackData HeroShaohao::GetBasicAttackData(float damageMultiply) {
  // Replaces the multiplier that the caller passed instead of scaling it. Levels count from 1 and
  // the list from 0; at() throws if the list has no entry for the level.
  if (isDrunk) damageMultiply = skillDataDrunk->basicAttackDamage.at(skLevel_1 - 1);
  return BaseHeroMelee::GetBasicAttackData(damageMultiply);
}

std::vector<StatModifier> SK_Shaohao_1::GetDrunkModifiers(int skillLevel) const {
  // Both lists need an entry for each level in use, as at() throws on a missing one.
  return {{StatModifierType::BasicAttackMissRate, basicAttackMissRates.at(skillLevel - 1)},
          {StatModifierType::ReduceDamageTaken, reduceDamageTaken.at(skillLevel - 1)}};
}

std::string SK_Shaohao_1::GetDescription(int skillLevel) const {
  // The text below indexes the lists directly, so a list that is too short gives an empty
  // description instead of a read past its end.
  if (!HasIndex(reduceDamageTaken, 1) || !HasIndex(basicAttackMissRates, 2) || !HasIndex(basicAttackDamage, 0))
    return {};
  // Level 4 has a text without numbers and is answered before the table, which holds three rows.
  if (skillLevel == 4) return GetFormatDescription(4);
  return DescribeLevels(skillLevel, {{Rate(GetValue(1)), duration, Rate(reduceDamageTaken[0]),
                                      Rate(basicAttackMissRates[0]), Rate(basicAttackDamage[0])},
                                     {Rate(reduceDamageTaken[1])},
                                     {Rate(basicAttackMissRates[2])}});
}

// The barrel.

void HeroShaohao::UseSkill_2() {
  BaseHeroMelee::UseSkill_2();
  // Clears the point of the last cast; a tap leaves it at the origin.
  skillPoint = {0, 0};
  if (isDraggedCast()) {
    skillPoint = DragPoint(2);
  } else if (!isClickedCast()) {
    if (!IsTimeAutoSkill_2()) return ResetAction(true);
    // An automatic throw goes to the enemy with the most others within the blast radius, and is
    // called off if there is none in range.
    const BaseUnit* crowded = GetMostCrowdedEnemy(skRange_2, skRadius_2);
    if (!crowded) return ResetAction(true);
    skillPoint = crowded->Position();
  }
  Face(skillPoint);
  hitBoxBarrel->Active(skillPoint);
}

void HeroShaohao::Barrel() {
  // The landing point is fixed at the cast, so a target that walks on can escape the blast.
  // LandBarrel reads skillPoint again when the flight ends.
  objBarrel->Active(this, BodyCenter(), skillPoint, {this, [this] { LandBarrel(); }});
  PlaySfx(sfxBarrel);
  // The ease comes with the throw, whether or not the barrel later hits anyone.
  GetHeal(this, Relax(), false, false);
}

void HeroShaohao::LandBarrel() {
  AttackData barrel = SkillHit(skillDataBarrel->GetValue(skLevel_2));
  // Drunkenness is checked on landing: a barrel thrown drunk that bursts after he sobers up does
  // not stun.
  if (isDrunk) barrel.controls = skillDataBarrel->GetCCs(skLevel_2, this);
  hitBoxBarrel->ApplyDamage(barrel);
  hitBoxBarrel->Deactive();
  ShakeCamera(CameraShakeType::Medium, true);
  fxBarrel->PlayAt(skillPoint);
  PlaySfx(sfxBarrelExplode);
}

CrowdControls SK_Shaohao_2::GetCCs(int /*skillLevel*/, BaseUnit* unit) const {
  // The stun is a chance per rateStun, the same at every level.
  return {{.attacker = unit, .type = CrowdControlType::Stun, .duration = duration, .rate = rateStun}};
}

std::string SK_Shaohao_2::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel,
                        {{Rate(GetValue(1)), Rate(rateStun), duration}, {Rate(GetValue(2))}, {Rate(GetValue(3))}});
}

}  // namespace qm
