/*
 * A dive, a tail slam and a field-wide eruption make up the skills. The dive is configured here
 * and run by the family's AddDive, and the slam lands on a clip event. The nova event starts a
 * routine that moves one shared area from point to point, striking at each, and then resets the
 * action.
 */
#include "battle/core/map/BaseMap.h"
#include "battle/core/map/CameraController.h"
#include "battle/core/presentation/FxController.h"
#include "battle/enemies/CampaignBoss.h"

namespace qm {
namespace {

// With 0.15 s after each eruption, 14 of them last about 2.1 s.
constexpr int kNovas = 14;

/// A scorpion king who burrows, slams with his tail, and makes the sand erupt all over the field.
class BossSandKing_1062 final : public CampaignBoss {
 public:
  void OnCreate() override {
    CampaignBoss::OnCreate();
    AddDive({.skill = 0,
             .range = diveRange,
             .secondsToWarn = 0.5f,
             .cooldown = cooldownDive,
             .isShakeAtRise = true,
             .waitsForTargetInRange = false});
    AddSkill(cooldownSlam, Play(1, hitBoxSlam), WhenInAttackRange());
    AddSkill(cooldownNova, Play(2));
    OnEvent(eventSlam, &BossSandKing_1062::Slam);
    OnEvent(eventNova, [this] { Start(RoutineNova()); });
    EndSkillAfter({1});
    Detach(fxSlam);
  }

 private:
  void Slam() {
    fxSlam->PlayAt(firePoint->Position());
    Land(*hitBoxSlam, SkillHit(2.5f).WithDebuff(Slowed()), sfxSlam);
  }

  Routine RoutineNova() {
    for (int nova = 0; nova < kNovas; ++nova) {
      // The view is read anew for each eruption, so the points keep up with a moving camera. It
      // bounds x, while the map's colliders bound y.
      const Rect view = CameraController::Instance().GetView();
      const Vec2 point{Random::Range(view.min.x + 1, view.max.x - 1),
                       Random::Range(Map().colliderBottom->Position().y + 1, Map().colliderTop->Position().y - 1.5f)};
      FxController::Instance().SpawnFx(prefabNova, point);
      // The blow sits in the callback given to Active rather than after the call, as an area that
      // has just opened does not yet know who stands in it.
      hitBoxNova->Active(point, {this, [this] { hitBoxNova->ApplyDamage(SkillHit(2)); }});
      Shake(CameraShakeType::Light);
      PlaySfx(sfxNova);
      co_await Seconds(0.15f);
    }
    // The area is reused throughout the loop, so it is closed once, after the last eruption.
    hitBoxNova->Deactive();
    ResetAction(true);
  }

  float cooldownDive = 11, cooldownSlam = 9, cooldownNova = 10;
  float diveRange = 8;
  std::string eventSlam = "slam", eventNova = "nova";
  Prefab prefabNova;
  Ref<HitBoxDamage> hitBoxSlam, hitBoxNova;
  Ref<ParticleEffect> fxSlam;
  Sound sfxSlam, sfxNova;
  FIELDS(cooldownDive, cooldownSlam, cooldownNova, diveRange, eventSlam, eventNova, prefabNova, hitBoxSlam, hitBoxNova,
         fxSlam, sfxSlam, sfxNova)
};

REGISTER(BossSandKing_1062)

}  // namespace
}  // namespace qm
