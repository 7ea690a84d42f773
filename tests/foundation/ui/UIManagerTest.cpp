/*
 * Opens blank popups and checks that the manager keeps its stack, drawing order, shield and back
 * key in step. A Ref to a screen turns false once the screen is destroyed, which tells a closed
 * screen from one that is kept for reuse. Fades, purchases and offers are checked through what
 * they show or change.
 */
#include "common/popups/LConfirmPurchase.h"
#include "foundation/ui/UIManager.h"

#include "data/GameData.h"
#include "data/items/ItemUtils.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Widget.h"
#include "foundation/DynamicValue.h"
#include "foundation/ui/popups/PopupNotice.h"
#include "foundation/ui/popups/Tooltips.h"
#include "support/GameTest.h"

namespace qm {
namespace {

class UIManagerTest : public GameTest {
 protected:
  UIManagerTest() {
    for (const std::string key : {"a", "b", "c"}) Prefab::Define("UI/" + key, R"(<popup component="BaseUI"/>)");
    Prefab::Define("Scenes/Empty", "<node/>");
  }

  static int OrderOf(BaseUI* screen) { return screen->Get<Canvas>()->sortingOrder; }
  static bool IsShielded() { return UIManager::Instance().shieldUI->IsActive(); }
};

TEST_F(UIManagerTest, ScreensCloseInAnyOrderAndGiveTheirStepsBack) {
  const Ref<BaseUI> a = UIManager::LoadUI("a"), b = UIManager::LoadUI("b"), c = UIManager::LoadUI("c");
  // Screens are drawn 20 apart: 25, 45, 65.
  EXPECT_EQ(OrderOf(c), 65);
  b->Close();
  // Closing twice must give back one step only; otherwise the screen opened at the end would not
  // be at 25 again.
  b->Close();
  // With b gone from the middle, the top is c, and a stays open.
  UIManager::Back();
  Step();
  EXPECT_TRUE(a && !b && !c);
  UIManager::Back();
  EXPECT_FALSE(UIManager::CanBack());
  EXPECT_EQ(OrderOf(UIManager::LoadUI("b")), 25);

  LoadScene("Empty");
  EXPECT_FALSE(UIManager::CanBack());
}

TEST_F(UIManagerTest, AnOpenOrAKeptScreenIsUsedAgain) {
  const Ref<BaseUI> screen = UIManager::LoadUI("a");
  // Finds the open screen, moves it up a step from 25 to 45 and marks it to be kept, so it
  // outlives both its closing and the scene.
  EXPECT_EQ(UIManager::LoadUI("a", {.isPoolingWhenClose = true}), screen);
  EXPECT_EQ(OrderOf(screen), 45);
  RunFor(0.5f);
  Tap("btClose");
  EXPECT_FALSE(UIManager::CanBack());
  LoadScene("Empty");
  ASSERT_TRUE(screen);
  EXPECT_EQ(UIManager::LoadUI("a"), screen);

  EXPECT_FALSE(UIManager::LoadUI("ui_unheard_of"));
  EXPECT_EQ(ToastText(), "Coming soon next updated");
}

TEST_F(UIManagerTest, TheBackKeyClosesOneThingAtATimeFromTheFront) {
  UIManager& ui = UIManager::Instance();
  // Cannot be closed by the back key, so it must still be there after the last press.
  const Ref<BaseUI> result = UIManager::LoadUI("a", {.isBackable = false});
  const Ref<BaseUI> screen = UIManager::LoadUI("b");
  UIManager::ShowNotice({.content = "Hello"});
  const Ref<BaseUI> overlay = UIManager::LoadUI("c", {.isOverlay = true});
  UIManager::ShowTooltips("Tip");
  // From front to back, the reverse of the order in which they were opened.
  for (BaseUI* next : std::vector<BaseUI*>{ui.tooltips, overlay, ui.notice, screen}) {
    EXPECT_TRUE(next->IsActive()) << next->Name();
    UIManager::Back();
    EXPECT_FALSE(next->IsActive()) << next->Name();
  }
  UIManager::Back();
  EXPECT_TRUE(result->IsActive());
}

TEST_F(UIManagerTest, TheBackKeyWaitsWhileAnOverlayIsDrawnOverTheTopOne) {
  const Ref<BaseUI> lower = UIManager::LoadUI("a", {.isOverlay = true});
  const Ref<BaseUI> top = UIManager::LoadUI("b", {.isOverlay = true});
  // Draws the lower overlay in front without changing the stack, so the two disagree on which is
  // foremost.
  lower->SetSortingOrder(OrderOf(top) + 1);
  UIManager::Back();
  EXPECT_TRUE(lower->IsActive() && top->IsActive()) << "the top of the stack is not the overlay in front";

  lower->SetSortingOrder(OrderOf(top) - 1);
  UIManager::Back();
  EXPECT_TRUE(lower->IsActive());
  EXPECT_FALSE(top->IsActive());
}

TEST_F(UIManagerTest, AnEarlierReleaseDoesNotDropALaterShield) {
  const Ref<BaseUI> screen = UIManager::LoadUI("a");
  // Its release is due after 1 second, but the shield is dropped and raised anew at once. The old
  // release must leave the new shield alone.
  UIManager::ActiveShield(true, 1);
  UIManager::ActiveShield(false);
  UIManager::ActiveShield(true);
  RunFor(9);
  // The shield swallows this tap at 9 seconds, so the screen stays; by 10.5 seconds the shield has
  // lifted by itself.
  Tap("btClose");
  EXPECT_TRUE(screen);
  RunFor(1.5f);
  EXPECT_FALSE(IsShielded());
}

TEST_F(UIManagerTest, AFadeLoadsItsSceneAlsoInAPauseAndIgnoresASecondOne) {
  Time::SetScale(0);
  UIManager::FadeToLoadScene("Empty");
  // Comes while the first fade is running, so neither its scene nor its callback may take effect.
  UIManager::FadeToLoadScene("Login", {Owner::Forever(), [] { FAIL(); }});
  EXPECT_TRUE(IsShielded());
  RunFor(1.5f);
  EXPECT_EQ(World::SceneName(), "Empty");
  EXPECT_FALSE(IsShielded() || UIManager::Instance().isFading);
}

TEST_F(UIManagerTest, ACrystalPurchaseIsPaidOnlyWhenConfirmedAndAffordable) {
  ItemUtils::Receive(ItemType::CRYSTAL, 50, "");
  const auto held = static_cast<int>(ItemUtils::GetQuantityHave(ItemType::CRYSTAL));
  int bought = 0;
  const auto buy = [&](int price, std::string_view button) {
    UIManager::ConfirmPurchaseByCrystal({}, price, "test", "", {Owner::Forever(), [&] { ++bought; }});
    RunFor(0.5f);
    Tap(button);
  };
  buy(held, "btnNo");
  // One crystal more than is held: confirming is refused and nothing is bought. The next purchase
  // costs exactly what is held and leaves 0.
  buy(held + 1, "btnYes");
  EXPECT_EQ(ToastText(), "Insufficient resources");
  buy(held, "btnYes");
  EXPECT_EQ(bought, 1);
  EXPECT_EQ(ItemUtils::GetQuantityHave(ItemType::CRYSTAL), 0);
}

TEST_F(UIManagerTest, AnOfferIsRecommendedOnceARunAndNotInItsFirstTwoMinutes) {
  SetStage(201);
  UIManager::ShowRecommendPopups();
  EXPECT_FALSE(IsShielded());
  for (const bool isExpected : {true, false}) {
    // 121 seconds is just past the two minutes. The first round shows the offer, and the second,
    // as long again, must not repeat it.
    game->Step(121);
    UIManager::ShowRecommendPopups();
    EXPECT_EQ(IsShielded(), isExpected);
    EXPECT_TRUE(DynamicValue::isRecommendWelcomePack);
    // Lets the shield lift, since the next round reads it to tell whether an offer was shown.
    RunFor(1);
  }
}

}  // namespace
}  // namespace qm
