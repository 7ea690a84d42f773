#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "data/BaseUserData.h"
#include "data/bounty/StaticBountyData.h"
#include "data/items/RewardData.h"
#include "engine/core/OrderedMap.h"
#include "platform/DateTime.h"

namespace qm {

/// A quest of the board: open, then running, then ready, then claimed until the next refresh removes it.
struct UserBounty {
  BountyRarity rarity = BountyRarity::Common;
  ItemType rewardType = ItemType::NONE;
  std::vector<FactionType> requiredFactions;  ///< One for each slot.
  std::vector<std::int64_t> usedHeroes;
  double timeBegin = 0;  ///< Epoch milliseconds.
  bool claimed = false;
  FIELDS(rarity, rewardType, requiredFactions, usedHeroes, timeBegin, claimed)

  bool isDispatching() const { return !usedHeroes.empty(); }
  const BountyRarityData* rarityData() const;
  const BountyRewardData* rewardData() const;
  RewardData GetReward() const;
  DateTime GetTimeEnd() const;
  bool IsReady() const;
  bool IsInvalid() const;

  /// The caller checks the requirements and the daily limit.
  void Dispatch(std::vector<std::int64_t> heroIDs);
  /// Frees the heroes and credits the board. The caller grants `GetReward`.
  void Claim();
};

class UserBountyData final : public BaseUserData {
 public:
  bool isCompletedGuide = false;
  int exp = 0;
  int todayDispatched = 0;
  std::vector<std::shared_ptr<UserBounty>> quests;
  OrderedMap<BountyRarity, int> completedByRarity;

  void ValidateData() override;
  void RefreshNewDay() override;

  /// Replaces every quest that has no heroes on it, up to the daily limit. Nothing happens while the board is locked.
  void Refresh();
  void ValidateQuest();
  /// As the board lists them: dispatched ones by their start, then open ones by rarity, then claimed ones.
  std::vector<std::shared_ptr<UserBounty>> GetSorted() const;
  /// Both the size of the board and the dispatches allowed in a day.
  int GetDailyLimit() const;
  int GetBoardLevel() const;
  void Dispatch();
  void AddExp(int value);
  bool IsNotify() const;
  int GetCompleteByRarity(BountyRarity rarity) const { return completedByRarity.GetOr(rarity); }

  FIELDS(isCompletedGuide, exp, todayDispatched, quests, completedByRarity)
};

}  // namespace qm
