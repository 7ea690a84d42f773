/*
 * Keeps the stars a player has gathered in a run and trades them for rewards. CollectStarReward is
 * the whole trade: it checks, pays out, counts the claim and takes the stars.
 */
#include "data/events/slot_machine/UserEventSlotMachine.h"

#include <algorithm>

#include "data/events/slot_machine/EventSlotMachineData.h"
#include "data/items/ItemUtils.h"
#include "engine/core/Lists.h"

namespace qm {

void UserEventSlotMachine::Reset() {
  ResetPassAndItems(STARTING_ITEMS);
  stars = 0;
  claimedRewards.clear();
}

void UserEventSlotMachine::ReceiveStars(int count) {
  if (count <= 0) return;
  stars += count;
  MarkChanged();
}

void UserEventSlotMachine::ConsumeStars(int count) {
  if (count <= 0) return;
  stars = std::max(0, stars - count);
  MarkChanged();
}

// An index outside the table is simply not ready, which also keeps the lookup in CollectStarReward
// within range.
bool UserEventSlotMachine::IsStarRewardReady(int index) const {
  const SlotMachineStarReward* reward = ItemAt(EventSlotMachineData::Get().starRewards, index);
  return reward && GetRewardClaimedTimes(index) < reward->limit && stars >= reward->starRequire;
}

void UserEventSlotMachine::ClaimStarReward(int index) {
  ++claimedRewards[index];
  MarkChanged();
}

bool UserEventSlotMachine::CollectStarReward(int index) {
  if (!IsStarRewardReady(index)) return false;
  const SlotMachineStarReward& reward = EventSlotMachineData::Get().starRewards[index];
  ItemUtils::Receive(reward.rewards, true, true, "event_lucky_machine_star_rewards",
                     std::to_string(reward.starRequire));
  ClaimStarReward(index);
  // The requirement is also the price. With 120 stars and a price of 50, two trades leave 20, and
  // a third is refused.
  ConsumeStars(reward.starRequire);
  return true;
}

}  // namespace qm
