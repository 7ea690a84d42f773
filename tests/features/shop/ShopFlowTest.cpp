#include "app/Login.h"
#include "common/popups/LConfirmPurchase.h"
#include "common/tutorial_guide/TutorialController.h"
#include "data/MasterInfo.h"
#include "data/UserData.h"
#include "data/heroes/UserHeroData.h"
#include "data/profile/UserAdData.h"
#include "data/profile/UserProfileData.h"
#include "data/shop/SummonUtils.h"
#include "data/shop/UserPurchaseData.h"
#include "data/units/HeroData.h"
#include "data/units/StaticUnitData.h"
#include "data/vip/VipData.h"
#include "data/vip/VipUtils.h"
#include "driver/Driver.h"
#include "engine/core/Json.h"
#include "engine/core/Lists.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Text.h"
#include "features/shop/ads/MediationAds.h"
#include "features/shop/merchant/ElementOfferPackage.h"
#include "features/shop/purchases/CrystalPack.h"
#include "features/shop/purchases/InAppPurchaseController.h"
#include "features/shop/summon/LTavern.h"
#include "foundation/AudioManager.h"
#include "foundation/DynamicValue.h"
#include "foundation/enums/HeroID.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/UIManager.h"
#include "foundation/ui/popups/PopupWaiting.h"
#include "lobby/session/TrackerController.h"
#include "platform/ads/AdNetwork.h"
#include "platform/store/DemoStore.h"
#include "support/FeatureTest.h"
#include "support/FillingDisk.h"

namespace qm {
namespace {

using enum ItemType;

/// Takes the money, and delivers only when the test says so.
class SlowStore final : public DemoStore {
 public:
  // The listener is not told, so the purchase stays pending until DeliverPending is called or the
  // game starts again.
  void Purchase(const StoreProduct& product) override { Charge(product.id); }
  void Complete(const std::string& transactionId) override {
    // When switched off, the confirmation is swallowed: the game believes the purchase is closed
    // while the store still holds it and will offer it again.
    if (hearsCompletion) DemoStore::Complete(transactionId);
  }
  bool hearsCompletion = true;
};

/// Sells at prices in some currency other than dollars.
class ForeignStore final : public DemoStore {
 public:
  explicit ForeignStore(float price) : price(price) {}
  // Answers within the call and gives all products the same price. The listener is kept because
  // Purchase reports through it later.
  void Initialize(const std::vector<ProductIAP>& catalogue, Listener newListener) override {
    listener = std::move(newListener);
    listener.onInitialized(Mapped(catalogue, [this](const ProductIAP& product) {
      return StoreProduct{std::string(product.productId), "", price, "VND"};
    }));
  }
  void Purchase(const StoreProduct& product) override { listener.onPurchased(Charge(product.id)); }

