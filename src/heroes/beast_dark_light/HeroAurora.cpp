/*
 * Runs three cast skills and a timed passive through animation events, tweens and coroutines. The
 * UseSkill methods start a cast and fix its aim, and the events bound in InitSkills do the work
 * later, so orbPoint and skillPoint must be set by then. The orb gathers the enemies it hurts,
 * LinkEnemies turns some survivors into linkedUnits, and the orb cannot be cast again until that
 * list is empty. The gate lives as long as routineDivine, and its hit box supplies the targets of
 * all three sword waves. The passive flips isAscending, which both the stat reload and
 * OnAttackDone read.
 */
#include "heroes/beast_dark_light/HeroAurora.h"

#include "battle/core/PoolingController.h"
#include "battle/core/SkillKit.h"
#include "battle/core/presentation/HealthBar.h"
#include "battle/core/projectiles/BaseBullet.h"
#include "battle/play/GameController.h"
#include "foundation/EventDispatcher.h"

namespace qm {

namespace {

// Both the wait between two orb passes and the divisor of the orb's damage: 1 / 0.25 gives 4
// passes a second, each a quarter of the multiplier. Changing it alters how often the orb hits,
// not its damage per second.
constexpr float kOrbPassSeconds = 0.25f;
// A time per unit of distance, so the orb keeps one speed however far it flies: 6 units take 3
// seconds.
constexpr float kOrbSecondsPerUnit = 0.5f;
constexpr float kLinkAboveBar = 0.35f;
constexpr float kGateStepSeconds = 1;
constexpr float kLaterWaveStepSeconds = 0.4f;
constexpr Vec2 kSwordDrop{0, 7};
constexpr float kSwordFallSeconds = 0.3f;
constexpr float kSplashRadius = 1.5f;
constexpr float kCrowdRadius = 1.5f;

}  // namespace

REGISTER(HeroAurora)
REGISTER(SK_Aurora_0)
REGISTER(SK_Aurora_1)
REGISTER(SK_Aurora_2)
REGISTER(SK_Aurora_3)

void HeroAurora::OnCreate() {
  // Every unit's death is heard, since a linked enemy can fall to anyone.
  BaseHeroRanged::OnCreate();
  RegisterListener(EventID::UnitDie, this, &HeroAurora::OnUnitDie);
}

void HeroAurora::InitSkills() {
  BaseHeroRanged::InitSkills();
  skDataExplode = SkillData<SK_Aurora_0>(0);
  skDataLink = SkillData<SK_Aurora_1>(1);
  skDataDivine = SkillData<SK_Aurora_2>(2);
  skDataAscend = SkillData<SK_Aurora_3>(3);

  Detach(fxExplode);
  Detach(fxOrbExplode);
  Detach(orb);
  Detach(divineGate);
  hitBoxOrb->Initialize(this);
  // The effects below are scaled by the same skRadius_2 as the skill uses, so the radius and what
  // is drawn grow together.
  hitBoxDivine = PreviewHitBox(2, SkillSimulatorType::TargetAOE);
  fxDivineGround->GetNode().SetLocalScale({skRadius_2, skRadius_2});
  fxDivineSky->GetNode().SetLocalScale({skRadius_2, skRadius_2});

  OnEvent(eventExplode, &HeroAurora::ExplodeEnergy);
  OnEvent(eventOrb, &HeroAurora::ReleaseOrb);
  OnEvent(eventDivine, [this] { ActiveDivineGate(true); });
  EndSkillAfter({0, 1, 2});
}

void HeroAurora::HideAllFxAndItems() {
  BaseHeroRanged::HideAllFxAndItems();
  ActiveDivineGate(false);
}

void HeroAurora::Die() {
  BaseHeroRanged::Die();
  ActiveDivineGate(false);
}

// The energy explosion.

void HeroAurora::UseSkill_0() {
  BaseHeroRanged::UseSkill_0();
  PlaySfx(sfxEnergyCharge);
  fxCharge->Play();
}

// Also covers a cast that ends before its explode event, which would otherwise leave the charge
// effect playing.
void HeroAurora::OnSkillEnd() { fxCharge->Stop(); }

// Stuns each enemy first and then asks how long that stun really holds, because the blast lands
// when it runs out. Each enemy has its own wait. The attack data is copied into the callback, so
// it keeps the values it had at the explosion.
void HeroAurora::ExplodeEnergy() {
  fxCharge->Stop();
  fxExplode->PlayAt(Position());
  const CrowdControlData stun{.attacker = this,
                              .duration = BaseSkillData::AtLevel(skDataExplode->stunDurations, skLevel_0)};
  AttackData blast = SkillAttack(0, DamageType::Magical);
  blast.resistancePierce = BaseSkillData::AtLevel(skDataExplode->magicPierce, skLevel_0);
  for (const Ref<BaseUnit>& enemy : GetAliveEnemies()) {
    enemy->crowdController->TakeCC(stun);
    const float wait = RemainingStunOf(*enemy);
    // An enemy that shook her stun off takes the blast at once, stunned by someone else or not.
    if (wait <= 0) {
      enemy->TakeAttack(blast);
      continue;
    }
    GameController::Instance().Delay(wait, Callback<>(this, [this, enemy, blast] {
                                       // The enemy may have died during the wait.
                                       if (!enemy->isDead()) enemy->TakeAttack(blast, impactAttack);
                                     }));
  }
  PlaySfx(sfxEnergyExplode);
  ShakeCamera(CameraShakeType::Heavy);
}

// Takes the longest of her own stuns. With 1.5 seconds left of hers and 3 of an ally's, the answer
// is 1.5.
float HeroAurora::RemainingStunOf(const BaseUnit& enemy) const {
  const auto& held = enemy.crowdController->remainingCCData;
  if (!held.contains(CrowdControlType::Stun)) return 0;
  float longest = 0;
  for (const CrowdControlData& stun : held.at(CrowdControlType::Stun)) {
    if (stun.attacker && stun.attacker->battleId == battleId) longest = std::max(longest, stun.duration);
  }
  return longest;
}

std::string SK_Aurora_0::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{AtLevel(stunDurations, 1), Rate(GetValue(1)), Rate(AtLevel(magicPierce, 1))},
                                     {Rate(GetValue(2)), AtLevel(stunDurations, 2)},
                                     {Rate(GetValue(3)), Rate(AtLevel(magicPierce, 3))}});
}

