/*
 * Leads the player through a queue of steps, with the hand on one control at a time. `Begin` and
 * `Next` only announce a step. At the end of the frame the event reaches the listeners made by
 * `Offer`, and the one whose type matches calls `Active` with its control. The queue, index and
 * current type are static, while the hand belongs to the instance.
 */
#include "common/tutorial_guide/HandNavigation.h"

#include "engine/input/Input.h"
#include "foundation/DebugCustom.h"
#include "foundation/EventDispatcher.h"

namespace qm {

REGISTER(HandNavigation)

void HandNavigation::Begin(std::vector<HandNavigationType> navigations) {
  Deactive();
  queueTypes = std::move(navigations);
  if (queueTypes->empty() || !Exists()) return;
  DebugCustom::Log("[Navigation] Begin={0}", queueTypes->front());
  Instance().Announce(queueTypes->front());
}

void HandNavigation::Next() {
  if (!Exists() || !Instance().objHand->IsActive()) return;
  Instance().objHand->Hide();
  if (queueTypes->empty()) return;
  // With two steps, the first call raises the index from 0 to 1 and announces; the second finds 1
  // + 1 >= 2 and ends the chain.
  if (index + 1 >= Count(*queueTypes)) {
    queueTypes->clear();
    DebugCustom::Log("[Navigation] End");
    return Instance().Announce(HandNavigationType::None);
  }
  DebugCustom::Log("[Navigation] Next={0}", queueTypes->at(++index));
  Instance().Announce(queueTypes->at(index));
}

void HandNavigation::NextIf(HandNavigationType type) {
  if (currentType == type) Next();
}

void HandNavigation::Offer(HandNavigationType type, NodeArgument control) {
  if (type == HandNavigationType::None) return;
  RegisterListener(EventID::HandNavigation, control.Get(), [type, control] {
    if (currentType == type && control->IsActive()) Active(control);
  });
}

void HandNavigation::Active(NodeArgument control) {
  if (!Exists()) return;
  HandNavigation& hand = Instance();
  hand.target = control.Get();
  hand.objHand->Hide();
  hand.objHand->ShowAt(control->Position());
}

void HandNavigation::Deactive() {
  if (Exists()) Instance().objHand->Hide();
  index = 0;
  currentType = HandNavigationType::None;
}

Node* HandNavigation::Pointed() {
  if (!Exists() || !Instance().objHand->IsActive()) return nullptr;
  return Instance().target.Get();
}

void HandNavigation::OnFrame() {
  if (Input::WasReleased(Key::Back)) return Deactive();
  if (Input::WasPointerReleased()) Delay(EndOfFrame(), [this] { OnTapEnded(); });
}

void HandNavigation::OnLateFrame() {
  if (target && objHand->IsActive()) objHand->SetPosition(target->Position());
}

void HandNavigation::Announce(HandNavigationType type) {
  currentType = type;
  // Set before the tap's end is handled, as that too waits for the end of the frame.
  flagBlockDeactive = type != HandNavigationType::None;
  Delay(EndOfFrame(), [] { PostEvent(EventID::HandNavigation); });
}

void HandNavigation::OnTapEnded() {
  // The flag is used up only while the hand is shown, so it spares one tap and the next dismisses
  // the hand.
  if (objHand->IsActive() && !std::exchange(flagBlockDeactive, false)) Deactive();
}

}  // namespace qm
