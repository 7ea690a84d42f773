/*
 * Builds a melee hero's fight around one hunted enemy, whom UseSkill_1 picks and the state updates
 * keep as her target until ResetHunt lets go. GetDamageBonus is shared by the basic attack, the
 * rage explosion and the hellfire, so a change there reaches all three. Rage and hellfire each run
 * as a routine, and whether its handle is running decides if the skill may be cast again. The
 * modifiers in LoadPermanentModifiers depend on the rage handle and on huntedUnits, so code that
 * changes either must call ReloadStats afterwards.
 */
#include "heroes/beast_dark_light/HeroNephara.h"

#include "battle/core/SkillKit.h"
#include "battle/core/presentation/HealthBar.h"
#include "battle/play/GameController.h"
#include "data/units/HeroData.h"
#include "foundation/EventDispatcher.h"
#include "foundation/enums/HeroID.h"

namespace qm {

namespace {

constexpr float kRageStep = 1;
constexpr float kHellfireStep = 0.5f;
constexpr float kEvasionStep = 1;
constexpr float kSplashShare = 0.3f;
constexpr float kDashSecondsPerUnit = 0.1f;
constexpr float kDashNear = 0.4f, kDashFar = 0.8f;
constexpr float kScytheAboveBar = 0.5f;

}  // namespace

REGISTER(HeroNephara)
REGISTER(SK_Nephara_0)
REGISTER(SK_Nephara_1)
REGISTER(SK_Nephara_2)
REGISTER(SK_Nephara_3)

void HeroNephara::OnCreate() {
  BaseHeroMelee::OnCreate();
  RegisterListener(EventID::UnitDie, this, &HeroNephara::OnUnitDie);
}

void HeroNephara::InitSkills() {
  BaseHeroMelee::InitSkills();
  skDataRage = SkillData<SK_Nephara_0>(0);
  skDataHunt = SkillData<SK_Nephara_1>(1);
  skDataHellfire = SkillData<SK_Nephara_2>(2);
  skDataEvasion = SkillData<SK_Nephara_3>(3);

  AimFromFeet(0);
  hitBoxRageExplode = PreviewHitBox(0, SkillSimulatorType::NearbyAOE);
  fxRageExplode->GetNode().SetLocalScale(Vec2(skDataRage->radius));
  Detach(fxRageExplode);
  hitBoxSplash->Initialize(this);
  // The list holds one entry per level, starting at level 1, so an unlearned skill must not index
  // it and takes a scale of 1 instead.
  const float fire = skLevel_2 < 1 ? 1 : skDataHellfire->fxRadius.at(skLevel_2 - 1);
  fxHellfire->GetNode().SetLocalScale(Vec2(fire));
  // The burning area is flattened to 60 percent of its width: a fire of 2 gives a hit box scaled 2
  // by 1.2.
  hitBoxHellfire->GetNode().SetLocalScale({fire, 0.6f * fire});
  hitBoxHellfire->Initialize(this);

  OnEvent(eventRage, &HeroNephara::RageExplode);
  OnEvent(eventHellfire, [this] { ActiveHellfire(true); });
  EndSkillAfter({0, 2});
}

void HeroNephara::OnBeginBattle() {
  BaseHeroMelee::OnBeginBattle();
  if (skLevel_3 > 0) Start(RoutineEvasion());
}

void HeroNephara::LoadPermanentModifiers() {
  BaseHeroMelee::LoadPermanentModifiers();
  if (isRage()) AddModifier(skDataRage->GetModifiers(skLevel_0));
  if (huntedUnits > 0) AddModifier(skDataHunt->GetHuntingModifiers(skLevel_1, huntedUnits));
}

void HeroNephara::OnSkillEnd() {
  // A cast cut short before the explosion would otherwise leave her immune until her next rage.
  isAnimateRage = false;
}

void HeroNephara::Die() {
  BaseHeroMelee::Die();
  ActiveRage(false);
  ActiveHellfire(false);
  // Brings the hunt marks back from the enemy's node to her own and closes the splash area.
  ResetHunt();
  fxDie->Play();
}

// Her damage.

float HeroNephara::GetDamageBonus(const BaseUnit& opp) const {
  float bonus = 0;
  if (skLevel_1 >= 1 && huntingTarget && opp.battleId == huntingTarget->battleId)
    bonus = skDataHunt->GetValue(skLevel_1);
  // The critical rate bonus adds to the hunt bonus instead of multiplying it, and only its own
  // part is capped. With a hunt value of 0.3 and rates of 0.5 against 0.2, the sum is 0.3 + 0.3 =
  // 0.6.
  if (skLevel_3 >= 3 && stats.critRate > opp.stats.critRate) {
    bonus += std::min(skDataEvasion->maxDamageBonus, stats.critRate - opp.stats.critRate);
  }
  return bonus;
}

AttackData HeroNephara::GetBasicAttackData(float damageMultiply) {
  return BaseHeroMelee::GetBasicAttackData(target ? 1 + GetDamageBonus(*target) : damageMultiply);
}

void HeroNephara::ReleaseNormalAttack() {
  if (!target) return;
  // The splash is a share of what TakeAttack returned for the main target, not of her attack: 200
  // dealt gives 60 to each of the others. The target is left out of the splash because it has
  // already taken the full hit.
  const float dealt = target->TakeAttack(GetBasicAttackData(1), impactAttack);
  if (isRage()) {
    for (BaseUnit* other : Without(hitBoxSplash->nearbyEnemies, target)) {
      other->TakeDamage({.attacker = this, .attackType = AttackType::Splash, .damage = dealt * kSplashShare});
    }
    fxSplash->Play();
  }
  RaiseEventNormalAttack();
  PlaySfxAttack();
}

float HeroNephara::CalculateDamage(float inputDamage, BaseUnit& attacker, DamageType type, bool isCrit) {
  const float damage = BaseHeroMelee::CalculateDamage(inputDamage, attacker, type, isCrit);
  // Only damage from attackers other than the hunted enemy is reduced. At a reduction of 0.2, a
  // hit of 100 from a bystander becomes 80, while the same hit from the hunted stays 100.
  if (skLevel_1 < 1 || !huntingTarget || attacker.battleId == huntingTarget->battleId) return damage;
  return damage * (1 - BaseSkillData::AtLevel(skDataHunt->damageReduction, skLevel_1));
}

// The rage.

bool HeroNephara::isRage() const { return routineRage.IsRunning(); }

void HeroNephara::UseSkill_0() {
  BaseHeroMelee::UseSkill_0();
  // Makes isImmuneCC true from here until RageExplode or OnSkillEnd clears it.
  isAnimateRage = true;
  fxRageCharge->Hide();
  fxRageCharge->Show();
  hitBoxRageExplode->Active(Position());
  PlaySfx(sfxRageCharge);
}

void HeroNephara::RageExplode() {
  isAnimateRage = false;
  fxRageExplode->PlayAt(Position());
  // Walks a copy, since a hit may kill or move an enemy and so change nearbyEnemies during the
  // loop.
  for (BaseUnit* enemy : UnitList(hitBoxRageExplode->nearbyEnemies)) {
    enemy->TakeAttack(SkillHit(skDataRage->GetValue(skLevel_0) * (1 + GetDamageBonus(*enemy))));
  }
  hitBoxRageExplode->Deactive();
  ShakeCamera(CameraShakeType::Medium);
  PlaySfx(sfxRageExplode);
  ActiveRage(true);
}

void HeroNephara::ActiveRage(bool isOn) {
  // A rage that is already running is neither restarted nor lengthened.
  if (isOn && !routineRage.IsRunning()) routineRage = Start(RoutineRage());
  if (!isOn) routineRage.Stop();
  ReloadStats();
}

/// Her rage runs on while she is paused.
Routine HeroNephara::RoutineRage() {
  // Time is spent in whole steps, so a duration that is not a multiple of the step rounds up: 4.5
  // seconds take five steps.
  for (float remaining = skDataRage->duration; remaining > 0; remaining -= kRageStep) co_await Seconds(kRageStep);
  // isRage reads this handle, so it must be emptied before the reload, or the rage modifiers would
  // be counted once more.
  routineRage = {};
  ReloadStats();
}

std::vector<StatModifier> SK_Nephara_0::GetModifiers(int skillLevel) const {
  if (skillLevel <= 0) return {};
  return {{StatModifierType::LeechAll, lifeSteel},
          {StatModifierType::AttackSpeed, atkSpeedBoost},
          {StatModifierType::EnergyGainByTakingDamage, energyGainBoost},
          {StatModifierType::EnergyGainByAttack, energyGainBoost}};
}

std::string SK_Nephara_0::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel,
                        {{Rate(GetValue(1)), Rate(atkSpeedBoost), Rate(lifeSteel), Rate(energyGainBoost), duration},
                         {Rate(GetValue(2))},
                         {Rate(GetValue(3))}});
}

