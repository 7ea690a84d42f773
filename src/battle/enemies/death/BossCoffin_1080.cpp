#include "battle/core/map/BaseMap.h"
#include "battle/core/map/CameraController.h"
#include "battle/core/presentation/FxController.h"
#include "battle/core/projectiles/ParabolProjectile.h"
#include "battle/enemies/CampaignBoss.h"

namespace qm {
namespace {

constexpr float kSmokeInterval = 0.25f;

/// Lobs a salvo of bombs, breathes grave smoke, and runs off to come back across the field in flames.
class BossCoffin_1080 final : public CampaignBoss {
 public:
  void OnCreate() override {
    CampaignBoss::OnCreate();
    AddSkill(cooldownBomb, Bound(&BossCoffin_1080::BeginSalvo));
    AddSkill(cooldownSmoke, Play(1), WhenInAttackRange());
    AddSkill(cooldownFire, [this] { Start(RunAway()); });
    HitOnTouch(*hitboxFlame, SkillHit(3).WithCC(KnockedDown()).WithDot(Burning(4)));
    OnEvent(eventSmoke, [this] { Start(RoutineSmoke()); });
    OnAnimEnd(animationController->animSkill_0, &BossCoffin_1080::CheckNextBomb);
    EndSkillAfter({1});
  }

 private:
  void BeginSalvo() {
    activeBombs = 0;
    animationController->PlayAnimIdle();
    WarningBomb();
  }

  void WarningBomb() {
    AimAtRandomEnemy();
    GameController::Instance().ShowWarningArea_Circle(skillPoint, bombRadius, 1,
                                                      {this, [this] {
                                                         if (state == BattleState::Skill)
                                                           animationController->PlayAnimSkill(0);
                                                       }});
  }

  void ReleaseSkill() override {
    auto& bomb = prefabBomb.Instantiate<ParabolProjectile>();
    bomb.Active(this, firePoint->Position(), skillPoint, {this, [this, &bomb, point = skillPoint] {
                                                            bomb.GetNode().Destroy();
                                                            Burst(point);
                                                          }});
    fxMuzzle->Play();
    PlaySfx(sfxBomb);
    if (++activeBombs < totalBombs) Delay(0.5f, [this] { WarningBomb(); });
  }

  /// Each bomb bursts where it was aimed. One area and one aim for all bombs would burst a bomb that lands after the
  /// next warning has begun at that warning's place, away from where it fell.
  void Burst(Vec2 point) {
    FxController::Instance().SpawnFx(fxBombGround, point);
    Strike(combat.EnemiesInCircle(point, bombRadius), SkillHit(3, DamageType::Magical));
    Shake();
    PlaySfx(sfxBombExplode);
  }

  void CheckNextBomb() {
    if (activeBombs < totalBombs) return animationController->PlayAnimIdle();
    SetReadyIn(actionSkill, cooldownBomb);
    ResetAction(true);
  }

  Routine RoutineSmoke() {
    const AttackData tick =
        SkillHit(totalDamageSmoke, DamageType::Magical).Split(RoundToInt(durationSmoke / kSmokeInterval));
    hitBoxSmoke->Active();
    fxSmoke->Play();
    PlaySfxAudioManager(sfxSmoke);
    for (float timer = 0; timer < durationSmoke;) {
      co_await Seconds(kSmokeInterval);
      timer += kSmokeInterval;
      hitBoxSmoke->ApplyDamage(tick);
    }
    fxSmoke->Stop();
    hitBoxSmoke->Deactive();
  }

  /// With nobody left to run at, the coffin stays off the screen: the battle is over.
  Routine RunAway() {
    ActiveHpAndCollider(false);
    animationController->PlayAnimSkill(2, true);
    co_await RunTo({BehindTheView(), Position().y});
    const BaseUnit* victim = RandomUnit(GetAliveEnemies());
    if (!victim) co_return;
    SetPosition({Position().x, victim->Position().y});
    GameController::Instance().ShowWarningArea_Rectangle(victim->Position() + Vec2(0, 0.75f), 1.5f, 1);
    co_await Seconds(1);

    if (GetAliveEnemies().empty()) co_return;
    Carry(*hitboxFlame, fxFire);
    PlaySfxAudioManager(sfxFire);
    co_await RunTo({BehindTheView(), Position().y});
    hitboxFlame->Deactive();
    fxFire->Stop();  // The flames are left behind, off the screen, as the coffin walks back.
    const Rect view = CameraController::Instance().GetView();
    const float middle = (Map().colliderTop->Position().y + Map().colliderBottom->Position().y) / 2;
    co_await RunTo(Map().ClampPointInMap({isFacingRight() ? view.max.x - 1.5f : view.min.x + 1.5f, middle}));
    ResetAction(true);
  }

  float BehindTheView() const {
    const Rect view = CameraController::Instance().GetView();
    return isFacingRight() ? view.min.x - 3 : view.max.x + 3;
  }

  /// Through the walls, if need be.
  Routine RunTo(Vec2 point) {
    Face(point);
    co_await Tween::Move(this, point, 1).Finished();
  }

  int activeBombs = 0;

  float cooldownBomb = 8, cooldownSmoke = 14, cooldownFire = 12;
  int totalBombs = 5;
  float bombRadius = 1.2f;
  float totalDamageSmoke = 4.5f, durationSmoke = 4;
  std::string eventSmoke = "smoke";
  Prefab prefabBomb, fxBombGround;
  Ref<HitBoxDamage> hitBoxSmoke, hitboxFlame;
  Ref<ParticleEffect> fxMuzzle, fxSmoke, fxFire;
  Sound sfxBomb, sfxBombExplode, sfxSmoke, sfxFire;
  FIELDS(cooldownBomb, cooldownSmoke, cooldownFire, totalBombs, bombRadius, totalDamageSmoke, durationSmoke, eventSmoke,
         prefabBomb, fxBombGround, hitBoxSmoke, hitboxFlame, fxMuzzle, fxSmoke, fxFire, sfxBomb, sfxBombExplode,
         sfxSmoke, sfxFire)
};

REGISTER(BossCoffin_1080)

}  // namespace
}  // namespace qm
