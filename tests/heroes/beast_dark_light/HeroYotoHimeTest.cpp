/*
 * Casts Yoto Hime's skills, or lets her attack, in a staged field and reads the outcome from hit
 * counts, damage, energy and stats. Tests that compare levels or health open a new field for each
 * case, so nothing carries over from the one before. The hit counter belongs to the fixture and is
 * restarted by the helper that connects it to a victim.
 */
#include "heroes/beast_dark_light/HeroYotoHime.h"

#include "battle/core/SkillKit.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

class HeroYotoHimeTest : public BattleTest {
 protected:
  // `hp` is a fraction of her max hp: 0.4 starts her at 40%.
  HeroYotoHime& AddYotoHime(int level, float hp = 1, std::vector<StatModifier> modifiers = {}) {
    return AddHero<HeroYotoHime>(HeroID::YotoHime,
                                 {.level = level, .at = Vec2(-1, 0), .isIdle = true, .modifiers = modifiers, .hp = hp});
  }

  /// Counts her skill hits on the unit in `hits`.
  void CountSkillHits(BaseUnit& victim, const BaseUnit& attacker) {
    hits = 0;
    victim.onTakeDamage.Connect(&victim, [this, &attacker](int, BaseUnit* from, AttackType type, float) {
      // The comparison adds 1 or 0. `attacker` is held by reference, so the hero must stay alive
      // as long as the victim can be hit.
      hits += from == &attacker && type == AttackType::Skill;
    });
  }

  int hits = 0;
};

TEST_F(HeroYotoHimeTest, TheArmPulsesSixTimesAndDrainsEnergyDownToNothing) {
  HeroYotoHime& yotoHime = AddYotoHime(240);
  BaseEnemy& dummy = AddDummy({1, 0});
  Begin();
  // Three pulses of 30 leave 10 and the fourth takes that, so the last two must stop at 0 rather
  // than run to -80.
  dummy.AdjustEnergy(100);
  CountSkillHits(dummy, yotoHime);
  ASSERT_TRUE(CastAuto(yotoHime, 0));
  RunFor(3);
  EXPECT_EQ(hits, 6);
  EXPECT_EQ(dummy.energy, 0) << "Six pulses of 30 take more than its 100.";
}

TEST_F(HeroYotoHimeTest, TheLowerHerHpTheHarderThePulsesUpToHerAttack) {
  // Gives the damage in multiples of her attack. A refused cast yields 0, because ASSERT macros
  // cannot be used in a lambda that returns a value.
  const auto pulses = [&](float hp, float victimHp) {
    OpenField();
    HeroYotoHime& yotoHime = AddYotoHime(100, hp, {{StatModifierType::CritRate, -1}});  // No luck in it.
    BaseEnemy& dummy = AddDummy({1, 0});
    Begin();
    dummy.stats.maxHp = victimHp;
    if (!CastAuto(yotoHime, 0)) return 0.f;
    RunFor(3);
    return dummy.totalDamageTaken / yotoHime.stats.attack;
  };
  const float plain = pulses(1, 1e6f);
  EXPECT_GT(pulses(0.4f, 1e6f), plain) << "At 40% hp each pulse adds 1.2% of the victim's max hp.";
  // 1.2% of these two max hps is 1.2e10 and 1.2e11, so only a cap can make the results equal.
  EXPECT_FLOAT_EQ(pulses(0.4f, 1e12f), pulses(0.4f, 1e13f)) << "The extra damage stops at her attack.";
  EXPECT_FLOAT_EQ(pulses(1, 1e12f), plain) << "At full hp there is none.";
}

TEST_F(HeroYotoHimeTest, TheThirdSlashSendsAWaveAndOnlyAtTheTopLevelQuickensHer) {
  for (const int level : {100, 240}) {
    OpenField();
    HeroYotoHime& yotoHime = AddYotoHime(level);
    AddDummy({0.2f, 0});
    // Far out of reach of her blade, so damage here means that the wave has come.
    BaseEnemy& far = AddDummy({7, 0});
    Begin();
    const float speed = yotoHime.stats.attackPerSecond;
    ASSERT_TRUE(CastAuto(yotoHime, 1));
    ASSERT_TRUE(RunUntil([&] { return far.totalDamageTaken > 0; }, 3)) << level;
    EXPECT_EQ(yotoHime.stats.attackPerSecond > speed, level == 240) << level;
  }
}

TEST_F(HeroYotoHimeTest, WhileHerShadowIsOutNothingControlsHerAndEachEnemyTakesOneBlast) {
  HeroYotoHime& yotoHime = AddYotoHime(240);
  BaseEnemy& dummy = AddDummy({0, 0.2f});
  CountSkillHits(dummy, yotoHime);
  ASSERT_TRUE(CastByTap(yotoHime, 2));
  ASSERT_TRUE(RunUntil([&] { return hits > 0; }, 2));
  // Sent after the shadow's first strike and marked as irresistible, so only her immunity can turn
  // it away.
  yotoHime.crowdController->TakeCC(CrowdControlData{.attacker = &dummy, .duration = 2, .isUnableToResist = true});
  EXPECT_FALSE(yotoHime.crowdController->isStunned());
  ASSERT_TRUE(RunUntil([&] { return !yotoHime.isCastingShadow; }, 3));
  RunFor(1.5f);
  EXPECT_EQ(hits, 3) << "Two strikes of the shadow and one blast.";
  EXPECT_FALSE(yotoHime.isImmuneCC());
}

TEST_F(HeroYotoHimeTest, ACastCutShortBeforeTheShadowLeavesHerOpenToControl) {
  HeroYotoHime& yotoHime = AddYotoHime(240);
  AddDummy({0, 0});
  ASSERT_TRUE(CastByTap(yotoHime, 2));
  RunFor(0.05f);
  ASSERT_TRUE(yotoHime.isImmuneCC());
  // Interrupts the cast while the immunity is already on, so the reset itself has to take it back.
  yotoHime.ResetAction(true);
  EXPECT_FALSE(yotoHime.isImmuneCC());
}

TEST_F(HeroYotoHimeTest, TheArmJoinsHerBasicAttacksOnceItsSkillIsLearnt) {
  for (const int level : {60, 240}) {
    OpenField();
    HeroYotoHime& yotoHime = AddYotoHime(level);
    BaseEnemy& dummy = AddDummy({0.2f, 0});
    CountSkillHits(dummy, yotoHime);
    Begin();
    yotoHime.SetTarget(&dummy);
    yotoHime.ChangeState(BattleState::Attack);
    RunFor(20);
    EXPECT_EQ(hits > 0, level == 240) << level;
    // 20 s hold strikes at 0, 3, 6 and so on to 18 at the most, which makes 7.
    EXPECT_LE(hits, 7) << "At most one strike in 3 s.";
  }
}

}  // namespace
}  // namespace qm