// The hunt.

void HeroNephara::UseSkill_1() {
  CheckHuntingTarget();
  // With no living enemy there is nothing to hunt, and the action is reset before any mark is
  // moved or the hunt's clock is started.
  if (!huntingTarget) return ResetAction(true);
  SetTarget(huntingTarget);
  DashToTarget();
  timeBeginHunt = Time::Now();
  hitBoxSplash->Active();
  fxHunt->GetNode().SetParent(&huntingTarget->GetNode());
  fxHunt->GetNode().SetLocalPosition({0, 0});
  fxHunt->Play();
  if (huntingTarget->hpBar) {
    fxScythe->GetNode().SetParent(&huntingTarget->GetNode());
    fxScythe->GetNode().SetPosition(huntingTarget->hpBar->Position() + Vec2(0, kScytheAboveBar));
    fxScythe->Play();
  }
}

void HeroNephara::CheckHuntingTarget() {
  huntingTarget = nullptr;
  UnitList enemies = GetAliveEnemies();
  // Sorts by attack, highest first, and the stable sort keeps equal enemies in their given order.
  // An enemy hero with the id Aurora is then preferred over all of them, whatever her attack.
  std::ranges::stable_sort(enemies, std::greater{}, [](const BaseUnit* enemy) { return enemy->stats.attack; });
  const auto isAurora = [](const BaseUnit* enemy) {
    const auto* hero = dynamic_cast<const BaseHero*>(enemy);
    return hero && hero->heroData && hero->heroData->id == HeroID::Aurora;
  };
  const auto aurora = std::ranges::find_if(enemies, isAurora);
  if (aurora != enemies.end()) {
    huntingTarget = *aurora;
  } else if (!enemies.empty()) {
    huntingTarget = enemies.front();
  }
}

