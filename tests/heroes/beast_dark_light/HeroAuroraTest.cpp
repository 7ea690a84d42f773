/*
 * Drives Aurora's stun and delayed blast, her damage links, her splash while risen and her falling
 * swords, then checks whom Nephara picks to hunt. The tests cast a slot or deal damage directly,
 * step time with RunFor or RunUntil, and read public state such as linkedUnits and isAscending.
 * The level given to AddAurora settles which skill levels are in force, so the expected shares and
 * hit counts hold only for that level.
 */
#include "heroes/beast_dark_light/HeroAurora.h"

#include "battle/core/SkillKit.h"
#include "data/GameData.h"
#include "data/StaticGameData.h"
#include "data/campaign/StaticCampaignData.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HeroID.h"
#include "heroes/beast_dark_light/HeroNephara.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroAuroraTest : public BattleTest {
 protected:
  HeroAurora& AddAurora(int level, Vec2 at = {-3, 0}) {
    return AddHero<HeroAurora>(HeroID::Aurora, {.level = level, .at = at, .isIdle = true});
  }

  /// A sturdy enemy that, if so told, shakes off every control.
  BaseEnemy& AddFoe(Vec2 at, bool isResisting = false) {
    // Borrows an enemy from the first campaign map, since these tests need a foe that takes
    // modifiers for hp and control resistance.
    const EnemyID id = StaticTable<StaticCampaignData>().GetMapData(0)->enemyIDs.front();
    std::vector<StatModifier> modifiers{{StatModifierType::ScaleMaxHp, 10'000}};
    if (isResisting) modifiers.push_back({StatModifierType::ControlResistance, 2});
    return AddEnemy(id, {.at = at, .isIdle = true, .modifiers = modifiers});
  }
};

TEST_F(HeroAuroraTest, TheBlastLandsWhenHerStunEndsAndAtOnceWhereTheStunDidNotTake) {
  HeroAurora& aurora = AddAurora(1);  // Her first level stuns for 1.5 s.
  BaseEnemy& held = AddFoe({1, 0});
  BaseEnemy& free = AddFoe({2, 1}, true);
  BaseEnemy& stunnedByOthers = AddFoe({2, -1}, true);
  Begin();
  // isUnableToResist carries this stun past the foe's own resistance. Its attacker is another
  // enemy, so the foe is stunned, but not by Aurora, and the 5 s outlast the checks below.
  stunnedByOthers.crowdController->TakeCC(CrowdControlData{.attacker = &free, .duration = 5, .isUnableToResist = true});
  ASSERT_TRUE(CastByTap(aurora, 0));
  ASSERT_TRUE(RunUntil([&] { return held.crowdController->isStunned(); }, 3));

  // These totals are read at the first moment the stun on held is seen, so a blast that waited for
  // any stun to end would still show zero here.
  EXPECT_GT(free.totalDamageTaken, 0) << "What shook the stun off is hit at once.";
  EXPECT_GT(stunnedByOthers.totalDamageTaken, 0) << "So is what another's stun holds.";
  EXPECT_EQ(held.totalDamageTaken, 0);
  EXPECT_TRUE(RunUntil([&] { return !held.crowdController->isStunned(); }, 2));
  EXPECT_TRUE(RunUntil([&] { return held.totalDamageTaken > 0; }, 0.3f))
      << "Her own stun holds the blast back until it ends.";
}

TEST_F(HeroAuroraTest, AHitOnOneLinkedEnemyReachesTheOthersOnceAndNeverPassesAgain) {
  HeroAurora& aurora = AddAurora(61, {-3, 0});  // The second level links 20%.
  std::vector<BaseEnemy*> line;
  for (const float x : {-1.f, 0.f, 1.f}) line.push_back(&AddFoe({x, 0}));
  Begin();
  ASSERT_TRUE(CastByDrag(aurora, 1, {1, 0}));
  ASSERT_TRUE(RunUntil([&] { return aurora.linkedUnits.size() == 3; }, 5));

  std::vector<float> before;
  for (BaseEnemy* enemy : line) before.push_back(enemy->totalDamageTaken);
  line[0]->TakeDamage({.attacker = &aurora, .attackType = AttackType::Skill, .damage = 100});
  // 20% of 100 is 20. Were a shared hit passed on again, line[2] would also get 20% of line[1]'s
  // 20 and stand at 24.
  EXPECT_FLOAT_EQ(line[1]->totalDamageTaken - before[1], 20);
  EXPECT_FLOAT_EQ(line[2]->totalDamageTaken - before[2], 20) << "Each other link takes its share, and no more.";

  line[1]->TakeDamage({.attacker = &aurora, .attackType = AttackType::Splash, .damage = 100});
  // before[2] dates from before the first hit, so an unchanged difference of 20 means that the
  // splash added nothing.
  EXPECT_FLOAT_EQ(line[2]->totalDamageTaken - before[2], 20) << "Only blows and skills pass on.";
  EXPECT_FALSE(CastByTap(aurora, 1)) << "No new orb while the links hold.";

  // The damage is large enough to fell a foe even with its scaled hp.
  line[2]->TakeDamage({.attackType = AttackType::Relic, .damage = 1e12f});
  EXPECT_EQ(aurora.linkedUnits.size(), 2u) << "A linked enemy that falls leaves the links.";
  EXPECT_TRUE(RunUntil([&] { return aurora.linkedUnits.empty(); }, 6));
}

TEST_F(HeroAuroraTest, WhileSheIsRisenHerHitsSplashOnTheEnemiesBesideTheVictim) {
  HeroAurora& aurora = AddAurora(240);
  BaseEnemy& victim = AddFoe({1, 0});
  // Near stands 0.8 from the victim and far 2.5, so the two lie on either side of the splash's
  // reach.
  BaseEnemy& near = AddFoe({1.8f, 0});
  BaseEnemy& far = AddFoe({3.5f, 0});
  Begin();
  ASSERT_TRUE(aurora.isAscending) << "She rises as the battle begins.";
  // The crit is ruled out and the damage really dealt is kept, so the 40% share is measured
  // against a known hit.
  const float dealt = victim.TakeAttack(aurora.SkillHit(1).WithCrit(CritType::NonCrit));
  EXPECT_NEAR(near.totalDamageTaken, 0.4f * dealt, 0.01f * dealt);
  EXPECT_EQ(far.totalDamageTaken, 0);

  ASSERT_TRUE(RunUntil([&] { return !aurora.isAscending; }, 6));
  victim.TakeAttack(aurora.SkillHit(1));
  // The total still equals the first hit's share; a second splash would have about doubled it.
  EXPECT_NEAR(near.totalDamageTaken, 0.4f * dealt, 0.01f * dealt) << "Nothing splashes once she comes down.";
}

TEST_F(HeroAuroraTest, AFirstSwordThatLeavesItsEnemyWeakCallsTheSecondWave) {
  HeroAurora& aurora = AddAurora(21);  // The gate at its first level: no third wave.
  BaseEnemy& foe = AddFoe({0, 0});
  const int& hits = CountHits(foe);
  Begin();
  // Lowered before the cast, so that every first sword finds the enemy weak enough. At full hp the
  // same cast gives three hits, as the next test shows.
  foe.hp = foe.stats.maxHp * 0.7f;
  ASSERT_TRUE(CastByTap(aurora, 2));
  RunFor(6);
  EXPECT_EQ(hits, 3 + 3 * 2) << "Each of the three first swords calls two more.";
  EXPECT_TRUE(CastByTap(aurora, 2)) << "The gate closes when its swords have fallen.";
}

TEST_F(HeroAuroraTest, TheFirstSwordsFallOneASecondAndNoMoreThanThree) {
  HeroAurora& aurora = AddAurora(21);
  BaseEnemy& foe = AddFoe({0, 0});  // At full hp no sword calls a second wave.
  const int& hits = CountHits(foe);
  Begin();
  ASSERT_TRUE(CastByTap(aurora, 2));
  ASSERT_TRUE(RunUntil([&] { return hits == 1; }, 3));
  RunFor(0.1f);
  for (const int swords : {2, 3}) {  // Each second, from a tenth past a sword's landing to a tenth past the next.
    // With the first landing at t, the checks fall at t+0.9 (1 hit), t+1.1 (2), t+1.9 (2) and
    // t+2.1 (3). Sampling on both sides of each second catches a sword that is early as well as
    // one that is late.
    RunFor(0.8f);
    EXPECT_EQ(hits, swords - 1);
    RunFor(0.2f);
    EXPECT_EQ(hits, swords);
  }
  // Long enough for a fourth sword to show itself at one a second.
  RunFor(3);
  EXPECT_EQ(hits, 3);
}

TEST_F(HeroAuroraTest, NepharaHuntsAnAuroraBeforeAHarderHitter) {
  OpenField({.mode = GameMode::PrototypeDual});
  HeroNephara& nephara = AddHero<HeroNephara>(HeroID::Nephara, {.level = 100, .at = Vec2(-3, 0), .isIdle = true});
  BaseHero& hitter = AddRival(HeroID::Knull, {.level = 240, .at = Vec2(1, 0), .isIdle = true});
  // Aurora is both the weaker hitter and the farther one, 6 units from Nephara against 4 for the
  // other rival, so neither attack nor nearness can explain the choice.
  BaseHero& aurora = AddRival(HeroID::Aurora, {.level = 1, .at = Vec2(3, 0), .isIdle = true});
  Begin();
  ASSERT_GT(hitter.stats.attack, aurora.stats.attack);
  ASSERT_TRUE(CastByTap(nephara, 1));
  EXPECT_EQ(nephara.huntingTarget, &aurora);
}

}  // namespace
}  // namespace qm
