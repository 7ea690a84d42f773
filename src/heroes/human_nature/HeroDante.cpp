/*
 * Runs a shield-bearer's three active skills and one passive. Named events trigger the team
 * shield, the swings and smash, and a heal that bursts around the healed ally. The shield's
 * regeneration runs on the GameController and checks on every tick that the hero and his shield
 * are still there. The passive has no event: GetPassiveTeamBuffs works out its bonus for the ally
 * it is given.
 */
#include "heroes/human_nature/HeroDante.h"

#include "battle/core/SkillKit.h"
#include "battle/play/GameController.h"

namespace qm {

namespace {

// Used as divisors: 1 / 2.5 is 0.4 and 1 / 1.67 is about 0.6, so one swing and the smash together
// make up the skill's full value.
constexpr float kSwingSplit = 2.5f;
constexpr float kSmashSplit = 1.67f;
constexpr float kKnockUpSeconds = 1;
constexpr int kKnockUpFromLevel = 3;
constexpr float kRegenTick = 1;
/// Below this share of hp the weakest ally is mended whoever stands near.
constexpr float kDangerHp = 0.3f;
constexpr float kDangerRange = 1;
/// At the top level a hurt Dante heals up to this much more.
constexpr float kMaxLowHpBonus = 0.75f;

}  // namespace

REGISTER(HeroDante)
REGISTER(SK_Dante_0)
REGISTER(SK_Dante_1)
REGISTER(SK_Dante_2)
REGISTER(SK_Dante_3)

void HeroDante::InitSkills() {
  BaseHeroMelee::InitSkills();
  skillDataShield = SkillData<SK_Dante_0>(0);
  skillDataSmash = SkillData<SK_Dante_1>(1);
  skillDataHealDamage = SkillData<SK_Dante_2>(2);
  skillDataBuffMDef = SkillData<SK_Dante_3>(3);
  hitBoxSmash->Initialize(this);
  hitBoxHealDamage->Initialize(this);
  Detach(fxHealDamage);

  OnEvent(eventShield, &HeroDante::BuffShield);
  OnEvent(eventHealDamage, &HeroDante::HealDamage);
  OnEvent(eventSwing, &HeroDante::Swing);
  OnEvent(eventSmash, &HeroDante::Smash);
  EndSkillAfter({0, 1, 2});
}

// UseSkill_1 opens the smash box and Smash closes it, so a cast cut short between the two needs
// this to close it.
void HeroDante::DeactiveHitBoxes() {
  hitBoxSmash->Deactive();
  hitBoxHealDamage->Deactive();
}

// The team's shield.

void HeroDante::BuffShield() {
  // The same list goes to the regeneration, so a unit that joins or revives after the cast gets
  // neither shield nor healing from it.
  const UnitList allies = GetAliveAllies();
  const int level = skLevel_0;
  const float duration = BaseSkillData::AtLevel(skillDataShield->durations, level);
  const float percentAttack = BaseSkillData::AtLevel(skillDataShield->regenByAttack, level);
  const ShieldData shield{.caster = this,
                          .id = ShieldId::Dante,
                          .type = ShieldType::Absorb,
                          .level = level,
                          .value = skillDataShield->GetValue(level) * stats.attack,
                          .duration = duration};
  for (BaseUnit* ally : allies) {
    ally->shieldController->TakeShield(shield);
    FxController::Instance().SpawnFx(fxShieldActive, ally->Position());
  }
  if (percentAttack > 0) {
    GameController::Instance().Start(RoutineRegenHpByShield(this, allies, duration, percentAttack));
  }
  PlaySfx(sfxShield);
}

// Static and with its arguments held by value, as it may outlive both the call and Dante; hence
// the check after each wait. A duration of 5 heals at 1, 2, 3, 4 and 5 seconds. A paused tick
// skips the timer too, so it is made up later.
Routine HeroDante::RoutineRegenHpByShield(Ref<HeroDante> dante, UnitList allies, float duration, float percentAttack) {
  for (float timer = 0; timer < duration;) {
    co_await Seconds(kRegenTick);
    if (!dante) co_return;
    if (dante->isPause) continue;
    for (BaseUnit* ally : allies) {
      if (!ally || ally->isDead()) continue;
      const ShieldData* shield = ally->shieldController->GetRemainingValue(ShieldId::Dante);
      // The shield may be gone, or come from another Dante, whose shield has the same id; neither
      // earns this healing.
      if (!shield || !shield->caster || shield->caster->battleId != dante->battleId) continue;
      // Read anew on each tick, unlike the shield's value, which is fixed at the cast. An attack
      // of 200, a share of 0.05 and a regenHpRate of 0.2 heal 12.
      const float heal = dante->stats.attack * percentAttack * (1 + ally->stats.regenHpRate);
      if (heal > 0) ally->GetHeal(dante, heal, /*sharedHeal=*/false, /*showFx=*/false);
    }
    timer += kRegenTick;
  }
}

std::string SK_Dante_0::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{Rate(GetValue(1)), AtLevel(durations, 1)},
                                     {Rate(AtLevel(regenByAttack, 2))},
                                     {Rate(GetValue(3)), AtLevel(durations, 3)}});
}