 private:
  float price;
};

/// Delivers at once, and notes what the game has done by the time it hears that the purchase is complete.
class WatchfulStore final : public DemoStore {
 public:
  void Purchase(const StoreProduct& product) override { listener.onPurchased(Charge(product.id)); }
  void Complete(const std::string& transactionId) override {
    // Noted before the base class completes the purchase, so the values show the state in which
    // the game made the call.
    isWaitingAtCompletion = UIManager::Instance().waiting->IsWaiting();
    purchasesAtCompletion = SavePart<UserPurchaseData>().totalPurchased;
    ++completions;
    DemoStore::Complete(transactionId);
  }
  // Starts at the opposite of what the test expects, so a completion that does not happen cannot
  // pass for a correct one.
  bool isWaitingAtCompletion = true;
  int purchasesAtCompletion = 0;
  int completions = 0;
};

// Shows nothing by itself. A test sets which formats are ready and plays the network's part by
// calling onNotice.
class ScriptedAds final : public AdNetwork {
 public:
  // The comparison adds 1 for a rewarded ad and 0 for other formats.
  void Load(AdFormat format) override { rewardedLoads += format == AdFormat::Rewarded; }
  bool IsReady(AdFormat format) const override {
    return format == AdFormat::Interstitial ? hasInterstitial : hasRewarded;
  }
  void Show(AdFormat, std::string_view) override {}
  bool hasInterstitial = false;
  bool hasRewarded = false;
  int rewardedLoads = 0;
};

class ShopFlowTest : public FeatureTest {
 protected:
  static void Play(std::string_view script) { Driver().Run(script); }
  static int Heroes() { return Count(SavePart<UserHeroData>().acquiredHeroes); }
  static void Buy(const ProductIAP& product) { InAppPurchaseController::Instance().BuyProductID(product.productId); }
  // Reaching for the controller after the restart brings up the store, and the short run lets
  // pending purchases be delivered.
  void RestartWithStore() {
    Restart();
    InAppPurchaseController::Instance();
    RunFor(0.2f);
  }
};

TEST_F(ShopFlowTest, OnlyTheFirstPurchaseOfAPackPaysDouble) {
  // A cancelled purchase pays nothing and must not use up the double payment either: the next one
  // still brings 600.
  Play("open ui_shop_crystal\ntap pack300\ntap btStoreCancel");
  EXPECT_EQ(Have(CRYSTAL), 0);
  Play("tap pack300\ntap btStoreConfirm");
  EXPECT_EQ(Have(CRYSTAL), 600);
  Buy(ProductDefine::CRYSTAL_300);
  Play("tap btStoreConfirm");
  // The restart must not change the sum: 600 for the first purchase and 300 for the second. The
  // cancelled attempt is not among the 2 counted.
  RestartWithStore();
  EXPECT_EQ(Have(CRYSTAL), 900);
  EXPECT_EQ(SavePart<UserPurchaseData>().totalPurchased, 2);
}

TEST_F(ShopFlowTest, EachPackPaysItsVipPointsAndOnlyItsFirstPurchaseDoubles) {
  // Marks the 300 pack as bought and leaves the 60 pack untouched, so the rewards are 300 for the
  // one and 2 × 60 = 120 for the other. The VIP points follow the price and are not doubled.
  SavePart<UserPurchaseData>().PurchaseCrystal(CRYSTAL_PACKS[1].index);
  const struct {
    const char* name;
    const CrystalPack& pack;
    int crystals;
  } kCases[] = {{"bought before", CRYSTAL_PACKS[1], 300}, {"never bought", CRYSTAL_PACKS[0], 120}};
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.name);
    const auto rewards = row.pack.GetRewards();
    ASSERT_EQ(rewards.size(), 2);
    EXPECT_EQ(rewards[0].type, CRYSTAL);
    EXPECT_EQ(rewards[0].quantity, row.crystals);
    EXPECT_EQ(rewards[1].type, VIP_POINT);
    EXPECT_GT(rewards[1].quantity, 0);
    EXPECT_EQ(rewards[1].quantity, VipUtils::GetVipPointByPrice(row.pack.price));
  }
}

TEST_F(ShopFlowTest, APacksVipBadgeShowsThePointsOfItsPriceNotItsCrystals) {
  GameConfig::Instance().enableVip = true;
  Play("open ui_shop_crystal");
  // The 1980 pack sells at 29.99, whose tier pays 1880 points.
  EXPECT_TRUE(IsTextShown("+1880"));
}

TEST_F(ShopFlowTest, TheStoreSheetNamesTheProductInThePlayersLanguage) {
  Play("language Russian\nopen ui_shop_crystal\ntap pack60");
  const std::string title = Localize(ProductDefine::CRYSTAL_60.title);
  // Makes sure a translation exists; otherwise the next check would pass on the untranslated
  // title.
  EXPECT_NE(title, ProductDefine::CRYSTAL_60.title);
  EXPECT_TRUE(IsTextShown(title));
  // The language changes while the shop is open, so the next sheet must look its title up again.
  Play("tap btStoreCancel\nlanguage English\ntap pack60");
  EXPECT_TRUE(IsTextShown("60 Crystals"));
}

TEST_F(ShopFlowTest, TheCrystalShopCountsAPurchaseAtOnceAndPaysVipPointsWithVipOff) {
  GameConfig::Instance().enableVip = false;
  Give(CRYSTAL, 1234);
  Play("open ui_shop_crystal");
  const std::string vipBadge = Format("+{0}", VipUtils::GetVipPointByPrice(CRYSTAL_PACKS[0].price));
  EXPECT_FALSE(IsTextShown(vipBadge));
  Play("tap pack60\ntap btStoreConfirm");
  // The counter shows 1234 + 120 at once, the first purchase paying double. Turning VIP off hides
  // the badge, but the points are still credited.
  EXPECT_TRUE(IsTextShown("1,354"));
  EXPECT_EQ(SavePart<UserProfileData>().vipPoints, VipUtils::GetVipPointByPrice(CRYSTAL_PACKS[0].price));
}

