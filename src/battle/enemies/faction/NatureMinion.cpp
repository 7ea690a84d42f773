/*
 * Holds the shared skill timing of the summoned Nature minions and three concrete ones: a healer,
 * a melee taunter and a seed thrower. Each sets its last cast through WarmedUp in Initialize, so
 * the first skill waits for the warm-up instead of a full cooldown. IsReadySkill joins the shared
 * interval and state test to the minion's own condition, and UseSkill tests that condition again
 * before it plays the animation and restarts the cooldown. The healer and the thrower take effect
 * on a named event, while the taunter strikes at once in UseSkill.
 */
#include "battle/enemies/faction/NatureMinion.h"

#include "battle/core/PoolingController.h"
#include "battle/core/SkillKit.h"
#include "battle/core/projectiles/ParabolProjectile.h"
#include "battle/core/skills/HitBoxDamage.h"
#include "battle/core/unit/UnitPicks.h"

namespace qm {
bool NatureMinion::isNotAvailableSkill() const { return isDead() || !isEnableSkill() || state == BattleState::Skill; }

void NatureMinion::LoadEnemyInfoByType() { SetKind(FactionType::Nature, AttributeType::Strength, DamageType::Magical); }

bool NatureMinion::IsReadySkill() {
  return IsDue(timeCheckIntervalUseSkill, INTERVAL_CHECK_USE_SKILL) && !isNotAvailableSkill();
}

// The result may lie in the past. With a warm-up of 3, a cooldown of 9 and the clock at 100 it is
// 94, and HasPassed(94, 9) first holds at 103.
double NatureMinion::WarmedUp(float cooldown) const { return Time::Now() + timeWarmUpSkills - cooldown; }

bool NatureMinion::HasPassed(double lastTime, float cooldown) { return Time::Now() - lastTime >= cooldown; }

namespace {

/// Heals every wounded ally of its team, the boss too.
class HealingMob final : public NatureMinion {
 public:
  using NatureMinion::Initialize;
  void OnCreate() override {
    NatureMinion::OnCreate();
    OnEvent(eventHeal, &HealingMob::Healing);
    OnAnimEnd(animHeal, [this] { ResetAction(true); });
    Detach(fxMobHeal);
    Detach(fxHeal);
  }

 private:
  static constexpr float kHealShare = 0.3f;

  void Initialize() override {
    NatureMinion::Initialize();
    lastTimeHeal = WarmedUp(cooldownHeal);
  }

  // Decides only whether a cast is worthwhile. The healer leaves itself out, so its own wounds
  // never start one.
  UnitList WoundedAllies() const {
    UnitList wounded = Without(GetAliveAllies(), this);
    std::erase_if(wounded, [](const BaseUnit* ally) { return ally->hpPercent() >= 1; });
    return wounded;
  }

  bool IsReadyHeal() const { return HasPassed(lastTimeHeal, cooldownHeal) && !WoundedAllies().empty(); }

  bool IsReadySkill() override { return NatureMinion::IsReadySkill() && IsReadyHeal(); }

  void UseSkill() override {
    NatureMinion::UseSkill();
    // If the wounded have died or recovered since the readiness test, the action is dropped and
    // lastTimeHeal keeps its value, so no cooldown is spent.
    if (!IsReadyHeal()) return ResetAction(false);
    animationController->PlayAnim(animHeal);
    lastTimeHeal = Time::Now();
  }

  // Gives each living ally but itself the full amount, wounded or not, without splitting it: at
  // 200 attack each is healed for 60.
  void Healing() {
    const float amount = kHealShare * stats.attack;
    fxMobHeal->PlayAt(Position());
    for (BaseUnit* ally : Without(GetAliveAllies(), this)) {
      ally->GetHeal(this, amount, false, true, true, 1);
      fxHeal->PlayAt(ally->Position());
    }
  }

  std::string eventHeal = "heal", animHeal = "skill_0";
  Ref<ParticleEffect> fxMobHeal, fxHeal;
  double lastTimeHeal = 0;
  float cooldownHeal = 9;
  FIELDS(eventHeal, animHeal, fxMobHeal, fxHeal, cooldownHeal)
};

/// Lashes out at whoever stands around it, and taunts them all.
class SingleTargetMob final : public NatureMinion {
 public:
  using NatureMinion::Initialize;
  void OnCreate() override {
    NatureMinion::OnCreate();
    OnAnimEnd(animSkill, [this] { ResetAction(false); });
  }

