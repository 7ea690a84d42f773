/*
 * Checks the conquest mode: its repeating cycles, the unlocking of levels, the drawing and
 * refreshing of missions, stage rewards and the judging of a battle. Progress lives in the save
 * behind Conquest, while Mode gives the fixed tables that levels and missions come from. Tests
 * that depend on a cycle move the game clock, and those on random draws repeat them many times.
 */
#include "data/challenges/SeasonCalendar.h"
#include "data/maze_conquest/conquest/ModeConquestData.h"
#include "data/maze_conquest/conquest/UserModeConquestData.h"
#include "support/FeatureTest.h"

namespace qm {
namespace {

class ConquestTest : public FeatureTest {
 protected:
  static UserModeConquestData& Conquest() { return SavePart<UserModeConquestData>(); }
  static const ModeConquestData& Mode() { return ModeConquestData::Get(); }
};

TEST_F(ConquestTest, ACycleKeepsItsStagesAndAdsAndClearancesOutlastIt) {
  // Starts one hour into a fresh cycle. Cycles last two days, so one more day stays inside it and
  // the day after that falls into the next.
  PassHours((UserModeConquestData::GetDayEnd() - Now()).TotalHours() + 1);
  // This campaign stage opens level 1 only; level 2 still needs level 1 to be cleared.
  SetStage(1001);
  EXPECT_TRUE(Mode().GetLevelData(1)->IsUnlocked());
  EXPECT_FALSE(Mode().GetLevelData(2)->IsUnlocked());
  Conquest().SelectLevel(1);
  Conquest().AddStage(Mode().CreateStageData(0));
  // One completed mission is worth one star, which is what GetClaimedStars counts below.
  Conquest().GetStageProgression(0)->missions.at(2).SetComplete();
  Conquest().WatchAdRenewal();
  Conquest().ClearanceLevel();

  PassDays(1);
  // Clearing the level has not discarded the stage progress, which stays until the cycle ends.
  EXPECT_EQ(Count(Conquest().stages.at(0).heroes), 5);
  EXPECT_EQ(Conquest().GetClaimedStars(), 1);
  EXPECT_EQ(Conquest().dailyAds, 1);
  PassDays(1);
  EXPECT_TRUE(Conquest().stages.empty() && Conquest().level == 0 && Conquest().dailyAds == 0);
  // The clearance is kept apart from the cycle's progress, so level 2 stays open after the reset.
  EXPECT_TRUE(Mode().GetLevelData(2)->IsUnlocked());
}

TEST_F(ConquestTest, TheFirstCycleRunsFromTheSixthToTheEighthOfDecember2022) {
  const SeasonCalendar cycles(ModeConquestData::START_DATE, ModeConquestData::DURATION_DAY);
  EXPECT_EQ(cycles.IndexAt(DateTime(2022, 12, 6)), 0);
  EXPECT_EQ(cycles.IndexAt(DateTime(2022, 12, 7, 23, 59)), 0);
  // The end is exclusive: midnight of the 8th is the end of cycle 0 and already the start of cycle
  // 1.
  EXPECT_EQ(cycles.EndAt(DateTime(2022, 12, 7, 23, 59)), DateTime(2022, 12, 8));
  EXPECT_EQ(cycles.IndexAt(DateTime(2022, 12, 8)), 1);
  EXPECT_EQ(cycles.StartAt(DateTime(2022, 12, 9, 12)), DateTime(2022, 12, 8));
}

TEST_F(ConquestTest, TheBossStageAlwaysDrawsAMissionThatItAllows) {
  // The draw picks the category before it drops what the boss stage bars, so every category of the table must
  // keep a mission that the boss stage allows.
  for (int draw = 0; draw < 200; ++draw) {
    const ConquestMissionData* mission = Mode().RandomMission(2, true);
    // The null check comes first, so a failed draw is reported instead of dereferenced.
    ASSERT_TRUE(mission && !mission->isNotAvailableStageBoss);
  }
}

TEST_F(ConquestTest, ARefreshAlwaysChangesAMissionButNeverTheFirst) {
  ConquestStageProgression stage;
  stage.CreateMissions();
  for (int refresh = 0; refresh < 60; ++refresh) {
    // Visits places 0, 1 and 2 in turn, 20 times each, so that a rare redraw of the same mission
    // would be likely to show.
    const int place = refresh % 3;
    const ConquestMissionID before = stage.missions[place].id;
    stage.RefreshMission(place);
    // Checks both directions at once: place 0 must keep its mission, and the other two must get a
    // different one.
    EXPECT_EQ(stage.missions[place].id == before, place == 0);
  }
}

TEST_F(ConquestTest, ChapterEndsAddTheirShareOfGems) {
  ConquestLevelData level{.gems = 100, .gold = 1000, .tokens = 1000};
  // Stages count from 0 and stars from 1. The first entry is 4% of a thousand.
  EXPECT_EQ(level.GetStageRewards(0, 1).at(0).quantity, 40);
  // Stage 3 closes no chapter and pays a single entry. Stages 4 and 14 do, and add 15% and 50% of
  // the level's gems as a second entry.
  EXPECT_EQ(Count(level.GetStageRewards(3, 3)), 1);
  EXPECT_EQ(level.GetStageRewards(4, 3).at(1).quantity, 15);
  EXPECT_EQ(level.GetStageRewards(14, 3).at(1).quantity, 50);
  // There are three stars to a stage, so a fourth pays nothing.
  EXPECT_TRUE(level.GetStageRewards(4, 4).empty());
  level.gems = 3;
  // 15% of 3 gems is 0.45, which rounds to 0, and the entry is then left out instead of listed
  // with a zero.
  EXPECT_EQ(Count(level.GetStageRewards(4, 3)), 1);
  // Halves go to the even neighbour: 2.5 gems are 2, and 3.5 are 4.
  level.gems = 5;
  EXPECT_EQ(level.GetStageRewards(14, 3).at(1).quantity, 2);
  level.gems = 7;
  EXPECT_EQ(level.GetStageRewards(14, 3).at(1).quantity, 4);
}

TEST_F(ConquestTest, MissionsJudgeTheBattle) {
  // The values sit on the limits: two heroes dead and 5 + 7 = 12 ultimates still meet the missions
  // for at most 2 and 12. The second and third heroes leave isFrontLine unset and so stand in the
  // back line.
  const ConquestBattleReport battle{.isWon = true,
                                    .seconds = 46,
                                    .startingHeroes = {{.faction = FactionType::Human,
                                                        .attribute = AttributeType::Strength,
                                                        .role = RoleType::Warrior,
                                                        .isFrontLine = true,
                                                        .isDead = true,
                                                        .ultimateCasts = 5},
                                                       {.faction = FactionType::Human,
                                                        .attribute = AttributeType::Agility,
                                                        .role = RoleType::Ranger,
                                                        .isDead = true,
                                                        .heroKills = 1,
                                                        .ultimateCasts = 7},
                                                       {.faction = FactionType::Nature,
                                                        .attribute = AttributeType::Agility,
                                                        .role = RoleType::Ranger,
                                                        .heroKills = 1}}};
  using enum ConquestMissionID;
  const std::vector met{VICTORY,
                        HERO_HUMAN_X1,
                        HERO_HUMAN_X2,
                        HERO_NATURE_X1,
                        HERO_STRENGTH_X1,
                        HERO_AGILITY_X1,
                        HERO_AGILITY_X2,
                        HERO_WARRIOR_AND_RANGER_X1,
                        MAX_HERO_DEAD_X2,
                        MAX_USE_ULTIMATE_X12,
                        MAX_BATTLE_TIME_X60_SECOND,
                        HERO_HUMAN_AT_FRONTLINE_X1,
                        HERO_HUMAN_AT_BACKLINE_X1,
                        HERO_NATURE_AT_BACKLINE_X1};
  // Runs over the whole table, so a mission absent from the list above must fail for this battle.
  // A mission added to the table has to be weighed against this report too.
  for (const auto& mission : Mode().missions) {
    EXPECT_EQ(mission->IsCompleteMission(battle), Contains(met, mission->id)) << ToString(mission->id);
    // A remaining brace would mean a placeholder that was not filled in.
    EXPECT_EQ(mission->GetDescription().find('{'), std::string::npos) << ToString(mission->id);
  }
}

}  // namespace
}  // namespace qm
