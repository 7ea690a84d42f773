#pragma once

#include "engine/core/Fields.h"
#include "foundation/enums/GameEvent.h"

namespace qm {

/// The player's state in one run of a live event.
class UserEventBase {
 public:
  double lastPlayedTime = 0;  ///< When it was last reset, in epoch milliseconds; 0 for never.

  virtual ~UserEventBase() = default;
  virtual GameEvent GetEventID() const = 0;

  /// Resets the record while its event has not begun, and otherwise as `CheckNewRun` does.
  void CheckTime();
  /// Resets a record that was never reset, or not since the current run began. Call this before the event's screen
  /// opens, so that no later check can wipe what is played there.
  void CheckNewRun();
  /// Clears the run with its check-in pass, and sets the event's item to its starting quantity.
  virtual void Reset() = 0;

 protected:
  void ResetPassAndItems(int startingItems) const;
  static void MarkChanged();

 private:
  void StartAfresh();

  FIELDS(lastPlayedTime)
};

}  // namespace qm