TEST_F(ShopFlowTest, TheRevenueIsTheStorePriceRoundedHalfToEven) {
  // Halves go to the even neighbour: 0.5 becomes 0, 1.5 becomes 2 and 24999.5 becomes 25000.
  // Rounding halves up would give 1 for the first.
  const struct {
    const char* name;
    float price;
    const char* revenue;
  } kCases[] = {
      {"a large half", 24999.5f, "25000"}, {"a half", 0.5f, "0"}, {"one and a half", 1.5f, "2"}, {"cents", 0.99f, "1"}};
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.name);
    Restart();
    // Provided after the restart and before the purchase, because the controller takes its prices
    // from the list the store sends on initialization.
    game->services.Provide<AppStore, ForeignStore>(row.price);
    Buy(ProductDefine::CRYSTAL_60);
    const auto events = LoggedEvents("af_purchase");
    ASSERT_FALSE(events.empty());
    const Json event = Json::Parse(events.back());
    EXPECT_EQ(event["parameters"]["af_revenue"], Json(row.revenue));
    EXPECT_EQ(event["parameters"]["af_currency"], Json("VND"));
    EXPECT_EQ(event["parameters"]["af_content_id"], Json(ProductDefine::CRYSTAL_60.productId));
  }
}

TEST_F(ShopFlowTest, APurchaseIsGrantedUnderTheWaitThenBookedAndTheStoreHearsOfItOnceTheWaitIsOver) {
  const WatchfulStore& store = game->services.Provide<AppStore, WatchfulStore>();
  struct {
    bool isWaiting = false;
    // Starts at -1, so a callback that does not run fails the check for 0.
    int purchases = -1;
    size_t revenueEvents = 0;
  } atGrant;
  // Runs inside BuyProductID, because this store delivers at once. It records the moment of the
  // grant: goods handed over, wait still up, neither the purchase count nor the revenue event
  // booked yet.
  const auto noteTheGrant = [&] {
    atGrant = {UIManager::Instance().waiting->IsWaiting(), SavePart<UserPurchaseData>().totalPurchased,
               LoggedEvents("af_purchase").size()};
  };
  InAppPurchaseController::Instance().BuyProductID(ProductDefine::CRYSTAL_60.productId,
                                                   {Owner::Forever(), noteTheGrant});
  EXPECT_TRUE(atGrant.isWaiting);
  EXPECT_EQ(atGrant.purchases, 0) << "The books follow the goods.";
  EXPECT_EQ(atGrant.revenueEvents, 0U) << "The revenue follows the goods.";
  EXPECT_EQ(LoggedEvents("af_purchase").size(), 1U);
  // By completion the purchase has been counted and the wait lifted, so a store that answers
  // slowly cannot hold the player up.
  EXPECT_EQ(store.purchasesAtCompletion, 1);
  EXPECT_FALSE(store.isWaitingAtCompletion);
  EXPECT_FALSE(UIManager::Instance().waiting->IsWaiting());
}

TEST_F(ShopFlowTest, APurchaseThatCannotBeWrittenIsToldAndLeftWithTheStoreWhileItsGoodsWaitForTheDisk) {
  const WatchfulStore& store = game->services.Provide<AppStore, WatchfulStore>();
  TrackerController::Instance();
  FillingDisk& disk = game->services.Provide<Preferences, FillingDisk>();
  // Set before buying, so the write that belongs to this purchase is the one that fails.
  disk.failure = FlushFailure::DiskFull;
  Buy(ProductDefine::CRYSTAL_60);
  // The goods are there in memory, doubled as a first purchase, although nothing could be written.
  // Since the store was not told of completion, it can deliver the purchase again should the game
  // stop now.
  EXPECT_EQ(Have(CRYSTAL), 120);
  EXPECT_FALSE(UIManager::Instance().waiting->IsWaiting());
  EXPECT_EQ(store.completions, 0) << "The store keeps a purchase that is not on the disk.";
  RunFor(1.5f);
  EXPECT_TRUE(IsTextShown(
      "The game cannot be saved: the disk is full.\nIt keeps trying, and saves all your progress once there is room."));

  disk.failure = FlushFailure::None;
  // Long enough for another attempt at saving, now that there is room. Afterwards the disk must
  // hold both the mark that the purchase was paid and the count of purchases.
  RunFor(1.5f);
  EXPECT_TRUE(
      std::ranges::any_of(disk.stored, [](const auto& entry) { return entry.first.starts_with("purchase_paid_"); }));
  // Asserted, because the lookup below needs the key to be there.
  ASSERT_TRUE(disk.stored.contains("key_user_purchases"));
  EXPECT_EQ(Json::Parse(disk.stored["key_user_purchases"])["totalPurchased"], Json(1));
}

