/*
 * Runs four skills, most of them from animation events. The seal's event opens a strike area, and
 * the end of its clip starts the routine that strikes there and then closes it. Fox fires come
 * from a pool built once in InitSkills, which the volley and the dash share through
 * RoutineFoxFire. The dash is driven by tweens, while the blink passes through BlinkBegin,
 * EndBlinkClip and BlinkEnd. Dash and blink both keep their destination in skillPoint, which has
 * to stay untouched until she arrives.
 */
#include "heroes/human_nature/HeroYuri.h"

#include "battle/core/SkillKit.h"
#include "battle/core/projectiles/HomingBullet.h"

namespace qm {

namespace {

constexpr float kSealSplashRadius = 1;
constexpr float kSealSplashShare = 0.3f;
constexpr float kFoxFireStepSeconds = 0.05f;
constexpr float kFoxFireSpreadDegrees = 90;
constexpr float kDashFoxFireShare = 0.5f;
/// A dash may start this much short of its range, and ends this much beyond its target.
constexpr float kDashMargin = 0.5f;
constexpr float kDashSecondsPerUnit = 0.08f;
constexpr float kShadowLag = 0.1f;
constexpr float kBlinkClipSpeed = 2;
constexpr float kBlinkAwayRange = 1.5f;
constexpr float kBlinkShortestShare = 0.7f;

}  // namespace

REGISTER(HeroYuri)
REGISTER(SK_Yuri_0)
REGISTER(SK_Yuri_1)
REGISTER(SK_Yuri_2)
REGISTER(SK_Yuri_3)

void HeroYuri::InitSkills() {
  BaseHeroRanged::InitSkills();
  skillDataSeal = SkillData<SK_Yuri_0>(0);
  hitBoxSeal->Initialize(this);
  Detach(fxSeal);
  skillDataFoxFire = SkillData<SK_Yuri_1>(1);
  // The pool holds one fire for each hit of a volley. The damage callback is bound here once, so a
  // volley's factor reaches it through foxFireDamageMultiply.
  for (int index = 0; index < skillDataFoxFire->totalHits; ++index) {
    HomingBullet& fire = prefabHomingFoxFire.InstantiateHidden<HomingBullet>(GetNode());
    fire.Init(this, {this, &HeroYuri::ApplyDamageFoxFire});
    Detach(fire);
    homingFoxFires.push_back(&fire);
  }
  skillDataDash = SkillData<SK_Yuri_2>(2);
  AimFromFeet(2);
  hitboxDash->Initialize(this, {this, &HeroYuri::ApplyDamageDash});
  Detach(fxDashShadow);
  skillDataBlink = SkillData<SK_Yuri_3>(3);
  AimFromFeet(3);
  Detach(fxBlinkStart);
  Detach(fxBlinkEnd);

  OnEvent(eventSeal, &HeroYuri::FoxSeal);
  OnEvent(eventFoxFire, [this] { Start(RoutineFoxFire(1)); });
  OnEvent(eventBlinkBegin, &HeroYuri::BlinkBegin);
  OnEvent(eventBlinkEnd, &HeroYuri::BlinkEnd);
  // Her action ends with the clip, while the strikes run on in their own routine. The seal event
  // must have opened the hit box by then.
  OnAnimEnd(animationController->animSkill_0, [this] {
    Start(RoutineFoxSealDamage());
    ResetAction(true);
  });
  OnAnimEnd(animationController->animSkill_3, &HeroYuri::EndBlinkClip);
  // Only skill 1 is listed, since the other three call ResetAction themselves when they finish.
  EndSkillAfter({1});
}

void HeroYuri::HideAllFxAndItems() {
  fxSeal->Stop();
  fxSealAura->Stop();
}

// The fox seal.

void HeroYuri::FoxSeal() {
  fxSeal->PlayAt(Position());
  fxSealAura->Play();
  hitBoxSeal->Active(fxSealAura->Position());
  // Laying the seal also resets the cooldown of the fox fires.
  skillControllers.at(1)->ResetCooldown();
  PlaySfx(sfxSeal);
}

Routine HeroYuri::RoutineFoxSealDamage() {
  const float interval = skillDataSeal->interval;
  const int strikes = skillDataSeal->totalHits.at(skLevel_0 - 1);
  const AttackData attack = MagicHit(skillDataSeal->GetValue(skLevel_0));
  for (int strike = 0; strike < strikes;) {
    // The seal holds its strikes, and their count, while she is paused.
    if (!isPause) {
      StrikeSeal(attack);
      ++strike;
    }
    // Waits in a pause too; otherwise the loop would spin without ever handing back control.
    co_await Seconds(interval);
  }
  fxSeal->Stop();
  fxSealAura->Stop();
  hitBoxSeal->Deactive();
}

// With nobody on the seal the strike does nothing, yet the routine still counts it.
void HeroYuri::StrikeSeal(const AttackData& attack) {
  const Ref<BaseUnit> victim = RandomUnit(hitBoxSeal->nearbyEnemies);
  if (!victim) return;
  const float damage = victim->TakeAttack(attack, impactSeal);
  PlaySfxAudioManager(sfxFireImpact);
  ShakeCamera(CameraShakeType::Light);
  SplashSeal(*victim, damage);
}

void HeroYuri::SplashSeal(const BaseUnit& victim, float damage) {
  for (const Ref<BaseUnit>& other : combat.EnemiesInCircle(victim.BodyCenter(), kSealSplashRadius)) {
    // The victim has already taken the full hit, so it is left out of its own splash.
    if (!other || other->battleId == victim.battleId) continue;
    // Based on the damage that TakeAttack returned, not on the attack's nominal value: a hit that
    // returned 200 splashes 60.
    other->TakeDamage({.attacker = this, .attackType = AttackType::Splash, .damage = kSealSplashShare * damage});
  }
}

std::string SK_Yuri_0::GetDescription(int skillLevel) const {
  if (!HasIndex(totalHits, 2)) return {};
  return DescribeLevels(skillLevel, {{Rate(GetValue(1)), totalHits[0]}, {totalHits[1]}, {totalHits[2]}});
}

// The fox fires.

Routine HeroYuri::RoutineFoxFire(float damageMultiply) {
  // Fires still in flight from an earlier volley are sent again, and all strike with the latest factor.
  foxFireDamageMultiply = damageMultiply;
  PlaySfxAudioManager(sfxFoxFireRelease);
  int launched = 0;
  // Counts attempts, not launches, so the volley ends even if no enemy is near. If the second of 5
  // attempts finds nobody, `launched` stays at 1, the third attempt sends fire 1, and 4 fires fly
  // in all.
  for (int steps = Count(homingFoxFires); steps > 0;) {
    if (!isPause) {
      if (LaunchFoxFire(*homingFoxFires[launched])) ++launched;
      --steps;
    }
    co_await Seconds(kFoxFireStepSeconds);
  }
}

bool HeroYuri::LaunchFoxFire(HomingBullet& fire) {
  // Drawn anew for each fire, so a volley may spread over several enemies or fall on one.
  BaseUnit* chased = RandomUnit(GetEnemyInRange(skRadius_1));
  if (!chased) return false;
  fire.SetTarget(chased);
  fire.GetNode().SetPosition(BodyCenter());
  fire.GetNode().SetRotation(Random::Range(-kFoxFireSpreadDegrees, kFoxFireSpreadDegrees));
  fire.Show();
  return true;
}

void HeroYuri::ApplyDamageFoxFire(BaseUnit& opp) {
  // The factor is read on impact, not at launch.
  opp.TakeAttack(MagicHit(skillDataFoxFire->GetValue(skLevel_1) * foxFireDamageMultiply), impactFire);
  PlaySfxAudioManager(sfxFireImpact);
}

std::string SK_Yuri_1::GetDescription(int skillLevel) const {
  const std::string damage = Rate(GetValue(skillLevel));
  return DescribeLevels(skillLevel, {{totalHits, damage}, {damage}, {damage}, {damage}});
}

// The dash.

UnitList HeroYuri::GetEnemyInDashRange() const {
  if (skLevel_1 < 1) return {};
  // The margin leaves room for the overshoot: with a range of 5, an enemy at most 4.5 away is
  // picked, and the dash ends at most 5 away.
  return GetEnemyInRange(skRange_2 - kDashMargin);
}

// With a target, she dashes only to close a gap: it must be beyond attack range but within reach.
// Without one, any enemy in dash range will do.
bool HeroYuri::IsTimeAutoSkill_2() {
  if (!target) return !GetEnemyInDashRange().empty();
  if (IsTargetInAttackRange()) return false;
  const float reach = skRange_2 + kDashMargin;
  return SqrDistance(target->Position(), BodyCenter()) <= reach * reach;
}

void HeroYuri::UseSkill_2() {
  // Remains the destination of a clicked cast, which takes neither branch below.
  skillPoint = {0, 0};
  if (isDraggedCast()) {
    skillPoint = DragPoint(2);
  } else if (!isClickedCast()) {
    // A target she already has is kept; the search runs only without one.
    const UnitList inReach = target ? UnitList{} : GetEnemyInDashRange();
    if (!inReach.empty())
      SetTarget(CurrentMode().isDualMode() ? RandomUnit(inReach) : FarthestFrom(Position(), inReach));
    if (!target) return ResetAction(true);
    const Vec2 toTarget = target->Position() - Position();
    skillPoint = Position() + Normalized(toTarget) * (Length(toTarget) + kDashMargin);
  }
  // Aimed first, so that a dash given up leaves no area open and no shadow behind.
  animationController->Reset();
  animationController->PlayAnimSkill(2, true);
  hitboxDash->Active();
  fxDashShadow->ShowAt(Position());
  ActiveHpAndCollider(false);
  // Clamped before the duration is worked out, so that her speed stays the same when the map's
  // edge shortens the dash.
  skillPoint = ClampInMap(skillPoint);
  Face(skillPoint);

  // A dash of 4 units takes 0.32 seconds. The shadow needs as long but sets off 0.1 later, so it
  // arrives at 0.42, after her action has been reset.
  const float seconds = Distance(Position(), skillPoint) * kDashSecondsPerUnit;
  Tween::Move(fxDashShadow, skillPoint, seconds).SetDelay(kShadowLag).OnComplete(this, [this] {
    fxDashShadow->Hide();
  });
  rigid->TweenTo(skillPoint, seconds).OnComplete(this, [this] {
    hitboxDash->Deactive();
    ResetAction(true);
  });
  Start(RoutineFoxFire(kDashFoxFireShare));
  PlaySfx(sfxDash);
}

void HeroYuri::ApplyDamageDash(BaseUnit& unit) {
  unit.TakeAttack(MagicHit(skillDataDash->GetValue(skLevel_2)), impactAttack);
}

std::string SK_Yuri_2::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{Rate(GetValue(1))}, {Rate(GetValue(2))}, {Rate(GetValue(3))}});
}

