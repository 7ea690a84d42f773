/*
 * Tests Nephara's hunt, her rage and her fire. The hunt picks its prey by attack, so the tests
 * build enemies of chosen strength, and then watch her dash, the damage she takes from others and
 * the end of the hunt. The rage tests separate the immunity, which ends at the explosion, from the
 * faster attacks, which go on after it. Idle or not decides whether she moves without an order,
 * which the stun test needs.
 */
#include "heroes/beast_dark_light/HeroNephara.h"

#include "battle/core/SkillKit.h"
#include "data/GameData.h"
#include "data/StaticGameData.h"
#include "data/campaign/StaticCampaignData.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroNepharaTest : public BattleTest {
 protected:
  HeroNephara& AddNephara(int level, Vec2 at = {-3, 0}, bool isIdle = true) {
    return AddHero<HeroNephara>(HeroID::Nephara, {.level = level, .at = at, .isIdle = isIdle});
  }

  /// A dummy that hits as hard as the given share of a plain one.
  BaseEnemy& AddHitter(Vec2 at, float extraAttack) {
    // Borrows the first enemy of the first campaign map, so that list must not be empty.
    const EnemyID id = StaticTable<StaticCampaignData>().GetMapData(0)->enemyIDs.front();
    return AddEnemy(
        id, {.at = at,
             .isIdle = true,
             .modifiers = {{StatModifierType::ScaleMaxHp, 10'000}, {StatModifierType::AttackPercent, extraAttack}}});
  }
};

TEST_F(HeroNepharaTest, SheHuntsTheHardestHitterAndTheFirstOfEquals) {
  HeroNephara& nephara = AddNephara(100);
  // The plain one is added first, so simply taking the first enemy would fail. Of the two stronger
  // ones, which are equal, the earlier must win.
  AddHitter({3, 0}, 0);
  BaseEnemy& first = AddHitter({4, 1}, 1);
  AddHitter({2, -1}, 1);
  ASSERT_TRUE(CastByTap(nephara, 1));
  EXPECT_EQ(nephara.huntingTarget, &first);
  EXPECT_TRUE(RunUntil([&] { return Distance(nephara.Position(), first.Position()) < 1.2f; }, 2))
      << "She dashes to her prey.";
  EXPECT_FALSE(CastByTap(nephara, 1)) << "One hunt at a time.";
}

TEST_F(HeroNepharaTest, WhileSheHuntsOthersHurtHerLessAndHerPreyDiesToAnyHand) {
  HeroNephara& nephara = AddNephara(240);
  BaseEnemy& prey = AddHitter({0, 0}, 1);
  BaseEnemy& other = AddHitter({-2, 1}, 0);
  Begin();
  // Crits are switched off for both hits, so they differ by the hunt alone: 100 before must become
  // 70, give or take 1.
  const float before = nephara.TakeAttack(other.SkillHit(1).WithCrit(CritType::NonCrit));
  ASSERT_TRUE(CastByTap(nephara, 1));
  // The blow comes from the other enemy, because the protection is against those she is not
  // hunting.
  const float hunting = nephara.TakeAttack(other.SkillHit(1).WithCrit(CritType::NonCrit));
  EXPECT_NEAR(hunting, 0.7f * before, 0.01f * before);
  RunFor(1);
  // No attacker is named, so the hunt must end on the prey's death itself and not on a kill
  // credited to her.
  prey.TakeDamage({.damage = 1e12f});
  EXPECT_FALSE(nephara.isHunting());
  EXPECT_TRUE(CastByTap(nephara, 1)) << "A prey that falls within 10 s readies the hunt at once.";
}

TEST_F(HeroNepharaTest, HerRageStopsControlUntilItExplodesEvenWhenTheCastIsCutShort) {
  HeroNephara& nephara = AddNephara(240, {-1, 0});
  BaseEnemy& dummy = AddDummy({0, 0});
  ASSERT_TRUE(CastByTap(nephara, 0));
  RunFor(0.1f);
  EXPECT_TRUE(nephara.isImmuneCC());
  // Cutting the cast short must take the immunity with it, as no explosion will come to end it.
  nephara.ResetAction(true);
  EXPECT_FALSE(nephara.isImmuneCC());

  // Read while she is not raging, as the base for the 1.25 below.
  const float speed = nephara.stats.attackPerSecond;
  RunFor(11);
  const float damage = dummy.totalDamageTaken;
  ASSERT_TRUE(CastByTap(nephara, 0));
  // The first new damage is the explosion, the moment at which the immunity ends and the rage
  // begins to show.
  ASSERT_TRUE(RunUntil([&] { return dummy.totalDamageTaken > damage; }, 2));
  EXPECT_FALSE(nephara.isImmuneCC());
  EXPECT_TRUE(nephara.isRage());
  EXPECT_FLOAT_EQ(nephara.stats.attackPerSecond, speed * 1.25f);
  EXPECT_TRUE(RunUntil([&] { return !nephara.isRage(); }, 7));
}

TEST_F(HeroNepharaTest, AStunnedHuntressDashesNowhere) {
  HeroNephara& nephara = AddNephara(100, {-3, 0}, /*isIdle=*/false);
  BaseEnemy& prey = AddHitter({4, 0}, 1);
  ASSERT_TRUE(CastByTap(nephara, 1));
  ASSERT_TRUE(RunUntil([&] { return Distance(nephara.Position(), prey.Position()) < 1.2f; }, 2));
  RunFor(0.5f);  // The dash is over.
  nephara.crowdController->TakeCC(CrowdControlData{.attacker = &prey, .duration = 3, .isUnableToResist = true});
  // Moves the prey 5 units away while she is stunned, so that she has a reason to dash and can be
  // seen not to.
  prey.GetNode().SetPosition(prey.Position() + Vec2(-5, 0));
  const Vec2 stunnedAt = nephara.Position();
  // Ends a second before the stun does, so she must not have moved at all; once it wears off she
  // has to reach her prey by herself.
  RunFor(2);
  EXPECT_EQ(nephara.Position(), stunnedAt);
  EXPECT_TRUE(RunUntil([&] { return Distance(nephara.Position(), prey.Position()) < 1.2f; }, 4));
}

TEST_F(HeroNepharaTest, TheFireBurnsSixTimesInThreeSeconds) {
  HeroNephara& nephara = AddNephara(100, {-1, 0});
  BaseEnemy& dummy = AddDummy({-0.5f, 0});
  int burns = 0;
  dummy.onTakeDamage.Connect(&dummy, [&](int, BaseUnit* from, AttackType type, float) {
    // Leaves out damage of other types or from others. Six burns in three seconds are one each
    // half second, and the 4 s of waiting leave time for a seventh to show.
    burns += from == &nephara && type == AttackType::Skill;
  });
  ASSERT_TRUE(CastByTap(nephara, 2));
  RunFor(4);
  EXPECT_EQ(burns, 6);
}

}  // namespace
}  // namespace qm