TEST_F(ShopFlowTest, PurchasesLeftPendingPayTheirOwnGoodsAtTheNextStart) {
  game->services.Provide<AppStore, SlowStore>();
  Buy(ProductDefine::CRYSTAL_60);
  // Two different products are pending together, so a mix-up between them would show in the sum.
  // Both are first purchases: 2 × 60 and 2 × 980.
  Buy(ProductDefine::CRYSTAL_980);
  EXPECT_EQ(Have(CRYSTAL), 0);
  RestartWithStore();
  // The second restart must not deliver again what the first one paid.
  RestartWithStore();
  EXPECT_EQ(Have(CRYSTAL), 120 + 1960);
}

TEST_F(ShopFlowTest, APurchaseThatWasPaidButNotCompletedIsNotPaidAgain) {
  SlowStore& store = game->services.Provide<AppStore, SlowStore>();
  // The game pays and confirms, but the store does not take note and offers the same transaction
  // again at the next start. Only the game's own record prevents a second payment, which would
  // bring 180 crystals instead of 120.
  store.hearsCompletion = false;
  Buy(ProductDefine::CRYSTAL_60);
  store.DeliverPending();
  RestartWithStore();
  EXPECT_EQ(Have(CRYSTAL), 120);
  EXPECT_EQ(SavePart<UserPurchaseData>().totalPurchased, 1);
}

TEST_F(ShopFlowTest, AnAdSummonsOnlyWhenWatchedToTheEnd) {
  const int before = Heroes();
  // Closing the ad early grants no hero and leaves the button usable for the second try.
  Play("open ui_tavern\ntap tabAd\ntap btSummon\ntap btAdClose");
  EXPECT_EQ(Heroes(), before);
  Play("tap btSummon\nuntil btAdContinue 8\ntap btAdContinue\ntap cardX1\nuntil groupButtons 5");
  EXPECT_EQ(Heroes(), before + 1);
  EXPECT_EQ(SavePart<UserAdData>().dailyAdSummon, 1);
  EXPECT_EQ(SavePart<UserAdData>().totalAdWatched, 1);
  // A summon paid with an ad is counted as an ad summon and leaves the regular total alone.
  EXPECT_EQ(SavePart<UserHeroData>().summonTotal, 0);
}

TEST_F(ShopFlowTest, TheDaysAdSummonsUsedUpGreyTheButtonAndClearTheDots) {
  SavePart<UserAdData>().dailyAdSummon = SummonUtils::DAILY_LIMIT_SUMMON_BY_ADS;
  Play("open ui_tavern\ntap tabAd");
  const auto isShown = [](std::string_view name) { return Interface::Find(name) != nullptr; };
  EXPECT_TRUE(IsTextShown("0/3"));
  EXPECT_FALSE(dynamic_cast<Button*>(Interface::Find("bannerAd/btSummon"))->interactable);
  EXPECT_FALSE(isShown("objNotify"));
  EXPECT_FALSE(isShown("objNotifyTab"));
  // The tavern stays open while the day changes, so the count and both dots must come back without
  // reopening it.
  PassDays(1);
  EXPECT_TRUE(IsTextShown("3/3"));
  EXPECT_TRUE(isShown("objNotify"));
  EXPECT_TRUE(isShown("objNotifyTab"));
}

