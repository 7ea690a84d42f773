/*
 * Checks what stores offer, what they charge and when their state runs out. One test builds a
 * StoreData from JSON to control each slot, while others use the configured stores through
 * Store(). Sold-out marks, refresh counts and the heroes of the week outlive a single call, so the
 * tests restart the game or pass days between reading an offer and reading it again.
 * Stage-dependent rewards are checked through their static functions after SetStage.
 */
#include "data/shop/UserPurchaseData.h"
#include "data/shop/stores/StoreData.h"
#include "data/units/HeroData.h"
#include "foundation/enums/HeroID.h"
#include "support/FeatureTest.h"

namespace qm {
namespace {

class StoreTest : public FeatureTest {
 protected:
  static const StoreData& Store(StoreType type) {
    return *FindBy(GameConfig::Instance().stores, &StoreData::type, type);
  }
};

// Slot 0 asks for a stage that has not been reached and stays empty, yet slots 1 and 2 keep their
// numbers. If sold-out marks were stored by position among the filled slots, the mark would land
// on the wrong offer after the restart.
TEST_F(StoreTest, AnEmptySlotDoesNotShiftTheOthersAcrossARestart) {
  StoreData store;
  FromJson(Json::Parse(R"({"slots": [
    {"poolItems": [{"stageUnlock": 999, "receiveData": {"type": 13, "quantity": 1}}]},
    {"poolItems": [{"priceType": 10, "priceValue": 225, "receiveData": {"type": 14, "quantity": 7}}], "sale": 0.5},
    {"poolItems": [{"priceType": 11, "priceValue": 99999, "receiveData": {"type": 20, "quantity": 1}}]}]})"),
           store);
  const auto gold = Have(ItemType::GOLD);
  // Fetches the offer anew for each purchase, so the second attempt on slot 1 sees it as sold out.
  // The slot must have an offer, which rules out slot 0.
  const auto buy = [&store](int slot) { return store.Buy(slot, *store.GetOffer(slot)); };
  EXPECT_EQ(buy(1), StoreBuyResult::Bought);
  EXPECT_EQ(buy(1), StoreBuyResult::SoldOut);
  EXPECT_EQ(buy(2), StoreBuyResult::CannotPay);
  // Half of 225 is 112.5, and the fraction is dropped.
  EXPECT_EQ(gold - Have(ItemType::GOLD), 112);
  EXPECT_EQ(Have(ItemType::DUST), 7);

  Restart();
  EXPECT_FALSE(store.GetOffer(0));
  EXPECT_TRUE(store.GetOffer(1)->soldOut);
  EXPECT_FALSE(store.GetOffer(2)->soldOut);
  PassDays(1);
  EXPECT_FALSE(store.GetOffer(1)->soldOut);
}

TEST_F(StoreTest, RefreshesGrowDearerUntilMidnight) {
  Give(ItemType::GEMS, 100'000);
  // The price doubles after each pair of refreshes, and the cap turns what would be 1600 into
  // 1000.
  for (int cost : {100, 100, 200, 200, 400, 400, 800, 800, 1000, 1000}) {
    const auto gems = Have(ItemType::GEMS);
    EXPECT_TRUE(Store(StoreType::Standard).RefreshForGems());
    EXPECT_EQ(gems - Have(ItemType::GEMS), cost);
  }
  // Doubling 100 once per pair would mean 250 doublings here, far more than an integer holds, so
  // the cap must also work for huge counts.
  SavePart<UserPurchaseData>().dailyRefresh = 500;
  EXPECT_EQ(SavePart<UserPurchaseData>().GetCostRefresh(StoreType::Standard), 1000);
  PassDays(1);
  Store(StoreType::Arena).RefreshForGems();
  EXPECT_EQ(SavePart<UserPurchaseData>().GetCostRefresh(StoreType::Standard), 100);
}

TEST_F(StoreTest, DustAndGearFollowTheStage) {
  const struct {
    int stageId;
    int dust;
    Rarity gear;
  } kCases[] = {{120, 10, Rarity::Rare},   {201, 50, Rarity::Rare},       {400, 100, Rarity::Rare},
                {401, 250, Rarity::Elite}, {601, 500, Rarity::Legendary}, {801, 500, Rarity::Mythical}};
  for (const auto& row : kCases) {
    SetStage(row.stageId);
    EXPECT_EQ(StoreStandard_Dust::GetQuantity(), row.dust) << row.stageId;
    EXPECT_EQ(StoreStandard_Gear::GetRarityByCampaign(), row.gear) << row.stageId;
  }
}

TEST_F(StoreTest, StoreHeroesLastTheWeekAndSpecialFactionsCostHalfAsMuchAgain) {
  const StoreData& store = Store(StoreType::Maze);
  EXPECT_EQ(TierOf(store.GetOffer(3)->reward.hero->id), Tier::SSR);
  SavePart<UserPurchaseData>().mazeStoreHeroes = {HeroID::Selena, HeroID::Ariel};
  PassDays(1);
  // Cross-multiplying keeps the ratio of 3 to 2 in whole numbers: prices of 300 and 200 would both
  // give 600. The saved list has two heroes, so slot 2 is left without an offer.
  EXPECT_EQ(store.GetOffer(0)->price * 2, store.GetOffer(1)->price * 3);
  EXPECT_FALSE(store.GetOffer(2));
  PassDays(7);
  EXPECT_TRUE(SavePart<UserPurchaseData>().mazeStoreHeroes.empty());
}

}  // namespace
}  // namespace qm
