/*
 * Runs a fighter who trades hp for power. The sacrifice pays a share of maximum hp and raises a
 * flag that LoadPermanentModifiers turns into stats until its routine ends; the rage pays a share
 * of current hp and hands timed buffs to the buff controller, with a routine that just keeps the
 * flag and effect. The spear is aimed in UseSkill_1 and thrown by an animation event, with
 * dirSpear carrying the aim between them.
 */
#include "heroes/beast_dark_light/HeroGnaw.h"

#include "battle/core/PoolingController.h"
#include "battle/core/SkillKit.h"
#include "battle/core/projectiles/BaseBullet.h"

namespace qm {

namespace {

// Both timers count in these steps and round up: 3.2 seconds needs 6.4 steps, so it runs for 7, or
// 3.5 seconds.
constexpr float kStep = 0.5f;

}  // namespace

REGISTER(HeroGnaw)
REGISTER(SK_Gnaw_0)
REGISTER(SK_Gnaw_1)
REGISTER(SK_Gnaw_2)

void HeroGnaw::InitSkills() {
  BaseHeroRanged::InitSkills();
  skillDataSacrifice = SkillData<SK_Gnaw_0>(0);
  skillDataThrowSpear = SkillData<SK_Gnaw_1>(1);
  skillDataRageAttack = SkillData<SK_Gnaw_2>(2);
  OnEvent(eventSacrifice, [this] { ActiveSacrifice(true); });
  OnEvent(eventThrowSpear, &HeroGnaw::ThrowSpear);
  OnEvent(eventRageAttack, &HeroGnaw::RageAttack);
  EndSkillAfter({0, 1, 2});
}

void HeroGnaw::HideAllFxAndItems() {
  BaseHeroRanged::HideAllFxAndItems();
  fxSacrifice->Stop();
  fxRageAttack->Stop();
}

// The sacrifice.

bool HeroGnaw::CanUseSkill_0() { return hpPercent() > skillDataSacrifice->hpLost; }

void HeroGnaw::ActiveSacrifice(bool isOn) {
  if (isOn) {
    // CanUseSkill_0 asks for more than this share before the cast: at a maximum of 1000 and hpLost
    // of 0.8, he needs over 800 hp to pay 800.
    PayHp(stats.maxHp * skillDataSacrifice->hpLost);
    // A second sacrifice pays again, and starts the time over.
    Restart(routineSacrifice, RoutineSacrifice());
    fxSacrifice->Play();
    PlaySfx(sfxSacrifice);
  } else {
    routineSacrifice.Stop();
    fxSacrifice->Stop();
  }
  // Set before ReloadStats, because LoadPermanentModifiers reads the flag to decide whether the
  // buffs belong in the new stats.
  flagSacrifice = isOn;
  ReloadStats();
}

Routine HeroGnaw::RoutineSacrifice() {
  const float duration = BaseSkillData::AtLevel(skillDataSacrifice->durations, skLevel_0);
  for (int steps = CeilToInt(duration / kStep); steps > 0; --steps) co_await UnpausedSeconds(kStep);
  ActiveSacrifice(false);
}

void HeroGnaw::LoadPermanentModifiers() {
  BaseHeroRanged::LoadPermanentModifiers();
  if (flagSacrifice) AddModifier(skillDataSacrifice->GetSacrificeBuffs(skLevel_0));
}

std::vector<StatModifier> SK_Gnaw_0::GetSacrificeBuffs(int skillLevel) const {
  if (skillLevel < 1) return {};
  return {{StatModifierType::AttackSpeed, GetValue(skillLevel)}, {StatModifierType::LeechAll, lifeLeech}};
}

std::string SK_Gnaw_0::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{Rate(hpLost), Rate(GetValue(1)), Rate(lifeLeech), AtLevel(durations, 1)},
                                     {Rate(GetValue(2))},
                                     {AtLevel(durations, 3)}});
}

// The spear.