// The blink.

bool HeroYuri::IsTimeAutoSkill_3() {
  // Besides answering, this stores the landing point in autoBlinkPoint. Against several enemies,
  // one within 1.5 units sets it off; against a single one, the target being in attack range does.
  if (!target) return false;
  const UnitList alive = GetAliveEnemies(false);
  BaseUnit* crowding = nullptr;
  if (Count(alive) > 1) {
    crowding = RandomUnit(GetEnemyInRange(kBlinkAwayRange));
  } else if (Count(alive) == 1 && IsTargetInAttackRange()) {
    crowding = alive.front();
  }
  if (!crowding) return false;
  // What is left of the range after the way to the enemy, so the landing point stays within
  // skRange_3 of her. With a range of 6 and the enemy 1 away, she lands 3.5 to 5 from it, before
  // clamping.
  const float reach = skRange_3 - Distance(Position(), crowding->Position());
  const Vec2 direction = Normalized(Random::InsideUnitCircle());
  autoBlinkPoint = ClampInMap(crowding->Position() + direction * Random::Range(kBlinkShortestShare * reach, reach));
  return true;
}

void HeroYuri::UseSkill_3() {
  animationController->PlayAnimSkill(3, false, kBlinkClipSpeed);
  skillPoint = {0, 0};
  if (isDraggedCast()) {
    skillPoint = DragPoint(3);
  } else if (!isClickedCast()) {
    // Asked again to draw a fresh point from where everyone stands now; if nobody crowds her any
    // more, the cast is given up.
    if (!IsTimeAutoSkill_3()) return ResetAction(true);
    skillPoint = autoBlinkPoint;
  }
  skillPoint = ClampInMap(skillPoint);
  Face(skillPoint);
}

