/*
 * Drives a ranged hero with two bombardments, a flag that carries an aura, and a stack of critical
 * damage. The cannon and the kegs are aimed and previewed in UseSkill_0 and UseSkill_1, and their
 * damage follows from animation events; the flag is planted during the cast itself. Three events
 * share ApplyDamageKeg, where tripleShotIndex tells which keg is due, so it must restart at 0 with
 * each cast. The flag's hit box reports allies back to the hero, who gives and removes the aura
 * held in auraData. Critical hits raise stackCrit, which enters the stats when they are reloaded.
 */
#include "heroes/human_nature/HeroSilverHook.h"

#include "battle/core/SkillKit.h"
#include "engine/animation/Animator.h"

namespace qm {

namespace {

constexpr float kCannonTimeScale = 1.6f;
// Serves only to pick the target of an automatic cast; the size of the blast does not depend on
// it.
constexpr float kCrowdRadius = 1.5f;
/// Where each keg lands around the aimed point, and how long after the cast it begins to fall.
struct KegDrop {
  Vec2 offset;
  float delay;
};
// With a fall of 0.3 seconds the kegs touch down 0.45, 0.6 and 0.75 seconds after the cast. The
// clip's keg events should not come before these times, or a keg is blown in mid-air.
constexpr std::array<KegDrop, 3> kKegDrops{{{{-0.5f, -0.5f}, 0.15f}, {{0, 0.5f}, 0.3f}, {{0.5f, -0.5f}, 0.45f}}};
constexpr float kKegDropHeight = 10;
constexpr float kKegFallSeconds = 0.3f;
/// The flag is planted so far from the chosen ally, at most.
constexpr float kFlagScatter = 1.2f;
// The ally is sought in a shorter range than the skill's own, which leaves room for the scatter:
// with a range of 6 the search stops at 4.8, and 1.2 more just reaches 6.
constexpr float kFlagAllyRangeShare = 0.8f;
constexpr float kFlagNudge = 0.02f;

}  // namespace

REGISTER(HeroSilverHook)
REGISTER(SilverHookFlag)
REGISTER(SilverHookKeg)
REGISTER(SK_SilverHook_0)
REGISTER(SK_SilverHook_1)
REGISTER(SK_SilverHook_2)
REGISTER(SK_SilverHook_3)

void HeroSilverHook::InitSkills() {
  BaseHeroRanged::InitSkills();
  skillDataCannon = SkillData<SK_SilverHook_0>(0);
  hitBoxCannon = PreviewHitBox(0, SkillSimulatorType::TargetAOE);
  skillDataTripleShot = SkillData<SK_SilverHook_1>(1);
  hitBoxTripleShot = PreviewHitBox(1, SkillSimulatorType::TargetAOE);
  skillDataFlag = SkillData<SK_SilverHook_2>(2);
  // An unlearned flag gets no callbacks and auraData stays empty, which the two ally handlers
  // check for.
  if (skLevel_2 > 0) {
    flag->Init(*this, skillDataFlag->radius);
    auraData = skillDataFlag->GetAura(this, skLevel_2);
  }
  skillDataCritDamage = SkillData<SK_SilverHook_3>(3);

  Detach(fxExplodeCannon);
  Detach(flag);
  for (SilverHookKeg* keg : kegs) Detach(keg);

  OnEvent(eventCannon, &HeroSilverHook::ApplyDamageCannon);
  // The same handler serves all three events, so the order of arrival counts, not the name of the
  // event.
  for (const std::string& event : {eventTripleShot_1, eventTripleShot_2, eventTripleShot_3}) {
    OnEvent(event, &HeroSilverHook::ApplyDamageKeg);
  }
  EndSkillAfter({0, 1, 2});
}

void HeroSilverHook::HideAllFxAndItems() { flag->Deactive(); }

void HeroSilverHook::DeactiveHitBoxes() {
  hitBoxCannon->Deactive();
  hitBoxTripleShot->Deactive();
}

// The cannon.

void HeroSilverHook::UseSkill_0() {
  // Plays the clip itself, at a raised speed, where the other two skills leave the start to the
  // base class.
  animationController->PlayAnimSkill(0, false, kCannonTimeScale);
  const bool isAimed =
      isClickedCast() ? AimSkill(0, cannonPoint) : AimSkill(0, GetMostCrowdedEnemy(skRange_0, kCrowdRadius));
  // AimSkill has found no point, so no hit box is shown and the remembered cannonPoint stays as it
  // was.
  if (!isAimed) return;
  // A copy of its own, because the other skills overwrite skillPoint, and the next tap aims with
  // it.
  cannonPoint = skillPoint;
  hitBoxCannon->Active(cannonPoint);
}

void HeroSilverHook::ApplyDamageCannon() {
  // Must precede Deactive, as the hit box placed by the cast decides who is struck.
  hitBoxCannon->ApplyDamage(SkillAttack(0));
  fxExplodeCannon->PlayAt(cannonPoint);
  muzzleCannon->Play();
  hitBoxCannon->Deactive();
  ShakeCamera(CameraShakeType::Heavy);
  PlaySfx(sfxCannon);
}

std::string SK_SilverHook_0::GetDescription(int skillLevel) const {
  return Describe(skillLevel, {Rate(GetValue(skillLevel))});
}

// The triple shot.

void HeroSilverHook::UseSkill_1() {
  BaseHeroRanged::UseSkill_1();
  // A cast that was cut short may have left the index part way, so it starts again here.
  tripleShotIndex = 0;
  kegPoint = {0, 0};
  const bool isAimed =
      isClickedCast() ? AimSkill(1, kegPoint) : AimSkill(1, GetMostCrowdedEnemy(skRange_1, kCrowdRadius));
  if (!isAimed) return;
  kegPoint = skillPoint;
  hitBoxTripleShot->Active(kegPoint);
  // Bounded by both lists, so a prefab with fewer or more kegs than drop points stays within
  // range.
  for (int i = 0; i < Count(kegs) && i < Count(kKegDrops); ++i) {
    // A keg left over from an interrupted cast is taken away before it is dropped again.
    kegs[i]->Hide();
    kegs[i]->Active(kegPoint + kKegDrops[i].offset, kKegDrops[i].delay);
  }
}

void HeroSilverHook::ApplyDamageKeg() {
  const int i = tripleShotIndex;
  // More events than kegs are ignored, which also protects the index used below.
  if (i >= Count(kegs)) return;
  const bool isLast = i == Count(kegs) - 1;
  // The skill value is shared out among the kegs: a value of 1.5 over three kegs is 0.5 for each.
  // Only the last share can be critical.
  AttackData hit = SkillHit(SkillValue(1)).Split(Count(kegs)).WithCrit(isLast ? CritType::Critable : CritType::NonCrit);
  if (isLast) hit.AddDebuffs(skillDataTripleShot->GetDebuffs(skLevel_1, this));
  // Each blast strikes the whole area around kegPoint, not just the spot of its own keg.
  hitBoxTripleShot->ApplyDamage(hit);

  FxController& effects = FxController::Instance();
  effects.SpawnFx(effects.fxExplodeSmall, kegs[i]->Position());
  kegs[i]->Hide();
  ShakeCamera(isLast ? CameraShakeType::Medium : CameraShakeType::Light);
  ++tripleShotIndex;
  PlaySfx(sfxKeg);
  // The area stays active between the shots and is closed by the last one; DeactiveHitBoxes covers
  // a cast that ends early.
  if (isLast) hitBoxTripleShot->Deactive();
}

void SilverHookKeg::Active(Vec2 position, float delay) {
  // Shown above its landing spot at once; the delay holds back the fall, not the appearance.
  ShowAt(position + Vec2(0, kKegDropHeight));
  Tween::Move(this, position, kKegFallSeconds).SetDelay(delay).SetEase(Ease::InQuad).OnComplete(this, [this] {
    skeleton->Play(animAppear);
  });
}

StatAdjustments SK_SilverHook_1::GetDebuffs(int skillLevel, BaseUnit* unit) const {
  if (!IsTopLevel(skillLevel)) return {};
  // The stored amount is positive and is negated here, so that 0.15 lowers defence by 15 percent.
  return {{unit, {StatModifierType::DefencePercent, -debuffDef}, durationDebuff}};
}

std::string SK_SilverHook_1::GetDescription(int skillLevel) const {
  // Worked out for the level asked for, so the damage rows can share it; the fourth row tells of
  // the debuff instead.
  const std::string damage = Rate(GetValue(skillLevel));
  return DescribeLevels(skillLevel, {{damage}, {damage}, {damage}, {Rate(debuffDef), durationDebuff}});
}

// The flag.

void HeroSilverHook::UseSkill_2() {
  BaseHeroRanged::UseSkill_2();
  std::optional<Vec2> point;
  if (isClickedCast()) {
    point = Vec2(0, 0);
  } else if (const BaseUnit* ally = GetMostCrowdedAlly(skRange_2 * kFlagAllyRangeShare, skRadius_2)) {
    // Scattered around the ally, so the flag does not stand right on top of the unit.
    point = Extensions::GetRandomPointAround(ally->Position(), 0, kFlagScatter);
  }
  // With no ally in reach the point is empty, and AimSkill's answer decides whether a flag is
  // planted.
  if (AimSkill(2, point)) ActiveFlag(skillPoint);
}

void HeroSilverHook::ActiveFlag(Vec2 position) {
  PlaySfx(sfxFlag);
  // There is one flag for all casts. Hiding it first lets OnShow run again, with its clip and
  // aura, if it still stands from the last cast.
  flag->Hide();
  flag->ShowAt(position + Vec2(kFlagNudge, 0));
  flag->Delay(skillDataFlag->duration, [this] { flag->Deactive(); });
}

void HeroSilverHook::OnAllyInFlag(BaseUnit& ally) {
  // The same stored aura is given here and removed on the way out, so it should not change while
  // allies stand in the circle.
  if (auraData) ally.auraController->TakeAura(*auraData);
}

void HeroSilverHook::OnAllyOutFlag(BaseUnit& ally) {
  if (auraData) ally.auraController->RemoveAura(*auraData);
}

void SilverHookFlag::OnBind() {
  skeleton->onComplete.Connect(this, [this](const std::string& anim) { OnAnimationComplete(anim); });
}

void SilverHookFlag::Init(HeroSilverHook& hero, float radius) {
  // The radius sets both the area that detects allies and the drawn circle, which keeps the two in
  // step.
  hitBoxAura->InitAuraBuff(&hero, radius, {&hero, &HeroSilverHook::OnAllyInFlag},
                           {&hero, &HeroSilverHook::OnAllyOutFlag});
  circle->SetLocalScale(radius);
}

void SilverHookFlag::OnShow() {
  skeleton->Play(animAppear);
  // The aura works from the first moment, without waiting for the appear clip to end.
  hitBoxAura->Active();
}

void SilverHookFlag::Deactive() {
  // The aura stops at once, while the node stays visible until OnAnimationComplete sees the hide
  // clip end.
  skeleton->Play(animHide);
  hitBoxAura->Deactive();
}

void SilverHookFlag::OnAnimationComplete(const std::string& anim) {
  // Appear leads on to idle, and hide removes the node; the end of any other clip is ignored.
  if (anim == animAppear) skeleton->Play(animIdle);
  if (anim == animHide) Hide();
}

std::optional<Aura> SK_SilverHook_2::GetAura(BaseUnit* unit, int skillLevel) const {
  if (skillLevel < 1) return std::nullopt;
  Aura aura{unit, AuraId::SilverHookFlag, skillLevel};
  // A level whose entry is 0 gets no modifier at all, so a list can hold zeros up to the level
  // where its bonus begins.
  if (const float speed = AtLevel(auraBuffAttackSpeed, skillLevel); speed > 0) {
    aura.modifiers.push_back({StatModifierType::AttackSpeed, speed});
  }
  if (const float defence = AtLevel(auraBuffDef, skillLevel); defence > 0) {
    aura.modifiers.push_back({StatModifierType::DefencePercent, defence});
  }
  return aura;
}

std::string SK_SilverHook_2::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{Rate(AtLevel(auraBuffAttackSpeed, 1)), duration},
                                     {Rate(AtLevel(auraBuffAttackSpeed, 2))},
                                     {Rate(AtLevel(auraBuffAttackSpeed, 3)), Rate(AtLevel(auraBuffDef, 3))}});
}

