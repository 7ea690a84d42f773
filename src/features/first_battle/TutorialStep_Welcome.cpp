#include "battle/play/hud/UIGamePlay.h"
#include "common/tutorial_guide/Tutorial.h"
#include "features/first_battle/ModeTutorial.h"
#include "features/first_battle/lesson_heroes/HeroTutorial_Bella.h"
#include "features/first_battle/lesson_heroes/HeroTutorial_Kenji.h"
#include "features/first_battle/lesson_heroes/HeroTutorial_Monk.h"

namespace qm {
namespace {

/// Leaves the lesson's skill as the only button, and takes the move joystick away.
void LoadSkillLesson(TutorialType lesson) {
  UIGamePlay::Instance().LoadSkillTutorial(lesson);
  UIGamePlay::Instance().ActiveJoystickMove(false);
}

template <class Hero>
void ShowAimDemonstration() {
  dynamic_cast<Hero&>(*dynamic_cast<ModeTutorial&>(CurrentMode()).heroTutorial).tutorialSimulate->Show();
}

/// The first step of a skill lesson of the first battle.
class TutorialStep_WelcomeMonk_0 final : public TutorialStep {
  void ShowAction() override {
    TutorialStep::ShowAction();
    LoadSkillLesson(TutorialType::SkillMonk);
    ShowAimDemonstration<HeroTutorial_Monk>();
  }
};

class TutorialStep_WelcomeKenji_0 final : public TutorialStep {
  void ShowAction() override {
    TutorialStep::ShowAction();
    LoadSkillLesson(TutorialType::SkillKenji);
    ShowAimDemonstration<HeroTutorial_Kenji>();
  }
};

class TutorialStep_WelcomeBella_0 final : public TutorialStep {
  void ShowAction() override {
    TutorialStep::ShowAction();
    LoadSkillLesson(TutorialType::SkillBella);
    ShowAimDemonstration<HeroTutorial_Bella>();
  }
};

class TutorialStep_WelcomeLucius_0 final : public TutorialStep {
  void ShowAction() override {
    TutorialStep::ShowAction();
    LoadSkillLesson(TutorialType::SkillLucius);
  }
};

REGISTER(TutorialStep_WelcomeMonk_0)
REGISTER(TutorialStep_WelcomeKenji_0)
REGISTER(TutorialStep_WelcomeBella_0)
REGISTER(TutorialStep_WelcomeLucius_0)

}  // namespace
}  // namespace qm
