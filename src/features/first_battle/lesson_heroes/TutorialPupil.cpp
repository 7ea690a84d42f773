#include "features/first_battle/lesson_heroes/TutorialPupil.h"

#include <cmath>

#include "battle/core/input/ButtonSkill.h"
#include "battle/core/skills/SkillController.h"
#include "battle/play/BaseMode.h"
#include "battle/play/hud/UIGamePlay.h"
#include "common/tutorial_guide/TutorialController.h"
#include "foundation/EventDispatcher.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

constexpr float kAimDegrees = 15;
/// So that a drag at the very edge passes whatever the rounding of its sine and cosine.
constexpr double kRoundingDegrees = 1e-4;
constexpr float kNoLength = 1e-5f;
constexpr double kNoAngleBelow = 1e-15;

Vec2 RightAxis(const Node& node) {
  const float radians = node.Rotation() * std::numbers::pi_v<float> / 180;
  return {std::cos(radians), std::sin(radians)};
}

double DegreesBetween(Vec2 a, Vec2 b) {
  const double lengths = std::sqrt(static_cast<double>(SqrLength(a)) * SqrLength(b));
  if (lengths < kNoAngleBelow) return 0;
  return std::acos(std::clamp((a.x * b.x + a.y * b.y) / lengths, -1.0, 1.0)) * 180 / std::numbers::pi;
}

}  // namespace

void TutorialPupil::ListenToMoveLesson(BaseHero& hero) {
  RegisterListener(EventID::BeginStepMove, &hero, [this] { isLearningMove = true; });
  RegisterListener(EventID::EndStepMove, &hero, [this, &hero] {
    hero.ChangeState(BattleState::Idle, true);
    hero.Face(true);
    isLearningMove = false;
  });
}

namespace TutorialLesson {

float TaughtRange(const BaseHero& hero, int skillIndex) {
  return hero.skillControllers.at(skillIndex)->skillData->range;
}

bool IsAimedAlongRightAxis(const Node& reference, Vec2 direction, float range) {
  const Vec2 aim = Length(direction) <= kNoLength ? Vec2(0) : Normalized(direction) * range;
  return DegreesBetween(aim, RightAxis(reference)) <= kAimDegrees + kRoundingDegrees;
}

void RejectCast(BaseHero& hero, const UseSkillData& data) {
  UIManager::ShowToastMessage("Please use the skill in the suggested direction.");
  hero.skillControllers.at(data.unitData.skillIndex)->HideSimulator();
}

void EndLesson(Node* marker) {
  if (marker) marker->Hide();
  UIGamePlay::Instance().skillButtons.front()->Hide();
  TutorialController::HideCurStep();
}

void ResumeUnits() { CurrentMode().ResumeUnits(); }

}  // namespace TutorialLesson

}  // namespace qm
