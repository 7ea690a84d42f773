/*
 * Runs a boss with a single stab, a chained combo and a call of light. The combo passes through
 * three clips: the end of the first starts the second, whose event throws a spear, and the spin
 * that follows the spear starts the third, whose event begins the rain. Longer effects run as
 * routines that take time off a timer only while the fight is not paused. isCombo spans the chain
 * and steers the choice of skills, because spin and rain run on outside a single clip. targetCombo
 * and pointFalling hand the chosen place from one step to the next.
 */
#include <map>

#include "battle/core/PoolingController.h"
#include "battle/core/SkillKit.h"
#include "battle/core/map/CameraController.h"
#include "battle/core/projectiles/BaseBullet.h"
#include "battle/enemies/faction/BaseBossFaction.h"

namespace qm {
namespace {

void Shake(CameraShakeType type) { CameraController::Instance().AddShake(type); }

/// A winged lancer of the dawn. Her stab keeps a hero from its ultimate, her combo dashes, throws and rains spears, and
/// her call brings down light on two heroes at once.
class FactionBoss_3005_Light final : public BaseBossFaction {
 public:
  enum ActionSkill { Stab, Combo, FallingCall };

  void OnCreate() override {
    BaseBossFaction::OnCreate();
    AddSkill(cooldownStab, Bound(&FactionBoss_3005_Light::BeginStab), InAttackRange());
    AddSkill(cooldownCombo, Bound(&FactionBoss_3005_Light::BeginCombo), InAttackRange());
    AddSkill(cooldownCall, Bound(&FactionBoss_3005_Light::BeginFallingCall), InAttackRange());
    OnEvent(eventStab, &FactionBoss_3005_Light::ApplyStab);
    OnEvent(eventCombo_1, &FactionBoss_3005_Light::ComboKnockBack);
    OnEvent(eventCombo_2, &FactionBoss_3005_Light::ComboThrowSpear);
    OnEvent(eventCombo_3, &FactionBoss_3005_Light::ComboThrowUp);
    OnEvent(eventFallingCall, [this] { Start(ApplyDamageFallingCall()); });
    // animCombo_1 and animCombo_3 are missing here on purpose: the first leads into the second
    // clip, and the third has its own ending below that also clears isCombo.
    for (const std::string* anim : {&animStab, &animCombo_2, &animFallingCall}) EndCastAfter(*anim);
    OnAnimEnd(animCombo_1, [this] { animationController->PlayAnim(animCombo_2); });
    OnAnimEnd(animCombo_3, [this] {
      isCombo = false;
      ResetAction(false);
    });
    Detach(fxLeashed);
    Detach(fxSpinSpear);
    Detach(spear);
  }

 private:
  /// The single-precision value just above 0.9.
  static constexpr float kKnockBackSeconds = 0.90000004f;
  static constexpr float kKnockBackRange = 3;
  static constexpr float kComboReach = 2;
  static constexpr float kCrowdRadius = 1.5f;
  static constexpr float kRainReach = 5;
  static constexpr float kRainRadius = 2;
  static constexpr float kRainSeconds = 2;
  static constexpr float kSpearFallSeconds = 0.5f;
  static constexpr float kSpearHeightAboveView = 5;
  static constexpr float kSecondsPerUnit = 0.1f;
  static constexpr float kSpinSeconds = 3;
  static constexpr float kCallSeconds = 4;
  static constexpr int kCallVictims = 2;

  void Renew() override {
    BaseBossFaction::Renew();
    isCombo = false;
  }

  std::function<bool()> InAttackRange() {
    return [this] { return IsTargetInAttackRange(); };
  }

