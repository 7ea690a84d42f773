#include "battle/enemies/CampaignBoss.h"

namespace qm {
namespace {

constexpr int kShots = 8;
constexpr float kBagSecondsPerUnit = 0.1f;

/// The underworld's mobster: he throws his money bag, swings it, and lets his gun talk.
class BossDog_1083 final : public CampaignBoss {
 public:
  void OnCreate() override {
    CampaignBoss::OnCreate();
    AddSkill(cooldownBag, Bound(&BossDog_1083::CalculateBagPoint));
    AddSkill(cooldownSmash, Play(1, hitBoxSmash), WhenInAttackRange());
    AddSkill(cooldownGun, Play(2));
    HitOnTouch(*bag, SkillHit(2.5f), impactAttack);
    OnEvent(eventSmash, &BossDog_1083::Smash);
    OnEvent(eventGun, &BossDog_1083::Fire);
    EndSkillAfter({0, 1, 2});
  }

 private:
  /// The bag flies through the enemy who stood farthest from the dog's feet as the throw began; with nobody, where the
  /// last one flew.
  void CalculateBagPoint() {
    AimThrough(FarthestFrom(Position(), GetAliveEnemies()), firePoint->Position(), skillPoint);
    Face(skillPoint);
    animationController->PlayAnimSkill(0);
  }

  void ReleaseSkill() override {
    const Vec2 from = firePoint->Position();
    Throw(*bag, from, skillPoint - from, Distance(from, skillPoint) * kBagSecondsPerUnit);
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
