/*
 * Plays out Ember's skills in simulated battles: the charged ball, the bouncing fireball, the hex
 * and the burn. A test places units through the fixture, casts, lets battle time run and then
 * reads hits, damage or stats. Damage is gathered by handlers that must be connected before the
 * blow they record. Tests that compare two cases loop over them and call OpenField() at the top of
 * the loop, so that neither case inherits units from the other.
 */
#include <deque>

#include "battle/core/SkillKit.h"
#include "data/units/HeroData.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HeroID.h"
#include "heroes/beast_dark_light/HeroEmber.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroEmberTest : public BattleTest {
 protected:
  /// Ember on the left, who never crits, so that hits compare.
  BaseHero& AddEmber(int level) {
    // Taking 1 from her crit rate rules out crits, so a ratio between two hits shows the skill's
    // own factor. Being idle, she does nothing but what the test orders.
    return AddHero(
        HeroID::Ember,
        {.level = level, .at = Vec2(-2, 0), .isIdle = true, .modifiers = {{StatModifierType::CritRate, -1}}});
  }

  /// The damage of each hit that the unit takes from now on.
  const std::vector<float>& Damages(BaseUnit& unit) {
    // The handler keeps a reference to this list, and so does the caller, so the list must not
    // move when a later call adds another one.
    std::vector<float>& damages = damageLists.emplace_back();
    unit.onTakeDamage.Connect(&unit,
                              [&damages](int, BaseUnit*, AttackType, float damage) { damages.push_back(damage); });
    return damages;
  }

 private:
  // A deque, because emplace_back leaves references to its older elements valid; a vector of
  // vectors could reallocate and leave the handlers with dangling ones.
  std::deque<std::vector<float>> damageLists;
};

TEST_F(HeroEmberTest, AnAutomaticBallWithNobodyInReachChargesNothing) {
  BaseHero& ember = AddEmber(1);
  // Puts the dummy 1.2 ranges away from Ember, who stands at x = -2, so it is a fifth out of
  // reach.
  BaseEnemy& far = AddDummy({-2 + 1.2f * ember.heroData->skills[0]->range, 0});
  const int& hits = CountHits(far);
  Begin();
  ember.SetTarget(&far);
  ember.useSkillActionType = SkillActionType::Auto;
  ember.UseSkill(0);
  // A refused automatic cast must not even enter the skill state; the two seconds after it show
  // that no late blast follows either.
  EXPECT_NE(ember.state, BattleState::Skill);
  RunFor(2);
  EXPECT_EQ(hits, 0);
}

TEST_F(HeroEmberTest, AStunBreaksTheChargeIntoAHalfBlastAtOnceAndNothingAfter) {
  std::vector<float> blasts;
  // The order matters: blasts[0] becomes the full blast and blasts[1] the broken one, which the
  // ratio at the end relies on.
  for (const bool isStunned : {false, true}) {
    SCOPED_TRACE(isStunned);
    OpenField();
    BaseHero& ember = AddEmber(1);
    const auto& damages = Damages(AddDummy({1, 0}));
    ASSERT_TRUE(CastByDrag(ember, 0, {0.77f, 0}));
    RunFor(0.3f);
    EXPECT_TRUE(damages.empty()) << "The ball is still charging.";
    if (isStunned) {
      ember.crowdController->TakeCC({.attacker = &ember, .type = CrowdControlType::Stun, .duration = 1});
      RunFor(0.05f);
      EXPECT_EQ(damages.size(), 1u) << "A broken charge blasts at once.";
    }
    RunFor(1.5f);
    // The second stun comes after the blast, when no charge is left to break. Together with the
    // count of exactly one below, it shows that a spent charge cannot go off again.
    if (isStunned) ember.crowdController->TakeCC({.attacker = &ember, .type = CrowdControlType::Stun, .duration = 1});
    RunFor(0.5f);
    ASSERT_EQ(damages.size(), 1u);
    blasts.push_back(damages[0]);
  }
  EXPECT_NEAR(blasts[1] / blasts[0], 0.5f, 0.06f) << "Hits vary a little.";
}

