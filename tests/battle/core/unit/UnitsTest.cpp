/*
 * Checks whole units at work in a running battle: heroes, ordinary enemies, bosses, summons and
 * companions, with their animations and their choice of targets. Units are placed on the field and
 * left to act, and the tests read blows, damage, positions and states after a stretch of time.
 * Pairs of runs such as 2.9 and then 0.2 seconds bracket a moment from both sides. CountingBoss
 * makes the casts of a boss and their ends visible as two counters.
 */
#include "battle/core/DuelTest.h"
#include "battle/core/unit/BaseBoss.h"
#include "battle/core/unit/BaseServitor.h"
#include "engine/animation/Skeleton.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HeroID.h"

namespace qm {
namespace {

using UnitsTest = DuelTest;

// Enough HP for a victim to stay standing through the long runs.
const std::vector<StatModifier> kTough = {{StatModifierType::ScaleMaxHp, 1000}};

/// Counts the starts and the ends of its one skill.
class CountingBoss final : public BaseBoss {
 public:
  void OnCreate() override {
    BaseBoss::OnCreate();
    // The 7 is the cooldown in seconds that the boss test below measures.
    AddSkill(7, [this] {
      ++casts;
      animationController->PlayAnimSkill(0);
    });
    // The end is tied to index 0, the same animation that the skill plays.
    EndSkillAfter({0});
  }
  void OnSkillEnd() override { ++ends; }

