/*
 * Runs a melee hero with three cast skills and one passive, and works out the numbers behind them.
 * InitSkills wires named events to the handlers that deal the damage, so it has to run before the
 * first cast. His hits join a multiplier with a share of his max hp. The clap's hit box outlives
 * the cast: it stays open while the shield stands, and the end of the shield bursts through it.
 * The passive runs on its own timer from the start of battle, and its count feeds both his stats
 * and the markers shown on him.
 */
#include "heroes/beast_dark_light/HeroInarius.h"

#include "battle/core/SkillKit.h"
#include "battle/core/presentation/HealthBar.h"

namespace qm {

namespace {

constexpr float kKnockUpSeconds = 1;
constexpr float kKnockDownSeconds = 1.5f;

}  // namespace

REGISTER(HeroInarius)
REGISTER(StackInarius)
REGISTER(SK_Inarius_0)
REGISTER(SK_Inarius_1)
REGISTER(SK_Inarius_2)
REGISTER(SK_Inarius_3)

void HeroInarius::InitSkills() {
  BaseHeroMelee::InitSkills();
  skDataFury = SkillData<SK_Inarius_0>(0);
  skDataAura = SkillData<SK_Inarius_1>(1);
  skDataClap = SkillData<SK_Inarius_2>(2);
  skDataDefense = SkillData<SK_Inarius_3>(3);

  hitBoxFury->Initialize(this);
  hitBoxClap->Initialize(this);
  hitBoxAura->InitAuraDebuff(this, skDataAura->radius, {this, &HeroInarius::OnEnemyInAura},
                             {this, &HeroInarius::OnEnemyOutAura});
  // Built once, at the level he has now. The enter and leave handlers pass this same record, so
  // what is taken off an enemy matches what was put on it.
  auraData = skDataAura->GetAura(this, skLevel_1);
  Detach(fxShieldBurst);

  OnEvent(eventFury, &HeroInarius::ApplyDamageFury);
  OnEvent(eventLastHit, &HeroInarius::ApplyDamageLastHit);
  OnEvent(eventAura, [this] { ActiveAura(true); });
  OnEvent(eventClap, &HeroInarius::ApplyDamageClap);
  EndSkillAfter({0, 1, 2});
}

// The shield is left to end by itself, as it still holds on the next field and bursts there.
void HeroInarius::HideAllFxAndItems() { ActiveAura(false); }

// The share is a fraction of max hp, read at the moment of the call: 0.05 of 2000 max hp adds 100
// damage. A caller that keeps the result, as the aura does, keeps that figure too.
AttackData HeroInarius::MaxHpHit(float multiply, float shareOfMaxHp) {
  return {.attacker = this,
          .attackType = AttackType::Skill,
          .extraDamage = shareOfMaxHp * stats.maxHp,
          .damageMultiply = multiply};
}

// The fury.

void HeroInarius::UseSkill_0() {
  BaseHeroMelee::UseSkill_0();
  if (useSkillActionType == SkillActionType::Auto) {
    // An auto cast that may not go yet is called off here, before the immunity is set and the hit
    // box opened, so neither has to be undone.
    if (!IsTimeAutoSkill_0()) return ResetAction(true);
    skillDirection = target->BodyCenter() - BodyCenter();
  }
  isUnstoppable = true;
  // Only the direction counts, not how far off the target is: the point lies skRadius_0 away, and
  // he and the hit box both turn to it.
  skillPoint = BodyCenter() + Normalized(skillDirection) * skRadius_0;
  hitBoxFury->GetNode().SetPosition(BodyCenter());
  Extensions::FaceRightAxisToPoint(hitBoxFury->GetNode(), skillPoint);
  fxPunch->PlayAt(Position());
  Face(skillPoint);
  hitBoxFury->Active();
  buffController->TakeBuffs(SkillBuffs(0));
}

// Runs once per fury event, so the events set the number of punches. A punch strikes those in the
// hit box at that moment, and enemies may enter or leave between two of them.
void HeroInarius::ApplyDamageFury() {
  PlaySfx(sfxCombo);
  const AttackData punch =
      MaxHpHit(skDataFury->GetValue(skLevel_0), BaseSkillData::AtLevel(skDataFury->damageComboMaxHP, skLevel_0));
  Strike(hitBoxFury->nearbyEnemies, punch, prefabImpact);
}

void HeroInarius::ApplyDamageLastHit() {
  PlaySfx(sfxFinal);
  if (skLevel_0 > 0) {
    AttackData blow = MaxHpHit(BaseSkillData::AtLevel(skDataFury->damageLastHit, skLevel_0),
                               BaseSkillData::AtLevel(skDataFury->damageLastHitMaxHP, skLevel_0));
    blow.AddCC(skDataFury->GetCCs2(skLevel_0, this));
    Strike(hitBoxFury->nearbyEnemies, blow, prefabImpact);
  }
  // Needed at level 0 as well, where no blow is dealt, since the immunity and the hit box must end
  // with the flurry.
  EndFury();
}

void HeroInarius::EndFury() {
  hitBoxFury->Deactive();
  isUnstoppable = false;
}

// A flurry cut short before its last hit, by a blink or the end of the battle, leaves him open to control again.
void HeroInarius::OnSkillEnd() {
  if (isUnstoppable) EndFury();
}

StatAdjustments SK_Inarius_0::GetBuffs(int skillLevel, BaseUnit* unit) const {
  // The pierce begins at level 2 and needs a value above zero; otherwise no buff is given.
  if (skillLevel <= 1 || AtLevel(controlPierce, skillLevel) <= 0) return {};
  return {{unit, {StatModifierType::ControlPierce, AtLevel(controlPierce, skillLevel)}, durationBuffs}};
}

CrowdControls SK_Inarius_0::GetCCs2(int skillLevel, BaseUnit* unit) const {
  return {{.attacker = unit, .type = CrowdControlType::KnockBack, .duration = interval, .value = 1},
          {.attacker = unit, .type = CrowdControlType::Stun, .duration = AtLevel(durationCCLastHit, skillLevel)}};
}

std::string SK_Inarius_0::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel,
                        {{Rate(GetValue(1)), Rate(AtLevel(damageComboMaxHP, 1)), Rate(AtLevel(damageLastHit, 1)),
                          Rate(AtLevel(damageLastHitMaxHP, 1)), AtLevel(durationCCLastHit, 1)},
                         {Rate(GetValue(2)), Rate(AtLevel(damageComboMaxHP, 2)), Rate(AtLevel(controlPierce, 2))},
                         {Rate(GetValue(3)), Rate(AtLevel(damageComboMaxHP, 3)), AtLevel(durationCCLastHit, 3)}});
}

