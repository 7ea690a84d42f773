/*
 * Checks the shipped tables for gaps that would only show up in play, and pins the formulas that
 * read them. Some tests walk a whole enum and look up the matching rows, so a new enum value
 * without data fails here. Others feed chosen levels to the stat and cost functions, mostly on
 * both sides of a band's edge. The last ones cover the configuration: the order of its tables, the
 * rules for ads and store links, and the values it ships with.
 */
#include <gmock/gmock.h>

#include "data/ConfigTables.h"
#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/campaign/UserCampaignData.h"
#include "data/gears/StaticGearData.h"
#include "data/items/ItemData.h"
#include "data/items/ItemUtils.h"
#include "data/units/StaticCrystalStats.h"
#include "data/units/StaticUnitData.h"
#include "data/units/StaticUpgradeCostData.h"
#include "foundation/enums/HeroID.h"
#include "support/GameTest.h"

namespace qm {
namespace {

class StaticGameDataTest : public GameTest {
 protected:
  const StaticUnitData& units = StaticTable<StaticUnitData>();
};

TEST_F(StaticGameDataTest, EveryItemCanBeShown) {
  using enum ItemType;
  // These types are skipped below, so no item row is demanded for them.
  const std::vector resolvedByTheRoad{NONE, EXP_ACCOUNT_TO_LEVEL, HERO, HERO_FRAGMENTS, GEAR};
  for (ItemType type : EnumValues<ItemType>()) {
    if (Contains(resolvedByTheRoad, type)) continue;
    const ItemData* item = StaticTable<StaticItemData>().GetData(ItemUtils::GetPaidType(type));
    // An assertion and not an expectation, because the lines after it dereference the item.
    ASSERT_TRUE(item && item->icon && item->bgItem) << ToString(type);
    EXPECT_NE(item->GetName(), "");
    // A brace left in the text means that a placeholder was not filled in.
    EXPECT_EQ(item->GetDescription().find('{'), std::string::npos) << item->GetDescription();
  }
  EXPECT_EQ(StaticTable<StaticItemData>().GetData(TIME_MACHINE_DUST_8)->GetName(), "Hourglass (Hero Dust) 8 Hours");
}

TEST_F(StaticGameDataTest, EveryGearIsWhatItsNameSaysAndCanBeFullyEnhanced) {
  for (GearID id : EnumValues<GearID>()) {
    if (id == GearID::NONE) continue;
    const GearData* gear = StaticTable<StaticGearData>().GetData(id);
    ASSERT_TRUE(gear && gear->slotData() && gear->rarityData()) << ToString(id);
    // AGI_COMMON_WEAPON, for example, must belong to the weapon slot.
    EXPECT_TRUE(ToString(id).ends_with(ToUpper(ToString(gear->slot))));
    // The table needs one experience entry for each level. With fewer, the gear could not be
    // raised to its maximum.
    EXPECT_EQ(Count(gear->rarityData()->upgradeExp), gear->rarityData()->maxLevel);
    // A smaller pool could not fill the random options with different ones.
    EXPECT_GE(Count(gear->slotData()->poolSubOpts), gear->rarityData()->maxRandomOpts);
    for (const auto& pool : {gear->slotData()->poolMainOpts, gear->slotData()->poolSubOpts}) {
      for (int opt : pool)
        EXPECT_GT(StaticTable<StaticGearData>().GetOptData(opt)->AsSub(gear->rarityData()->GetRarityIndex(), 0).value,
                  0);
    }
  }
}

TEST_F(StaticGameDataTest, NoSummonPoolIsEmpty) {
  using enum FactionType;
  for (FactionType faction : {Human, Nature, Beast}) {
    for (Tier tier : EnumValues<Tier>()) EXPECT_FALSE(units.heroes.GetPoolHeroes(tier, faction).empty());
  }
  // For these two factions only the SSR pool is required to have heroes.
  for (FactionType faction : {Dark, Light}) EXPECT_FALSE(units.heroes.GetPoolHeroes(Tier::SSR, faction).empty());
}

TEST_F(StaticGameDataTest, TheLevelTablesReachTheHighestCap) {
  const int cap = units.GetRarityData(Rarity::Ascended_5)->maxLevelUpgrade;
  EXPECT_EQ(Count(StaticTable<StaticCrystalStats>().hp), cap);
  // The gold table is one entry shorter than the cap, since there is no step to pay for after the
  // last level.
  EXPECT_EQ(Count(StaticTable<StaticUpgradeCostData>().gold), cap - 1);
  EXPECT_EQ(StaticTable<StaticUpgradeCostData>().GetGoldToNextLevel(0), 0);
  // A level past the end gives the last entry and does not read beyond the table.
  EXPECT_EQ(StaticTable<StaticUpgradeCostData>().GetGoldToNextLevel(cap + 5),
            StaticTable<StaticUpgradeCostData>().gold.back());
}

TEST_F(StaticGameDataTest, AHerosNumberTellsItsTierFactionAndHighestRarity) {
  struct Case {
    HeroID id;
    Tier tier;
    FactionType faction;
    Rarity highest;
  };
  // The rows cover one hero of each of three tiers, and the highest rarity rises with the tier:
  // Common for R, LegendaryPlus for SR and Ascended_5 for SSR.
  for (const Case& hero : {Case{HeroID::Ahamkara, Tier::SSR, FactionType::Beast, Rarity::Ascended_5},
                           Case{HeroID::Hobin, Tier::R, FactionType::Nature, Rarity::Common},
                           Case{HeroID::Ordo, Tier::SR, FactionType::Human, Rarity::LegendaryPlus}}) {
    const HeroData& data = *units.GetHeroData(hero.id);
    // The tuples compare all three properties at once, so one failure shows them together.
    EXPECT_EQ(std::tuple(data.tier(), data.factionType(), data.GetMaxUpgradeRarity()),
              std::tuple(hero.tier, hero.faction, hero.highest))
        << ToString(hero.id);
  }
}

TEST_F(StaticGameDataTest, RaisingAHeroPastSixtyNeedsOthersTwentyLevelsBelowTheBand) {
  // Bands are twenty levels wide. Level 81 opens the band above 80 and needs 80 - 20 = 60, while
  // level 160 still belongs to the band above 140 and needs 120. From 241 on the answer stays at
  // 220, even for 999.
  EXPECT_EQ(Mapped(std::vector{1, 60, 61, 80, 81, 160, 161, 240, 241, 999},
                   StaticUpgradeCostData::GetTeamLevelRequireUpgrade),
            (std::vector{0, 0, 40, 40, 60, 120, 140, 200, 220, 220}));
}

TEST_F(StaticGameDataTest, HeroStatsFollowLevelAndRarity) {
  HeroData hero;
  hero.coefAttack = 2;
  const RarityData& elite = *units.GetRarityData(Rarity::Elite);
  // The table counts from 0, so level 21 reads entry 20.
  const float atLevel21 = 5 + StaticTable<StaticCrystalStats>().attack[20] * 2 + 48 * 5;
  EXPECT_FLOAT_EQ(hero.GetBaseStats(Rarity::Elite, 21).attack, elite.coefAscended * atLevel21 + 5 * elite.R2);
  // The step from 10 to 11 adds 5, but the one from 220 to 221 adds 619. Level 999 gives the same
  // 2135 as 221, so the value no longer grows there.
  EXPECT_EQ(Mapped(std::vector{10, 11, 220, 221, 999}, HeroData::GetFlatLevel),
            (std::vector<float>{27, 32, 1516, 2135, 2135}));
}

TEST_F(StaticGameDataTest, EnemyStatsFollowLevelAndCategory) {
  EnemyData enemy;
  EXPECT_NEAR(enemy.GetBaseStats(60).maxHp, 2348.3, 0.5);
  // Level 61 starts a new band: one level adds about 947 health, some 40 percent.
  EXPECT_NEAR(enemy.GetBaseStats(61).maxHp, 3295.2, 0.5);
  enemy.category = EnemyCategory::Boss;
  // Level 0 is accepted and still gives a boss full stats.
  const Stats boss = enemy.GetBaseStats(0);
  EXPECT_FLOAT_EQ(boss.maxHp, 3000);
  EXPECT_FLOAT_EQ(boss.attack, 45);
  EXPECT_FLOAT_EQ(boss.def, 11.5f);
}

TEST_F(StaticGameDataTest, NamesRaritiesAndRivals) {
  EXPECT_EQ(units.GetRarityData(Rarity::ElitePlus)->GetRarityName(), "Elite+");
  // The first ascended rarity carries no numeral, while the third one does.
  EXPECT_EQ(units.GetRarityData(Rarity::Ascended_1)->GetRarityName(), "Ascended");
  EXPECT_EQ(units.GetRarityData(Rarity::Ascended_3)->GetRarityName(), "Ascended III");
  EXPECT_EQ(units.GetFactionData(FactionType::Human)->GetFactionWeakerThanMe(), FactionType::Beast);
  EXPECT_EQ(units.GetFactionData(FactionType::Human)->GetFactionStrongerThanMe(), FactionType::Nature);
}

TEST_F(StaticGameDataTest, TheConfigurationReadsItsTablesInAFixedOrder) {
  std::vector<std::string_view> paths;
  for (const ConfigTableKind& kind : ConfigTableKinds()) paths.push_back(kind.path);
  // The comparison is by position, so a table that is added, dropped or moved fails the test.
  EXPECT_THAT(paths,
              testing::ElementsAre("Scriptable Objects/Events.json", "Scriptable Objects/ChallengeDifficulties.json",
                                   "Scriptable Objects/Shop/CampaignInvestment.json",
                                   "Scriptable Objects/Shop/LevelInvestment.json",
                                   "Scriptable Objects/Shop/PiggyBank.json", "Scriptable Objects/Shop/Stores.json"));
}

TEST_F(StaticGameDataTest, ForcedAdsWaitForStage206AndAnIntervalAndTheStoreLinkFollowsTheEdition) {
  GameConfig& config = GameConfig::Instance();
  UserCampaignData& campaign = SavePart<UserCampaignData>();
  campaign.stageId = 206;
  // The method answers whether ads are left out, so true means that no ad is shown.
  EXPECT_TRUE(config.IsRemoveInterstitialAd()) << "the shipped interval of 0 shows none";
  config.intervalAd = 3;
  EXPECT_FALSE(config.IsRemoveInterstitialAd());
  campaign.stageId = 205;
  EXPECT_TRUE(config.IsRemoveInterstitialAd());
  config.enableBanner = true;
  // The banner is switched on, yet at stage 205 it is still held back. One stage later it appears.
  EXPECT_TRUE(config.IsRemoveBannerAd());
  campaign.stageId = 206;
  EXPECT_FALSE(config.IsRemoveBannerAd());

  config.linkGameAndroid = "standard";
  config.linkGameAndroidPremium = "premium";
  EXPECT_EQ(config.GetLinkGame(), "standard");
  config.isPremiumVersion = true;
  EXPECT_EQ(config.GetLinkGame(), "premium");
}

TEST_F(StaticGameDataTest, TheShippedBuildGivesNothingAway) {
  // Drops whatever was set at run time, so that the checks see the values the build ships with.
  GameConfig::Reset();
  const GameConfig& config = GameConfig::Instance();
  EXPECT_EQ(config.buildMode, BuildMode::Production);
  EXPECT_TRUE(config.enableTutorial && config.enableChooseHero && config.enableVip && config.enableSkillSimulator);
}

}  // namespace

}  // namespace qm
