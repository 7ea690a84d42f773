/*
 * Runs a melee hero whose stats depend on his state: LoadPermanentModifiers reads a flag for an
 * ally, a flag for the shield and a count of attack stacks, so code that changes one of them calls
 * ReloadStats afterwards. The strike goes from its event through a delay to a routine that deals
 * the hits and ends in Appear. The sweep is a chain of tweens, where each finished dash starts the
 * next until the count is full. Both skills pair ActiveHpAndCollider(false) at the start with a
 * call with true at the end.
 */
#include "heroes/human_nature/HeroDrogo.h"

#include "battle/core/SkillKit.h"
#include "battle/core/presentation/HealthBar.h"
#include "battle/play/GameController.h"
#include "engine/scene/Time.h"
#include "foundation/enums/HeroID.h"

namespace qm {

namespace {

/// From the moment he vanishes to the first hit.
constexpr float kStrikeDelay = 0.2f;
/// Out, back, out and back.
constexpr int kSweepDashes = 4;
constexpr int kShieldBuffsFromLevel = 3;
constexpr int kUndodgeableFromLevel = 2;

}  // namespace

REGISTER(HeroDrogo)
REGISTER(SK_Drogo_0)
REGISTER(SK_Drogo_1)
REGISTER(SK_Drogo_2)
REGISTER(SK_Drogo_3)

void HeroDrogo::InitSkills() {
  BaseHeroMelee::InitSkills();
  skDataStrike = SkillData<SK_Drogo_0>(0);
  skDataSweep = SkillData<SK_Drogo_1>(1);
  skDataShield = SkillData<SK_Drogo_2>(2);
  skDataReady = SkillData<SK_Drogo_3>(3);
  Detach(fxStrike);
  hitBoxSweep->Initialize(this, {this, &HeroDrogo::ApplyDamageSweep});

  OnEvent(eventShield, &HeroDrogo::ShieldUp);
  OnEvent(eventHideStrike, &HeroDrogo::Strike);
  EndSkillAfter({2});
  // The strike is over with the animation that Appear plays after the last hit. The sweep ends
  // itself through ResetAction, so neither index stands in the list above.
  EndSkillAfter(animShow);
}

void HeroDrogo::DeactiveHitBoxes() { hitBoxSweep->Deactive(); }

// Fighting beside Rudy.

void HeroDrogo::OnBeginBattle() {
  BaseHeroMelee::OnBeginBattle();
  const auto isRudy = [](const BaseUnit* ally) {
    // The cast gives null for an ally that is not a BaseHero, and such allies are passed over.
    const auto* hero = dynamic_cast<const BaseHero*>(ally);
    return hero && hero->battleData.id == HeroID::Rudy;
  };
  if (!AnyOf(GetAllies(), isRudy)) return;
  // The flag goes up before the reload, because LoadPermanentModifiers reads it. Nothing in this
  // class takes it down again, so the bonus does not hang on Rudy staying alive.
  isActiveRudyModifiers = true;
  ReloadStats();
  AdjustEnergy(skDataStrike->energyRudyBuff, /*showText=*/true);
  ReloadStats();
}

void HeroDrogo::LoadPermanentModifiers() {
  BaseHeroMelee::LoadPermanentModifiers();
  if (isActiveRudyModifiers) AddModifier(skDataStrike->GetRudyModifiers());
  if (skLevel_3 > 0 && stackBasicDamage > 0)
    AddModifier(skDataReady->GetReadinessModifiers(skLevel_3, stackBasicDamage));
  if (skLevel_2 >= kShieldBuffsFromLevel && isActiveShield) AddModifier(skDataShield->GetShieldBuffs(skLevel_2));
}

std::vector<StatModifier> SK_Drogo_0::GetRudyModifiers() const {
  return {{StatModifierType::AttackPercent, damageBuffs}};
}

// The strike.

void HeroDrogo::UseSkill_0() {
  BaseHeroMelee::UseSkill_0();
  PlaySfx(sfxStrike);
}

void HeroDrogo::Strike() {
  UnitList enemies = GetEnemyInRange(skRadius_0);
  SortByDescending(enemies, [](const BaseUnit* enemy) { return enemy->stats.attack; });
  // CanUseSkill_0 found an enemy at the cast, but the range may have emptied before this event.
  // Leaving here, before he is hidden, means that nothing has to be undone.
  if (enemies.empty()) return ResetAction(true);
  hitStrike = 0;
  ActiveHpAndCollider(false);
  // His shield still holds while he is out of sight, so its bubble goes with him.
  fxShield->Hide();
  // The highest attack comes first after the sort: of enemies with 120, 300 and 180, the one with
  // 300 is taken and kept for the whole strike.
  targetStrike = enemies.front();
  fxStrike->PlayAt(targetStrike->Position());
  GameController::Instance().Delay(kStrikeDelay, Callback<>(this, [this] { BeginStrike(); }));
}

// The delay runs on the battle, so it finds him dead if he fell meanwhile; then there is no strike and no return.
void HeroDrogo::BeginStrike() {
  if (!isDead()) Start(RoutineStrike());
}

Routine HeroDrogo::RoutineStrike() {
  ShakeCamera(CameraShakeType::Medium);
  const int hits = skDataStrike->totalHits;
  for (int hit = 0; hit < hits; ++hit) {
    // Tested before each hit, since the target may fall between two of them. The remaining hits do
    // not pass to another enemy, but their waits still run: eight hits at an interval of 0.1 take
    // 0.8 seconds either way.
    if (targetStrike && !targetStrike->isDead()) {
      AttackData attack = SkillHit(SkillValue(0));
      attack.resistancePierce = BaseSkillData::AtLevel(skDataStrike->pierceDamage, skLevel_0);
      targetStrike->TakeAttack(attack, impactAttack);
    }
    ++hitStrike;
    co_await UnpausedSeconds(skDataStrike->interval);
  }
  Appear();
}

void HeroDrogo::Appear() {
  animationController->PlayAnim(animShow, false);
  ActiveHpAndCollider(true);
  // Strike hid the bubble, and the shield may have ended since. ActiveShield has then cleared the
  // flag, and no bubble comes back.
  if (isActiveShield) fxShield->PlayAt(BodyCenter());
}

std::string SK_Drogo_0::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{energyRudyBuff, Rate(damageBuffs), Rate(GetValue(1)), totalHits},
                                     {Rate(AtLevel(pierceDamage, 2))},
                                     {Rate(GetValue(3)), duration}});
}

