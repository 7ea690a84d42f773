/*
 * Runs a melee hero's three cast skills and one passive, whose damage comes from animation events
 * and hit boxes rather than from the casts themselves. A cast sets the aim or resets its state;
 * later events of the hero's own clips drive the slashes and call out the shadow. The arm and the
 * shadow are components with their own animators, which call back into the hero when a clip
 * reaches a blow or its end. InitSkills must run first, as it binds hit boxes, events and both
 * components. skillPoint carries the aim from a cast to its later events.
 */
#include "heroes/beast_dark_light/HeroYotoHime.h"

#include "battle/core/SkillKit.h"
#include "battle/core/input/SkillSimulator.h"
#include "engine/animation/Animator.h"

namespace qm {

namespace {

constexpr int kDevilPulses = 6;
constexpr float kDevilPulseInterval = 0.15f;
constexpr float kDevilPulseRadius = 1;
constexpr int kSlashesBeforeBlast = 3;
constexpr float kBlastReach = 10;
constexpr float kBlastSecondsPerUnit = 0.08f;
/// The ways in which the shadow's four blasts fly.
constexpr std::array kShadowBlastAngles{-45.f, -135.f, 130.f, 50.f};

/// The point `reach` from `from` in the direction of `toward`, or `from` itself without a direction.
Vec2 PointToward(Vec2 from, Vec2 toward, float reach) {
  // A zero vector has no direction to normalize, hence the test. From (0, 0) toward (3, 4) with a
  // reach of 10, the way has length 5 and the result is (6, 8).
  const Vec2 way = toward - from;
  return Length(way) > 0.00001f ? from + Normalized(way) * reach : from;
}

}  // namespace

REGISTER(HeroYotoHime)
REGISTER(HeroYotoHimeDevilArm)
REGISTER(HeroYotoHimeShadow)
REGISTER(SK_Yotohime_0)
REGISTER(SK_Yotohime_1)
REGISTER(SK_Yotohime_2)
REGISTER(SK_Yotohime_3)

void HeroYotoHime::InitSkills() {
  BaseHeroMelee::InitSkills();
  skillDataDevilArm = SkillData<SK_Yotohime_0>(0);
  skillDataSlash = SkillData<SK_Yotohime_1>(1);
  skillDataShadow = SkillData<SK_Yotohime_2>(2);
  skillDataPassive = SkillData<SK_Yotohime_3>(3);

  hitBoxDevilArm = PreviewHitBox(0, SkillSimulatorType::TargetAOE);
  hitBoxSlash->Initialize(this);
  hitBoxBlast->Initialize(this, {this, &HeroYotoHime::ApplyDamageBlast});
  hitBoxShadow->Initialize(this);
  for (HitBoxDamage* blast : shadowBlasts) blast->Initialize(this, {this, &HeroYotoHime::ApplyDamageShadowBlast});
  Detach(fxShadowBlast);
  Detach(fxDarkStar);
  // Both components ignore their animation events while their hero pointer is null, so without
  // these two lines neither the arm nor the shadow would deal damage.
  devilArm->hero = this;
  animShadow->Get<HeroYotoHimeShadow>()->hero = this;

  OnEvent(eventSlash, &HeroYotoHime::Slash);
  OnEvent(eventShadow, &HeroYotoHime::BeginShadow);
  EndSkillAfter({0, 1, 2});
}

void HeroYotoHime::OnSkillEnd() {
  // A cast cut short before the shadow came out would otherwise leave her immune until a later shadow ends.
  if (!isShadowOut) isCastingShadow = false;
}

// The devil arm.

void HeroYotoHime::UseSkill_0() {
  BaseHeroMelee::UseSkill_0();
  if (isDraggedCast()) {
    skillPoint = BodyCenter() + SkillSimulator::AimOffset(skillDirection, skRange_0);
  } else if (useSkillActionType == SkillActionType::Auto) {
    if (!IsTimeAutoSkill_0()) return ResetAction(true);
    skillPoint = target->BodyCenter();
  }
  Face(skillPoint);
  devilArm->Ultimate();
  fxCharge->Play();
  PlaySfx(sfxCharge);
}

void HeroYotoHime::ApplyDamageDevilUltimate() {
  fxCharge->Stop();
  PlaySfx(sfxUltimate);
  fxDarkStar->PlayAt(skillPoint);
  Start(RoutineDamageDevilUltimate(skillPoint));
}

Routine HeroYotoHime::RoutineDamageDevilUltimate(Vec2 point) {
  const float multiply = skillDataDevilArm->GetValue(skLevel_0);
  // Only a pulse that was dealt counts, so a pause delays the remaining ones instead of swallowing
  // them. Unpaused, the six pulses come about 0, 0.15, 0.3, 0.45, 0.6 and 0.75 seconds after the
  // start.
  for (int pulses = 0; pulses < kDevilPulses;) {
    if (!isPause) {
      PulseDevilUltimate(point, multiply);
      PlaySfxAudioManager(sfxUltimate);
      ++pulses;
    }
    co_await Seconds(kDevilPulseInterval);
  }
}

void HeroYotoHime::PulseDevilUltimate(Vec2 point, float multiply) {
  // Levels count from 1, the vector from 0. at() throws on a missing entry, so the skill data
  // needs one for each level, even if it is 0.
  const int burn = skillDataDevilArm->energyBurn.at(skLevel_0 - 1);
  for (BaseUnit* victim : combat.EnemiesInCircle(point, kDevilPulseRadius)) {
    // The bonus grows with the hp she has lost and is capped at her attack. With the default 0.02,
    // at 40% hp against 10000 max hp, it is 0.02 * 0.6 * 10000 = 120, or 100 if her attack is 100.
    const float extra =
        std::min(skillDataDevilArm->extraDamageByLostHp * (1 - hpPercent()) * victim->stats.maxHp, stats.attack);
    victim->TakeAttack(SkillHit(multiply).WithExtraDamage(extra), impactAttack);
    if (burn > 0) victim->AdjustEnergy(-burn);
  }
}

std::string SK_Yotohime_0::GetDescription(int skillLevel) const {
  return DescribeLevels(
      skillLevel,
      {{Rate(GetValue(1)), Rate(extraDamageByLostHp)}, {Rate(GetValue(2))}, {Rate(GetValue(3)), energyBurn.at(2)}});
}

void HeroYotoHimeDevilArm::OnCreate() {
  skeletonAnimation->onEvent.Connect(this, [this](const std::string& event) { AnimationState_Event(event); });
  skeletonAnimation->onComplete.Connect(this, [this](const std::string& anim) { AnimationState_Complete(anim); });
}

void HeroYotoHimeDevilArm::Attack() {
  // A request during another clip is dropped, not queued, so a passive strike can't cut an
  // ultimate short. Ultimate has no such test and takes over at once.
  if (state != State::Idle) return;
  state = State::Attack;
  skeletonAnimation->Play(animAttack);
}

void HeroYotoHimeDevilArm::Ultimate() {
  state = State::Ultimate;
  skeletonAnimation->Play(animUltimate);
}

void HeroYotoHimeDevilArm::AnimationState_Event(const std::string& event) {
  if (!hero) return;
  if (event == eventAttack) hero->ApplyDamageDevilAttack();
  if (event == eventUltimate) hero->ApplyDamageDevilUltimate();
}

void HeroYotoHimeDevilArm::AnimationState_Complete(const std::string& anim) {
  if (anim == animAttack || anim == animUltimate) {
    state = State::Idle;
    skeletonAnimation->Play();
  }
}

// The slashes.

void HeroYotoHime::UseSkill_1() {
  BaseHeroMelee::UseSkill_1();
  // A cast cut short after one or two slashes must not pass its count on, or the next wave would
  // come too early.
  slashes = 0;
  if (useSkillActionType == SkillActionType::Auto) {
    if (!IsTimeAutoSkill_1()) return ResetAction(true);
    SetSkillDirection(target->BodyCenter() - BodyCenter());
  }
  skillPoint = BodyCenter() + Normalized(skillDirection) * skillDataSlash->radius;
  hitBoxSlash->GetNode().SetPosition(BodyCenter());
  Extensions::FaceRightAxisToPoint(hitBoxSlash->GetNode(), skillPoint);
  Face(skillPoint);
  hitBoxSlash->Active();
}

void HeroYotoHime::Slash() {
  ++slashes;
  hitBoxSlash->ApplyDamage(SkillHit(skillDataSlash->GetValue(skLevel_1)), impactSlash);
  // The first two slashes end here, after their damage. The third goes on to shut the hit box,
  // send the wave and take the buffs, a list that is empty below the top level.
  if (slashes != kSlashesBeforeBlast) return PlaySfx(sfxSlash);
  ShakeCamera(CameraShakeType::Medium);
  hitBoxSlash->Deactive();
  SendBlastWave();
  PlaySfx(sfxBlast);
  buffController->TakeBuffs(skillDataSlash->GetBuffs(skLevel_1, this));
}

void HeroYotoHime::SendBlastWave() {
  hitBoxBlast->Active(BodyCenter());
  const Vec2 end = PointToward(BodyCenter(), skillPoint, kBlastReach);
  Extensions::FaceUpAxisToPoint(hitBoxBlast->GetNode(), end);
  Tween::Move(hitBoxBlast, end, Distance(BodyCenter(), end) * kBlastSecondsPerUnit).OnComplete(this, [this] {
    hitBoxBlast->Deactive();
  });
}

void HeroYotoHime::ApplyDamageBlast(BaseUnit& opp) { opp.TakeAttack(SkillHit(skillDataSlash->damageBlast)); }

StatAdjustments SK_Yotohime_1::GetBuffs(int skillLevel, BaseUnit* unit) const {
  if (!IsTopLevel(skillLevel)) return {};
  return {{unit, {StatModifierType::AttackSpeed, buffAttackSpeed}, duration, 1, 1}};
}

std::string SK_Yotohime_1::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{Rate(GetValue(1)), Rate(damageBlast)},
                                     {Rate(GetValue(2))},
                                     {Rate(GetValue(3))},
                                     {Rate(buffAttackSpeed), duration}});
}

