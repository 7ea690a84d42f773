#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "data/BaseUserData.h"
#include "data/achievements/AchievementData.h"
#include "engine/core/OrderedMap.h"

namespace qm {

/// Stores only the steps claimed: progress is read from the counters that the other parts of the save keep.
struct UserAchievement {
  AchievementID id = AchievementID::None;
  int claims = 0;
  FIELDS(id, claims)

  /// Null for an achievement that has left the game.
  const AchievementData* data() const;
  std::int64_t GetProgress() const;
  std::string GetDescription() const;
  bool IsCompleted() const;
  bool IsReady() const;
  /// Moves on to the next step, ready or not, and pays nothing.
  void Claim();
};

class UserAchievementData final : public BaseUserData {
 public:
  OrderedMap<AchievementID, UserAchievement> progression;

  void ValidateData() override;

  /// Adds the record if the table has the achievement; null if neither has it.
  UserAchievement* GetData(AchievementID id);
  /// The achievements that are in the game: ready ones first, completed ones last.
  std::vector<UserAchievement> GetSorted() const;
  bool IsNotify() const;
  /// Pays and claims the next step, if it is ready.
  bool Collect(AchievementID id);

  FIELDS(progression)
};

}  // namespace qm