 private:
  void Initialize() override {
    NatureMinion::Initialize();
    lastTimeWhip = WarmedUp(cooldownWhip);
    // The hit box gets its owner before it is switched on. It is left on between whips because
    // IsReadySkillWhip reads its nearbyEnemies.
    hitBoxAttack->Initialize(this);
    hitBoxAttack->Active();
  }

  bool IsReadySkillWhip() const {
    return HasPassed(lastTimeWhip, cooldownWhip) && !hitBoxAttack->nearbyEnemies.empty() && IsTargetInAttackRange();
  }

  bool IsReadySkill() override { return NatureMinion::IsReadySkill() && IsReadySkillWhip(); }

  void UseSkill() override {
    NatureMinion::UseSkill();
    if (!IsReadySkillWhip()) return ResetAction(false);
    animationController->PlayAnim(animSkill);
    lastTimeWhip = Time::Now();
    // Each enemy around is hit with a chance of one in their number: about one a whip.
    const UnitList around = hitBoxAttack->nearbyEnemies;
    // A new draw is made for each enemy, so a whip may strike none or several: with two around,
    // none is hit a quarter of the time and both a quarter. The loop runs over a copy, so hits
    // that change nearbyEnemies cannot disturb it.
    for (BaseUnit* enemy : around) {
      if (RandomUnit(around) == enemy) enemy->TakeAttack(SkillHit(multiDamage, DamageType::Magical), impactAttack);
    }
    // The taunt is applied apart from the draws above, so it does not depend on whom the whip
    // struck.
    hitBoxAttack->ApplyCCs({{this, CrowdControlType::Taunted, durationTaunted, rateCC}});
  }

  void ReleaseNormalAttack() override {
    // Kept in a local so that the damage goes to the unit just faced, even if the base call
    // changes the target.
    BaseUnit* victim = target;
    if (!victim) return;
    Face(victim);
    NatureMinion::ReleaseNormalAttack();
    victim->TakeAttack(GetBasicAttackData(1));
  }

  void OnAttackEnd() override { FindNextTarget(); }

  void DeactiveHitBoxes() override { hitBoxAttack->Deactive(); }

  Ref<HitBoxDamage> hitBoxAttack;
  std::string animSkill = "skill_0";
  double lastTimeWhip = 0;
  float cooldownWhip = 9;
  float multiDamage = 1.2f;
  float durationTaunted = 3;
  float rateCC = 0.5f;
  FIELDS(hitBoxAttack, animSkill, cooldownWhip, multiDamage, durationTaunted, rateCC)
};

/// Lobs seeds at three enemies at once, and quickens the attack of its whole team.
class MultiTarget final : public NatureMinion {
 public:
  using NatureMinion::Initialize;
  void OnCreate() override {
    NatureMinion::OnCreate();
    OnEvent(eventMultiShoot, [this] {
      MultiShoot();
      BuffAttack();
    });
    OnAnimEnd(animMultiShoot, [this] { ResetAction(true); });
    Detach(fxImpact);
  }

 private:
  static constexpr float kSkillMultiply = 0.8f;
  /// How many bodies at the landing point a seed looks through for one of team A.
  static constexpr int kHitColliderSlots = 5;

  void Initialize() override {
    NatureMinion::Initialize();
    lastTimeShoot = WarmedUp(cooldownShoot);
  }

  void LoadEnemyInfoByType() override {
    // The base sets the attribute too, so the replacement must come after it.
    NatureMinion::LoadEnemyInfoByType();
    attribute = AttributeType::Intelligence;
  }

  bool IsReadyShoot() const { return HasPassed(lastTimeShoot, cooldownShoot) && HasEnemyInRange(attackRange); }

  bool IsReadySkill() override { return NatureMinion::IsReadySkill() && IsReadyShoot(); }

  void UseSkill() override {
    NatureMinion::UseSkill();
    if (!IsReadyShoot()) return ResetAction(false);
    animationController->PlayAnim(animMultiShoot);
    lastTimeShoot = Time::Now();
  }

