/*
 * Drives the shared popups through UIManager: notices, the waiting spinner, toasts, rewards,
 * tooltips, the quantity input and the guide. Most checks depend on time, so a test asks for a
 * popup, runs the game for a set while and then looks at what is shown. The waits are part of what
 * is tested, since popups queue, replace one another or leave by themselves.
 */
#include "foundation/ui/UIManager.h"

#include <algorithm>
#include <limits>

#include "common/cells/CellReward.h"
#include "common/popups/LLevelUp.h"
#include "common/popups/LQuantityInput.h"
#include "common/popups/PopupReward.h"
#include "data/profile/LevelUpData.h"
#include "engine/input/Input.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Widget.h"
#include "foundation/ui/popups/PopupWaiting.h"
#include "foundation/ui/popups/Tooltips.h"
#include "support/GameTest.h"

namespace qm {
namespace {

using PopupsTest = GameTest;

TEST_F(PopupsTest, ANoticeShowsTheButtonsOfItsTypeAndItsCallbackMayShowTheNext) {
  UIManager::ShowNotice({.content = "First",
                         .popupType = PopupNoticeType::YesNoClose,
                         .closeCallback = {Owner::Forever(), [] { UIManager::ShowNotice({.content = "Second"}); }}});
  RunFor(0.5f);
  EXPECT_TRUE(Interface::Find("btnNo"));
  // Closing runs the callback, which asks for the second notice while the first is still being
  // closed. The second must come up with its own buttons, not those left from YesNoClose.
  Tap("btClose");
  EXPECT_TRUE(IsTextShown("Second"));
  EXPECT_FALSE(Interface::Find("btnNo") || Interface::Find("btClose"));
}

TEST_F(PopupsTest, TheSpinnerShowsOnlyForALongWaitAndGivesUpByItself) {
  const UIManager& ui = UIManager::Instance();
  UIManager::ShowWaiting(true);
  RunFor(1);
  EXPECT_TRUE(ui.shieldUI->IsActive());
  UIManager::ShowWaiting(false);
  RunFor(2);
  EXPECT_FALSE(ui.shieldUI->IsActive() || ui.waiting->IsActive());

  // Nobody ends this wait. It is asked for again after 10 seconds; the spinner is still there 31.5
  // seconds after the first request and gone at 32.5.
  UIManager::ShowWaiting(true);
  RunFor(10);
  UIManager::ShowWaiting(true);
  RunFor(21.5f);
  EXPECT_TRUE(ui.waiting->IsActive());
  RunFor(1);
  EXPECT_FALSE(ui.waiting->IsActive());
}

TEST_F(PopupsTest, ANewToastReplacesTheOldAndGoesAlsoInAPause) {
  // With the time scale at zero, a toast that counted scaled time would never leave.
  Time::SetScale(0);
  UIManager::ShowToastMessage("One");
  RunFor(2);
  // The first toast is two seconds old here. The error takes its place at once and is gone three
  // seconds after its own start.
  UIManager::ShowToastMessageError(MessageErrorType::NOT_ENOUGH_GOLD);
  RunFor(1);
  EXPECT_EQ(ToastText(), "Not enough gold");
  RunFor(2);
  EXPECT_EQ(ToastText(), "");
}

TEST_F(PopupsTest, RewardsAreMergedReuseTheirCellsAndExplainThemselves) {
  const UIManager& ui = UIManager::Instance();
  UIManager::ShowRewards({{ItemType::GOLD, 1}, {ItemType::GEMS, 2}, {ItemType::DUST, 3}});
  // The second list replaces the first, and its two gold entries become one cell showing 1 + 4 =
  // 5. Cells left from the three earlier rewards may remain as children, so only active ones are
  // counted.
  UIManager::ShowRewards({{ItemType::GOLD, 1}, {ItemType::GOLD, 4}});
  RunFor(1);
  const std::vector<CellReward*> cells = ui.reward->GetNode().GetAllInChildren<CellReward>();
  EXPECT_EQ(std::ranges::count_if(cells, &CellReward::IsActive), 1);
  EXPECT_TRUE(IsTextShown("5"));

  Tap("groupCell/icItem");
  RunFor(0.5f);
  EXPECT_TRUE(ui.tooltips->IsActive());
  // A single tap has to close both the tooltip and the rewards beneath it.
  Tap("txContinue");
  EXPECT_FALSE(ui.tooltips->IsActive() || ui.reward->IsActive());
}

// The expected order is level-up, gems, VIP level, gold. Each popup waits until the one before it
// is closed, in the order of the requests.
TEST_F(PopupsTest, RewardsALevelUpAndANewVipLevelTakeTurns) {
  const UIManager& ui = UIManager::Instance();
  UIManager::LoadUI<LLevelUp>(UIKey::LEVEL_UP)->Open({4, 5, {}});
  UIManager::ShowRewards({{ItemType::GEMS, 20}});
  RunFor(0.1f);
  UIManager::ShowInTurn([] { UIManager::LoadUI(UIKey::VIP_LEVEL_UP); });
  RunFor(1);
  EXPECT_FALSE(ui.reward->IsActive());

  UIManager::LoadUI(UIKey::LEVEL_UP)->Close();
  RunFor(0.5f);
  EXPECT_TRUE(ui.reward->IsActive());
  EXPECT_FALSE(UIManager::IsOpen(UIKey::VIP_LEVEL_UP));
  // Asked for while the gems are on screen, the gold neither joins them nor overtakes the VIP
  // level already waiting.
  UIManager::ShowRewards({{ItemType::GOLD, 7}});
  RunFor(0.5f);
  EXPECT_FALSE(IsTextShown("7")) << "the new level was waiting first";

  ui.reward->Close();
  RunFor(0.5f);
  EXPECT_TRUE(UIManager::IsOpen(UIKey::VIP_LEVEL_UP));
  UIManager::LoadUI(UIKey::VIP_LEVEL_UP)->Close();
  RunFor(0.5f);
  EXPECT_TRUE(IsTextShown("7"));
}

TEST_F(PopupsTest, ATooltipStaysOnTheScreen) {
  Tooltips& tooltip = *UIManager::Instance().tooltips;
  // Centred on x 715 the box would leave the screen, so it is moved until its right edge is at 710
  // and its top at 10.
  tooltip.Show("A rather long line of text", {715, 5}, TextAlign::Left);
  Step();
  EXPECT_NEAR(tooltip.bgText->ScreenRect().max.x, 710, 0.1);
  EXPECT_NEAR(tooltip.bgText->ScreenRect().min.y, 10, 0.1);

  // Within the edges, though nearer than the margin, it stays at the pointer.
  const float halfWidth = tooltip.bgText->Size().x / 2;
  // Here the right edge falls on 715, past the 710 that the first case was moved to, and the box
  // must not be moved.
  tooltip.Show("A rather long line of text", {715 - halfWidth, 640}, TextAlign::Left);
  Step();
  EXPECT_NEAR(tooltip.bgText->ScreenRect().max.x, 715, 0.1);
}

TEST_F(PopupsTest, TheQuantityStaysWithinItsBounds) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // The count begins at 1, so plus and minus lead back to 1. At the maximum of 8 plus does
  // nothing, so the minus after it gives 7. A tap on the slider lands in its middle, 4 of 8. In
  // the last row one more step would overflow an int.
  const struct {
    std::vector<std::string_view> taps;
    int available;
    int expected;
  } cases[] = {{{"btPlus", "btMinus"}, 8, 1},
               {{"btMax", "btPlus", "btMinus"}, 8, 7},
               {{"btMax", "btMin"}, 8, 0},
               {{"slider"}, 8, 4},
               {{"btMax", "btPlus"}, kMost, kMost}};
  for (const auto& [taps, available, expected] : cases) {
    // Empty again for each row, so a confirm that never calls back fails instead of passing on an
    // old answer.
    std::optional<int> answer;
    UIManager::LoadUI<LQuantityInput>(UIKey::QUANTITY_INPUT)
        ->Open(ItemType::GEAR_MATERIAL_RARE, available,
               {Owner::Forever(), [&](ItemType, int count) { answer = count; }});
    RunFor(0.5f);
    for (const std::string_view button : taps) Tap(button);
    Tap("btConfirm");
    EXPECT_EQ(answer, expected);
  }
}

TEST_F(PopupsTest, AGuideNumbersItsLinesByTheirPlace) {
  Prefab::Define("Guide", R"(<use template="UI/Shared/PopupGuide">
                               <text name="templateGuides" hidden="true" text="Fight."/>
                               <text name="templateGuides" hidden="true"/>
                               <text name="templateGuides" hidden="true" text="Win."/>
                             </use>)")
      .Instantiate();
  // The empty second line keeps its place but gets no number, so the third line is still 3.
  EXPECT_TRUE(IsTextShown("1. Fight.\n\n3. Win."));
}

}  // namespace
}  // namespace qm
