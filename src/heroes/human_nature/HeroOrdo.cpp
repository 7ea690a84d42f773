/*
 * Runs a ranged hero with two active skills and a passive that changes his basic attack. A cast
 * only picks the enemy or the landing point; the damage follows when the animation event fires, so
 * enemy and targetPosShrapnel carry the choice from one step to the other. The shrapnel then goes
 * on in its own routine, piece by piece, after the event that began it. A kill with the aimed shot
 * pays back energy or cooldown, depending on the game mode.
 */
#include "heroes/human_nature/HeroOrdo.h"

#include "battle/core/PoolingController.h"
#include "battle/core/SkillKit.h"
#include "battle/core/map/CameraController.h"
#include "battle/core/projectiles/BaseBullet.h"
#include "battle/play/GameController.h"

namespace qm {

namespace {

constexpr float kCrowdRadius = 1.5f;
constexpr int kCertainCritFromLevel = 3;
constexpr int kKillRewardFromLevel = 2;
/// Where a piece of shrapnel sets off: so far ahead of him and above the top of the view.
constexpr Vec2 kShrapnelStart{1, 4};
constexpr float kShrapnelFallSeconds = 0.2f;
/// The landing area stays open so long after the last piece sets off.
constexpr float kShrapnelLingerSeconds = 2;

}  // namespace

REGISTER(HeroOrdo)
REGISTER(SK_Ordo_0)
REGISTER(SK_Ordo_1)
REGISTER(SK_Ordo_2)

void HeroOrdo::InitSkills() {
  BaseHeroRanged::InitSkills();
  skDataHit = SkillData<SK_Ordo_0>(0);
  skDataShrapnel = SkillData<SK_Ordo_1>(1);
  skDataPassive = SkillData<SK_Ordo_2>(2);
  // Read once for the level he starts with. At level 0 it stays 0, which RewardKill takes as no
  // reduction.
  if (skLevel_0 > 0) reduceHitCooldown = BaseSkillData::AtLevel(skDataHit->cooldownReduceHit, skLevel_0);
  hitBoxShrapnel->Initialize(this);

  OnEvent(eventHit, &HeroOrdo::ApplyDamageHit);
  OnEvent(eventShrapnel, [this] { Start(ApplyDamageShrapnel()); });
  EndSkillAfter({0, 1});
}

// The aimed shot.

void HeroOrdo::UseSkill_0() {
  BaseHeroRanged::UseSkill_0();
  PlaySfx(sfxTarget);
  UnitList enemies = GetAliveEnemies();
  if (enemies.empty()) return;
  // Goes by hp itself, not by its share: an enemy with 50 of 100 hp is picked before one with 60
  // of 1000.
  SortBy(enemies, [](const BaseUnit* unit) { return unit->hp; });
  enemy = enemies.front();
  // The marker rides on its enemy, who may leave the field for good; then it is gone too.
  if (!fxTarget) return;
  fxTarget->GetNode().SetParent(&enemy->GetNode());
  fxTarget->GetNode().SetLocalPosition({0, 0});
  fxTarget->Play();
}

void HeroOrdo::ApplyDamageHit() {
  fxMuzzle_0->Play();
  if (!enemy || skLevel_0 < 1) return;
  PlaySfx(sfxHit);
  // Judged on the hp before this shot. With the default 0.25, an enemy at 20% is sure to take a
  // critical hit, while one at exactly 25% is not.
  const bool isCertain = skLevel_0 >= kCertainCritFromLevel && enemy->hpPercent() < skDataHit->hpPercentTakenCrit;
  enemy->TakeAttack(SkillHit(SkillValue(0)).WithCrit(isCertain ? CritType::AlwaysCrit : CritType::Critable), impactHit);
  if (fxTarget) {
    fxTarget->Stop();
    fxTarget->Hide();
  }
  // Asked after the attack, so that a kill by this very shot counts.
  if (skLevel_0 >= kKillRewardFromLevel && enemy->isDead()) RewardKill();
}

void HeroOrdo::RewardKill() {
  if (CurrentMode().isDualMode()) {
    // Rewards begin at level 2, which reads entry 1. The list needs an entry for his level, or
    // at() throws.
    AdjustEnergy(skDataHit->energyBuff.at(skLevel_0 - 1), /*showText=*/true);
    ReloadStats();
  } else if (reduceHitCooldown > 0 && !skillControllers.at(0)->IsCooldownDone()) {
    skillControllers.at(0)->ReduceCooldown(reduceHitCooldown);
  }
}

std::string SK_Ordo_0::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{Rate(GetValue(1))},
                                     {Rate(GetValue(2)), AtLevel(cooldownReduceHit, 2), energyBuff.at(1)},
                                     {Rate(GetValue(3)), Rate(hpPercentTakenCrit)}});
}

// The shrapnel.

