/*
 * Drives four skills of a melee hero: a leap that lands on a point, a spear thrown out and called
 * back, a passive that drops a spear after a number of basic attacks, and a thrust of two hits.
 * Animation events and animation ends move the leap and the thrust along, while tweens carry the
 * spears, so a spear keeps flying after its cast has ended. OnSkillEnd undoes a leap or thrust
 * that was cut short, and HideAllFxAndItems stops the spears.
 */
#include "heroes/beast_dark_light/HeroDamian.h"

#include "battle/core/SkillKit.h"

namespace qm {

namespace {

constexpr float kSpearFlightSeconds = 0.3f;
constexpr float kSpearRestSeconds = 1;
constexpr Vec2 kSpearFallHeight{0, 15};
constexpr float kSpearFallSeconds = 0.3f;

}  // namespace

REGISTER(HeroDamian)
REGISTER(SK_Damian_0)
REGISTER(SK_Damian_1)
REGISTER(SK_Damian_2)
REGISTER(SK_Damian_3)

void HeroDamian::InitSkills() {
  BaseHeroMelee::InitSkills();
  skillDataSkyFall = SkillData<SK_Damian_0>(0);
  skillDataRecall = SkillData<SK_Damian_1>(1);
  skillDataMortal = SkillData<SK_Damian_2>(2);
  skillDataAssault = SkillData<SK_Damian_3>(3);

  hitBoxSkyFall = PreviewHitBox(0, SkillSimulatorType::TargetAOE);
  Detach(fxSkyFall);
  hitBoxSpear->Initialize(this, {this, &HeroDamian::ApplyDamageSpearRecall});
  // The three spears are detached so that they hold their own place in the field while he moves
  // on.
  Detach(objSpearThrow);
  Detach(objSpearGround);
  Detach(fallingSpear);
  hitBoxAssault = PreviewHitBox(3, SkillSimulatorType::Cone);
  fxAssault->GetNode().SetParent(centerBodyPoint.Get());
  fxAssault->GetNode().SetLocalPosition({0, 0});

  // The leap is a chain: the end of the jump calls Land, Land plays the landing, the landing's
  // event deals the damage, and the landing's end closes the skill.
  OnAnimEnd(animJump, &HeroDamian::Land);
  OnEvent(eventLanding, &HeroDamian::ApplyDamageSkyFall);
  EndSkillAfter(animLanding);
  OnEvent(eventSpearRelease, [this] {
    ReleaseSpearRecall();
    ResetAction(true);  // He is free again while the spear flies.
  });
  OnEvent(eventAssault_1, [this] {
    ActiveAssault(true);
    ApplyDamageAssault(false);
  });
  OnEvent(eventAssault_2, [this] { ApplyDamageAssault(true); });
  EndSkillAfter({3});
}

void HeroDamian::HideAllFxAndItems() {
  for (Node* spear : {objSpearThrow.Get(), objSpearGround.Get(), fallingSpear.Get()}) {
    // The tweens are killed before hiding, or a return still waiting would show the spear again
    // and later grant its buff.
    Tween::Kill(spear);
    spear->Hide();
  }
  hitBoxSpear->Deactive();
}

// However the cast ends, a leap cut short brings him back to the field, and the assault stops.
void HeroDamian::OnSkillEnd() {
  // A leap that landed has already cleared the flag, so this branch is for one that ended in the
  // air.
  if (isLeaping) {
    isLeaping = false;
    ActiveHpAndCollider(true);
    hitBoxSkyFall->Deactive();
  }
  ActiveAssault(false);
}

// The sky fall.

void HeroDamian::UseSkill_0() {
  animationController->PlayAnim(animJump);
  // A drag sets the point and an automatic cast takes the target's position. A clicked cast
  // matches neither branch and keeps the point it already has.
  if (isDraggedCast()) {
    skyFallPoint = DragPoint(0);
  } else if (!isClickedCast()) {
    if (!IsTimeAutoSkill_0()) return ResetAction(true);
    skyFallPoint = target->Position();
  }
  skyFallPoint = ClampInMap(skyFallPoint);
  Face(skyFallPoint);
  PlaySfx(sfxJump);
  hitBoxSkyFall->Active(skyFallPoint);
  // Stays off through the whole jump; ApplyDamageSkyFall turns it on again, or OnSkillEnd if the
  // landing never comes.
  ActiveHpAndCollider(false);
  isLeaping = true;
}

// His position changes only here, once the jump animation is over, so until then he still counts
// as standing where he took off.
void HeroDamian::Land() {
  SetPosition(skyFallPoint);
  animationController->PlayAnim(animLanding);
}

void HeroDamian::ApplyDamageSkyFall() {
  // Cleared first, so that OnSkillEnd does not undo the leap a second time.
  isLeaping = false;
  ActiveHpAndCollider(true);
  hitBoxSkyFall->ApplyDamage(SkillAttack(0));
  // Follows the damage, so the landing does not profit from its own attack bonus.
  buffController->TakeBuffs(SkillBuffs(0));
  fxSkyFall->PlayAt(skyFallPoint);
  hitBoxSkyFall->Deactive();
  PlaySfx(sfxLand);
  ShakeCamera(CameraShakeType::Heavy);
}

StatAdjustments SK_Damian_0::GetBuffs(int skillLevel, BaseUnit* unit) const {
  if (skillLevel < 1) return {};
  return {{unit, {StatModifierType::ControlImmune, 1}, duration},
          {unit, {StatModifierType::AttackPercent, AtLevel(buffAttack, skillLevel)}, duration}};
}

std::string SK_Damian_0::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{Rate(GetValue(1)), Rate(AtLevel(buffAttack, 1)), duration},
                                     {Rate(AtLevel(buffAttack, 2))},
                                     {Rate(GetValue(3))}});
}

