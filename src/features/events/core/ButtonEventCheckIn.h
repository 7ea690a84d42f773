#pragma once

#include "engine/scene/Component.h"
#include "foundation/enums/GameEvent.h"

namespace qm {

/// Opens an event's check-in pass, with a red dot while a reward waits there.
class ButtonEventCheckIn final : public Component {
 public:
  void OnCreate() override;
  void OnShow() override;

 private:
  Routine CheckNotify();
  void OnClick();

  GameEvent eventType = GameEvent::NONE;
  Ref<Node> objNotify;
  FIELDS(eventType, objNotify)
};

}  // namespace qm
