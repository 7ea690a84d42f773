#include "battle/enemies/CampaignBoss.h"

namespace qm {
namespace {

constexpr int kShots = 8;

/// The underworld's mobster: he throws his money bag, swings it, and lets his gun talk.
class BossDog_1083 final : public CampaignBoss {
 public:
  void OnCreate() override {
    CampaignBoss::OnCreate();
    AddSkill(cooldownBag, Play(0));
    AddSkill(cooldownSmash, Play(1, hitBoxSmash), WhenInAttackRange());
    AddSkill(cooldownGun, Play(2));
    HitOnTouch(*bag, SkillHit(2.5f), impactAttack);
    OnEvent(eventSmash, &BossDog_1083::Smash);
    OnEvent(eventGun, &BossDog_1083::Fire);
    EndSkillAfter({0, 1, 2});
  }

 private:
  void ReleaseSkill() override {
    if (!ThrowAtFarthest(*bag, 1.5f)) return;
    Shake();
    PlaySfx(sfxThrowBag);
  }

  void Smash() {
    fxSmash->Play();
    Land(*hitBoxSmash, SkillHit(2.5f), sfxSmash, impactAttack);
  }

  void Fire() {
    if (BaseUnit* victim = RandomUnit(GetEnemyInRange(6)))
      victim->TakeAttack(SkillHit(totalDamageGun).Split(kShots), fxImpactGun);
    fxMuzzle->Play();
    PlaySfx(sfxGun);
    Shake(CameraShakeType::Light);
  }

  float cooldownBag = 9, cooldownSmash = 11, cooldownGun = 13;
  float totalDamageGun = 4.5f;
  std::string eventSmash = "smash", eventGun = "gun";
  Prefab fxImpactGun;
  Ref<HitBoxDamage> bag, hitBoxSmash;
  Ref<ParticleEffect> fxSmash, fxMuzzle;
  Sound sfxThrowBag, sfxSmash, sfxGun;
  FIELDS(cooldownBag, cooldownSmash, cooldownGun, totalDamageGun, eventSmash, eventGun, fxImpactGun, bag, hitBoxSmash,
         fxSmash, fxMuzzle, sfxThrowBag, sfxSmash, sfxGun)
};

REGISTER(BossDog_1083)

}  // namespace
}  // namespace qm
