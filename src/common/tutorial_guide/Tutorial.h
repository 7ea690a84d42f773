#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "foundation/EventID.h"
#include "foundation/enums/TutorialType.h"

namespace qm {

class Button;
class Text;

/// A speech bubble that fades in and then types its text.
class TutorialMessage final : public Component {
 public:
  void OnShow() override;
  void RevealMessage();

  bool isRevealedAllMessage = false;

 private:
  Routine Appear();

  std::string fullMessage;

  bool isAnimateMessage = true;
  /// In alpha a second.
  float speed = 3;
  Ref<Text> textMessage;
  FIELDS(isAnimateMessage, speed, textMessage)
};

/// One step, which the control that it points at ends.
class TutorialStep : public Component {
 public:
  void OnHide() override;
  /// Runs once the step is shown.
  virtual void ShowAction();
  /// True when the step has no message, or its message is fully shown.
  bool isRevealedAllMessage() const;
  void RevealAllMessage();

  float delayStartTime = 0.2f;
  EventID eventActive = EventID::None;
  /// Posted when the tutorial moves on from this step.
  EventID eventDeactive = EventID::None;
  bool isPauseAllUnits = false;
  FIELDS(delayStartTime, eventActive, eventDeactive, isPauseAllUnits)

 private:
  bool hasPausedBattle = false;
};

/// A step that its own button ends. The first tap only finishes the typing.
class TutorialStepWithNext final : public TutorialStep {
 public:
  void OnCreate() override;

 private:
  Ref<Button> btnNext;
  FIELDS(btnNext)
};

/// The root of a tutorial's template. Its steps are the children named "steps", in order.
class Tutorial : public Component {
 public:
  void Begin(TutorialType begunType);
  void Next();
  void HideCurStep();

  TutorialType type = TutorialType::None;
  int curStepIndex = 0;

 private:
  Routine ShowCurrentStep(float extraDelay);
  void Complete();

  RoutineHandle nextStep;

  float delayTimeStart = 1;
  /// Blocks all input between two steps.
  Ref<Node> bgShield;
  std::vector<Ref<TutorialStep>> steps;
  FIELDS(delayTimeStart, bgShield, steps)
};

}  // namespace qm
