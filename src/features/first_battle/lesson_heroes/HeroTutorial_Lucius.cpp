#include "features/first_battle/lesson_heroes/HeroTutorial_Lucius.h"

#include "battle/core/SkillKit.h"

namespace qm {

REGISTER(HeroTutorial_Lucius)

void HeroTutorial_Lucius::OnCreate() {
  HeroLucius::OnCreate();
  ListenToMoveLesson(*this);
}

void HeroTutorial_Lucius::UpdateIdle() {
  if (MayActWhenIdle()) HeroLucius::UpdateIdle();
}

void HeroTutorial_Lucius::FindNearestTarget() {
  if (!isLearningMove) HeroLucius::FindNearestTarget();
}

// His lesson is a tap, which needs no aim.
void HeroTutorial_Lucius::OnUseSkillBySimulate(const UseSkillData& data) { CompleteLesson(data); }

void HeroTutorial_Lucius::OnUseSkillByClick(const UseSkillData& data) {
  TakesClickAsLesson() ? CompleteLesson(data) : HeroLucius::OnUseSkillByClick(data);
}

void HeroTutorial_Lucius::CompleteLesson(const UseSkillData& data) {
  useSkillActionType = data.actionType;
  UseSkill(data.unitData.skillIndex);
  TutorialLesson::EndLesson(nullptr);
  TutorialLesson::ResumeUnits();
  isCompleteSkill = true;
}

}  // namespace qm
