/*
 * Carries a melee hero's three skills, each set off by a named event that InitSkills binds to its
 * handler. Roots and seed open a hit box at the cast, and the event later works on the units that
 * the box holds. The seed resolves in one call, while roots and shield run on as routines. The
 * shield's routine has no end of its own, so ActiveShield has to stop it. Skill levels count from
 * 1 and the per-level lists from 0, hence the `- 1` in the lookups.
 */
#include "heroes/human_nature/HeroDicor.h"

#include "battle/core/SkillKit.h"

namespace qm {

namespace {

/// How near to a root's victim others must stand to take half of its strike.
constexpr float kRootSplashRange = 0.5f;
constexpr float kRootSplashShare = 0.5f;
constexpr float kShieldPulseSeconds = 1;
constexpr float kShieldPulseRange = 1.5f;

}  // namespace

REGISTER(HeroDicor)
REGISTER(SK_Dicor_0)
REGISTER(SK_Dicor_1)
REGISTER(SK_Dicor_2)

void HeroDicor::InitSkills() {
  BaseHeroMelee::InitSkills();
  skillDataRoot = SkillData<SK_Dicor_0>(0);
  AimFromFeet(0);
  hitBoxRoot = PreviewHitBox(0, SkillSimulatorType::NearbyAOE);
  hitBoxSeed = PreviewHitBox(1, SkillSimulatorType::TargetAOE);
  skillDataSeed = SkillData<SK_Dicor_1>(1);
  Detach(fxSeedDust);
  Detach(fxRoot);
  skillDataShield = SkillData<SK_Dicor_2>(2);
  OnEvent(eventRoot, [this] { Start(RoutineRoot()); });
  OnEvent(eventSeed, &HeroDicor::Seed);
  OnEvent(eventShield, [this] { StartUnlessRunning(routineShield, RoutineShield()); });
  EndSkillAfter({0, 1, 2});
}

// The roots.

void HeroDicor::UseSkill_0() {
  BaseHeroMelee::UseSkill_0();
  hitBoxRoot->Active(Position());
}

Routine HeroDicor::RoutineRoot() {
  const float interval = skillDataRoot->interval;
  const float firstMultiply = skillDataRoot->GetValue(skLevel_0);
  const float gain = skillDataRoot->rootDamageGain.at(skLevel_0 - 1);
  // The gain is multiplied by the strikes already made: a first value of 1.0, a gain of 0.2 and
  // five roots give 1.0, 1.2, 1.4, 1.6 and 1.8.
  for (int strikes = 0; strikes < skillDataRoot->totalRoots;) {
    // The roots hold while he is paused, and their count with them.
    if (!isPause) StrikeRoot(firstMultiply + gain * static_cast<float>(strikes++));
    co_await Seconds(interval);
  }
  // StrikeRoot picks from this box, so it closes after the loop, one interval past the last
  // strike.
  hitBoxRoot->Deactive();
}

void HeroDicor::StrikeRoot(float multiply) {
  // Drawn anew for each strike, so one enemy may be hit several times. With nobody near, the
  // strike is lost, though RoutineRoot has counted it.
  const Ref<BaseUnit> victim = RandomUnit(hitBoxRoot->nearbyEnemies);
  if (!victim) return;
  // The splash is a share of the damage returned here, not of the multiplier: 80 dealt means 40
  // for each neighbour.
  const float damage = victim->TakeAttack(MagicHit(multiply), impactAttack);
  SplashRoot(*victim, damage);
  fxRoot->PlayAt(victim->Position());
  ShakeCamera(CameraShakeType::Light);
  PlaySfx(sfxRoot);
}

void HeroDicor::SplashRoot(const BaseUnit& victim, float damage) {
  for (const Ref<BaseUnit>& other : GetEnemyInRange(victim.Position(), kRootSplashRange)) {
    // The victim stands at the centre of its own splash and would otherwise be hurt twice.
    if (!other || other->battleId == victim.battleId) continue;
    other->TakeDamage({.attacker = this, .attackType = AttackType::Splash, .damage = kRootSplashShare * damage});
  }
}

std::string SK_Dicor_0::GetDescription(int skillLevel) const {
  if (!HasIndex(rootDamageGain, 0)) return {};
  return DescribeLevels(skillLevel,
                        {{Rate(GetValue(1)), Rate(rootDamageGain[0])}, {Rate(GetValue(2))}, {Rate(GetValue(3))}});
}

// The seed.

void HeroDicor::UseSkill_1() {
  BaseHeroMelee::UseSkill_1();
  // A tap matches neither branch below and keeps this origin; without the reset it would reuse the
  // last cast's point.
  skillPoint = {0, 0};
  if (isDraggedCast()) {
    skillPoint = DragPoint(1);
  } else if (!isClickedCast()) {
    const BaseUnit* crowded = GetMostCrowdedEnemy(skillDataSeed->range, skillDataSeed->radius);
    // With no enemy to aim at, the cast is dropped before the hit box opens.
    if (!crowded) return ResetAction(true);
    skillPoint = crowded->Position();
  }
  skillPoint = ClampInMap(skillPoint);
  Face(skillPoint);
  hitBoxSeed->Active(skillPoint);
}

void HeroDicor::Seed() {
  fxLeaf->Play();
  fxSeedDust->PlayAt(skillPoint);
  hitBoxSeed->ApplyDamage(MagicHit(skillDataSeed->GetValue(skLevel_1)));
  HealInSeed();
  // Damage and healing both draw on the box, so it closes after them.
  hitBoxSeed->Deactive();
  PlaySfx(sfxSeed);
}

void HeroDicor::HealInSeed() {
  const float share = skillDataSeed->healAllies.at(skLevel_1 - 1);
  for (const Ref<BaseUnit>& ally : UnitList(hitBoxSeed->nearbyAllies)) {
    // The heal grows with what is missing: a share of 0.3 on an ally at 40% of 1000 health gives
    // 0.3 * 0.6 * 1000 = 180, and one at full health gets 0.
    if (ally && !ally->isDead()) ally->GetHeal(this, share * (1 - ally->hpPercent()) * ally->GetMaxHp());
  }
}

std::string SK_Dicor_1::GetDescription(int skillLevel) const {
  if (!HasIndex(healAllies, std::min(skillLevel, 3) - 1)) return {};
  return DescribeLevels(
      skillLevel,
      {{Rate(GetValue(1)), Rate(healAllies[0])}, {Rate(healAllies[1])}, {Rate(healAllies[2])}, {Rate(GetValue(4))}});
}

// The poison shield.

Routine HeroDicor::RoutineShield() {
  PlaySfx(sfxShield);
  shieldController->TakeShield({.caster = this,
                                .id = ShieldId::Dicor,
                                .type = ShieldType::Absorb,
                                .level = skLevel_2,
                                .value = stats.attack * skillDataShield->GetValue(skLevel_2),
                                .duration = skillDataShield->duration});
  const float multiply = skillDataShield->damageSplash.at(skLevel_2 - 1);
  // The poison goes on while the shield holds, paused or not; its end stops this routine.
  while (true) {
    // The wait comes first, so the first pulse lands a second after the shield is taken. Each
    // pulse is centred on where he stands by then.
    co_await Seconds(kShieldPulseSeconds);
    Strike(GetEnemyInRange(BodyCenter(), kShieldPulseRange), MagicHit(multiply));
  }
}

void HeroDicor::ActiveShield(ShieldId id, bool isOn) {
  BaseHeroMelee::ActiveShield(id, isOn);
  // Other shields are reported here too, and the end of one of those must not stop the poison.
  if (id != ShieldId::Dicor) return;
  if (isOn) return fxShield->Play();
  routineShield.Stop();
  fxShield->Stop();
}

std::string SK_Dicor_2::GetDescription(int skillLevel) const {
  // Index 1 is the highest entry read below, so a shorter list gives an empty text.
  if (!HasIndex(damageSplash, 1)) return {};
  return DescribeLevels(skillLevel, {{Rate(GetValue(1)), duration}, {Rate(damageSplash[1])}});
}

}  // namespace qm