// The aura.

void HeroInarius::ActiveAura(bool isOn) {
  if (!isOn) {
    fxAura->Stop();
    routineAura.Stop();
    hitBoxAura->Deactive();
    return;
  }
  hitBoxAura->Active();
  fxAura->Play();
  PlaySfx(sfxAura);
  Restart(routineAura, ApplyDamageAura());
}

Routine HeroInarius::ApplyDamageAura() {
  buffController->TakeBuffs(skDataAura->GetBuffs(skLevel_1, this));
  const float interval = skDataAura->interval;
  const AttackData burn =
      MaxHpHit(skDataAura->GetValue(skLevel_1), BaseSkillData::AtLevel(skDataAura->extraDamage, skLevel_1));
  // Only a burn moves the timer, so a paused interval neither hurts nor counts. The last burn may
  // pass the duration: with 1 second and an interval of 0.4, burns land at 0.4, 0.8 and 1.2. The
  // interval must be above zero for the loop to end.
  for (float timer = 0; timer < skDataAura->duration;) {
    // Those inside as the interval begins are burnt at its end, wherever they have gone.
    const UnitList inside = hitBoxAura->inRangeEnemies;
    co_await Seconds(interval);
    if (isPause) continue;
    Strike(inside, burn, prefabImpact1);
    timer += interval;
  }
  // The handle is dropped first, because ActiveAura stops whatever it holds, and that would be
  // this very routine while it still runs.
  routineAura = {};
  ActiveAura(false);
}

