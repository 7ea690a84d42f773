/*
 * Drives a melee hero with a timed spin, an aimed strike and a hide that leads into an ambush. The
 * spin lives in a routine, and its handle, read through isSpinning(), switches movement, control
 * immunity and life steal, so stats are reloaded when it starts and ends. The strike is aimed at
 * the cast, while its damage and heal wait for animation events. The hide picks a victim, blinks
 * behind it after a short delay and sets isCrit, which turns the next normal attack into the
 * ambush.
 */
#include "heroes/beast_dark_light/HeroPiggy.h"

#include "battle/core/SkillKit.h"
#include "battle/play/hud/UIGamePlay.h"
#include "data/units/HeroData.h"

namespace qm {

namespace {

constexpr float kAutoSpinSpeed = 0.6f;
constexpr float kWanderRadius = 1.5f;
/// A wander point nearer than this, or farther than the second, is replaced; both are squared.
constexpr float kWanderReached = 0.01f;
constexpr float kWanderLost = 4;
constexpr float kBlinkDelay = 0.2f;
constexpr float kBehindDistance = 1;

}  // namespace

REGISTER(HeroPiggy)
REGISTER(SK_Piggy_0)
REGISTER(SK_Piggy_1)
REGISTER(SK_Piggy_2)

void HeroPiggy::InitSkills() {
  BaseHeroMelee::InitSkills();
  skDataFury = SkillData<SK_Piggy_0>(0);
  skDataStrike = SkillData<SK_Piggy_1>(1);
  skDataHide = SkillData<SK_Piggy_2>(2);
  hitBoxFury->Initialize(this);
  hitBoxStrike->Initialize(this);
  Detach(fxStrike);
  Detach(fxHide);

  OnEvent(eventStrike, &HeroPiggy::ApplyDamageStrike);
  OnEvent(eventHeal, &HeroPiggy::HealHpLost);
  EndSkillAfter({1});
  EndSkillAfter(animAppear);
  // The end of the hide animation restores the hp and collider that UseSkill_2 switched off. The
  // skill itself ends only with the appear animation.
  OnAnimEnd(animHide, [this] {
    animationController->PlayAnim(animAppear, false, 1);
    PlaySfx(sfxAppear);
    ActiveHpAndCollider(true);
  });
}

void HeroPiggy::HideAllFxAndItems() {
  BaseHeroMelee::HideAllFxAndItems();
  EndSpin();
}

void HeroPiggy::LoadPermanentModifiers() {
  BaseHeroMelee::LoadPermanentModifiers();
  if (isSpinning()) AddModifier(skDataFury->GetSpinningBuff(skLevel_0));
}

// The spin.

void HeroPiggy::UseSkill_0() {
  animationController->PlayAnimSkill(0, true);
  hitBoxFury->Active();
  if (!isSpinning()) routineSpin = Start(RoutineSpin());
  ReloadStats();
}

// Time is counted in whole turns, and a pause stops both the damage and the countdown. With a
// duration of 1 and an interval of 0.4, remaining goes 1, 0.6, 0.2, -0.2: three turns, and the end
// comes after 1.2 seconds.
Routine HeroPiggy::RoutineSpin() {
  float remaining = BaseSkillData::AtLevel(skDataFury->durationSpin, skLevel_0);
  const float interval = skDataFury->interval;
  fxSpin->Play();
  while (remaining > 0) {
    if (!isPause) {
      // The first turn comes with the area, which is still empty then.
      hitBoxFury->ApplyDamage(SkillHit(SkillValue(0)), fxImpactSpin);
      PlaySfx(sfxSpin);
      remaining -= interval;
    }
    co_await Seconds(interval);
  }
  EndSpin();
}

void HeroPiggy::EndSpin() {
  fxSpin->Stop();
  hitBoxFury->Deactive();
  // The spin must be over before ReloadStats, or LoadPermanentModifiers would still see it running
  // and add the life steal again.
  routineSpin.Stop();
  routineSpin = {};
  ResetAction(true);
  ReloadStats();
}

void HeroPiggy::UpdateBattleState() {
  BaseHeroMelee::UpdateBattleState();
  UpdateSpinning();
}

// Under manual control the joystick steers the spin, so the target and the following are dropped
// after each base update. An automatic spin keeps its target, which SpinStep needs.
void HeroPiggy::UpdateSpinning() {
  if (CurrentMode().isEndMode || isDead() || !isSpinning() || !isManualControl()) return;
  SetTarget(nullptr);
  StopFollowMainHero();
  isMoving = true;
}

void HeroPiggy::Moving() {
  if (CurrentMode().isEndMode || isDead()) return;
  if (!isSpinning()) return BaseHeroMelee::Moving();
  if (!isEnableMove()) return;
  const auto [direction, speed] = SpinStep();
  if (SqrLength(direction) == 0) return;
  Face(direction.x > 0);
  rigid->MovePosition(Position() + direction * (speed * Time::FixedDelta()));
}

std::pair<Vec2, float> HeroPiggy::SpinStep() {
  if (isManualControl()) return {UIGamePlay::Instance().JoystickDirection(), stats.moveSpeed};
  if (!target || target->isDead()) {
    FindNextTarget();
    return {};
  }
  const float distance = SqrDistance(pointAutoSpinMove, Position());
  // The distance is squared too, so the point is replaced when nearer than 0.1 or farther than 2
  // units from him. The new one lies within 1.5 units of the target, and the step that picks it
  // doesn't move him.
  if (distance < kWanderReached || distance > kWanderLost) {
    pointAutoSpinMove = Extensions::GetRandomPointAround(target->Position(), 0, kWanderRadius);
    return {};
  }
  return {Normalized(pointAutoSpinMove - Position()), stats.moveSpeed * kAutoSpinSpeed};
}

std::vector<StatModifier> SK_Piggy_0::GetSpinningBuff(int skillLevel) const {
  const float leech = AtLevel(lifeSteal, skillLevel);
  if (leech <= 0) return {};
  return {{StatModifierType::LeechAll, leech}};
}

std::string SK_Piggy_0::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{Rate(GetValue(1)), AtLevel(durationSpin, 1)},
                                     {Rate(GetValue(2)), Rate(AtLevel(lifeSteal, 2))},
                                     {Rate(GetValue(3)), AtLevel(durationSpin, 3), Rate(AtLevel(lifeSteal, 3))}});
}

