/*
 * Tests the slot machine event: spins, star rewards and the fast spin setting. The fixture starts
 * the event, lets the save notice it and opens the screen, so a test begins in front of the
 * machine. A spin costs one item and books its stars in the save at the tap, while the reels
 * merely show the result later. Stars are then exchanged for rewards, and tests that put stars
 * into the save go back through the screen to see them.
 */
#include "data/GameData.h"
#include "data/events/GameEventUtils.h"
#include "data/events/UserEventData.h"
#include "data/events/slot_machine/EventSlotMachineData.h"
#include "driver/Driver.h"
#include "engine/ui/Interface.h"
#include "engine/ui/Widget.h"
#include "features/events/slot_machine/LEventSlotMachine.h"
#include "foundation/Extensions.h"
#include "foundation/ui/UIManager.h"
#include "platform/Preferences.h"
#include "platform/Service.h"
#include "support/FeatureTest.h"

namespace qm {
namespace {

using enum ItemType;

class SlotMachineTest : public FeatureTest {
 protected:
  SlotMachineTest() {
    // Moved before the check below, so that the check finds the event running and the screen can
    // be opened.
    GameEventUtils::TIME_START_SLOT_MACHINE = Extensions::ToMiliseconds(Now().AddHours(-1));
    SavePart<UserEventData>().CheckTimeEvents();
    Play("open ui_event_slot_machine");
  }
  static void Play(std::string_view script) { Driver().Run(script); }
  /// As the back key does.
  void Back() {
    UIManager::Back();
    RunFor(0.5f);
  }
  static UserEventSlotMachine& Slots() { return SavePart<UserEventData>().slotMachine; }
  // Also false when the path finds nothing.
  static bool IsShown(std::string_view path) {
    const Widget* widget = Interface::Find(path);
    return widget && widget->IsShown();
  }
  static int StarsOf(int starsBefore) { return Slots().stars - starsBefore; }
};

TEST_F(SlotMachineTest, ASpinPaysItsStarsAtOnceAndTheReelsIgnoreTapsUntilTheyStop) {
  ASSERT_EQ(Have(EVENT_LUCKY_MACHINE_ITEM), UserEventSlotMachine::STARTING_ITEMS);
  // The star values that a spin may give; the check in the loop allows any of them, since the draw
  // is random.
  std::vector<int> starValues;
  for (const SlotMachineSpinReward& reward : EventSlotMachineData::Get().spinRewards)
    starValues.push_back(reward.stars);
  for (int spin = 0; spin < UserEventSlotMachine::STARTING_ITEMS; ++spin) {
    const int before = Slots().stars;
    Play("tap btSpin");
    // Read straight after the tap, while the reels still turn, which shows that the payment does
    // not wait for them.
    const int gained = StarsOf(before);
    EXPECT_TRUE(std::ranges::find(starValues, gained) != starValues.end()) << gained;
    // The second tap and the back key both fall into the turning of the reels. Neither may spend
    // an item, pay stars or close the screen.
    Play("tap btSpin");
    Back();
    EXPECT_EQ(Have(EVENT_LUCKY_MACHINE_ITEM), UserEventSlotMachine::STARTING_ITEMS - spin - 1)
        << "A second tap while the reels turn spends nothing.";
    EXPECT_TRUE(IsShown("ui_event_slot_machine")) << "Back waits for the reels.";
    Play("wait 4");
    EXPECT_EQ(IsShown("objLastStars"), gained > 0);
    // The same gain as at the tap: stopping the reels pays nothing more.
    EXPECT_EQ(StarsOf(before), gained);
  }
  // The loop has used up the starting items, so this spin is refused and the shop for the item
  // opens.
  Play("tap btSpin\nwait 0.5");
  EXPECT_EQ(ToastText(), "Insufficient resources");
  EXPECT_TRUE(IsShown("popupShopItem"));
  EXPECT_EQ(Have(EVENT_LUCKY_MACHINE_ITEM), 0);
}

TEST_F(SlotMachineTest, AStarRewardIsReadyWithExactlyItsStarsAndClosesAtItsLimit) {
  const SlotMachineStarReward& reward = EventSlotMachineData::Get().starRewards[0];
  // Exactly the requirement, the smallest number that must count as ready. The screen is then
  // opened again, since these stars were added behind its back.
  Slots().ReceiveStars(reward.starRequire);
  Back();
  Play("open ui_event_slot_machine");
  EXPECT_TRUE(IsShown("notifyStarReward"));
  const int64_t before = Have(reward.rewards.type);
  Play("tap btStarRewards\ntap element0/btClaim\ntap reward/btBackground");
  EXPECT_EQ(Have(reward.rewards.type), before + reward.rewards.quantity);
  EXPECT_EQ(Slots().stars, 0);
  EXPECT_FALSE(IsShown("notifyStarReward"));
  EXPECT_FALSE(Interface::Find("element0/btClaim")->interactable) << "Too few stars now.";

  // Stars for the full limit, although one claim is already made. With a limit of 5 and 100 stars
  // a claim, 500 come in and four claims take 400, so 100 are left over.
  Slots().ReceiveStars(reward.starRequire * reward.limit);
  Back();
  Play("tap btStarRewards");
  for (int claim = 1; claim < reward.limit; ++claim) Play("tap element0/btClaim\ntap reward/btBackground");
  EXPECT_EQ(Slots().GetRewardClaimedTimes(0), reward.limit);
  // At the limit the button goes away even though the stars would pay for another claim; with too
  // few stars it stays and is merely disabled.
  EXPECT_FALSE(IsShown("element0/btClaim"));
  EXPECT_TRUE(IsShown("element0/objCompleted"));
  EXPECT_EQ(Slots().stars, reward.starRequire) << "The stars left over stay.";
}

TEST_F(SlotMachineTest, FastSpinIsKeptAcrossOpenings) {
  Play("tap toggleFastSpin");
  EXPECT_EQ(Service<Preferences>().GetInt(LEventSlotMachine::KEY_FAST_SPIN), 1);
  Back();
  // A normal spin is given 4 to finish in the first test. Here 1.5 must do, as a screen with
  // turning reels would not close on the back key below.
  Play("open ui_event_slot_machine\ntap btSpin\nwait 1.5");
  EXPECT_FALSE(IsShown("objHandTutorial"));
  Play("tap btHelp\ntap btConfirm");
  Back();
  EXPECT_FALSE(IsShown("ui_event_slot_machine")) << "The fast reels have stopped within the wait.";
  // The tap stores 0, so the toggle must have come up switched on. Had the screen opened with it
  // off, the tap would have stored 1.
  Play("open ui_event_slot_machine\ntap toggleFastSpin");
  EXPECT_EQ(Service<Preferences>().GetInt(LEventSlotMachine::KEY_FAST_SPIN), 0);
}

}  // namespace
}  // namespace qm
