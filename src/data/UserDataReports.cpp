/*
 * Turns the save into two reports without changing it: user properties for analytics, and a text
 * of several lines for administrators. Both read the parts through `Get` at the moment of the
 * call, so they show the save in memory, which may be ahead of the stored one.
 */
#include "data/UserData.h"
#include "data/campaign/UserCampaignData.h"
#include "data/heroes/UserHeroData.h"
#include "data/items/UserItemData.h"
#include "data/online/DBService.h"
#include "data/profile/UserAdData.h"
#include "data/profile/UserProfileData.h"
#include "data/shop/UserPurchaseData.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "foundation/Extensions.h"
#include "foundation/time/TimeManager.h"
#include "platform/Analytics.h"

namespace qm {
namespace {

// Serves only the estimate in `LogEditor`: 650 points show as 10$. Being a double, it keeps the
// division fractional until the rounding, so 100 points (about 1.54) show as 2$.
constexpr double kVipPointsPerDollar = 65;

// Puts the quantity held beside the totals earned and spent, so that a balance can be compared
// with its history on one line.
std::string DescribeCurrency(std::string_view label, const UserItemData& items, ItemType type) {
  return Format("{0}={1}, earned={2:n0}, spent={3:n0}", label, items.consumables.GetOr(type), items.GetTotalEarn(type),
                items.GetTotalSpend(type));
}

std::string DescribeEvolvedHeroes(const UserHeroData& heroes) {
  // Keyed by the rarity's text, so the result is one JSON object with a count for each rarity that
  // occurs.
  OrderedMap<std::string, int> counts;
  for (const auto& hero : heroes.acquiredHeroes) {
    // Empty entries are skipped, and so are heroes of Elite rarity or below. A rarity seen for the
    // first time starts at 0, so two heroes of the same rarity give 2; with no hero above Elite
    // the counts stay empty.
    if (hero && hero->rarity > Rarity::Elite) ++counts[ToString(hero->rarity)];
  }
  return "Heroes=" + ToJson(counts).Dump();
}

}  // namespace

// Sends the properties one by one, each as text. The first login time and the revenue are rounded
// to whole numbers before they are sent.
void UserData::TrackUserProperties() const {
  Analytics& analytics = Service<Analytics>();
  // Takes a value of whatever type `Format` can print, so numbers and strings go through the same
  // call.
  const auto set = [&](std::string_view name, const auto& value) {
    analytics.SetUserProperty(name, Format("{0}", value));
  };
  // Without a user id the property is left out instead of being sent as an empty text.
  if (const std::string userId = DBService::Instance().GetUserId(); !userId.empty()) set("player_id", userId);
  set("ads_count", Get<UserAdData>().totalAdWatched);
  set("appsflyer_id", analytics.AttributionId());
  set("created_timestamp", RoundToLong(Get<UserProfileData>().firstTimeLogin));
  set("hero_owned", Get<UserHeroData>().GetUniqueAcquiredHeroes());
  set("iap_count", Get<UserPurchaseData>().totalPurchased);
  set("iap_revenue", RoundToInt(Get<UserPurchaseData>().totalRevenue));
  set("level", Get<UserProfileData>().GetAccountLevel());
  set("max_stage", Get<UserCampaignData>().stageId);
  set("remaining_gold", Get<UserItemData>().GetQuantityHave(ItemType::GOLD));
  set("remaining_gems", Get<UserItemData>().GetQuantityHave(ItemType::GEMS));
  set("remaining_crystal", Get<UserItemData>().GetQuantityHave(ItemType::CRYSTAL));
  set("remaining_stamina", Get<UserItemData>().GetQuantityHave(ItemType::STAMINA));
  set("total_gold_earn", Get<UserItemData>().GetTotalEarn(ItemType::GOLD));
  set("total_gem_earn", Get<UserItemData>().GetTotalEarn(ItemType::GEMS));
}

std::string UserData::LogEditor() const {
  const DateTime firstLogin = Extensions::ToDateTime(Get<UserProfileData>().firstTimeLogin);
  // The lines with a fixed place come first; those whose number depends on the save are appended
  // after them.
  std::vector<std::string> lines{
      "userName=" + Get<UserProfileData>().userName,
      Format("firstDay={0} | days={1}", firstLogin.ToString(), (TimeManager::GetTimeNow() - firstLogin).Days()),
      Format("vipPoints={0:n0} ~ {1}$ | isPaid={2}", Get<UserProfileData>().vipPoints,
             RoundToInt(Get<UserProfileData>().vipPoints / kVipPointsPerDollar), Get<UserPurchaseData>().isPaid),
      DescribeCurrency("gold", Get<UserItemData>(), ItemType::GOLD),
      DescribeCurrency("gem", Get<UserItemData>(), ItemType::GEMS),
  };
  // Lists everything in `consumables`, so gold and gems can appear a second time, here without
  // their totals.
  for (const auto& [type, quantity] : Get<UserItemData>().consumables)
    lines.push_back(Format("{0}={1:n0}", type, quantity));
  lines.push_back(DescribeEvolvedHeroes(Get<UserHeroData>()));
  // The line break goes between the lines only, so the text does not end with one.
  return Join(lines, "\n");
}

}  // namespace qm
