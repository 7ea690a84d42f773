#pragma once

#include <vector>

#include "foundation/RunState.h"
#include "foundation/Singleton.h"
#include "foundation/enums/HandNavigationType.h"

namespace qm {

/// The pointing hand that leads through a short chain of taps. A tap anywhere else sends it away. A screen takes part
/// in two lines: `Offer(type, button)` when it is created, and `NextIf(type)` when the button is used. Outside the
/// lobby there is no hand, and all of this does nothing.
class HandNavigation final : public Singleton<HandNavigation> {
 public:
  /// `None` while no chain runs.
  static inline PerRun<HandNavigationType> currentType{HandNavigationType::None};

  static void Begin(std::vector<HandNavigationType> navigations);
  /// Does nothing while the hand is not shown. The next step is announced by `EventID::HandNavigation`.
  static void Next();
  static void NextIf(HandNavigationType type);
  /// Puts the hand on the control whenever that step is announced while the control is shown.
  static void Offer(HandNavigationType type, NodeArgument control);
  /// Shows the hand on the control, which it then follows.
  static void Active(NodeArgument control);
  static void Deactive();
  /// The control that the hand points at; null while it is not shown.
  static Node* Pointed();

  void OnFrame() override;
  void OnLateFrame() override;

 private:
  void Announce(HandNavigationType type);
  void OnTapEnded();

  static inline PerRun<std::vector<HandNavigationType>> queueTypes;
  static inline PerRun<int> index{0};

  Ref<Node> target;
  /// The tap that began or advanced the chain must not dismiss the hand.
  bool flagBlockDeactive = false;

  Ref<Node> objHand;
  FIELDS(objHand)
};

}  // namespace qm