void HeroNephara::DashToTarget() {
  if (isDashing || !huntingTarget) return;
  const Vec2 destination = Extensions::GetRandomPointAround(huntingTarget->Position(), kDashNear, kDashFar);
  const float distance = Distance(Position(), destination);
  // This skill is not in the EndSkillAfter list, so the dash has to end it: at once when the
  // chosen point is already within attack range, otherwise when the tween completes. A dash of 5
  // units takes 0.5 seconds.
  if (distance <= stats.attackRange) return ResetAction(false);
  isDashing = true;
  animationController->PlayAnim(animDash, true);
  Face(huntingTarget.Get());
  rigid->TweenTo(destination, distance * kDashSecondsPerUnit).OnComplete(this, [this] {
    isDashing = false;
    ResetAction(false);
  });
  PlaySfx(sfxDash);
}

void HeroNephara::OnUnitDie(int battleId) {
  // Other deaths are ignored. The hunted enemy's death counts whoever caused it, but huntedUnits
  // grows only in a dual mode.
  if (!huntingTarget || battleId != huntingTarget->battleId) return;
  if (CurrentMode().isDualMode() && skLevel_1 > 0) {
    ++huntedUnits;
    ReloadStats();
  }
  // At level 3 a hunt that ends soon enough frees the skill again. With the default of 10 seconds,
  // a death 8 seconds after the cast resets the cooldown and one after 12 does not.
  if (skLevel_1 >= 3 && Time::Now() - timeBeginHunt <= skDataHunt->timeResetCooldown) {
    skillControllers.at(1)->ResetCooldown();
  }
  ResetHunt();
}