void HeroOrdo::UseSkill_1() {
  BaseHeroRanged::UseSkill_1();
  falledBullet = 0;
  // Starts from the last landing point, which an automatic cast replaces with the most crowded
  // enemy, or with no point if there is none or it is not time.
  std::optional<Vec2> point = targetPosShrapnel;
  if (useSkillActionType == SkillActionType::Auto) {
    const BaseUnit* crowded = GetMostCrowdedEnemy(skRange_1, kCrowdRadius);
    point = crowded && IsTimeAutoSkill_1() ? std::optional(crowded->Position()) : std::nullopt;
  }
  if (!AimSkill(1, point)) return;
  // Stored only once the aim is accepted, so a refused cast leaves the old point in place.
  targetPosShrapnel = skillPoint;
}

Routine HeroOrdo::ApplyDamageShrapnel() {
  fxMuzzle_1->Play();
  PlaySfx(sfxShrapnel);
  hitBoxShrapnel->Active(targetPosShrapnel);
  // Counts pieces, not time: a pause or an empty pool delays the barrage but does not shorten it.
  // Three pieces at an interval of 0.5 set off at about 0.5, 1 and 1.5 seconds, and the area
  // closes near 3.5.
  while (falledBullet < skDataShrapnel->numShrapne) {
    co_await Seconds(skDataShrapnel->interval);
    if (!isPause) LaunchShrapnel();
  }
  // The last piece still has to fall for 0.2 seconds, and its damage needs the area open when it
  // lands.
  GameController::Instance().Delay(kShrapnelLingerSeconds, Callback<>(this, [this] { hitBoxShrapnel->Deactive(); }));
}

void HeroOrdo::LaunchShrapnel() {
  const Ref<TrailBullet> piece = PoolingController::Instance().GetTrailBullet(shrapnelBullet);
  if (!piece) return;
  // Counted only when the pool gave a piece, so the loop tries again after a miss.
  ++falledBullet;
  Node& node = piece->GetNode();
  const float side = isFacingRight() ? 1 : -1;
  node.SetPosition(CameraController::Instance().top->Position() + Vec2(kShrapnelStart.x * side, kShrapnelStart.y));
  // Has to follow SetPosition, since the angle depends on where the piece starts.
  Extensions::FaceRightAxisToPoint(node, targetPosShrapnel);
  piece->Active();
  Tween::Move(node, targetPosShrapnel, kShrapnelFallSeconds).OnComplete(this, [this, piece] {
    // Each landing strikes the whole area, so an enemy who stays inside can be hit by every piece.
    // The effect takes the piece's position before the piece is put away.
    hitBoxShrapnel->ApplyDamage(SkillAttack(1));
    FxController::Instance().SpawnFx(fxShrapnel, piece->Position());
    piece->Deactive();
  });
}

StatAdjustments SK_Ordo_1::GetDebuffs(int skillLevel, BaseUnit* unit) const {
  const float slow = skillLevel > 0 ? AtLevel(reduceMoveSpeed, skillLevel) : 0;
  if (slow <= 0) return {};
  return {{unit, {StatModifierType::MoveSpeed, -slow}, duration}};
}

std::string SK_Ordo_1::GetDescription(int skillLevel) const {
  const std::string damage = Rate(GetValue(skillLevel));
  return DescribeLevels(skillLevel, {{numShrapne, damage}, {damage}, {Rate(AtLevel(reduceMoveSpeed, 3))}, {damage}});
}

// The heavy rounds.

AttackData HeroOrdo::GetBasicAttackData(float) {
  // The caller's multiplier is ignored. A passive value of 0.2 makes it 1.2, and without the
  // passive it is 1.
  const float multiply = skLevel_2 >= 1 ? 1 + SkillValue(2) : 1;
  AttackData hit = BaseHeroRanged::GetBasicAttackData(multiply);
  hit.damageType = DamageType::Physical;
  // Replaces the controls that the base attack came with. The data pointer is null until
  // InitSkills has run, and then there are none.
  hit.controls = skDataPassive ? skDataPassive->GetCCs(skLevel_2, this) : CrowdControls{};
  return hit;
}

void HeroOrdo::ReleaseNormalAttack() {
  BaseHeroRanged::ReleaseNormalAttack();
  fxBasicAtkMuzzle->Play();
}

CrowdControls SK_Ordo_2::GetCCs(int skillLevel, BaseUnit* unit) const {
  const float rate = skillLevel > 0 ? AtLevel(rateCC, skillLevel) : 0;
  if (rate <= 0) return {};
  return {{.attacker = unit, .type = CrowdControlType::Stun, .duration = duration, .rate = rate}};
}

std::string SK_Ordo_2::GetDescription(int skillLevel) const {
  return DescribeLevels(skillLevel, {{Rate(GetValue(1))}, {Rate(AtLevel(rateCC, 2)), duration}});
}

}  // namespace qm