// The orb and its links.

void HeroAurora::UseSkill_1() {
  BaseHeroRanged::UseSkill_1();
  if (useSkillActionType == SkillActionType::Auto) {
    if (!IsTimeAutoSkill_1()) return ResetAction(true);
    skillDirection = target->BodyCenter() - BodyCenter();
  }
  // Only the direction of a drag counts, not its length: a direction of (3, 4) with a range of 10
  // gives an offset of (6, 8).
  orbPoint = BodyCenter() + Normalized(skillDirection) * skRange_1;
  Face(orbPoint);
  // Enemies hurt by an earlier orb must not be candidates for the new links.
  orbDamagedUnits.clear();
  RemoveLinks();
}

// Starts the flight and the damage routine side by side. The tween's end calls EndOrb, which hides
// the orb, and that is what stops the routine.
void HeroAurora::ReleaseOrb() {
  const Vec2 from = firePoint->Position();
  orb->ShowAt(from);
  Tween::Move(orb, orbPoint, Distance(from, orbPoint) * kOrbSecondsPerUnit).OnComplete(this, [this] { EndOrb(); });
  hitBoxOrb->Active();
  PlaySfx(sfxReleaseSphere);
  GameController::Instance().Start(RoutineOrbDamage());
}

Routine HeroAurora::RoutineOrbDamage() {
  const Ref<HeroAurora> self = this;
  co_await Seconds(kOrbPassSeconds);
  const AttackData pass = SkillAttack(1, DamageType::Magical).Split(1 / kOrbPassSeconds);
  // The routine runs on GameController rather than on her, so self is tested before orb is
  // touched.
  while (self && orb->IsActive()) {
    // Walks a copy, because damage can change the hit box's list during the loop.
    for (const Ref<BaseUnit>& enemy : UnitList(hitBoxOrb->nearbyEnemies)) {
      enemy->TakeAttack(pass, impactOrb);
      // An enemy is recorded once however many passes hit it, so it cannot be linked twice.
      if (!Contains(orbDamagedUnits, enemy)) orbDamagedUnits.push_back(enemy);
    }
    co_await Seconds(kOrbPassSeconds);
  }
}

void HeroAurora::EndOrb() {
  orb->Hide();
  hitBoxOrb->Deactive();
  fxOrbExplode->PlayAt(orbPoint);
  ShakeCamera(CameraShakeType::Medium);
  LinkEnemies();
}

