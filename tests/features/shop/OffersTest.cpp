/*
 * Checks paid offers and daily ad gifts at their awkward moments: a purchase cut off by a restart,
 * a tier or bundle running out, midnight passing with a popup open, a custom package half filled.
 * Tests write to the save through Purchases or buy through the purchase controller, then restart
 * or move the clock, and read the wallet, the save or interface nodes by name. For an interrupted
 * purchase the order counts: fill what the product needs, provide DyingStore, buy, then call
 * RestartWithStore.
 */
#include "data/GameConfig.h"
#include "data/profile/PlayerProfile.h"
#include "data/profile/UserAdData.h"
#include "data/shop/UserPurchaseData.h"
#include "data/shop/offers/AdPackageData.h"
#include "data/shop/offers/DailyRechargeData.h"
#include "data/shop/offers/OfferPackageData.h"
#include "data/shop/offers/PiggyBankLevelData.h"
#include "data/shop/offers/SubscriptionPackData.h"
#include "driver/Driver.h"
#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "features/shop/purchases/InAppPurchaseController.h"
#include "foundation/Extensions.h"
#include "foundation/ui/UIManager.h"
#include "platform/store/DemoStore.h"
#include "support/FeatureTest.h"

namespace qm {
namespace {

using enum ItemType;

/// Takes the money, and delivers only at the next start, as if the game had died in between.
class DyingStore final : public DemoStore {
 public:
  // The charged transaction is dropped here instead of being passed to the listener, so the game
  // hears nothing of it in this session.
  void Purchase(const StoreProduct& product) override { Charge(product.id); }
};

class OffersTest : public FeatureTest {
 protected:
  OffersTest() {
    RestartUnloaded();
    Play("newgame\nstage 510");
  }
  static void Play(std::string_view script) { Driver().Run(script); }
  static UserPurchaseData& Purchases() { return SavePart<UserPurchaseData>(); }
  static bool IsShown(std::string_view name) { return Interface::Find(name) != nullptr; }
  static const PiggyBankLevelData& Tier(int index) { return GameConfig::Instance().piggyBankLevels.at(index); }
  void RestartWithStore() {
    Restart();
    // Called for its effect: the controller brings up the store, which then hands over pending
    // purchases. The short run gives them time to arrive.
    InAppPurchaseController::Instance();
    RunFor(0.2f);
  }
  // Stores just the difference, so the bank lands exactly on the tier's target: with a target of
  // 1000 and 300 already saved, 700 are added.
  void FillPiggy(int tier) { Purchases().StorePiggyBank(Tier(tier).targetPoint - Purchases().piggyBankPoint); }
};

TEST_F(OffersTest, EachProductBoughtBeforeTheGameDiedPaysOnceAtTheNextStart) {
  const struct {
    const char* name;
    const ProductIAP& product;
    std::function<void()> arrange;
    /// Given what was held before.
    std::function<void(std::int64_t gems, std::int64_t vipPoints)> check;
  } kCases[] = {
      {"piggy bank", ProductDefine::PIGGY_BANK_1, [this] { FillPiggy(0); },
       [](std::int64_t gems, std::int64_t) {
         EXPECT_EQ(Have(GEMS), gems + Tier(0).gems);
         EXPECT_EQ(Purchases().piggyBankIndex, 1);
       }},
      {"monthly pass", ProductDefine::SUBSCRIPTION_MONTHLY, [] {},
       [](auto, auto) { EXPECT_TRUE(Purchases().IsSubscriptionReadyClaim(SubscriptionPackID::Monthly)); }},
      {"supreme pass", ProductDefine::SUBSCRIPTION_SUPREME_MONTHLY, [] {},
       [](auto, auto) { EXPECT_TRUE(Purchases().IsSubscriptionReadyClaim(SubscriptionPackID::SupremeMonthly)); }},
      {"welcome pack", ProductDefine::WELCOME_PACK, [] {},
       [](auto, auto) { EXPECT_EQ(Purchases().GetPurchasedTimes(OfferPackageID::WELCOME), 1); }},
      {"campaign fund", ProductDefine::CAMPAIGN_INVESTMENT, [] {},
       [](std::int64_t, std::int64_t vipPoints) {
         EXPECT_TRUE(Purchases().isPurchasedCampaignInvestment);
         EXPECT_EQ(Have(VIP_POINT), vipPoints + 680);
       }},
      {"level fund", ProductDefine::LEVEL_INVESTMENT, [] {},
       [](std::int64_t, std::int64_t vipPoints) {
         EXPECT_TRUE(Purchases().isPurchasedLevel);
         EXPECT_EQ(Have(VIP_POINT), vipPoints + 1280);
       }},
  };
  // All rows share one save, so each is judged by what it adds to the baselines taken at its
  // start. VIP points from an earlier row would spoil an absolute check.
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.name);
    row.arrange();
    // Taken after arrange, so that filling the piggy bank is not mistaken for part of the payment.
    const auto gems = Have(GEMS);
    const auto vipPoints = Have(VIP_POINT);
    const int purchases = Purchases().totalPurchased;
    game->services.Provide<AppStore, DyingStore>();
    InAppPurchaseController::Instance().BuyProductID(row.product.productId);
    // The first restart delivers the purchase; the second shows that the same purchase is not paid
    // again, which would make the total grow by 2.
    RestartWithStore();
    RestartWithStore();
    EXPECT_EQ(Purchases().totalPurchased, purchases + 1);
    row.check(gems, vipPoints);
  }
}