TEST_F(ShopFlowTest, AMissingRewardedAdFallsBackAndReloadsEverMoreSlowly) {
  ScriptedAds& ads = game->services.Provide<AdNetwork, ScriptedAds>();
  std::vector<ShowResultADS> results;
  const Callback<ShowResultADS> record{Owner::Forever(), [&](ShowResultADS result) { results.push_back(result); }};
  // Neither format is ready, so the request fails at once. With an interstitial at hand the second
  // request falls back to it, and closing that ad is enough to finish; it does not count as a
  // rewarded ad watched.
  MediationAds::Instance().ShowRewardedVideoAd("test", 0, record);
  ads.hasInterstitial = true;
  MediationAds::Instance().ShowRewardedVideoAd("test", 0, record);
  ads.onNotice(AdFormat::Interstitial, AdNotice::Closed);
  EXPECT_EQ(results, (std::vector{ShowResultADS::Failed, ShowResultADS::Finished}));
  EXPECT_EQ(SavePart<UserAdData>().totalAdWatched, 0);

  // The delay doubles after each failed load and stops growing at 64 seconds. For the 8 second
  // step, no load may have begun at 7.5 seconds and exactly one by 8.5.
  for (const float seconds : {2, 4, 8, 16, 32, 64, 64}) {
    ads.rewardedLoads = 0;
    ads.onNotice(AdFormat::Rewarded, AdNotice::LoadFailed);
    RunFor(seconds - 0.5f);
    EXPECT_EQ(ads.rewardedLoads, 0);
    RunFor(1);
    EXPECT_EQ(ads.rewardedLoads, 1);
  }
}

TEST_F(ShopFlowTest, ARewardedAdPaysOnlyWhenWatchedToTheEndOrSparedByVip) {
  using enum AdNotice;
  const struct {
    const char* name;
    bool isSparedByVip;
    std::vector<AdNotice> notices;
    ShowResultADS result;
    int watched;
  } kCases[] = {{"watched to the end", false, {RewardEarned, Closed}, ShowResultADS::Finished, 1},
                {"closed early", false, {Closed}, ShowResultADS::Skipped, 0},
                {"failed to show", false, {DisplayFailed}, ShowResultADS::Failed, 0},
                {"spared by VIP", true, {}, ShowResultADS::Finished, 0}};
  ScriptedAds& ads = game->services.Provide<AdNetwork, ScriptedAds>();
  ads.hasRewarded = true;
  // Takes the first VIP level that spares the player rewarded ads; its points put the profile on
  // that level for the last row.
  const VipData* sparing =
      FindIf(StaticTable<StaticVipData>(), [](const VipData& level) { return level.removeRewardedAd > 0; });
  ASSERT_NE(sparing, nullptr);
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.name);
    SavePart<UserProfileData>().vipPoints = row.isSparedByVip ? sparing->point : 0;
    SavePart<UserAdData>().totalAdWatched = 0;
    const auto clicks = LoggedEvents("ads_click").size();
    std::vector<ShowResultADS> results;
    const Callback<ShowResultADS> record{Owner::Forever(), [&](ShowResultADS result) { results.push_back(result); }};
    MediationAds::Instance().ShowRewardedVideoAd("test", 0, record);
    // RewardEarned and Closed arrive as two notices but must give one result. The spared row sends
    // none, so its result has to come from the request itself.
    for (const AdNotice notice : row.notices) ads.onNotice(AdFormat::Rewarded, notice);
    EXPECT_EQ(results, std::vector{row.result});
    EXPECT_EQ(SavePart<UserAdData>().totalAdWatched, row.watched);
    // The click is logged whatever becomes of the ad, even when VIP skips it.
    EXPECT_EQ(LoggedEvents("ads_click").size(), clicks + 1);
  }
}