// Picks the linked enemies from those the orb hurt that still live. With 8 survivors and
// linkTargets at 5, the shuffle comes before the cut so that a random 5 stay, not the first 5
// touched.
void HeroAurora::LinkEnemies() {
  totalLinkedDamage = 0;
  linkedUnits = Filtered(orbDamagedUnits, [](const BaseUnit* enemy) { return !enemy->isDead(); });
  Random::Shuffle(linkedUnits);
  if (Count(linkedUnits) > skDataLink->linkTargets) linkedUnits.resize(skDataLink->linkTargets);
  for (const Ref<BaseUnit>& enemy : linkedUnits) {
    enemy->onTakeDamage.Connect(
        this, [this](int id, BaseUnit*, AttackType type, float damage) { OnLinkedEnemyTakeDamage(id, type, damage); });
    // An enemy without a health bar is still linked and shares damage; it just shows no effect.
    if (!enemy->hpBar) continue;
    if (BaseFx* fx = enemy->AttachFx(fxLink)) {
      fx->SetPosition(enemy->hpBar->Position() + Vec2(0, kLinkAboveBar));
      linkFx[enemy->battleId] = fx;
    }
  }
  GameController::Instance().Delay(skDataLink->duration, Callback<>(this, [this] { EndLinks(); }));
}

void HeroAurora::EndLinks() {
  if (skDataLink->IsTopLevel(skLevel_1)) {
    // The heal is a share of the passed-on damage, capped by max hp. At 0.1 and 0.25, with 5000
    // damage and 1000 max hp, 500 is cut to 250.
    const float heal = std::min(skDataLink->healByDamage * totalLinkedDamage, skDataLink->maxHpHeal * stats.maxHp);
    if (heal > 0) GetHeal(this, heal);
  }
  RemoveLinks();
}

void HeroAurora::OnLinkedEnemyTakeDamage(int enemyBattleId, AttackType attackType, float damage) {
  // Only blows and skills pass on, so what the links hand on never passes again.
  if (!IsBlowOrSkill(attackType)) return;
  // Each other linked enemy takes the full share; it is not divided among them. A hit of 200 at a
  // share of 0.3 costs each of four others 60.
  const float shared = damage * BaseSkillData::AtLevel(skDataLink->damageLink, skLevel_1);
  // A shared hit may kill, and OnUnitDie then erases from linkedUnits, so the loop needs a copy.
  for (const Ref<BaseUnit>& other : UnitList(linkedUnits)) {
    if (other->battleId == enemyBattleId) continue;
    // Adds what TakeDamage returns, not the share asked for, so the heal follows that result.
    totalLinkedDamage +=
        other->TakeDamage({.attacker = this, .attackType = AttackType::SharedDamage, .damage = shared});
  }
}

// Drops the damage handler and the effect but leaves linkedUnits alone; the callers remove the
// enemy from the list themselves.
void HeroAurora::Unlink(BaseUnit& enemy) {
  enemy.onTakeDamage.Disconnect(this);
  if (const auto fx = linkFx.find(enemy.battleId); fx != linkFx.end()) {
    if (fx->second) fx->second->Deactive();
    linkFx.erase(fx);
  }
}

void HeroAurora::RemoveLinks() {
  for (const Ref<BaseUnit>& enemy : UnitList(linkedUnits)) Unlink(*enemy);
  linkedUnits.clear();
  for (auto& [id, fx] : linkFx) {
    if (fx) fx->Deactive();
  }
  linkFx.clear();
}

void HeroAurora::OnUnitDie(int unitBattleId) {
  if (skLevel_1 <= 0) return;
  const auto linked =
      std::ranges::find_if(linkedUnits, [&](const BaseUnit* unit) { return unit->battleId == unitBattleId; });
  if (linked == linkedUnits.end()) return;
  // Must come before the erase, which invalidates the iterator.
  Unlink(**linked);
  linkedUnits.erase(linked);
}

// Each inner list belongs to one level. The fourth carries the heal figures, which EndLinks
// applies only at the top level.
std::string SK_Aurora_1::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{Rate(GetValue(1)), linkTargets, duration, Rate(AtLevel(damageLink, 1))},
                                     {Rate(GetValue(2))},
                                     {Rate(AtLevel(damageLink, 3))},
                                     {Rate(healByDamage), Rate(maxHpHeal)}});
}

// The divine gate.