  /// While the gate is shut, only a stab can be cast; a combo under way keeps the call back.
  bool IsReadySkill() override {
    const bool isGateOpen = PassSkillGate();
    // The order of these tests is the order of preference: stab, combo, call. During a combo a new
    // combo is preferred to a stab.
    if (isGateOpen && IsReady(Stab) && !isCombo) return Choose(Stab);
    if (isGateOpen && IsReady(Combo)) return Choose(Combo);
    if (isGateOpen && IsReady(FallingCall) && !isCombo) return Choose(FallingCall);
    return IsReady(Stab) && Choose(Stab);
  }

  bool Choose(ActionSkill skill) {
    actionSkill = skill;
    return true;
  }

  /// A unit beyond the boss's reach leaves the point on the boss itself.
  void AimAt(const BaseUnit& unit, HitBoxDamage& area) {
    // Only the direction to the unit counts. The point lies one unit from her body centre however
    // far away the unit is, and the area is turned towards it before it opens.
    skillDirection = unit.Position() - Position();
    skillPoint = BodyCenter() + Normalized(skillDirection);
    Extensions::FaceRightAxisToPoint(area.GetNode(), skillPoint);
    area.Active();
  }

  // Stab.

  void BeginStab() {
    animationController->PlayAnim(animStab);
    AimAt(*target, *hitBoxStab);
  }

  void ApplyStab() {
    // The victim is drawn from those inside the area when the event comes, so it need not be the
    // target that the stab was aimed at.
    BaseUnit* victim = RandomUnit(hitBoxStab->nearbyEnemies);
    if (!victim) return;
    // With multiDamage at 1 the stab hits for 3.6, and the silence lasts as long as the leash
    // effect shown below.
    victim->TakeAttack(
        SkillHit(multiDamage * 3.6f).WithCC({this, CrowdControlType::SilentUltimate, durationUltiSilent}),
        impactAttack);
    PlaySfx(sfxStab);
    Shake(CameraShakeType::Light);
    // The leash hangs on the victim's body point and so follows it as it moves.
    fxLeashed->GetNode().SetParent(victim->centerBodyPoint);
    fxLeashed->GetNode().SetLocalPosition({0, 0});
    fxLeashed->Play();
    // The callback keeps its own reference and tests it, because the effect may be gone before the
    // six seconds are over.
    GameController::Instance().Delay(durationUltiSilent, [fx = fxLeashed] {
      if (fx) fx->Stop();
    });
    fxImpact->PlayAt(victim->Position());
    hitBoxStab->Deactive();
  }

  // Combo: a dash with a thrust, a spinning spear, and a rain of spears.

  void BeginCombo() {
    isCombo = true;
    animationController->PlayAnim(animCombo_1);
    // With nobody right beside her she dashes at her own target.
    BaseUnit* crowd = GetMostCrowdedEnemy(kComboReach, kCrowdRadius);
    // The choice is stored because the dash comes later, with the clip's event, and must go for
    // the unit that the area was aimed at here.
    targetCombo = crowd ? crowd : target.Get();
    AimAt(*targetCombo, *hitBoxKnockBack);
  }

  void ComboKnockBack() {
    isCombo = true;
    fxThrust->PlayAt(BodyCenter());
    // Dash only starts the movement, so the damage below is dealt as she sets off, in the area
    // aimed at the cast.
    Dash();
    hitBoxKnockBack->ApplyDamage(
        SkillHit(multiDamageCombo_1).WithCC({this, CrowdControlType::KnockBack, kKnockBackSeconds, 1, kKnockBackRange}),
        impactAttack);
    Shake(CameraShakeType::Heavy);
    hitBoxKnockBack->Deactive();
    FaceToTarget();
  }

  void Dash() {
    if (!targetCombo) return;
    const float distance = Distance(Position(), targetCombo->Position());
    // The factor 1.5 carries her past the target by half the distance, and the clamp keeps that
    // end point inside the map.
    const Vec2 point = ClampInMap(Position() + 1.5f * (targetCombo->Position() - Position()));
    Face(point);
    // A target 2 units away gives a dash of 3 units in 0.3 seconds. When the clamp shortens the
    // path the time stays the same, so she moves more slowly.
    rigid->TweenTo(point, distance * 1.5f * kSecondsPerUnit).OnComplete(this, [this] { fxThrust->Stop(); });
  }

