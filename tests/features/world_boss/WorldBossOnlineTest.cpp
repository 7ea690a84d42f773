/*
 * Plays the world boss mode through scripted taps and checks that the save, the chests and the
 * leaderboard agree on one score. A fight ends on the victory screen, so the first test returns
 * home before it opens the board. Scores pass through the online service, and the board keeps an
 * earlier answer until its query interval has passed.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "battle/enemies/world_boss/WorldBoss.h"
#include "data/GameData.h"
#include "data/challenges/UserChallengeData.h"
#include "data/challenges/world_boss/ModeWorldBossData.h"
#include "data/items/ItemUtils.h"
#include "data/online/DBService.h"
#include "data/profile/PlayerProfile.h"
#include "features/world_boss/ModeWorldBoss.h"
#include "foundation/Extensions.h"
#include "foundation/enums/HeroID.h"
#include "foundation/ui/UIManager.h"
#include "support/OnlinePlayersTest.h"

namespace qm {
namespace {

DBService& Online() { return DBService::Instance(); }
// Gives a reference into the save itself, so a test that assigns through it changes the player's
// record.
ModeWorldBossProgression& Record() { return SavePart<UserChallengeData>().worldBoss; }

class WorldBossOnlineTest : public OnlinePlayersTest {
 protected:
  /// Fights the boss from its screen to the victory screen, and gives the mode.
  ModeWorldBoss& Fight() {
    // Puts the first three heroes of the list in the team, which is why the saved team is later
    // expected to hold 3.
    Driver().Run(
        "open ui_world_boss\ntap btBattle\ntap ui_prepare_battle/scroller/cell0\ntap ui_prepare_battle/scroller/cell1\n"
        "tap ui_prepare_battle/scroller/cell2\ntap ui_prepare_battle/btBattle\nuntil txBossHp");
    // If the victory screen does not open in time the test fails but goes on, and the cast below
    // throws when the current mode is another one.
    EXPECT_TRUE(RunUntil([] { return UIManager::IsOpen(UIKey::WIN); }, 200));
    return dynamic_cast<ModeWorldBoss&>(CurrentMode());
  }
  void OpenBoard() { Driver().Run("open ui_world_boss\nuntil localPlayerInfo\nwait 1"); }
};

TEST_F(WorldBossOnlineTest, AFightScoresItsDamagePaysItsChestsAndLeadsTheWeeksBoard) {
  NewPlayer("ivy", 60);
  const std::int64_t gold = ItemUtils::GetQuantityHave(ItemType::GOLD);
  ModeWorldBoss& mode = Fight();
  const float damageAtTheEnd = mode.Boss()->totalDamageTaken;
  RunFor(3);
  EXPECT_EQ(mode.Boss()->totalDamageTaken, damageAtTheEnd) << "What lands after the end counts for nothing.";
  // The score drops the fraction of the damage: 1234.9 would count as 1234.
  const int damage = static_cast<int>(mode.Boss()->totalDamageTaken);
  ASSERT_GT(damage, 0);
  EXPECT_THAT(ShownText("txBossHp"), testing::StartsWith(Extensions::ToStringN(damage)));
  EXPECT_EQ(Record().weekScore, damage);
  EXPECT_EQ(Record().bestScore, damage);
  ASSERT_TRUE(Record().teamData.has_value());
  EXPECT_EQ(Record().teamData->heroes.size(), 3U);
  const std::vector<RewardData> chests = ModeWorldBossData::GetRewards(mode.ChestRewarded());
  // The gold held before the fight is added in, since a new player may own some already.
  EXPECT_EQ(ItemUtils::GetQuantityHave(ItemType::GOLD), gold + chests.front().quantity);
  EXPECT_EQ(ShownText("txScoreWorldBoss"), Extensions::ToStringN(damage));

  Driver().Run("tap btHome\nuntil btBattle");
  OpenBoard();
  EXPECT_EQ(ShownText("localPlayerInfo/txScore"), Extensions::ToStringN(damage));
  EXPECT_FALSE(IsTextShown("Nobody has fought the boss this week")) << "The board before the fight is still cached.";
  Driver().Run("key Back");
  // Moves the clock on by the whole query interval, so that the next opening asks for the ranking
  // again.
  game->Step(DBService::INTERVAL_QUERY_RANK_WORLD_BOSS);
  OpenBoard();
  EXPECT_EQ(ShownText("scroller/cell0/txUserName"), PlayerProfile::GetUserName());
  EXPECT_EQ(ShownText("scroller/cell0/txScore"), Extensions::ToStringN(damage));
}

// A score made on another device is better than this one's record: the record and the own row both take it.
TEST_F(WorldBossOnlineTest, TheOwnRowShowsTheBetterScoreThatTheServerHolds) {
  NewPlayer("jon", 60);
  // The 5,000 must reach the server before the local record is lowered to 700, or there would be
  // no better score to take back.
  Record().SaveLocalHighScore(5000, {.heroes = {{HeroID::Bella, 60, Rarity::Legendary}}});
  ASSERT_TRUE(Await<bool>([](auto done) { Online().SavePlayerWorldBossData(done); }));
  Record().weekScore = 700;
  Record().teamData.reset();
  OpenBoard();
  EXPECT_EQ(Record().weekScore, 5000);
  EXPECT_EQ(ShownText("localPlayerInfo/txScore"), "5,000");
}

TEST_F(WorldBossOnlineTest, ANewWeekStartsTheScoreAfreshButKeepsTheBest) {
  NewPlayer("kim", 60);
  Record().SaveLocalHighScore(5000, {});
  // 168 is 7 × 24 hours, one full week, so a new week begins whatever the weekday was.
  Driver().Run("clock +168");
  EXPECT_EQ(Record().weekScore, 0);
  EXPECT_EQ(Record().bestScore, 5000);
  EXPECT_FALSE(Record().teamData.has_value());
  OpenBoard();
  EXPECT_TRUE(IsTextShown("Fight the boss to join the leaderboard."));
}

}  // namespace
}  // namespace qm
