/*
 * Runs a boss that rolls out in its shell and returns, and stamps three times in one animation.
 * The roll ends only when the way back is complete, while the stamps end with their animation.
 */
#include "battle/enemies/CampaignBoss.h"

namespace qm {
namespace {

/// Rolls out and back in its shell, and stamps three times.
class BossTurtle_1043 final : public CampaignBoss {
 public:
  void OnCreate() override {
    CampaignBoss::OnCreate();
    AddSkill(
        cooldownCharge, [this] { AimCharge(chargeRange) ? animationController->PlayAnimSkill(0) : ResetAction(true); },
        WhenWithin(chargeRange));
    AddSkill(cooldownSmash, Play(1, hitBoxSmash), WhenInAttackRange());
    HitOnTouch(*hitBoxCharge, SkillHit(2));
    // The three events share one handler and differ only in the sound they pass.
    OnEvent(eventSmash_1, [this] { ApplyDamageSmash(sfxSmash_1); });
    OnEvent(eventSmash_2, [this] { ApplyDamageSmash(sfxSmash_2); });
    OnEvent(eventSmash_3, [this] { ApplyDamageSmash(sfxSmash_3); });
    EndSkillAfter({1});
  }

 private:
  void ReleaseSkill() override {
    Carry(*hitBoxCharge, fxCharge);
    // The starting point is captured as the rush is launched, not when it ends, so the turtle
    // comes back to where it set out.
    Rush(animChargeLoop, chargeRange, sfxCharge).OnComplete(this, [this, home = Position()] {
      // After a pause of 0.25 seconds the return takes a fixed chargeRange * 0.1, 1 second by
      // default, however far the roll really went.
      rigid->TweenTo(home, chargeRange * 0.1f).SetDelay(0.25f).OnComplete(this, [this] { ResetAction(true); });
    });
  }

  /// The first stamp closes the area, so the others are only felt.
  void ApplyDamageSmash(const Sound& sound) {
    fxSmash->Play();
    Land(*hitBoxSmash, SkillHit(2.5f), sound, impactAttack);
  }

  float cooldownCharge = 9, cooldownSmash = 7;
  float chargeRange = 10;
  std::string animChargeLoop = "charge";
  std::string eventSmash_1 = "smash_1", eventSmash_2 = "smash_2", eventSmash_3 = "smash_3";
  Ref<HitBoxDamage> hitBoxCharge, hitBoxSmash;
  Ref<ParticleEffect> fxCharge, fxSmash;
  Sound sfxCharge, sfxSmash_1, sfxSmash_2, sfxSmash_3;
  FIELDS(cooldownCharge, cooldownSmash, chargeRange, animChargeLoop, eventSmash_1, eventSmash_2, eventSmash_3,
         hitBoxCharge, hitBoxSmash, fxCharge, fxSmash, sfxCharge, sfxSmash_1, sfxSmash_2, sfxSmash_3)
};

REGISTER(BossTurtle_1043)

}  // namespace
}  // namespace qm
