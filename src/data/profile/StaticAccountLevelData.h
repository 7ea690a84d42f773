#pragma once

#include <vector>

#include "engine/core/Fields.h"

namespace qm {

class StaticAccountLevelData {
 public:
  /// Entry i is the total experience at which level i + 1 begins.
  std::vector<int> expLevels;
  FIELDS(expLevels)

  int MaxLevel() const;
  int MaxExp() const;
  int GetLevelByExp(int exp) const;
  /// 0 for a level outside the table.
  int GetExpOfLevel(int level) const;
  /// From 0 to 1 within the level; 1 at the top level.
  float GetLevelProgress(int exp) const;
};

}  // namespace qm
