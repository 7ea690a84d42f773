/*
 * Tracks one board of cells and how many ultimate rewards the run has given out. A draw takes a
 * slot from GetRandomRewardIndex and stores it under the opened cell with OpenBlock. The stored
 * slots are the only record of what has been drawn.
 */
#include "data/events/treasure_hunt/UserEventTreasureHunt.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/events/treasure_hunt/EventTreasureHuntData.h"
#include "data/profile/PlayerProfile.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"

namespace qm {
namespace {

// Counted in cells already opened, so the ultimate reward can come with the 31st cell at the
// earliest, or the 21st for a player with VIP points.
constexpr int kCellsBeforeUltimate = 30;
constexpr int kCellsBeforeUltimateWithVip = 20;

}  // namespace

void UserEventTreasureHunt::Reset() {
  ResetPassAndItems(STARTING_ITEMS);
  ultimateClaimed.clear();
  ResetBoard();
}

// Forgets which ultimate reward the board held, so a win must be counted by ClaimUltimateReward
// beforehand. The run's win counts stay.
void UserEventTreasureHunt::ResetBoard() {
  claimedRewards.clear();
  SetUltimateRewardIndex(kNoBoard);
}

int UserEventTreasureHunt::GetRemainingStock(int ultimateIndex) const {
  return std::max(0, EventTreasureHuntData::Get().GetLimit(ultimateIndex) - GetClaimedTimes(ultimateIndex));
}

int UserEventTreasureHunt::GetRandomRewardIndex() const {
  std::vector<int> available;
  for (int slot = 0; slot < EventTreasureHuntData::kCellCount; ++slot) {
    if (!IsDrawn(slot)) available.push_back(slot);
  }
  const int opened = EventTreasureHuntData::kCellCount - Count(available);
  const bool hasVipPoints = PlayerProfile::GetVipPoints() > 0;
  if (opened < (hasVipPoints ? kCellsBeforeUltimateWithVip : kCellsBeforeUltimate)) {
    // This cannot empty the list: with at most 29 cells opened, at least 7 slots are free. If the
    // ultimate slot is already drawn, nothing is removed.
    std::erase(available, EventTreasureHuntData::kUltimateSlot);
  }
  return available.empty() ? -1 : Random::Pick(available);
}

void UserEventTreasureHunt::SetUltimateRewardIndex(int index) {
  ultimateRewardIndex = index;
  MarkChanged();
}

void UserEventTreasureHunt::OpenBlock(int cell, int slot) {
  claimedRewards[cell] = slot;
  MarkChanged();
}

void UserEventTreasureHunt::ClaimUltimateReward() {
  // Without a board there is no reward to count.
  if (ultimateRewardIndex < 0) return;
  ++ultimateClaimed[ultimateRewardIndex];
  MarkChanged();
}

bool UserEventTreasureHunt::IsGotUltimateReward() const { return IsDrawn(EventTreasureHuntData::kUltimateSlot); }

bool UserEventTreasureHunt::IsDrawn(int slot) const {
  // The map is keyed by cell, so finding a slot means searching its values.
  return AnyOf(claimedRewards, [slot](const auto& opened) { return opened.second == slot; });
}

}  // namespace qm
