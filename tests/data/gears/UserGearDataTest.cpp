/*
 * Covers the life of a piece of gear: levels from experience, random options gained on the way,
 * ids in the bag, and repair of a save that does not add up. UserGearData owns the gear and its
 * counters, while BattleGearData is a separate snapshot that checks its own options.
 */
#include "data/gears/UserGearData.h"

#include "data/GameData.h"
#include "data/gears/StaticGearData.h"
#include "data/heroes/HeroRoster.h"
#include "foundation/enums/HeroID.h"
#include "support/GameTest.h"

namespace qm {
namespace {

class UserGearDataTest : public GameTest {
 protected:
  UserGear& Add(GearID id, int level = 0) {
    gears.ReceiveNewGear({id, level});
    // New gear goes to the back even when it reuses an old id. The list holds pointers, so the
    // returned reference outlasts later additions.
    return *gears.acquiredGears.back();
  }

  UserGearData& gears = SavePart<UserGearData>();
};

TEST_F(UserGearDataTest, LevelsFollowTheThresholds) {
  // Reaching 10, 30 and 60 gives levels 1, 2 and 3. The entry of 90 lies beyond maxLevel, so
  // experience and level both stop at 60 and 3.
  const GearRarityData rarity{.maxLevel = 3, .upgradeExp = {10, 30, 60, 90}};
  for (const auto& [exp, level] : {std::pair(0, 0), {9, 0}, {10, 1}, {59, 2}, {60, 3}, {500, 3}}) {
    EXPECT_EQ(rarity.GetLevelByExp(exp), level) << exp;
  }
  EXPECT_EQ(rarity.GetExpOfLevel(9), 60);
}

TEST_F(UserGearDataTest, EveryThirdLevelAddsAnOptionOrRaisesOne) {
  UserGear& gear = Add(GearID::LEGENDARY_RING);
  const GearRarityData& rarity = *gear.gearData()->rarityData();
  gear.subOpts.clear();
  // Level 7 passes the thirds at 3 and 6, which gives two new options still at level 0.
  gear.Enhance(rarity.GetExpOfLevel(7));
  EXPECT_EQ(Count(gear.subOpts), 2);
  EXPECT_EQ(gear.subOpts.TotalLevel(), 0);

  // Adding the largest int to experience already gained must end at the maximum and not overflow.
  gear.Enhance(INT32_MAX);
  EXPECT_EQ(gear.exp, rarity.MaxExp());
  EXPECT_EQ(Count(gear.subOpts), rarity.maxRandomOpts);
  // Thirds left over once the options are full each raise one: with a maximum level of 15 and 3
  // options, 15 / 3 - 3 = 2.
  EXPECT_EQ(gear.subOpts.TotalLevel(), rarity.maxLevel / 3 - rarity.maxRandomOpts);
}

TEST_F(UserGearDataTest, FreedIdsAreUsedAgain) {
  for (int count = 0; count < 4; ++count) Add(GearID::RARE_RING);
  // Ids start at 0, so removing 2 leaves a gap that is filled before 4 is handed out. The unknown
  // id 99 is ignored.
  gears.RemoveGear({2, 99});
  EXPECT_EQ(Add(GearID::ELITE_RING).id, 2);
  EXPECT_EQ(Add(GearID::ELITE_RING).id, 4);
  EXPECT_EQ(gears.obtainRarities, (OrderedMap<Rarity, int>{{Rarity::Elite, 2}}));
}

TEST_F(UserGearDataTest, RepairsWearersOptionsAndCounters) {
  UserGear& tooGood = Add(GearID::MYTHIC_RING, 15);
  HeroRoster::ReceiveNewHero(HeroID::Monk, Rarity::Rare, "")->ChangeGear(tooGood);
  UserGear& forged = Add(GearID::ELITE_RING, 7);
  forged.subOpts.RaiseAtRandom(40);
  forged.equippedHeroId = 77;

  gears.ValidateData();
  // A Rare hero may not keep a Mythic ring, so repair takes it off.
  EXPECT_EQ(tooGood.equippedHeroId, UserGear::kNobody);
  EXPECT_EQ(forged.equippedHeroId, 77);
  EXPECT_EQ(forged.subOpts.TotalLevel(), 4);
  EXPECT_EQ(gears.obtainLevels, (OrderedMap<int, int>{{15, 1}}));
}

TEST_F(UserGearDataTest, ASnapshotKeepsItsOptionsInStepWithItsLevel) {
  BattleGearData gear(GearID::LEGENDARY_RING, 7, 1, {{2, 2}, {3, 0}});
  gear.RandomNewOpt();
  // The option just added is one too many for level 7 and is removed again, which restores the
  // original pair.
  gear.ValidateOpts();
  EXPECT_EQ(gear.subOpts, (GearSubOpts{{2, 2}, {3, 0}}));
  const GearOptData& attack = *StaticTable<StaticGearData>().GetOptData(1);
  EXPECT_FLOAT_EQ(gear.GetModifiers()[0].value, attack.baseMainValues[3] + 7 * attack.gainMainValues[3]);

  gear.level = 9;
  gear.ValidateOpts();
  // The options' total level follows the gear's level in thirds: 2 at level 7 and 3 at level 9, so
  // one raise is added.
  EXPECT_EQ(gear.subOpts.TotalLevel(), 3);
  gear.subOpts.clear();
  gear.ValidateOpts();
  EXPECT_TRUE(gear.subOpts.empty());
}

}  // namespace

}  // namespace qm