TEST_F(OffersTest, APiggyTierThatLapsesWhileItsPurchaseIsUnderWayPaysItsGemsAndSkipsNoOtherTier) {
  FillPiggy(0);
  game->services.Provide<AppStore, DyingStore>();
  InAppPurchaseController::Instance().BuyProductID(ProductDefine::PIGGY_BANK_1.productId);
  // This already moves the index from 0 to 1. The late delivery must still pay the gems of tier 0,
  // found by the product bought, and must leave the index at 1 instead of moving it to 2.
  Purchases().SmashPiggyBank();  // The 48 hours ran out meanwhile.
  const auto gems = Have(GEMS);
  RestartWithStore();
  EXPECT_EQ(Have(GEMS), gems + Tier(0).gems);
  EXPECT_EQ(Purchases().piggyBankIndex, 1);
}

TEST_F(OffersTest, APiggyTierLapsesUnpaidAfterFortyEightHoursAndThePiggyBankEndsAfterSevenDays) {
  FillPiggy(0);
  // One hour beyond the limit, so the check does not sit on the boundary itself.
  PassHours(PiggyBankLevelData::TIME_OUT_FULL_BY_HOURS + 1);
  const auto gems = Have(GEMS);
  Play("open ui_piggy_bank");
  EXPECT_EQ(Purchases().piggyBankIndex, 1);
  EXPECT_EQ(Have(GEMS), gems);
  EXPECT_TRUE(IsShown("ui_piggy_bank"));
  // The popup is left open while the days pass, so it has to notice the end of the piggy bank by
  // itself; the wait gives it time to close.
  PassDays(PiggyBankLevelData::TIME_OUT_DAYS);
  Play("wait 1.5");
  EXPECT_FALSE(IsShown("ui_piggy_bank"));
}

TEST_F(OffersTest, TheGiftOfTheCampaignFundCreditsItsFixedPointsOnce) {
  Purchases().PurchasePackageCampaignGem();
  // The repeated call must add nothing, so the points stay at 680 and do not reach 1360.
  Purchases().PurchasePackageCampaignGem();
  EXPECT_EQ(Have(VIP_POINT), 680);
  EXPECT_TRUE(Purchases().isPurchasedCampaignInvestment);
}

TEST_F(OffersTest, ARechargeRowLeftOpenOverMidnightNeitherShowsNorPaysYesterdaysPoints) {
  const DailyRechargeData& row = StaticTable<std::vector<DailyRechargeData>>()[1];
  PlayerProfile::ReceiveVipPoints(row.requireVipPoint);
  Play("open ui_package_daily_recharge");
  // The button is kept from before the reset, so it can still be clicked in the state the player
  // last saw.
  auto& claim = *Interface::Find("row1/btClaim")->Get<Button>();
  // Written straight to the save, so no event tells the popup. The click itself must compare the
  // points again, refuse to pay and redraw the row.
  Purchases().dailyVipPoint = 0;  // The new day, before the popup has heard of it.
  const auto gems = Have(GEMS);
  claim.Click();
  EXPECT_EQ(Have(GEMS), gems);
  EXPECT_TRUE(Purchases().dailyRechargeClaimed.empty());
  EXPECT_FALSE(IsShown("row1/btClaim"));

  PlayerProfile::ReceiveVipPoints(row.requireVipPoint);
  EXPECT_TRUE(IsShown("row1/btClaim"));
  // This time the day changes by the clock, and the open popup must follow on its own: row 1 sends
  // the player off to earn points, while row 0 can be claimed without any.
  PassDays(1);
  EXPECT_FALSE(IsShown("row1/btClaim"));
  EXPECT_TRUE(IsShown("row1/btGo"));
  EXPECT_TRUE(IsShown("row0/btClaim"));
}