  void ComboThrowSpear() {
    isCombo = true;
    BaseUnit* victim = GetMostCrowdedEnemy(rangeThrowSpear, kCrowdRadius);
    if (!victim) return;
    const float distance = Distance(Position(), victim->Position());
    // A victim closer than 2 units gets the spin at once, with no flight of the spear.
    if (distance < 2) return BeginSpin(*victim);
    Node& thrown = *spear;
    thrown.SetPosition(ClampInMap(thrown.Position()));
    thrown.Show();
    Extensions::FaceRightAxisToPoint(thrown, victim->Position());
    Face(victim);
    // The flight takes 0.1 seconds per unit, so 0.6 seconds for 6 units. It ends where the victim
    // stood at the throw, while the spin opens where the victim stands at landing. The reference
    // is tested because the victim may be gone by then.
    Tween::Move(thrown, victim->Position(), distance * kSecondsPerUnit).OnComplete(this, [this, victim = Ref(victim)] {
      spear->Hide();
      spear->SetPosition(Position());
      if (victim) BeginSpin(*victim);
    });
  }

  void BeginSpin(BaseUnit& victim) {
    // The area and the routine receive the same fixed point, so the spin stays in place when the
    // victim walks out of it.
    hitBoxSpear->Active(victim.Position());
    Start(ApplyDamageSpin(victim.Position()));
  }

  Routine ApplyDamageSpin(Vec2 where) {
    float timer = kSpinSeconds;
    // The debuff controller reads any value as a cut in healing.
    const AttackData hit =
        SkillHit(multiDamageSpin, DamageType::Magical)
            .WithDebuff({this, {StatModifierType::HealReceive, valueDebuffHeal}, durationDebuffHeal});
    fxSpinSpear->PlayAt(where);
    PlaySfx(sfxSpinSpear, true);
    // The first hit falls as soon as the area knows who stands in it, one physics step after it opens: struck
    // before that, it would meet nobody.
    co_await NextPhysicsStep();
    // Three seconds at steps of 0.125 make 24 hits, together about 1.4 times her attack with the
    // default multiplier. A pause stretches the spin without dropping hits.
    while (timer > 0) {
      if (!isPause) {
        timer -= intervalSpin;
        hitBoxSpear->ApplyDamage(hit, impactAttack);
        Shake(CameraShakeType::Light);
      }
      co_await Seconds(intervalSpin);
    }
    StopSfx();
    fxSpinSpear->Stop();
    hitBoxSpear->Deactive();
    // The third clip starts here and not at the end of the second, so the rain waits for the spin
    // to finish.
    animationController->PlayAnim(animCombo_3);
  }

  void ComboThrowUp() {
    isCombo = true;
    fxThrow->PlayAt(Position());
    PlaySfx(sfxThrow);
    const BaseUnit* center = GetMostCrowdedEnemy(kRainReach, kCrowdRadius);
    if (!center) return;
    // The point is stored once, and the whole rain falls around it even if the crowd moves away.
    pointFalling = center->BodyCenter();
    Start(ApplyDamageFallingSpear());
  }

  Routine ApplyDamageFallingSpear() {
    isCombo = true;
    hitBoxFallingSpear->Active(pointFalling);
    Shake(CameraShakeType::Light);
    // Two seconds at steps of 0.25 drop eight spears, the first one at once.
    for (float timer = kRainSeconds; timer > 0;) {
      if (!isPause) {
        DropSpear();
        timer -= intervalFallingSpear;
      }
      co_await Seconds(intervalFallingSpear);
    }
  }

