/*
 * Books idle income into the save. Claim works on its own copy of the list, so trimming it leaves
 * the caller's untouched, and what it returns is what the player should be shown.
 */
#include "features/progression/idle/IdleRewards.h"

#include "data/GameData.h"
#include "data/campaign/UserCampaignData.h"
#include "data/gears/UserGearData.h"
#include "data/items/ItemUtils.h"
#include "data/items/UserItemData.h"
#include "engine/core/Lists.h"
#include "foundation/DebugCustom.h"
#include "foundation/EventDispatcher.h"
#include "foundation/StaticValue.h"

namespace qm {
namespace {

bool IsGear(const RewardData& reward) { return reward.type == ItemType::GEAR; }

}  // namespace

void IdleRewards::CapGears(std::vector<RewardData>& rewards, int gearsOwned) {
  const std::int64_t dropped = SumOf(Filtered(rewards, IsGear), &RewardData::quantity);
  const int room = StaticValue::MAX_CAPACITY_GEARS_BAG - gearsOwned;
  // With room for 5 and 7 dropped, 2 must go. Entries go whole, so one holding 3 gears is removed
  // even for an excess of 1.
  std::int64_t excess = dropped - room;
  if (excess <= 0) return;
  // Walking backwards keeps the indices still to be visited valid after an erase.
  for (int i = Count(rewards) - 1; i >= 0 && excess > 0; --i) {
    if (!IsGear(rewards[i])) continue;
    excess -= rewards[i].quantity;
    rewards.erase(rewards.begin() + i);
  }
  DebugCustom::Log("[DeleteGears] Current={0} | Idle={1} | Receive={2}", gearsOwned, dropped, room);
}

std::vector<RewardData> IdleRewards::Claim(std::vector<RewardData> rewards) {
  // Counted before CapGears, so gears that find no room are included.
  for (const RewardData& reward : rewards) SavePart<UserItemData>().AccumulateIdleRewards(reward.type, reward.quantity);
  SavePart<UserCampaignData>().ResetAfkTime();
  PostEvent(EventID::CollectIdleRewards, 1);
  CapGears(rewards, Count(SavePart<UserGearData>().acquiredGears));
  return ItemUtils::Receive(rewards, false, false, "idle_rewards");
}

}  // namespace qm
