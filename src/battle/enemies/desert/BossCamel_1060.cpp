#include "battle/enemies/CampaignBoss.h"

namespace qm {
namespace {

/// A spear master who throws, slashes, and whirls about as a sandstorm.
class BossCamel_1060 final : public CampaignBoss {
 public:
  void OnCreate() override {
    CampaignBoss::OnCreate();
    AddSkill(cooldownSpear, Bound(&BossCamel_1060::CalculateThrowPoint), WhenInAttackRange());
    AddSkill(cooldownKungfu, Bound(&BossCamel_1060::BeginKungfu), WhenInAttackRange());
    AddSkill(cooldownCyclone, Bound(&BossCamel_1060::BeginCyclone), WhenInAttackRange());
    HitOnTouch(*spear, SkillHit(2), impactAttack);
    OnEvent(eventKungfu, &BossCamel_1060::Kungfu);
    EndSkillAfter({0, 1});
  }

 private:
  /// The spear flies where the farthest enemy stood as the throw began; with nobody, where the last one flew.
  void CalculateThrowPoint() {
    if (AimThroughFarthest(firePoint->Position(), spearPoint)) PlaySfx(sfxThrowSpear);
    Face(spearPoint);
    animationController->PlayAnimSkill(0);
  }

  void ReleaseSkill() override {
    PlaySfx(sfxThrowSpear);
    const Vec2 from = firePoint->Position();
    Throw(*spear, from, spearPoint - from, 2);
  }

  /// The area is aimed at where the target stands as the kung-fu begins.
  void BeginKungfu() {
    if (target) {
      kungfuHits = 0;
      Extensions::FaceRightAxisToPoint(hitBoxKungfu->GetNode(), target->Position());
    }
    animationController->PlayAnimSkill(1);
  }

  /// The first slash only opens the area, and the `totalKungfuHits`-th closes it. The slash effect rides inside the
  /// area, and turns to where the target stands as it opens.
  void Kungfu() {
    hitBoxKungfu->ApplyDamage(SkillHit(totalKungfuDamage).Split(totalKungfuHits), impactAttack);
    PlaySfxAttack();
    PlaySfx(sfxKungfu);
    if (++kungfuHits == 1) {
      Carry(*hitBoxKungfu, fxSlash);
      if (target) Extensions::FaceRightAxisToPoint(fxSlash->GetNode(), target->Position());
      Shake();
    } else if (kungfuHits >= totalKungfuHits) {
      fxSlash->Stop();
      hitBoxKungfu->Deactive();
    }
  }

  void BeginCyclone() {
    animationController->PlayAnimSkill(2, true);
    Carry(*hitBoxCyclone, fxCyclone);
    PlaySfx(audioCyclone, true);
    const AttackData tick = SkillHit(totalDamageCyclone).Split(RoundToInt(cycloneDuration / intervalDamageCyclone));
    Start(Roam(4, 3.3f, cycloneDuration, [this, tick] {
      if (IsDue(lastTimeDamageCyclone, intervalDamageCyclone)) hitBoxCyclone->ApplyDamage(tick, impactAttack);
    }));
  }

  int kungfuHits = 0;
  Vec2 spearPoint{0, 0};
  double lastTimeDamageCyclone = 0;

  float cooldownSpear = 7, cooldownKungfu = 9, cooldownCyclone = 12;
  int totalKungfuHits = 4;
  float totalKungfuDamage = 3;
  float cycloneDuration = 4, totalDamageCyclone = 4, intervalDamageCyclone = 0.25f;
  std::string eventKungfu = "kungfu";
  Ref<HitBoxDamage> spear, hitBoxKungfu, hitBoxCyclone;
  Ref<ParticleEffect> fxSlash, fxCyclone;
  Sound sfxThrowSpear, sfxKungfu, audioCyclone;
  FIELDS(cooldownSpear, cooldownKungfu, cooldownCyclone, totalKungfuHits, totalKungfuDamage, cycloneDuration,
         totalDamageCyclone, intervalDamageCyclone, eventKungfu, spear, hitBoxKungfu, hitBoxCyclone, fxSlash, fxCyclone,
         sfxThrowSpear, sfxKungfu, audioCyclone)
};

REGISTER(BossCamel_1060)

}  // namespace
}  // namespace qm
