/*
 * Tests Hobin's stone, thrown by drag, by click and automatically, and the extra shot in his basic
 * attacks. Targets are placed relative to his skill range, so the tests keep working if that range
 * changes.
 */
#include "battle/core/SkillKit.h"
#include "data/units/HeroData.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroHobinTest : public BattleTest {
 protected:
  BaseHero& AddHobin(bool isIdle = true) { return AddHero(HeroID::Hobin, {.at = Vec2(-3, 0), .isIdle = isIdle}); }
};

TEST_F(HeroHobinTest, TheStoneHitsWhereItWasDraggedAndATapWithAimingOffThrowsThereAgain) {
  BaseHero& hobin = AddHobin();
  EXPECT_EQ(hobin.heroData->skills[0]->simulatorType, SkillSimulatorType::TargetAOE);
  const Vec2 aimed = hobin.BodyCenter() + Vec2(hobin.skRange_0, 0);
  // `aimed` is a world position while AddDummy takes field coordinates, so the field's origin is
  // subtracted.
  BaseEnemy& struck = AddDummy(aimed - At({0, 0}));
  const int& hits = CountHits(struck);
  const int& hitsAside = CountHits(AddDummy({-3 + hobin.skRange_0, 3}));
  ASSERT_TRUE(CastByDrag(hobin, 0, {1, 0}));
  RunFor(1.5f);
  EXPECT_EQ(hits, 1);
  EXPECT_EQ(hitsAside, 0);

  hobin.skillControllers[0]->ResetCooldown();
  // No direction is given, so a second hit on the same dummy shows that the earlier aim was used
  // again.
  ASSERT_TRUE(CastByClick(hobin, 0));
  RunFor(1.5f);
  EXPECT_EQ(hits, 2);
  EXPECT_EQ(hitsAside, 0);
}

TEST_F(HeroHobinTest, OnlyThePlayerThrowsWithoutATargetInRange) {
  BaseHero& hobin = AddHobin();
  BaseEnemy& far = AddDummy({-3 + hobin.skRange_0 + 2, 0});
  hobin.SetTarget(&far);
  // The target is 2 units out of range: the automatic cast refuses, while the drag below needs no
  // target.
  EXPECT_FALSE(CastAuto(hobin, 0));
  EXPECT_TRUE(CastByDrag(hobin, 0, {0.5f, 0}));
}

TEST_F(HeroHobinTest, EveryFourthShotIsFollowedByASecondOne) {
  BaseHero& hobin = AddHobin(false);
  AddDummy({0, 0});
  int shots = 0;
  hobin.onNormalAttack.Connect(&hobin, [&shots](int) { ++shots; });
  // The extra shot is counted too, so the fourth makes 5 and the next round is 6 to 9, with the
  // extra one as 10. The pauses after 3 and 8 show that other shots bring none.
  ASSERT_TRUE(RunUntil([&] { return shots == 3; }));
  RunFor(0.4f);
  EXPECT_EQ(shots, 3);
  ASSERT_TRUE(RunUntil([&] { return shots == 4; }));
  RunFor(0.4f);
  EXPECT_EQ(shots, 5);
  ASSERT_TRUE(RunUntil([&] { return shots == 8; }));
  RunFor(0.4f);
  EXPECT_EQ(shots, 8);
  ASSERT_TRUE(RunUntil([&] { return shots == 9; }));
  RunFor(0.4f);
  EXPECT_EQ(shots, 10);
}

}  // namespace
}  // namespace qm
