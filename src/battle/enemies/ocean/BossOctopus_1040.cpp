/*
 * Runs a boss with a six-beat slash and a burst of ink, both offered only with a target in attack
 * range. ReleaseSkill handles every beat of the slash and tells them apart by slashHits, which
 * BeginSlash resets. The ink opens its area on an event and does its harm after a short delay.
 */
#include "battle/enemies/CampaignBoss.h"

namespace qm {
namespace {

constexpr int kSlashBeats = 6;

/// Lashes out with every arm, and blinds with ink.
class BossOctopus_1040 final : public CampaignBoss {
 public:
  void OnCreate() override {
    CampaignBoss::OnCreate();
    AddSkill(cooldownSlash, Bound(&BossOctopus_1040::BeginSlash), WhenInAttackRange());
    AddSkill(cooldownPoison, Bound(&BossOctopus_1040::BeginPoison), WhenInAttackRange());
    OnEvent(eventPoison, &BossOctopus_1040::Poison);
    EndSkillAfter({0, 1});
  }

 private:
  void BeginSlash() {
    slashHits = 0;
    animationController->PlayAnimSkill(0);
  }

  /// The first beat only opens the area, and the last closes it.
  void ReleaseSkill() override {
    // Damage comes before the area is opened or closed below, so the sixth beat still strikes
    // before the area shuts.
    hitBoxSlash->ApplyDamage(SkillHit(totalDamageSlash).Split(kSlashBeats), impactAttack);
    PlaySfxAttack();
    ++slashHits;
    if (slashHits == 1) {
      Carry(*hitBoxSlash, fxSlash);
      TurnToTarget(hitBoxSlash);
    } else if (slashHits >= kSlashBeats) {
      fxSlash->Stop();
      hitBoxSlash->Deactive();
    }
  }

  /// Without a target the ink is spent all the same.
  void BeginPoison() {
    // The target was in range when the skill was chosen but may be gone by now.
    if (!target) return ResetAction(true);
    Face(target->Position());
    animationController->PlayAnimSkill(1);
  }

  void Poison() {
    fxPoison->Play();
    hitBoxPoison->Active();
    PlaySfx(sfxPoison);
    // The area stays open for 0.4 seconds before the single hit, so enemies who enter in that time
    // can be caught as well.
    Delay(0.4f, [this] {
      hitBoxPoison->ApplyDamage(SkillHit(1.8f).WithDebuff({this, {StatModifierType::BasicAttackMissRate, 1}, 4}));
      hitBoxPoison->Deactive();
    });
  }

  int slashHits = 0;

  float cooldownSlash = 7, cooldownPoison = 9;
  float totalDamageSlash = 3.5f;
  std::string eventPoison = "poison";
  Ref<HitBoxDamage> hitBoxSlash, hitBoxPoison;
  Ref<ParticleEffect> fxSlash, fxPoison;
  Sound sfxPoison;
  FIELDS(cooldownSlash, cooldownPoison, totalDamageSlash, eventPoison, hitBoxSlash, hitBoxPoison, fxSlash, fxPoison,
         sfxPoison)
};

REGISTER(BossOctopus_1040)

}  // namespace
}  // namespace qm
