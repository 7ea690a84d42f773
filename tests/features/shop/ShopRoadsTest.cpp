/*
 * Runs a table of shop purchases and claims through the real screens and compares the player's
 * holdings before and after. Each table entry has a function that prepares the save and returns
 * the taps to play along with the expected change. The single parameterized test plays those taps,
 * takes a snapshot, confirms, restarts, and then compares. Since the snapshot comes after the
 * preparation, currency granted there to pay a price counts as already owned, and only the
 * confirmed step shows up in the difference.
 */
#include "data/GameConfig.h"
#include "data/UserData.h"
#include "data/campaign/UserCampaignData.h"
#include "data/heroes/HeroRoster.h"
#include "data/items/UserItemData.h"
#include "data/profile/UserAdData.h"
#include "data/profile/UserProfileData.h"
#include "data/shop/UserPurchaseData.h"
#include "data/shop/offers/AdPackageData.h"
#include "data/shop/offers/BundleCampaignData.h"
#include "data/shop/offers/CampaignInvestmentData.h"
#include "data/shop/offers/DailyRechargeData.h"
#include "data/shop/offers/LevelInvestmentData.h"
#include "data/shop/offers/OfferPackageData.h"
#include "data/shop/offers/PiggyBankLevelData.h"
#include "data/shop/offers/SubscriptionPackData.h"
#include "data/shop/stores/StoreData.h"
#include "data/vip/VipUtils.h"
#include "driver/Driver.h"
#include "engine/core/Lists.h"
#include "support/FeatureTest.h"

