#pragma once

#include <string>

#include "data/shop/InAppPrice.h"
#include "foundation/enums/GameModeType.h"

namespace qm {

struct VipData;

namespace VipUtils {

const VipData* GetVipData(int vipLevel);
int GetVipByPoint(int points);
int GetCurrentVipLevel();
const VipData* GetCurrentVipData();
int GetMaxVipLevel();
/// Some level that has been reached still holds its free reward.
bool IsNotifyVipRewards();

int GetVipPointByPrice(InAppPrice price);
/// In crystals.
int GetValueByPrice(InAppPrice price);
/// "$4.99" for `USD_5`; empty for no price.
std::string GetPriceLabel(InAppPrice price);

// The player's benefits. There are none while `GameConfig::enableVip` is off.
float GetAfkGoldBonus();
float GetAfkExpHeroBonus();
float GetAfkDustBonus();
int GetAfkMaxHourBonus();
/// Including those that everyone has.
int GetDailyArenaFreeBattles();
int GetDailyChallengeEntryBonus(GameMode mode);
float GetPvEDamageBonus();
float GetChallengeResourceBonus();
float GetChallengeTokenBonus();
int GetHeroSlotBonus();
float GetSubscriptionRewardBonus();
int GetDailyBountyBonus();
bool IsUnlockedBountyAutoFill();
bool IsRemoveRewardedAd();
bool IsRemoveBannerAndInterstitialAd();

}  // namespace VipUtils

}  // namespace qm