TEST_F(ShopFlowTest, EachPaidBannerTakesItsPriceAndDealsItsCards) {
  const int before = Heroes();
  Give(SCROLL_SUMMON_NORMAL, 9);
  Give(SCROLL_SUMMON_FACTION, 11);
  // Brings the gems to exactly 2700, the price of one tenfold summon, whatever the new game began
  // with.
  Give(GEMS, 2700 - Have(GEMS));
  const auto summon = [](const std::string& button, const std::string& turn) {
    Play("tap " + button + "\n" + turn + "\nuntil groupButtons 5");
    // Cleared so that going back leads to the tavern and not to the popup that presents newly
    // drawn heroes.
    DynamicValue::revealHeroes->clear();
    Play("tap ui_summon/btBack");
  };
  Play("open ui_tavern\ntap tabNormal");
  // Nine scrolls are too few for ten cards, so the gems pay and the scrolls stay at 9. The single
  // summon then takes one, leaving 8 and no gems, which is why the next tenfold is refused.
  summon("btSummonX10", "tap slot3\ntap btOpenAll");
  summon("btSummonX1", "tap cardX1");
  Play("tap btSummonX10");
  EXPECT_EQ(ToastText(), "Not enough gems");
  Play("tap tabFaction");
  // Eleven scrolls cover this tenfold and the single summon after it. With the normal banner that
  // makes 10 + 1 + 10 + 1 = 22 heroes.
  summon("btSummonX10", "tap btOpenAll");
  summon("btSummonX1", "tap cardX1");
  EXPECT_EQ(Heroes(), before + 22);
  EXPECT_EQ(Have(GEMS), 0);
  EXPECT_EQ(Have(SCROLL_SUMMON_NORMAL), 8);
  EXPECT_EQ(Have(SCROLL_SUMMON_FACTION), 0);
}

TEST_F(ShopFlowTest, ACardsTapSoundsOnlyItsOwnReveal) {
  Give(SCROLL_SUMMON_NORMAL, 1);
  // The last wait lets the sounds of the driver's own taps run out before the card is clicked.
  Play("open ui_tavern\ntap tabNormal\ntap btSummonX1\nuntil cardX1 5\nwait 1");
  // A reference to the live buffer, so it shows what the click below has just started.
  const std::vector<Sound>& started = AudioManager::Instance().mixBuffer;
  // Clicked directly, so the press adds nothing of the driver's to what is counted.
  dynamic_cast<Button*>(Interface::Find("cardX1"))->Click();
  EXPECT_EQ(std::ranges::count(started, AudioManager::GetSfxClip("sfx_click")), 0);
  Play("until groupButtons 5");
}

TEST_F(ShopFlowTest, TheDismissalRewardsLeaveTheSummonsContinueButtonClear) {
  SavePart<UserHeroData>().isAutoRetire = true;
  Give(GEMS, 2700);
  Play("open ui_tavern\ntap tabNormal\ntap btSummonX10\nwait 1\ntap btOpenAll\nuntil txContinue 8");
  const Rect hint = Interface::Find("txContinue")->ScreenRect();
  // An empty intersection means that no part of the hint lies over the button, wherever the layout
  // puts the two.
  EXPECT_TRUE(hint.Intersection(Interface::Find("ui_summon/btBack")->ScreenRect()).IsEmpty());
}

TEST_F(ShopFlowTest, TheSummonsButtonsNameOnlyWhatTheirTapsLeadTo) {
  Give(GEMS, 2700);
  const auto named = [](std::string_view button) { return dynamic_cast<Button*>(Interface::Find(button))->opens; };
  Play("open ui_tavern\ntap tabNormal\ntap btSummonX10\nuntil btOpenAll 8");
  // Copied before the tap, since the names must be compared with what the tap then opens.
  const std::vector<std::string> namedByOpenAll = named("ui_summon/btOpenAll");
  Play("tap btOpenAll\nuntil groupButtons 8\nwait 2");
  // The button can lead to the reveal just when there is a hero to present, so this has to hold
  // before its name is checked.
  ASSERT_FALSE(DynamicValue::revealHeroes->empty());
  // What a button names, a tap on it opens; turning the cards over opens nothing.
  for (const std::string& key : namedByOpenAll) EXPECT_TRUE(UIManager::IsOpen(key)) << key;

  EXPECT_TRUE(Contains(named("ui_summon/btBack"), UIKey::REVEAL_HERO));
  Play("tap ui_summon/btBack");
  EXPECT_TRUE(RunUntil([] { return UIManager::IsOpen(UIKey::REVEAL_HERO); }, 5));
}