void HeroNephara::OnKillEnemy(int enemyBattleId) {
  BaseHeroMelee::OnKillEnemy(enemyBattleId);
  // Her own kill resets the cooldown whatever the time since the cast, as long as huntingTarget
  // still points at the victim.
  if (huntingTarget && enemyBattleId == huntingTarget->battleId && skLevel_1 >= 3) {
    skillControllers.at(1)->ResetCooldown();
  }
}

void HeroNephara::ResetHunt() {
  huntingTarget = nullptr;
  SetTarget(nullptr);
  hitBoxSplash->Deactive();
  for (ParticleEffect* mark : {fxHunt.Get(), fxScythe.Get()}) {
    mark->Hide();
    // The effects were hung on the enemy's node by UseSkill_1. They return to hers so that they do
    // not depend on a dead enemy's node and can be used in the next hunt.
    mark->GetNode().SetParent(&GetNode());
    mark->GetNode().SetLocalPosition({0, 0});
  }
}

// What she does while she hunts.

void HeroNephara::UpdateBattleState() {
  // The tween moves her during a dash, so the state updates wait for its completion. If the hunt
  // is reset on the way, isHunting turns false and the updates resume.
  if (isHunting() && isDashing) return;
  // Leaves the skill state when the hunt is over, no target remains and no animation is playing
  // whose end could do it.
  if (!isHunting() && state == BattleState::Skill && !target && animationController->currentAnim.empty()) {
    return ResetAction(true);
  }
  BaseHeroMelee::UpdateBattleState();
}

bool HeroNephara::GiveWayToJoystick() {
  if (!isManualControl()) return false;
  SetTarget(nullptr);
  StopFollowMainHero();
  ChangeState(BattleState::Move);
  return true;
}

void HeroNephara::UpdateIdle() {
  if (!isHunting()) return BaseHeroMelee::UpdateIdle();
  // The order sets the priority: the joystick first, then a ready skill, then an attack in range,
  // and a dash only when none of these applies.
  if (GiveWayToJoystick()) return;
  SetTarget(huntingTarget);
  if (IsReadyAutoSkill()) return;
  if (IsTargetInAttackRange()) return combat.AttackWhenRested();
  if (isEnableMove()) DashToTarget();
}

void HeroNephara::UpdateMove() {
  if (!isHunting()) return BaseHeroMelee::UpdateMove();
  if (isManualControl() || IsReadyAutoSkill()) return;
  if (!IsTargetAvailable()) ChangeState(BattleState::Idle);
  if (IsTargetInAttackRange()) return combat.AttackWhenRested();
  if (isEnableMove()) DashToTarget();
}

void HeroNephara::UpdateAttack() {
  if (!isHunting()) return BaseHeroMelee::UpdateAttack();
  // The target is set before the joystick is asked, because GiveWayToJoystick clears it again for
  // a hero under manual control.
  SetTarget(huntingTarget);
  GiveWayToJoystick();
}

std::vector<StatModifier> SK_Nephara_1::GetHuntingModifiers(int skillLevel, int huntedUnits) const {
  if (skillLevel < 1) return {};
  std::vector<StatModifier> modifiers;
  // The gain grows in step with the kills: 0.05 for each and three hunted units give 0.15. A gain
  // of zero adds no modifier.
  const float critRate = AtLevel(gainCritRate, skillLevel) * static_cast<float>(huntedUnits);
  if (critRate > 0) modifiers.push_back({StatModifierType::CritRate, critRate});
  const float pierce = AtLevel(gainDefPierce, skillLevel) * static_cast<float>(huntedUnits);
  if (pierce > 0) modifiers.push_back({StatModifierType::PhysicalPierce, pierce});
  return modifiers;
}

std::string SK_Nephara_1::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel,
                        {{Rate(GetValue(1))},
                         {Rate(AtLevel(damageReduction, 2))},
                         {Rate(AtLevel(gainCritRate, 3)), Rate(AtLevel(gainDefPierce, 3)), timeResetCooldown},
                         {Rate(GetValue(4))}});
}

