/*
 * Follows bounty quests from dispatch to claim, through the change of day, and checks the random
 * draw of their rarity. The board is empty until the campaign reaches the unlocking stage and
 * Refresh runs, so the tests that need quests call OpenBoard first.
 */
#include <array>

#include "data/bounty/UserBountyData.h"
#include "data/campaign/CampaignUtils.h"
#include "support/FeatureTest.h"

namespace qm {
namespace {

class BountyTest : public FeatureTest {
 protected:
  static UserBountyData& Board() { return SavePart<UserBountyData>(); }
  static void OpenBoard() {
    SetStage(CampaignUtils::STAGE_UNLOCK_BOUNTY_QUEST);
    Board().Refresh();
  }
};

TEST_F(BountyTest, AQuestRunsItsHoursAndThenCreditsTheBoard) {
  EXPECT_TRUE(Board().quests.empty());
  OpenBoard();
  // With one quest left, the board's notification depends on that quest alone.
  Board().quests.resize(1);
  UserBounty& quest = *Board().quests[0];
  quest.Dispatch({0});
  EXPECT_FALSE(Board().IsNotify());
  SkipTime(TimeSpan::FromHours(quest.rarityData()->duration));
  EXPECT_TRUE(Board().IsNotify());

  quest.Claim();
  EXPECT_FALSE(quest.isDispatching());
  EXPECT_FALSE(Board().IsNotify());
  EXPECT_EQ(Board().exp, quest.rarityData()->exp);
  EXPECT_EQ(Board().GetCompleteByRarity(quest.rarity), 1);
}

TEST_F(BountyTest, ANewDayKeepsOnlySoundRunningQuestsAndFillsUp) {
  OpenBoard();
  // This copies the pointers, so the later comparison asks whether the same quest objects
  // survived.
  const auto before = Board().quests;
  // Quest 0 is left running, quest 1 is claimed and quest 2 loses its start time, so just the
  // first may outlive the day.
  for (int index : {0, 1, 2}) before[index]->Dispatch({index});
  before[1]->Claim();
  before[2]->timeBegin = 0;
  Board().exp = StaticTable<StaticBountyData>().GetExpOfLevel(3);

  PassDays(1);
  EXPECT_EQ(Board().GetBoardLevel(), 3);
  EXPECT_EQ(Count(Board().quests), StaticTable<StaticBountyData>().GetLevelData(3)->dailyLimit);
  EXPECT_EQ(Filtered(Board().quests, [&](const auto& quest) { return Contains(before, quest); }),
            std::vector{before[0]});
  EXPECT_EQ(Board().todayDispatched, 0);
}

TEST_F(BountyTest, RatesThatFallShortLeaveTheRestToCommon) {
  // The positive rates add up to 0.8, so of 10,000 draws about 5,000 go to rarity 1, 3,000 to
  // rarity 2 and the missing 2,000 to rarity 0. The negative rate must not be drawn.
  const BountyLevelData level{.rateQuestByRarity = {0, 0.5f, 0.3f, -1}};
  std::array<int, 6> drawn{};
  for (int draw = 0; draw < 10'000; ++draw) ++drawn[ToInt(level.GetRandomRarity())];
  EXPECT_NEAR(drawn[0], 2000, 200);
  EXPECT_NEAR(drawn[1], 5000, 200);
  EXPECT_EQ(drawn[0] + drawn[1] + drawn[2], 10'000);
}

}  // namespace
}  // namespace qm
