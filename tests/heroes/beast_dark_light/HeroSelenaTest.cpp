/*
 * Checks Selena's moon (skill 0), heal over time (skill 1), ward (skill 2) and the team blessing
 * she gives. The moon is observed through control immunity and damage reduction on units inside
 * and outside it, the heal by counting onGetHeal signals or reading totalHeal, and the ward
 * through the shield controller. Several tests compare a cast by hand with one the game would make
 * by itself. Game mode and level matter, since both change what the same skill gives.
 */
#include "battle/core/SkillKit.h"
#include "driver/Driver.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroSelenaTest : public BattleTest {
 protected:
  BaseHero& AddSelena(int level) {
    return AddHero(HeroID::Selena, {.level = level, .at = Vec2(-2, 0), .isIdle = true});
  }
};

TEST_F(HeroSelenaTest, TheMoonSheltersOnlyThoseInItAndOnlyWhileItShines) {
  BaseHero& selena = AddSelena(240);
  // Bog stands 2 units from her and Bull 6, one on each side of the moon's edge. 5.5 s after the
  // cast the moon has gone out and she is free to act again.
  BaseHero& near = AddHero(HeroID::Bog, {.at = Vec2(0, 0), .isIdle = true});
  BaseHero& far = AddHero(HeroID::Bull, {.at = Vec2(4, 0), .isIdle = true});
  AddDummy({6, 0});
  ASSERT_TRUE(CastByTap(selena, 0));
  RunFor(1);
  EXPECT_TRUE(selena.isImmuneCC());
  EXPECT_TRUE(near.isImmuneCC());
  EXPECT_FALSE(far.isImmuneCC());
  RunFor(4.5f);
  EXPECT_FALSE(near.isImmuneCC());
  EXPECT_NE(selena.state, BattleState::Skill);
}

TEST_F(HeroSelenaTest, TheHealGoesToTheWeakestAndOutlivesHer) {
  BaseHero& selena = AddSelena(21);
  BaseHero& weakest = AddHero(HeroID::Bog, {.level = 100, .isIdle = true, .hp = 0.1f});
  AddDummy({2, 0});
  ASSERT_TRUE(CastByTap(selena, 1));
  int pulses = 0;
  // The healer is compared with Selena so that heals from elsewhere aren't counted. The handler is
  // connected straight after the cast, before time runs on to the first pulse.
  weakest.onGetHeal.Connect(&weakest, [&](BaseUnit* healer, float, bool) { pulses += healer == &selena; });
  RunFor(1);
  // She dies one second into the heal, and the pulses still to come must arrive without her. The
  // count is exact, so six further seconds would also show a fifth.
  selena.Die();
  RunFor(6);
  EXPECT_EQ(pulses, 4);
}

TEST_F(HeroSelenaTest, AgainstMonstersTheWardHasTwiceItsCharges) {
  BaseHero& selena = AddSelena(240);
  AddDummy({2, 0});
  const float attack = selena.stats.attack;
  ASSERT_TRUE(CastByTap(selena, 2));
  RunFor(1);
  // Three charges doubled against monsters. The test between teams below starts from the same
  // three.
  EXPECT_EQ(selena.shieldController->GetRemainingValue(ShieldType::Block), 6);
  EXPECT_GT(selena.stats.attack, attack);
}

TEST_F(HeroSelenaTest, AloneSheCallsTheMoonOnlyByHand) {
  BaseHero& selena = AddSelena(240);
  AddDummy({0, 0});
  // With no other hero on the field the moon won't go by itself, though a tap still casts it. The
  // second field adds an ally 1 unit from her, and the automatic cast goes through.
  EXPECT_FALSE(CastAuto(selena, 0));
  EXPECT_TRUE(CastByTap(selena, 0));
  OpenField();
  BaseHero& accompanied = AddSelena(240);
  AddHero(HeroID::Bog, {.at = Vec2(-3, 0), .isIdle = true});
  AddDummy({0, 0});
  EXPECT_TRUE(CastAuto(accompanied, 0));
}

TEST_F(HeroSelenaTest, AtItsFirstLevelTheMoonEasesDamageButLeavesCrowdControl) {
  BaseHero& selena = AddSelena(1);
  ASSERT_EQ(selena.skLevel_0, 1);
  BaseHero& latecomer = AddHero(HeroID::Bog, {.at = Vec2(4, 0), .isIdle = true});
  AddDummy({6, 0});
  ASSERT_TRUE(CastByTap(selena, 0));
  RunFor(1);
  EXPECT_FLOAT_EQ(selena.stats.damageTakenReduction, 0.35f);
  EXPECT_FALSE(selena.isImmuneCC());
  EXPECT_EQ(latecomer.stats.damageTakenReduction, 0);
  // The latecomer had no reduction 6 units away. Put on her spot while the moon shines, it gains
  // the same 35%, so the moon looks for units as it runs and not just at the cast.
  latecomer.GetNode().SetPosition(selena.Position());
  RunFor(0.5f);
  EXPECT_FLOAT_EQ(latecomer.stats.damageTakenReduction, 0.35f);
}

