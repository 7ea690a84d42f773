/*
 * Runs a boss with one cooldown skill, a cyclone, and a stronger blow that takes the place of some
 * normal attacks. The cyclone is ended by a timer set when it begins, and the blow by a timer set
 * when it lands. Damage taken is also watched, to set off a single heal.
 */
#include "battle/enemies/CampaignBoss.h"

namespace qm {
namespace {

constexpr float kCycloneSeconds = 1.467f;

/// Spins in a cloud of spores, now and then hits with its whole cap, and heals once.
class BossMushroom_1001 final : public CampaignBoss {
 public:
  void OnCreate() override {
    CampaignBoss::OnCreate();
    AddSkill(cooldownCyclone, Bound(&BossMushroom_1001::BeginCyclone), WhenWithin(2));
    OnEvent(eventBigHit, &BossMushroom_1001::BigHit);
  }

  float TakeDamage(const TakeDamageData& data, bool showTextDamage, bool flashColor) override {
    const float damage = CampaignBoss::TakeDamage(data, showTextDamage, flashColor);
    // Tested after the base has dealt with the damage. The exchange stands last, so the flag is
    // set only when the boss is alive and below half: with 1000 maximum health, 500 left does
    // nothing and 499 heals 100.
    if (!isDead() && hpPercent() < 0.5f && !std::exchange(isTriggerHeal, true))
      GetHeal(this, 0.1f * stats.maxHp, false, true, true, 1.6f);
    return damage;
  }

 private:
  void BeginCyclone() {
    animationController->PlayAnimSkill(0);
    Delay(kCycloneSeconds, [this] {
      ResetAction(true);
      fxCyclone->Stop();
    });
  }

  void ReleaseSkill() override {
    Strike(combat.EnemiesInBox(*hitBoxCyclone), SkillHit(cycloneDamageMultiply));
    fxCyclone->Play();
    Shake();
    PlaySfx(sfxCyclone);
  }

  void PlayAnimAttack() override {
    // One normal attack in four, on average, becomes the big hit, whose damage comes through
    // eventBigHit.
    Random::Chance(0.25f) ? animationController->PlayAnim(animBigHit) : CampaignBoss::PlayAnimAttack();
  }

  void BigHit() {
    Strike(combat.EnemiesInBox(*hitBoxBigHit), SkillHit(bigHitDamageMultiply));
    fxBigHit->Play();
    Shake(CameraShakeType::Light);
    PlaySfx(sfxBigHit);
    Delay(0.45f, [this] { EndAttack(); });
  }

  bool isTriggerHeal = false;

  float cooldownCyclone = 8;
  float cycloneDamageMultiply = 3, bigHitDamageMultiply = 3;
  std::string animBigHit = "bigHit", eventBigHit = "bigHit";
  Ref<Collider> hitBoxCyclone, hitBoxBigHit;
  Ref<ParticleEffect> fxCyclone, fxBigHit;
  Sound sfxCyclone, sfxBigHit;
  FIELDS(cooldownCyclone, cycloneDamageMultiply, bigHitDamageMultiply, animBigHit, eventBigHit, hitBoxCyclone,
         hitBoxBigHit, fxCyclone, fxBigHit, sfxCyclone, sfxBigHit)
};

REGISTER(BossMushroom_1001)

}  // namespace
}  // namespace qm
