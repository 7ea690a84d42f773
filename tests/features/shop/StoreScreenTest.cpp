/*
 * Drives the store screen by script and checks it against the balance, the purchase counter, the
 * toast and the visible elements. Most tests set a stage, adjust the currency, then tap a slot and
 * its confirmation. Several change the stock or the slot between those two taps, to show that a
 * confirmation is honoured only while its offer still stands.
 */
#include "data/shop/UserPurchaseData.h"
#include "data/shop/stores/StoreData.h"
#include "driver/Driver.h"
#include "engine/core/Lists.h"
#include "engine/ui/Interface.h"
#include "features/shop/stores/LStore.h"
#include "foundation/ui/UIManager.h"
#include "support/FeatureTest.h"

namespace qm {
namespace {

using enum ItemType;

class StoreScreenTest : public FeatureTest {
 protected:
  static void Play(std::string_view script) { Driver().Run(script); }
  // Looks the store up on every call, so a test sees the current stock after a restart or a new
  // day.
  static const StoreData& Store(StoreType type) {
    return *FindBy(GameConfig::Instance().stores, &StoreData::type, type);
  }
  static bool IsShown(std::string_view name) { return Interface::Find(name) != nullptr; }
};

TEST_F(StoreScreenTest, ADoubleTapOnTheConfirmationBuysASlotOnceAndItStaysSoldOut) {
  SetStage(405);
  const StoreOffer offer = *Store(StoreType::Standard).GetOffer(0);
  // Enough for three purchases, so a second one would show in the balance instead of failing for
  // lack of funds.
  Give(offer.priceType, offer.price * 3);
  const auto before = Have(offer.priceType);
  Play("open ui_store\ntap viewStandard/cell0/btBuy\ndoubletap btnYes\nwait 0.5");
  EXPECT_EQ(before - Have(offer.priceType), offer.price);
  EXPECT_EQ(SavePart<UserPurchaseData>().totalPurchase, 1);
  EXPECT_TRUE(Store(StoreType::Standard).GetOffer(0)->soldOut);

  Restart();
  Play("newgame\nopen ui_store");
  EXPECT_TRUE(IsShown("viewStandard/cell0/objSoldOut"));
}

TEST_F(StoreScreenTest, ADailyStoreLeftOpenPastMidnightSellsNothingButWhatItShows) {
  SetStage(405);
  // Reads the offer anew each time, because the stock may change with the day.
  const auto stockedOffer = [] { return *Store(StoreType::Standard).GetOffer(0); };
  Give(stockedOffer().priceType, 1'000'000);
  Play("open ui_store");
  PassDays(1);
  // The screen still shows yesterday's stock, so this tap must not open a confirmation; the next
  // tap asks for the current offer.
  Play("tap viewStandard/cell0/btBuy");
  EXPECT_FALSE(IsShown("btnYes"));

  Play("tap viewStandard/cell0/btBuy");
  const StoreOffer shown = stockedOffer();
  // The day now changes while the confirmation is open, so accepting it must buy nothing.
  PassDays(1);
  const auto held = Have(shown.priceType);
  Play("tap btnYes\nwait 0.5");
  EXPECT_EQ(SavePart<UserPurchaseData>().totalPurchase, 0);
  EXPECT_EQ(Have(shown.priceType), held);
  EXPECT_FALSE(stockedOffer().soldOut);
}

TEST_F(StoreScreenTest, ASecondConfirmationForASlotAlreadyBoughtSaysItIsSoldOut) {
  SetStage(405);
  const StoreOffer offer = *Store(StoreType::Standard).GetOffer(0);
  Give(offer.priceType, offer.price * 3);
  Play("open ui_store\ntap viewStandard/cell0/btBuy");
  // Buys the slot directly behind the open confirmation. The two prices still left rule out a
  // refusal for lack of funds.
  ASSERT_EQ(Store(StoreType::Standard).Buy(0, offer), StoreBuyResult::Bought);
  const auto held = Have(offer.priceType);
  Play("tap btnYes");
  EXPECT_EQ(ToastText(), "Sold Out");
  EXPECT_EQ(Have(offer.priceType), held);
  EXPECT_EQ(SavePart<UserPurchaseData>().totalPurchase, 1);
}

TEST_F(StoreScreenTest, TooLittleOfThePriceBuysNothingAndAsksNothing) {
  SetStage(405);
  const StoreOffer offer = *Store(StoreType::Standard).GetOffer(0);
  // Consumes the whole balance, leaving 0.
  ItemUtils::Consume(offer.priceType, Have(offer.priceType), "");
  Play("open ui_store\ntap viewStandard/cell0/btBuy");
  EXPECT_EQ(ToastText(), "Insufficient resources");
  EXPECT_FALSE(IsShown("btnYes"));
}

TEST_F(StoreScreenTest, TheStandardStoreNamesTheStageOfTheNextGears) {
  // The rows sit on both sides of the thresholds: at 200 the guide names 2-1, while at 201 that
  // stage is reached and it names 4-1.
  const struct {
    const char* name;
    int stageId;
    const char* guide;
  } kCases[] = {{"before map 2", 200, "Reach stage 2-1 and refresh the store to discover better gears."},
                {"map 2", 201, "Reach stage 4-1 and refresh the store to discover better gears."},
                {"map 8", 800, "Reach stage 8-1 and refresh the store to discover better gears."},
                {"past the best gears", 801, ""}};
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.name);
    SetStage(row.stageId);
    // The selected store is static and would carry over, so it is set before each opening.
    LStore::curStore = StoreType::Standard;
    Play("open ui_store");
    EXPECT_EQ(IsShown("boxGuide"), *row.guide != 0);
    if (*row.guide) EXPECT_TRUE(IsTextShown(row.guide));
    // Closes the store so that the next row opens it anew at its own stage.
    UIManager::Back();
    Step();
  }
}

TEST_F(StoreScreenTest, AStoreOpensOnItsTabAndHidesTheTabsOfModesNotYetOpen) {
  SetStage(101);
  UIManager::OpenStore(StoreType::Barracks);
  Step();
  EXPECT_TRUE(IsShown("viewBarracks"));
  EXPECT_FALSE(IsShown("tabArena"));
  EXPECT_FALSE(IsShown("tabMaze"));
  EXPECT_TRUE(IsShown("tabStandard"));
}

TEST_F(StoreScreenTest, APaidRefreshOfTheArenaStoreCostsTheMostAndIsNotCounted) {
  SetStage(1001);
  // Tops the balance up to 1500: a save holding 200 receives 1300. One refresh leaves 500, so it
  // costs 1000, and the second is refused.
  Give(GEMS, 1500 - Have(GEMS));
  Play("open ui_store\ntap tabArena\ntap viewArena/btRefresh\ntap btnYes\nwait 0.5");
  EXPECT_EQ(Have(GEMS), 500);
  EXPECT_EQ(SavePart<UserPurchaseData>().dailyRefresh, 0);
  Play("tap viewArena/btRefresh\ntap btnYes\nwait 0.5");
  EXPECT_EQ(ToastText(), "Not enough gems");
  EXPECT_EQ(Have(GEMS), 500);
}

}  // namespace

}  // namespace qm
