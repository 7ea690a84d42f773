/*
 * Drives an ice caster's skills and the marker that shows chill on an enemy. The storm and the
 * spike fix a target point when cast, and a named event later starts the routine or deals the
 * damage there; the breath aims at the current target as a shard is launched. Finished hits come
 * back through OnAttackDone, which slows the victim and adds a chill stack until a full count
 * freezes it. Counts and markers live in two maps keyed by battle id, and a marker whose time runs
 * out calls back into the hero to be removed.
 */
#include "heroes/human_nature/HeroRaine.h"

#include "battle/core/PoolingController.h"
#include "battle/core/SkillKit.h"
#include "battle/core/map/CameraController.h"
#include "battle/core/presentation/HealthBar.h"
#include "battle/core/projectiles/BaseBullet.h"
#include "battle/core/unit/BaseBoss.h"
#include "battle/play/GameController.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Time.h"

namespace qm {

namespace {

constexpr float kCrowdRadius = 1.5f;
/// Where the icebergs come from: so far above the top of the view, and so far off it the way she faces.
constexpr float kIcebergRise = 5;
constexpr float kIcebergAhead = 5;
constexpr float kIcebergFallSeconds = 0.5f;
// Longer than the 0.5 seconds of a fall, because the last iceberg is still in the air when the
// loop in Storm ends and needs the hit box for its damage.
constexpr float kStormLingerSeconds = 2;
constexpr float kShardSpread = 1.3f;
constexpr float kShardRise = 1.5f;
constexpr float kShardFlightSeconds = 0.2f;

}  // namespace

REGISTER(HeroRaine)
REGISTER(RaineStack)
REGISTER(SK_Raine_0)
REGISTER(SK_Raine_1)
REGISTER(SK_Raine_2)
REGISTER(SK_Raine_3)

void HeroRaine::InitSkills() {
  BaseHeroRanged::InitSkills();
  skDataStorm = SkillData<SK_Raine_0>(0);
  hitBoxIce->Initialize(this);
  Detach(fxIceFalling);
  skDataSpike = SkillData<SK_Raine_1>(1);
  hitBoxSpike->Initialize(this);
  Detach(fxSpike);
  skDataFrostBite = SkillData<SK_Raine_2>(2);
  skDataIceBreath = SkillData<SK_Raine_3>(3);

  // The storm and the breath spread over many frames, so their events start routines, while the
  // spike strikes in one call.
  OnEvent(eventStorm, [this] { Start(Storm()); });
  OnEvent(eventSpike, &HeroRaine::ApplyDamageSpike);
  OnEvent(eventIceBreath, [this] { Start(IceBreath()); });
  EndSkillAfter({0, 1, 3});
}

void HeroRaine::Die() {
  BaseHeroRanged::Die();
  RemoveAllStacks();
}

// The storm, and the warmth of her Nature friends at the start of a battle.

void HeroRaine::OnBeginBattle() {
  BaseHeroRanged::OnBeginBattle();
  const BaseMode& mode = CurrentMode();
  if (!mode.isDualMode() && !mode.isCampaignMode()) return;
  // In other modes the count stays 0, which also leaves GetEnergyRegenPerSecond without its bonus.
  numberHeroNatures =
      CountIf(Without(GetAllies(), this), [](const BaseUnit* ally) { return ally->faction == FactionType::Nature; });
  if (!mode.isCampaignMode() || mode.battleTimer >= skDataStorm->countDown) return;
  StatAdjustments buffs = skDataStorm->GetBuffs(skLevel_0, this);
  // GetBuffs gives the share for one ally, so it is scaled here: 0.05 with three Nature allies
  // becomes 0.15.
  for (StatAdjustmentData& buff : buffs) buff.modifier.value *= static_cast<float>(numberHeroNatures);
  buffController->TakeBuffs(buffs);
}

// With 10 energy per ally, two Nature allies add 20 a second until the countdown is over. The data
// pointer is null until InitSkills has set it, and until then the base rate stands alone.
float HeroRaine::GetEnergyRegenPerSecond() const {
  const float regen = BaseHeroRanged::GetEnergyRegenPerSecond();
  if (!skDataStorm || CurrentMode().battleTimer > skDataStorm->countDown) return regen;
  return regen + skDataStorm->energyTakenPerSecond * static_cast<float>(numberHeroNatures);
}

// A dragged cast takes the drag point and a clicked one keeps the point already stored. Any other
// cast looks for a crowd, and is cancelled if there is none or the auto condition fails.
void HeroRaine::UseSkill_0() {
  BaseHeroRanged::UseSkill_0();
  PlaySfx(sfxCallIce);
  if (skLevel_0 > 1 && skLevel_3 > 0) skillControllers.at(3)->ResetCooldown();
  // Storm counts up from here, so a count left by the last cast would cut the new storm short.
  falledIceberg = 0;
  if (isDraggedCast()) {
    targetPosStorm = DragPoint(0);
  } else if (!isClickedCast()) {
    const BaseUnit* crowd = GetMostCrowdedEnemy(skRange_0, kCrowdRadius);
    if (!crowd || !IsTimeAutoSkill_0()) return ResetAction(true);
    targetPosStorm = crowd->Position();
  }
  Face(targetPosStorm);
}

Routine HeroRaine::Storm() {
  hitBoxIce->Active(targetPosStorm);
  // Level 1 reads entry 0; at() throws for level 0 or for a list that is too short.
  const int icebergs = skDataStorm->icebergs.at(skLevel_0 - 1);
  while (falledIceberg < icebergs) {
    co_await Seconds(skDataStorm->interval);
    // A paused witch calls nothing down, and the iceberg waits for a later round.
    if (!isPause) LaunchIceberg();
  }
  GameController::Instance().Delay(kStormLingerSeconds, Callback<>(this, [this] { hitBoxIce->Deactive(); }));
}

void HeroRaine::LaunchIceberg() {
  const Ref<TrailBullet> iceberg = PoolingController::Instance().GetTrailBullet(iceBullet);
  // Counted before the null check, so that Storm still comes to an end when the pool hands out
  // nothing.
  ++falledIceberg;
  if (!iceberg) return;
  Node& node = iceberg->GetNode();
  // A pooled projectile may still carry a tween from an earlier flight, which would pull against
  // the new one.
  Tween::Kill(node);
  const Vec2 top = CameraController::Instance().top->Position();
  // With the top of the view at (0, 6), it starts from (5, 11) when she faces right and from (-5,
  // 11) when she faces left.
  node.SetPosition(top + Vec2(isFacingRight() ? kIcebergAhead : -kIcebergAhead, kIcebergRise));
  Extensions::FaceRightAxisToPoint(node, targetPosStorm);
  iceberg->Active();
  Tween::Move(node, targetPosStorm, kIcebergFallSeconds).OnComplete(this, [this, iceberg] {
    ShakeCamera(CameraShakeType::Medium);
    hitBoxIce->ApplyDamage(SkillHit(skDataStorm->GetValue(skLevel_0), DamageType::Magical));
    PlaySfx(sfxIceFalling);
    fxIceFalling->PlayAt(targetPosStorm);
    if (iceberg) iceberg->Deactive();
  });
}

StatAdjustments SK_Raine_0::GetBuffs(int skillLevel, BaseUnit* unit) const {
  if (skillLevel <= 0) return {};
  return {{unit, {StatModifierType::SkillCooldownReduction, coolDownPercentReduce}, static_cast<float>(countDown)}};
}

std::string SK_Raine_0::GetDescription(int skillLevel) const {
  // The three entries are read unchecked below, so a shorter list gives an empty text instead of a
  // read past its end.
  if (!HasIndex(icebergs, 2)) return {};
  return DescribeLevels(skillLevel,
                        {{icebergs[0], Rate(GetValue(1)), countDown, Rate(coolDownPercentReduce), energyTakenPerSecond},
                         {icebergs[1]},
                         {icebergs[2]}});
}

// The ice spike.

void HeroRaine::UseSkill_1() {
  BaseHeroRanged::UseSkill_1();
  if (isDraggedCast()) {
    targetPosSpike = Position() + skillDirection * skRange_1;
  } else if (!isClickedCast()) {
    // The arena picks a random enemy in range and does not ask for the auto condition; the other
    // modes aim at the densest group.
    if (CurrentMode().isArenaMode()) {
      const UnitList inRange = GetEnemyInRange(skRange_1);
      if (inRange.empty()) return ResetAction(true);
      targetPosSpike = Random::Pick(inRange)->Position();
    } else {
      const BaseUnit* crowd = GetMostCrowdedEnemy(skRange_1, kCrowdRadius);
      if (!crowd || !IsTimeAutoSkill_1()) return ResetAction(true);
      targetPosSpike = crowd->Position();
    }
  }
  hitBoxSpike->Active(targetPosSpike);
  Face(targetPosSpike);
}

void HeroRaine::ApplyDamageSpike() {
  fxSpike->PlayAt(targetPosSpike);
  PlaySfx(sfxSpike);
  // The main value needs at least two enemies in the box. The count is taken before the box is
  // closed below.
  const float multiply = Count(hitBoxSpike->nearbyEnemies) >= 2 ? skDataSpike->GetValue(skLevel_1)
                                                                : skDataSpike->singleDamage.at(skLevel_1 - 1);
  hitBoxSpike->ApplyDamage(SkillHit(multiply, DamageType::Magical));
  hitBoxSpike->Deactive();
}

std::string SK_Raine_1::GetDescription(int skillLevel) const {
  if (!HasIndex(singleDamage, skillLevel - 1)) return {};
  return Describe(skillLevel, {Rate(GetValue(skillLevel)), Rate(singleDamage[skillLevel - 1])});
}

// The chill.

void HeroRaine::OnAttackDone(const ProcessedAttackData& processed, float damageDealt) {
  BaseHeroRanged::OnAttackDone(processed, damageDealt);
  if (processed.attackType != AttackType::BasicAttack && processed.attackType != AttackType::Skill) return;
  if (!processed.victim) return;
  processed.victim->debuffController->TakeDebuffs(skDataFrostBite->GetDebuffs(skLevel_2, this));
  // The slow above is given even while a freeze is running; only the stacking is held back.
  if (!isFreeze && processed.victim) AddStack(*processed.victim);
}

void HeroRaine::AddStack(BaseUnit& opp) {
  if (skLevel_2 < 1 || opp.isDead()) return;
  const int id = opp.battleId;
  RaineStack* marker = nullptr;
  // contains() is asked first, because operator[] would add an empty entry for an enemy that has
  // no marker yet.
  if (stackedEnemies.contains(id) && fxStacks.contains(id) && fxStacks[id]) marker = fxStacks[id].Get();
  if (!marker) {
    marker = &GetMarkFromPool();
    if (opp.hpBar || dynamic_cast<BaseBoss*>(&opp)) {
      marker->GetNode().SetParent(&opp.GetNode());
      marker->GetNode().SetPosition(opp.hpBar ? opp.hpBar->Position() : opp.Position());
    }
  }
  // A new id starts at 0. With a maximum of 4, successive hits give 1, 2, 3 and 4, and the fourth
  // goes on to the freeze.
  const int count = std::min(stackedEnemies[id] + 1, skDataFrostBite->maxStackChills);
  stackedEnemies[id] = count;
  fxStacks[id] = marker;
  marker->SetStack(opp, count);
  if (count < skDataFrostBite->maxStackChills) return;
  // From here until the delay in ActiveStackFreeze has passed, OnAttackDone adds no stack to any
  // enemy.
  isFreeze = true;
  ActiveStackFreeze(opp);
  marker->Deactive();
}

void HeroRaine::ActiveStackFreeze(BaseUnit& unit) {
  RemoveAllStacks();
  unit.crowdController->TakeCC(skDataFrostBite->GetCCs(skLevel_2, this));
  PlaySfx(sfxFreeze);
  GameController::Instance().Delay(skDataFrostBite->timeFreeze.at(skLevel_2 - 1),
                                   Callback<>(this, [this] { isFreeze = false; }));
  // Drops the frozen enemy's count as well, so its next chill begins at 1.
  RemoveStack(unit.battleId);
}

// A hidden marker counts as free. A new one is made only when none is free, and it needs Init just
// once, since its owner and duration stay the same on reuse.
RaineStack& HeroRaine::GetMarkFromPool() {
  for (RaineStack* marker : poolStacks) {
    if (marker && !marker->IsActiveSelf()) return *marker;
  }
  auto& marker = stackPrefab.InstantiateHidden<RaineStack>(GetNode().Parent());
  marker.Init(*this, skDataFrostBite->interval);
  poolStacks.push_back(&marker);
  return marker;
}

void HeroRaine::RemoveStack(int oppBattleId) {
  stackedEnemies.erase(oppBattleId);
  const auto found = fxStacks.find(oppBattleId);
  if (found == fxStacks.end()) return;
  if (found->second) found->second->Deactive();
  fxStacks.erase(found);
}

void HeroRaine::RemoveAllStacks() {
  // The map is swapped for an empty one first, so fxStacks holds no entry while the markers are
  // being hidden.
  for (auto& [id, marker] : std::exchange(fxStacks, {})) {
    if (marker) marker->Deactive();
  }
}

StatAdjustments SK_Raine_2::GetDebuffs(int skillLevel, BaseUnit* unit) const {
  if (skillLevel <= 0) return {};
  StatAdjustments debuffs{{unit, {StatModifierType::AttackSpeed, GetValue(skillLevel)}, duration}};
  if (skillLevel >= 3) {
    // The share is negated so that it lowers the rate: 0.2 becomes -0.2.
    debuffs.push_back({unit, {StatModifierType::RegenEnergyRate, -AtLevel(energyRegenReduce, skillLevel)}, interval});
  }
  return debuffs;
}

CrowdControls SK_Raine_2::GetCCs(int skillLevel, BaseUnit* unit) const {
  if (skillLevel <= 0) return {};
  return {{.attacker = unit, .type = CrowdControlType::Freeze, .duration = AtLevel(timeFreeze, skillLevel)}};
}

std::string SK_Raine_2::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{Rate(GetValue(1)), duration, maxStackChills, AtLevel(timeFreeze, 1)},
                                     {Rate(GetValue(2))},
                                     {Rate(AtLevel(energyRegenReduce, 3))}});
}

