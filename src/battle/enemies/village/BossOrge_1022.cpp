/*
 * Runs a boss that spreads a lasting poison cloud, and eats to heal before throwing the bone. The
 * cloud is a routine started by ReleaseSkill and runs on its own clock, while the skill itself
 * ends with its animation. Heal and bone each answer their own event.
 */
#include "battle/enemies/CampaignBoss.h"

namespace qm {
namespace {

/// Stands in his own stench, eats to heal, and throws the bone away.
class BossOrge_1022 final : public CampaignBoss {
 public:
  void OnCreate() override {
    CampaignBoss::OnCreate();
    AddSkill(cooldownPoison, Play(0));
    AddSkill(cooldownHeal, Play(1));
    HitOnTouch(*bone, SkillHit(2), impactAttack, sfxBoneImpact);
    OnEvent(eventHeal, &BossOrge_1022::Heal);
    OnEvent(eventBone, [this] {
      if (ThrowAtFarthest(*bone, 1)) PlaySfx(sfxThrowBone);
    });
    EndSkillAfter({0, 1});
  }

 private:
  void ReleaseSkill() override { Start(RoutinePoison()); }

  Routine RoutinePoison() {
    // Built once before the loop, so each of the ten ticks, half a second apart, applies the same
    // attack. The poison and the slowing last 4 seconds, so they outlive the cloud.
    const AttackData stench =
        SkillHit(1)
            .WithDot({.attacker = this, .type = DamageOverTimeType::Poison, .duration = 4, .multiply = 0.3f})
            .WithDebuff({this, {StatModifierType::AttackSpeed, -0.25f}, 4});
    fxPoison->Play();
    hitBoxPoison->Active();
    PlaySfx(sfxPoison);
    co_await Repeat(10, 0.5f, [&] { hitBoxPoison->ApplyDamage(stench); });
    hitBoxPoison->Deactive();
    fxPoison->Stop();
  }

  void Heal() {
    // With 1000 maximum health this restores 50.
    GetHeal(this, 0.05f * stats.maxHp, false, true, true, 1.6f);
    PlaySfx(sfxEat);
  }

  float cooldownPoison = 9, cooldownHeal = 8;
  std::string eventHeal = "heal", eventBone = "bone";
  Ref<HitBoxDamage> hitBoxPoison, bone;
  Ref<ParticleEffect> fxPoison;
  Sound sfxPoison, sfxEat, sfxThrowBone, sfxBoneImpact;
  FIELDS(cooldownPoison, cooldownHeal, eventHeal, eventBone, hitBoxPoison, bone, fxPoison, sfxPoison, sfxEat,
         sfxThrowBone, sfxBoneImpact)
};

REGISTER(BossOrge_1022)

}  // namespace
}  // namespace qm