TEST_F(HeroEmberTest, WithOneEnemyLeftTheFireballFliesBackToHerBetweenItsHits) {
  BaseHero& ember = AddEmber(1);
  const int& hits = CountHits(AddDummy({0, 0}));
  ASSERT_EQ(ember.skLevel_3, 0) << "So that no burn ticks count.";
  // Each stop of the ball uses up one of its three hits, her own catch included: enemy, Ember,
  // enemy. That leaves two hits on the dummy.
  ASSERT_EQ(static_cast<const SK_Ember_1&>(*ember.heroData->skills[1]).maxHits.at(ember.skLevel_1 - 1), 3);
  ASSERT_TRUE(CastByTap(ember, 1));
  RunFor(8);
  EXPECT_EQ(hits, 2) << "On it, back to her, on it again.";
  EXPECT_TRUE(ember.CanUseSkill(1)) << "The ball has gone out.";
}

TEST_F(HeroEmberTest, TheFireballSingesAQuarterOfItsHitOntoThoseBesideItsVictimButNotBetweenTeams) {
  for (const bool isDual : {false, true}) {
    SCOPED_TRACE(isDual);
    isDual ? OpenField({.mode = GameMode::PrototypeDual}) : OpenField();
    BaseHero& ember = AddEmber(1);
    // The huge hp pool keeps a rival from falling to the first hit, so that both rivals are still
    // there to be measured.
    const Fighter near{.at = Vec2(0, 0), .isIdle = true, .modifiers = {{StatModifierType::ScaleMaxHp, 1000}}};
    const Fighter beside{.at = Vec2(0.6f, 0), .isIdle = true, .modifiers = {{StatModifierType::ScaleMaxHp, 1000}}};
    // AddRival and AddDummy return different types, so one branch is cast to the shared base to
    // give the conditional a common type.
    BaseUnit& victim = isDual ? static_cast<BaseUnit&>(AddRival(HeroID::Bog, near)) : AddDummy({0, 0});
    BaseUnit& neighbour = isDual ? static_cast<BaseUnit&>(AddRival(HeroID::Bog, beside)) : AddDummy({0.6f, 0});
    const auto& onVictim = Damages(victim);
    const auto& onNeighbour = Damages(neighbour);
    Begin();
    ember.SetTarget(&victim);
    ASSERT_TRUE(CastByTap(ember, 1));
    // Stops at the first hit on the victim, so entry 0 of both lists comes from the same impact.
    ASSERT_TRUE(RunUntil([&] { return !onVictim.empty(); }, 4));
    if (isDual) {
      EXPECT_TRUE(onNeighbour.empty());
    } else {
      ASSERT_EQ(onNeighbour.size(), 1u);
      // A hit of 100 must singe the neighbour for 25, give or take 1.
      EXPECT_NEAR(onNeighbour[0], 0.25f * onVictim[0], 0.01f * onVictim[0]);
    }
  }
}

TEST_F(HeroEmberTest, TheHexTurnsHerTargetForItsSeconds) {
  BaseHero& ember = AddEmber(41);
  BaseEnemy& foe = AddDummy({0, 0});
  const float seconds = ember.heroData->skills[2]->GetValue(ember.skLevel_2);
  ASSERT_GT(ember.skLevel_2, 0);
  ASSERT_TRUE(CastByTap(ember, 2));
  ASSERT_TRUE(RunUntil([&] { return foe.crowdController->isHex(); }, 2));
  // The checks stand 0.2 s before and 0.2 s after the hex should end: a hex of 2 s is looked at
  // after 1.8 s and again after 2.2 s.
  RunFor(seconds - 0.2f);
  EXPECT_TRUE(foe.crowdController->isHex());
  RunFor(0.4f);
  EXPECT_FALSE(foe.crowdController->isHex());
}

TEST_F(HeroEmberTest, OnlyWithTheBurnDoHerBlowsKeepTheirVictimFromHealing) {
  for (const int level : {1, 141}) {
    SCOPED_TRACE(level);
    OpenField();
    // She is not idle here, since it is her own basic attacks that must land. The expected value
    // follows skLevel_3: with the burn unlearnt the victim's healing stays untouched, otherwise it
    // drops by 0.4.
    BaseHero& ember = AddHero(HeroID::Ember, {.level = level, .at = Vec2(-2, 0)});
    BaseEnemy& foe = AddDummy({0, 0});
    const int& hits = CountHits(foe);
    ASSERT_TRUE(RunUntil([&] { return hits > 0; }, 4));
    RunFor(0.1f);
    EXPECT_FLOAT_EQ(foe.stats.healReceive, ember.skLevel_3 > 0 ? -0.4f : 0);
  }
}

}  // namespace
}  // namespace qm
