#pragma once

#include "engine/scene/Component.h"
#include "foundation/enums/GameEvent.h"

namespace qm {

class Text;

/// The lobby's button of one live event: shown while the event runs, with the time left, and opening its screen.
class BaseButtonEvent : public Component {
 public:
  void OnCreate() override;
  void OnShow() override;
  /// Shows or hides the button by the event's window; true when shown.
  bool CheckAvailable();

 protected:
  virtual void Click();

 private:
  GameEvent eventType = GameEvent::NONE;
  Ref<Text> txTimeLeft;
  FIELDS(eventType, txTimeLeft)
};

/// The stage from which the event screens open.
inline constexpr int kStageUnlockEvents = 201;

}  // namespace qm
