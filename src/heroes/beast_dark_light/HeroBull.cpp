/*
 * Binds one hero's three skills to animation events and tweens. The slam and the healing do their
 * work when the animation raises eventSlam and eventRegen, while the charge runs on a body tween
 * whose completion calls EndCharge. TakeDamage builds up stackFortify, LoadPermanentModifiers
 * turns the count into defence, and RegenFortify spends it as healing. SetFortify keeps the count,
 * the stats and the bar in step, so changes to the count belong there.
 */
#include "heroes/beast_dark_light/HeroBull.h"

#include "battle/core/SkillKit.h"
#include "heroes/beast_dark_light/FxCharge.h"

namespace qm {

namespace {

// Both the divisor of the slam's damage and the number of eventSlam events that complete it, so
// the animation has to raise that many.
constexpr int kSlamStrikes = 3;
constexpr float kChargeSeconds = 0.35f;
constexpr float kKnockDownSeconds = 1.5f;
constexpr float kRegenBelowHp = 0.5f;
constexpr float kRegenBelowHpAtFullStacks = 0.95f;

}  // namespace

REGISTER(HeroBull)
REGISTER(SK_Bull_0)
REGISTER(SK_Bull_1)
REGISTER(SK_Bull_2)

void HeroBull::InitSkills() {
  BaseHeroMelee::InitSkills();
  skillDataFortify = SkillData<SK_Bull_2>(2);
  hitBoxSlam = PreviewHitBox(0, SkillSimulatorType::TargetAOE);
  hitboxCharge->Initialize(this, {this, &HeroBull::ApplyDamageCharge});
  Detach(fxSlam);
  AimFromFeet(1);
  // The frame shows only once the skill is learned. UpdateFortifyBar divides by maxStack, so
  // skillDataFortify has to be set before it runs.
  fortifyBar->Parent()->SetActive(skLevel_2 > 0);
  UpdateFortifyBar();

  OnEvent(eventSlam, &HeroBull::ApplyDamageSlam);
  OnEvent(eventRegen, &HeroBull::RegenFortify);
  EndSkillAfter({0});
}

// Clears the slam's area when the cast ends before its third strike.
void HeroBull::OnSkillEnd() { hitBoxSlam->Deactive(); }

void HeroBull::DeactiveHitBoxes() {
  hitboxCharge->Deactive();
  fortifyBar->Parent()->Hide();
}

// The slam.

void HeroBull::UseSkill_0() {
  if (!AimSkill(0, IsTimeAutoSkill_0() ? target.Get() : nullptr)) return;
  BaseHeroMelee::UseSkill_0();
  // A slam cut short can leave 1 or 2 here, which would make the next one finish early.
  slamHits = 0;
  hitBoxSlam->Active(skillPoint);
}

void HeroBull::ApplyDamageSlam() {
  hitBoxSlam->ApplyDamage(SkillAttack(0).Split(kSlamStrikes));
  fxSlam->PlayAt(skillPoint);
  PlaySfx(sfxSlam);
  // Strikes one and two return here; the third closes the area and shakes the camera.
  if (++slamHits < kSlamStrikes) return;
  hitBoxSlam->Deactive();
  ShakeCamera(CameraShakeType::Medium);
}

StatAdjustments SK_Bull_0::GetDebuffs(int skillLevel, BaseUnit* unit) const {
  if (!IsTopLevel(skillLevel)) return {};
  return {{unit, {StatModifierType::AttackSpeed, -debuffAttackSpeed}, durationDebuff, rateDebuff}};
}

std::string SK_Bull_0::GetDescription(int skillLevel) const {
  const std::string damage = Rate(GetValue(skillLevel));
  return DescribeLevels(skillLevel, {{damage}, {damage}, {Rate(rateDebuff), Rate(debuffAttackSpeed), durationDebuff}});
}

// The charge.

void HeroBull::UseSkill_1() {
  if (isDraggedCast()) skillDirection = Normalized(skillDirection);  // Any drag goes the full range.
  if (!AimSkill(1, isDraggedCast() ? nullptr : PickDashTarget(skRange_1))) return;
  skillPoint = ClampInMap(skillPoint);
  animationController->PlayAnimSkill(1, true);
  hitboxCharge->Active();
  ActiveHpAndCollider(false);
  // The effect and the body share one duration, so they arrive together.
  fxCharge->Move(skillPoint, kChargeSeconds);
  PlaySfx(sfxCharge);
  rigid->TweenTo(skillPoint, kChargeSeconds).OnComplete(this, [this] { EndCharge(); });
}

void HeroBull::ApplyDamageCharge(BaseUnit& enemy) { enemy.TakeAttack(SkillAttack(1), impactAttack); }

// Runs when the tween completes, so the attack speed buff comes on arrival and not at the start of
// the run.
void HeroBull::EndCharge() {
  ResetAction(true);
  hitboxCharge->Deactive();
  buffController->TakeBuffs(SkillBuffs(1));
}

CrowdControls SK_Bull_1::GetCCs(int skillLevel, BaseUnit* unit) const {
  if (skillLevel < 1) return {};
  return {{.attacker = unit, .type = CrowdControlType::KnockDown, .duration = kKnockDownSeconds}};
}

StatAdjustments SK_Bull_1::GetBuffs(int skillLevel, BaseUnit* unit) const {
  if (skillLevel < 1) return {};
  return {{unit, {StatModifierType::AttackSpeed, buffAttackSpeed}, durationBuff}};
}

std::string SK_Bull_1::GetDescription(int skillLevel) const {
  const std::string damage = Rate(GetValue(skillLevel));
  return DescribeLevels(skillLevel, {{damage, Rate(buffAttackSpeed), durationBuff}, {damage}, {damage}, {}});
}

// Fortifying.

float HeroBull::TakeDamage(const TakeDamageData& data, bool showTextDamage, bool flashColor) {
  // The base takes the damage first, so a hit meets the old defence and its stack counts from the
  // next one. The amount is not checked: a hit that deals nothing still adds a stack.
  const float taken = BaseHeroMelee::TakeDamage(data, showTextDamage, flashColor);
  if (!isDead() && skLevel_2 > 0 && stackFortify < skillDataFortify->maxStack) SetFortify(stackFortify + 1);
  return taken;
}

void HeroBull::LoadPermanentModifiers() {
  BaseHeroMelee::LoadPermanentModifiers();
  if (stackFortify == 0) return;
  // With 0.01 per stack, 10 stacks add 0.1 to DefencePercent.
  AddModifier(StatModifier{StatModifierType::DefencePercent, skillDataFortify->increaseDefPerStack * stackFortify});
}

bool HeroBull::IsTimeAutoSkill_2() {
  // Further hits add nothing to a full count, so he heals at 95% health instead of waiting for
  // 50%.
  const bool isFull = stackFortify >= skillDataFortify->maxStack;
  return target && hpPercent() <= (isFull ? kRegenBelowHpAtFullStacks : kRegenBelowHp);
}

void HeroBull::RegenFortify() {
  // Must come before SetFortify(0), which wipes the count it multiplies by. At 0.01 per stack, 20
  // stacks and 1000 maximum health restore 200.
  GetHeal(this, BaseSkillData::AtLevel(skillDataFortify->hpMaxRestorePerStack, skLevel_2) * stackFortify * stats.maxHp);
  ResetAction(true);
  SetFortify(0);
  fxRegen->Play();
  PlaySfx(sfxRegen);
}

void HeroBull::SetFortify(int stacks) {
  stackFortify = stacks;
  ReloadStats();
  UpdateFortifyBar();
}

void HeroBull::UpdateFortifyBar() {
  // The cast avoids integer division: 5 stacks of 20 give 0.25, where whole numbers would give 0.
  fortifyBar->SetLocalScale({static_cast<float>(stackFortify) / skillDataFortify->maxStack, 1});
}

std::string SK_Bull_2::GetDescription(int skillLevel) const {
  const float restored = AtLevel(hpMaxRestorePerStack, skillLevel);
  return DescribeLevels(skillLevel, {{Rate(increaseDefPerStack), maxStack, restored}, {Rate(restored)}});
}

}  // namespace qm