void RaineStack::Init(HeroRaine& owner, float seconds) {
  hero = &owner;
  duration = seconds;
}

void RaineStack::SetStack(BaseUnit& unit, int count) {
  stackedUnit = &unit;
  // Capped at the number of icons: 3 stacks on 4 icons light indexes 0 to 2 and leave 3 dark. The
  // timer starts afresh with every call, so a new hit prolongs the stacks.
  stacks = std::min(count, Count(stackIcons));
  timer = duration;
  for (int index = 0; index < Count(stackIcons); ++index) stackIcons[index]->picture = index < stacks ? icOn : icOff;
  Show();
}

void RaineStack::Deactive() {
  // Takes the marker off the enemy's node and puts it back beside the hero, ready for reuse.
  GetNode().SetParent(hero ? hero->GetNode().Parent() : nullptr);
  Hide();
}

void RaineStack::OnFrame() {
  if (!hero || hero->isPause || timer <= 0) return;
  timer -= Time::Delta();
  if (timer > 0) return;
  // RemoveStack erases the count and calls Deactive on this marker. Once the enemy is gone there
  // is no id to look up, so the marker just hides itself.
  if (stackedUnit) {
    hero->RemoveStack(stackedUnit->battleId);
  } else {
    Deactive();
  }
}

// The ice breath.

