/*
 * Holds the settings that game modes share, in a table of pointers to the base so that a row can
 * be a derived type.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Fields.h"
#include "foundation/enums/GameModeType.h"

namespace qm {

class BaseModeData : public Polymorphic {
 public:
  GameMode mode = {};
  int stageUnlock = 0;
  int dailyLimit = 0;  ///< Before the VIP bonus.
  FIELDS(mode, stageUnlock, dailyLimit)

  virtual int GetDailyLimitPlayed() const;
};

class StaticGameModeData : public std::vector<std::shared_ptr<BaseModeData>> {
 public:
  const BaseModeData* GetModeData(GameMode mode) const;

  template <class ModeData>
  const ModeData* GetModeData(GameMode mode) const {
    // Null if the mode has no row or its row is of another type.
    return dynamic_cast<const ModeData*>(GetModeData(mode));
  }
};

}  // namespace qm