// The spear recall.

void HeroDamian::UseSkill_1() {
  BaseHeroMelee::UseSkill_1();
  if (useSkillActionType == SkillActionType::Auto) {
    if (!IsTimeAutoSkill_1()) return ResetAction(true);
    skillDirection = target->Position() - Position();
  }
  // Normalizing makes the throw go the full range however near the target is: with a range of 6
  // and a target 2 away, the point lies 6 away unless the map's edge is nearer.
  spearRecallPoint = ClampInMap(Position() + Normalized(skillDirection) * skRange_1);
  Face(spearRecallPoint);
  // Counts the hits of both passes and is read in CatchSpear.
  enemyHitSpear = 0;
}

void HeroDamian::ReleaseSpearRecall() {
  Tween::Kill(objSpearThrow);  // A spear still out comes back to his hand for this throw.
  objSpearGround->Hide();
  PlaySfx(sfxSpearShot);
  ThrowSpear(BodyCenter(), spearRecallPoint);
  Tween::Move(objSpearThrow, spearRecallPoint, kSpearFlightSeconds).OnComplete(this, [this] { LandSpear(); });
}

// Serves both passes. The hit box is put back on the spear's own origin and rotation, then
// activated afresh, since LandSpear switched it off.
void HeroDamian::ThrowSpear(Vec2 from, Vec2 to) {
  objSpearThrow->ShowAt(from);
  Extensions::FaceUpAxisToPoint(*objSpearThrow, to);
  hitBoxSpear->GetNode().SetLocalPosition({0, 0});
  hitBoxSpear->GetNode().SetLocalRotation(0);
  hitBoxSpear->Active();
}

void HeroDamian::LandSpear() {
  objSpearThrow->Hide();
  objSpearGround->ShowAt(spearRecallPoint);
  FxController::Instance().SpawnFx(impactSpearGround, spearRecallPoint);
  hitBoxSpear->Deactive();
  // Set up at once but held back by the rest time. Until OnStart runs, the spear on the ground is
  // the one in view.
  Tween::Move(objSpearThrow, BodyCenter(), kSpearFlightSeconds)
      .SetDelay(kSpearRestSeconds)
      .OnStart(this,
               [this] {
                 objSpearGround->Hide();
                 ThrowSpear(spearRecallPoint, BodyCenter());
               })
      .OnComplete(this, [this] { CatchSpear(); });
}

void HeroDamian::CatchSpear() {
  hitBoxSpear->Deactive();
  objSpearThrow->Hide();
  ShowImpactHit(impactAttack);
  PlaySfx(sfxSpearShot);
  buffController->TakeBuffs(skillDataRecall->GetSpearBuffs(skLevel_1, this, enemyHitSpear));
}

void HeroDamian::ApplyDamageSpearRecall(BaseUnit& opp) {
  opp.TakeAttack(SkillAttack(1), impactAttack);
  // Counts hits, not different enemies, so one struck on both passes counts twice.
  ++enemyHitSpear;
}

