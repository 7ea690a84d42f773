/*
 * Plays through purchases, claims and savings on the shop part of the save and checks what remains
 * of them later. The tests act through UserPurchaseData, move the clock with PassDays or
 * PassHours, and ask the same object again, so an expired limit shows up as a changed answer. The
 * investment test moves the stage and the account experience instead of the clock. Expected
 * numbers come partly from GameConfig and the static tables, so those checks follow the content
 * when it is retuned.
 */
#include <array>

#include "data/profile/StaticAccountLevelData.h"
#include "data/profile/UserProfileData.h"
#include "data/shop/UserPurchaseData.h"
#include "data/shop/offers/BundleCampaignData.h"
#include "data/shop/offers/LevelInvestmentData.h"
#include "data/shop/offers/PiggyBankLevelData.h"
#include "foundation/Extensions.h"
#include "support/FeatureTest.h"

namespace qm {
namespace {

class PurchasesTest : public FeatureTest {
 protected:
  static UserPurchaseData& Purchases() { return SavePart<UserPurchaseData>(); }
};

// The weekly count is already gone five days after the purchase, so a week here is not seven days
// counted from the moment of buying. The limited package keeps its count through both jumps.
TEST_F(PurchasesTest, PackageCountsLastForTheirPeriod) {
  const std::vector ids{OfferPackageID::DAILY_1, OfferPackageID::WEEKLY_1, OfferPackageID::LIMITED_1};
  const auto counts = [&] { return Mapped(ids, [](OfferPackageID id) { return Purchases().GetPurchasedTimes(id); }); };
  for (OfferPackageID id : ids) Purchases().BuyPackage(*StaticTable<StaticOfferPackageData>().GetData(id));
  EXPECT_EQ(counts(), (std::vector{1, 1, 1}));
  PassDays(1);
  EXPECT_EQ(counts(), (std::vector{0, 1, 1}));
  PassDays(4);
  EXPECT_EQ(counts(), (std::vector{0, 0, 1}));
}

TEST_F(PurchasesTest, AMonthlyPackEndsAfterThirtyClaimsAndThePermanentOneNever) {
  const std::array packs{SubscriptionPackID::Monthly, SubscriptionPackID::Permanent};
  std::array claims{0, 0};
  for (SubscriptionPackID pack : packs) Purchases().BuySubscription(pack);
  // Visits are two days apart, which separates counting claims from counting days: the monthly
  // pack still pays on visit 30, 58 days after the purchase, and gives nothing on the last three
  // visits.
  for (int visit = 0; visit < 33; ++visit) {
    for (int index : {0, 1}) {
      // Claims for as long as the pack says it is ready, so a second payout on one visit would
      // raise the total above 33. The day skipped between visits is not made up.
      for (; Purchases().IsSubscriptionReadyClaim(packs[index]); ++claims[index])
        Purchases().ClaimDailySubscription(packs[index]);
    }
    PassDays(2);
  }
  EXPECT_EQ(claims, (std::array{30, 33}));
  EXPECT_FALSE(Purchases().IsMonthlySubscription());
}

TEST_F(PurchasesTest, PiggyPointsCarryOverButAFullTierTakesNoMore) {
  const float secondTarget = static_cast<float>(GameConfig::Instance().piggyBankLevels[1].targetPoint);
  // Spending 8 stamina puts the first 8 points into the bank. The target then lands on top of
  // them, and the result is neither cut back to the target nor raised by the later 50.
  ItemUtils::Consume(ItemType::STAMINA, 8, "");
  Purchases().StorePiggyBank(secondTarget);
  Purchases().StorePiggyBank(50);
  EXPECT_EQ(Purchases().piggyBankPoint, secondTarget + 8);

  // The hour separates the moment of filling from the moment of smashing. The points carried over
  // fill the next tier at once, and its full time must be the time of the smash.
  PassHours(1);
  Purchases().SmashPiggyBank();
  EXPECT_TRUE(Purchases().IsPiggyBankReadyToSmash());
  EXPECT_EQ(Purchases().timeFullPiggy, TimeManager::GetMilisecondsNow());
}

TEST_F(PurchasesTest, TheWelcomePackEndsAtAMidnightAndThePiggyBankToTheHour) {
  Purchases().StorePiggyBank(10'000);
  // Availability ends between 155 and 157 hours, while the piggy bank is still recommended at 157
  // hours and no longer at 169, one hour past seven full days. Being ready to smash outlasts the
  // recommendation.
  PassHours(6 * 24 + 11);
  EXPECT_TRUE(Purchases().IsPackageWelcomeAvailable());
  PassHours(2);
  EXPECT_FALSE(Purchases().IsPackageWelcomeAvailable());
  EXPECT_TRUE(Purchases().IsPiggyBankRecommended());
  PassHours(12);
  EXPECT_TRUE(Purchases().IsPiggyBankReadyToSmash());
  EXPECT_FALSE(Purchases().IsPiggyBankRecommended());
}

TEST_F(PurchasesTest, ABundleRunsOnceUntilBoughtOrExpired) {
  Purchases().ActiveCampaignBundle(1);
  Purchases().ActiveCampaignBundle(2);
  Purchases().PurchaseCampaignBundle(2);
  EXPECT_EQ(Mapped(Purchases().GetOpenCampaignBundles(), &BundleCampaignData::mapIndex), std::vector{1});
  // Passing exactly the configured hours checks the boundary: the bundle counts as expired at that
  // moment, and activating it again does not reopen it.
  PassHours(StaticTable<StaticBundleCampaignData>().GetData(1)->timeOutByHours);
  Purchases().ActiveCampaignBundle(1);
  EXPECT_FALSE(Purchases().IsAnyCampaignBundleActivating());
}

TEST_F(PurchasesTest, InvestmentsPayWhatHasBeenReachedInOrder) {
  SetStage(201);
  EXPECT_FALSE(Purchases().IsCampaignInvestmentReadyClaim());
  Purchases().PurchasePackageCampaignGem();
  // The repeated purchase must add no VIP points: 680 is also what VipUtilsTest expects for one
  // USD_10 price.
  Purchases().PurchasePackageCampaignGem();
  EXPECT_EQ(SavePart<UserProfileData>().vipPoints, 680);
  EXPECT_TRUE(Purchases().IsCampaignInvestmentReadyClaim());
  Purchases().ClaimPackageCampaignGem(0);
  EXPECT_FALSE(Purchases().IsCampaignInvestmentReadyClaim());

  const LevelInvestmentData investment{.levels = {{2, 1}, {3, 1}, {4, 1}}};
  const auto states = [&] {
    return Mapped(investment.levels, [&](const auto& step) { return investment.GetState(step); });
  };
  using enum RewardState;
  // Level 10 lies beyond all three steps, so the last one is LOCKED because step 3 is still
  // unclaimed, not because the level is missing.
  SavePart<UserProfileData>().exp = StaticTable<StaticAccountLevelData>().GetExpOfLevel(10);
  Purchases().PurchaseLevelInvestment();
  Purchases().ClaimLevelInvestmentRewards(2);
  EXPECT_EQ(states(), (std::vector{CLAIMED, READY, LOCKED}));
  EXPECT_EQ(investment.GetNextLevel(4), 14);
  EXPECT_EQ(investment.GetNextLevel(7), 0);
}

}  // namespace
}  // namespace qm