// The sword sweep.

void HeroDrogo::UseSkill_1() {
  animationController->PlayAnimSkill(1, true);
  timesSweep = 0;
  hitBoxSweep->Active();
  // A tap matches neither branch, so targetPos keeps its value from the last sweep. An automatic
  // cast without a target adds a zero vector and aims at his own position.
  if (isDraggedCast()) {
    targetPos = BodyCenter() + Normalized(skillDirection) * skRange_1;
  } else if (useSkillActionType == SkillActionType::Auto) {
    targetPos = Position() + (target ? Normalized(target->Position() - Position()) : Vec2(0, 0)) * skRange_1;
  }
  targetPos = ClampInMap(targetPos);
  Face(targetPos);
  SwordSweep();
}

void HeroDrogo::SwordSweep() {
  ActiveHpAndCollider(false);
  isSweeping = true;
  fxTrail->PlayAt(BodyCenter());
  if (hpBar) hpBar->Pause();
  // Taken before the first dash moves him, because the later dashes run between this point and
  // targetPos.
  startPos = Position();
  SweepToPoint(targetPos);
}

void HeroDrogo::SweepToPoint(Vec2 point) {
  // The end of each tween leads back into CalculateNextSweepPoint, which either calls this method
  // again or closes the sweep.
  rigid->TweenTo(point, skDataSweep->duration).OnComplete(this, [this] { CalculateNextSweepPoint(); });
}

void HeroDrogo::CalculateNextSweepPoint() {
  ++timesSweep;
  // The count has just gone up for the finished dash. At 1 he heads back to startPos, at 2 out to
  // targetPos, at 3 back to startPos, and at 4 the sweep closes. He thus ends where he began,
  // after four times the skill's `duration`.
  if (timesSweep < kSweepDashes) {
    const Vec2 next = static_cast<int>(timesSweep) % 2 == 1 ? startPos : targetPos;
    Face(next);
    return SweepToPoint(next);
  }
  fxTrail->Stop();
  if (hpBar) hpBar->Resume();
  hitBoxSweep->Deactive();
  ResetAction(true);
  isSweeping = false;
  ActiveHpAndCollider(true);
}

void HeroDrogo::ApplyDamageSweep(BaseUnit& enemy) {
  FxController::Instance().SpawnFx(fxImpact, enemy.BodyCenter());
  enemy.TakeAttack(SkillAttack(1), impactAttack);
  PlaySfx(sfxDash);
}

std::string SK_Drogo_1::GetDescription(int skillLevel) const {
  return Describe(skillLevel, {Rate(GetValue(skillLevel))});
}

// The shield.