  /// The first of those in range whose places in that list are among `poolEnemies`.
  UnitList GetRandomEnemies(std::initializer_list<int> poolEnemies) const {
    const UnitList inRange = GetEnemyInRange(attackRange);
    UnitList chosen;
    for (int index = 0; index < Count(inRange); ++index) {
      if (Contains(poolEnemies, index)) chosen.push_back(inRange[index]);
    }
    return chosen;
  }

  // Takes the first places in the list, so two enemies in range draw two seeds. Shoot activates
  // each bullet before the next is fetched; otherwise Pooled would hand out the same inactive one
  // again.
  void MultiShoot() {
    for (BaseUnit* enemy : GetRandomEnemies({0, 1, 2}))
      Shoot(GetSkillBullet(), enemy->BodyCenter(), GetSkillAttackData(kSkillMultiply));
  }

  void Shoot(ParabolProjectile& bullet, Vec2 end, AttackData hit) {
    // The hit is copied at launch and applied where the bullet ends, so a target that has walked
    // away is not followed. The Ref is tested because the bullet may be gone by the time the
    // callback runs.
    bullet.Active(this, firePoint->Position(), end, {this, [this, bullet = Ref(&bullet), hit] {
                                                       if (bullet) HitAt(bullet->GetNode().Position(), hit);
                                                     }});
  }

  /// A seed hurts only the first of team A whose body covers the spot where it comes down.
  void HitAt(Vec2 point, const AttackData& hit) {
    fxImpact->PlayAt(point);
    if (BaseUnit* struck = TeamAUnitAt(point, kHitColliderSlots)) struck->TakeAttack(hit, impactAttack);
  }

  // Runs on the same event as the seeds, whether or not they hit. Unlike the healer's loop, this
  // one does not take the caster out. With the default values the buff covers 6 of the 9 seconds
  // between casts.
  void BuffAttack() {
    const StatAdjustmentData buff{this, {StatModifierType::AttackPercent, atkValueBuff}, durationBuff};
    for (BaseUnit* ally : GetAliveAllies()) {
      ally->buffController->TakeBuffs(buff);
      if (const Prefab& look = FxController::Instance().fxBuffAttack) {
        if (BaseFx* fx = ally->AttachFx(look)) fx->DelayDeactive(durationBuff);
      }
    }
  }

  AttackData GetSkillAttackData(float multiDamage) { return SkillHit(multiDamage, DamageType::Magical); }

  // The base version is not called, so the attack event is raised here. Damage goes through HitAt,
  // which may strike a different unit from the target, or none.
  void ReleaseNormalAttack() override {
    BaseUnit* victim = target;
    if (!victim) return;
    RaiseEventNormalAttack();
    fxMuzzle->Play();
    Shoot(GetBullet(), victim->BodyCenter(), GetBasicAttackData(1));
  }

  ParabolProjectile& GetBullet() { return Pooled(bullets, prefabBullet); }
  ParabolProjectile& GetSkillBullet() { return Pooled(bulletsSkill, prefabSkillBullet); }

  // Drops references to destroyed bullets first, since the search below dereferences each entry. A
  // new bullet is made only when all are in flight, so the pool grows to the largest number needed
  // at once.
  ParabolProjectile& Pooled(std::vector<Ref<ParabolProjectile>>& pool, const Prefab& prefab) {
    std::erase_if(pool, [](const Ref<ParabolProjectile>& bullet) { return !bullet; });
    for (ParabolProjectile* bullet : pool) {
      if (!bullet->GetNode().IsActiveSelf()) return *bullet;
    }
    ParabolProjectile& made = prefab.InstantiateHidden<ParabolProjectile>(GetNode().Parent());
    pool.emplace_back(&made);
    return made;
  }

  std::string eventMultiShoot = "shoot", animMultiShoot = "skill_0";
  Prefab prefabBullet, prefabSkillBullet;
  Ref<ParticleEffect> fxMuzzle, fxImpact;
  float atkValueBuff = 0.3f;
  float durationBuff = 6;
  std::vector<Ref<ParabolProjectile>> bullets, bulletsSkill;
  double lastTimeShoot = 0;
  float cooldownShoot = 9;
  FIELDS(eventMultiShoot, animMultiShoot, prefabBullet, prefabSkillBullet, fxMuzzle, fxImpact, atkValueBuff,
         durationBuff, cooldownShoot)
};

REGISTER(HealingMob)
REGISTER(SingleTargetMob)
REGISTER(MultiTarget)

}  // namespace
}  // namespace qm
