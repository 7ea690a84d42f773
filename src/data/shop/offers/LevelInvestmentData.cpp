/*
 * Works out which account-level milestone pays next. The save holds just the highest claimed
 * level, and the state of each milestone follows from it, from the purchase flag and from the
 * account level.
 */
#include "data/shop/offers/LevelInvestmentData.h"

#include "data/ConfigTables.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/profile/PlayerProfile.h"
#include "data/shop/UserPurchaseData.h"
#include "engine/core/Lists.h"

namespace qm {

REGISTER_CONFIG_TABLE(levelInvestmentData, 40, "Scriptable Objects/Shop/LevelInvestment.json")

int LevelInvestmentData::GetNextLevel(int claimedLevel) const {
  // With levels 10 and 20, a claimed level of 0 is not found (-1), so index 0 gives 10; a claimed
  // 20 has no successor and gives 30. An unknown claimed level other than 0 gives 0.
  constexpr int kBeyondLast = 10;
  const int claimed = IndexOf(Mapped(levels, &LevelInvestmentMilestone::level), claimedLevel);
  if (claimed < 0 && claimedLevel != 0) return 0;
  const LevelInvestmentMilestone* next = ItemAt(levels, claimed + 1);
  return next ? next->level : claimedLevel + kBeyondLast;
}

int LevelInvestmentData::GetAccumulateGems() const { return SumOf(levels, &LevelInvestmentMilestone::gems); }

RewardState LevelInvestmentData::GetState(const LevelInvestmentMilestone& milestone) const {
  const UserPurchaseData& purchases = SavePart<UserPurchaseData>();
  if (!purchases.isPurchasedLevel) return RewardState::LOCKED;
  // Reaching level 20 does not make its milestone ready while the one for 10 is unclaimed.
  const bool isNext = milestone.level == GetNextLevel(purchases.claimedLevel);
  return RewardStateOf(purchases.claimedLevel >= milestone.level,
                       isNext && PlayerProfile::GetAccountLevel() >= milestone.level);
}

bool LevelInvestmentData::IsNotifyReady() const {
  return AnyOf(levels, [this](const auto& milestone) { return GetState(milestone) == RewardState::READY; });
}

}  // namespace qm
