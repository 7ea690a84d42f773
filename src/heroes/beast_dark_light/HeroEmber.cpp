/*
 * Drives a caster with a charged blast, a bouncing fireball, a hex and a burn. Casting picks a
 * point or target, and the animation events bound in InitSkills later release the spell, so
 * skillPoint and fireBallTarget carry the choice from one to the other. The fireball then flies on
 * its own fixed steps and calls back into ApplyDamageFireBall at each enemy it reaches. The burn
 * is prepared once in InitSkills and attached to basic attacks and to the hits built by
 * BurningHit.
 */
#include "heroes/beast_dark_light/HeroEmber.h"

#include "battle/core/SkillKit.h"
#include "engine/scene/Time.h"

namespace qm {

namespace {

/// Those beside the fireball's victim, and the share of its damage that they take.
constexpr float kSplashRange = 1;
constexpr float kSplashShare = 0.25f;
/// 0.1 units, squared: near enough to count as arrived.
constexpr float kArrivedSqrDistance = 0.01f;

}  // namespace

REGISTER(HeroEmber)
REGISTER(EmberFireBall)
REGISTER(SK_Ember_0)
REGISTER(SK_Ember_1)
REGISTER(SK_Ember_2)
REGISTER(SK_Ember_3)

void HeroEmber::InitSkills() {
  BaseHeroRanged::InitSkills();
  skillDataEnergyBall = SkillData<SK_Ember_0>(0);
  skillDataFireBall = SkillData<SK_Ember_1>(1);
  skillDataHex = SkillData<SK_Ember_2>(2);
  skillDataBurning = SkillData<SK_Ember_3>(3);
  hitBoxEnergyBall = PreviewHitBox(0, SkillSimulatorType::TargetAOE);
  Detach(fxEnergyExplode);
  Detach(impactFireBall);
  // Level 1 reads entry 0 of maxHits. An unlearnt skill would ask for entry -1, which at() refuses
  // with an exception.
  if (skLevel_1 >= 1) {
    fireBall->Initialize(*this, skillDataFireBall->maxHits.at(skLevel_1 - 1), skillDataFireBall->rangeBounce);
    Detach(fireBall);
  }
  // Left empty while the burn is unlearnt, so BurningHit can add both without checking the level.
  burningData = skLevel_3 >= 1 ? skillDataBurning->GetDots(skLevel_3, this) : Dots{};
  burningDebuffs = skLevel_3 >= 1 ? skillDataBurning->GetDebuffs(skLevel_3, this) : StatAdjustments{};

  OnEvent(eventEnergyBall, [this] { ExplodeEnergyBall(1); });
  OnEvent(eventFireBall, &HeroEmber::FireBall);
  OnEvent(eventHex, &HeroEmber::CastHex);
  EndSkillAfter({0, 1, 2});
}

AttackData HeroEmber::BurningHit(float multiply) {
  AttackData attack = SkillHit(multiply, DamageType::Magical);
  attack.AddDots(burningData);
  attack.AddDebuffs(burningDebuffs);
  return attack;
}

// The energy ball.

void HeroEmber::UseSkill_0() {
  BaseHeroRanged::UseSkill_0();
  // A dragged cast takes the drag point, and an automatic one the most crowded enemy. A click
  // changes nothing here, so skillPoint keeps its last value.
  if (isDraggedCast()) {
    skillPoint = DragPoint(0);
  } else if (!isClickedCast()) {
    BaseUnit* crowded = GetMostCrowdedEnemy(skRange_0, 1.5f);
    // Leaves before the charge is marked, so a cast that finds nobody cannot blast when
    // interrupted.
    if (!crowded) return ResetAction(true);
    skillPoint = crowded->Position();
  }
  Face(skillPoint);
  hitBoxEnergyBall->Active(skillPoint);
  fxEnergyCharge->Play();
  PlaySfx(sfxCharge);
  isChargingEngergy = true;
}

void HeroEmber::ExplodeEnergyBall(float damageRate) {
  fxEnergyExplode->PlayAt(skillPoint);
  // The rate scales the skill's multiplier: with a value of 2, a full charge hits for 2, and one
  // broken off at 0.5 hits for 1.
  hitBoxEnergyBall->ApplyDamage(BurningHit(skillDataEnergyBall->GetValue(skLevel_0) * damageRate));
  hitBoxEnergyBall->Deactive();
  ShakeCamera(CameraShakeType::Medium, true);
  PlaySfx(sfxExplode);
  // Cleared on both ways here, the animation event and the interruption, so one charge does not
  // blast again when a later action is interrupted.
  isChargingEngergy = false;
}

void HeroEmber::InterruptAction() {
  BaseHeroRanged::InterruptAction();
  // Death drops the charge without a blast; any other interruption during it sets off the weaker
  // one.
  if (isDead() || !isChargingEngergy) return;
  fxEnergyCharge->Stop();
  ExplodeEnergyBall(skillDataEnergyBall->damageInterrupt);
}

std::string SK_Ember_0::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel,
                        {{Rate(GetValue(1)), Rate(damageInterrupt)}, {Rate(GetValue(2))}, {Rate(GetValue(3))}});
}

// The fireball.

bool HeroEmber::CanUseSkill_1() { return !fireBall->IsActive() && !GetEnemyInRange(skRadius_1).empty(); }

void HeroEmber::UseSkill_1() {
  BaseHeroRanged::UseSkill_1();
  GetFireBallTarget();
  if (fireBallTarget) Face(fireBallTarget->Position());
}

void HeroEmber::GetFireBallTarget() {
  // Her current target comes first if it is within the throwing radius; otherwise a random enemy
  // there is taken.
  fireBallTarget = IsTargetInRange(skRadius_1) ? target.Get() : RandomUnit(GetEnemyInRange(skRadius_1));
}