void HeroRaine::UseSkill_3() {
  BaseHeroRanged::UseSkill_3();
  numberIce = 0;
}

Routine HeroRaine::IceBreath() {
  while (numberIce < skDataIceBreath->maxIce) {
    co_await Seconds(skDataIceBreath->interval);
    if (!isPause) LaunchIceShard();
  }
}

void HeroRaine::LaunchIceShard() {
  const Ref<TrailBullet> shard = PoolingController::Instance().GetTrailBullet(iceBreath);
  ++numberIce;
  if (!shard) return;
  Node& node = shard->GetNode();
  Tween::Kill(node);
  node.SetPosition(BodyCenter() + Vec2(Random::Range(-kShardSpread, kShardSpread), kShardRise));
  // Without a target the shard is spent for nothing.
  if (!target) return;
  // End point and victim are both fixed at launch. A later change of target does not redirect the
  // shard, and an enemy that walks away still takes the hit, since no hit box is asked.
  const Vec2 end = target->BodyCenter();
  const Ref<BaseUnit> victim = target;
  Extensions::FaceRightAxisToPoint(node, end);
  shard->Active();
  GameController::Instance().Delay(
      skDataIceBreath->duration, Callback<>(this, [this, shard, end, victim] {
        if (!shard) return;
        Tween::Move(shard->GetNode(), end, kShardFlightSeconds).OnComplete(this, [this, shard, victim] {
          if (victim) {
            victim->TakeAttack(SkillHit(skDataIceBreath->GetValue(skLevel_3), DamageType::Magical), fxImpactIce);
          }
          if (shard) shard->Deactive();
          PlaySfx(sfxIce);
        });
      }));
}

std::string SK_Raine_3::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{maxIce, Rate(GetValue(1))}, {Rate(GetValue(2))}, {Rate(GetValue(3))}});
}

}  // namespace qm
