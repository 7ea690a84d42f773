/*
 * Tests Genos's punch, the big hit that his skills arm, his leap and his opening move. The punch
 * tests compare immunity and damage reduction before, during and after the wind-up, whether it
 * lands or is cut short. The big hit tests read his counter and flag directly, and the opening is
 * tried both against a rival hero and against monsters.
 */
#include "battle/core/SkillKit.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HeroID.h"
#include "heroes/human_nature/HeroGenos.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroGenosTest : public BattleTest {
 protected:
  HeroGenos& AddGenos(int level, Vec2 at = {-2, 0}, bool isIdle = true) {
    return AddHero<HeroGenos>(HeroID::Genos, {.level = level, .at = at, .isIdle = isIdle});
  }
};

TEST_F(HeroGenosTest, NothingStopsTheWindUpOfThePunchWhichHitsOnlyAhead) {
  HeroGenos& genos = AddGenos(1);
  BaseEnemy& ahead = AddDummy({0, 0});
  const int& hitsAhead = CountHits(ahead);
  // One unit behind him, as he stands at x = -2 and punches towards positive x.
  const int& hitsBehind = CountHits(AddDummy({-3, 0}));
  Begin();
  genos.FindNextTarget();
  const float reduction = genos.stats.damageTakenReduction;
  ASSERT_TRUE(CastByDrag(genos, 1, {1, 0}));
  EXPECT_TRUE(genos.isImmuneCC());
  EXPECT_FLOAT_EQ(genos.stats.damageTakenReduction, reduction + 0.3f);
  // This control would last as long as the wait below, so the punch lands in time only if the
  // immunity holds.
  genos.crowdController->TakeCC(CrowdControlData{.attacker = &ahead, .duration = 2, .isUnableToResist = true});
  EXPECT_TRUE(RunUntil([&] { return hitsAhead == 1; }, 2));
  EXPECT_FALSE(genos.isImmuneCC());
  EXPECT_FLOAT_EQ(genos.stats.damageTakenReduction, reduction);
  EXPECT_EQ(hitsBehind, 0);
}

TEST_F(HeroGenosTest, APunchCutShortLeavesHimNeitherImmuneNorHardened) {
  HeroGenos& genos = AddGenos(1);
  AddDummy({0, 0});
  Begin();
  const float reduction = genos.stats.damageTakenReduction;
  ASSERT_TRUE(CastByDrag(genos, 1, {1, 0}));
  // The punch never lands here, so the interruption itself has to remove both bonuses.
  genos.ResetAction(true);
  EXPECT_FALSE(genos.isImmuneCC());
  EXPECT_FLOAT_EQ(genos.stats.damageTakenReduction, reduction);
}

TEST_F(HeroGenosTest, EverySecondSkillArmsTheNextBasicAttackAndTheCountGoesOn) {
  HeroGenos& genos = AddGenos(61);
  AddDummy({-1, 0});
  Begin();
  // The cast that arms the big hit starts the count again, so it does not add to it.
  const auto cast = [&](int index) {
    genos.FindNextTarget();
    CastAuto(genos, index);
    EXPECT_EQ(genos.state, BattleState::Skill);
    RunFor(1.5f);
  };
  // The count goes to 1 with this cast. The second cast arms the big hit and returns it to 0, and
  // the third brings it to 1 again. The big hit stays armed meanwhile, as an idle Genos makes no
  // basic attack to spend it.
  cast(0);
  EXPECT_FALSE(genos.isBigHit);
  cast(1);
  EXPECT_TRUE(genos.isBigHit);
  EXPECT_EQ(genos.skillUses, 0);
  cast(0);
  EXPECT_TRUE(genos.isBigHit);
  EXPECT_EQ(genos.skillUses, 1);
}

TEST_F(HeroGenosTest, TheNextBasicAttackSpendsTheBigHit) {
  HeroGenos& genos = AddGenos(61, {-2, 0}, /*isIdle=*/false);
  AddDummy({-1, 0});
  Begin();
  // Set by hand, so the test depends on his basic attack alone and not on the casts that normally
  // arm it.
  genos.isBigHit = true;
  EXPECT_TRUE(RunUntil([&] { return !genos.isBigHit; }, 3));
}

TEST_F(HeroGenosTest, ALeapPastTheEdgeLandsInsideTheMap) {
  OpenField();
  const float edge = Mode().map->GetMaxX();
  HeroGenos& genos = AddGenos(21, {0, 0});
  // Two units from the edge, so a full leap would carry him over it; he must land exactly on the
  // edge instead.
  genos.SetPosition({edge - 2, genos.Position().y});
  Begin();
  ASSERT_TRUE(CastByDrag(genos, 2, {1, 0}));
  RunFor(1.5f);
  EXPECT_FLOAT_EQ(genos.Position().x, edge);
}

TEST_F(HeroGenosTest, BetweenTeamsHeOpensByTurningUpBesideTheEnemyHeroOfHisPlace) {
  OpenField({.mode = GameMode::PrototypeDual});
  HeroGenos& genos = AddGenos(21);
  BaseHero& rival = AddRival(HeroID::Kardel, {.isIdle = true});
  Begin();
  RunFor(0.3f);
  // He lands one unit beyond the rival in x and level with him in y.
  EXPECT_NEAR(genos.Position().x, rival.Position().x + 1, 0.05f);
  EXPECT_NEAR(genos.Position().y, rival.Position().y, 0.05f);
}

TEST_F(HeroGenosTest, AgainstMonstersHeStaysWhereHeStands) {
  HeroGenos& genos = AddGenos(21);
  AddDummy({2, 0});
  // Taken before the battle begins, as an opening move would come after that.
  const Vec2 start = genos.Position();
  Begin();
  RunFor(0.3f);
  EXPECT_EQ(genos.Position(), start);
}

}  // namespace
}  // namespace qm