StatAdjustments SK_Damian_1::GetSpearBuffs(int skillLevel, BaseUnit* unit, int stacks) const {
  if (skillLevel < 1) return {};
  // Hits beyond maxStacks add nothing: at 0.1 each with a cap of 4, six hits give 0.4. No hits
  // give a buff of 0.
  const float speed = buffAttackSpeedPerEnemy * static_cast<float>(std::min(stacks, maxStacks));
  return {{unit, {StatModifierType::AttackSpeed, speed}, duration}};
}

std::string SK_Damian_1::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{Rate(GetValue(1))},
                                     {Rate(GetValue(2))},
                                     {Rate(GetValue(3))},
                                     {Rate(buffAttackSpeedPerEnemy), duration, maxStacks,
                                      Rate(buffAttackSpeedPerEnemy * static_cast<float>(maxStacks))}});
}

// The mortal.

void HeroDamian::ReleaseNormalAttack() {
  BaseHeroMelee::ReleaseNormalAttack();
  // An unlearned skill or a missing target leaves the count as it is.
  if (skLevel_2 <= 0 || !IsTargetAvailable()) return;
  // With an interval of 4, attacks one to three return here, and the fourth resets the count and
  // drops the spear.
  if (++mortalHits < BaseSkillData::AtLevel(skillDataMortal->intervalHit, skLevel_2)) return;
  mortalHits = 0;
  SpearFall(*target);
}

void HeroDamian::SpearFall(BaseUnit& unit) {
  Tween::Complete(fallingSpear);  // A spear still falling lands first.
  const Vec2 point = unit.Position();
  fallingSpear->ShowAt(point + kSpearFallHeight);
  // The spear falls where the unit stood, yet the damage goes to the unit itself even if it has
  // walked away. The Ref is tested on landing because the unit may be gone by then; the impact and
  // sound play regardless.
  Tween::Move(fallingSpear, point, kSpearFallSeconds).OnComplete(this, [this, victim = Ref(&unit)] {
    if (victim) victim->TakeAttack(SkillAttack(2));
    FxController::Instance().SpawnFx(impactSpearGround, fallingSpear->Position());
    fallingSpear->Hide();
    PlaySfx(sfxSpearFall);
  });
}

std::string SK_Damian_2::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{AtLevel(intervalHit, 1), Rate(GetValue(1))},
                                     {AtLevel(intervalHit, 2), Rate(GetValue(2))},
                                     {AtLevel(intervalHit, 3), Rate(GetValue(3))}});
}

// The assault.

void HeroDamian::UseSkill_3() {
  BaseHeroMelee::UseSkill_3();
  // Without an aim the area stays off.
  if (!AimInFront(*hitBoxAssault)) return;
  hitBoxAssault->Active();
}

void HeroDamian::ActiveAssault(bool isOn) {
  if (isOn) {
    PlaySfx(sfxAssault);
    // The effect hangs on his body centre, so it needs the area's rotation to point along the
    // thrust.
    fxAssault->GetNode().SetRotation(hitBoxAssault->GetNode().Rotation());
    fxAssault->Play();
    return;
  }
  // Reached at the end of every skill and on interruption, not just after a thrust.
  hitBoxAssault->Deactive();
  fxAssault->Stop();
}

void HeroDamian::ApplyDamageAssault(bool isFinalHit) {
  // Each of the two hits carries half the value. The debuffs ride on the second, so the first
  // strikes before the defence is lowered.
  AttackData thrust = SkillHit(skillDataAssault->GetValue(skLevel_3)).Split(2);
  if (isFinalHit) thrust.AddDebuffs(skillDataAssault->GetDebuffs(skLevel_3, this));
  hitBoxAssault->ApplyDamage(thrust, impactAttack);
  ShakeCamera(CameraShakeType::Light);
}

StatAdjustments SK_Damian_3::GetDebuffs(int skillLevel, BaseUnit* unit) const {
  if (skillLevel < 1) return {};
  return {{unit, {StatModifierType::DefencePercent, -debuffDef}, duration},
          {unit, {StatModifierType::HealReceive, -AtLevel(debuffHealingReceived, skillLevel)}, duration}};
}

std::string SK_Damian_3::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel,
                        {{Rate(GetValue(1)), Rate(debuffDef), Rate(AtLevel(debuffHealingReceived, 1)), duration},
                         {Rate(GetValue(2))},
                         {Rate(AtLevel(debuffHealingReceived, 3))}});
}

}  // namespace qm