TEST_F(OffersTest, AHiddenAdPackageNeitherShutsTheNextNorWaitsToBeWatched) {
  // Packages 90, 91 and 92 stand in a row, with the middle one locked and its limit raised to 2.
  // Package 92 must wait for 90 alone, and watching 90 and 92 once completes the set although 91
  // stands at 0 of 2.
  std::vector<AdPackageData> packages(3);
  for (int index = 0; index < 3; ++index) packages[index] = {.id = 90 + index, .dailyLimit = 1};
  packages[1].isLocked = true;
  packages[1].dailyLimit = 2;
  EXPECT_FALSE(packages[2].IsUsable(packages));
  SavePart<UserAdData>().WatchAdPackage(90);
  EXPECT_TRUE(packages[2].IsUsable(packages));
  EXPECT_FALSE(AdPackageData::IsCompleteAllAds(packages));
  SavePart<UserAdData>().WatchAdPackage(92);
  EXPECT_TRUE(AdPackageData::IsCompleteAllAds(packages));
  EXPECT_EQ(Count(AdPackageData::GetOffered(packages)), 2);
}

TEST_F(OffersTest, AFreeGiftOpensOnlyOnceTheOneBeforeIsUsedUpForTheDay) {
  Play("tap tabMerchant\ntap tabAds\ntap card1/button");
  EXPECT_EQ(ToastText(), "Claim the previous prize first!");
  const AdPackageData& first = *AdPackageData::GetOffered().front();
  // The views are booked in the save without playing an ad; leaving the tab and coming back then
  // makes the cards show the new counts.
  for (int watch = 0; watch < first.dailyLimit; ++watch) SavePart<UserAdData>().WatchAdPackage(first.id);
  Play("tap tabFeatured\ntap tabAds");
  EXPECT_FALSE(Interface::Find("card0/button")->Get<Button>()->interactable);
  EXPECT_TRUE(IsShown("card1/objNotify"));
  EXPECT_FALSE(IsShown("card0/objNotify"));
}

TEST_F(OffersTest, APassPaysItsFirstDayAtOnceAndTheLifetimePassNeverCountsDays) {
  Purchases().BuySubscription(SubscriptionPackID::Monthly);
  Purchases().BuySubscription(SubscriptionPackID::Permanent);
  Play("open ui_package_subscription");
  EXPECT_TRUE(IsTextShown("Claim Day 1"));
  Play("tap packMonthly/btClaim\nwait 1\ntap reward/btBackground\ntap packPermanent/btClaim\nwait 1");
  EXPECT_FALSE(IsShown("packMonthly/btClaim"));
  EXPECT_TRUE(IsShown("packMonthly/txRefresh"));
  EXPECT_EQ(Purchases().GetSubscriptionDayClaimed(SubscriptionPackID::Permanent), 1);
  // The popup stays open over midnight, so both passes have to offer their next claim without
  // being reopened.
  PassDays(1);
  EXPECT_TRUE(IsTextShown("Claim Day 2"));
  EXPECT_TRUE(IsShown("packPermanent/btClaim"));
}