// The smash.

void HeroDante::UseSkill_1() {
  BaseHeroMelee::UseSkill_1();
  hitBoxSmash->Active();
}

void HeroDante::Swing() {
  hitBoxSmash->ApplyDamage(SkillHit(SkillValue(1)).Split(kSwingSplit));
  PlaySfx(sfxSwing);
}

void HeroDante::Smash() {
  hitBoxSmash->ApplyDamage(SkillAttack(1).Split(kSmashSplit));
  hitBoxSmash->Deactive();
  ShakeCamera(CameraShakeType::Medium);
  PlaySfx(sfxSmash);
  fxSmash->Play();
}

CrowdControls SK_Dante_1::GetCCs(int skillLevel, BaseUnit* unit) const {
  if (skillLevel < kKnockUpFromLevel) return {};
  return {{.attacker = unit, .type = CrowdControlType::KnockUp, .duration = kKnockUpSeconds, .value = 1}};
}

std::string SK_Dante_1::GetDescription(int skillLevel) const {
  const std::string damage = Rate(GetValue(skillLevel));
  return DescribeLevels(skillLevel, {{damage}, {damage}, {}, {damage}});
}

// The heal that hurts.

BaseUnit* HeroDante::LowestHpAlly() const {
  // Sorts by hp, not by its share: an ally with 250 of 260 comes before one with 300 of 1000.
  UnitList allies = GetAliveAllies();
  SortBy(allies, [](const BaseUnit* ally) { return ally->hp; });
  return allies.empty() ? nullptr : allies.front();
}

bool HeroDante::IsTimeAutoSkill_2() {
  const BaseUnit* weakest = LowestHpAlly();
  // An ally without a target is not fighting, so the heal is held back however low the hp.
  if (!weakest || !weakest->target) return false;
  return weakest->hpPercent() < kDangerHp || !GetEnemyInRange(weakest->Position(), kDangerRange).empty();
}

void HeroDante::HealDamage() {
  // Chosen again at the event, so the healed ally may differ from the one that prompted the cast.
  BaseUnit* ally = LowestHpAlly();
  if (!ally) return;
  fxHealDamage->PlayAt(ally->Position());
  float heal = SkillValue(2) * stats.attack;
  // Dante's own missing hp counts, not the ally's: at 40% he heals 1.6 times as much, and at 10%
  // the bonus of 0.9 is capped, giving 1.75.
  if (skillDataHealDamage->IsTopLevel(skLevel_2)) heal *= 1 + std::clamp(1 - hpPercent(), 0.f, kMaxLowHpBonus);
  ally->GetHeal(this, heal, /*sharedHeal=*/false, /*showFx=*/false);
  ally->buffController->TakeBuffs(SkillBuffs(2));
  // The burst is left to ApplyDamageAround, handed over as a callback, which also closes the box.
  hitBoxHealDamage->Active(ally->Position(), {this, &HeroDante::ApplyDamageAround});
  PlaySfx(sfxHealDamage);
}

void HeroDante::ApplyDamageAround() {
  hitBoxHealDamage->ApplyDamage(SkillHit(skillDataHealDamage->damageAOE, DamageType::Magical));
  hitBoxHealDamage->Deactive();
}

StatAdjustments SK_Dante_2::GetBuffs(int skillLevel, BaseUnit* unit) const {
  const float bonus = skillLevel > 0 ? AtLevel(buffDef, skillLevel) : 0;
  // Level 0 and levels with a bonus of 0 add no buff at all.
  if (bonus <= 0) return {};
  return {{unit, {StatModifierType::DefencePercent, bonus}, durationBuff}};
}

std::string SK_Dante_2::GetDescription(int skillLevel) const {
  return DescribeLevels(
      skillLevel,
      {{Rate(GetValue(1)), Rate(damageAOE)}, {Rate(GetValue(2)), Rate(AtLevel(buffDef, 2)), durationBuff}, {}});
}

// The ward against magic.

std::vector<StatModifier> HeroDante::GetPassiveTeamBuffs(BaseUnit& ally) {
  // Units that are not heroes get nothing. The Human extra is added on top, so 0.1 and 0.05 make
  // 0.15, but a base of 0 or less leaves before it counts.
  if (!dynamic_cast<BaseHero*>(&ally) || skLevel_3 < 1) return {};
  float resistance = SkillValue(3);
  if (resistance <= 0) return {};
  if (ally.faction == FactionType::Human) {
    resistance += BaseSkillData::AtLevel(skillDataBuffMDef->extraMagicResistance, skLevel_3);
  }
  return {{StatModifierType::MagicalResistance, resistance}};
}

std::string SK_Dante_3::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel,
                        {{Rate(GetValue(1))}, {Rate(AtLevel(extraMagicResistance, 2))}, {Rate(GetValue(3))}});
}

}  // namespace qm