// The strike.

void HeroPiggy::UseSkill_1() {
  BaseHeroMelee::UseSkill_1();
  if (useSkillActionType == SkillActionType::Auto) {
    if (!IsTargetInAttackRange()) return ResetAction(true);
    skillDirection = target->BodyCenter() - BodyCenter();
  }
  hitBoxStrike->Active();
  fxStrike->PlayAt(Position());
  // The direction gives only the angle: from (2, 1) along (3, 4) with a radius of 5, the point is
  // (5, 5).
  skillPoint = BodyCenter() + Normalized(skillDirection) * skRadius_1;
  hitBoxStrike->SetPosition(BodyCenter());
  Extensions::FaceUpAxisToPoint(hitBoxStrike->GetNode(), skillPoint);
  Face(skillPoint);
}

void HeroPiggy::ApplyDamageStrike() {
  hitBoxStrike->ApplyDamage(SkillHit(SkillValue(1)), fxImpactSpin);
  PlaySfx(sfxStrike);
}

// Each enemy in the strike's area at this event multiplies the heal. At 40% of 1000 max hp, 600
// are lost; a share of 0.1 and three enemies give back 180.
void HeroPiggy::HealHpLost() {
  const int caught = Count(hitBoxStrike->nearbyEnemies);
  if (caught < 1) return;
  const float lost = (1 - hpPercent()) * stats.maxHp;
  GetHeal(this, BaseSkillData::AtLevel(skDataStrike->hpHealLost, skLevel_1) * lost * static_cast<float>(caught));
}

