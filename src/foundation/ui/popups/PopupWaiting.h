#pragma once

#include "foundation/ui/BaseUI.h"

namespace qm {

/// Blocks input at once, and shows its spinner only when the wait turns out to be long. See `UIManager::ShowWaiting`.
class PopupWaiting final : public BaseUI {
 public:
  /// It gives up `timeOut` seconds after the spinner has appeared, so that a lost answer cannot lock the game.
  void Show(int timeOut);
  void Close() override;
  /// From `Show` to `Close`, with the spinner or still without it.
  bool IsWaiting() const { return wait.IsRunning() || IsActive(); }

 private:
  Routine DelayShow(int timeOut);

  RoutineHandle wait;
};

}  // namespace qm