void HeroAurora::UseSkill_2() {
  BaseHeroRanged::UseSkill_2();
  if (!isDraggedCast()) {
    const BaseUnit* crowd = GetMostCrowdedEnemy(skRange_2, kCrowdRadius);
    // With no enemy to aim at, the cast is dropped before the hit box is switched on.
    if (!crowd) return ResetAction(true);
    skillPoint = crowd->Position();
  } else {
    skillPoint = DragPoint(2);
  }
  skillPoint = ClampInMap(skillPoint);
  hitBoxDivine->Active(skillPoint);
  Face(skillPoint);
}

// Opens or closes the gate. Closing also stops the first wave, so hiding her effects or her death
// ends it midway.
void HeroAurora::ActiveDivineGate(bool isOn) {
  if (!isOn) {
    divineGate->Hide();
    hitBoxDivine->Deactive();
    routineDivine.Stop();
    return;
  }
  divineGate->ShowAt(skillPoint);
  StartUnlessRunning(routineDivine, RoutineDivine());
  PlaySfx(sfxGateOpen);
}

// Drops one sword a second on a random enemy inside, possibly the same one again. A second with
// nobody inside uses up time but no sword: with 3 swords and a duration of 10, two empty turns
// move the drops to turns three, four and five.
Routine HeroAurora::RoutineDivine() {
  co_await Seconds(kGateStepSeconds);
  const int swords = skDataDivine->firstWaveSwords;
  const float timeLimit = skDataDivine->duration;
  if (swords >= 1 && timeLimit > 0) {
    for (int dropped = 0, timer = 0; dropped < swords && timer < timeLimit; ++timer) {
      if (!hitBoxDivine->nearbyEnemies.empty()) {
        SpawnDivineSword(*Random::Pick(hitBoxDivine->nearbyEnemies), &HeroAurora::HitFirstWave);
        ++dropped;
      }
      co_await Seconds(kGateStepSeconds);
    }
    // With the wait that ends the loop, this keeps the gate open about two seconds after the last
    // sword. That sword lands after 0.3 seconds, and the later waves it sets off still need the
    // hit box to find targets.
    co_await Seconds(kGateStepSeconds);
  }
  // The handle is emptied first, so that the Stop in ActiveDivineGate does not act on the very
  // coroutine running here.
  routineDivine = {};
  ActiveDivineGate(false);
}

Routine HeroAurora::RoutineDivine_2() {
  for (int turn = 0; turn < skDataDivine->secondWaveSwords; ++turn) {
    DropOnWeakest(&HeroAurora::HitSecondWave);
    co_await Seconds(kLaterWaveStepSeconds);
  }
}

Routine HeroAurora::RoutineDivine_3() {
  for (int turn = 0; turn < skDataDivine->thirdWaveSwords; ++turn) {
    DropOnWeakest(&HeroAurora::HitThirdWave);
    co_await Seconds(kLaterWaveStepSeconds);
  }
}

// Weakest means the lowest hp, not the lowest share: 200 of 200 comes before 300 of 3000. The
// choice is made afresh for each sword, and sorting a copy leaves the hit box's list in order.
void HeroAurora::DropOnWeakest(SwordHit hit) {
  UnitList enemies = hitBoxDivine->nearbyEnemies;
  if (enemies.empty()) return;
  std::ranges::stable_sort(enemies, std::less{}, [](const BaseUnit* enemy) { return enemy->hp; });
  SpawnDivineSword(*enemies.front(), hit);
}

void HeroAurora::SpawnDivineSword(BaseUnit& enemy, SwordHit hit) {
  TrailBullet* sword = PoolingController::Instance().GetTrailBullet(prefabDivineSword);
  if (!sword) return;
  const Vec2 endPoint = enemy.Position();
  Node& node = sword->GetNode();
  // A pooled sword may still carry a tween from an earlier drop, which would fight the new one.
  Tween::Kill(node);
  node.SetPosition(endPoint + kSwordDrop);
  sword->Active();
  PlaySfx(sfxSwordRelease);
  // The landing point is fixed at the drop, yet the hit goes to the chosen enemy even if it has
  // walked away. If it has died, only the impact shows.
  Tween::Move(node, endPoint, kSwordFallSeconds).OnComplete(this, [this, sword, endPoint, hit, victim = Ref(&enemy)] {
    FxController::Instance().SpawnFx(impactDivine, endPoint);
    if (victim && !victim->isDead()) (this->*hit)(*victim);
    sword->Deactive();
    PlaySfx(sfxSwordImpact);
  });
}

