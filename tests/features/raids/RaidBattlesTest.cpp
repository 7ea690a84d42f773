/*
 * Plays the raids through driver scripts, from the challenge hub over the line-up into the battle,
 * and checks what a win, a loss or a new day leaves in the save. The constructor starts a new game
 * with stamina; a test then sets its stage and heroes, calls OpenHub and then Enter, and may reach
 * into CurrentMode to force an outcome. Results are read from the wallet, the daily and total play
 * counts and the logged tracking events.
 */
#include "battle/core/unit/BaseEnemy.h"
#include "battle/core/unit/BaseHero.h"
#include "battle/play/BaseMode.h"
#include "data/challenges/UserChallengeData.h"
#include "data/challenges/raids/RaidModeData.h"
#include "data/gears/UserGearData.h"
#include "driver/Driver.h"
#include "engine/core/Json.h"
#include "engine/core/Lists.h"
#include "features/raids/gems/TowerGems.h"
#include "features/raids/gold/EnemyHyena.h"
#include "features/raids/gold/ModeGold.h"
#include "foundation/enums/GameMode.h"
#include "support/FeatureTest.h"

namespace qm {
namespace {

class RaidBattlesTest : public FeatureTest {
 protected:
  RaidBattlesTest() {
    RestartUnloaded();
    Driver().Run("newgame\ngive STAMINA 100");
  }

  static UserChallengeData& Records() { return SavePart<UserChallengeData>(); }
  static int Played(GameMode mode) { return Records().GetDailyPlayed(mode); }
  static const RaidModeData& Data(GameMode mode) {
    return *StaticTable<StaticGameModeData>().GetModeData<RaidModeData>(mode);
  }

  static void OpenHub() { Driver().Run("tap \"Challenge\"\ntap bannerRaid"); }

  /// From the hub, with the first `heroes` heroes of the line-up screen.
  static void Enter(std::string_view raid, std::string_view button, int heroes) {
    // The hub must already be open, and the roster must hold as many heroes as are tapped. The
    // closing wait lets the battle start, since callers go straight on to CurrentMode.
    Driver().Run(Format("tap raid{0}/{1}", raid, button));
    for (int cell = 0; cell < heroes; ++cell) Driver().Run(Format("tap ui_prepare_battle/scroller/cell{0}", cell));
    Driver().Run("tap ui_prepare_battle/btBattle\nwait 2");
  }