void HeroDrogo::ShieldUp() {
  // The amount is worked out from his attack at this moment: a skill value of 1.5 and an attack of
  // 200 give a shield of 300.
  shieldController->TakeShield({.caster = this,
                                .id = ShieldId::Drogo,
                                .type = ShieldType::Absorb,
                                .level = skLevel_2,
                                .value = SkillValue(2) * stats.attack,
                                .duration = skDataShield->duration});
  PlaySfx(sfxShield);
}

void HeroDrogo::ActiveShield(ShieldId id, bool isOn) {
  BaseHeroMelee::ActiveShield(id, isOn);
  if (id != ShieldId::Drogo) return;
  // Set before ReloadStats below, since LoadPermanentModifiers decides by this flag whether the
  // shield's buffs count.
  isActiveShield = isOn;
  if (isOn) {
    fxShield->PlayAt(BodyCenter());
  } else {
    fxShield->Stop();
  }
  ReloadStats();
}

std::vector<StatModifier> SK_Drogo_2::GetShieldBuffs(int skillLevel) const {
  if (skillLevel < kShieldBuffsFromLevel) return {};
  std::vector<StatModifier> buffs;
  // A value of zero adds no modifier, so the data can raise one of the two stats and leave the
  // other alone.
  if (const float crit = AtLevel(buffCritRate, skillLevel); crit > 0)
    buffs.push_back({StatModifierType::CritRate, crit});
  if (const float attack = AtLevel(buffAtk, skillLevel); attack > 0) {
    buffs.push_back({StatModifierType::AttackPercent, attack});
  }
  return buffs;
}

std::string SK_Drogo_2::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{Rate(GetValue(1)), duration},
                                     {Rate(GetValue(2))},
                                     {Rate(AtLevel(buffAtk, 3)), Rate(AtLevel(buffCritRate, 3))}});
}

// Readiness.

void HeroDrogo::ReleaseNormalAttack() {
  BaseHeroMelee::ReleaseNormalAttack();
  // Stamped before the checks below, so attacks at full stacks count as well. Otherwise the stacks
  // would run out while he is still attacking.
  lastTimeBasicAttack = Time::Now();
  if (skLevel_3 < 1) return;
  // With a cap of 5, the fifth attack lifts the count from 4 to 5 and reloads. The sixth leaves it
  // at 5 and returns early, as his stats would not change.
  if (stackBasicDamage + 1 > skDataReady->maxStacks) {
    stackBasicDamage = skDataReady->maxStacks;
    return;
  }
  ++stackBasicDamage;
  ReloadStats();
}

void HeroDrogo::OnFrame() {
  BaseHeroMelee::OnFrame();
  CheckTimeReadiness();
}

// Stacks that are already spent need no new reload of his stats.
void HeroDrogo::CheckTimeReadiness() {
  if (isDead() || skLevel_3 < 1 || stackBasicDamage == 0) return;
  // The stacks go all at once: with a `duration` of 3 and the last attack at 10.0, they hold at
  // 12.9 and are gone on the first frame from 13.0 on.
  if (Time::Now() - lastTimeBasicAttack < skDataReady->duration) return;
  stackBasicDamage = 0;
  ReloadStats();
}

bool HeroDrogo::IsBasicAttackCanNotDodge() const {
  // Full stacks are needed as well as the level, so the pause that spends the stacks also ends
  // this effect.
  return skLevel_3 >= kUndodgeableFromLevel && stackBasicDamage >= skDataReady->maxStacks;
}

std::vector<StatModifier> SK_Drogo_3::GetReadinessModifiers(int skillLevel, int stacks) const {
  std::vector<StatModifier> modifiers;
  // Both bonuses grow in a straight line with the stacks: 0.04 per stack gives 0.12 at three
  // stacks.
  const float speed = AtLevel(attackSpeedPerStack, skillLevel) * static_cast<float>(stacks);
  if (speed > 0) modifiers.push_back({StatModifierType::AttackSpeed, speed});
  const float attack = GetValue(skillLevel) * static_cast<float>(stacks);
  if (attack > 0) modifiers.push_back({StatModifierType::AttackPercent, attack});
  return modifiers;
}

std::string SK_Drogo_3::GetDescription(int skillLevel) const {
  // The second level passes no numbers, since what it adds is the rule in
  // IsBasicAttackCanNotDodge.
  return DescribeLevels(skillLevel, {{Rate(GetValue(1)), Rate(AtLevel(attackSpeedPerStack, 1)), maxStacks, duration},
                                     {},
                                     {Rate(GetValue(3)), Rate(AtLevel(attackSpeedPerStack, 3))}});
}

}  // namespace qm
