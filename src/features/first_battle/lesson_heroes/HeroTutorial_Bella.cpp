#include "features/first_battle/lesson_heroes/HeroTutorial_Bella.h"

#include "battle/core/SkillKit.h"
#include "battle/core/input/SkillSimulator.h"
#include "battle/core/projectiles/BaseBullet.h"

namespace qm {
namespace {

constexpr int kTaughtSkill = 1;
constexpr Vec2 kMarkerOffset{1.5f, 0};
/// As drawn. The lesson asks for the blizzard to cover the whole of it: with her figure's height and the skill
/// joystick's ring, a landing within half a unit of its middle would leave a window of a few pixels.
constexpr float kMarkerRadius = 0.5f;

}  // namespace

REGISTER(HeroTutorial_Bella)

void HeroTutorial_Bella::OnCreate() {
  HeroBella::OnCreate();
  ListenToMoveLesson(*this);
}

void HeroTutorial_Bella::Renew() {
  HeroBella::Renew();
  tutorialSimulate->SetPosition(Position() + kMarkerOffset);
}

void HeroTutorial_Bella::UpdateIdle() {
  if (MayActWhenIdle()) HeroBella::UpdateIdle();
}

void HeroTutorial_Bella::FindNearestTarget() {
  if (!isLearningMove) HeroBella::FindNearestTarget();
}

void HeroTutorial_Bella::OnUseSkillBySimulate(const UseSkillData& data) {
  using namespace TutorialLesson;
  // Where the preview of the blizzard stands.
  const Vec2 landing = BodyCenter() + SkillSimulator::AimOffset(data.direction, TaughtRange(*this, kTaughtSkill));
  const float reach = skillControllers.at(kTaughtSkill)->skillData->radius - kMarkerRadius;
  if (SqrDistance(landing, tutorialSimulate->Position()) > reach * reach) return RejectCast(*this, data);
  HeroBella::OnUseSkillBySimulate(data);
  CompleteLesson();
}

void HeroTutorial_Bella::OnUseSkillByClick(const UseSkillData& data) {
  HeroBella::OnUseSkillByClick(data);
  if (TakesClickAsLesson()) CompleteLesson();
}

void HeroTutorial_Bella::CompleteLesson() {
  TutorialLesson::EndLesson(tutorialSimulate);
  Delay(TutorialLesson::SECONDS_TO_RESUME, [this] {
    isCompleteSkill = true;
    TutorialLesson::ResumeUnits();
  });
}

}  // namespace qm
