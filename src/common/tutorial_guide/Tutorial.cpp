/*
 * Plays a tutorial as a list of steps, one shown at a time, each with an optional typed message.
 * `Begin` and `Next` start a routine that hides the steps, waits behind the shield and shows the
 * one at `curStepIndex`. After the last step `Complete` hands the tutorial back to
 * `TutorialController`, records it and announces its end.
 */
#include "common/tutorial_guide/Tutorial.h"

#include "common/tutorial_guide/TutorialController.h"
#include "data/GameData.h"
#include "data/profile/TutorialMarks.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/EventDispatcher.h"
#include "foundation/FirebaseAnalyticsHelper.h"

namespace qm {
namespace {

// Real seconds, so 50 letters take one.
constexpr float kSecondsPerLetter = 0.02f;

/// Where the text can be cut after one more letter: never inside a tag or a UTF-8 sequence.
size_t AfterNextLetter(std::string_view text, size_t at) {
  while (at < text.size() && text[at] == '<') at = std::min(text.find('>', at), text.size() - 1) + 1;
  // A two-byte letter at 0 moves the cut to 1, which is a continuation byte, and so on to 2.
  do ++at;
  while (at < text.size() && (text[at] & 0xc0) == 0x80);
  // After a closing tag `at` is already the size, and the loop above has stepped one past it.
  return std::min(at, text.size());
}

}  // namespace

REGISTER(Tutorial)
REGISTER(TutorialStep)
REGISTER(TutorialStepWithNext)
REGISTER(TutorialMessage)

void TutorialMessage::OnShow() {
  // Read once, as typing overwrites the widget's text and a later showing could pick up a
  // half-typed one.
  if (fullMessage.empty()) fullMessage = textMessage->GetText();
  isRevealedAllMessage = !isAnimateMessage;
  Start(Appear());
}

void TutorialMessage::RevealMessage() {
  StopAllRoutines();
  textMessage->SetText(fullMessage);
  isRevealedAllMessage = true;
}

Routine TutorialMessage::Appear() {
  Get<Widget>()->alpha = 0;
  if (isAnimateMessage) textMessage->SetText("");
  co_await Tween::Fade(this, 1, 1 / speed).SetEase(Ease::Linear).Finished();
  size_t shown = isAnimateMessage ? 0 : fullMessage.size();
  for (double typedUntil = Time::RealNow(); shown < fullMessage.size(); co_await NextFrame()) {
    // Catches up after slow frames: if typing starts at 0 and the next frame comes at 0.05
    // seconds, the first shows one letter and the second adds two, due at 0.02 and 0.04.
    for (; typedUntil <= Time::RealNow(); typedUntil += kSecondsPerLetter) shown = AfterNextLetter(fullMessage, shown);
    textMessage->SetText(fullMessage.substr(0, shown));
  }
  RevealMessage();
}

void TutorialStep::ShowAction() {
  if (eventActive != EventID::None) PostEvent(eventActive);
  if (!isPauseAllUnits) return;
  hasPausedBattle = true;
  PostEvent(EventID::PauseBattle, true);
}

void TutorialStep::OnHide() {
  // Only a step that paused the battle resumes it, and only once, although `ShowCurrentStep` hides
  // all steps each time.
  if (std::exchange(hasPausedBattle, false)) PostEvent(EventID::PauseBattle, false);
}

void TutorialStepWithNext::OnCreate() { btnNext->OnClick(this, TutorialController::Next); }

// The message is the first among the step's children, shown or not.
bool TutorialStep::isRevealedAllMessage() const {
  const auto* message = GetNode().GetInChildren<TutorialMessage>();
  // An inactive message counts as revealed, or a tap would be spent on a text that nobody sees.
  return !message || !message->IsActive() || message->isRevealedAllMessage;
}

void TutorialStep::RevealAllMessage() {
  if (auto* message = GetNode().GetInChildren<TutorialMessage>()) message->RevealMessage();
}

void Tutorial::Begin(TutorialType begunType) {
  type = begunType;
  Restart(nextStep, ShowCurrentStep(delayTimeStart));
  PostEvent(EventID::BeginTutorial, type);
}

void Tutorial::Next() {
  // `at` throws when no step has this index; `TutorialController::Next` catches and logs that.
  TutorialStep& step = *steps.at(curStepIndex);
  // The first tap finishes the text, the second moves on.
  if (dynamic_cast<TutorialStepWithNext*>(&step) && !step.isRevealedAllMessage()) return step.RevealAllMessage();
  FirebaseAnalyticsHelper::LogEvent("tutorial", {{"step_name", ToString(type)}, {"step_id", curStepIndex}});
  FirebaseAnalyticsHelper::LogEvent(Format("done_tutorial_{0}_step_{1}", ToInt(type), curStepIndex));
  if (curStepIndex == Count(steps) - 1) return Complete();
  if (step.eventDeactive != EventID::None) PostEvent(step.eventDeactive);
  // Must come before the restart, since the routine reads the index to pick its step.
  ++curStepIndex;
  Restart(nextStep, ShowCurrentStep(0));
}

void Tutorial::HideCurStep() { steps.at(curStepIndex)->Hide(); }

Routine Tutorial::ShowCurrentStep(float extraDelay) {
  for (TutorialStep* step : steps) step->Hide();
  TutorialStep& current = *steps.at(curStepIndex);
  bgShield->Show();
  co_await RealSeconds(extraDelay + current.delayStartTime);
  bgShield->Hide();
  current.Show();
  current.ShowAction();
}

void Tutorial::Complete() {
  // Empties the controller first, so that a listener to `CompleteTutorial` can begin another
  // tutorial.
  TutorialController::SetComplete(type);
  TutorialMarks::SetCompleteTutorial(type);
  PostEvent(EventID::CompleteTutorial, type);
  if (type == TutorialType::IdleRewards) Service<Analytics>().SendAttributionEvent("af_complete_tut");
}

}  // namespace qm