void HeroInarius::OnEnemyInAura(BaseUnit& enemy) {
  if (auraData) enemy.auraController->TakeAura(*auraData);
}

void HeroInarius::OnEnemyOutAura(BaseUnit& enemy) {
  if (auraData) enemy.auraController->RemoveAura(*auraData);
}

StatAdjustments SK_Inarius_1::GetBuffs(int skillLevel, BaseUnit* unit) const {
  if (skillLevel < 1) return {};
  // The buff is the reduction that the skill's text promises, not the aura's multiplier.
  return {{unit, {StatModifierType::ReduceDamageTaken, AtLevel(reduceDamage, skillLevel)}, duration}};
}

Aura SK_Inarius_1::GetAura(BaseUnit* unit, int skillLevel) const {
  Aura aura{unit, AuraId::Inarius, skillLevel};
  if (skillLevel > 0 && AtLevel(unableTakeBuff, skillLevel) > 0) {
    aura.modifiers.push_back({StatModifierType::UnableTakeBuff, AtLevel(unableTakeBuff, skillLevel)});
  }
  return aura;
}

std::string SK_Inarius_1::GetDescription(int skillLevel) const {
  const std::string damage = Rate(GetValue(skillLevel));
  const std::string share = Rate(AtLevel(extraDamage, skillLevel));
  return DescribeLevels(
      skillLevel,
      {{duration, damage, share, Rate(AtLevel(reduceDamage, 1))}, {damage, share}, {damage, share}, {damage, share}});
}

// The clap and the shield.

void HeroInarius::UseSkill_2() {
  BaseHeroMelee::UseSkill_2();
  // Stays open after the clap, until ActiveShield closes it at the end of the shield.
  hitBoxClap->Active();
}

void HeroInarius::ApplyDamageClap() {
  PlaySfx(sfxClap);
  AttackData clap =
      MaxHpHit(skDataClap->GetValue(skLevel_2), BaseSkillData::AtLevel(skDataClap->damageClapMaxHp, skLevel_2));
  clap.AddCC(skDataClap->GetCCs(skLevel_2, this));
  hitBoxClap->ApplyDamage(clap, prefabImpact2);
  // The shield comes after the clap's damage, and its size follows max hp: 0.08 of 2000 absorbs
  // 160.
  shieldController->TakeShield({.caster = this,
                                .id = ShieldId::Inarius,
                                .type = ShieldType::Absorb,
                                .level = skLevel_2,
                                .value = skDataClap->valueShield * stats.maxHp,
                                .duration = skDataClap->duration});
}

void HeroInarius::ActiveShield(ShieldId id, bool isOn) {
  BaseHeroMelee::ActiveShield(id, isOn);
  if (id != ShieldId::Inarius) return;
  if (isOn) return fxShield->Play();
  // The burst strikes through the clap's hit box, so it has to come before that closes. It starts
  // at level 2, as does the knock-down in GetShieldCC.
  if (skLevel_2 > 1) ApplyDamageShiled();
  fxShield->Stop();
  hitBoxClap->Deactive();
}

void HeroInarius::ApplyDamageShiled() {
  AttackData burst = MaxHpHit(BaseSkillData::AtLevel(skDataClap->damageMultiShield, skLevel_2),
                              BaseSkillData::AtLevel(skDataClap->damageShieldMaxHp, skLevel_2));
  burst.AddCC(skDataClap->GetShieldCC(skLevel_2, this));
  hitBoxClap->ApplyDamage(burst, prefabImpact2);
  PlaySfx(sfxShieldDame);
  fxShieldBurst->PlayAt(BodyCenter());
}