// The eye for weak spots.

void HeroSilverHook::OnAttackDone(const ProcessedAttackData& processed, float damageDealt) {
  BaseHeroRanged::OnAttackDone(processed, damageDealt);
  // The level is tested first, so the skill data is not touched while the skill is unlearned. At
  // the cap the stats are not reloaded, as nothing would change.
  if (skLevel_3 < 1 || !processed.isCrit || stackCrit >= skillDataCritDamage->maxStacks) return;
  ++stackCrit;
  ReloadStats();
}

void HeroSilverHook::LoadPermanentModifiers() {
  BaseHeroRanged::LoadPermanentModifiers();
  // Adds one modifier for the whole stack rather than one for each critical hit.
  if (skLevel_3 >= 1 && stackCrit > 0) AddModifier(skillDataCritDamage->GetCritDamageBuffs(skLevel_3, stackCrit));
}

std::vector<StatModifier> SK_SilverHook_3::GetCritDamageBuffs(int skillLevel, int stacks) const {
  if (skillLevel <= 0) return {};
  // Grows in a straight line: a value of 0.02 with 15 stacks gives 0.3, and with the default cap
  // of 40 it gives 0.8.
  return {{StatModifierType::CritDamage, GetValue(skillLevel) * static_cast<float>(stacks)}};
}

std::string SK_SilverHook_3::GetDescription(int skillLevel) const {
  const std::string bonus = Rate(GetValue(skillLevel));
  return DescribeLevels(skillLevel, {{bonus, maxStacks}, {bonus}, {bonus}});
}

}  // namespace qm