std::string SK_Piggy_1::GetDescription(int skillLevel) const {
  const std::string damage = Rate(GetValue(skillLevel));
  return DescribeLevels(skillLevel, {{damage, Rate(AtLevel(hpHealLost, 1))}, {damage}, {damage}, {damage}});
}

// The hide and the ambush.

void HeroPiggy::OnBeginBattle() {
  BaseHeroMelee::OnBeginBattle();
  if (skLevel_2 < 1) return;
  if (!target) FindNextTarget();
  if (target) UseSkill_2();
}

void HeroPiggy::UseSkill_2() {
  ActiveInvisible();
  animationController->PlayAnim(animHide, false, 1);
  PlaySfx(sfxHide);
  ActiveHpAndCollider(false);
  fxHide->PlayAt(Position());
}

void HeroPiggy::ActiveInvisible() {
  if (skLevel_2 < 1) return;
  UnitList enemies = GetAliveEnemies();
  SortBy(enemies, [](const BaseUnit* enemy) { return enemy->stats.def; });
  const auto isThinker = [](const BaseUnit* enemy) {
    const auto* hero = dynamic_cast<const BaseHero*>(enemy);
    return hero && hero->heroData->attributeType == AttributeType::Intelligence;
  };
  // The list is sorted by defence, lowest first, so the first match is the softest Intelligence
  // hero. With defences 10 (not Intelligence), 20 and 30 (both Intelligence), the 20 is chosen;
  // without those two it would be the 10.
  const auto thinker = std::ranges::find_if(enemies, isThinker);
  BaseUnit* chosen = thinker != enemies.end() ? thinker->Get() : enemies.empty() ? nullptr : enemies.front().Get();
  if (!chosen) return;
  Delay(kBlinkDelay,
        [this, oppositeEnemy = Ref<BaseUnit>(chosen), point = chosen->Position()] { Blink(oppositeEnemy, point); });
}

// The point is where the enemy stood when it was chosen, while the side depends on where it faces
// now. An enemy chosen at (5, 2) that faces right puts him at (4, 2).
void HeroPiggy::Blink(Ref<BaseUnit> oppositeEnemy, Vec2 point) {
  if (isDead() || !oppositeEnemy) return;
  isCrit = true;
  point.x += oppositeEnemy->isFacingRight() ? -kBehindDistance : kBehindDistance;
  SetPosition(point);
  Face(oppositeEnemy->Position());
  ResetAction(true);
  oppositeEnemy->ResetAction(true);
  SetTarget(oppositeEnemy);
}

// Without a target nothing is released and isCrit stays set, so the ambush waits for an attack
// that has one.
void HeroPiggy::ReleaseNormalAttack() {
  if (!target) return;
  if (!isCrit) return BaseHeroMelee::ReleaseNormalAttack();
  ReleaseAmbush();
}

void HeroPiggy::ReleaseAmbush() {
  AttackData ambush = GetBasicAttackData(skDataHide->GetValue(skLevel_2));
  ambush.damageType = DamageType::Physical;
  ambush.controls = skDataHide->GetCCs(skLevel_2, this);
  target->TakeAttack(ambush, impactAttack);
  RaiseEventNormalAttack();
  isCrit = false;
}

CrowdControls SK_Piggy_2::GetCCs(int skillLevel, BaseUnit* unit) const {
  // The stun starts at level 2; at level 1 the ambush brings only its damage.
  if (skillLevel <= 1) return {};
  return {{.attacker = unit, .type = CrowdControlType::Stun, .duration = duration, .rate = rateStun}};
}

std::string SK_Piggy_2::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{Rate(GetValue(1))}, {Rate(rateStun), duration}});
}

}  // namespace qm
