/*
 * Shows when Marek's blessing follows an ultimate: for himself and his allies, but neither for
 * other skills nor for rivals. The blessing is read in two parts, a heal from missing hp and a
 * flat damage reduction. The last test checks how the length of a drag sets the place of his own
 * strike.
 */
#include "battle/core/SkillKit.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroMarekTest : public BattleTest {};

TEST_F(HeroMarekTest, AnAllysUltimateIsBlessedAndAnyOtherCastIsNot) {
  BaseHero& marek = AddHero(HeroID::Marek, {.at = Vec2(-3, 0), .isIdle = true});
  BaseHero& ally = AddHero(HeroID::Bog, {.level = 100, .at = Vec2(-1, 0), .isIdle = true, .hp = 0.5f});
  BaseHero& hale = AddHero(HeroID::Selena, {.at = Vec2(-2, 1), .isIdle = true});
  AddDummy({0, 0});
  Begin();
  // Taken before the casts, since the heal is a share of the missing hp: with 1000 lost, 15% gives
  // 150, give or take 20.
  const float lost = ally.stats.maxHp - ally.hp;
  ASSERT_TRUE(CastByTap(ally, 1));
  EXPECT_EQ(ally.totalHeal, 0) << "Only ultimates are blessed.";
  // Lets the first skill finish, so that the ultimate is not refused because he is still casting.
  RunFor(3);
  ASSERT_TRUE(CastByTap(ally, 0));
  EXPECT_NEAR(ally.totalHeal, 0.15f * lost, 0.02f * lost);
  EXPECT_FLOAT_EQ(ally.stats.damageTakenReduction, 0.1f);
  ASSERT_TRUE(CastByTap(hale, 0));
  EXPECT_EQ(hale.totalHeal, 0) << "A hale ally gets no heal...";
  EXPECT_FLOAT_EQ(hale.stats.damageTakenReduction, 0.1f) << "...but is shielded all the same.";
  ASSERT_TRUE(CastByTap(marek, 0));
  EXPECT_FLOAT_EQ(marek.stats.damageTakenReduction, 0.1f) << "His own ultimate blesses him.";
}

TEST_F(HeroMarekTest, ARivalsUltimateIsNotBlessed) {
  OpenField({.mode = GameMode::Conquest});
  AddHero(HeroID::Marek, {.isIdle = true});
  BaseHero& rival = AddRival(HeroID::Bog, {.level = 100, .isIdle = true, .hp = 0.5f});
  Begin();
  // Called on the rival directly. At half hp a blessing would show as a heal, so zero means that
  // none came.
  rival.UseSkill(0);
  EXPECT_EQ(rival.totalHeal, 0);
  EXPECT_EQ(rival.stats.damageTakenReduction, 0);
}

TEST_F(HeroMarekTest, AHalfDragStrikesAQuarterOfTheWayAndOnlyWhatStandsThere) {
  BaseHero& marek = AddHero(HeroID::Marek, {.at = Vec2(-3, 0), .isIdle = true});
  // A half drag goes 0.5 x 0.5 = 0.25 of the way. This dummy stands 1.25 units ahead, a quarter of
  // the 5 units to the far one.
  BaseEnemy& near = AddDummy({-1.75f, 0});
  BaseEnemy& far = AddDummy({2, 0});
  ASSERT_TRUE(CastByDrag(marek, 0, {0.5f, 0}));
  RunFor(1.5f);
  EXPECT_GT(near.totalDamageTaken, 0);
  EXPECT_EQ(far.totalDamageTaken, 0);
}

}  // namespace
}  // namespace qm
