/*
 * Three skills share the pattern of aim first, strike later. The slam plays its clip and lands in
 * ReleaseSkill, while the skull and the prison pick a random enemy, keep the spot in skillPoint
 * and open their area there at once. Clip events then call FireSkull and BonePrison, which read
 * skillPoint again, so nothing may overwrite it between the aim and the blow.
 */
#include "battle/enemies/CampaignBoss.h"

namespace qm {
namespace {

/// Slams his sword down, sends a burning skull, and raises a prison of bones.
class BossSkeletonKing_1082 final : public CampaignBoss {
 public:
  void OnCreate() override {
    CampaignBoss::OnCreate();
    AddSkill(cooldownSlam, Play(0, hitBoxSlam), WhenInAttackRange());
    AddSkill(cooldownSkull, Bound(&BossSkeletonKing_1082::CalculateSkullPoint));
    AddSkill(cooldownPrison, Bound(&BossSkeletonKing_1082::CalculatePointPrison));
    OnEvent(eventSkull, &BossSkeletonKing_1082::FireSkull);
    OnEvent(eventPrison, &BossSkeletonKing_1082::BonePrison);
    EndSkillAfter({0, 1, 2});
    Detach(fxSlam);
    Detach(fxSkullExplode);
    Detach(fxPrison);
    Detach(objSkull);
  }

 private:
  // This serves the slam, which has no event name of its own; the skull and the prison strike
  // through eventSkull and eventPrison.
  void ReleaseSkill() override {
    fxSlam->PlayAt(firePoint->Position());
    Land(*hitBoxSlam, SkillHit(2.5f).WithDebuff(Slowed()), sfxSlam);
  }

  void OpenOnRandomEnemy(HitBoxDamage& area) {
    AimAtRandomEnemy();
    Face(skillPoint);
    // The area opens ahead of the blow because it needs a physics step to learn who stands in it.
    area.Active(skillPoint);
  }

  void CalculateSkullPoint() {
    OpenOnRandomEnemy(*hitBoxSkull);
    animationController->PlayAnimSkill(1);
  }

  void FireSkull() {
    PlaySfx(sfxSkull);
    objSkull->SetPosition(skullPoint->Position());
    Extensions::FaceRightAxisToPoint(*objSkull, skillPoint);
    objSkull->Show();
    // The flight takes 0.15 s per unit, so the skull keeps one speed: 4 units take 0.6 s and 10
    // units take 1.5 s. The blow waits for the landing.
    Tween::Move(objSkull, skillPoint, Distance(skullPoint->Position(), skillPoint) * 0.15f).OnComplete(this, [this] {
      fxSkullExplode->PlayAt(objSkull->Position());
      objSkull->Hide();
      Land(*hitBoxSkull, SkillHit(2.5f, DamageType::Magical).WithDot(Burning(3)), sfxSkullExplode);
    });
  }

  void CalculatePointPrison() {
    OpenOnRandomEnemy(*hitBoxPrison);
    animationController->PlayAnimIdle();
    // The clip that leads to BonePrison starts only when the warning calls back. If the boss has
    // left the skill state by then, the area opened above is closed instead, as no blow will
    // follow.
    GameController::Instance().ShowWarningArea_Circle(
        skillPoint, hitBoxPrison->GetNode().LocalScale().x, 2,
        {this,
         [this] { state == BattleState::Skill ? animationController->PlayAnimSkill(2) : hitBoxPrison->Deactive(); }});
  }

  void BonePrison() {
    fxPrison->PlayAt(skillPoint);
    Land(*hitBoxPrison, SkillHit(2.5f).WithCC({this, CrowdControlType::Stun, 1.5f}), sfxPrison);
  }

  float cooldownSlam = 8, cooldownSkull = 10, cooldownPrison = 13;
  std::string eventSkull = "skull", eventPrison = "prison";
  Ref<HitBoxDamage> hitBoxSlam, hitBoxSkull, hitBoxPrison;
  /// Where the skull leaves from.
  Ref<Node> skullPoint;
  Ref<Node> objSkull;
  Ref<ParticleEffect> fxSlam, fxSkullExplode, fxPrison;
  Sound sfxSlam, sfxSkull, sfxSkullExplode, sfxPrison;
  FIELDS(cooldownSlam, cooldownSkull, cooldownPrison, eventSkull, eventPrison, hitBoxSlam, hitBoxSkull, hitBoxPrison,
         skullPoint, objSkull, fxSlam, fxSkullExplode, fxPrison, sfxSlam, sfxSkull, sfxSkullExplode, sfxPrison)
};

REGISTER(BossSkeletonKing_1082)

}  // namespace
}  // namespace qm