// The shadow.

void HeroYotoHime::UseSkill_2() {
  BaseHeroMelee::UseSkill_2();
  enemyHitByShadowBlast.clear();
  isShadowOut = false;
  // isImmuneCC reads this flag, so the immunity starts with the cast and lasts until OnShadowEnd,
  // or until OnSkillEnd if the shadow was never called.
  isCastingShadow = true;
}

void HeroYotoHime::BeginShadow() {
  isShadowOut = true;
  animShadow->Hide();
  animShadow->Show();
  hitBoxShadow->Active(BodyCenter());
}

void HeroYotoHime::ApplyDamageShadow() { hitBoxShadow->ApplyDamage(SkillHit(skillDataShadow->GetValue(skLevel_2))); }

void HeroYotoHime::OnShadowEnd() {
  hitBoxShadow->Deactive();
  fxShadowBlast->PlayAt(Position());
  for (int i = 0; i < Count(shadowBlasts) && i < Count(kShadowBlastAngles); ++i) {
    HitBoxDamage& blast = *shadowBlasts[i];
    blast.Active(BodyCenter());
    const Vec2 end = Extensions::GetPointRotate(GetNode(), kShadowBlastAngles[i], kBlastReach);
    Extensions::FaceUpAxisToPoint(blast.GetNode(), end);
    Tween::Move(blast, end, Distance(BodyCenter(), end) * kBlastSecondsPerUnit)
        .OnComplete(this, [blast = Ref<HitBoxDamage>(&blast)] {
          // This runs after the loop has ended, so the callback holds a Ref of its own and tests
          // it in case the blast is gone by then.
          if (blast) blast->Deactive();
        });
  }
  ShakeCamera(CameraShakeType::Medium);
  PlaySfx(sfxBlast);
  isShadowOut = false;
  isCastingShadow = false;
}

