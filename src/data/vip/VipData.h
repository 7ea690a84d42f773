/*
 * Holds what a VIP level takes in points, what it gives as rewards and what it adds as lasting
 * benefits. VipUtils turns the player's points into a level's id and the id into a row of the
 * table, then reads the bonus fields from that row. The description records carry a level's
 * benefits as text instead.
 */
#pragma once

#include <string>
#include <vector>

#include "data/items/RewardData.h"
#include "data/shop/InAppPrice.h"
#include "engine/render/Picture.h"

namespace qm {

// The order differs from that of the bonus fields in `VipData`, so a value can't serve as an index
// into them.
NAMED_ENUM(VipBenefitType, IdleGold, IdleHeroExp, IdleDust, IdleMaxTime, DailyWorldBoss, DailyGold, DailyGears,
           DailyGems, DailyArenaFreeBattles, RemoveRewardedAd, RemoveInterstitial, CapacityHeroBag, CapacityBounty,
           BountyAutoFill, MazeGold, MazeTokens, ConquestHeroExp, ConquestTokens, SubscriptionRewards,
           ChallengeDamageBonus);

struct VipBenefitDescriptionData {
  VipBenefitType type = VipBenefitType::IdleGold;
  std::string desc;
  bool isNew = false;
};

/// One VIP level. Rates are fractions; the switches are on above 0.
struct VipData {
  // Counts up from 0 with the rows, so the highest id is the number of rows less one.
  int id = 0;
  // The total of points that reaches the level, not the step from the level below. It has to rise
  // with the id, since the search by points takes the last row that fits.
  int point = 0;
  Picture icBadge;
  std::vector<RewardData> rewards;
  InAppPrice packagePrice = InAppPrice::NONE;
  float saleOff = 0;
  float value = 0;
  std::vector<RewardData> packageRewards;
  // From here on 0 means no benefit, so a default-made `VipData` can stand for a player without
  // any.
  float idleGoldBonus = 0;
  float idleExpHeroBonus = 0;
  float idleDustBonus = 0;
  int idleMaxHourBonus = 0;
  int dailyArenaBattleBonus = 0;
  int dailyWorldBossEntryBonus = 0;
  int dailyGoldEntryBonus = 0;
  int dailyGearEntryBonus = 0;
  int dailyGemEntryBonus = 0;
  float challengeResourceBonus = 0;
  float challengeTokenBonus = 0;
  float pveDamageBonus = 0;
  int dailyBountyBonus = 0;
  int bountyAutoFill = 0;
  int inventorySlotBonus = 0;
  float subscriptionRewardBonus = 0;
  int removeRewardedAd = 0;
  int removeBannerAndInterstitialAd = 0;
  FIELDS(id, point, icBadge, rewards, packagePrice, saleOff, value, packageRewards, idleGoldBonus, idleExpHeroBonus,
         idleDustBonus, idleMaxHourBonus, dailyArenaBattleBonus, dailyWorldBossEntryBonus, dailyGoldEntryBonus,
         dailyGearEntryBonus, dailyGemEntryBonus, challengeResourceBonus, challengeTokenBonus, pveDamageBonus,
         dailyBountyBonus, bountyAutoFill, inventorySlotBonus, subscriptionRewardBonus, removeRewardedAd,
         removeBannerAndInterstitialAd)

  std::vector<RewardData> GetFreeRewards() const { return rewards; }
  // Returns a copy, so a caller may change the list without touching the table.
  std::vector<RewardData> GetPackageRewards() const { return packageRewards; }
  int GetPriceCrystal() const;
  /// A line of rich text for each benefit that the level has.
  std::vector<VipBenefitDescriptionData> GetDescriptions() const;
  /// The level below lacks the benefit.
  bool IsNew(VipBenefitType type) const;
};

/// The levels from 0 up, without gaps.
class StaticVipData : public std::vector<VipData> {
 public:
  const VipData* GetData(int id) const;
};

}  // namespace qm
