#pragma once

#include "features/first_battle/lesson_heroes/TutorialPupil.h"
#include "foundation/enums/HeroID.h"
#include "heroes/human_nature/HeroMonk.h"

namespace qm {

/// Monk in his first battle. His lesson is the roll, sent along the arrows.
class HeroTutorial_Monk final : public HeroMonk, public TutorialPupil {
 public:
  HeroID starter() const override { return HeroID::Monk; }

  /// The arrows along which the lesson has him roll.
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
