/*
 * A single skill passes through three clips. The cooldown plays animHorseOut, its end starts the
 * looping animHorseLoop, and the horse event starts RoutineHorse, which sends the horses and then
 * plays animHorseIn to close the skill. The horses are separate instances, so several can cross
 * the field at once.
 */
#include "battle/core/map/BaseMap.h"
#include "battle/core/map/CameraController.h"
#include "battle/enemies/CampaignBoss.h"

namespace qm {
namespace {

/// Calls a stampede of ghost horses across the field.
class BossReaper_1081 final : public CampaignBoss {
 public:
  void OnCreate() override {
    CampaignBoss::OnCreate();
    AddSkill(cooldownHorse, [this] { animationController->PlayAnim(animHorseOut); });
    OnEvent(eventHorse, [this] { Start(RoutineHorse()); });
    OnAnimEnd(animHorseOut, [this] { animationController->PlayAnim(animHorseLoop, true); });
    EndSkillAfter(animHorseIn);
  }

 private:
  Routine RoutineHorse() {
    Delay(1, [this] { PlaySfx(sfxHorse); });
    for (int count = 0; count < totalHorses; ++count) {
      SendHorse();
      co_await Seconds(0.5f);
    }
    // The cooldown is set after the last wait: with the defaults, five waits of 0.5 s put this 2.5
    // s after the routine starts.
    SetReadyIn(actionSkill, cooldownHorse);
    // If the boss has left the skill state meanwhile, the closing clip must not override what he
    // does now.
    if (state == BattleState::Skill) animationController->PlayAnim(animHorseIn);
  }

  void SendHorse() {
    const Rect view = CameraController::Instance().GetView();
    const float side = isFacingRight() ? 1 : -1;
    // The row is capped 3 below the top collider, and the start point then lifts it to at least 1
    // above the bottom one.
    const float row = std::min(Position().y + Random::Range(-2.f, 2.f), Map().colliderTop->Position().y - 3);
    const Vec2 start{isFacingRight() ? view.min.x - 2 : view.max.x + 2,
                     std::max(row, Map().colliderBottom->Position().y + 1)};

    auto& horse = prefabHorse.Instantiate<HitBoxDamage>();
    HitOnTouch(horse, SkillHit(2).WithCC(KnockedDown()));
    horse.Active(start);
    horse.GetNode().SetLocalScale({side, 1});
    horse.GetNode().SetDepth(start.y);
    // The callback hangs on the horse, whose node it destroys.
    Tween::Move(horse, start + Vec2(side * kThrowDistance, 0), 2.5f).OnComplete(&horse, [&horse] {
      horse.GetNode().Destroy();
    });
  }

  float cooldownHorse = 13;
  int totalHorses = 5;
  std::string animHorseOut = "horseOut", animHorseLoop = "horseLoop", animHorseIn = "horseIn", eventHorse = "horse";
  Prefab prefabHorse;
  Sound sfxHorse;
  FIELDS(cooldownHorse, totalHorses, animHorseOut, animHorseLoop, animHorseIn, eventHorse, prefabHorse, sfxHorse)
};

REGISTER(BossReaper_1081)

}  // namespace
}  // namespace qm
