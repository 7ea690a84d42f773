/*
 * Runs a boss with an anchor smash, a charge and a dive. Each skill ends in its own way: the smash
 * with its animation, the charge when its rush completes, and the dive through what AddDive sets
 * up.
 */
#include "battle/enemies/CampaignBoss.h"

namespace qm {
namespace {

/// Smashes with his anchor, charges, and dives to come up under the farthest hero.
class BossShark_1042 final : public CampaignBoss {
 public:
  void OnCreate() override {
    CampaignBoss::OnCreate();
    AddSkill(cooldownSmash, Play(0, hitBoxSmash), WhenInAttackRange());
    AddSkill(
        cooldownCharge, [this] { AimCharge(chargeRange) ? animationController->PlayAnimSkill(1) : ResetAction(true); },
        WhenWithin(chargeRange));
    AddDive(
        {.skill = 2, .range = diveRange, .secondsToWarn = 0.3f, .cooldown = cooldownDive, .isSoundAtWarning = true});
    HitOnTouch(*hitBoxCharge, SkillHit(2));
    OnEvent(eventCharge, &BossShark_1042::Charge);
    EndSkillAfter({0});
  }

 private:
  void ReleaseSkill() override {
    fxSmash->Play();
    Land(*hitBoxSmash, SkillHit(2.5f).WithDebuff(Slowed()), sfxSmash, impactAttack);
  }

  void Charge() {
    // The hit box is attached before the rush starts, so it travels with the shark from the first
    // step.
    Carry(*hitBoxCharge, fxCharge);
    Rush(animChargeLoop, chargeRange, sfxCharge).OnComplete(this, [this] { ResetAction(true); });
  }

  float cooldownSmash = 8, cooldownCharge = 10, cooldownDive = 12;
  float chargeRange = 8, diveRange = 8;
  std::string animChargeLoop = "charge", eventCharge = "charge";
  Ref<HitBoxDamage> hitBoxSmash, hitBoxCharge;
  Ref<ParticleEffect> fxSmash, fxCharge;
  Sound sfxSmash, sfxCharge;
  FIELDS(cooldownSmash, cooldownCharge, cooldownDive, chargeRange, diveRange, animChargeLoop, eventCharge, hitBoxSmash,
         hitBoxCharge, fxSmash, fxCharge, sfxSmash, sfxCharge)
};

REGISTER(BossShark_1042)

}  // namespace
}  // namespace qm
