/*
 * Checks how achievements are claimed, sorted and repaired by writing to the save and reading back
 * through UserAchievementData. Progress comes from other save parts, such as idle gold and arena
 * wins, so a test sets those and then calls Collect, which pays one step of the ladder per call.
 * The repair test loads a damaged record from JSON and must run ValidateData before it reads
 * anything.
 */
#include "data/achievements/UserAchievementData.h"
#include "data/challenges/arena/UserModeArenaData.h"
#include "data/items/UserItemData.h"
#include "foundation/EventDispatcher.h"
#include "support/FeatureTest.h"

namespace qm {
namespace {

class AchievementsTest : public FeatureTest {
 protected:
  static UserAchievementData& Achievements() { return SavePart<UserAchievementData>(); }
};

TEST_F(AchievementsTest, StepsPayInOrderUntilTheLadderEnds) {
  constexpr auto kGold = AchievementID::EarnAfkGold;
  EXPECT_FALSE(Achievements().Collect(kGold));
  EXPECT_EQ(Achievements().GetData(kGold)->GetDescription(), "Earn 100,000 gold from idle rewards");

  // Three billion does not fit a signed 32-bit integer, and it is enough to open the whole ladder
  // at once.
  SavePart<UserItemData>().idleGold = 3'000'000'000;
  EXPECT_TRUE(Achievements().IsNotify());
  const auto gems = Have(ItemType::GEMS);
  const auto& steps = StaticTable<StaticAchievementData>().GetData(kGold)->steps;
  for (int step = 0; step < Count(steps); ++step) EXPECT_TRUE(Achievements().Collect(kGold));
  EXPECT_FALSE(Achievements().Collect(kGold));
  EXPECT_EQ(Have(ItemType::GEMS) - gems, SumOf(steps, [](const auto& step) { return step.rewards[0].quantity; }));

  // The finished gold ladder must now sort last, behind the achievement that has just gained
  // progress.
  SavePart<UserModeArenaData>().totalWins = 5;
  EXPECT_EQ(Achievements().GetSorted().front().id, AchievementID::ArenaWins);
  EXPECT_EQ(Achievements().GetSorted().back().id, kGold);
}

TEST_F(AchievementsTest, AStepPaysItsRewardsBeforeItCountsAsClaimed) {
  struct Listener : Object {
  } listener;
  SavePart<UserItemData>().idleGold = 3'000'000'000;
  // Starting at -1 tells a listener that was not called from one that saw 0 claims.
  int claimsWhenPaid = -1;
  RegisterListener(EventID::AdjustItems, &listener,
                   [&] { claimsWhenPaid = Achievements().GetData(AchievementID::EarnAfkGold)->claims; });
  EXPECT_TRUE(Achievements().Collect(AchievementID::EarnAfkGold));
  EXPECT_EQ(claimsWhenPaid, 0);
  EXPECT_EQ(Achievements().GetData(AchievementID::EarnAfkGold)->claims, 1);
}

TEST_F(AchievementsTest, RepairClampsClaimsAddsNewRecordsAndKeepsStrangersOutOfSight) {
  FromJson(Json::Parse(R"({"progression": {"10": {"id": 10, "claims": 99}, "15": {"claims": -4}, "77": {"id": 77}}})"),
           Achievements());
  Achievements().ValidateData();
  EXPECT_TRUE(Achievements().GetData(AchievementID::AccountLevel)->IsCompleted());
  EXPECT_EQ(Achievements().GetData(AchievementID::CombatPower)->claims, 0);
  // Record 77 has no row in the static table, so it stays in the save as the extra one but is left
  // out of the sorted list.
  EXPECT_EQ(Achievements().progression.size(), StaticTable<StaticAchievementData>().size() + 1);
  EXPECT_EQ(Achievements().GetSorted().size(), StaticTable<StaticAchievementData>().size());
}

}  // namespace
}  // namespace qm
