#include "features/first_battle/lesson_heroes/HeroTutorial_Monk.h"

#include "battle/core/SkillKit.h"

namespace qm {
namespace {

constexpr int kTaughtSkill = 1;

}  // namespace

REGISTER(HeroTutorial_Monk)

void HeroTutorial_Monk::OnCreate() {
  HeroMonk::OnCreate();
  ListenToMoveLesson(*this);
}

void HeroTutorial_Monk::UpdateIdle() {
  if (MayActWhenIdle()) HeroMonk::UpdateIdle();
}

void HeroTutorial_Monk::FindNearestTarget() {
  if (!isLearningMove) HeroMonk::FindNearestTarget();
}

void HeroTutorial_Monk::OnUseSkillBySimulate(const UseSkillData& data) {
  using namespace TutorialLesson;
  // His own right, which the arrows show.
  if (!IsAimedAlongRightAxis(GetNode(), data.direction, TaughtRange(*this, kTaughtSkill)))
    return RejectCast(*this, data);
  HeroMonk::OnUseSkillBySimulate(data);
  CompleteLesson();
}

void HeroTutorial_Monk::OnUseSkillByClick(const UseSkillData& data) {
  HeroMonk::OnUseSkillByClick(data);
  if (TakesClickAsLesson()) CompleteLesson();
}

void HeroTutorial_Monk::CompleteLesson() {
  TutorialLesson::EndLesson(tutorialSimulate);
  isCompleteSkill = true;
  Delay(TutorialLesson::SECONDS_TO_RESUME, TutorialLesson::ResumeUnits);
}

}  // namespace qm