  void DropSpear() {
    const Ref<TrailBullet> falling = PoolingController::Instance().GetTrailBullet(prefabSpear);
    // Without a spear from the pool this drop is skipped, its damage included, and the rain goes
    // on with the next.
    if (!falling) return;
    const Vec2 landing = Extensions::GetRandomPointAround(pointFalling, 0, kRainRadius);
    Node& node = falling->GetNode();
    // A pooled spear may still carry a move from its last use, which would pull against the new
    // fall.
    Tween::Kill(node);
    // The spear starts straight above its landing point and out of view, and falls in half a
    // second whatever the height.
    node.SetPosition({landing.x, CameraController::Instance().top->Position().y + kSpearHeightAboveView});
    Extensions::FaceRightAxisToPoint(node, landing);
    falling->Active();
    Tween::Move(node, landing, kSpearFallSeconds).OnComplete(this, [this, falling, landing] {
      PlaySfx(sfxFalling);
      Shake(CameraShakeType::Light);
      // Damage waits for the landing and goes to the whole area around pointFalling, not just to
      // the spot that was hit. The random landing point decides only where the spear and its
      // impact are seen.
      hitBoxFallingSpear->ApplyDamage(
          SkillHit(multiDamageFallingSpear)
              .WithDebuff(
                  {this, {StatModifierType::AmplifyDamageTaken, damageTakenDebuffs}, durationDebuffDamageTaken}),
          impactAttack);
      FxController::Instance().SpawnFx(fxImpactFalling, landing);
      if (falling) falling->Deactive();
    });
  }

  // Falling Call.

  void BeginFallingCall() {
    animationController->PlayAnim(animFallingCall);
    fxCharge->Play();
  }

  Routine ApplyDamageFallingCall() {
    UnitList victims = GetAliveEnemies();
    // The list is cut only when it is longer than two, since resize would otherwise add null
    // pointers. Those kept are the first in the list's own order, without regard to distance.
    if (Count(victims) > kCallVictims) victims.resize(kCallVictims);
    const AttackData hit = SkillHit(multiDamageFallingCall, DamageType::Magical);
    // A beam that the effects refused to show is simply not there to put away.
    std::map<int, Ref<BaseFx>> beams;
    for (BaseUnit* victim : victims) {
      if (BaseFx* beam = FxController::Instance().SpawnFx(prefabFxBeam, victim->Position())) {
        // Hung on the victim, the beam moves along with it for the length of the call.
        beam->GetNode().SetParent(&victim->GetNode());
        // The key is the battle id, by which StrikeWithLight finds the beam of a victim that has
        // died.
        beams[victim->battleId] = beam;
      }
    }
    // Four seconds at steps of 0.5 give eight strikes, so a victim that lives through them takes
    // 2.4 times her attack by default. The timer keeps running when both victims are dead.
    for (float timer = kCallSeconds; timer > 0;) {
      if (!isPause) {
        timer -= intervalFallingCall;
        StrikeWithLight(victims, beams, hit);
      }
      co_await Seconds(intervalFallingCall);
    }
    for (auto& [battleId, beam] : beams) PutAway(beam);
  }

  void StrikeWithLight(UnitList& victims, std::map<int, Ref<BaseFx>>& beams, const AttackData& hit) {
    // The loop walks over a copy because dead victims are erased from the real list on the way,
    // which would upset a loop over that list itself.
    for (BaseUnit* victim : UnitList(victims)) {
      if (victim->isDead()) {
        // The beam goes as soon as its victim is found dead. Its entry stays in the map with an
        // empty reference, which the final sweep passes over.
        if (const auto beam = beams.find(victim->battleId); beam != beams.end()) PutAway(beam->second);
        std::erase(victims, victim);
        continue;
      }
      victim->TakeAttack(hit, impactAttack);
      PlaySfx(sfxBeam);
      Shake(CameraShakeType::Medium);
    }
  }

  static void PutAway(Ref<BaseFx>& beam) {
    if (beam) beam->Deactive(true);
    // Clearing the caller's reference makes a second call do nothing, so a beam already given back
    // is not put away again.
    beam = nullptr;
  }

