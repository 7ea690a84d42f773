/*
 * Three skills start within attack range, and each finishes in its own way. The dash plays a clip
 * while a tween carries the boss away from his target, and the tween's end resets the action. The
 * bomb throws from a clip event and ends with its clip. The barrage aims, plays a clip, and then
 * hands over to RoutineBarrage, which deals damage at intervals and resets the action itself.
 */
#include "battle/core/map/BaseMap.h"
#include "battle/core/projectiles/ParabolProjectile.h"
#include "battle/enemies/CampaignBoss.h"
#include "foundation/DebugCustom.h"

namespace qm {
namespace {

constexpr float kReach = 10;

/// A gunslinger who fires as he backs off, lobs dynamite, and empties both guns down a line.
class BossCactus_1061 final : public CampaignBoss {
 public:
  void OnCreate() override {
    CampaignBoss::OnCreate();
    AddSkill(cooldownDash, Bound(&BossCactus_1061::BeginDash), WhenInAttackRange());
    AddSkill(cooldownBomb, Bound(&BossCactus_1061::CalculateBombPoint), WhenInAttackRange());
    AddSkill(cooldownBarrage, Bound(&BossCactus_1061::CalculateBarragePoint), WhenInAttackRange());
    OnEvent(eventBomb, &BossCactus_1061::Bomb);
    OnAnimEnd(animationController->animSkill_2, [this] { Start(RoutineBarrage()); });
    // Clip 1 alone closes its skill here. The dash clip must not, since the tween decides when the
    // dash is over, and the barrage goes on after its clip.
    EndSkillAfter({1});
    Detach(fxBombExplode);
    Detach(objBomb);
  }

 private:
  void BeginDash() {
    animationController->PlayAnimSkill(0);
    // The retreat runs dashRange straight away from the target: from (5, 0) with the target at (3,
    // 0), it aims for (7.5, 0). Clamping to the map can shorten or bend it.
    skillPoint =
        Map().ClampPointInMap(target ? Position() + Normalized(Position() - target->Position()) * dashRange : Vec2(0));
    skillPoint.y = std::min(skillPoint.y, Map().colliderTop->Position().y - 2);
    const float distance = Distance(Position(), skillPoint);
    // Scaling the time by the distance keeps the speed constant. A full 2.5 units takes 0.633 s,
    // and a dash cut to 1.25 units takes about 0.317 s.
    const float duration = distance * dashDuration / dashRange;
    DebugCustom::Log("distance={0}, duration={1}", distance, duration);
    rigid->TweenTo(skillPoint, duration).OnComplete(this, [this] { ResetAction(true); });
  }

  // The victim is drawn at random within kReach and need not be the current target. With nobody
  // there the shot still sounds but hurts no one.
  void ReleaseSkill() override {
    if (BaseUnit* victim = RandomUnit(GetEnemyInRange(kReach)))
      victim->TakeAttack(SkillHit(1).WithExtraDamage(damagePerShot), impactAttack);
    PlaySfxAttack();
  }

  void CalculateBombPoint() {
    const BaseUnit* crowd = GetMostCrowdedEnemy(kReach, 1.5f);
    // No clip has started yet, so no clip end could close the skill; it is reset by hand.
    if (!crowd) return ResetAction(true);
    skillPoint = crowd->Position();
    Face(skillPoint);
    animationController->PlayAnimSkill(1);
  }

  void Bomb() {
    if (!target) return;
    // The point is copied into the landing callback, so the effect plays where the dynamite was
    // thrown even if the target walks on.
    const Vec2 point = target->Position();
    hitBoxBomb->Active(point);
    objBomb->Active(this, firePoint->Position(), point, {this, [this, point] {
                                                           fxBombExplode->PlayAt(point);
                                                           Land(*hitBoxBomb, SkillHit(2.5f, DamageType::Magical),
                                                                sfxBomb);
                                                         }});
  }

  void CalculateBarragePoint() {
    const BaseUnit* victim = FarthestEnemy();
    if (!victim) return ResetAction(true);
    skillPoint = victim->BodyCenter();
    Face(skillPoint);
    animationController->PlayAnimSkill(2);
    PlaySfx(sfxBarrage);
  }

  Routine RoutineBarrage() {
    animationController->PlayAnim(animBarrageLoop, true);
    Carry(*hitBoxBarrage, fxBarrage);
    // The line is laid toward skillPoint, taken before the wind-up clip, so it does not follow the
    // victim afterwards.
    Extensions::FaceRightAxisToPoint(hitBoxBarrage->GetNode(), skillPoint);
    // The hit is built once, before the loop, so the ticks of one barrage carry the same attack
    // data.
    const AttackData tick = SkillHit(totalDamageBarrage).Split(TruncateToInt(durationBarrage / intervalBarrage));
    for (float timer = 0; timer < durationBarrage; timer += intervalBarrage) {
      hitBoxBarrage->ApplyDamage(tick);
      co_await Seconds(intervalBarrage);
    }
    // The looping clip does not close the skill, so the routine has to.
    ResetAction(true);
  }

  float cooldownDash = 8, cooldownBomb = 7, cooldownBarrage = 13;
  /// Added to each shot's damage; it is no multiplier.
  float damagePerShot = 1;
  float dashRange = 2.5f, dashDuration = 0.633f;
  float durationBarrage = 2.5f, totalDamageBarrage = 3.5f, intervalBarrage = 0.2f;
  std::string eventBomb = "bomb", animBarrageLoop = "barrage";
  Ref<HitBoxDamage> hitBoxBomb, hitBoxBarrage;
  Ref<ParabolProjectile> objBomb;
  Ref<ParticleEffect> fxBombExplode, fxBarrage;
  Sound sfxBomb, sfxBarrage;
  FIELDS(cooldownDash, cooldownBomb, cooldownBarrage, damagePerShot, dashRange, dashDuration, durationBarrage,
         totalDamageBarrage, intervalBarrage, eventBomb, animBarrageLoop, hitBoxBomb, hitBoxBarrage, objBomb,
         fxBombExplode, fxBarrage, sfxBomb, sfxBarrage)
};

REGISTER(BossCactus_1061)

}  // namespace
}  // namespace qm