void HeroEmber::FireBall() {
  if (!fireBallTarget) return;
  fireBall->Active(*fireBallTarget);
  PlaySfx(sfxFireBall);
}

void HeroEmber::ApplyDamageFireBall(BaseUnit& opp) {
  const float dealt = opp.TakeAttack(BurningHit(skillDataFireBall->GetValue(skLevel_1)));
  // The splash is a share of what the victim's TakeAttack returned, not of the raw hit: 200 dealt
  // gives 50 to each neighbour. It goes through TakeDamage without the burn or its debuff, and is
  // left out in dual mode.
  if (!CurrentMode().isDualMode()) {
    for (BaseUnit* neighbour : Without(opp.GetAllyInRange(kSplashRange), &opp)) {
      neighbour->TakeDamage({.attacker = this, .attackType = AttackType::Splash, .damage = kSplashShare * dealt});
    }
  }
  impactFireBall->PlayAt(opp.BodyCenter());
  PlaySfx(sfxFireBallImpact);
  ShakeCamera(CameraShakeType::Medium);
}

void EmberFireBall::Initialize(HeroEmber& owner, int hitsBeforeOut, float bounceRange) {
  hero = &owner;
  maxHits = hitsBeforeOut;
  rangeBounce = bounceRange;
}

void EmberFireBall::Active(BaseUnit& firstTarget) {
  target = &firstTarget;
  lastTargetBattleId = firstTarget.battleId;
  // The same fireball is used for every throw, so its count has to start over.
  hits = 0;
  SetPosition(hero->BodyCenter());
  flagMove = true;
  Show();
}

void EmberFireBall::OnFixedStep() {
  if (!flagMove || !hero) return;
  // Follows a living target. Once the target is dead or gone, the last destination stands, so the
  // ball still arrives somewhere and the arrival is counted.
  if (target && !target->isDead()) destination = target->BodyCenter();
  if (SqrDistance(Position(), destination) <= kArrivedSqrDistance) return Explode();
  SetPosition(MoveTowards(Position(), destination, speed * Time::FixedDelta()));
  Extensions::FaceUpAxisToPoint(GetNode(), destination);
}

void EmberFireBall::Explode() {
  // The ids differ unless the ball has flown back to her, in which case she takes no damage.
  if (target && target->battleId != hero->battleId) hero->ApplyDamageFireBall(*target);
  flagMove = false;
  // With maxHits at 3, the first two arrivals choose a new target and the third puts the ball out.
  if (++hits >= maxHits) return Hide();
  target = &NextTarget();
  lastTargetBattleId = target->battleId;
  flagMove = true;
}

BaseUnit& EmberFireBall::NextTarget() const {
  const auto others = [this](UnitList units) {
    // Leaves out whoever was reached last, so the ball never picks the same unit twice running.
    // Against a single enemy it alternates between that enemy and her: of four arrivals, two do
    // damage.
    std::erase_if(units, [this](const BaseUnit* unit) { return unit->battleId == lastTargetBattleId; });
    return units;
  };
  // The range is measured from her, not from the ball, so after a far hit the next target may be
  // some way off.
  UnitList candidates = others(hero->GetEnemyInRange(rangeBounce));
  if (candidates.empty()) candidates = others(hero->GetAliveEnemies(false));
  // With no other enemy left it flies back to her, and that arrival counts too.
  if (candidates.empty()) return *hero;
  return *RandomUnit(candidates);
}

std::string SK_Ember_1::GetDescription(int skillLevel) const {
  // The text reads the hit counts of levels 1, 2 and 4, so a shorter list gives an empty
  // description.
  if (!HasIndex(maxHits, 3)) return {};
  return DescribeLevels(skillLevel, {{Rate(GetValue(1)), maxHits[0]}, {maxHits[1]}, {Rate(GetValue(3))}, {maxHits[3]}});
}

// The hex.

void HeroEmber::CastHex() {
  // The target is checked again because it may have been lost between the start of the cast and
  // this event.
  if (!IsTargetAvailable()) return;
  target->crowdController->TakeCC(
      {.attacker = this, .type = CrowdControlType::Hex, .duration = skillDataHex->GetValue(skLevel_2)});
  PlaySfx(sfxHex);
}

std::string SK_Ember_2::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{GetValue(1)}, {GetValue(2)}, {GetValue(3)}});
}

// The burn.

AttackData HeroEmber::GetBasicAttackData(float damageMultiply) {
  AttackData attack = BaseHeroRanged::GetBasicAttackData(damageMultiply);
  if (skLevel_3 > 0) {
    attack.AddDots(burningData);
    attack.AddDebuffs(burningDebuffs);
  }
  return attack;
}

Dots SK_Ember_3::GetDots(int skillLevel, BaseUnit* unit) const {
  if (skillLevel <= 0) return {};
  return {{.attacker = unit,
           .type = DamageOverTimeType::Burn,
           .calculateType = DamageOverTimeCalculateType::ByAttack,
           .duration = duration,
           .multiply = GetValue(skillLevel),
           .rate = 1,
           .maxStacks = 1}};
}

StatAdjustments SK_Ember_3::GetDebuffs(int skillLevel, BaseUnit* unit) const {
  if (skillLevel <= 0) return {};
  // Negative because the modifier lowers the healing received: 0.4 is passed on as -0.4. It shares
  // the burn's duration, so the two are given for the same time.
  return {{unit, {StatModifierType::HealReceive, -reduceHealing}, duration, 1, 1}};
}

std::string SK_Ember_3::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel,
                        {{Rate(GetValue(1)), duration, Rate(reduceHealing)}, {Rate(GetValue(2))}, {Rate(GetValue(3))}});
}

}  // namespace qm