namespace qm {
namespace {

using enum ItemType;
using Holdings = std::map<ItemType, std::int64_t>;

// Each offer is bought by taps from the lobby of a save at stage 5-10, confirmed plainly, with a double tap, or with
// Back pressed while its rewards show; after a restart the save must hold what the offer grants and costs, once.

struct Outcome {
  // Script played before the snapshot, so nothing it changes is counted in the difference.
  std::string approach;
  /// What it adds to each item, or takes below 0; heroes are counted as items.
  Holdings change;
  // Runs after the restart and after arrange has returned, so it must capture by value and fetch
  // save data afresh.
  std::function<void()> check = [] {};
  /// What follows the confirming tap: the ad that has to be watched, for one.
  std::string afterwards;
};

// The table is built before any fixture has made a save, so the expected outcome is a function
// called inside the test body. The view in confirm does not own its text, which must therefore
// outlive the table; string literals do.
struct Road {
  std::string name;
  std::function<Outcome()> arrange;
  std::string_view confirm;
};

// NameOf uses these values as array indexes, so the order here must match its list of names.
enum class Finish { Plainly, WithADoubleTap, WithBackDuringItsAnimation };

// GoogleTest finds this by argument lookup and prints the name when a parameter is reported.
void PrintTo(const Road& road, std::ostream* output) { *output << road.name; }

UserPurchaseData& Purchases() { return SavePart<UserPurchaseData>(); }
void Play(std::string_view script) { Driver().Run(script); }

// Points and heroes are written over the copied consumables, so a single map covers everything
// that gets compared. Heroes are reduced to their number.
Holdings Held() {
  const UserItemData& items = SavePart<UserItemData>();
  Holdings held(items.consumables.begin(), items.consumables.end());
  held[VIP_POINT] = ItemUtils::GetQuantityHave(VIP_POINT);
  held[HERO] = Count(HeroRoster::GetAcquiredHeroes());
  return held;
}

/// Hours of income count as what they come to now.
Holdings ChangeOf(const std::vector<RewardData>& rewards, Holdings change = {}) {
  for (const RewardData& reward : ItemUtils::Identify(rewards)) change[reward.type] += reward.quantity;
  return change;
}

// The search result is dereferenced unchecked, so the id must be in the table.
const SubscriptionPackData& Pack(SubscriptionPackID id) {
  return *FindBy(StaticTable<std::vector<SubscriptionPackData>>(), &SubscriptionPackData::id, id);
}

// The trailing line break lets a road append its next command directly.
constexpr std::string_view kToFeatured = "tap tabMerchant\ntap tabFeatured\n";
constexpr std::string_view kToPasses = "tap tabMerchant\ntap tabPasses\n";
constexpr std::string_view kStoreSheet = "btStoreConfirm";
constexpr std::string_view kWatchTheAd = "until btAdContinue 8\ntap btAdContinue";

const std::vector<Road>& Roads() {
  static const std::vector<Road> roads{
      {"BuyAStoreSlot",
       [] {
         // Copied, so the expectation keeps the terms as they stood before the purchase; the check
         // reads the slot again.
         const StoreOffer offer = *GameConfig::Instance().stores.front().GetOffer(0);
         ItemUtils::Receive(offer.priceType, offer.price, "");
         return Outcome{"tap tabTown\ntap btStore\ntap tabStandard\ntap viewStandard/cell0/btBuy",
                        ChangeOf({offer.reward}, {{offer.priceType, -offer.price}}),
                        [] { EXPECT_TRUE(GameConfig::Instance().stores.front().GetOffer(0)->soldOut); }};
       },
       "btnYes"},
      {"RefreshTheStoreForGems",
       [] {
         // No gems are granted here, so the balance of the new save has to cover the 100.
         return Outcome{"tap tabTown\ntap btStore\ntap tabStandard\ntap viewStandard/btRefresh", {{GEMS, -100}}, [] {
                          EXPECT_EQ(Purchases().dailyRefresh, 1);
                        }};
       },
       "btnYes"},
      {"SmashThePiggyBank",
       [] {
         const PiggyBankLevelData& tier = GameConfig::Instance().piggyBankLevels.front();
         // Fills the bank exactly to the first tier's target, so that tier can be smashed.
         Purchases().StorePiggyBank(static_cast<float>(tier.targetPoint));
         return Outcome{"tap tabMerchant\ntap tabFeatured\ntap bannerPiggy\ntap btSmash", {{GEMS, tier.gems}}, [] {
                          EXPECT_EQ(Purchases().piggyBankIndex, 1);
                          EXPECT_EQ(Purchases().totalPurchased, 1);
                        }};
       },
       kStoreSheet},
      {"BuyTheMonthlyPass",
       [] {
         return Outcome{std::string(kToFeatured) + "tap bannerSubscription\ntap packMonthly/btPurchase",
                        ChangeOf(Pack(SubscriptionPackID::Monthly).GetPurchaseRewards()),
                        [] { EXPECT_EQ(Purchases().GetSubscriptionDayClaimed(SubscriptionPackID::Monthly), 0); }};
       },
       kStoreSheet},
      {"ClaimADayOfTheSupremePass",
       [] {
         // Bought before the snapshot, so whatever the purchase itself grants stays out of the
         // expected change.
         Purchases().BuySubscription(SubscriptionPackID::SupremeMonthly);
         return Outcome{std::string(kToFeatured) + "tap bannerSubscription",
                        ChangeOf(Pack(SubscriptionPackID::SupremeMonthly).GetDailyRewards()), [] {
                          EXPECT_EQ(Purchases().GetSubscriptionDayClaimed(SubscriptionPackID::SupremeMonthly), 1);
                        }};
       },
       "packSupreme/btClaim"},
      {"BuyTheWelcomePack",
       [] {
         const OfferPackageData& pack = *StaticTable<StaticOfferPackageData>().GetData(OfferPackageID::WELCOME);
         return Outcome{"tap tabMerchant\ntap tabFeatured\ntap bannerWelcome\ntap btPurchase",
                        ChangeOf(pack.GetRewards()), [] { EXPECT_FALSE(Purchases().IsPackageWelcomeAvailable()); }};
       },
       kStoreSheet},
      // The fund credits the points of its price once, as its popup shows them.
      {"BuyTheCampaignFund",
       [] {
         const auto& fund = *GameConfig::Instance().campaignInvestmentData;
         return Outcome{"tap tabMerchant\ntap tabFeatured\ntap bannerCampaignInvestment\ntap btPurchase",
                        {{VIP_POINT, VipUtils::GetVipPointByPrice(fund.inAppPrice)}},
                        [] { EXPECT_TRUE(Purchases().isPurchasedCampaignInvestment); }};
       },
       kStoreSheet},
      {"ClaimAMapOfTheCampaignFund",
       [] {
         Purchases().PurchaseCampaignInvestment();
         const auto& fund = *GameConfig::Instance().campaignInvestmentData;
         // Maps are counted from 0 in the data and from 1 in the button names: rewards[1], the
         // claimed entry 1 and map2 are the same map.
         return Outcome{"tap tabMerchant\ntap tabFeatured\ntap bannerCampaignInvestment",
                        {{GEMS, fund.rewards[1].gems}},
                        [] { EXPECT_EQ(Purchases().claimedMapRewards, std::vector{1}); }};
       },
       "map2/btClaim"},
      // The level fund credits the points of its price, as its popup shows them.
      {"BuyTheLevelFund",
       [] {
         const auto& fund = *GameConfig::Instance().levelInvestmentData;
         return Outcome{std::string(kToPasses) + "tap bannerLevelInvestment\ntap btBuy",
                        {{VIP_POINT, VipUtils::GetVipPointByPrice(fund.inAppPrice)}},
                        [] { EXPECT_TRUE(Purchases().isPurchasedLevel); }};
       },
       kStoreSheet},
      {"ClaimTheFirstLevelOfTheLevelFund",
       [] {
         Purchases().PurchaseLevelInvestment();
         const LevelInvestmentMilestone first = GameConfig::Instance().levelInvestmentData->levels.front();
         // Experience rises in steps of 100 until the first milestone's level is reached, and not
         // at all if the level is already high enough. The confirm button is fixed as level5, so
         // that milestone must be the one shown under this name.
         UserProfileData& profile = SavePart<UserProfileData>();
         while (profile.GetAccountLevel() < first.level) profile.exp += 100;
         return Outcome{std::string(kToPasses) + "tap bannerLevelInvestment", {{GEMS, first.gems}}, [=] {
                          EXPECT_EQ(Purchases().claimedLevel, first.level);
                        }};
       },
       "group/level5/btClaim"},
      {"ClaimTheDailyLoginOfTheRecharge",
       [] {
         const DailyRechargeData& row = StaticTable<std::vector<DailyRechargeData>>().front();
         return Outcome{std::string(kToPasses) + "tap bannerDailyRecharge", ChangeOf(row.dataRewards),
                        [] { EXPECT_EQ(Purchases().dailyRechargeClaimed, std::vector{0}); }};
       },
       "row0/btClaim"},
      {"WatchAnAdForTheFirstFreeGift",
       [] {
         const AdPackageData& package = *AdPackageData::GetOffered().front();
         // The reward is due only after the ad, so the ad's taps go into the last field and run
         // between the confirming tap and the restart.
         return Outcome{"tap tabMerchant\ntap tabAds", ChangeOf(package.GetRewards()),
                        [id = package.id] { EXPECT_EQ(SavePart<UserAdData>().GetCountWatchedAdPackage(id), 1); },
                        std::string(kWatchTheAd)};
       },
       "card0/button"},
      {"BuyAMapBundle",
       [] {
         const BundleCampaignData& bundle = StaticTable<StaticBundleCampaignData>().front();
         Purchases().ActiveCampaignBundle(bundle.mapIndex);
         // The bundle is paid in crystals, so its listed price is converted first; the same figure
         // is then granted and expected to be spent.
         const int price = VipUtils::GetValueByPrice(bundle.price);
         ItemUtils::Receive(CRYSTAL, price, "");
         return Outcome{"tap tabTown\ntap btBundle\ntap btBuy", ChangeOf(bundle.GetRewards(), {{CRYSTAL, -price}}),
                        [map = bundle.mapIndex] { EXPECT_TRUE(Purchases().IsPurchasedCampaignBundle(map)); }};
       },
       "btCrystal"},
      {"BuyADailyPickWithTwoPicks",
       [] {
         // The cast to a reference throws if this package is not a custom one, so a changed table
         // fails here at once.
         const auto& pack = dynamic_cast<const CustomPackageData&>(
             *StaticTable<StaticOfferPackageData>().GetData(OfferPackageID::DAILY_CUSTOM_1));
         ItemUtils::Receive(CRYSTAL, pack.GetPriceCrystal(), "");
         // Expected goods are the constant rewards plus entry 0 of each pool, matching the
         // script's taps on pool0. The script makes two picks, so it fits a package with two
         // custom slots.
         std::vector<RewardData> goods = pack.GetConstantRewards();
         for (int slot = 0; slot < Count(pack.customRewards); ++slot)
           goods.push_back(pack.GetPoolCustomRewards(slot)[0]);
         // btBuy is tapped twice: the first tap leads to the picks, and the second, after
         // btConfirm, leads to the crystal button.
         return Outcome{
             "tap tabMerchant\ntap tabPacks\ntap tabDaily\ntap DAILY_CUSTOM_1/btBuy\ntap pool0\ntap btNext\ntap pool0\n"
             "tap btConfirm\ntap DAILY_CUSTOM_1/btBuy",
             ChangeOf(goods, {{CRYSTAL, -pack.GetPriceCrystal()}}),
             [] { EXPECT_EQ(Purchases().GetPurchasedTimes(OfferPackageID::DAILY_CUSTOM_1), 1); }};
       },
       "btCrystal"},
      {"ClaimTheHeroGiftOfMap3",
       [] {
         // Only the number of heroes is compared, so this does not pin down which hero is given.
         return Outcome{"tap tabTown\ntap tabCampaign\ntap bannerCampaignGift", {{HERO, 1}}, [] {
                          EXPECT_TRUE(SavePart<UserCampaignData>().isClaimedGift);
                        }};
       },
       "btClaim"},
  };
  return roads;
}

class ShopRoadsTest : public FeatureTest, public testing::WithParamInterface<std::tuple<Road, Finish>> {
 protected:
  // GoogleTest constructs a new fixture for each parameter, so every case starts from its own new
  // game. 510 stands for stage 5-10.
  ShopRoadsTest() {
    RestartUnloaded();
    Play("newgame\nstage 510");
  }