  static void LoseEveryHero() {
    for (BaseHero* hero : CurrentMode().GetAliveHeroes(TeamID::A)) hero->Die();
  }
};

TEST_F(RaidBattlesTest, AHyenaIsWorthAHundredthOfTheGoldAndNeverLessThanAHundredAndAnEliteFiveTimesThat) {
  // Dividing by 100 rounds halves to the even number, and 100 is the floor: 5000 gives 50 and is
  // raised to 100, 25050 gives 250.5 and becomes 250, 25150 gives 251.5 and becomes 252.
  for (const auto& [rewardValue, bounty] :
       std::vector<std::pair<int, int>>{{5000, 100}, {25000, 250}, {25050, 250}, {25150, 252}}) {
    EXPECT_EQ(ModeGold::BountyOf(rewardValue), bounty) << rewardValue;
  }
  EXPECT_EQ(ModeGold::BountyOfHyena(252, false), 252);
  EXPECT_EQ(ModeGold::BountyOfHyena(252, true), 1260) << "an elite is worth five";
}

TEST_F(RaidBattlesTest, TheGoldRaidPaysWhatItHuntedAndSpendsItsStaminaEvenWhenLost) {
  Driver().Run("stage 210\nhero Kenji Elite 120");
  // With the free entries used up, this entry has to be paid in stamina, which is what the spend
  // event below reports.
  Records().gold.dailyPlayed = Data(GameMode::Gold).GetDailyLimitPlayed();
  const std::int64_t gold = Have(ItemType::GOLD);
  OpenHub();
  Enter("Gold", "btPlay", 1);
  // Eight seconds of hunting put some gold in the pot before the heroes fall; without it the
  // payout check would compare nothing.
  Driver().Run("wait 8");
  const auto& hunt = dynamic_cast<const ModeGold&>(CurrentMode());
  LoseEveryHero();
  // A lost gold raid still ends on the win screen, because the gold collected is paid out either
  // way. The defeat shows in isTeamAWin alone.
  Driver().Run("until ui_end_win 10");
  EXPECT_FALSE(hunt.isTeamAWin);
  EXPECT_GT(hunt.goldCollected, 0);
  EXPECT_EQ(Have(ItemType::GOLD), gold + hunt.goldCollected);
  // Asserted, since the next lines take the last element of this list.
  ASSERT_EQ(LoggedEvents("spend_resource").size(), 1u);
  // The first difficulty is tracked as stage 1, on the spend and on the end of the challenge alike.
  const Json spent = Json::Parse(LoggedEvents("spend_resource").back())["parameters"];
  EXPECT_EQ(spent["source"], Json("END_MODE_Gold"));
  EXPECT_EQ(spent["source_id"], Json("1"));
  EXPECT_EQ(spent["value"], Json(RaidModeData::STAMINA_RAID));
  const Json ended = Json::Parse(LoggedEvents("challenge_end").back())["parameters"];
  EXPECT_EQ(ended["mode"], Json("Gold"));
  EXPECT_EQ(ended["stage_id"], Json(1));
  const auto paidGold = Filtered(LoggedEvents("earn_resource"), [](const std::string& line) {
    const Json earned = Json::Parse(line)["parameters"];
    return earned["item_name"] == Json("GOLD") && earned["source"] == Json("mode_gold");
  });
  EXPECT_EQ(Count(paidGold), 1);
  EXPECT_EQ(Played(GameMode::Gold), Data(GameMode::Gold).GetDailyLimitPlayed() + 1);
}

TEST_F(RaidBattlesTest, AFleeingHyenaLeavesTheFieldCountedAndUnpaid) {
  Driver().Run("stage 210\nhero Kenji Elite 1");
  OpenHub();
  Enter("Gold", "btFree", 1);
  auto& hunt = dynamic_cast<ModeGold&>(CurrentMode());
  ASSERT_FALSE(hunt.teamB().empty());
  auto& hyena = dynamic_cast<EnemyHyena&>(*hunt.teamB().front());
  // Both baselines are taken before the hyena flees, because the hero goes on killing others
  // during the wait.
  const int killed = hunt.killed;
  const int gold = hunt.goldCollected;
  hyena.Run();
  EXPECT_TRUE(hyena.isImmuneCC());
  Driver().Run("wait 12");
  EXPECT_GE(hunt.killed, killed + 1);
  EXPECT_LE(hunt.spawnedEnemies, ModeGold::TOTAL_HYENA);
  EXPECT_LE(Count(hunt.teamB()), ModeGold::HYENA_ALIVE);
  // The fleeing hyena raises killed but brings no gold, hence the minus one: if killed grows by 3,
  // the gold grows by 2 bounties.
  EXPECT_EQ(hunt.goldCollected - gold, (hunt.killed - killed - 1) * hunt.bountyPerEnemy);
}

TEST_F(RaidBattlesTest, TheKeepFallsAtItsLastFixedHitAndALostRaidCostsNothing) {
  Driver().Run("stage 801\nhero Kenji Elite 10");
  const std::int64_t stamina = Have(ItemType::STAMINA);
  OpenHub();
  Driver().Run("tap level6");
  Enter("Gems", "btFree", 1);
  Driver().Run("wait 3");
  ASSERT_FALSE(CurrentMode().teamB().empty());
  BaseUnit& striker = *CurrentMode().teamB().front();
  TowerGems& tower = *TowerGems::Instance;
  // The levels are counted from 0 here, so index 5 belongs to the level6 button tapped above.
  const int damage = dynamic_cast<const ModeGemsData&>(Data(GameMode::Gems)).GetEnemyDamage(5);
  // Rounded up, because the hit that empties the last remainder counts too: 100 hp at 30 damage
  // would take 4 hits. The loop lands one fewer, and the tower must still stand before the final
  // one.
  const int hits = CeilToInt(tower.hp / static_cast<float>(damage));
  for (int hit = 1; hit < hits; ++hit) tower.TakeAttack(striker.SkillHit(100));
  EXPECT_FALSE(tower.isDead());
  EXPECT_FALSE(CurrentMode().isEndMode);
  tower.TakeAttack(striker.SkillHit(100));
  Driver().Run("until ui_end_lose 5");
  EXPECT_EQ(Have(ItemType::STAMINA), stamina);
  EXPECT_EQ(Played(GameMode::Gems), 0);
  EXPECT_EQ(Records().GetTotalPlay(GameMode::Gems), 0);
}

TEST_F(RaidBattlesTest, TheGearBossFallsForItsDrawnGearsAndMidnightGivesTheEntryBack) {
  Driver().Run("stage 210\nhero Kenji Mythical 200\nhero Bella Mythical 200");
  const size_t gears = SavePart<UserGearData>().acquiredGears.size();
  OpenHub();
  Enter("Gears", "btFree", 2);
  Driver().Run("until ui_end_win 120");
  EXPECT_TRUE(CurrentMode().isTeamAWin);
  // The drops are read from the first entry of the table, matching a raid entered without choosing
  // another level.
  const auto& drops = dynamic_cast<const ModeGearData&>(Data(GameMode::Gears)).gearDropData.front();
  EXPECT_EQ(SavePart<UserGearData>().acquiredGears.size(), gears + drops.totalGears);
  EXPECT_EQ(Played(GameMode::Gears), 1);

  // A new day clears the daily count, while the total play count stays at 1.
  Driver().Run("clock +24");
  EXPECT_EQ(Played(GameMode::Gears), 0);
  EXPECT_EQ(Records().GetTotalPlay(GameMode::Gears), 1);
}

TEST_F(RaidBattlesTest, TheEscortIsLostWithItsCartWhileHeroesStillStand) {
  Driver().Run("stage 210\nhero Kenji Mythical 200");
  OpenHub();
  Enter("HeroExp", "btFree", 1);
  Driver().Run("wait 5");
  BaseUnit& cart = *CurrentMode().GetObjective();
  const float hp = cart.hp;
  // The cart takes no healing, so its hp must be exactly what it was, not merely close.
  cart.GetHeal(nullptr, 1000);
  EXPECT_EQ(cart.hp, hp);
  cart.Die();
  Driver().Run("until ui_end_lose 5");
  EXPECT_FALSE(CurrentMode().GetAliveHeroes(TeamID::A).empty());
  EXPECT_EQ(Played(GameMode::HeroExp), 0);
}

TEST_F(RaidBattlesTest, TheHubCountsTheDaysEntriesAndAsksStaminaOnceTheyAreUsed) {
  Driver().Run("stage 210");
  // Set before the hub opens, so that it shows one raid partly used and two used up.
  Records().gold.dailyPlayed = 1;
  Records().gems.dailyPlayed = Data(GameMode::Gems).GetDailyLimitPlayed();
  Records().heroExp.dailyPlayed = Data(GameMode::HeroExp).GetDailyLimitPlayed();
  OpenHub();
  EXPECT_TRUE(IsTextShown(Format("Limit: 1/{0}", Data(GameMode::Gold).GetDailyLimitPlayed())));
  EXPECT_TRUE(IsTextShown("Completed"));
  ItemUtils::Consume(ItemType::STAMINA, Have(ItemType::STAMINA), "test");
  Driver().Run("tap raidHeroExp/btPlay");
  EXPECT_TRUE(IsTextShown("Not enough stamina"));
  // The driver throws when it cannot make a tap, so the exception shows that the completed gems
  // raid offers no btPlay, unlike the hero exp raid above.
  EXPECT_THROW(Driver().Run("tap raidGems/btPlay"), std::exception);
}

}  // namespace
}  // namespace qm
