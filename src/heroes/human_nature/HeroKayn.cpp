/*
 * Four skills, three of which meet around knives on the ground: the seal sets down a ring of them,
 * the throw plants one at a time, and the blink deals damage only if it lands near one.
 * GetActiveKnives joins both sources, and serves to choose the auto blink as well as to judge the
 * landing. The seal, the throw and the rage take effect in event handlers after their casts, while
 * the blink runs on a short delay of its own. The flags isInSeal and isRage feed
 * LoadPermanentModifiers.
 */
#include "heroes/human_nature/HeroKayn.h"

#include "battle/core/SkillKit.h"

namespace qm {

namespace {

constexpr float kSealChargeDelay = 0.2f;
constexpr float kKnockBackSeconds = 0.3f;
constexpr float kBlinkSeconds = 0.2f;
constexpr float kRageTick = 0.25f;

}  // namespace

REGISTER(HeroKayn)
REGISTER(KaynSeal)
REGISTER(KaynRotateKnife)
REGISTER(SK_Kayn_0)
REGISTER(SK_Kayn_1)
REGISTER(SK_Kayn_2)
REGISTER(SK_Kayn_3)

void HeroKayn::InitSkills() {
  BaseHeroMelee::InitSkills();
  skillDataSeal = SkillData<SK_Kayn_0>(0);
  skillDataRage = SkillData<SK_Kayn_3>(3);

  AimFromFeet(0);
  AimFromFeet(2);
  hitBoxSeal = PreviewHitBox(0, SkillSimulatorType::NearbyAOE);
  hitBoxBlink = PreviewHitBox(2, SkillSimulatorType::TargetAOE);
  seal->Init(*this, skRadius_0);
  Detach(seal);
  for (KaynRotateKnife* knife : knives) {
    knife->Init(*this, SkillData<SK_Kayn_1>(1)->duration);
    Detach(knife);
  }
  Detach(fxBlinkStart);
  Detach(fxBlinkEnd);

  OnEvent(eventSeal, &HeroKayn::ActiveSeal);
  OnEvent(eventThrowKnife, &HeroKayn::ThrowKnife);
  OnEvent(eventRage, [this] { ActiveRage(true); });
  EndSkillAfter({0, 1, 2, 3});
}

void HeroKayn::LoadPermanentModifiers() {
  BaseHeroMelee::LoadPermanentModifiers();
  if (isRage) AddModifier(skillDataRage->GetRageBuffs(skLevel_3));
  if (isInSeal) AddModifier(skillDataSeal->GetSealBuffs(skLevel_0));
}

void HeroKayn::HideAllFxAndItems() {
  // Thrown knives vanish at once, while the seal goes through its fade, and only if it is out.
  for (KaynRotateKnife* knife : knives) knife->Hide();
  if (seal->IsActive()) seal->Deactive();
}

void HeroKayn::Die() {
  BaseHeroMelee::Die();
  ActiveRage(false);
}

void HeroKayn::OnSkillEnd() {
  hitBoxSeal->Deactive();
  if (!isDead()) ActiveHpAndCollider(true);  // The leap may have been cut short.
}

void HeroKayn::DeactiveHitBoxes() { hitBoxBlink->Deactive(); }

// The seal.

void HeroKayn::UseSkill_0() {
  BaseHeroMelee::UseSkill_0();
  // Turned on again by ActiveSeal, or by OnSkillEnd if the cast ends before its event.
  ActiveHpAndCollider(false);
  hitBoxSeal->Active(Position());
  Delay(kSealChargeDelay, [this] {
    PlaySfx(sfxSealCharge);
    fxSealCharge->Play();
  });
}

void HeroKayn::ActiveSeal() {
  seal->Active(Position(), skillDataSeal->duration);
  hitBoxSeal->ApplyDamage(SkillAttack(0), impactAttack);
  hitBoxSeal->Deactive();
  if (!isDead()) ActiveHpAndCollider(true);
  ShakeCamera(CameraShakeType::Medium);
  PlaySfx(sfxSealActive);
}

void HeroKayn::SetInSeal(const BaseUnit& ally, bool isInside) {
  // The aura reports allies in general, but the seal strengthens Kayn alone, so the others are
  // dropped here.
  if (&ally != this) return;
  isInSeal = isInside;
  ReloadStats();
}

std::vector<StatModifier> SK_Kayn_0::GetSealBuffs(int skillLevel) const {
  std::vector<StatModifier> buffs = {{StatModifierType::AttackPercent, AtLevel(buffAttack, skillLevel)},
                                     {StatModifierType::AttackSpeed, AtLevel(buffAttackSpeed, skillLevel)}};
  // A bonus of zero at this level gives no modifier: attack 0 and attack speed 0.2 leave one
  // entry.
  std::erase_if(buffs, [](const StatModifier& buff) { return buff.value <= 0; });
  return buffs;
}

std::string SK_Kayn_0::GetDescription(int skillLevel) const {
  const std::string speed = Rate(AtLevel(buffAttackSpeed, skillLevel));
  if (skillLevel == 1) return Describe(skillLevel, {Rate(GetValue(1)), duration, speed});
  return Describe(skillLevel, {speed, Rate(AtLevel(buffAttack, skillLevel))});
}

void KaynSeal::Init(HeroKayn& hero, float radius) {
  hitBoxAura->InitAuraBuff(&hero, radius, {&hero, &HeroKayn::OnAllyInSeal}, {&hero, &HeroKayn::OnAllyOutSeal});
}

void KaynSeal::OnShow() {
  // Taken anew at each showing, since the ring may stand elsewhere, and for each knife by itself,
  // since they differ in y.
  for (Node* knife : knives) knife->SetDepth(knife->Position().y);
}

void KaynSeal::Active(Vec2 position, float duration) {
  Hide();
  ShowAt(position);
  fxSeal->Play();
  Delay(duration, [this] { Deactive(); });
}

void KaynSeal::Deactive() {
  fxSeal->Stop();
  // The ring stays shown for delayHide more, and CanUseSkill_0 refuses a new seal meanwhile: a
  // duration of 5 and a delay of 1 block it for 6 seconds.
  Delay(delayHide, [this] { Hide(); });
}

// The knife.

BaseUnit* HeroKayn::PickKnifeTarget() const {
  UnitList enemies = GetEnemyInRange(skRange_1);
  // The order can matter only between enemies of equal health, where it puts the farthest first.
  SortByDescending(enemies, [this](const BaseUnit* enemy) { return SqrDistance(Position(), enemy->Position()); });
  return LowestHp(enemies);
}

void HeroKayn::UseSkill_1() {
  if (!AimSkill(1, PickKnifeTarget())) return;
  // Written back to skillPoint because ThrowKnife reads it later, when the event fires.
  skillPoint = ClampInMap(skillPoint);
  BaseHeroMelee::UseSkill_1();
}

KaynRotateKnife* HeroKayn::GetKnife() const {
  const auto* spare = FindIf(knives, [](const KaynRotateKnife* knife) { return !knife->IsActive(); });
  return spare ? spare->Get() : nullptr;
}

void HeroKayn::ThrowKnife() {
  KaynRotateKnife* knife = GetKnife();
  // With all knives out, the event passes without a throw or a sound.
  if (!knife) return;
  // Must come before MoveTo, which measures the flight from where the knife now is.
  knife->ShowAt(firePoint->Position());
  knife->MoveTo(skillPoint);
  PlaySfx(sfxKnifeShot);
}

void HeroKayn::ApplyDamageThrowKnife(BaseUnit& enemy) { enemy.TakeAttack(SkillAttack(1)); }

CrowdControls SK_Kayn_1::GetCCs(int skillLevel, BaseUnit* unit) const {
  if (skillLevel < 1) return {};
  return {{.attacker = unit, .type = CrowdControlType::KnockBack, .duration = kKnockBackSeconds, .value = 1}};
}

std::string SK_Kayn_1::GetDescription(int skillLevel) const {
  return Describe(skillLevel, {Rate(GetValue(skillLevel)), duration});
}

void KaynRotateKnife::Init(HeroKayn& hero, float seconds) {
  lifeTime = seconds;
  // The damage is asked of Kayn at the moment of the hit, so it is not fixed at the throw.
  hitBox->Initialize(&hero, {&hero, [this, &hero](BaseUnit& enemy) {
                               enemy.ShowImpactHit(fxImpact);
                               hero.ApplyDamageThrowKnife(enemy);
                             }});
}

void KaynRotateKnife::OnShow() {
  SetFlying(true);
  // The flight is part of the lifetime: with 5 seconds and a throw of 4 units at 0.15 each, the
  // knife flies for 0.6 and stands for 4.4. A lifetime of zero or less sets no timer.
  if (lifeTime > 0) Delay(lifeTime, [this] { Hide(); });
}

void KaynRotateKnife::MoveTo(Vec2 endPoint) {
  // A knife thrown again may still have a move from its last throw, whose end would ground it in
  // mid-flight.
  Tween::Kill(GetNode());
  Tween::Move(this, endPoint, Distance(Position(), endPoint) * duratioMovePerUnit).OnComplete(this, [this] {
    SetFlying(false);
    knifeGround->SetDepth(Position().y);
  });
}

void KaynRotateKnife::SetFlying(bool isFlying) {
  knifeMove->SetActive(isFlying);
  knifeGround->SetActive(!isFlying);
  return isFlying ? hitBox->Active() : hitBox->Deactive();
}

// The blink.

std::vector<Vec2> HeroKayn::GetActiveKnives() const {
  std::vector<Vec2> places;
  for (const KaynRotateKnife* knife : knives) {
    if (knife->IsActive()) places.push_back(knife->Position());
  }
  if (seal->IsActive()) Append(places, Mapped(seal->knives, [](const Node* knife) { return knife->Position(); }));
  return places;
}

std::optional<Vec2> HeroKayn::AutoBlinkPoint() const {
  if (!target) return std::nullopt;
  std::optional<Vec2> best;
  int mostEnemies = 0;
  for (const Vec2& knife : GetActiveKnives()) {
    if (!VectorUtils::IsInRange(Position(), knife, skRange_2)) continue;
    const int enemies = Count(GetEnemyInRange(knife, skRadius_2));
    // Only a strictly higher count replaces the best, so a knife with no enemies around it is not
    // chosen and the first wins a tie: counts of 2, 3 and 3 pick the second.
    if (enemies <= mostEnemies) continue;
    best = knife;
    mostEnemies = enemies;
  }
  return best;
}

void HeroKayn::UseSkill_2() {
  if (!AimSkill(2, AutoBlinkPoint())) return;
  BaseHeroMelee::UseSkill_2();
  const Vec2 point = ClampInMap(skillPoint);
  hitBoxBlink->Active(point);
  fxBlinkStart->PlayAt(BodyCenter());
  PlaySfx(sfxBlinkStart);
  // The point is captured by value, so a change of skillPoint during the delay does not move the
  // landing.
  Delay(kBlinkSeconds, [this, point] { EndBlink(point); });
}

void HeroKayn::EndBlink(Vec2 point) {
  // He is moved first, because the effect and the knife check below both read his new position.
  SetPosition(point);
  fxBlinkEnd->PlayAt(BodyCenter());
  if (IsBlinkNearKnife()) {
    hitBoxBlink->ApplyDamage(SkillAttack(2), impactAttack);
    fxCyclone->Play();
    PlaySfx(sfxBlinkDamage);
  } else {
    PlaySfx(sfxBlinkEnd);
  }
  hitBoxBlink->Deactive();
  ResetAction(true);
}

bool HeroKayn::IsBlinkNearKnife() const {
  return AnyOf(GetActiveKnives(), [this](Vec2 knife) { return VectorUtils::IsInRange(Position(), knife, skRadius_2); });
}

std::string SK_Kayn_2::GetDescription(int skillLevel) const {
  return Describe(skillLevel, {Rate(GetValue(skillLevel))});
}

// The rage.

void HeroKayn::ActiveRage(bool isOn) {
  isRage = isOn;
  if (!isOn) {
    fxRage->Stop();
    routineRage.Stop();
    return ReloadStats();
  }
  fxRage->Play();
  StartUnlessRunning(routineRage, RoutineRage());
  RemoveDebuffs();
  PlaySfx(sfxRage);
}

Routine HeroKayn::RoutineRage() {
  // Time runs in whole ticks, so a duration is rounded up to the next 0.25: 0.9 takes four ticks
  // and lasts 1 second.
  for (float remaining = skillDataRage->duration; remaining > 0; remaining -= kRageTick) {
    co_await UnpausedSeconds(kRageTick);
  }
  ActiveRage(false);
}

std::vector<StatModifier> SK_Kayn_3::GetRageBuffs(int skillLevel) const {
  if (skillLevel < 1) return {};
  return {{StatModifierType::CritRate, AtLevel(buffCrit, skillLevel)},
          {StatModifierType::CritDamage, AtLevel(buffCritDamage, skillLevel)}};
}

std::string SK_Kayn_3::GetDescription(int skillLevel) const {
  const std::string crit = Rate(AtLevel(buffCrit, skillLevel));
  const std::string critDamage = Rate(AtLevel(buffCritDamage, skillLevel));
  // One list of values for each level, in order: the first shows everything, the later ones a
  // single bonus.
  return DescribeLevels(skillLevel, {{crit, critDamage, duration}, {crit}, {critDamage}});
}

}  // namespace qm
