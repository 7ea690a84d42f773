/*
 * Puts the plain enemies of five themes on a field one at a time, each against a single idle hero,
 * and waits until that hero has taken damage.
 */
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

using PlainEnemiesTest = BattleTest;

TEST_F(PlainEnemiesTest, EachReachesAndHurtsAHero) {
  constexpr std::pair<EnemyID, EnemyID> kThemes[] = {{EnemyID::Jungle_1_Bee, EnemyID::Jungle_6_Poppi},
                                                     {EnemyID::Village_20_Goblin, EnemyID::Village_23_Chicken},
                                                     {EnemyID::Ocean_40_Fish, EnemyID::Ocean_44_CrabHermit},
                                                     {EnemyID::Desert_60_Mummy, EnemyID::Desert_64_Chest},
                                                     {EnemyID::Death_80_Bat, EnemyID::Death_84_Archer}};
  for (const auto& [first, last] : kThemes) {
    // Both ends are included, and each number between them is cast to an EnemyID, so a theme's ids
    // must run without gaps.
    for (int id = static_cast<int>(first); id <= static_cast<int>(last); ++id) {
      OpenField();
      const BaseHero& hero = AddHero(HeroID::Kenji, {.at = Vec2(-2, 0), .isIdle = true});
      AddEnemy(static_cast<EnemyID>(id), {.at = Vec2(3, 1)});
      EXPECT_TRUE(RunUntil([&] { return hero.totalDamageTaken > 0; })) << "enemy " << id;
    }
  }
}

}  // namespace
}  // namespace qm