void HeroYuri::BlinkBegin() {
  ActiveHpAndCollider(false);
  fxBlinkStart->PlayAt(BodyCenter());
  PlaySfx(sfxBlink);
}

// The move happens between the two clips, so BlinkEnd, fired by its event, shows its effect at the
// new place.
void HeroYuri::EndBlinkClip() {
  SetPosition(skillPoint);
  animationController->PlayAnim(animBlinkEnd);
}

void HeroYuri::BlinkEnd() {
  fxBlinkEnd->PlayAt(BodyCenter());
  ResetAction(true);
  // The blocking that follows a blink needs at least level 1 of the skill.
  if (skLevel_3 <= 0) return;
  isBlockingDamageAfterBlink = true;
  Delay(skillDataBlink->durationImmortal, [this] { isBlockingDamageAfterBlink = false; });
}

bool HeroYuri::IsBlockingDamage(const TakeDamageData& data) {
  // Unblockable damage gets through even just after a blink, and the base class is not asked.
  if (!data.isBlockable) return false;
  return isBlockingDamageAfterBlink || BaseHeroRanged::IsBlockingDamage(data);
}

// Level 2 reads values[1]; a level without an entry falls back to the common cooldown.
float SK_Yuri_3::GetCooldown(const BaseUnit* /*unit*/, int skillLevel) const {
  return HasIndex(values, skillLevel - 1) ? values[skillLevel - 1] : cooldown;
}

std::string SK_Yuri_3::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{durationImmortal}, {GetValue(2)}, {GetValue(3)}});
}

}  // namespace qm
