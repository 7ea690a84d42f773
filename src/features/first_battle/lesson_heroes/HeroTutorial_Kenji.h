#pragma once

#include "features/first_battle/lesson_heroes/TutorialPupil.h"
#include "foundation/enums/HeroID.h"
#include "heroes/human_nature/HeroKenji.h"

namespace qm {

/// Kenji in his first battle. His lesson is the cyclone, sent along the arrows.
class HeroTutorial_Kenji final : public HeroKenji, public TutorialPupil {
 public:
  HeroID starter() const override { return HeroID::Kenji; }

  /// The arrows along which the lesson has him send the cyclone.
  Ref<Node> tutorialSimulate;

  void OnCreate() override;

 protected:
  void UpdateIdle() override;
  void FindNearestTarget() override;
  void OnUseSkillBySimulate(const UseSkillData& data) override;
  void OnUseSkillByClick(const UseSkillData& data) override;

 private:
  void CompleteLesson();

  FIELDS(tutorialSimulate)
};

}  // namespace qm
