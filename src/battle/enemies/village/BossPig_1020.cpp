/*
 * Runs a boss that throws a mace and charges after it, and sneezes a silencing cloud. One
 * animation serves both halves of the first skill: ReleaseSkill throws the mace, and the charge
 * event starts the rush, whose completion ends the skill. The sneeze ends with its animation. Both
 * skills fix their aim when they begin and act on it later.
 */
#include "battle/enemies/CampaignBoss.h"

namespace qm {
namespace {

/// Throws his mace and charges after it, and sneezes a cloud that silences.
class BossPig_1020 final : public CampaignBoss {
 public:
  void OnCreate() override {
    CampaignBoss::OnCreate();
    AddSkill(cooldownCharge, Bound(&BossPig_1020::BeginCharge));
    AddSkill(cooldownPoison, Bound(&BossPig_1020::BeginPoison), WhenInAttackRange());
    HitOnTouch(*mace, SkillHit(1.5f), impactAttack, sfxMaceImpact);
    HitOnTouch(*hitBoxCharge, SkillHit(1.5f).WithCC(KnockedDown()));
    OnEvent(eventCharge, &BossPig_1020::Charge);
    OnEvent(eventPoison, &BossPig_1020::Poison);
    EndSkillAfter({1});
    Detach(fxPoison);
  }

 private:
  /// The mace is aimed when the charge begins, from the fire point before the pig turns to charge, and flies there
  /// even if its mark has moved since.
  void BeginCharge() {
    const BaseUnit* victim = FarthestWithin(chargeRange);
    // Leaves before any animation or aim is set, so nothing has to be undone.
    if (!victim) return CancelSkill();
    animationController->PlayAnimSkill(0);
    const Vec2 from = firePoint->Position();
    maceEndPoint = from + Normalized(victim->BodyCenter() - from) * kThrowDistance;
    AimChargeThrough(*victim, chargeRange);
  }

  void ReleaseSkill() override {
    const Vec2 from = firePoint->Position();
    // The fire point may have moved with the turn, so the direction is worked out again from where
    // it is now towards the stored end point.
    Throw(*mace, from, maceEndPoint - from, 2);
    PlaySfx(sfxThrowMace);
  }

  void Charge() {
    Carry(*hitBoxCharge, fxCharge);
    Rush(animCharge, chargeRange, sfxCharge).OnComplete(this, [this] { ResetAction(true); });
  }

  void BeginPoison() {
    if (!target) return CancelSkill();
    // The cloud settles where the target stood at this moment, so the target can walk out of it
    // before it bursts.
    skillPoint = target->Position();
    Face(skillPoint);
    animationController->PlayAnimSkill(1);
  }

  void Poison() {
    fxSneeze->Play();
    fxPoison->PlayAt(skillPoint);
    hitBoxPoison->Active(skillPoint);
    PlaySfx(sfxSneezeCast);
    // The area is open for 0.2 seconds before its one hit, then closes in the same step, so later
    // arrivals are spared.
    Delay(0.2f, [this] {
      hitBoxPoison->ApplyDamage(SkillHit(2).WithCC({this, CrowdControlType::Silent, 4}));
      hitBoxPoison->Deactive();
      PlaySfx(sfxSneezeGrounded);
    });
  }

  Vec2 maceEndPoint{0, 0};

  float cooldownCharge = 9, cooldownPoison = 8;
  float chargeRange = 5;
  std::string animCharge = "charge", eventCharge = "charge", eventPoison = "poison";
  Ref<HitBoxDamage> mace, hitBoxCharge, hitBoxPoison;
  Ref<ParticleEffect> fxCharge, fxSneeze, fxPoison;
  Sound sfxThrowMace, sfxMaceImpact, sfxCharge, sfxSneezeCast, sfxSneezeGrounded;
  FIELDS(cooldownCharge, cooldownPoison, chargeRange, animCharge, eventCharge, eventPoison, mace, hitBoxCharge,
         hitBoxPoison, fxCharge, fxSneeze, fxPoison, sfxThrowMace, sfxMaceImpact, sfxCharge, sfxSneezeCast,
         sfxSneezeGrounded)
};

REGISTER(BossPig_1020)

}  // namespace
}  // namespace qm
