#pragma once

#include "features/first_battle/lesson_heroes/TutorialPupil.h"
#include "foundation/enums/HeroID.h"
#include "heroes/human_nature/HeroLucius.h"

namespace qm {

/// Lucius in his first battle. His lesson is the fatal strike, cast with a plain tap.
class HeroTutorial_Lucius final : public HeroLucius, public TutorialPupil {
 public:
  HeroID starter() const override { return HeroID::Lucius; }
  bool isTaughtTheTap() const override { return true; }

  void OnCreate() override;

 protected:
  void UpdateIdle() override;
  void FindNearestTarget() override;
  void OnUseSkillBySimulate(const UseSkillData& data) override;
  void OnUseSkillByClick(const UseSkillData& data) override;

 private:
  void CompleteLesson(const UseSkillData& data);
};

}  // namespace qm
