/*
 * Runs a melee hero who dances out and back with a sword throw at the end, lays a debuffing
 * circle, grows stronger as she loses hp and survives one fatal blow. Her state lives in a few
 * flags that LoadPermanentModifiers turns into stat modifiers and IsBlockingDamage reads. Methods
 * that switch a bonus on set the flag first and then call ReloadStats, since a reload before that
 * would miss it. Timers that should not hang on her own routines run on the GameController.
 */
#include "heroes/human_nature/HeroYsera.h"

#include "battle/core/SkillKit.h"
#include "battle/play/GameController.h"

namespace qm {

namespace {

constexpr float kTraceDelay = 0.05f;
constexpr float kSwordReach = 10;
constexpr float kSwordSecondsPerUnit = 0.15f;
constexpr float kKnockBackSeconds = 0.3f;
constexpr float kKnockBackRange = 1;
constexpr float kAuraStep = 0.5f;

}  // namespace

REGISTER(HeroYsera)
REGISTER(SK_Ysera_0)
REGISTER(SK_Ysera_1)
REGISTER(SK_Ysera_2)
REGISTER(SK_Ysera_3)

void HeroYsera::InitSkills() {
  BaseHeroMelee::InitSkills();
  skDataDance = SkillData<SK_Ysera_0>(0);
  hitBoxDance->Initialize(this);
  hitBoxSword->Initialize(this, {this, &HeroYsera::ApplySwordDanceDamage});
  // The time of the whole trip, out and back: a range of 5 at 0.2 s per unit gives 1 second, half
  // of it each way.
  totalTimeMove = skRange_0 * timeMoveDancePerUnit;
  Detach(fxDanceTrace);
  Detach(sword);

  skDataAura = SkillData<SK_Ysera_1>(1);
  // The radius comes from skDataAura, which therefore has to be loaded first.
  hitBoxAura->InitAuraDebuff(this, skDataAura->radius, {this, &HeroYsera::OnEnemyInAura},
                             {this, &HeroYsera::OnEnemyOutAura});
  // Built once and kept, so that leaving the circle removes the very aura that entering it gave.
  auraData = skDataAura->GetAura(this, skLevel_1);
  fxAura->GetNode().SetLocalScale(Vec2(skDataAura->radius));

  skDataBuff = SkillData<SK_Ysera_2>(2);
  skDataUndying = SkillData<SK_Ysera_3>(3);

  OnEvent(eventDanceSword, &HeroYsera::ActiveDanceSword);
  // The dance skill ends with the sword animation that EndDance starts, not with the looping dance
  // animation.
  EndSkillAfter(animDanceSword);
  EndSkillAfter({1});
}

void HeroYsera::LoadPermanentModifiers() {
  BaseHeroMelee::LoadPermanentModifiers();
  // The dance bonus needs both flags, and it lasts through the blocking time that follows the
  // dance from level 2.
  if (isDancing && isBlockAfterDance) AddModifier(skDataDance->GetDancingBuff(skLevel_0));
  if (skLevel_2 > 0) AddModifier(skDataBuff->GetAttackBuff(*this, skLevel_2));
  if (isUndying) AddModifier(skDataUndying->GetUndyingbuffs(skLevel_3));
}

float HeroYsera::TakeDamage(const TakeDamageData& data, bool showTextDamage, bool flashColor) {
  // The bonus of her wounds follows the hp that she has before this blow.
  if (skLevel_2 > 0) ReloadStats();
  return BaseHeroMelee::TakeDamage(data, showTextDamage, flashColor);
}

bool HeroYsera::IsBlockingDamage(const TakeDamageData& data) {
  // Tested first, so that damage marked as unblockable gets past both the dance and the undying.
  if (!data.isBlockable) return false;
  if ((skLevel_0 >= 2 && isDancing && isBlockAfterDance) || isUndying) return true;
  return BaseHeroMelee::IsBlockingDamage(data);
}

void HeroYsera::HideAllFxAndItems() { ActiveAura(false); }

void HeroYsera::DeactiveHitBoxes() {
  hitBoxDance->Deactive();
  fxDanceGround->Stop();
  ActiveAura(false);
}

// The sword dance.

void HeroYsera::UseSkill_0() {
  if (isDraggedCast()) {
    targetPos = BodyCenter() + Normalized(skillDirection) * skRange_0;
  } else if (!isClickedCast()) {
    if (!target) return ResetAction(true);
    // Only the direction is taken from the target. She dances the full range, past a near enemy or
    // short of a far one, unless the map's edge cuts it.
    targetPos = Position() + Normalized(target->Position() - Position()) * skRange_0;
  }
  animationController->PlayAnimSkill(0, true);
  hitBoxDance->Active();
  targetPos = ClampInMap(targetPos);
  Face(targetPos);
  Dance();
  Restart(routineDanceDamage, ApplyDanceDamage());
}

void HeroYsera::Dance() {
  isBlockAfterDance = true;
  isDancing = true;
  fxDanceGround->Play();
  // Comes after the flags, so that the life steal counts from the first hit.
  ReloadStats();

  // Saved because both the way back and the trace return here, and the sword's flight time is
  // measured from it.
  startPos = Position();
  const float half = totalTimeMove * 0.5f;
  PlaySfx(sfxDance);
  rigid->TweenTo(targetPos, half).OnComplete(this, [this, half] {
    // The way back starts only once the way out has ended, and only its own end leads to EndDance
    // and the sword.
    rigid->TweenTo(startPos, half).OnComplete(this, [this] { EndDance(); });
  });
  fxDanceTrace->PlayAt(startPos);
  // The trace makes the same trip 0.05 s behind her, which keeps it visible as a trail.
  Tween::Move(fxDanceTrace, targetPos, half).SetDelay(kTraceDelay).OnComplete(this, [this, half] {
    Tween::Move(fxDanceTrace, startPos, half).OnComplete(this, [this] { fxDanceTrace->Stop(); });
  });
}

void HeroYsera::EndDance() {
  // Each dance hurts only while it lasts.
  routineDanceDamage.Stop();
  fxDanceGround->Stop();
  hitBoxDance->Deactive();
  if (isDead()) return;
  animationController->PlayAnim(animDanceSword);
  PlaySfx(sfxSword);
  // At level 1 the bonus ends with the dance. From level 2 the flags stay up for `duration` more
  // seconds, and EndBlockAfterDance lowers them.
  if (skLevel_0 < 2) {
    isDancing = false;
    ReloadStats();
    return;
  }
  GameController::Instance().Delay(skDataDance->duration, Callback<>(this, [this] { EndBlockAfterDance(); }));
}

void HeroYsera::EndBlockAfterDance() {
  isBlockAfterDance = false;
  if (isDead()) return;
  isDancing = false;
  ReloadStats();
}

Routine HeroYsera::ApplyDanceDamage() {
  // The skill's value is damage per second: a value of 2 with an interval of 0.25 gives 0.5 a hit,
  // four times a second.
  const AttackData attack = SkillHit(skDataDance->GetValue(skLevel_0) * skDataDance->interval);
  // EndDance normally stops this loop from outside. It runs out by itself only when the battle
  // ends, and then the action has to be reset here.
  while (!CurrentMode().isEndMode) {
    hitBoxDance->ApplyDamage(attack, impactAttack);
    co_await Seconds(skDataDance->interval);
  }
  ResetAction(true);
}

void HeroYsera::ActiveDanceSword() {
  // By now she is back where she began, so the sword flies the way she danced.
  const Vec2 direction = Normalized(targetPos - Position());
  const Vec2 end = BodyCenter() + direction * kSwordReach;
  sword->ShowAt(BodyCenter());
  hitBoxSword->Active();
  Extensions::FaceUpAxisToPoint(*sword, end);
  // The sword covers 10 units in a time set by the length of the dance: after 4 units it takes 0.6
  // s, so a shorter dance makes a faster sword.
  Tween::Move(sword, end, Distance(targetPos, startPos) * kSwordSecondsPerUnit).OnComplete(this, [this] {
    hitBoxSword->Deactive();
    sword->Hide();
  });
  ShakeCamera(CameraShakeType::Medium);
}

// Called by the sword's hit box for an enemy it meets. The damage is a single number, the same at
// every level.
void HeroYsera::ApplySwordDanceDamage(BaseUnit& opp) {
  opp.TakeAttack(SkillHit(skDataDance->damageSword)
                     .WithCC({.attacker = this,
                              .type = CrowdControlType::KnockBack,
                              .duration = kKnockBackSeconds,
                              .value = kKnockBackRange}),
                 impactAttack);
}

std::vector<StatModifier> SK_Ysera_0::GetDancingBuff(int skillLevel) const {
  const float leech = AtLevel(lifeSteal, skillLevel);
  // A level without life steal adds no modifier at all, rather than one of zero.
  if (leech <= 0) return {};
  return {{StatModifierType::LeechAll, leech}};
}

std::string SK_Ysera_0::GetDescription(int skillLevel) const {
  return DescribeLevels(
      skillLevel,
      {{Rate(GetValue(1)), Rate(damageSword)}, {duration, Rate(GetValue(2))}, {Rate(AtLevel(lifeSteal, 3))}});
}

// The circle of thorns.

void HeroYsera::UseSkill_1() {
  BaseHeroMelee::UseSkill_1();
  ActiveAura(true);
}

// Switching off is done from several places, among them the timer and the general clean-up, and
// needs no check whether the circle is open.
void HeroYsera::ActiveAura(bool isOn) {
  if (!isOn) {
    fxAura->Stop();
    hitBoxAura->Deactive();
    return;
  }
  fxAura->PlayAt(Position());
  PlaySfx(sfxAura);
  hitBoxAura->ShowAt(Position());
  // Each cast counts down on its own, and the first to end closes the circle.
  Start(RoutineAura());
}

Routine HeroYsera::RoutineAura() {
  // Whole steps only, so the time is rounded up: a duration of 4.2 takes nine steps, or 4.5
  // seconds.
  for (float timer = 0; timer < skDataAura->duration; timer += kAuraStep) co_await UnpausedSeconds(kAuraStep);
  ActiveAura(false);
}

void HeroYsera::OnEnemyInAura(BaseUnit& enemy) { enemy.auraController->TakeAura(auraData); }

void HeroYsera::OnEnemyOutAura(BaseUnit& enemy) { enemy.auraController->RemoveAura(auraData); }

Aura SK_Ysera_1::GetAura(BaseUnit* unit, int skillLevel) const {
  Aura aura{unit, AuraId::Ysera, skillLevel, {{StatModifierType::AmplifyDamageTaken, GetValue(skillLevel)}}};
  if (const float resistance = AtLevel(debuffHealResistance, skillLevel); resistance > 0) {
    // Stored as a positive share and negated here: 0.3 cuts the healing an enemy receives by 30%.
    aura.modifiers.push_back({StatModifierType::HealReceive, -resistance});
  }
  return aura;
}

std::string SK_Ysera_1::GetDescription(int skillLevel) const {
  const std::string amplify = Rate(GetValue(skillLevel));
  return DescribeLevels(skillLevel,
                        {{amplify}, {amplify}, {amplify, Rate(AtLevel(debuffHealResistance, 3))}, {amplify}});
}

// Her wounds.

std::vector<StatModifier> SK_Ysera_2::GetAttackBuff(const BaseUnit& unit, int skillLevel) const {
  const float lost = 1 - unit.hpPercent();
  std::vector<StatModifier> buffs{
      {StatModifierType::AttackPercent, std::clamp(lost, 0.f, AtLevel(maxAtkBuff, skillLevel))}};
  if (const float speed = AtLevel(atkSpeedRate, skillLevel); speed > 0) {
    buffs.push_back({StatModifierType::AttackSpeed, std::clamp(lost, 0.f, speed)});
  }
  return buffs;
}

std::string SK_Ysera_2::GetDescription(int skillLevel) const {
  return DescribeLevels(
      skillLevel, {{Rate(AtLevel(maxAtkBuff, 1))}, {Rate(AtLevel(atkSpeedRate, 2))}, {Rate(AtLevel(maxAtkBuff, 3))}});
}

// The undying.

bool HeroYsera::DieWhenTakeFatalDamage(const TakeDamageData& data) {
  // isActivedUndying stays set after the effect has ended, so the next fatal blow takes the usual
  // path.
  if (skLevel_3 < 1 || isActivedUndying) return BaseHeroMelee::DieWhenTakeFatalDamage(data);
  ActiveUndying();
  return false;
}

void HeroYsera::ActiveUndying() {
  isActivedUndying = true;
  isUndying = true;
  // Set before the reload, so that the bonus of her wounds is worked out from almost all hp lost:
  // 1 of 1000 counts as 0.999.
  hp = 1;
  ReloadStats();
  fxUndying->PlayAt(Position());
  PlaySfx(sfxUndying);
  GameController::Instance().Delay(skDataUndying->GetValue(skLevel_3), Callback<>(this, [this] {
                                     if (isDead()) return;
                                     isUndying = false;
                                     fxUndying->Stop();
                                   }));
}

std::vector<StatModifier> SK_Ysera_3::GetUndyingbuffs(int skillLevel) const {
  const float leech = AtLevel(lifeSteal, skillLevel);
  if (leech <= 0) return {};
  return {{StatModifierType::LeechAll, leech}};
}

std::string SK_Ysera_3::GetDescription(int skillLevel) const {
  // The levels are written out because each row quotes the numbers of its own level, whichever one
  // is asked for.
  return DescribeLevels(skillLevel, {{GetValue(1)}, {GetValue(2), Rate(AtLevel(lifeSteal, 2))}, {GetValue(3)}});
}

}  // namespace qm
