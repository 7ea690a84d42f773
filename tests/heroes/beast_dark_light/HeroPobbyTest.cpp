/*
 * Checks when Pobby's two heals cast themselves, whom they reach, what the second adds to defence,
 * and whom her disarm picks. Allies start at set shares of their life through the hp option, which
 * decides who counts as hurt. CastAuto asks whether a skill would go by itself, while CastByTap
 * casts it as a player would. Heals are read from each unit's running totalHeal.
 */
#include "battle/core/SkillKit.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroPobbyTest : public BattleTest {
 protected:
  BaseHero& AddPobby(int level, float hp = 1) {
    return AddHero(HeroID::Pobby, {.level = level, .at = Vec2(-2, 0), .isIdle = true, .hp = hp});
  }
};

TEST_F(HeroPobbyTest, NeitherHealIsCastWhileEveryHeroIsAboveNinetyFivePercent) {
  BaseHero& pobby = AddPobby(21, 0.96f);
  AddHero(HeroID::Guardman, {.at = Vec2(-1, 0), .isIdle = true, .hp = 0.97f});
  AddDummy({1, 0});
  Begin();
  EXPECT_FALSE(CastAuto(pobby, 0));
  EXPECT_FALSE(CastAuto(pobby, 1));
  // The Guardman stays at 97%, so one hero at exactly 95% is enough to let the heal go.
  pobby.SetHp(0.95f * pobby.stats.maxHp);
  EXPECT_TRUE(CastAuto(pobby, 1));
}

TEST_F(HeroPobbyTest, TheDanceHealsTheTwoMostHurtOncePerSecondEvenAfterSheFalls) {
  BaseHero& pobby = AddPobby(1, 0.9f);
  BaseHero& worst = AddHero(HeroID::Guardman, {.at = Vec2(-1, 0), .isIdle = true, .hp = 0.2f});
  BaseHero& hurt = AddHero(HeroID::Kardel, {.at = Vec2(-1, 1), .isIdle = true, .hp = 0.3f});
  AddDummy({1, 0});
  ASSERT_TRUE(CastByTap(pobby, 0));
  ASSERT_TRUE(RunUntil([&] { return worst.totalHeal > 0; }, 2));
  EXPECT_GT(hurt.totalHeal, 0);
  // Pobby is hurt too, at 90%, but the two places go to the allies at 20% and 30%.
  EXPECT_EQ(pobby.totalHeal, 0);
  // One pulse's worth, the unit for the totals below. The same figure after a 2 s pause shows that
  // the dance stands still with her.
  const float beat = worst.totalHeal;
  pobby.Pause();
  RunFor(2);
  EXPECT_EQ(worst.totalHeal, beat);
  pobby.Resume();
  pobby.Die();
  RunFor(10);
  // Five pulses in all: one before the pause and four after her death. The ten seconds leave room
  // for a sixth, which must not come.
  EXPECT_NEAR(worst.totalHeal, 5 * beat, 0.01f * beat);
  EXPECT_NEAR(hurt.totalHeal, 5 * beat, 0.01f * beat);
}

TEST_F(HeroPobbyTest, TheHealBringsADefenceBuffOnlyAtLevelsThatHaveOne) {
  for (const int level : {41, 101}) {
    SCOPED_TRACE(level);
    OpenField();
    BaseHero& pobby = AddPobby(level);
    BaseHero& ally = AddHero(HeroID::Guardman, {.at = Vec2(-1, 0), .isIdle = true, .hp = 0.3f});
    AddDummy({1, 0});
    Begin();
    const float defence = ally.stats.def;
    ASSERT_TRUE(CastByTap(pobby, 1));
    ASSERT_TRUE(RunUntil([&] { return ally.totalHeal > 0; }, 2));
    // Both levels must heal, but only 101 may raise the defence above the value read before the
    // cast.
    EXPECT_EQ(ally.stats.def > defence, level == 101);
  }
}

TEST_F(HeroPobbyTest, BetweenTwoTeamsTheDisarmFindsTheHardestHitterWhereverItGoes) {
  OpenField({.mode = GameMode::Conquest});
  BaseHero& pobby = AddPobby(100);
  BaseHero& weak = AddRival(HeroID::Nemu, {.level = 100, .at = Vec2(1, 0), .isIdle = true});
  BaseHero& strong = AddRival(HeroID::Kenji, {.level = 100, .at = Vec2(1, 0.5f), .isIdle = true});
  Begin();
  ASSERT_GT(strong.stats.attack, weak.stats.attack);
  // The skill is started directly in automatic mode rather than through a cast helper, so that the
  // rival can be moved right after it begins.
  pobby.useSkillActionType = SkillActionType::Auto;
  pobby.UseSkill(2);
  // Three units further off, the chosen rival must still be disarmed: the skill follows the unit,
  // not the spot where it stood.
  strong.SetPosition(strong.Position() + Vec2(3, 0));
  ASSERT_TRUE(RunUntil([&] { return pobby.state != BattleState::Skill; }, 3));
  EXPECT_FALSE(strong.isEnableAttack());
  EXPECT_TRUE(weak.isEnableAttack());
}

}  // namespace
}  // namespace qm
