#pragma once

#include "engine/core/Fields.h"

namespace qm {

/// A mode's record in `UserChallengeData`.
class BaseModeChallengeProgression : public Polymorphic {
 public:
  int dailyPlayed = 0;
  FIELDS(dailyPlayed)

  virtual void RefreshNewDay() { dailyPlayed = 0; }
  virtual void RefreshNewWeek() {}
  virtual void Play() { ++dailyPlayed; }

  /// Marks the challenge part of the current save.
  static void MarkChanged();
};

class ModeTowerProgression final : public BaseModeChallengeProgression {
 public:
  int towerFloorPassed = 0;
  FIELDS(towerFloorPassed)
};

}  // namespace qm