  // The change is taken by value because looking up a type it lacks inserts 0, which then demands
  // that the item stayed the same.
  static void ExpectChanged(const Holdings& before, Holdings change) {
    Holdings after = Held();
    // Adds types that vanished from the save as 0. Without this, an item that dropped out entirely
    // would never be compared.
    for (const auto& [type, quantity] : before) after.try_emplace(type, 0);
    for (const auto& [type, quantity] : after) {
      EXPECT_EQ(quantity, (before.contains(type) ? before.at(type) : 0) + change[type]) << ToString(type);
    }
  }
};

TEST_P(ShopRoadsTest, GrantsWhatTheOfferSaysOnce) {
  const auto& [road, finish] = GetParam();
  // Must come before the approach, so the screens open on a save that is already prepared.
  const Outcome outcome = road.arrange();
  Play(outcome.approach);
  // Taken as late as possible, right before the confirming tap.
  const Holdings before = Held();
  Play(Format(finish == Finish::WithADoubleTap ? "doubletap {0}" : "tap {0}", road.confirm));
  Play(outcome.afterwards);
  // Back is pressed with no wait after the previous script and again 0.3 later, so the grant must
  // not depend on the reward display running to its end.
  if (finish == Finish::WithBackDuringItsAnimation) Play("key Back\nwait 0.3\nkey Back");
  Play("wait 3");
  // Restarting before the comparison means the values come from what was saved, not from what was
  // left in memory.
  Restart();
  ExpectChanged(before, outcome.change);
  outcome.check();
}

std::string NameOf(const testing::TestParamInfo<std::tuple<Road, Finish>>& info) {
  // Listed in the order of Finish, whose value is the index.
  constexpr std::array kFinishNames{"Plainly", "WithADoubleTap", "WithBackDuringItsAnimation"};
  return Format("{0}_{1}", std::get<Road>(info.param).name, kFinishNames[ToInt(std::get<Finish>(info.param))]);
}

// Fifteen roads times three finishes give 45 tests, with names such as
// BuyAStoreSlot_WithADoubleTap.
INSTANTIATE_TEST_SUITE_P(Offers, ShopRoadsTest,
                         testing::Combine(testing::ValuesIn(Roads()),
                                          testing::Values(Finish::Plainly, Finish::WithADoubleTap,
                                                          Finish::WithBackDuringItsAnimation)),
                         NameOf);

}  // namespace

}  // namespace qm