TEST_F(OffersTest, TheLatestMapBundleComesFirstAndBuyingTheLastClosesThePopup) {
  Purchases().ActiveCampaignBundle(1);
  // The gap gives the two bundles different start times, so which of them is the latest is beyond
  // doubt.
  SkipTime(TimeSpan::FromMinutes(1));
  Purchases().ActiveCampaignBundle(2);
  Give(CRYSTAL, 10'000);
  Play("open ui_package_complete_campaign\nwait 1.5");
  // The older bundle has run for the skipped minute and the 1.5 seconds of waiting: 12:00:00 less
  // 1:01.5 leaves 11:58:58.5, shown without the fraction.
  EXPECT_TRUE(IsTextShown("Disappears in: 11:58:58"));
  // The node numbers are one above the numbers activated, so bundle3 is the later one. The smaller
  // min.y is the higher place on the screen.
  EXPECT_LT(Interface::Find("bundle3")->ScreenRect().min.y, Interface::Find("bundle2")->ScreenRect().min.y);
  Play("tap bundle3/btBuy\ntap btCrystal\nwait 1\ntap reward/btBackground\ntap bundle2/btBuy\ntap btCrystal\nwait 1");
  EXPECT_FALSE(UIManager::IsOpen(UIKey::PACKAGE_COMPLETE_CAMPAIGN));
  EXPECT_FALSE(Purchases().IsAnyCampaignBundleActivating());
}

TEST_F(OffersTest, ACustomPackageWithASlotLeftEmptyOpensThePickerOnItInsteadOfBuying) {
  Give(CRYSTAL, 10'000);
  const auto crystals = Have(CRYSTAL);
  Play("tap tabMerchant\ntap tabPacks\ntap tabDaily\ntap DAILY_CUSTOM_1/btBuy\ntap pool0\ntap btBackground");
  // The second tap on the same entry takes the pick back, and with nothing picked there is no
  // btNext. A single tap on pool0 brings it up below.
  Play("tap DAILY_CUSTOM_1/btBuy\ntap pool1\ntap pool1");
  EXPECT_FALSE(IsShown("btNext"));
  Play("tap pool0\ntap btNext\ntap pool0\ntap btConfirm\ntap DAILY_CUSTOM_1/custom1");
  EXPECT_TRUE(IsShown("ui_package_custom"));
  Play("tap btBackground\ntap DAILY_CUSTOM_1/btBuy");
  EXPECT_TRUE(IsShown("btCrystal"));
  // The purchase dialog was reached but not confirmed, so nothing may have been spent yet.
  EXPECT_EQ(Have(CRYSTAL), crystals);
}

TEST_F(OffersTest, ACustomPackageBuysOnlyWithEachSlotPickedFromItsOwnPool) {
  // The static table is shared, so the change made below would leak into later tests. Restore puts
  // the authored pool back when the scope ends, also when a driver command throws; authored is
  // declared before it and so outlives it.
  auto& pack = const_cast<CustomPackageData&>(dynamic_cast<const CustomPackageData&>(
      *StaticTable<StaticOfferPackageData>().GetData(OfferPackageID::DAILY_CUSTOM_1)));
  std::vector<RewardData>& pool = pack.customRewards.at(0).poolRewards;
  const std::vector<RewardData> authored = pool;
  const struct Restore {
    std::vector<RewardData>& pool;
    const std::vector<RewardData>& authored;
    ~Restore() { pool = authored; }
  } restore{pool, authored};
  Give(CRYSTAL, 10'000);
  Play("tap tabMerchant\ntap tabPacks\ntap tabDaily\ntap DAILY_CUSTOM_1/btBuy\ntap pool2\ntap btNext\ntap pool0");
  // The first pick now lies beyond its pool.
  pool.resize(2);
  Play("tap btConfirm\ntap DAILY_CUSTOM_1/btBuy");
  EXPECT_TRUE(IsShown("ui_package_custom"));
  EXPECT_FALSE(IsShown("btCrystal"));
}

TEST_F(OffersTest, TheCellsOfACustomPackagePlayNoClickOfTheirOwn) {
  Play("tap tabMerchant\ntap tabPacks\ntap tabDaily\ntap DAILY_CUSTOM_1/btBuy");
  for (const char* cell : {"DAILY_CUSTOM_1/custom0", "pick0", "pool0"}) {
    // The cast gives null both for a node that was not found and for one that cannot be pressed,
    // so the assertion covers both.
    const auto* button = dynamic_cast<const Pressable*>(Interface::Find(cell));
    ASSERT_NE(button, nullptr) << cell;
    EXPECT_EQ(button->sound, "") << cell;
  }
}

TEST_F(OffersTest, TheWelcomePackOnlyShowsItsHerosSkills) {
  Play("open ui_package_welcome\ntap skill0");
  EXPECT_TRUE(IsShown("skill0"));
  EXPECT_FALSE(IsShown("skillDescription"));
}

}  // namespace

}  // namespace qm
