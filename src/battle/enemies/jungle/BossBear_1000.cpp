/*
 * Runs a boss with two skills: a backward hop that ends in a ground slam, and a thrown axe. The
 * axe skill ends with its animation, while the slam ends itself one second after ReleaseSkill
 * strikes.
 */
#include "battle/core/map/BaseMap.h"
#include "battle/enemies/CampaignBoss.h"

namespace qm {
namespace {

/// Hops back to slam the ground ahead, and throws his axe at whoever keeps their distance.
class BossBear_1000 final : public CampaignBoss {
 public:
  void OnCreate() override {
    CampaignBoss::OnCreate();
    // Offered within 0.8 of the radius, 1.92 by default, so a target that steps back a little is
    // still inside the 2.4 that JumpToSlam tests.
    AddSkill(cooldownSlam, Bound(&BossBear_1000::JumpToSlam), WhenWithin(0.8f * radius));
    AddSkill(cooldownAxe, Play(1));
    HitOnTouch(*axe, SkillHit(2), impactAttack, sfxAxeImpact);
    OnEvent(eventThrow, [this] {
      if (Fling(*axe)) PlaySfx(sfxThrowAxe);
    });
    EndSkillAfter({1});
    Detach(fxSlam);
  }

 private:
  void JumpToSlam() {
    animationController->PlayAnimSkill(0);
    if (!IsTargetInRange(radius)) return;
    const float hop = 1.2f * radius;
    float landing = Position().x + (isFacingRight() ? -hop : hop);
    // Only a hop to the right can pass this edge. With the edge at 20, a bear at 19 facing left
    // would land at 21.88, so he turns right and lands at 17.12 instead.
    if (landing > Map().GetMaxX()) {
      Face(true);
      landing = Map().GetMaxX() - hop;
    } else if (landing < Map().GetMinX()) {
      Face(false);
      landing = Map().GetMinX() + hop;
    }
    Tween::MoveX(this, landing, 0.5f);
    PlaySfx(sfxJump);
  }

  void ReleaseSkill() override {
    Strike(combat.EnemiesInCircle(firePoint->Position(), radius), SkillHit(damageMultiply));
    fxSlam->PlayAt(firePoint->Position());
    Shake();
    PlaySfx(sfxSmash);
    Delay(1, [this] {
      ResetAction(true);
      FindNextTarget();
    });
  }

  float cooldownSlam = 10, cooldownAxe = 8;
  float radius = 2.4f;
  float damageMultiply = 2.5f;
  std::string eventThrow = "throw";
  Ref<ParticleEffect> fxSlam;
  Ref<HitBoxDamage> axe;
  Sound sfxJump, sfxSmash, sfxThrowAxe, sfxAxeImpact;
  FIELDS(cooldownSlam, cooldownAxe, radius, damageMultiply, eventThrow, fxSlam, axe, sfxJump, sfxSmash, sfxThrowAxe,
         sfxAxeImpact)
};

REGISTER(BossBear_1000)

}  // namespace
}  // namespace qm