void HeroGnaw::UseSkill_1() {
  BaseHeroRanged::UseSkill_1();
  // A dragged cast aims at the drag point, an automatic one at the target's body. Any other cast
  // leaves dirSpear as the last throw set it.
  if (isDraggedCast()) {
    dirSpear = DragPoint(1);
  } else if (useSkillActionType == SkillActionType::Auto) {
    if (!IsTimeAutoSkill_1()) return ResetAction(true);
    dirSpear = target->BodyCenter();
  }
  Face(dirSpear);
  fxCharge->Play();
}

void HeroGnaw::ThrowSpear() {
  fxCharge->Stop();
  BaseBullet* spear = PoolingController::Instance().GetBullet(spearPrefab);
  if (!spear) return;
  spear->fxImpact = impactAttack;
  spear->SetAttackData(SkillAttack(1));
  // Despite its name, dirSpear is a point; subtracting the body centre makes it a direction. From
  // (1, 2) towards (5, 2) that is (4, 0), measured at the throw rather than at the start of the
  // cast.
  spear->Active(BodyCenter(), dirSpear - BodyCenter(), this, true);
  PlaySfx(sfxSpearShot);
}

Dots SK_Gnaw_1::GetDots(int /*skillLevel*/, BaseUnit* unit) const {
  // The level is not used: the bleeding is the same at each one.
  return {{.attacker = unit,
           .type = DamageOverTimeType::Bleed,
           .calculateType = DamageOverTimeCalculateType::ByAttack,
           .duration = durationBleed,
           .multiply = damageBleed,
           .rate = rateBleed,
           .maxStacks = 1}};
}

std::string SK_Gnaw_1::GetDescription(int skillLevel) const {
  const std::string damage = Rate(GetValue(skillLevel));
  return DescribeLevels(skillLevel,
                        {{damage, Rate(rateBleed), Rate(damageBleed), durationBleed}, {damage}, {damage}, {damage}});
}

// The rage.

void HeroGnaw::RageAttack() {
  float hpExchange = hp * skillDataRageAttack->hpLost;
  // Keeps the price below his whole hp. If the share were 1, he would pay 499 of 500 and be left
  // with 1; at 0.08 he pays 40 and this does not apply.
  if (hpExchange >= hp) hpExchange = hp - 1;
  PayHp(hpExchange);
  PlaySfx(sfxSacrifice);
  buffController->TakeBuffs(skillDataRageAttack->GetRageBuffs(this, skLevel_2, hpExchange));
  Restart(routineRageAttack, RoutineRageAttack());
}

Routine HeroGnaw::RoutineRageAttack() {
  // While this is set, CanUseSkill_2 refuses another rage. The buffs run on their own duration, so
  // clearing the flag does not remove them.
  flagRageAttack = true;
  fxRageAttack->Play();
  for (int steps = CeilToInt(skillDataRageAttack->duration / kStep); steps > 0; --steps) {
    co_await UnpausedSeconds(kStep);
  }
  flagRageAttack = false;
  fxRageAttack->Stop();
}

StatAdjustments SK_Gnaw_2::GetRageBuffs(BaseUnit* unit, int skillLevel, float hpExchange) const {
  if (skillLevel < 1) return {};
  // The gain grows with the hp paid but is capped by his attack at that moment: 40 hp at a value
  // of 2 would give 80, yet with 60 attack and a maxAttackBuff of 1 he gains 60.
  const float attack = std::min(GetValue(skillLevel) * hpExchange, unit->stats.attack * maxAttackBuff);
  StatAdjustments buffs{{unit, {StatModifierType::Attack, attack}, duration, 1, 1}};
  // The damage reduction comes with the top level alone, and for the same duration as the attack.
  if (IsTopLevel(skillLevel))
    buffs.push_back({unit, {StatModifierType::ReduceDamageTaken, damageReduction}, duration, 1, 1});
  return buffs;
}

std::string SK_Gnaw_2::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{Rate(hpLost), GetValue(1), duration}, {GetValue(2), Rate(damageReduction)}});
}

}  // namespace qm