CrowdControls SK_Inarius_2::GetCCs(int skillLevel, BaseUnit* unit) const {
  if (skillLevel < 1) return {};
  return {{.attacker = unit, .type = CrowdControlType::KnockUp, .duration = kKnockUpSeconds, .value = 1}};
}

CrowdControls SK_Inarius_2::GetShieldCC(int skillLevel, BaseUnit* unit) const {
  if (skillLevel <= 1) return {};
  return {
      {.attacker = unit, .type = CrowdControlType::KnockDown, .duration = kKnockDownSeconds, .rate = rateKnockDown}};
}

std::string SK_Inarius_2::GetDescription(int skillLevel) const {
  return DescribeLevels(
      skillLevel, {{Rate(GetValue(1)), Rate(AtLevel(damageClapMaxHp, 1)), Rate(valueShield), duration},
                   {Rate(AtLevel(damageMultiShield, 2)), Rate(AtLevel(damageShieldMaxHp, 2)), Rate(rateKnockDown)},
                   {Rate(GetValue(3)), Rate(AtLevel(damageClapMaxHp, 3))}});
}

// The defense stacks.

void HeroInarius::OnBeginBattle() {
  BaseHeroMelee::OnBeginBattle();
  if (skLevel_3 > 0) Restart(routineDefense, RoutineDefense());
}

// Gains one stack per interval, then waits one interval more for the immunity to knocks. With 5
// stacks and an interval of 2 seconds, the guard is full after 10 seconds and the immunity comes
// after 12.
Routine HeroInarius::RoutineDefense() {
  countStack = 0;
  const float interval = skDataDefense->interval;
  while (!CurrentMode().isEndMode) {
    co_await Seconds(interval);
    if (countStack >= skDataDefense->maxStacks) {
      isCcRes = true;
      co_return;
    }
    ++countStack;
    ShowFxStack();
    // LoadPermanentModifiers reads the count, so the reload must follow the increase for the new
    // stack to tell.
    ReloadStats();
  }
}

void HeroInarius::LoadPermanentModifiers() {
  BaseHeroMelee::LoadPermanentModifiers();
  if (countStack >= 1 && skLevel_3 > 0) AddModifier(skDataDefense->GetBuffDefense(skLevel_3, countStack));
}

void HeroInarius::ShowFxStack() {
  if (skLevel_3 < 1 || isDead()) return;
  StackInarius& marker = GetMarkFromPool();
  if (hpBar) {
    marker.SetPosition(BodyCenter());
    marker.GetNode().SetParent(centerBodyPoint.Get());
  }
  marker.SetStack(countStack);
}

// Hands back the first hidden marker and builds a new one only when none is free, so the pool
// grows no larger than overlapping displays require. Entries whose marker is gone are skipped.
StackInarius& HeroInarius::GetMarkFromPool() {
  for (const Ref<StackInarius>& marker : poolStacks) {
    if (marker && !marker->IsActiveSelf()) return *marker;
  }
  StackInarius& marker = stackPrefab.InstantiateHidden<StackInarius>();
  marker.Init(*this);
  poolStacks.push_back(&marker);
  return marker;
}

void StackInarius::SetStack(int count) {
  StackRing::SetStack(count);
  Delay(displaySeconds, [this] { Deactive(); });
}

void StackInarius::Deactive() {
  GetNode().SetParent(nullptr);
  Hide();
}

std::vector<StatModifier> SK_Inarius_3::GetBuffDefense(int skillLevel, int stacks) const {
  // Stacks beyond maxStacks add nothing: with a value of 0.03 and a limit of 5, both 5 and 7
  // stacks take off 0.15.
  return {
      {StatModifierType::ReduceDamageTaken, GetValue(skillLevel) * static_cast<float>(std::min(maxStacks, stacks))}};
}

std::string SK_Inarius_3::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel,
                        {{interval, Rate(GetValue(1)), maxStacks}, {Rate(GetValue(2))}, {Rate(GetValue(3))}});
}

}  // namespace qm
