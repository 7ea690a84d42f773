#pragma once

#include "engine/core/Fields.h"

namespace qm {

/// A step of `GameConfig::challengeDifficulties`, which the raids and the faction bosses share.
struct ChallengeDifficultyData {
  int index = 0;
  int stageUnlock = 0;
  int enemyLevel = 0;
  FIELDS(index, stageUnlock, enemyLevel)

  /// The place in the list of the hardest that the player's campaign stage opens; -1 if it opens none.
  static int GetDefaultIndex();
  bool IsUnlocked() const;
};

}  // namespace qm