void HeroYotoHime::ApplyDamageShadowBlast(BaseUnit& opp) {
  // All the blasts start from her centre and share this list, so a victim is hurt once in a cast,
  // by whichever touches it first. UseSkill_2 empties the list.
  if (Contains(enemyHitByShadowBlast, opp.battleId)) return;
  enemyHitByShadowBlast.push_back(opp.battleId);
  opp.TakeAttack(SkillHit(skillDataShadow->damageBlast), impactSlash);
}

std::string SK_Yotohime_2::GetDescription(int skillLevel) const {
  if (skillLevel == 1) return Describe(skillLevel, {Rate(GetValue(skillLevel)), Rate(damageBlast)});
  return Describe(skillLevel, {Rate(GetValue(skillLevel))});
}

void HeroYotoHimeShadow::OnCreate() {
  animator->On("ShadowBegin", {this, &HeroYotoHimeShadow::ShadowBegin});
  animator->On("ShadowEnd", {this, &HeroYotoHimeShadow::ShadowEnd});
  animator->On("Deactive", {this, &HeroYotoHimeShadow::Deactive});
}

void HeroYotoHimeShadow::ShadowBegin() {
  if (!hero) return;
  hero->ApplyDamageShadow();
  hero->PlaySfx(sfxShadowBegin);
}

void HeroYotoHimeShadow::ShadowEnd() {
  if (!hero) return;
  hero->ApplyDamageShadow();
  hero->PlaySfx(sfxShadowEnd);
}

void HeroYotoHimeShadow::Deactive() {
  Hide();
  if (hero) hero->OnShadowEnd();
}

// The devil attack.

void HeroYotoHime::ReleaseNormalAttack() {
  BaseHeroMelee::ReleaseNormalAttack();
  TryDevilAttack();
}

void HeroYotoHime::TryDevilAttack() {
  if (skLevel_3 < 1) return;
  const float chance = BaseSkillData::AtLevel(skillDataPassive->rate, skLevel_3);
  // The first test keeps a zero chance from winning on a random value of exactly 0. With a chance
  // of 0.3, a roll of 0.2 goes on and 0.5 stops, and a failed roll leaves the cooldown untouched.
  if (chance <= 0 || chance < Random::Value()) return;
  if (Time::Now() - lastTimeDevilAttack < skillDataPassive->cooldown) return;
  lastTimeDevilAttack = Time::Now();
  devilArm->Attack();
}

void HeroYotoHime::ApplyDamageDevilAttack() {
  // The strike lands on an event of the arm's clip, later than the basic attack that set it off,
  // so the target may be gone or have changed by now.
  if (!IsTargetAvailable()) return;
  AttackData strike = SkillHit(skillDataPassive->GetValue(skLevel_3));
  strike.resistancePierce = BaseSkillData::AtLevel(skillDataPassive->ignoreDef, skLevel_3);
  target->TakeAttack(strike, impactSlash);
}

std::string SK_Yotohime_3::GetDescription(int skillLevel) const {
  return DescribeLevels(
      skillLevel,
      {{Rate(AtLevel(rate, 1)), Rate(GetValue(1))}, {Rate(AtLevel(rate, 2))}, {Rate(AtLevel(ignoreDef, 3))}});
}

}  // namespace qm
