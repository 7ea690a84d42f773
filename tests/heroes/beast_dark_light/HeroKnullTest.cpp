/*
 * Follows damage through Knull's link with an ally, his blocking stance and the waves of his
 * strike. Hits are mostly fed straight into TakeDamage with round numbers, so the expected totals
 * can be worked out by hand. The totals add up over a test, so the order of the hits matters. The
 * link is formed by the time Begin() returns, and it is checked before the first hit.
 */
#include "heroes/beast_dark_light/HeroKnull.h"

#include "battle/core/SkillKit.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroKnullTest : public BattleTest {
 protected:
  HeroKnull& AddKnull(int level) {
    return AddHero<HeroKnull>(HeroID::Knull, {.level = level, .at = Vec2(-2, 0), .isIdle = true});
  }

  /// A hit of so much, before anyone's handlers.
  static TakeDamageData Hit(BaseUnit& attacker, AttackType type, float damage) {
    // Skips the attacker's own stats, so 100 goes in as exactly 100 and what comes out shows the
    // link's factors.
    return {.attacker = &attacker, .attackType = type, .damage = damage};
  }
};

TEST_F(HeroKnullTest, HeIsBoundToTheFrailestHeroAndTheyShareBlowsAndSkills) {
  HeroKnull& knull = AddKnull(240);  // The link's factor is 0.6, and a shared hit reaches him at half.
  // Both allies are in place before Begin(), so he has a real choice; the level 1 hero is the
  // frailer one.
  BaseHero& sturdy = AddHero(HeroID::Bull, {.level = 240, .isIdle = true});
  BaseHero& frail = AddHero(HeroID::Nemu, {.level = 1, .isIdle = true});
  BaseEnemy& dummy = AddDummy({2, 0});
  Begin();
  ASSERT_EQ(knull.linkedAlly, &frail);

  // Both ends take 100 x 0.6 = 60, the struck hero as well as the linked one.
  knull.TakeDamage(Hit(dummy, AttackType::Skill, 100));
  EXPECT_FLOAT_EQ(frail.totalDamageTaken, 60);
  EXPECT_FLOAT_EQ(knull.totalDamageTaken, 60);

  // The ally takes 60 more and stands at 120. Knull's share is cut by the factor twice and then
  // halved: 100 x 0.6 x 0.6 x 0.5 = 18, which makes 78.
  frail.TakeDamage(Hit(dummy, AttackType::BasicAttack, 100));
  EXPECT_FLOAT_EQ(frail.totalDamageTaken, 120);
  EXPECT_FLOAT_EQ(knull.totalDamageTaken, 60 + 100 * 0.6f * 0.6f * 0.5f) << "As the handlers have it: 36 x v.";

  // Splash is neither reduced nor passed on: 78 + 100 = 178.
  knull.TakeDamage(Hit(dummy, AttackType::Splash, 100));
  EXPECT_FLOAT_EQ(knull.totalDamageTaken, 178) << "Only blows and skills go over the link.";
  EXPECT_EQ(sturdy.totalDamageTaken, 0);
}

TEST_F(HeroKnullTest, BeforeHisPassiveIsLearntTheLinkPassesHitsWholeAndStillStands) {
  HeroKnull& knull = AddKnull(60);
  ASSERT_EQ(knull.SkillLevel(3), 0);
  BaseHero& frail = AddHero(HeroID::Nemu, {.level = 1, .isIdle = true});
  BaseEnemy& dummy = AddDummy({2, 0});
  Begin();
  ASSERT_EQ(knull.linkedAlly, &frail);
  // With no learnt factor nothing is reduced or halved, so one hit of 100 costs both of them 100.
  frail.TakeDamage(Hit(dummy, AttackType::BasicAttack, 100));
  EXPECT_FLOAT_EQ(frail.totalDamageTaken, 100);
  EXPECT_FLOAT_EQ(knull.totalDamageTaken, 100);
  frail.TakeAttack(dummy.GetBasicAttackData());
  EXPECT_GT(knull.totalDamageTaken, 100) << "A real blow on the ally goes through his handler too.";
}

TEST_F(HeroKnullTest, HisStanceBlocksWhatComesAtHimAndHealsHimByAShareOfIt) {
  HeroKnull& knull = AddKnull(150);
  BaseEnemy& dummy = AddDummy({2, 0});
  Begin();
  // At half hp he has room for the heal; at full hp it could not show.
  knull.hp = knull.stats.maxHp / 2;
  const float hp = knull.hp;
  ASSERT_TRUE(CastByTap(knull, 2));
  RunFor(0.2f);
  ASSERT_TRUE(knull.isDefensing);
  // The blow takes no hp while the stance holds. The heal comes when the stance ends: 0.45 x 1000
  // = 450.
  knull.TakeDamage(Hit(dummy, AttackType::Skill, 1000));
  EXPECT_EQ(knull.hp, hp);
  EXPECT_TRUE(RunUntil([&] { return !knull.isDefensing; }, 6));
  EXPECT_NEAR(knull.hp, hp + 0.45f * 1000, 1) << "Its second level heals by 45%.";
}

TEST_F(HeroKnullTest, AStrikeSendsFourWavesOfWhichTheFirstFindsNobody) {
  HeroKnull& knull = AddKnull(240);
  BaseEnemy& dummy = AddDummy({-1.2f, 0});
  int waves = 0;
  dummy.onTakeDamage.Connect(&dummy, [&](int, BaseUnit* from, AttackType type, float) {
    // Counts his skill hits and leaves out those of another type or source; the comparison adds 1
    // or 0. Four waves less the one that finds nobody make three.
    waves += from == &knull && type == AttackType::Skill;
  });
  ASSERT_TRUE(CastByTap(knull, 1));
  RunFor(4);
  EXPECT_EQ(waves, 3);
}

}  // namespace
}  // namespace qm
