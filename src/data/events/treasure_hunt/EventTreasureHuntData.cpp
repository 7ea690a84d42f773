/*
 * Supplies the boards' rewards and chooses which ultimate reward a board gets. The table holds the
 * limits, while the number already won comes from the player's save, so the choice depends on
 * both.
 */
#include "data/events/treasure_hunt/EventTreasureHuntData.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/events/GameEventUtils.h"
#include "data/events/UserEventData.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"

namespace qm {

REGISTER(EventTreasureHuntData)

const EventTreasureHuntData& EventTreasureHuntData::Get() {
  return dynamic_cast<const EventTreasureHuntData&>(*GameEventUtils::GetEventData(GameEvent::TREASURE_HUNT));
}

int EventTreasureHuntData::GetLimit(int ultimateIndex) const {
  // An ultimate reward without an entry in the limit list has a stock of 1.
  return HasIndex(limitUltimateRewards, ultimateIndex) ? limitUltimateRewards[ultimateIndex] : 1;
}

int EventTreasureHuntData::GetRandomUltimateRewardIndex() const {
  constexpr int kCandidates = 6;
  std::vector<int> inStock;
  for (int index = 0; index < std::min(kCandidates, Count(ultimateRewards)); ++index) {
    if (SavePart<UserEventData>().treasureHunt.GetRemainingStock(index) > 0) inStock.push_back(index);
  }
  // The fallback is not checked for stock, so it can be given without end. An empty reward list
  // yields -1.
  return inStock.empty() ? Count(ultimateRewards) - 1 : Random::Pick(inStock);
}

std::vector<TreasureRewardData> EventTreasureHuntData::GetGroupedRewards() const {
  std::vector<TreasureRewardData> lines;
  for (const RewardData& reward : normalRewards) {
    // Three cells with 100 of a type and one with 200 of it make two lines, counted 3 and 1. Lines
    // keep the order in which their rewards first appear.
    TreasureRewardData* line = FindIf(lines, [&](const TreasureRewardData& other) {
      return other.rewardData.type == reward.type && other.rewardData.quantity == reward.quantity;
    });
    if (line) {
      ++line->quantity;
    } else {
      lines.push_back({reward, 1});
    }
  }
  return lines;
}

}  // namespace qm
