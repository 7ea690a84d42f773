#pragma once

#include "foundation/Singleton.h"
#include "foundation/enums/TutorialType.h"

namespace qm {

class Tutorial;

/// Runs at most one tutorial at a time, across scenes. Each is the template "Prefabs/Tutorials/" + its type's name.
/// Screens call `Next` whenever one of their controls that a step can point at is used, whatever tutorial runs.
class TutorialController final : public Singleton<TutorialController> {
 public:
  /// False if tutorials are off, this one is completed or has no template, or another is running.
  static bool Begin(TutorialType type);
  /// Does nothing while no tutorial runs.
  static void Next();
  static void HideCurStep();
  /// Ends the running tutorial without marking it in the profile.
  static void SetComplete(TutorialType type);
  /// Marks those tutorials as completed that the player's progress has made pointless.
  static void ValidateData();

  /// Still `None` while the running tutorial announces its beginning.
  static TutorialType curTutorialType() { return Instance().curType; }
  static bool isActivating() { return curTutorialType() != TutorialType::None; }
  static bool IsRunning(TutorialType type) { return curTutorialType() == type; }
  /// The same where a screen's hidden copy asks, which must make no controller where there is none.
  static bool IsRunningIfMade(TutorialType type) { return Exists() && IsRunning(type); }
  static bool IsActivatingIfMade() { return Exists() && isActivating(); }
  static bool IsCompleted(TutorialType type);

  void OnCreate() override { GetNode().KeepAcrossScenes(); }

 private:
  TutorialType curType = TutorialType::None;
  Ref<Tutorial> tutorialInstance;
};

}  // namespace qm
