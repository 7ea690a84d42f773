#pragma once

#include "features/first_battle/lesson_heroes/TutorialPupil.h"
#include "foundation/enums/HeroID.h"
#include "heroes/human_nature/HeroBella.h"

namespace qm {

/// Bella in her first battle. Her lesson is the blizzard, brought down on the golden circle.
class HeroTutorial_Bella final : public HeroBella, public TutorialPupil {
 public:
  HeroID starter() const override { return HeroID::Bella; }

  /// The golden circle on which the lesson has her bring the blizzard down.
  Ref<Node> tutorialSimulate;

  void OnCreate() override;

 protected:
  void Renew() override;
  void UpdateIdle() override;
  void FindNearestTarget() override;
  void OnUseSkillBySimulate(const UseSkillData& data) override;
  void OnUseSkillByClick(const UseSkillData& data) override;

 private:
  void CompleteLesson();

  FIELDS(tutorialSimulate)
};

}  // namespace qm
