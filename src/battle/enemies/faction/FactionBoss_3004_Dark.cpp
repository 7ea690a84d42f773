/*
 * Runs a boss in two phases. IntroDone seats him and starts ActiveHumanForm, a counted routine
 * that plays the confusing clip at set counts and ends in Rise, which drops the form and sends out
 * the first charge. After that IsReadySkill chooses among charge, whip and fire, whose clips raise
 * the events bound in OnCreate. isHuman links the phases: it decides his immunity, his damage
 * reduction and whether fire may be cast, so the stats are reloaded whenever the routine changes
 * it. Charge and confusion both charm through MarkCharmed and share its one effect.
 */
#include "battle/enemies/faction/FactionBoss_3004_Dark.h"

#include "battle/core/SkillKit.h"
#include "battle/core/map/CameraController.h"

namespace qm {
namespace {

/// Unpaused seconds of the human form, and the counts at which it charms a hero.
constexpr int kHumanSeconds = 15;
// The count starts at 15 and is tested before each one-second wait, so 14 falls one unpaused
// second into the form and 6 falls nine seconds in.
constexpr std::array kConfuseCounts{14, 6};
constexpr float kConfuseSeconds = 3;
constexpr float kCharmAttack = 0.5f;
constexpr float kChargeSecondsPerUnit = 0.05f;
constexpr int kBurns = 6;

void Shake(CameraShakeType type) { CameraController::Instance().AddShake(type); }

}  // namespace

REGISTER(Thronche)
REGISTER(FactionBoss_3004_Dark)

void FactionBoss_3004_Dark::OnCreate() {
  BaseBossFaction::OnCreate();
  // The order of these calls follows ActionSkill, so the circle of fire is the skill chosen under
  // the value Walk.
  AddSkill(cooldownOrder, [this] { animationController->PlayAnim(animOrder); }, [this] { return IsReadyCharm(); });
  AddSkill(cooldownWhip, Bound(&FactionBoss_3004_Dark::BeginWhip), [this] { return IsReadyWhip(); });
  AddSkill(cooldownCircleFire, Bound(&FactionBoss_3004_Dark::BeginCircleFire), [this] { return IsReadyFire(); });
  // The charging box reports the units it meets to ApplyCharm, so the charm is dealt along the way
  // and not at the end of the move.
  hitBoxCharm->Initialize(this, {this, &FactionBoss_3004_Dark::ApplyCharm});
  Detach(hitBoxCharm);
  Detach(fxCharm);
  Detach(thronche);
  OnEvent(eventWhip, [this] { Start(ApplyDamageWhip()); });
  OnEvent(eventOrder, &FactionBoss_3004_Dark::OrderCharge);
  OnEvent(eventConfuse, [this] {
    Confuse();
    thronche->GetNode().ShowAt(Position());
  });
  OnEvent(eventFire, [this] { Start(RoutineCircleFire()); });
  for (const std::string* anim : {&animWhip, &animOrder, &animFire}) EndCastAfter(*anim);
  // Rise is no cast from the skill list, so the end of the throne's clip is what hides the throne
  // and resets his action.
  OnAnimEnd(thronche->animHideThronche, [this] {
    thronche->GetNode().Hide();
    ResetAction(false);
  });
  // The confusing clip interrupts the seated loop, which has to be started again once it ends.
  OnAnimEnd(animConfuse, [this] { animationController->PlayAnim(animHumanForm, true); });
}

void FactionBoss_3004_Dark::Renew() {
  BaseBossFaction::Renew();
  isHuman = false;
}

// He stays in the state `Intro`, seated, until his human form ends.
void FactionBoss_3004_Dark::OnBeginBattle() {
  // The call names BaseBossDual and so passes over BaseBossFaction, which keeps him in his intro
  // state while the panel and the cooldowns already start.
  BaseBossDual::OnBeginBattle();
  ShowOnPanel();
  WarmUpSkills();
}

bool FactionBoss_3004_Dark::isImmuneCC() const { return isHuman || BaseBossFaction::isImmuneCC(); }

// The callback is kept, not called, and the spawn position is not used.
void FactionBoss_3004_Dark::Intro(Vec2 /*spawnPosition*/, Callback<> callback) { introCallback = std::move(callback); }

void FactionBoss_3004_Dark::IntroDone() {
  SitOnThrone();
  BeginHumanForm();
}

void FactionBoss_3004_Dark::SitOnThrone() {
  thronche->GetNode().ShowAt(Position());
  animationController->PlayAnim(animHumanForm, true);
  animationController->PlayAnim(thronche->animHumanThronche, true);
}

void FactionBoss_3004_Dark::LoadPermanentModifiers() {
  BaseBossFaction::LoadPermanentModifiers();
  // By default 0.8 of the damage is warded off, so taken alone a hit of 100 leaves 20. The
  // modifier follows isHuman at the moment the stats are loaded.
  if (isHuman) AddModifier({StatModifierType::ReduceDamageTaken, damageReduce});
}

void FactionBoss_3004_Dark::ReleaseNormalAttack() {
  BaseBossFaction::ReleaseNormalAttack();
  fxAttack->PlayAt(Position());
}

// The human form.

Routine FactionBoss_3004_Dark::ActiveHumanForm() {
  isHuman = true;
  ReloadStats();
  for (int counter = kHumanSeconds; counter >= 1;) {
    // The decrement sits behind the pause test, so a paused second neither uses up a count nor
    // skips a confusion. Swapping the two operands would let the form run out during a pause.
    if (!isPause && Contains(kConfuseCounts, counter--)) animationController->PlayAnim(animConfuse);
    co_await Seconds(1);
  }
  Rise();
}

void FactionBoss_3004_Dark::Rise() {
  // The flag falls before the reload; the other way round, the reduction would be loaded once more
  // and stay on him.
  isHuman = false;
  ReloadStats();
  animationController->PlayAnim(animHideForm);
  animationController->PlayAnim(thronche->animHideThronche);
  OrderCharge();
  // The charge above was called directly, not cast, so its cooldown is set by hand to keep a
  // second charge from following at once.
  SetReadyIn(Order, cooldownOrder);
}

void FactionBoss_3004_Dark::Confuse() {
  BaseUnit* victim = RandomUnit(GetAliveEnemies());
  if (!victim) return;
  fxConfuse->PlayAt(Position());
  PlaySfx(sfxWhip);
  MarkCharmed(*victim, kConfuseSeconds);
  victim->TakeAttack(SkillHit(1, DamageType::Magical).WithCC({this, CrowdControlType::Charm, kConfuseSeconds}));
}

void FactionBoss_3004_Dark::MarkCharmed(BaseUnit& opp, float seconds) {
  fxCharm->GetNode().SetParent(&opp.GetNode());
  fxCharm->GetNode().SetLocalPosition({0, 0});
  fxCharm->Play();
  // The callback holds its own reference and tests it, since the effect may be gone when the delay
  // ends.
  GameController::Instance().Delay(seconds, [fx = fxCharm] {
    if (fx) fx->Stop();
  });
}

// The skills.

bool FactionBoss_3004_Dark::IsReadyCharm() const { return IsTargetInAttackRange(); }

bool FactionBoss_3004_Dark::IsReadyWhip() const { return IsTargetInAttackRange(); }

bool FactionBoss_3004_Dark::IsReadyFire() const { return IsTargetInAttackRange() && !isHuman; }

// While the gate is shut he still casts one of his ready skills, picked at random.
bool FactionBoss_3004_Dark::IsReadySkill() {
  if (PassSkillGate() && ChooseFirstReady({Order, Whip, Walk})) return true;
  std::vector<int> ready;
  for (const int skill : {Order, Whip, Walk}) {
    if (IsReady(skill)) ready.push_back(skill);
  }
  if (ready.empty()) return false;
  actionSkill = Random::Pick(ready);
  return true;
}

void FactionBoss_3004_Dark::OrderCharge() {
  const BaseMap& field = *CurrentMode().map;
  // The charge starts behind him and runs the way he faces: facing left, it enters from the right
  // margin.
  const bool fromRight = !isFacingRight();
  const Vec2 from = (fromRight ? field.marginRight : field.marginLeft)->Position();
  const Vec2 to = (fromRight ? field.marginLeft : field.marginRight)->Position();
  // Doubling the margin's x puts the start well outside a field centred on zero. With margins at 8
  // and -8 the box runs from 16 to -16.
  const Vec2 start{2 * from.x, Position().y};
  const Vec2 end{2 * to.x, Position().y};
  hitBoxCharm->Active(start);
  Extensions::FaceRightAxisToPoint(hitBoxCharm->GetNode(), end);
  PlaySfx(sfxConfuse);
  // The time grows with the distance, which keeps the speed the same on fields of different width:
  // 32 units at 0.05 take 1.6 seconds.
  Tween::Move(hitBoxCharm, end, Distance(start, end) * kChargeSecondsPerUnit)
      .SetEase(rushCurve)
      .OnComplete(this, [this] { hitBoxCharm->Deactive(); });
  Shake(CameraShakeType::Light);
}

void FactionBoss_3004_Dark::ApplyCharm(BaseUnit& opp) {
  opp.buffController->TakeBuffs(
      StatAdjustmentData{&opp, {StatModifierType::AttackPercent, kCharmAttack}, durationCharm});
  MarkCharmed(opp, durationCharm);
  opp.TakeAttack(SkillHit(1, DamageType::Magical).WithCC({this, CrowdControlType::Charm, durationCharm}));
}

void FactionBoss_3004_Dark::BeginWhip() {
  animationController->PlayAnim(animWhip);
  skillDirection = target->Position() - Position();
  // The point lies one unit from his body centre and serves just to turn the box. A target 3
  // across and 4 up gives an offset of 0.6 and 0.8.
  skillPoint = BodyCenter() + Normalized(skillDirection);
  Extensions::FaceRightAxisToPoint(hitBoxWhip->GetNode(), skillPoint);
  hitBoxWhip->Active();
  // The lash count is a field that ApplyDamageWhip leaves at its total, so without this reset the
  // next whip would not strike at all.
  hitWhip = 0;
}

std::vector<DamageOverTimeData> FactionBoss_3004_Dark::GetDots() {
  return {{.attacker = this,
           .type = DamageOverTimeType::Bleed,
           .calculateType = DamageOverTimeCalculateType::ByVictimMaxHp,
           .duration = durationBleed,
           .multiply = bleedValue,
           .rate = rateBleed,
           .maxStacks = maxStacks}};
}

Routine FactionBoss_3004_Dark::ApplyDamageWhip() {
  fxWhip->PlayAt(BodyCenter());
  AttackData lash = SkillHit(multiDamage * 0.5f);
  for (const DamageOverTimeData& bleed : GetDots()) lash = lash.WithDot(bleed);
  // Only those inside at the first lash are lashed.
  const UnitList victims = hitBoxWhip->nearbyEnemies;
  // Eight lashes at 0.5 add up to 4 times multiDamage over 0.6 seconds with the default values.
  // Each lash carries the bleed again, within the limit of maxStacks.
  while (hitWhip < totalHitWhip) {
    ++hitWhip;
    for (BaseUnit* victim : victims) {
      victim->TakeAttack(lash, impactAttack);
      PlaySfx(sfxWhip);
      fxImpact->PlayAt(victim->BodyCenter());
    }
    co_await Seconds(interval);
  }
  hitBoxWhip->Deactive();
}

void FactionBoss_3004_Dark::BeginCircleFire() {
  animationController->PlayAnim(animFire);
  // The area opens at the cast, before the fire event, so it has time to learn who stands inside
  // before the first burn.
  hitBoxCircleFire->Active();
}

Routine FactionBoss_3004_Dark::RoutineCircleFire() {
  fxFlaming->GetNode().SetParent(&GetNode());
  fxFlaming->GetNode().SetLocalPosition({0, 0});
  fxFlaming->Play();
  PlaySfx(sfxFire, true);
  // The first burn falls at once, then one follows each second. A pause delays the burns but costs
  // none, so a full run deals six times 0.6, or 3.6 times multiDamageFire.
  for (int counter = kBurns; counter >= 1;) {
    if (!isPause) {
      ApplyDamageCirleFire();
      --counter;
    }
    co_await Seconds(1);
  }
  fxFlaming->Stop();
  hitBoxCircleFire->Deactive();
  StopSfx();
}

void FactionBoss_3004_Dark::ApplyDamageCirleFire() { hitBoxCircleFire->ApplyDamage(SkillHit(multiDamageFire * 0.6f)); }

void FactionBoss_3004_Dark::DeactiveHitBoxes() {
  BaseBossFaction::DeactiveHitBoxes();
  hitBoxWhip->Deactive();
  hitBoxCircleFire->Deactive();
  fxFlaming->Stop();
}

}  // namespace qm