TEST_F(ShopFlowTest, TheTenfoldSummonWaitsWhileTheFirstSummonIsTaught) {
  Login::StartWithHero(HeroID::Kenji);
  SetStage(201);
  // Scrolls and gems would each cover the tenfold summon, so a refusal cannot come from a lack of
  // means.
  Give(SCROLL_SUMMON_NORMAL, 10);
  Give(GEMS, 2700);
  LoadScene("Lobby");
  Play("until \"summon scroll\"\ntap tabTown\ntap btTavern\nuntil \"Use your scroll\"");
  const auto gems = Have(GEMS);
  const auto scrolls = Have(SCROLL_SUMMON_NORMAL);
  // The click goes to the button itself, past the driver, so the button has to refuse it while the
  // lesson is on.
  dynamic_cast<Button*>(Interface::Find("bannerNormal/btSummonX10"))->Click();
  RunFor(0.5f);
  EXPECT_EQ(Have(SCROLL_SUMMON_NORMAL), scrolls);
  EXPECT_EQ(Have(GEMS), gems);
  EXPECT_FALSE(UIManager::IsOpen(UIKey::SUMMON));
  EXPECT_TRUE(IsTextShown("Use your scroll to call one."));
}

TEST_F(ShopFlowTest, WithoutTheServersTimeTheTavernHasNoFactionBanner) {
  RestartUnloaded();
  // Loading just the static and the user data leaves the server time unfetched, which the first
  // check below confirms.
  GameData::staticData->Load();
  GameData::userData->Load();
  // The index is static and outlives a popup, so the tavern has to cope with a remembered tab
  // while its row of tabs is shorter.
  LTavern::curIndex = 1;
  Play("open ui_tavern");
  EXPECT_FALSE(MasterInfo::isFetchedTime());
  EXPECT_EQ(Interface::Find("tabFaction"), nullptr);
  EXPECT_EQ(Interface::Find("viewFaction"), nullptr);
  EXPECT_NE(Interface::Find("bannerNormal/btSummonX10"), nullptr);
  EXPECT_NE(Interface::Find("tabAd"), nullptr);
}

TEST_F(ShopFlowTest, GuaranteedTenfoldsBringAnEliteUnlessAllAreCommon) {
  // The promise is broken by a draw that holds a Rare hero but no Elite one. A draw without either
  // passes, which is the all-common exception.
  const auto keepsPromise = [](const std::vector<RewardData>& heroes) {
    const auto holds = [&](Rarity rarity) {
      return AnyOf(heroes, [&](const RewardData& reward) { return reward.hero->rarity == rarity; });
    };
    return holds(Rarity::Elite) || !holds(Rarity::Rare);
  };
  UserHeroData& roster = SavePart<UserHeroData>();
  roster.summonFactionX10 = 3;
  // The draws are random, so many rounds are needed to make a breach likely to show. Even rounds
  // start with the first tenfold not yet made, odd ones with it made and the counter at 2.
  for (int round = 0; round < 40; ++round) {
    roster.isSummonedX10 = round % 2 == 1;
    roster.summonNormalX10 = roster.isSummonedX10 ? 2 : 0;
    EXPECT_TRUE(keepsPromise(SummonUtils::SummonNormal(10)));
    EXPECT_TRUE(keepsPromise(SummonUtils::SummonFaction(FactionType::Beast, 10)));
  }
}

TEST_F(ShopFlowTest, AutomaticDismissalPaysForCommonHeroes) {
  SavePart<UserHeroData>().isAutoRetire = true;
  const int before = Heroes();
  // One random hero is picked and copied four times. The four commons are merged into a single
  // token reward of 640, or 160 apiece, which with the Elite gives 2 results and 1 new hero.
  std::vector heroes(4,
                     RewardData::Hero(StaticTable<StaticUnitData>().heroes.GetRandomHeroID(Tier::R), Rarity::Common));
  heroes.push_back(RewardData::Hero(HeroID::Kayn, Rarity::Elite));
  EXPECT_EQ(SummonUtils::GrantHeroes(heroes).size(), 2);
  EXPECT_EQ(Heroes(), before + 1);
  EXPECT_EQ(Have(TOKEN_HERO), 640);
}

TEST_F(ShopFlowTest, ClaimingPaysForEachFullHundredOfSummons) {
  // Two full hundreds are paid at 60 each, and the remaining 50 stay on the counter for the next
  // claim.
  SavePart<UserHeroData>().summonAccumulation = 250;
  Play("open ui_tavern\ntap btClaimAccumulate");
  EXPECT_EQ(Have(HERO_SOULSTONE_ELITE), 120);
  EXPECT_TRUE(IsTextShown("50/100"));
}

