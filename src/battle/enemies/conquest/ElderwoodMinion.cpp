/*
 * Defines the two kinds of minion that the boss calls up, one fighting at close quarters and one
 * from a distance. Both use the shared minion's attack cycle and add their own damage as an attack
 * is released. The boss's goad reaches them through the virtual Rage: the melee kind answers with
 * a leap that deals its damage on a clip event, the ranged kind with a timed buff. Each opens its
 * hit box at the aimed point ahead of the blow and closes it once the damage is dealt.
 */
#include "battle/enemies/conquest/ElderwoodMinion.h"

#include "battle/core/SkillKit.h"
#include "battle/core/map/CameraController.h"
#include "battle/core/projectiles/ParabolProjectile.h"
#include "foundation/DebugCustom.h"

namespace qm {
namespace {

/// A stump that stomps up to its foes and clubs them; goaded, it leaps onto one of them.
class ElderwoodMinionMelee final : public ElderwoodMinion {
 public:
  static constexpr float LEAP_MIN_RADIUS = 0.1f;
  static constexpr float LEAP_MAX_RADIUS = 0.3f;
  static constexpr float LEAP_SECONDS = 0.6f;
  static constexpr float LEAP_MULTIPLY = 1.5f;

  void Initialize(BaseEnemy& summoner, float scaleHp, float scaleAttack, float scaleDef) override {
    ElderwoodMinion::Initialize(summoner, scaleHp, scaleAttack, scaleDef);
    hitBoxLeap->Initialize(this);
    // Detached so that the burst stays where the stump landed when the stump moves on.
    Detach(fxLeap);
    DebugCustom::Log("[Melee] Attack={0}, HP={1}, Def={2}", baseStats.attack, baseStats.maxHp, baseStats.def);
  }

  void Rage() override {
    BaseUnit* prey = RandomUnit(GetAliveEnemies());
    if (!prey || !isEnableSkill()) return;  // A stunned stump stays where it is.
    // The landing point lies 0.1 to 0.3 units from the prey, not on top of it, and is brought back
    // inside the map if the prey stands at the edge.
    const Vec2 landing = ClampInMap(PointAround(prey->Position(), LEAP_MIN_RADIUS, LEAP_MAX_RADIUS));
    UseSkill();
    // Opened at the landing point before the stump gets there, so that the area is in place when
    // the blow falls.
    hitBoxLeap->Active(landing);
    animationController->PlayAnim(animLeap);
    // The damage waits for the clip's landing event, not for this movement, so the clip and
    // LEAP_SECONDS have to agree.
    rigid->TweenTo(landing, LEAP_SECONDS).SetEase(Ease::OutExpo);
  }

  using ElderwoodMinion::Initialize;

  std::string animLeap = "skill_0", eventLeap = "land";
  Ref<HitBoxDamage> hitBoxLeap;
  Ref<ParticleEffect> fxLeap;
  FIELDS(animLeap, eventLeap, hitBoxLeap, fxLeap)

 protected:
  void OnCreate() override {
    ElderwoodMinion::OnCreate();
    OnEvent(eventLeap, &ElderwoodMinionMelee::Land);
    EndSkillAfter(animLeap);
  }

  void LoadEnemyInfoByType() override { SetKind(FactionType::Nature, AttributeType::Strength, DamageType::Physical); }

  void ReleaseNormalAttack() override {
    // Kept in a local, so that the blow goes to the unit aimed at even if the base call changes
    // the target.
    BaseUnit* victim = target;
    if (!victim) return;
    ElderwoodMinion::ReleaseNormalAttack();
    victim->TakeAttack(GetBasicAttackData(1));
  }

  // Chooses a target again after each attack, rather than staying with one until it falls.
  void OnAttackEnd() override { FindNextTarget(); }

  void DeactiveHitBoxes() override { hitBoxLeap->Deactive(); }

 private:
  void Land() {
    // The damage has to come before the area is closed.
    hitBoxLeap->ApplyDamage(SkillHit(LEAP_MULTIPLY, DamageType::Physical), {});
    hitBoxLeap->Deactive();
    fxLeap->PlayAt(Position());
    CameraController::Instance().AddShake(CameraShakeType::Light);
  }
};

/// A moth that lobs spores from afar; goaded, it beats its wings faster.
class ElderwoodMinionRanged final : public ElderwoodMinion {
 public:
  static constexpr float RAGE_ATTACK_SPEED = 0.5f;
  static constexpr float RAGE_SECONDS = 4;

  void Rage() override {
    // Unlike the leap this is no skill: the moth goes on attacking, only faster, and the effect is
    // timed to end with the buff.
    buffController->TakeBuffs({this, {StatModifierType::AttackSpeed, RAGE_ATTACK_SPEED}, RAGE_SECONDS});
    if (const Prefab& look = FxController::Instance().fxBuffAttackSpeed) {
      if (BaseFx* fx = AttachFx(look)) fx->DelayDeactive(RAGE_SECONDS);
    }
  }

  using ElderwoodMinion::Initialize;

  Prefab prefabBullet;
  Ref<HitBoxDamage> hitBoxAttack;
  Ref<ParticleEffect> fxImpact;
  FIELDS(prefabBullet, hitBoxAttack, fxImpact)

 protected:
  void Initialize() override {
    ElderwoodMinion::Initialize();
    Detach(fxImpact);
    hitBoxAttack->Initialize(this);
    DebugCustom::Log("[Ranged] Attack={0}, HP={1}, Def={2}", stats.attack, stats.maxHp, stats.def);
  }

  void LoadEnemyInfoByType() override {
    SetKind(FactionType::Nature, AttributeType::Intelligence, DamageType::Magical);
  }

  void ReleaseNormalAttack() override {
    if (!target) return;
    // The aim is fixed at release: the area and the spore both go to this point, so a target that
    // walks away during the flight can escape the hit.
    const Vec2 point = target->Position();
    hitBoxAttack->Active(point);
    ElderwoodMinion::ReleaseNormalAttack();
    GetBullet().Active(this, firePoint->Position(), point, {this, [this, point] { Land(point); }});
  }

  void DeactiveHitBoxes() override { hitBoxAttack->Deactive(); }

 private:
  void Land(Vec2 point) {
    hitBoxAttack->ApplyDamage(GetBasicAttackData(1));
    fxImpact->PlayAt(point);
    hitBoxAttack->Deactive();
  }

  ParabolProjectile& GetBullet() {
    // Destroyed bullets leave empty references, which the loop below would dereference.
    std::erase_if(bullets, [](const Ref<ParabolProjectile>& bullet) { return !bullet; });
    for (ParabolProjectile* bullet : bullets) {
      if (!bullet->GetNode().IsActiveSelf()) return *bullet;
    }
    // Made under the moth's parent, not the moth, so that a spore in flight is not carried along
    // by its movement.
    return *bullets.emplace_back(&prefabBullet.InstantiateHidden<ParabolProjectile>(GetNode().Parent()));
  }

  // Spent bullets stay here for reuse; a new one is made only when all the others are still
  // active.
  std::vector<Ref<ParabolProjectile>> bullets;
};

// The classes are local to this file, so they are reached by registration and used through
// ElderwoodMinion.
REGISTER(ElderwoodMinionMelee)
REGISTER(ElderwoodMinionRanged)

}  // namespace
}  // namespace qm
