/*
 * Runs a boss with a travelling line of waves and a five-beat punch. The waves run in a routine
 * that moves one hit box from point to point, whereas the punch advances one beat for each event
 * and counts the beats in punchHits. Both skills are set to end with their animations.
 */
#include "battle/core/presentation/FxController.h"
#include "battle/enemies/CampaignBoss.h"

namespace qm {
namespace {

constexpr int kWaves = 6;
constexpr int kPunchBeats = 5;

/// Sends a line of waves at the farthest hero, and pummels the nearest.
class BossKingCrab_1041 final : public CampaignBoss {
 public:
  void OnCreate() override {
    CampaignBoss::OnCreate();
    AddSkill(cooldownWave, Play(0));
    AddSkill(cooldownPunch, Bound(&BossKingCrab_1041::BeginPunch), WhenInAttackRange());
    OnEvent(eventPunch, &BossKingCrab_1041::ApplyDamagePunch);
    EndSkillAfter({0, 1});
  }

 private:
  void ReleaseSkill() override {
    // Looks among all living enemies with no limit on range, so the victim may stand beyond the
    // last wave.
    const BaseUnit* victim = FarthestFrom(Position(), GetAliveEnemies());
    if (!victim) return ResetAction(true);
    Face(victim);
    Start(RoutineWave(Normalized(victim->Position() - Position())));
  }

  Routine RoutineWave(Vec2 direction) {
    // The direction has length 1, so the waves rise 1, 2.5, 4, 5.5, 7 and 8.5 units from the crab.
    // It is not aimed again on the way.
    Vec2 point = Position() + direction;
    co_await Repeat(kWaves, 0.25f, [&] {
      FxController::Instance().SpawnFx(prefabWave, point);
      hitBoxWave->Active(point, {this, [this] { hitBoxWave->ApplyDamage(SkillHit(2.5f)); }});
      Shake(CameraShakeType::Light);
      PlaySfx(sfxWave);
      point += direction * 1.5f;
    });
    hitBoxWave->Deactive();
  }

  void BeginPunch() {
    // Starts the count afresh, since a flurry cut short would leave it part way.
    punchHits = 0;
    animationController->PlayAnimSkill(1);
    Carry(*hitBoxPunch);
    TurnToTarget(hitBoxPunch);
  }

  /// The flurry's sparks last from the first beat, and the last beat bursts.
  void ApplyDamagePunch() {
    if (punchHits == 0) {
      fxPunch->Play();
      Shake();
    }
    hitBoxPunch->ApplyDamage(SkillHit(totalDamagePunch).Split(kPunchBeats), impactAttack);
    // The hit box closes only at the fifth beat, so the animation must raise the event at least
    // kPunchBeats times.
    const bool isLast = ++punchHits >= kPunchBeats;
    if (isLast) {
      fxLastPunch->Play();
      hitBoxPunch->Deactive();
    }
    PlaySfx(isLast ? sfxPunchLast : sfxPunch);
  }

  int punchHits = 0;

  float cooldownWave = 9, cooldownPunch = 8;
  float totalDamagePunch = 3.5f;
  std::string eventPunch = "punch";
  Prefab prefabWave;
  Ref<HitBoxDamage> hitBoxWave, hitBoxPunch;
  Ref<ParticleEffect> fxPunch, fxLastPunch;
  Sound sfxWave, sfxPunch, sfxPunchLast;
  FIELDS(cooldownWave, cooldownPunch, totalDamagePunch, eventPunch, prefabWave, hitBoxWave, hitBoxPunch, fxPunch,
         fxLastPunch, sfxWave, sfxPunch, sfxPunchLast)
};

REGISTER(BossKingCrab_1041)

}  // namespace
}  // namespace qm