TEST_F(ShopFlowTest, TooFewCrystalsLeadToTheCrystalShop) {
  const auto gems = Have(GEMS);
  UIManager::ConfirmPurchaseByCrystal({{GEMS, 60}}, 60, "test", "");
  // One crystal short of the price, so the tap opens the crystal shop and buys nothing. The
  // confirmation is still there once the shop closes, and the 60th crystal lets the same button go
  // through.
  Give(CRYSTAL, 59);
  Play("tap btCrystal\ntap ui_shop_crystal/btClose");
  EXPECT_EQ(Have(GEMS), gems);
  Give(CRYSTAL, 1);
  Play("tap btCrystal");
  EXPECT_EQ(Have(GEMS), gems + 60);
  EXPECT_EQ(Have(CRYSTAL), 0);
}

TEST_F(ShopFlowTest, APackageCardShowsItsWorthAndThePurchasesLeft) {
  // A worth of 2.5 reads as 250% and takes precedence over a discount when both are set. The
  // purchases left are the limit less those made, held at 0: 3 - 5 shows as 0/3.
  const struct {
    const char* name;
    float value;
    float sale;
    int rewards;
    int bought;
    const char* tag;
    const char* limit;
  } kCases[] = {{"worth", 2.5f, 0, 3, 1, "250%", "Limit: 2/3"},
                {"discount", 0, 0.3f, 2, 3, "30% Off", "Limit: 0/3"},
                {"worth and discount", 2.5f, 0.3f, 2, 0, "250%", "Limit: 3/3"},
                {"neither", 0, 0, 1, 0, "", "Limit: 3/3"},
                {"bought more often than the lowered limit", 0, 0, 2, 5, "", "Limit: 0/3"}};
  // Sized once before the loop, so the packages keep their place while the cards are built from
  // them.
  std::vector<OfferPackageData> packages(std::size(kCases));
  for (int index = 0; index < Count(packages); ++index) {
    const auto& row = kCases[index];
    SCOPED_TRACE(row.name);
    OfferPackageData& package = packages[index];
    package.id = OfferPackageID::DAILY_1;
    package.limit = 3;
    package.value = row.value;
    package.sale = row.sale;
    package.rewards.assign(row.rewards, {GOLD, 1000});
    // All rows use the same package id, so the count is overwritten for each.
    SavePart<UserPurchaseData>().dailyPackagePurchased[package.id] = row.bought;
    auto& card = Prefab("UI/Merchant/ElementOfferPackage").Instantiate<ElementOfferPackage>();
    card.Initialize(package);
    const auto find = [&](std::string_view name) { return card.GetNode().Find(name); };
    // The first character tells whether a tag is expected; for an empty one it is the closing
    // zero, and the sale group must be hidden.
    EXPECT_EQ(find("groupSale")->IsActiveSelf(), *row.tag != 0);
    if (*row.tag) EXPECT_EQ(find("txSale")->Get<Text>()->GetText(), row.tag);
    EXPECT_EQ(find("groupRewardTop")->IsActiveSelf(), row.rewards > 2);
    EXPECT_EQ(find("txLimit")->Get<Text>()->GetText(), row.limit);
    EXPECT_EQ(find("btBuy")->Get<Button>()->interactable, row.bought < package.limit);
    card.GetNode().Destroy();
  }
}

TEST_F(ShopFlowTest, ASoldOutDailyPackageReturnsWithTheNewDay) {
  const OfferPackageData& package = *StaticTable<StaticOfferPackageData>().GetData(OfferPackageID::DAILY_1);
  for (int bought = 0; bought < package.limit; ++bought) SavePart<UserPurchaseData>().BuyPackage(package);
  auto& card = Prefab("UI/Merchant/ElementOfferPackage").Instantiate<ElementOfferPackage>();
  card.Initialize(package);
  const Button& buy = *card.GetNode().Find("btBuy")->Get<Button>();
  EXPECT_FALSE(buy.interactable);
  // Hidden over midnight and shown afterwards, the card has to work out the purchases left anew in
  // Show. The button reference stays valid because the card is hidden, not destroyed.
  card.Hide();
  PassDays(1);
  card.Show();
  EXPECT_TRUE(buy.interactable);
}

}  // namespace

}  // namespace qm
