#include "features/first_battle/lesson_heroes/HeroTutorial_Kenji.h"

#include "battle/core/SkillKit.h"

namespace qm {
namespace {

constexpr int kTaughtSkill = 0;

}  // namespace

REGISTER(HeroTutorial_Kenji)

void HeroTutorial_Kenji::OnCreate() {
  HeroKenji::OnCreate();
  ListenToMoveLesson(*this);
}

void HeroTutorial_Kenji::UpdateIdle() {
  if (MayActWhenIdle()) HeroKenji::UpdateIdle();
}

void HeroTutorial_Kenji::FindNearestTarget() {
  if (!isLearningMove) HeroKenji::FindNearestTarget();
}

void HeroTutorial_Kenji::OnUseSkillBySimulate(const UseSkillData& data) {
  using namespace TutorialLesson;
  // The cyclone leaves from his body's centre, and so do the arrows.
  if (!IsAimedAlongRightAxis(*centerBodyPoint, data.direction, TaughtRange(*this, kTaughtSkill)))
    return RejectCast(*this, data);
  HeroKenji::OnUseSkillBySimulate(data);
  CompleteLesson();
}

void HeroTutorial_Kenji::OnUseSkillByClick(const UseSkillData& data) {
  HeroKenji::OnUseSkillByClick(data);
  if (TakesClickAsLesson()) CompleteLesson();
}

void HeroTutorial_Kenji::CompleteLesson() {
  TutorialLesson::EndLesson(tutorialSimulate);
  isCompleteSkill = true;
  Delay(TutorialLesson::SECONDS_TO_RESUME, TutorialLesson::ResumeUnits);
}

}  // namespace qm