// The hellfire.

bool HeroNephara::CanUseSkill_2() { return !routineHellfire.IsRunning(); }

void HeroNephara::UseSkill_2() {
  BaseHeroMelee::UseSkill_2();
  // The area opens with the cast, ahead of the animation event that starts the burning.
  hitBoxHellfire->Active();
}

void HeroNephara::ActiveHellfire(bool isOn) {
  if (isOn) {
    if (!routineHellfire.IsRunning()) routineHellfire = Start(RoutineHellfire());
    fxHellfire->Play();
    PlaySfxAudioManager(sfxHellfire);
    return;
  }
  routineHellfire.Stop();
  fxHellfire->Stop();
  hitBoxHellfire->Deactive();
}

/// The fire burns on while she is paused.
Routine HeroNephara::RoutineHellfire() {
  // Each burn follows a wait, so the first comes half a second in: a duration of 3 seconds gives
  // six burns.
  for (float remaining = skDataHellfire->duration; remaining > 0; remaining -= kHellfireStep) {
    co_await Seconds(kHellfireStep);
    ApplyDamageHellfire();
  }
  // The handle is emptied first, so that the Stop inside ActiveHellfire does not act on the
  // routine that is calling it.
  routineHellfire = {};
  ActiveHellfire(false);
}

void HeroNephara::ApplyDamageHellfire() {
  const StatAdjustments debuffs = skDataHellfire->GetDebuffs(skLevel_2, this);
  for (BaseUnit* enemy : UnitList(hitBoxHellfire->nearbyEnemies)) {
    // Burns are barred from critical hits, and the bonus is worked out for each enemy, so the
    // hunted one burns harder than the rest.
    AttackData burn =
        SkillHit(skDataHellfire->GetValue(skLevel_2) * (1 + GetDamageBonus(*enemy))).WithCrit(CritType::NonCrit);
    burn.AddDebuffs(debuffs);
    enemy->TakeAttack(burn);
  }
}

StatAdjustments SK_Nephara_2::GetDebuffs(int /*skillLevel*/, BaseUnit* unit) const {
  return {{unit, {StatModifierType::DefencePercent, -reduceDef}, durationDebuff, rateDebuff, maxStacks}};
}

std::string SK_Nephara_2::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel,
                        {{duration, Rate(GetValue(1)), Rate(rateDebuff), Rate(reduceDef), durationDebuff, maxStacks},
                         {Rate(GetValue(2))},
                         {}});
}

// The evasion.

/// The buff comes every `interval` seconds, counted in whole seconds of play or pause.
Routine HeroNephara::RoutineEvasion() {
  const float step = skDataEvasion->interval;
  for (float counter = 0; !CurrentMode().isEndMode;) {
    co_await Seconds(kEvasionStep);
    // The count starts at zero, so the first buff comes only after a full interval: at 5 seconds,
    // the fifth and tenth wakes give the buff and the others pass.
    if (++counter < step) continue;
    counter = 0;
    buffController->TakeBuffs(skDataEvasion->GetBuffs(skLevel_3, this));
    fxEvasion->Play();
    GameController::Instance().Delay(skDataEvasion->duration, Callback<>(this, [this] { fxEvasion->Stop(); }));
  }
}

StatAdjustments SK_Nephara_3::GetBuffs(int skillLevel, BaseUnit* unit) const {
  if (skillLevel < 1) return {};
  StatAdjustments buffs;
  if (GetValue(skillLevel) > 0)
    buffs.push_back({unit, {StatModifierType::CritRate, GetValue(skillLevel)}, duration, 1, 1});
  const float dodge = AtLevel(dodgeRate, skillLevel);
  if (dodge > 0) buffs.push_back({unit, {StatModifierType::BasicAttackDodgeRate, dodge}, duration, 1, 1});
  return buffs;
}

std::string SK_Nephara_3::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{interval, Rate(GetValue(1)), Rate(AtLevel(dodgeRate, 1)), duration},
                                     {Rate(GetValue(2)), Rate(AtLevel(dodgeRate, 2))},
                                     {Rate(maxDamageBonus)}});
}

}  // namespace qm