TEST_F(HeroSelenaTest, TakingHerByTheJoystickEndsTheMoon) {
  // Unlike the other tests, this one doesn't make her idle, as the joystick has to move her.
  BaseHero& selena = AddHero(HeroID::Selena, {.level = 240, .at = Vec2(-2, 0)});
  AddHero(HeroID::Bog, {.at = Vec2(-3, 0), .isIdle = true});
  AddDummy({0, 0});
  ASSERT_TRUE(CastByTap(selena, 0));
  RunFor(1);
  ASSERT_TRUE(selena.isImmuneCC());
  const float x = selena.Position().x;
  // A pull to the left, from x = 150 to 20 on the screen, held for the last argument's time. She
  // must have walked over half a unit left, and the immunity must be gone.
  Driver().Run("drag 150 1100 20 1100 1");
  EXPECT_LT(selena.Position().x, x - 0.5f);
  EXPECT_FALSE(selena.isImmuneCC());
}

TEST_F(HeroSelenaTest, TheHealGoesByItselfOnlyBelowNinetyFivePercentAndToTheLeastHpOfEqualShares) {
  struct Case {
    const char* name;
    float selenaHp, allyHp;
    bool casts;
    bool healsSelena;
  };
  // Each case gives her share of life, Bog's share, whether the heal goes by itself and whether
  // she receives it. In the last the shares tie at one half. Her max hp is the lower, as asserted
  // below, so half of it is also the smaller amount of hp, and she is chosen.
  for (const Case& c : {Case{"she alone is hurt", 0.9f, 1, true, true},
                        {"all above", 0.96f, 0.96f, false, false},
                        {"equal shares, she has less hp", 0.5f, 0.5f, true, true}}) {
    OpenField();
    BaseHero& bulky = AddHero(HeroID::Bog, {.level = 240, .isIdle = true, .hp = c.allyHp});
    BaseHero& selena = AddHero(HeroID::Selena, {.level = 21, .at = Vec2(-2, 0), .isIdle = true, .hp = c.selenaHp});
    for (int i = 0; i < 3; ++i) AddHero(HeroID::Bull, {.level = 240, .isIdle = true});
    AddDummy({0, 0});
    ASSERT_LT(selena.stats.maxHp, bulky.stats.maxHp);
    EXPECT_EQ(CastAuto(selena, 1), c.casts) << c.name;
    if (!c.casts) continue;
    RunFor(2.5f);
    EXPECT_EQ(selena.totalHeal > 0, c.healsSelena) << c.name;
    // Exactly one of the two is healed, so Bog's expectation is the opposite of hers.
    EXPECT_EQ(bulky.totalHeal > 0, !c.healsSelena) << c.name;
  }
}

TEST_F(HeroSelenaTest, PausingHerLengthensTheHeal) {
  BaseHero& selena = AddSelena(21);
  AddDummy({2, 0});
  selena.hp = selena.stats.maxHp / 2;
  int pulses = 0;
  selena.onGetHeal.Connect(&selena, [&](BaseUnit* healer, float, bool) { pulses += healer == &selena; });
  ASSERT_TRUE(CastByTap(selena, 1));
  RunFor(1);
  selena.isPause = true;
  RunFor(2);
  selena.isPause = false;
  RunFor(2);
  // Five seconds have passed since the cast, but only three of them unpaused, so the heal can't
  // have finished. The eight that follow let it reach its four pulses and show that the pause lost
  // none.
  EXPECT_LT(pulses, 4);
  RunFor(8);
  EXPECT_EQ(pulses, 4);
}

TEST_F(HeroSelenaTest, BetweenTeamsTheWardKeepsItsChargesBeforeTheHoldersRule) {
  OpenField({.mode = GameMode::PrototypeDual});
  BaseHero& selena = AddSelena(240);
  AddRival(HeroID::Bog, {.at = Vec2(2, 0), .isIdle = true});
  ASSERT_TRUE(CastByTap(selena, 2));
  RunFor(1);
  // Three charges, not doubled here, times the holder's factor of 0.3 between teams, gives 0.9.
  EXPECT_FLOAT_EQ(selena.shieldController->GetRemainingValue(ShieldType::Block), 3 * 0.3f);
}

TEST_F(HeroSelenaTest, TheBlessingGivesIntelligenceHeroesMoreAndOtherUnitsNothing) {
  BaseHero& selena = AddSelena(240);
  BaseHero& strong = AddHero(HeroID::Bog, {.isIdle = true});
  BaseEnemy& dummy = AddDummy({2, 0});
  ASSERT_EQ(selena.attribute, AttributeType::Intelligence);
  ASSERT_NE(strong.attribute, AttributeType::Intelligence);
  // Asks her for the buffs she would give this unit and takes the first one's value. An empty list
  // counts as 0, which is what a unit that isn't a hero must get.
  const auto bonus = [&](BaseUnit& ally) {
    const std::vector<StatModifier> buffs = selena.GetPassiveTeamBuffs(ally);
    return buffs.empty() ? 0 : buffs.at(0).value;
  };
  // She has Intelligence herself, so she gets the base 14% and 6% more, 20% in all. Bog, of
  // another attribute, gets the 14% alone.
  EXPECT_FLOAT_EQ(bonus(selena), 0.14f + 0.06f);
  EXPECT_FLOAT_EQ(bonus(strong), 0.14f);
  EXPECT_EQ(bonus(dummy), 0);
}

}  // namespace
}  // namespace qm