  int casts = 0;
  int ends = 0;
};
REGISTER(CountingBoss)

TEST_F(UnitsTest, AUnitWalksUpAndStrikesAtItsAttackSpeed) {
  // The foe stands to the left, so the hero has to turn as well as walk before the first blow.
  BaseHero& kenji = AddHero(HeroID::Kenji, {.at = Vec2(2, 1)});
  AddIdleFoe({-2, 0});
  int blows = 0;
  kenji.onNormalAttack.Connect(&kenji, [&](int) { ++blows; });
  ASSERT_TRUE(RunUntil([&] { return blows == 1; }));
  EXPECT_FALSE(kenji.isFacingRight());
  EXPECT_TRUE(kenji.IsTargetInAttackRange());
  RunFor(20);
  // Counts from the first blow, which is included; the margin of 2 covers that one and a swing cut
  // off by the end of the run.
  EXPECT_NEAR(blows, 20 * kenji.stats.attackPerSecond, 2);
}

TEST_F(UnitsTest, EveryKindOfEnemyHurtsAHero) {
  const std::pair<const char*, const char*> kinds[] = {
      {"enemy-melee", ""},
      {"enemy-ranged", ""},
      {"enemy-ranged", R"(component="EnemySkeletonArcher" parabolBullet="Prefabs/Bullets/lobbed-arrow")"},
      {"boss", ""}};
  for (const auto [base, attributes] : kinds) {
    // A new field for each kind keeps earlier attackers from doing the damage that is being
    // tested.
    OpenField();
    const BaseHero& victim = AddHero(HeroID::Kenji, {.isIdle = true, .modifiers = kTough});
    AddFoe({.modifiers = {{StatModifierType::AttackRange, 1}}}, base, attributes);
    EXPECT_TRUE(RunUntil([&] { return victim.totalDamageTaken > 0; }, 6)) << base << attributes;
  }
}

TEST_F(UnitsTest, ASkeletonArrowLooksThroughOnlyTheFirstFiveBodiesWhereItLandsForOneOfTeamA) {
  constexpr Vec2 kSpot{-2, 0};
  OpenField();
  // The five bodies come before the hero on the same spot, which makes the hero the sixth.
  for (int body = 0; body < 5; ++body) AddIdleFoe(kSpot);
  const BaseHero& victim = AddHero(HeroID::Kenji, {.at = kSpot, .isIdle = true, .modifiers = kTough});
  BaseEnemy& archer =
      AddFoe({.at = Vec2(1, 0), .modifiers = {{StatModifierType::AttackRange, 5}}}, "enemy-ranged",
             R"(component="EnemySkeletonArcher" parabolBullet="Prefabs/Bullets/lobbed-arrow" isMoveable="false")");
  int shots = 0;
  archer.onNormalAttack.Connect(&archer, [&shots](int) { ++shots; });
  // Proves that arrows were really fired, since zero damage alone could also mean an idle archer.
  ASSERT_TRUE(RunUntil([&] { return shots >= 3; }, 10));
  // At 0.3 s a unit the last arrow needs about 0.9 s for the 3 units, so it has landed by then.
  RunFor(2);
  EXPECT_EQ(victim.totalDamageTaken, 0);
}

TEST_F(UnitsTest, TheFigurePlaysAtTheUnitsPaceAndGetsUpOnceForTwoRequests) {
  OpenDuel();
  AnimationController& figure = *hero->animationController;
  Skeleton& skeleton = *figure.skeletonAnimation;
  hero->stats.moveSpeed = 3;
  figure.PlayAnimMove();
  // A walking speed of 3 plays the clip at 3 / 2 = 1.5.
  EXPECT_FLOAT_EQ(skeleton.TimeScale(), 1.5f);
  figure.PlayAnim("skill_1", false, 0.5f);
  // A request for 0.5 is raised to 1: a skill's animation is not slowed below its normal pace.
  EXPECT_FLOAT_EQ(skeleton.TimeScale(), 1);
  figure.PlayAnimVictory();
  figure.PlayAnimVictory();
  EXPECT_EQ(figure.currentAnim, figure.animIdle);

  figure.PlayAnim("skill_1", false, 1.5f);
  figure.Pause();
  // The second pause finds the figure already stopped. If it noted the current speed again, the
  // single resume would bring back a standstill.
  figure.Pause();
  figure.Resume();
  EXPECT_FLOAT_EQ(skeleton.TimeScale(), 1.5f);

  int upAgain = 0;
  figure.PlayAnimGetUp({hero, [&upAgain] { ++upAgain; }});
  // Comes while the figure is still getting up, and must neither add a second callback nor start
  // one at once.
  figure.PlayAnimGetUp({hero, [&upAgain] { ++upAgain; }});
  EXPECT_EQ(upAgain, 0);
  RunFor(skeleton.ClipLength(figure.animGetUp) + 0.1f);
  EXPECT_EQ(upAgain, 1);
}

TEST_F(UnitsTest, HeightCountsDoubleInTheChoiceOfATarget) {
  OpenDuel();
  foe->SetPosition(At({3, 0}));
  // Scores are across squared plus twice the height squared: 2 up gives 8, less than the 9 of the
  // foe 3 across.
  BaseEnemy& above = AddIdleFoe({0, 2});
  hero->FindNextTarget();
  EXPECT_EQ(hero->target, &above);
  // 2.2 up gives 2 x 4.84 = 9.68, now more than 9, and the choice swings to the foe.
  above.SetPosition(At({0, 2.2f}));
  hero->FindNextTarget();
  EXPECT_EQ(hero->target, foe);
  // Nothing that scores 100000 or more is chosen: 320 units across scores 102400.
  foe->SetPosition(At({320, 0}));
  above.SetPosition(At({0, 400}));
  hero->FindNextTarget();
  EXPECT_EQ(hero->target, nullptr);
  foe->SetPosition(At({3, 0}));
  above.SetPosition(At({0, 2.2f}));

  // Stands 0.8 from the one above, so these two have company within 1 while the foe at (3, 0) has
  // none.
  AddIdleFoe({0, 3});
  EXPECT_EQ(hero->GetMostCrowdedEnemy(5, 1), &above);
  // No enemy is within the search range of 1, so there is no crowd to choose.
  EXPECT_EQ(hero->GetMostCrowdedEnemy(1, 1), nullptr);
}

TEST_F(UnitsTest, AnEnemyComesBackWholeForASecondLife) {
  OpenDuel();
  const int firstId = foe->battleId;
  // Nine seconds of damage over time would reach well into the second life if death did not clear
  // it.
  foe->dotController->TakeDots({{.attacker = hero, .duration = 9, .multiply = 1}});
  foe->isPooling = false;
  foe->Die();
  // Dying takes time; the unit is brought back only once it has left the field.
  ASSERT_TRUE(RunUntil([&] { return !foe->IsActive(); }));
  foe->Active(1, At({1, 0}));
  // Long enough for leftover damage to show in the HP, which has to be exactly full.
  RunFor(2);
  EXPECT_NE(foe->battleId, firstId);
  EXPECT_TRUE(foe->isTargetable());
  EXPECT_EQ(foe->hpPercent(), 1);
}

TEST_F(UnitsTest, AnEliteHasTenTimesTheHp) {
  const float normalHp = AddFoe({}).hp;
  EXPECT_FLOAT_EQ(AddFoe({.type = EnemyType::Elite}).hp, 10 * normalHp);
}

TEST_F(UnitsTest, ABossWalksInUntouchable) {
  OpenDuel();
  BaseEnemy& boss = AddFoe({}, "boss");
  bool isReady = false;
  boss.Intro(At({2, 0}), {hero, [&] { isReady = true; }});
  RunFor(3.9f);
  EXPECT_FALSE(isReady || boss.isTargetable());
  // It already stands in its place at 3.9 s, but arriving is not enough: it becomes a target, and
  // reports ready, only around the 4 second mark.
  EXPECT_NEAR(Distance(boss.Position(), At({2, 0})), 0, 1e-3);
  RunFor(0.2f);
  EXPECT_TRUE(isReady && boss.isTargetable());
}

TEST_F(UnitsTest, ABossKeepsItsWarmUpAndCooldownAndHearsOfEveryEndOfACast) {
  AddHero(HeroID::Kenji, {.isIdle = true, .modifiers = kTough});
  auto& boss = dynamic_cast<CountingBoss&>(AddFoe({}, "boss", R"(component="CountingBoss")"));
  // Just short of the end of the warm-up, with no cast yet.
  RunFor(2.9f);
  EXPECT_EQ(boss.casts, 0);
  ASSERT_TRUE(RunUntil([&] { return boss.casts == 1; }, 5));
  // Just short of the 7 second cooldown: no second cast, and the first has come to its regular
  // end.
  RunFor(6.9f);
  EXPECT_EQ(boss.casts, 1);
  EXPECT_EQ(boss.ends, 1);

  ASSERT_TRUE(RunUntil([&] { return boss.casts == 2; }, 5));
  // Breaks off the second cast. The end has to be reported at once, as the check follows without
  // any time passing.
  boss.crowdController->TakeCC({.type = CrowdControlType::Stun, .duration = 1});
  EXPECT_EQ(boss.ends, 2);
  ASSERT_TRUE(RunUntil([&] { return boss.casts == 3; }));
  // Death during the third cast is the last way for it to end, and it too must be reported once.
  boss.Die();
  EXPECT_EQ(boss.ends, 3);
}

TEST_F(UnitsTest, ASummonFightsForItsSummonerForWholeSeconds) {
  OpenDuel();
  auto& summon = Template("servitor").InstantiateHidden<BaseServitor>();
  // Summoner and lifetime are set while the summon is still hidden, before Active lets it act.
  summon.Initialize(*hero, 2.5f, 1, 1, 1);
  summon.Active(At({0.5f, 0}));
  // A life of 2.5 s is rounded up to 3: still alive at 2.9, dead by 3.1.
  RunFor(2.9f);
  EXPECT_FALSE(summon.isDead());
  // The summon's blows are credited to its summoner; the duel's hero itself does nothing here.
  EXPECT_GT(hero->totalDamageDealt, 0);
  RunFor(0.2f);
  EXPECT_TRUE(summon.isDead());
}

TEST_F(UnitsTest, ASummonWithNothingToFightReturnsToItsSummoner) {
  OpenDuel();
  // The foe stays on the field but can no longer be chosen as a target.
  foe->ActiveHpAndCollider(false);
  auto& summon = Template("servitor").InstantiateHidden<BaseServitor>();
  // A lifetime of 0 sets no end: after 5 seconds the summon is still there and idle.
  summon.Initialize(*hero, 0, 1, 1, 1);
  summon.Active(At({4, 0}));
  RunFor(5);
  EXPECT_LT(Distance(summon.Position(), hero->Position()), 2);
  EXPECT_EQ(summon.state, BattleState::Idle);
}

TEST_F(UnitsTest, CompanionsFollowTheSteeredHeroInTheCampaign) {
  OpenDuel(GameMode::Campaign);
  foe->ActiveHpAndCollider(false);
  // The two companions start on either side of the distance at which following begins: this one
  // has no reason to move at all, and the other comes closer and stops.
  BaseHero& near = AddHero(HeroID::Kenji, {.at = Vec2(3.4f, 0)});
  BaseHero& far = AddHero(HeroID::Kenji, {.at = Vec2(3.6f, 1)});
  Mode().SetControllingHero(hero->battleId, false);
  RunFor(4);
  EXPECT_EQ(near.Position(), At({3.4f, 0}));
  EXPECT_LT(far.Position().x, At({2.5f, 0}).x);
  EXPECT_FALSE(far.isMoving);
}

}  // namespace
}  // namespace qm
