/*
 * Pins the rules of the challenge modes: arena seasons and elo, world boss chests and scores, and
 * raid difficulties and drops. Much of it depends on the fixture's clock and campaign stage, so
 * tests move these with PassDays, PassHours and SetStage before asking the static mode data or the
 * save for a result. Random draws are repeated and judged by loose bounds. Where a test needs
 * special settings, it edits a copy or puts the shared configuration back.
 */
#include <map>
#include <optional>

#include "data/GameConfig.h"
#include "data/campaign/CampaignUtils.h"
#include "data/challenges/ChallengeDifficultyData.h"
#include "data/challenges/UserChallengeData.h"
#include "data/challenges/arena/ModeArenaData.h"
#include "data/challenges/arena/UserModeArenaData.h"
#include "data/challenges/faction_boss/ModeFactionBossData.h"
#include "data/challenges/raids/RaidModeData.h"
#include "data/challenges/world_boss/ModeWorldBossData.h"
#include "foundation/DynamicValue.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HeroID.h"
#include "support/FeatureTest.h"

namespace qm {
namespace {

using ArenaTest = FeatureTest;
using WorldBossTest = FeatureTest;
using RaidsTest = FeatureTest;

TEST_F(ArenaTest, SeasonsChangeOnTheStrokeOfMonday) {
  // The string is a two-digit number, a dash, the first day as day and month, and the last day
  // with its year. Here the season runs from 05.12 to 18.12.2022, two weeks ending on a Sunday,
  // and one second later the next begins. The world boss uses the same form for single weeks.
  EXPECT_EQ(ModeArenaData::GetSeasonString({2022, 12, 18, 23, 59, 59}), "00-051218122022");
  EXPECT_EQ(ModeArenaData::GetSeasonString({2022, 12, 19}), "01-191201012023");
  EXPECT_EQ(ModeWorldBossData::GetWeekRangeString({2022, 12, 4, 23, 59, 59}), "00-281104122022");
  EXPECT_EQ(ModeWorldBossData::GetWeekRangeString({2022, 12, 5}), "01-051211122022");
}

TEST_F(ArenaTest, OnlyANewSeasonClearsTheOpponents) {
  UserModeArenaData& arena = SavePart<UserModeArenaData>();
  const std::string season = arena.playingSeason;
  arena.SaveOpponents({{.userId = "bot-T01-00"}});
  // CompleteMatch takes no opponent, so the one being fought is set here beforehand, and its id is
  // what ends up in winOpponents.
  DynamicValue::opponentArenaData = std::make_shared<PlayerArenaData>(arena.opponents[0]);
  arena.CompleteMatch(true);
  arena.ClaimSeasonRewards();

  // A week resets the daily count but stays inside the two-week season, so the beaten opponents
  // are still listed.
  PassDays(7);
  EXPECT_EQ(arena.dailyWins, 0);
  EXPECT_EQ(arena.winOpponents, std::vector<std::string>{"bot-T01-00"});
  // The time left is read after the week has passed, and the extra hour carries the clock over the
  // boundary into the opening of the new season.
  PassHours(ModeArenaData::GetSeasonTimeLeft().TotalHours() + 1);
  EXPECT_TRUE(ModeArenaData::IsPrepareNewSeason());
  EXPECT_EQ(ModeArenaData::GetPreviousSeason(), season);
  EXPECT_TRUE(arena.opponents.empty() && arena.winOpponents.empty() && !arena.isRewardedSeason);
  EXPECT_EQ(arena.totalWins, 1);
}

// The table sets only the editor's values; a rule written into it would silently replace these.
TEST_F(ArenaTest, TheArenaTableKeepsTheRulesAndStartsItsTiersAtZero) {
  const ModeArenaData& arena = ModeArenaData::Get();
  EXPECT_EQ(arena.mode, GameMode::Arena);
  EXPECT_EQ(std::tuple(arena.dailyMaxEntries, arena.ticketPriceGems, arena.protectedRankTier, arena.eloLose,
                       arena.eloDefenceWin, arena.eloTierBonus),
            std::tuple(30, 100, 10, 4, 6, 5));
  ASSERT_FALSE(arena.ranks.empty());
  EXPECT_EQ(std::pair(arena.ranks[0].tier, arena.ranks[0].minElo), std::pair(0, 0));
  // A row's position must equal its tier and the thresholds must rise strictly, because a tier is
  // looked up both by number and by elo.
  for (size_t row = 1; row < arena.ranks.size(); ++row) {
    EXPECT_EQ(arena.ranks[row].tier, static_cast<int>(row));
    EXPECT_GT(arena.ranks[row].minElo, arena.ranks[row - 1].minElo);
  }
}

TEST_F(ArenaTest, AWinEarnsEloByTheGapInTiers) {
  const ModeArenaData& arena = ModeArenaData::Get();
  const auto gain = [&](int attacker, int defender) {
    return arena.GetWinElo(arena.GetRankData(attacker)->minElo, arena.GetRankData(defender)->minElo);
  };
  EXPECT_EQ(gain(4, 4), arena.GetRankData(4)->winElo);
  // Beating someone five tiers higher adds 5 in total, not 5 for each tier of the gap.
  EXPECT_EQ(gain(4, 9), arena.GetRankData(4)->winElo + 5);
  // What a weaker defender pays depends on the attacker's tier as well: one tier down still earns
  // 5 at tier 16 but nothing at tier 14.
  EXPECT_EQ(gain(16, 15), 5);
  EXPECT_EQ(gain(16, 14), 0);
  EXPECT_EQ(gain(14, 13), 0);
  EXPECT_EQ(arena.GetTier(-50), 0);
}

TEST_F(ArenaTest, AnotherPlayersEntryCountsOnlyItsRealSlots) {
  const HeroDataModel hero = *TryFromJsonText<HeroDataModel>(R"({"id": 11, "level": 10, "rarity": 1})");
  // The id "robot" contains "bot" but lacks the "bot-" beginning, so this entry must be treated as
  // a player, whose power is worked out from the heroes and not taken from the stored 777.
  PlayerArenaData entry{.userId = "robot", .power = 777, .heroes = {{"0", hero}}};
  const int power = entry.GetPower();
  EXPECT_GT(power, 777);
  // Heroes are keyed by slot number as text. Keys that are no number, are out of range or are
  // empty must add nothing to the power.
  for (const char* key : {"x", "5", "-1", ""}) entry.heroes[key] = hero;
  EXPECT_EQ(entry.GetPower(), power);

  entry.heroes.clear();
  EXPECT_EQ(entry.GetPower(), 0);
  // A bot without heroes falls back on its stored power, where a player without heroes has 0.
  entry.userId = "bot-T00-01";
  EXPECT_EQ(entry.GetPower(), 777);

  // The key is a UTC midnight in milliseconds, 12 March 2025, which is the day the fixture's clock
  // shows, so the count is found today and is gone tomorrow.
  entry.dailyBattles["1741737600000"] = 4;
  EXPECT_EQ(entry.GetDailyPlayed(), 4);
  PassDays(1);
  EXPECT_EQ(entry.GetDailyPlayed(), 0);
}

TEST_F(ArenaTest, AnotherPlayersNameIsNeverMarkup) {
  const ProfileDataModel profile{.userName = "<size=900>Ada</color>"};
  // Stripping the markup from the display name must give back the raw name, so tags typed by a
  // player appear as text and do not change the layout.
  EXPECT_EQ(PlainText(profile.GetDisplayName()), profile.userName);
}

TEST_F(WorldBossTest, ChestsAreAtLeastTwoAndTurnHighGradeAfterTwelve) {
  const int normalGold = CampaignUtils::GetIdleGold(0.3f);
  // No milestone passed still pays two chests.
  EXPECT_EQ(ModeWorldBossData::GetRewards(0)[0].quantity, 2 * normalGold);
  const auto rewards = ModeWorldBossData::GetRewards(13);
  EXPECT_EQ(Mapped(rewards, &RewardData::type),
            (std::vector{ItemType::GOLD, ItemType::EXP_HERO, ItemType::DUST, ItemType::GEMS}));
  // Of 13 chests the first 12 are normal and the thirteenth is high grade, worth GetIdleGold(2).
  // Gold is rounded for one chest and then multiplied.
  EXPECT_EQ(rewards[0].quantity, 12 * normalGold + CampaignUtils::GetIdleGold(2));
}

TEST_F(WorldBossTest, DamageClimbsPastAMilestoneOnlyBeyondItSaveTheLastWhichItNeedOnlyReach) {
  ModeWorldBossData mode;
  mode.rewardMilestones = {0, 5000, 10000, 20000};
  EXPECT_FALSE(mode.GetDamageProgress(0)) << "No milestone passed: the bar stays, and two chests are paid.";
  struct Case {
    float damage;
    int passed;
    std::optional<std::int64_t> next;
    float fill;
  };
  // The fill is the share of the way from the last passed milestone to the next. 17,500 lies
  // between 10,000 and 20,000, so it is 7,500 / 10,000 = 0.75. At exactly 5,000 the bar is full
  // but the milestone is not yet passed, and 5,001 starts the next stretch at 1 / 5,000. The final
  // milestone has no next one, so reaching 20,000 is enough.
  for (const Case& step : {Case{2500, 0, 5000, 0.5f},
                           {5000, 0, 5000, 1},
                           {5001, 1, 10000, 0.0002f},
                           {17500, 2, 20000, 0.75f},
                           {20000, 3, std::nullopt, 1},
                           {99999, 3, std::nullopt, 1}}) {
    const auto progress = mode.GetDamageProgress(step.damage);
    ASSERT_TRUE(progress) << step.damage;
    EXPECT_EQ(progress->passed, step.passed) << step.damage;
    EXPECT_EQ(progress->next, step.next) << step.damage;
    EXPECT_NEAR(progress->fill, step.fill, 1e-6f) << step.damage;
  }
}

TEST_F(WorldBossTest, TheBestScoreOutlastsTheWeek) {
  ModeWorldBossProgression& record = SavePart<UserChallengeData>().worldBoss;
  record.SaveLocalHighScore(900, {});
  PassDays(7);
  EXPECT_FALSE(record.teamData);
  EXPECT_EQ(record.currentLeague, -1);
  record.SaveLocalHighScore(500, {{{HeroID::Kenji, 5, Rarity::Rare}}});
  // An equal score is no improvement, so the empty team must not replace the one saved with the
  // first 500.
  record.SaveLocalHighScore(500, {});
  EXPECT_EQ(record.bestScore, 900);
  // The score sent for the week is the week's own 500, while bestScore keeps the 900 from before.
  EXPECT_EQ(record.ConvertToPlayerWorldBossData("me").score, 500);
  EXPECT_EQ(Count(record.teamData->heroes), 1);
  EXPECT_EQ(record.GetCurrentLeagueString(), "league-0");
}

TEST_F(RaidsTest, DifficultiesOpenWithTheCampaign) {
  const auto& gearRaid = *StaticTable<StaticGameModeData>().GetModeData<RaidModeData>(GameMode::Gears);
  // -1 means that no difficulty is open yet, and the display rewards must cope with that index.
  EXPECT_EQ(ChallengeDifficultyData::GetDefaultIndex(), -1);
  EXPECT_EQ(Count(gearRaid.GetDisplayRewards(-1)), 1);
  SetStage(310);
  EXPECT_EQ(ChallengeDifficultyData::GetDefaultIndex(), 1);
  EXPECT_EQ(gearRaid.GetDisplayRewards(1).back().gear->randomRarity, Rarity::Elite);
}

TEST_F(RaidsTest, TheFirstChoiceIsThePlaceOfTheHardestOpenDifficulty) {
  auto& difficulties = GameConfig::Instance().challengeDifficulties;
  const std::vector<ChallengeDifficultyData> shipped = difficulties;
  // Numbered apart from their places, so that a choice by number would show.
  difficulties = {{.index = 7, .stageUnlock = 206}, {.index = 8, .stageUnlock = 301}, {.index = 9, .stageUnlock = 401}};
  SetStage(350);
  EXPECT_EQ(ChallengeDifficultyData::GetDefaultIndex(), 1);
  SetStage(205);
  EXPECT_EQ(ChallengeDifficultyData::GetDefaultIndex(), -1);
  // The configuration is shared by the whole process. EXPECT failures do not leave the function,
  // so the restore is reached even when a check above fails.
  difficulties = shipped;
}

TEST_F(RaidsTest, EachStepOfAGearDrawDrawsAfreshAgainstTheRunningSum) {
  const auto tally = [](std::vector<float> rates) {
    const RaidGearDropData drops{.totalGears = 1, .rateByRarity = std::move(rates)};
    std::map<std::optional<Rarity>, int> counts;
    for (int draw = 0; draw < 400; ++draw) ++counts[drops.DrawRarity()];
    return counts;
  };
  using Counts = std::map<std::optional<Rarity>, int>;
  // Rates that are all zero draw nothing, which is reported as an empty optional and not as
  // Common.
  EXPECT_EQ(tally({0, 0, 0, 0, 0}), (Counts{{std::nullopt, 400}}));
  EXPECT_EQ(tally({1, 0, 0, 0, 0}), (Counts{{Rarity::Common, 400}}));
  // A rarity without a rate of its own is still taken when a rarer one has been passed over.
  const Counts counts = tally({0, 0, 0, 0, 0.5f});
  // Steps run from the rarest rarity down, and here each one succeeds half the time. Of 400 draws
  // about 200 are Mythical, 100 Legendary and, after five steps, some 12 Common. The bounds lie
  // far below these numbers to allow for chance.
  EXPECT_GT(counts.at(Rarity::Mythical), 150);
  EXPECT_GT(counts.at(Rarity::Legendary), 50);
  EXPECT_GT(counts.at(Rarity::Common), 0);
}

TEST_F(RaidsTest, GearMaterialsAreWorthPartOfTheGearsDrawn) {
  using enum ItemType;
  // Six tenths of the gear value is spent and a rare material costs 10: 15 leaves 9, too little
  // for one, and 100 leaves 60, enough for six.
  EXPECT_TRUE(ModeGearData::MaterialsFor(15).empty());
  const std::vector<RewardData> rares = ModeGearData::MaterialsFor(100);
  ASSERT_EQ(Count(rares), 1);
  EXPECT_EQ(rares[0].type, GEAR_MATERIAL_RARE);
  EXPECT_EQ(rares[0].quantity, 6);
  for (int trial = 0; trial < 20; ++trial) {
    // 1000 of gears: a budget of 600, and a quarter to a half of ten elite materials.
    const std::vector<RewardData> materials = ModeGearData::MaterialsFor(1000);
    ASSERT_EQ(Count(materials), 2);
    EXPECT_EQ(materials[0].type, GEAR_MATERIAL_ELITE);
    EXPECT_TRUE(materials[0].quantity >= 2 && materials[0].quantity <= 5) << materials[0].quantity;
    // What the elite materials leave is spent on rare ones: with 3 elites, (600 - 300) / 10 = 30.
    EXPECT_EQ(materials[1].quantity, (600 - 100 * materials[0].quantity) / 10);
  }
}

TEST_F(RaidsTest, AGearWinListsExperienceMaterialsAndThenTheGears) {
  const auto& gearRaid = *StaticTable<StaticGameModeData>().GetModeData<ModeGearData>(GameMode::Gears);
  SetStage(901);
  // Indices outside the table are clamped for the drops, so -1 uses the first difficulty and 99
  // the last.
  for (int difficulty : {-1, 99}) {
    const RaidGearDropData& drops = difficulty < 0 ? gearRaid.gearDropData.front() : gearRaid.gearDropData.back();
    const std::vector<RewardData> rewards = gearRaid.GetWinRewards(difficulty);
    EXPECT_EQ(rewards.front().type, ItemType::EXP_ACCOUNT);
    EXPECT_EQ(rewards.front().quantity, gearRaid.GetExpAccountReward());
    const auto gears = Filtered(rewards, [](const RewardData& reward) { return reward.type == ItemType::GEAR; });
    EXPECT_EQ(Count(gears), drops.totalGears);
    EXPECT_EQ(rewards.back().type, ItemType::GEAR);
  }
  const auto& gemsRaid = *StaticTable<StaticGameModeData>().GetModeData<ModeGemsData>(GameMode::Gems);
  EXPECT_EQ(gemsRaid.GetWinRewards(0)[1].quantity, gemsRaid.rewardValues[0]);
  // Enemy damage treats -1 differently from the gear drops above: it takes the last entry, not the
  // first.
  EXPECT_EQ(gemsRaid.GetEnemyDamage(-1), gemsRaid.enemyDamage.back());
}

TEST_F(RaidsTest, DarkAndLightBossesPayHalfTheFragments) {
  // The mode is copied so that changing its fragments leaves the static table as it was.
  ModeFactionBossData mode = *StaticTable<StaticGameModeData>().GetModeData<ModeFactionBossData>(GameMode::FactionBoss);
  mode.fragments = {25};
  EXPECT_EQ(mode.GetFactionBossToday(), std::vector{FactionType::Beast});
  EXPECT_EQ(mode.GetRewards(0, FactionType::Beast).back().quantity, 25);
  // Halving is done in whole numbers, so 25 becomes 12.
  EXPECT_EQ(mode.GetRewards(0, FactionType::Dark).back().quantity, 12);
  // Index 1 lies past the single fragment entry, so the list ends with dust and no fragments.
  EXPECT_EQ(mode.GetRewards(1, FactionType::Dark).back().type, ItemType::DUST);
}

}  // namespace
}  // namespace qm
