#include "data/heroes/UserHeroData.h"
#include "data/profile/UserAdData.h"
#include "data/units/HeroData.h"
#include "data/units/StaticUnitData.h"
#include "driver/Driver.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "foundation/DynamicValue.h"
#include "foundation/ui/UIManager.h"
#include "platform/ads/AdNetwork.h"
#include "platform/store/DemoStore.h"
#include "shop/UserPurchaseData.h"
#include "shop/ads/MediationAds.h"
#include "shop/merchant/ElementOfferPackage.h"
#include "shop/purchases/InAppPurchaseController.h"
#include "shop/summon/SummonUtils.h"
#include "support/FeatureTest.h"

namespace qm {
namespace {

using enum ItemType;

/// Takes the money, and delivers only when the test says so.
class SlowStore final : public DemoStore {
 public:
  // Charges without announcing the purchase, so it stays pending until DeliverPending or a restart
  // brings it to the game.
  void Purchase(const StoreProduct& product) override { Charge(product.id); }
  void Complete(const std::string& transactionId) override {
    if (hearsCompletion) DemoStore::Complete(transactionId);
  }
  // While false, Complete stops here and DemoStore does not learn that the transaction is
  // finished.
  bool hearsCompletion = true;
};

// Never has a rewarded ad ready, and has an interstitial only when the test sets the flag. Show
// does nothing, so the test must send the closing notice through onNotice itself.
class ScriptedAds final : public AdNetwork {
 public:
  // The comparison adds 1 for a rewarded load and 0 for other formats.
  void Load(AdFormat format) override { rewardedLoads += format == AdFormat::Rewarded; }
  bool IsReady(AdFormat format) const override { return format == AdFormat::Interstitial && hasInterstitial; }
  void Show(AdFormat, std::string_view) override {}
  bool hasInterstitial = false;
  int rewardedLoads = 0;
};

class ShopFlowTest : public FeatureTest {
 protected:
  static void Play(std::string_view script) { Driver().Run(script); }
  static int Heroes() { return Count(Player().heroes->acquiredHeroes); }
  static void Buy(const ProductIAP& product) { InAppPurchaseController::Instance().BuyProductID(product.productId); }
  void RestartWithStore() {
    Restart();
    // The result is dropped: the call makes sure the controller exists in the restarted game
    // before time runs and pending purchases can arrive.
    InAppPurchaseController::Instance();
    RunFor(0.2f);
  }
};

TEST_F(ShopFlowTest, OnlyTheFirstPurchaseOfAPackPaysDouble) {
  // A cancelled purchase must not use up the first-time bonus, so the next one still pays 2 x 300
  // = 600. The one after pays 300, for 900 in all, and the restart must not change that.
  Play("open ui_shop_crystal\ntap pack300\ntap btStoreCancel");
  EXPECT_EQ(Have(CRYSTAL), 0);
  Play("tap pack300\ntap btStoreConfirm");
  EXPECT_EQ(Have(CRYSTAL), 600);
  Buy(ProductDefine::CRYSTAL_300);
  Play("tap btStoreConfirm");
  RestartWithStore();
  EXPECT_EQ(Have(CRYSTAL), 900);
  EXPECT_EQ(Player().purchases->totalPurchased, 2);
}

TEST_F(ShopFlowTest, PurchasesLeftPendingPayTheirOwnGoodsAtTheNextStart) {
  game->services.Provide<AppStore, SlowStore>();
  Buy(ProductDefine::CRYSTAL_60);
  Buy(ProductDefine::CRYSTAL_980);
  EXPECT_EQ(Have(CRYSTAL), 0);
  RestartWithStore();
  // The first restart delivers both purchases, each doubled as the first of its pack. The second
  // shows that they are not delivered again.
  RestartWithStore();
  EXPECT_EQ(Have(CRYSTAL), 120 + 1960);
}

TEST_F(ShopFlowTest, APurchaseThatWasPaidButNotCompletedIsNotPaidAgain) {
  SlowStore& store = game->services.Provide<AppStore, SlowStore>();
  store.hearsCompletion = false;
  Buy(ProductDefine::CRYSTAL_60);
  // Pays the 120 crystals, but the completion is swallowed. After the restart the same transaction
  // must be recognised and not counted again.
  store.DeliverPending();
  RestartWithStore();
  EXPECT_EQ(Have(CRYSTAL), 120);
  EXPECT_EQ(Player().purchases->totalPurchased, 1);
}

TEST_F(ShopFlowTest, AnAdSummonsOnlyWhenWatchedToTheEnd) {
  const int before = Heroes();
  // Closing the ad early must give no hero. The second attempt below waits for btAdContinue and
  // then gives exactly one, without adding to summonTotal.
  Play("open ui_tavern\ntap tabAd\ntap btSummon\ntap btAdClose");
  EXPECT_EQ(Heroes(), before);
  Play("tap btSummon\nuntil btAdContinue 8\ntap btAdContinue\ntap cardX1\nuntil groupButtons 5");
  EXPECT_EQ(Heroes(), before + 1);
  EXPECT_EQ(Player().ads->dailyAdSummon, 1);
  EXPECT_EQ(Player().ads->totalAdWatched, 1);
  EXPECT_EQ(Player().heroes->summonTotal, 0);
}

TEST_F(ShopFlowTest, AMissingRewardedAdFallsBackAndReloadsEverMoreSlowly) {
  ScriptedAds& ads = game->services.Provide<AdNetwork, ScriptedAds>();
  std::vector<ShowResultADS> results;
  const Callback<ShowResultADS> record{Owner::Forever(), [&](ShowResultADS result) { results.push_back(result); }};
  // Neither format is ready yet, so this call reports Failed. The next one falls back to the
  // interstitial and reports Finished once that is closed, but does not count as a watched ad.
  MediationAds::Instance().ShowRewardedVideoAd("test", 0, record);
  ads.hasInterstitial = true;
  MediationAds::Instance().ShowRewardedVideoAd("test", 0, record);
  ads.onNotice(AdFormat::Interstitial, AdNotice::Closed);
  EXPECT_EQ(results, (std::vector{ShowResultADS::Failed, ShowResultADS::Finished}));
  EXPECT_EQ(Player().ads->totalAdWatched, 0);

  // The wait doubles after each failed load, from 2 seconds up to 64, and then stays there.
  for (const float seconds : {2, 4, 8, 16, 32, 64, 64}) {
    ads.rewardedLoads = 0;
    ads.onNotice(AdFormat::Rewarded, AdNotice::LoadFailed);
    // Stops half a second short of the expected wait, then runs one second across it. For 8
    // seconds that means no load at 7.5 and exactly one by 8.5.
    RunFor(seconds - 0.5f);
    EXPECT_EQ(ads.rewardedLoads, 0);
    RunFor(1);
    EXPECT_EQ(ads.rewardedLoads, 1);
  }
}

TEST_F(ShopFlowTest, EachPaidBannerTakesItsPriceAndDealsItsCards) {
  const int before = Heroes();
  Give(SCROLL_SUMMON_NORMAL, 9);
  Give(SCROLL_SUMMON_FACTION, 11);
  // Brings the balance to exactly 2700 whatever the new game started with, the price of one normal
  // tenfold.
  Give(GEMS, 2700 - Have(GEMS));
  const auto summon = [](const std::string& button, const std::string& turn) {
    Play("tap " + button + "\n" + turn + "\nuntil groupButtons 5");
    // This list lives outside the fixture, so it is emptied by hand before the next summon.
    DynamicValue::revealHeroes.clear();
    Play("tap ui_summon/btBack");
  };
  Play("open ui_tavern");
  // Nine scrolls are too few for a tenfold, so this one takes all 2700 gems. The single then uses
  // a scroll, leaving 8, and another tenfold is refused. The faction banner uses 10 scrolls and
  // then 1, so the heroes gained are 10 + 1 + 10 + 1 = 22.
  summon("btSummonX10", "tap slot3\ntap btOpenAll");
  summon("btSummonX1", "tap cardX1");
  Play("tap btSummonX10");
  EXPECT_EQ(ToastText(), "Not enough gems");
  Play("tap tabFaction");
  summon("btSummonX10", "tap btOpenAll");
  summon("btSummonX1", "tap cardX1");
  EXPECT_EQ(Heroes(), before + 22);
  EXPECT_EQ(Have(GEMS), 0);
  EXPECT_EQ(Have(SCROLL_SUMMON_NORMAL), 8);
  EXPECT_EQ(Have(SCROLL_SUMMON_FACTION), 0);
}

TEST_F(ShopFlowTest, GuaranteedTenfoldsBringAnEliteUnlessAllAreCommon) {
  // The promise is broken only by a draw with a Rare and no Elite. Ten Commons pass, nine Commons
  // and a Rare do not.
  const auto keepsPromise = [](const std::vector<RewardData>& heroes) {
    const auto holds = [&](Rarity rarity) {
      return AnyOf(heroes, [&](const RewardData& reward) { return reward.hero->rarity == rarity; });
    };
    return holds(Rarity::Elite) || !holds(Rarity::Rare);
  };
  UserHeroData& roster = *Player().heroes;
  roster.summonFactionX10 = 3;
  for (int round = 0; round < 40; ++round) {
    // Even rounds play a player's first tenfold and odd rounds a third one. The state is written
    // anew each round, and many rounds are needed because the draws are random.
    roster.isSummonedX10 = round % 2 == 1;
    roster.summonNormalX10 = roster.isSummonedX10 ? 2 : 0;
    EXPECT_TRUE(keepsPromise(SummonUtils::SummonNormal(10)));
    EXPECT_TRUE(keepsPromise(SummonUtils::SummonFaction(FactionType::Beast, 10)));
  }
}

TEST_F(ShopFlowTest, AutomaticDismissalPaysForCommonHeroes) {
  Player().heroes->isAutoRetire = true;
  const int before = Heroes();
  // Four Commons become 640 tokens, 160 each. Five heroes go in but two rewards come out, and only
  // the Elite joins the roster.
  std::vector heroes(4, RewardData::Hero(Tables().units->heroes.GetRandomHeroID(Tier::R), Rarity::Common));
  heroes.push_back(RewardData::Hero(HeroID::Kayn, Rarity::Elite));
  EXPECT_EQ(SummonUtils::GrantHeroes(heroes).size(), 2);
  EXPECT_EQ(Heroes(), before + 1);
  EXPECT_EQ(Have(TOKEN_HERO), 640);
}

TEST_F(ShopFlowTest, ClaimingPaysForEachFullHundredOfSummons) {
  // 250 holds two full hundreds, paid at 60 soulstones each, and the remaining 50 stay on the
  // counter.
  Player().heroes->summonAccumulation = 250;
  Play("open ui_tavern\ntap btClaimAccumulate");
  EXPECT_EQ(Have(HERO_SOULSTONE_ELITE), 120);
  EXPECT_TRUE(IsTextShown("50/100"));
}

TEST_F(ShopFlowTest, TooFewCrystalsLeadToTheCrystalShop) {
  const auto gems = Have(GEMS);
  UIManager::ConfirmPurchaseByCrystal({{GEMS, 60}}, 60, "test", "");
  // One crystal short of the price, so the tap opens the crystal shop instead of buying. The
  // confirmation is still there after the shop closes, and one more crystal lets the same button
  // succeed.
  Give(CRYSTAL, 59);
  Play("tap btCrystal\ntap ui_shop_crystal/btClose");
  EXPECT_EQ(Have(GEMS), gems);
  Give(CRYSTAL, 1);
  Play("tap btCrystal");
  EXPECT_EQ(Have(GEMS), gems + 60);
  EXPECT_EQ(Have(CRYSTAL), 0);
}

TEST_F(ShopFlowTest, ASoldOutDailyPackageReturnsWithTheNewDay) {
  const OfferPackageData& package = *Tables().offerPackages->GetData(OfferPackageID::DAILY_1);
  // The limit is used up before the card exists, so Initialize must already show the button
  // disabled.
  for (int bought = 0; bought < package.limit; ++bought) Player().purchases->BuyPackage(package);
  auto& card = Prefab("UI/Merchant/ElementOfferPackage").Instantiate<ElementOfferPackage>();
  card.Initialize(package);
  const Button& buy = *card.GetNode().Find("btBuy")->Get<Button>();
  EXPECT_FALSE(buy.interactable);
  // The day changes while the card is hidden, so showing it again has to bring the button up to
  // date.
  card.Hide();
  PassDays(1);
  card.Show();
  EXPECT_TRUE(buy.interactable);
}

}  // namespace

}  // namespace qm
