#pragma once

#include "battle/core/unit/BaseHero.h"
#include "foundation/enums/HeroIDType.h"

namespace qm {

/// What the four starters share in the first battle: they stand until a lesson lets them act, walk without seeking
/// enemies while they learn to move, and take the taught skill only when it is aimed as the lesson suggests.
class TutorialPupil {
 public:
  virtual ~TutorialPupil() = default;
  /// The hero of whom this is the lesson's variant.
  virtual HeroID starter() const = 0;

  bool isLearningMove = false;
  bool isCompleteSkill = false;

 protected:
  /// While it learns to move the hero walks; when that ends it stands, facing the pack.
  void ListenToMoveLesson(BaseHero& hero);
  bool MayActWhenIdle() const { return isLearningMove || isCompleteSkill; }
  /// Until the lesson is over, any cast of a plain tap, as aiming switched off gives, is taken without a check.
  bool TakesClickAsLesson() const { return !isCompleteSkill; }
};

namespace TutorialLesson {

inline constexpr float SECONDS_TO_RESUME = 0.5f;

/// The `range` of the skill's data, whatever the skill's level.
float TaughtRange(const BaseHero& hero, int skillIndex);
/// Whether a drag points within the lesson's angle of the reference's right axis. No drag points nowhere, and passes.
bool IsAimedAlongRightAxis(const Node& reference, Vec2 direction, float range);
/// Asks for another try, and takes the aim preview away.
void RejectCast(BaseHero& hero, const UseSkillData& data);
/// Hides what the lesson showed: the marker, the skill button and the lesson's step.
void EndLesson(Node* marker);
void ResumeUnits();

}  // namespace TutorialLesson

}  // namespace qm