void HeroAurora::HitFirstWave(BaseUnit& enemy) {
  ShakeCamera(CameraShakeType::Light);
  enemy.TakeAttack(SkillHit(skDataDivine->GetValue(skLevel_2), DamageType::Magical));
  // Read after the blow: an enemy at 750 of 1000 that loses 100 stands at 0.65, under a trigger of
  // 0.7. Each such hit starts its own second wave, so three can start three.
  if (enemy.hpPercent() <= skDataDivine->hpTriggerSecondWave) Start(RoutineDivine_2());
}

void HeroAurora::HitSecondWave(BaseUnit& enemy) {
  enemy.TakeAttack(SkillHit(BaseSkillData::AtLevel(skDataDivine->damageSecondWave, skLevel_2), DamageType::Magical));
  // The third wave needs skill level 2, and its hits start nothing further, which ends the chain.
  if (skLevel_2 >= 2 && enemy.hpPercent() <= skDataDivine->hpTriggerThirdWave) Start(RoutineDivine_3());
}

void HeroAurora::HitThirdWave(BaseUnit& enemy) {
  enemy.TakeAttack(SkillHit(BaseSkillData::AtLevel(skDataDivine->damageThirdWave, skLevel_2), DamageType::Magical));
}

std::string SK_Aurora_2::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel,
                        {{firstWaveSwords, Rate(GetValue(1)), Rate(hpTriggerSecondWave), secondWaveSwords,
                          Rate(AtLevel(damageSecondWave, 1))},
                         {Rate(hpTriggerThirdWave), Rate(AtLevel(damageThirdWave, 2))},
                         {Rate(GetValue(3)), Rate(AtLevel(damageSecondWave, 3)), Rate(AtLevel(damageThirdWave, 3))}});
}

// The ascension.

void HeroAurora::OnBeginBattle() {
  BaseHeroRanged::OnBeginBattle();
  if (skLevel_3 > 0) Restart(routineAscend, RoutineAscend());
}

// The interval runs from one rise to the next, not from the fall. With an interval of 10 and a
// duration of 4 she is ascended for 4 seconds and down for 6, beginning as the battle starts.
Routine HeroAurora::RoutineAscend() {
  const float interval = skDataAscend->interval;
  const float duration = skDataAscend->duration;
  while (!CurrentMode().isEndMode) {
    ActiveAscend(true);
    co_await Seconds(duration);
    ActiveAscend(false);
    co_await Seconds(interval - duration);
  }
}

void HeroAurora::ActiveAscend(bool isOn) {
  if (isOn) {
    fxAscend->Play();
  } else {
    fxAscend->Stop();
  }
  // Must be set before ReloadStats, since LoadPermanentModifiers reads it to add or leave out the
  // resistance.
  isAscending = isOn;
  ReloadStats();
}

void HeroAurora::LoadPermanentModifiers() {
  BaseHeroRanged::LoadPermanentModifiers();
  if (isAscending) AddModifier(skDataAscend->GetAscendModifiers(skLevel_3));
}

void HeroAurora::OnAttackDone(const ProcessedAttackData& processed, float damageDealt) {
  BaseHeroRanged::OnAttackDone(processed, damageDealt);
  if (!isAscending || !processed.victim) return;
  const Ref<BaseUnit> victim = processed.victim;
  // Based on the damage dealt, not on the attack's raw value: 150 dealt at 0.4 splashes 60.
  const float splash = skDataAscend->splashDamage * damageDealt;
  for (const Ref<BaseUnit>& neighbour : victim->GetAllyInRange(kSplashRadius)) {
    if (neighbour->battleId == victim->battleId) continue;
    neighbour->TakeDamage({.attacker = this, .attackType = AttackType::Splash, .damage = splash});
  }
}

std::vector<StatModifier> SK_Aurora_3::GetAscendModifiers(int skillLevel) const {
  return {{StatModifierType::PhysicalResistance, GetValue(skillLevel)}};
}

std::string SK_Aurora_3::GetDescription(int skillLevel) const {
  return DescribeLevels(
      skillLevel,
      {{interval, Rate(GetValue(1)), duration, Rate(splashDamage)}, {Rate(GetValue(2))}, {Rate(GetValue(3))}});
}

}  // namespace qm
