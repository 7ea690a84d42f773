/*
 * Tests the normal and the golden wheel, from the odds of their sectors to the payment, the
 * turning and the state of the buttons. A spin by ticket books its cost and reward at the tap, and
 * the wheel then turns to the sector already decided. Several tests depend on timing, so they set
 * the spin time or click buttons directly to place an event in the middle of another. The wheel is
 * looked up afresh where it may have been swapped.
 */
#include <cmath>

#include "data/GameData.h"
#include "data/Tables.h"
#include "data/profile/UserAdData.h"
#include "data/profile/UserProfileData.h"
#include "data/vip/VipData.h"
#include "data/vip/VipUtils.h"
#include "driver/Driver.h"
#include "engine/core/Lists.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Widget.h"
#include "features/events/spin/SpinData.h"
#include "features/events/spin/SpinWheel.h"
#include "foundation/DynamicValue.h"
#include "foundation/ui/UIKey.h"
#include "foundation/ui/UIManager.h"
#include "support/FeatureTest.h"

namespace qm {
namespace {

using enum ItemType;

class LuckySpinTest : public FeatureTest {
 protected:
  static void Play(std::string_view script) { Driver().Run(script); }
  // Clicking the returned button runs no frames, unlike a scripted tap followed by its waits. The
  // path must lead to an existing Button.
  static Button& ButtonNamed(std::string_view path) { return dynamic_cast<Button&>(*Interface::Find(path)); }
  static SpinWheel& Wheel() { return *World::FindActive<SpinWheel>(); }
  /// Ads cost nothing for this player, so an ad spin starts at once.
  static void SpareAds() {
    // Takes the first VIP level that removes rewarded ads; the table must have one, as the result
    // is used unchecked.
    const VipData* sparing =
        FindIf(StaticTable<StaticVipData>(), [](const VipData& level) { return level.removeRewardedAd > 0; });
    SavePart<UserProfileData>().vipPoints = sparing->point;
    // Brings the remembered level into line with the points just written to the save.
    DynamicValue::lastVipLevel = VipUtils::GetCurrentVipLevel();
  }
  void EnterLobby() {
    DynamicValue::isRecommend7Day = true;
    DynamicValue::isRecommendLogin = true;
    SetStage(320);
    LoadScene("Lobby");
    RunFor(0.5f);
  }
};

TEST_F(LuckySpinTest, EachWheelDrawsItsSectorsByTheirOdds) {
  const struct {
    const char* name;
    const SpinData& wheel;
    // Percentages by sector; they add up to 100 for either wheel.
    std::vector<double> chances;
  } kCases[] = {{"normal", SpinData::Normal(), {24.5, 24.5, 21, 9.1, 10.4, 6.5, 2.4, 1.6}},
                {"golden", SpinData::Golden(), {7.5, 20, 10, 30, 7.5, 20, 4.5, 0.5}}};
  constexpr int kDraws = 40000;
  for (const auto& row : kCases) {
    SCOPED_TRACE(row.name);
    std::vector<int> counts(8);
    // An index outside the eight sectors throws here instead of being counted somewhere else.
    for (int draw = 0; draw < kDraws; ++draw) ++counts.at(row.wheel.GetRandomRewardIndex());
    for (int sector = 0; sector < 8; ++sector)
      EXPECT_NEAR(100.0 * counts[sector] / kDraws, row.chances[sector], 0.8) << "sector " << sector;
  }
}

TEST_F(LuckySpinTest, ATicketSpinPaysAtOnceAndStopsOnTheSectorItPaid) {
  Give(TICKET_SPIN_NORMAL, 1);
  Play("open ui_spin_normal\ntap btSpinByTicket");
  EXPECT_EQ(Have(TICKET_SPIN_NORMAL), 0);
  SpinWheel& wheel = Wheel();
  ASSERT_TRUE(wheel.IsSpinning());
  ASSERT_EQ(wheel.calculatedRewards.size(), 1u);
  const RewardData paid = wheel.calculatedRewards[0];
  // A sector's type is translated to the type actually paid before comparing, since the two need
  // not be the same.
  EXPECT_EQ(paid.type, ItemUtils::GetPaidType(SpinData::Normal().rewards[wheel.rewardIndex].type));
  RunFor(wheel.spinTime + 1);
  EXPECT_FALSE(wheel.IsSpinning());
  const float rotation = wheel.GetNode().LocalRotation();
  // Eight sectors of 45 degrees. The remainder is the signed distance from the sector's centre
  // with full turns removed: index 2 and a rotation of 3700 give 3700 - 90 = 3610, so 10. Up to 18
  // is allowed, inside the half width of 22.5.
  const float offset = std::remainder(rotation - 45.f * static_cast<float>(wheel.rewardIndex), 360.f);
  EXPECT_LE(std::abs(offset), 18.f);
  // At least ten full turns, less the 18 degrees by which the stop may fall short of the centre.
  EXPECT_GE(rotation, 10 * 360.f - 18);
  EXPECT_TRUE(Interface::Find("reward/btBackground") && Interface::Find("reward/btBackground")->IsShown());
}

TEST_F(LuckySpinTest, TheAdCooldownEndingDuringATicketSpinLeavesBothButtonsOff) {
  EnterLobby();
  SpareAds();
  Give(TICKET_SPIN_NORMAL, 1);
  Play("open ui_spin_normal");
  // The long spin places the end of the ad cooldown inside the ticket spin: the ad spin is over
  // after 10.7, and 5 into the next one the cooldown has run out while the wheel still turns.
  Wheel().spinTime = 10;
  Play("tap btSpinByAds");
  EXPECT_EQ(SavePart<UserAdData>().dailyAdSpin, 1);
  RunFor(10.7f);
  ASSERT_FALSE(Wheel().IsSpinning());
  Play("tap reward/btBackground\ntap btSpinByTicket");
  RunFor(5);
  ASSERT_TRUE(Wheel().IsSpinning());
  // The end of the cooldown alone must not switch the button on; it waits for the wheel to stop,
  // as the last check shows.
  EXPECT_FALSE(ButtonNamed("btSpinByAds").interactable);
  EXPECT_FALSE(ButtonNamed("btSpinByTicket").interactable);
  RunFor(6);
  EXPECT_TRUE(ButtonNamed("btSpinByAds").interactable);
}

TEST_F(LuckySpinTest, AGoldenSpinWhoseAnswerComesAfterTheSwapTurnsNoWheel) {
  Give(TICKET_SPIN_GOLDEN, 1);
  Play("open ui_spin_golden");
  // Both clicks come with no frame between them, so the wheels are swapped before the spin is
  // answered. The late answer must neither turn the normal wheel nor take the golden ticket.
  ButtonNamed("btSpinByTicket").Click();
  ButtonNamed("btLuckySpin").Click();
  RunFor(1);
  ASSERT_TRUE(UIManager::IsOpen(UIKey::SPIN_NORMAL));
  EXPECT_FALSE(Wheel().IsSpinning());
  EXPECT_EQ(Have(TICKET_SPIN_GOLDEN), 1);
  EXPECT_EQ(Have(TICKET_SPIN_NORMAL), 0);
}

TEST_F(LuckySpinTest, TwelveGoldenTicketsCostTheirCrystalsAndPayVipPoints) {
  // Exactly the price of twelve, so the balance ends at 0.
  Give(CRYSTAL, 600);
  Play("open ui_spin_golden\ntap btBuyTicketX12\ntap btCrystal");
  EXPECT_EQ(Have(CRYSTAL), 0);
  EXPECT_EQ(Have(TICKET_SPIN_GOLDEN), 12);
  EXPECT_EQ(SavePart<UserProfileData>().vipPoints, 680);
}

}  // namespace
}  // namespace qm