  void DeactiveHitBoxes() override {
    BaseBossFaction::DeactiveHitBoxes();
    // The references are turned into plain pointers so that the four areas can be walked in one
    // list.
    for (HitBoxDamage* area : {&*hitBoxStab, &*hitBoxKnockBack, &*hitBoxSpear, &*hitBoxFallingSpear}) area->Deactive();
    fxSpinSpear->Stop();
    spear->Hide();
  }

  std::string animStab = "skill_0", eventStab = "stab";
  Sound sfxStab;
  Ref<HitBoxDamage> hitBoxStab;
  Ref<ParticleEffect> fxImpact, fxLeashed;
  float cooldownStab = 18;
  float multiDamage = 1;
  float durationUltiSilent = 6;
  std::string animCombo_1 = "skill_1", eventCombo_1 = "thrust";
  Ref<HitBoxDamage> hitBoxKnockBack;
  Ref<ParticleEffect> fxThrust;
  Vec2 skillDirection{0, 0};
  float multiDamageCombo_1 = 1.2f;
  Ref<BaseUnit> targetCombo;
  std::string animCombo_2 = "skill_2", eventCombo_2 = "throw";
  Ref<HitBoxDamage> hitBoxSpear;
  Sound sfxSpinSpear;
  Ref<ParticleEffect> fxSpinSpear;
  Ref<Node> spear;
  float multiDamageSpin = 0.0583f;
  float valueDebuffHeal = 0.75f;
  float durationDebuffHeal = 10;
  float rangeThrowSpear = 10;
  float intervalSpin = 0.125f;
  std::string animCombo_3 = "skill_3", eventCombo_3 = "rain";
  Ref<ParticleEffect> fxThrow;
  Prefab prefabSpear;
  Ref<HitBoxDamage> hitBoxFallingSpear;
  Sound sfxFalling, sfxThrow;
  Prefab fxImpactFalling;
  float damageTakenDebuffs = 0.5f;
  float durationDebuffDamageTaken = 15;
  float multiDamageFallingSpear = 0.25f;
  float intervalFallingSpear = 0.25f;
  Vec2 pointFalling{0, 0};
  float cooldownCombo = 8;
  /// From a combo's cast until its rain of spears has fallen.
  bool isCombo = false;
  std::string animFallingCall = "skill_4", eventFallingCall = "call";
  Ref<ParticleEffect> fxCharge;
  Prefab prefabFxBeam;
  Sound sfxBeam;
  float multiDamageFallingCall = 0.3f;
  float intervalFallingCall = 0.5f;
  float cooldownCall = 12;
  // The list holds tuned values and scene references. State that changes in battle, such as
  // isCombo, targetCombo, skillDirection and pointFalling, stays out of it.
  FIELDS(animStab, eventStab, sfxStab, hitBoxStab, fxImpact, fxLeashed, cooldownStab, multiDamage, durationUltiSilent,
         animCombo_1, eventCombo_1, hitBoxKnockBack, fxThrust, multiDamageCombo_1, animCombo_2, eventCombo_2,
         hitBoxSpear, sfxSpinSpear, fxSpinSpear, spear, multiDamageSpin, valueDebuffHeal, durationDebuffHeal,
         rangeThrowSpear, intervalSpin, animCombo_3, eventCombo_3, fxThrow, prefabSpear, hitBoxFallingSpear, sfxFalling,
         sfxThrow, fxImpactFalling, damageTakenDebuffs, durationDebuffDamageTaken, multiDamageFallingSpear,
         intervalFallingSpear, cooldownCombo, animFallingCall, eventFallingCall, fxCharge, prefabFxBeam, sfxBeam,
         multiDamageFallingCall, intervalFallingCall, cooldownCall)
};

REGISTER(FactionBoss_3005_Light)

}  // namespace
}  // namespace qm
