/*
 * Drives Milenya's cyclone, boomerang and howl, and the pooled bullets of her basic attack that
 * leap between enemies. Casting picks an end point, and an animation event later launches the
 * cyclone or boomerang along a tween, with hit boxes calling back for the damage. The boomerang's
 * way home is steered in fixed steps instead, because she may move meanwhile. A bullet gets its
 * bounce settings from her at release and then runs its own chain of tweens until its bounces are
 * spent.
 */
#include "heroes/human_nature/HeroMilenya.h"

#include "battle/core/PoolingController.h"
#include "battle/core/SkillKit.h"
#include "battle/play/GameController.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Physics.h"

namespace qm {

namespace {

constexpr float kKnockDownSeconds = 1;
constexpr float kCycloneSecondsPerUnit = 0.1f;
constexpr float kBoomerangSecondsPerUnit = 0.15f;
/// How near the boomerang must come back to her to be caught, squared.
constexpr float kBoomerangCatchSqrDistance = 0.01f;
constexpr float kBounceSecondsPerUnit = 0.1f;
constexpr float kLeastBounceMultiply = 0.2f;
/// The bounce's search sees no more bodies than this.
constexpr int kBounceQueryBodies = 20;

}  // namespace

REGISTER(HeroMilenya)
REGISTER(BulletMilenya)
REGISTER(SK_Milenya_0)
REGISTER(SK_Milenya_1)
REGISTER(SK_Milenya_2)
REGISTER(SK_Milenya_3)

void HeroMilenya::InitSkills() {
  BaseHeroRanged::InitSkills();
  skillDataCyclone = SkillData<SK_Milenya_0>(0);
  hitBoxCyclone->Initialize(this, {this, &HeroMilenya::ApplyDamageCyclone});
  Detach(fxCyclone);
  skillDataBoomerang = SkillData<SK_Milenya_1>(1);
  hitBoxBoomerang->Initialize(this, {this, &HeroMilenya::ApplyDamageBoomerang});
  skillDataAttackBounces = SkillData<SK_Milenya_2>(2);
  // Levels count from 1 and the lists from 0, hence the minus one. Unlearned, maxBounces stays 0
  // and a shot ends at its first hit.
  if (skLevel_2 > 0) {
    maxBounces = skillDataAttackBounces->maxBounces.at(skLevel_2 - 1);
    rangeBounce = skillDataAttackBounces->rangeBounce;
    damageReducePerBounce = skillDataAttackBounces->damageReducePerBounce.at(skLevel_2 - 1);
  }
  skillDataHowl = SkillData<SK_Milenya_3>(3);
  OnEvent(eventCyclone, &HeroMilenya::Cyclone);
  OnEvent(eventBoomerang, &HeroMilenya::Boomerang);
  OnEvent(eventHowl, &HeroMilenya::Howl);
  // The cyclone's cast ends with the clip that LandCyclone plays, and the howl's with its own
  // clip. The boomerang is in neither call because Boomerang resets the action at the throw.
  EndSkillAfter(animCycloneBack);
  EndSkillAfter({3});
}

void HeroMilenya::HideAllFxAndItems() { hitBoxBoomerang->Hide(); }

void HeroMilenya::Die() {
  BaseHeroRanged::Die();
  // Also when an early campaign stage keeps her alive at 1 % hp.
  HideAllFxAndItems();
}

void HeroMilenya::OnFixedStep() {
  BaseHeroRanged::OnFixedStep();
  // The flag is set when the outward tween completes. During a pause the boomerang hangs where it
  // is.
  if (isBoomerangReturn && !isPause) ReturnBoomerang();
}

// The bouncing shots.

void HeroMilenya::ReleaseNormalAttack() {
  if (!target) return;
  auto* bullet = dynamic_cast<BulletMilenya*>(PoolingController::Instance().GetBullet(bulletPrefab));
  if (bullet) {
    const float multiply = skLevel_2 >= 1 ? skillDataAttackBounces->GetValue(skLevel_2) : 1;
    bullet->fxImpact = impactAttack;
    bullet->Active(*firePoint, this, target);
    bullet->SetAttackData(GetBasicAttackData(multiply));
    // A pooled bullet may still hold the settings of an earlier shot, so they are handed over at
    // each release.
    bullet->SetBounces(*this, maxBounces, rangeBounce, multiply, damageReducePerBounce);
  }
  BaseUnit::ReleaseNormalAttack();
}

void BulletMilenya::OnShow() {
  BaseBullet::OnShow();
  curBounces = 0;
  impacted = false;
  // The first hit of a bouncing shot switches this box off, so a reused bullet needs it back on.
  hitBox->SetEnabled(true);
}

void BulletMilenya::SetBounces(HeroMilenya& shooter, int bounces, float range, float multiply, float reducePerBounce) {
  hero = &shooter;
  maxBounces = bounces;
  rangeBounce = range;
  extraDamage = multiply;
  damageReducePerBounce = reducePerBounce;
}

void BulletMilenya::Move() {
  // After the hit the tweens move the bullet, and the normal flight would pull against them.
  if (!impacted) BaseBullet::Move();
}

void BulletMilenya::ProcessTrigger(BaseUnit& victim) {
  if (impacted) return;
  if (attackData) {
    victim.TakeAttack(*attackData, fxImpact);
    lastHitEnemy = &victim;
    impacted = true;
  }
  if (maxBounces < 1) return Deactive();
  // The bounces deal their damage when a tween completes. With the box still on, the bullet could
  // also trigger on whoever it flies past.
  hitBox->SetEnabled(false);
  Bounce();
}

void BulletMilenya::Bounce() {
  if (curBounces >= maxBounces) return Deactive();
  const UnitList candidates = GetEnemyInRangeBounce();
  if (candidates.empty()) return ReturnToHero();
  const Ref<BaseUnit> next = Random::Pick(candidates);
  // The chosen enemy may vanish during the flight. Then nothing is hit, no bounce is counted, and
  // the search starts again around the last enemy hit.
  TweenBounce(next->BodyCenter(), [this, next] {
    if (next) ApplyDamageBounce(*next);
    Bounce();
  });
}

UnitList BulletMilenya::GetEnemyInRangeBounce() const {
  UnitList candidates;
  if (!lastHitEnemy || !hero) return candidates;
  // Any enemy by team may be bounced to, also one that cannot be hurt now: that bounce is spent for nothing.
  const std::vector<Collider*> bodies = Physics::OverlapCircle(lastHitEnemy->BodyCenter(), rangeBounce);
  // The cap counts bodies before the filters, so allies use it up too. A unit with several bodies
  // is listed once, which keeps the random pick even. Leaving out the last victim makes the shot
  // switch between two enemies rather than strike one twice running.
  for (int index = 0; index < std::min(Count(bodies), kBounceQueryBodies); ++index) {
    BaseUnit* unit = UnitOfBody(*bodies[index]);
    if (unit && unit != lastHitEnemy && hero->IsEnemy(unit) && !Contains(candidates, Ref<BaseUnit>(unit)))
      candidates.push_back(unit);
  }
  return candidates;
}

void BulletMilenya::ReturnToHero() {
  if (!hero) return Deactive();
  TweenBounce(hero->BodyCenter(), [this] {
    // Reaching her costs a bounce as well. With 3 bounces and a lone enemy, the shot returns to
    // her (1), strikes the enemy again (2), comes back (3) and ends, so the bounces give just one
    // extra hit.
    if (++curBounces >= maxBounces || !lastHitEnemy || lastHitEnemy->isDead()) return Deactive();
    TweenBounce(lastHitEnemy->BodyCenter(), [this] {
      if (lastHitEnemy) ApplyDamageBounce(*lastHitEnemy);
      Bounce();
    });
  });
}

void BulletMilenya::TweenBounce(Vec2 endPoint, std::function<void()> callback) {
  Extensions::FaceUpAxisToPoint(GetNode(), endPoint);
  // Time grows with distance, so the speed is steady: 2 units take 0.2 seconds. The end point is
  // fixed at the start, and a victim who steps aside is still hit when the tween completes.
  Tween::Move(GetNode(), endPoint, Distance(Position(), endPoint) * kBounceSecondsPerUnit)
      .OnComplete(this, std::move(callback));
}

void BulletMilenya::ApplyDamageBounce(BaseUnit& bounceEnemy) {
  // Counting first makes even the first bounce weaker. From a multiplier of 1 with 0.3 lost per
  // bounce, the hits are 0.7, 0.4 and then 0.2, since 0.1 is below the floor.
  ++curBounces;
  const float multiply =
      std::max(extraDamage - static_cast<float>(curBounces) * damageReducePerBounce, kLeastBounceMultiply);
  bounceEnemy.TakeAttack({.attacker = hero.Get(),
                          .attackType = AttackType::BasicAttack,
                          .damageType = DamageType::Physical,
                          .damageMultiply = multiply,
                          .critType = CritType::NonCrit},
                         impactBounce);
  lastHitEnemy = &bounceEnemy;
}

std::string SK_Milenya_2::GetDescription(int skillLevel) const {
  // The rows for all levels are built before one is chosen, so the lists must be long enough
  // whatever the level; otherwise the text stays empty.
  if (!HasIndex(maxBounces, 2) || !HasIndex(damageReducePerBounce, 1)) return {};
  return DescribeLevels(skillLevel, {{Rate(GetValue(1)), maxBounces[0], Rate(damageReducePerBounce[0])},
                                     {Rate(GetValue(2)), Rate(damageReducePerBounce[1])},
                                     {Rate(GetValue(3)), maxBounces[2]}});
}

// The cyclone.

void HeroMilenya::UseSkill_0() {
  BaseHeroRanged::UseSkill_0();
  if (isDraggedCast()) {
    skillPoint = DragPoint(0);
  } else if (!isClickedCast()) {
    const UnitList inRange = GetEnemyInRange(BodyCenter(), skRange_0);
    // The base call has already begun the skill, so having nobody to aim at must end the action
    // here.
    if (inRange.empty()) return ResetAction(true);
    const BaseUnit* weakest = LowestHp(inRange);
    cycloneTargetBattleId = weakest->battleId;
    // The cyclone flies its full range through the weakest enemy, not just up to it. From (0, 0)
    // with range 5 and the enemy at (2, 0), it ends at (5, 0) and can hit others behind.
    skillPoint = BodyCenter() + Normalized(weakest->BodyCenter() - BodyCenter()) * skRange_0;
  }
  Face(skillPoint);
  fxCycloneCharge->Play();
}

void HeroMilenya::Cyclone() {
  // Her health display and collider stay off during the flight; LandCyclone turns them on again.
  ActiveHpAndCollider(false);
  fxCyclone->GetNode().SetPosition(BodyCenter());
  // The effect has to be in place first, because the facing is worked out from its own position.
  Extensions::FaceRightAxisToPoint(fxCyclone->GetNode(), skillPoint);
  fxCyclone->Play();
  hitBoxCyclone->Active();
  Tween::Move(fxCyclone, skillPoint, Distance(skillPoint, BodyCenter()) * kCycloneSecondsPerUnit)
      .SetEase(easeCyclone)
      .OnComplete(this, [this] { LandCyclone(); });
  ShakeCamera(CameraShakeType::Medium);
  PlaySfx(sfxCyclone);
}

void HeroMilenya::LandCyclone() {
  fxCyclone->Stop();
  hitBoxCyclone->Deactive();
  // The cyclone flies on after her death, but only a living Milenya comes back out of it.
  if (isDead()) return;
  ActiveHpAndCollider(true);
  animationController->PlayAnim(animCycloneBack);
}

void HeroMilenya::ApplyDamageCyclone(BaseUnit& opp) {
  // The enemy picked by an automatic cast takes the skill's main value, the others the path value
  // for the level.
  const float multiply = opp.battleId == cycloneTargetBattleId ? skillDataCyclone->GetValue(skLevel_0)
                                                               : skillDataCyclone->damageOnPath.at(skLevel_0 - 1);
  AttackData attack = SkillHit(multiply);
  attack.controls = skillDataCyclone->GetCCs(skLevel_0, this);
  opp.TakeAttack(attack, impactAttack);
}

CrowdControls SK_Milenya_0::GetCCs(int skillLevel, BaseUnit* unit) const {
  if (skillLevel <= 0) return {};
  return {{.attacker = unit, .type = CrowdControlType::KnockDown, .duration = kKnockDownSeconds}};
}

std::string SK_Milenya_0::GetDescription(int skillLevel) const {
  if (!HasIndex(damageOnPath, 2)) return {};
  return DescribeLevels(skillLevel,
                        {{Rate(GetValue(1)), Rate(damageOnPath[0])}, {Rate(GetValue(2))}, {Rate(damageOnPath[2])}});
}

// The boomerang.

void HeroMilenya::UseSkill_1() {
  BaseHeroRanged::UseSkill_1();
  if (isDraggedCast()) {
    boomerangEndPoint = DragPoint(1);
  } else if (!isClickedCast()) {
    if (!target) return ResetAction(true);
    // As with the cyclone, the end point lies at full range in the target's direction, even if the
    // target is nearer.
    boomerangEndPoint = BodyCenter() + Normalized(target->BodyCenter() - BodyCenter()) * skRange_1;
  }
  Face(boomerangEndPoint);
}

void HeroMilenya::Boomerang() {
  // Cleared before the throw: if the boomerang was still on its way back, OnFixedStep would
  // otherwise go on pulling it home against the new tween.
  isBoomerangReturn = false;
  hitBoxBoomerang->Active(BodyCenter());
  Node& boomerang = hitBoxBoomerang->GetNode();
  Tween::Move(boomerang, boomerangEndPoint,
              Distance(boomerang.Position(), boomerangEndPoint) * kBoomerangSecondsPerUnit)
      .SetEase(easeBoomerang)
      .OnComplete(this, [this] { isBoomerangReturn = true; });
  // She is free to act while the boomerang flies.
  ResetAction(true);
  PlaySfx(sfxBoomerangCast);
  Extensions::CheckActive(*audioBoomerangLoop);
}

void HeroMilenya::ReturnBoomerang() {
  Node& boomerang = hitBoxBoomerang->GetNode();
  const Vec2 home = BodyCenter();
  if (SqrDistance(home, boomerang.Position()) <= kBoomerangCatchSqrDistance) {
    isBoomerangReturn = false;
    return hitBoxBoomerang->Hide();
  }
  const Vec2 toHome = home - boomerang.Position();
  const float step = speedReturn * Time::FixedDelta();
  // The last step is cut short to land on her instead of overshooting, which could swing it back
  // and forth. At speed 4 and a fixed step of 0.02 seconds it covers 0.08 units; from within that
  // distance it lands on her, and the next call catches it.
  boomerang.SetPosition(Length(toHome) <= step ? home : boomerang.Position() + Normalized(toHome) * step);
}

void HeroMilenya::ApplyDamageBoomerang(BaseUnit& opp) {
  const float damage = opp.TakeAttack(SkillAttack(1), impactAttack);
  // Energy needs a hit that did damage, in a dual mode, on the way back. Outward hits only hurt.
  if (damage <= 0 || !CurrentMode().isDualMode() || !isBoomerangReturn) return;
  const int energyGain = skillDataBoomerang->energyGain.at(skLevel_1 - 1);
  if (energyGain > 0) AdjustEnergy(energyGain, true);
}

std::string SK_Milenya_1::GetDescription(int skillLevel) const {
  if (!HasIndex(energyGain, 2)) return {};
  return DescribeLevels(skillLevel, {{Rate(GetValue(1))}, {Rate(GetValue(2))}, {energyGain[2]}, {Rate(GetValue(4))}});
}

// The howl.

void HeroMilenya::Howl() {
  fxHowl->Play();
  for (const Ref<BaseUnit>& ally : GetAliveAllies(false)) {
    if (!ally) continue;
    ally->buffController->TakeBuffs(skillDataHowl->GetHowlBuffs(this, *ally, skLevel_3));
    Node& aura = GetHowlAura();
    // Hidden while it changes parent and position, so it appears only once it sits on the ally.
    // Showing it also marks it as taken, and GetHowlAura then gives the next ally a different one.
    aura.Hide();
    aura.SetParent(&ally->GetNode(), Node::Keep::LocalPose);
    aura.SetLocalPosition({0, 0});
    aura.Show();
  }
  GameController::Instance().Delay(skillDataHowl->duration, Callback<>(this, [this] { EndHowlAuras(); }));
  PlaySfx(sfxHowl);
}

Node& HeroMilenya::GetHowlAura() {
  // Reuses a hidden aura before making a new one, so the list grows only when more are needed at
  // once.
  for (const Ref<Node>& aura : howlAuras) {
    if (aura && !aura->IsActiveSelf()) return *aura;
  }
  Node& aura = prefabHowlAura.InstantiateHidden(GetNode().Parent());
  howlAuras.push_back(&aura);
  return aura;
}

void HeroMilenya::EndHowlAuras() {
  for (const Ref<Node>& aura : howlAuras) {
    if (!aura || !aura->IsActiveSelf()) continue;
    aura->Hide();
    // Back under her own parent, the hidden aura no longer hangs on an ally's node and can serve a
    // later howl.
    aura->SetParent(GetNode().Parent());
  }
}

StatAdjustments SK_Milenya_3::GetHowlBuffs(BaseUnit* caster, const BaseUnit& receiver, int skillLevel) const {
  if (skillLevel <= 0) return {};
  StatAdjustments buffs{{caster, {StatModifierType::AttackSpeed, GetValue(skillLevel)}, duration},
                        {caster, {StatModifierType::MoveSpeed, buffMoveSpeed.at(skillLevel - 1)}, duration}};
  // Nature allies and the rest read separate leech lists. A zero entry adds no modifier, so a
  // level can grant leech to one group and only the two speeds to the other.
  const auto& leech = receiver.faction == FactionType::Nature ? buffLeechNature : buffLeechOthers;
  if (leech.at(skillLevel - 1) > 0)
    buffs.push_back({caster, {StatModifierType::LeechAll, leech.at(skillLevel - 1)}, duration});
  return buffs;
}

std::string SK_Milenya_3::GetDescription(int skillLevel) const {
  if (!HasIndex(buffMoveSpeed, 0) || !HasIndex(buffLeechNature, 1) || !HasIndex(buffLeechOthers, 2)) return {};
  return DescribeLevels(
      skillLevel,
      {{Rate(GetValue(1)), Rate(buffMoveSpeed[0]), duration}, {Rate(buffLeechNature[1])}, {Rate(buffLeechOthers[2])}});
}

}  // namespace qm
