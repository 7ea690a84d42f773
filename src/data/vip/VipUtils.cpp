/*
 * Turns the player's VIP points into a level, the level into its row, and the row into single
 * bonuses for the rest of the game. Nothing is cached: a getter starts again from the profile's
 * points, so a change in them counts at the next call. The bonus getters go through one helper
 * that also heeds the `enableVip` switch, while the level lookups and the reward notice ignore it.
 * The price functions stand apart and use only the price and the constants here.
 */
#include "data/vip/VipUtils.h"

#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/challenges/arena/ModeArenaData.h"
#include "data/profile/PlayerProfile.h"
#include "data/vip/VipData.h"
#include "engine/core/Lists.h"
#include "foundation/DebugCustom.h"
#include "foundation/enums/GameMode.h"

namespace qm {

namespace VipUtils {
namespace {

constexpr int kCrystalsPerDollar = 60;

struct PriceTier {
  InAppPrice price;
  int vipPoints;
};

// Points can't be worked out from the price: up to `USD_6` they are 60 a dollar, but `USD_10`
// gives 680 instead of 600. A price without a row here earns 0 points and has an empty label.
constexpr PriceTier kPriceTiers[] = {
    {InAppPrice::USD_1, 60},    {InAppPrice::USD_2, 120},   {InAppPrice::USD_3, 180},   {InAppPrice::USD_5, 300},
    {InAppPrice::USD_6, 360},   {InAppPrice::USD_10, 680},  {InAppPrice::USD_12, 800},  {InAppPrice::USD_15, 980},
    {InAppPrice::USD_20, 1280}, {InAppPrice::USD_25, 1580}, {InAppPrice::USD_30, 1880}, {InAppPrice::USD_40, 2480},
    {InAppPrice::USD_50, 3280}, {InAppPrice::USD_60, 3680}, {InAppPrice::USD_100, 6480}};

// With VIP off or no row found, this gives an empty record whose bonuses are all 0, so the getters
// below need no null check. The record is static because a reference to it is returned.
const VipData& Benefits() {
  static const VipData none;
  const VipData* level = GameConfig::Instance().enableVip ? GetCurrentVipData() : nullptr;
  return level ? *level : none;
}

}  // namespace

const VipData* GetVipData(int vipLevel) { return StaticTable<StaticVipData>().GetData(vipLevel); }

// Takes the last row whose threshold is met. With thresholds of 0, 100 and 300, 250 points give
// level 1.
int GetVipByPoint(int points) {
  if (points <= 0) return 0;
  const VipData* reached =
      FindLastIf(StaticTable<StaticVipData>(), [&](const auto& level) { return level.point <= points; });
  return reached ? reached->id : 0;
}

int GetCurrentVipLevel() { return GetVipByPoint(PlayerProfile::GetVipPoints()); }

const VipData* GetCurrentVipData() { return GetVipData(GetCurrentVipLevel()); }

// Relies on ids that start at 0 without gaps. An empty table gives -1.
int GetMaxVipLevel() { return Count(StaticTable<StaticVipData>()) - 1; }

// Asks from the current level down to 1. Level 0 is left out, so a player there gets false.
bool IsNotifyVipRewards() {
  for (int level = GetCurrentVipLevel(); level > 0; --level) {
    if (!PlayerProfile::IsClaimVipRewards(level, true)) return true;
  }
  return false;
}

// An unlisted price, `NONE` included, is logged and earns nothing, whereas `GetPriceLabel` passes
// over it silently.
int GetVipPointByPrice(InAppPrice price) {
  if (const PriceTier* tier = FindBy(kPriceTiers, &PriceTier::price, price)) return tier->vipPoints;
  DebugCustom::LogError("Not implements={0}", price);
  return 0;
}

// A flat rate, unlike the points: `USD_10` is worth 600 crystals but earns 680 points.
int GetValueByPrice(InAppPrice price) { return ToInt(price) * kCrystalsPerDollar; }

std::string GetPriceLabel(InAppPrice price) {
  return FindBy(kPriceTiers, &PriceTier::price, price) ? Format("${0}.99", ToInt(price) - 1) : std::string();
}

float GetAfkGoldBonus() { return Benefits().idleGoldBonus; }
float GetAfkExpHeroBonus() { return Benefits().idleExpHeroBonus; }
float GetAfkDustBonus() { return Benefits().idleDustBonus; }
int GetAfkMaxHourBonus() { return Benefits().idleMaxHourBonus; }
// The base limit stays even when VIP is off; only the second part falls to 0.
int GetDailyArenaFreeBattles() { return ModeArenaData::Get().dailyLimit + Benefits().dailyArenaBattleBonus; }
float GetPvEDamageBonus() { return Benefits().pveDamageBonus; }
float GetChallengeResourceBonus() { return Benefits().challengeResourceBonus; }
float GetChallengeTokenBonus() { return Benefits().challengeTokenBonus; }
int GetHeroSlotBonus() { return Benefits().inventorySlotBonus; }
float GetSubscriptionRewardBonus() { return Benefits().subscriptionRewardBonus; }
int GetDailyBountyBonus() { return Benefits().dailyBountyBonus; }
bool IsUnlockedBountyAutoFill() { return Benefits().bountyAutoFill > 0; }
bool IsRemoveRewardedAd() { return Benefits().removeRewardedAd > 0; }
bool IsRemoveBannerAndInterstitialAd() { return Benefits().removeBannerAndInterstitialAd > 0; }

int GetDailyChallengeEntryBonus(GameMode mode) {
  switch (mode) {
    case GameMode::Gold: return Benefits().dailyGoldEntryBonus;
    case GameMode::Gems: return Benefits().dailyGemEntryBonus;
    case GameMode::Gears: return Benefits().dailyGearEntryBonus;
    case GameMode::WorldBoss: return Benefits().dailyWorldBossEntryBonus;
    default: return 0;
  }
}

}  // namespace VipUtils

}  // namespace qm
