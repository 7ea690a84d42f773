/*
 * Runs a support hero who shelters, heals, shields and strengthens her team. InitSkills loads the
 * skill data and builds the aura from it, and the other methods rely on that having happened. The
 * aura is a channel on one spot: ActiveAura switches its hit box, effects and timer together,
 * while the hit box's callbacks give the shared auraData to allies or take it back. Heal and
 * shields start from animation events, and the healing ticks then run in a routine apart from her.
 */
#include "heroes/beast_dark_light/HeroSelena.h"

#include "battle/core/SkillKit.h"
#include "battle/play/GameController.h"

namespace qm {

namespace {

constexpr float kAuraStep = 0.5f;
constexpr float kHealBelowHp = 0.95f;
constexpr int kBlocksFactorAgainstMonsters = 2;

}  // namespace

REGISTER(HeroSelena)
REGISTER(SK_Selena_0)
REGISTER(SK_Selena_1)
REGISTER(SK_Selena_2)
REGISTER(SK_Selena_3)

void HeroSelena::InitSkills() {
  BaseHeroRanged::InitSkills();
  skillDataAura = SkillData<SK_Selena_0>(0);
  skillDataHeal = SkillData<SK_Selena_1>(1);
  skillDataBlock = SkillData<SK_Selena_2>(2);
  skillDataPassive = SkillData<SK_Selena_3>(3);
  // Built once, for the level she has now. It stays empty below level 1, and the two aura
  // callbacks then do nothing.
  auraData = skillDataAura->GetAura(this, skLevel_0);

  hitBoxAura->InitAuraBuff(this, skillDataAura->radius, {this, &HeroSelena::OnAllyInAura},
                           {this, &HeroSelena::OnAllyOutAura});
  Detach(hitBoxAura);
  for (ParticleEffect* fx : {fxAuraCast, fxAuraZone, fxHeal}) Detach(fx);

  OnEvent(eventHeal, &HeroSelena::Heal);
  OnEvent(eventBlock, &HeroSelena::BuffBlock);
  // Skill 0 is absent because its looping animation ends through ActiveAura(false), which resets
  // the action itself.
  EndSkillAfter({1, 2});
}

// InterruptAction comes here too, so an interrupted cast drops the aura as well. The ticks of a
// heal go on; only their effect stops.
void HeroSelena::HideAllFxAndItems() {
  ActiveAura(false);
  if (fxHeal) fxHeal->Stop();
}

// The gazing moon.

bool HeroSelena::IsTimeAutoSkill_0() { return Count(GetAliveAllies()) >= 2 && IsTargetInAttackRange(); }

void HeroSelena::UseSkill_0() {
  animationController->PlayAnimSkill(0, true);
  ActiveAura(true);
}

void HeroSelena::ActiveAura(bool isOn) {
  if (isOn) {
    fxAuraCast->PlayAt(Position());
    fxAuraZone->PlayAt(Position());
    hitBoxAura->ShowAt(Position());
    Restart(routineAura, RoutineAura());
    PlaySfx(sfxAura, /*isLoop=*/true);
  } else {
    fxAuraCast->Stop();
    fxAuraZone->Stop();
    routineAura.Stop();
    ResetAction(true);
    hitBoxAura->Deactive();
    StopSfx();
  }
  // Last in both directions, once the hit box has been switched, so that the allies' stats are
  // worked out with the aura's new state.
  for (BaseUnit* ally : GetAliveAllies()) ally->ReloadStats();
}

// Counts unpaused time in steps of half a second, so a duration between two steps is rounded up:
// 4.8 gives ten waits, or 5 seconds. ActiveAura(false) stops this very routine and must stay its
// last step.
Routine HeroSelena::RoutineAura() {
  for (float timer = 0; timer < skillDataAura->duration; timer += kAuraStep) co_await UnpausedSeconds(kAuraStep);
  ActiveAura(false);
}

void HeroSelena::UpdateBehavior() {
  BaseHeroRanged::UpdateBehavior();
  // Steering her breaks the channel. The aura goes first, since switching it off resets the
  // action, and the manual move then starts from there.
  if (!routineAura.IsRunning() || !isManualControl()) return;
  ActiveAura(false);
  ManualMove();
}

void HeroSelena::OnAllyInAura(BaseUnit& ally) {
  if (auraData) ally.auraController->TakeAura(*auraData);
}

void HeroSelena::OnAllyOutAura(BaseUnit& ally) {
  if (auraData) ally.auraController->RemoveAura(*auraData);
}

std::optional<Aura> SK_Selena_0::GetAura(BaseUnit* unit, int skillLevel) const {
  if (skillLevel < 1) return std::nullopt;
  Aura aura{unit, AuraId::SelenaGazingMoon, skillLevel};
  aura.modifiers.push_back({StatModifierType::ReduceDamageTaken, GetValue(skillLevel)});
  if (skillLevel > 1) aura.modifiers.push_back({StatModifierType::ControlImmune, 1});
  return aura;
}

std::string SK_Selena_0::GetDescription(int skillLevel) const {
  return Describe(skillLevel, {Rate(GetValue(skillLevel)), duration});
}

// The heal.

bool HeroSelena::IsTimeAutoSkill_1() {
  return target && AnyOf(GetAliveAllies(), [](const BaseUnit* ally) { return ally->hpPercent() <= kHealBelowHp; });
}

void HeroSelena::Heal() {
  PlaySfx(sfxHeal);
  UnitList allies = GetAliveAllies();
  SortBy(allies, [](const BaseUnit* ally) { return ally->hp; });  // Decides between equal shares.
  BaseUnit* weakest = LowestHpPercent(allies);
  if (!weakest) return;
  weakest->buffController->TakeBuffs(SkillBuffs(1));
  fxHeal->GetNode().SetParent(&weakest->GetNode());
  fxHeal->PlayAt(weakest->Position());
  GameController::Instance().Start(RoutineHeal(this, weakest));
}

// Waits before it heals, so a duration of 3 with an interval of 1 heals at 1, 2 and 3 seconds.
// Either unit may be gone after a wait, hence the test of both references. A pause adds nothing to
// the timer and so delays ticks instead of swallowing them, while a dead ally uses his up.
Routine HeroSelena::RoutineHeal(Ref<HeroSelena> healer, Ref<BaseUnit> ally) {
  const SK_Selena_1& skill = *healer->skillDataHeal;
  for (float timer = 0; timer < skill.duration;) {
    co_await Seconds(skill.interval);
    if (!healer || !ally) co_return;
    if (healer->isPause) continue;
    const float healing = healer->SkillValue(1) * healer->stats.attack;
    if (!ally->isDead()) ally->GetHeal(healer, healing, /*sharedHeal=*/false, /*showFx=*/false);
    timer += skill.interval;
  }
  healer->fxHeal->Stop();
  // Undoes the parenting from Heal, so that the effect does not stay on the ally's node.
  healer->Detach(healer->fxHeal);
}

StatAdjustments SK_Selena_1::GetBuffs(int skillLevel, BaseUnit* unit) const {
  return {{unit, {StatModifierType::PhysicalResistance, AtLevel(physicResistance, skillLevel)}, duration}};
}

std::string SK_Selena_1::GetDescription(int skillLevel) const {
  const std::string healing = Rate(GetValue(skillLevel));
  const std::string resistance = Rate(AtLevel(physicResistance, skillLevel));
  return DescribeLevels(skillLevel,
                        {{healing, interval, resistance, duration}, {healing}, {healing, resistance}, {healing}});
}

// The block shields.

void HeroSelena::BuffBlock() {
  // A block count of 3 stays 3 in dual mode and becomes 6 in any other.
  const int factor = CurrentMode().isDualMode() ? 1 : kBlocksFactorAgainstMonsters;
  const ShieldData shield{.caster = this,
                          .id = ShieldId::Selena,
                          .type = ShieldType::Block,
                          .level = skLevel_2,
                          .value = static_cast<float>(skillDataBlock->totalBlocks.at(skLevel_2 - 1) * factor),
                          .duration = skillDataBlock->duration,
                          .modifiers = skillDataBlock->GetBlockModifiers(skLevel_2)};
  UnitList allies = GetAliveAllies();
  // Shuffled, then cut, to pick the bearers at random. The minimum matters: with 2 allies and 3
  // targets, a plain resize would add a null pointer to the list.
  Random::Shuffle(allies);
  allies.resize(std::min(Count(allies), skillDataBlock->targets.at(skLevel_2 - 1)));
  for (BaseUnit* ally : allies) {
    ally->shieldController->TakeShield(shield);
    ally->ReloadStats();
  }
  PlaySfx(sfxBlock);
}

std::vector<StatModifier> SK_Selena_2::GetBlockModifiers(int skillLevel) const {
  if (GetValue(skillLevel) <= 0) return {};
  return {{StatModifierType::AttackPercent, GetValue(skillLevel)}};
}

std::string SK_Selena_2::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel,
                        {{totalBlocks.at(0), duration}, {targets.at(1)}, {totalBlocks.at(2), Rate(GetValue(3))}});
}

// The blessing.

std::vector<StatModifier> HeroSelena::GetPassiveTeamBuffs(BaseUnit& ally) {
  // Units that are no BaseHero get nothing. A base of 0.1 with an extra of 0.05 gives an
  // Intelligence hero 0.15 and the others 0.1.
  if (skLevel_3 < 1 || SkillValue(3) <= 0 || !dynamic_cast<BaseHero*>(&ally)) return {};
  const bool isWise = ally.attribute == AttributeType::Intelligence;
  const float extra = isWise ? BaseSkillData::AtLevel(skillDataPassive->extraMaxHpForIntelligence, skLevel_3) : 0;
  return {{StatModifierType::MaxHpPercent, SkillValue(3) + extra}};
}

std::string SK_Selena_3::GetDescription(int skillLevel) const {
  const std::string bonus = Rate(GetValue(skillLevel));
  return DescribeLevels(skillLevel, {{bonus}, {Rate(AtLevel(extraMaxHpForIntelligence, 2))}, {bonus}});
}

}  // namespace qm
