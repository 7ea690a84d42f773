/*
 * Checks the effects that stay on a unit for a while: damage over time, buffs, debuffs, shields
 * and auras. Each kind goes to its own controller on the foe, and the outcome is read from the
 * foe's hp, its stats or what the controller still holds. Much depends on the source of an effect,
 * because that decides whether a new one stacks, replaces an earlier one or counts beside it. The
 * helpers fill in the hero as the source where a test does not care.
 */
#include "battle/core/DuelTest.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HeroID.h"

namespace qm {
namespace {

using enum StatModifierType;

class EffectsTest : public DuelTest {
 protected:
  EffectsTest() { OpenDuel(); }

  // With the rounded stats, a multiplier of 1 makes a tick of 50.
  DamageOverTimeData Burn(float seconds, float multiply, int maxStacks = 1) {
    return {.attacker = hero, .duration = seconds, .multiply = multiply, .maxStacks = maxStacks};
  }
  /// Crit damage starts at 0 and only adds up, so it shows the modifiers as they are.
  void Buff(BaseUnit* from, float value, int maxStacks = 1, float seconds = 9) {
    foe->buffController->TakeBuffs({from, {CritDamage, value}, seconds, 1, maxStacks});
  }
  // Lasts 3 seconds, and the value means hit points for Absorb but charges for Block.
  void Shield(ShieldId id, ShieldType type, float value, int level = 1) {
    foe->shieldController->TakeShield({hero, id, type, level, value, 3});
  }
};

// The first tick comes at once: 2.5 seconds give ticks at 0, 1 and 2, so 3 * 50 = 150. In the
// full-stack row the 5-second burn is pushed out before it ticks, which leaves 2 * 50. Different
// multipliers do not share a stack, so 50 and 225 add up to 275.
TEST_F(EffectsTest, DamageOverTimeTicksOnceMoreThanItsWholeSeconds) {
  const struct {
    const char* name;
    Dots dots;
    float damage;
  } cases[] = {
      {"no duration", {Burn(0, 1)}, 50},
      {"two and a half seconds", {Burn(2.5f, 1)}, 150},
      {"three seconds, half strength", {Burn(3, 0.5f)}, 100},
      {"a full stack drops its oldest", {Burn(5, 1, 2), Burn(0, 1, 2), Burn(0, 1, 2)}, 100},
      {"another strength is another source", {Burn(0, 1), Burn(0, 3)}, 275},
      {"a share of the hp",
       {{hero, DamageOverTimeType::Bleed, DamageOverTimeCalculateType::ByVictimMaxHp, 1, 0.02f}},
       40},
      {"no chance", {{.attacker = hero, .multiply = 1, .rate = 0}}, 0},
  };
  for (const auto& row : cases) {
    RoundOff(*foe);
    foe->dotController->TakeDots(row.dots);
    // Outlasts the longest burn that stays in a row, so the next row starts without leftovers.
    RunFor(4.5f);
    EXPECT_NEAR(kHp - foe->hp, row.damage, 1e-2) << row.name;
    EXPECT_TRUE(foe->dotController->remainingDots.empty()) << row.name;
  }
}

TEST_F(EffectsTest, ATickThatKillsEndsTheRest) {
  foe->hp = 60;
  // The first tick takes 50 and the second the last 10, so the hero is credited with 60 and the
  // third burn adds nothing.
  foe->dotController->TakeDots({Burn(5, 1, 3), Burn(5, 1, 3), Burn(5, 1, 3)});
  RunFor(3);
  EXPECT_TRUE(foe->isDead());
  EXPECT_EQ(hero->totalDamageDealt, 60);
}

TEST_F(EffectsTest, APausedUnitNeitherBurnsNorCountsDown) {
  foe->Pause();
  foe->dotController->TakeDots({Burn(1, 1)});
  RunFor(3.5f);
  EXPECT_EQ(foe->hp, kHp);
  foe->Resume();
  RunFor(2);
  EXPECT_NEAR(kHp - foe->hp, 50, 1e-2);
  // By now both ticks of the one-second burn have landed, 2 * 50 in total: the pause delayed them
  // but cost none.
  RunFor(3);
  EXPECT_NEAR(kHp - foe->hp, 100, 1e-2);
  EXPECT_TRUE(foe->dotController->remainingDots.empty());
}

TEST_F(EffectsTest, BuffsStackBySource) {
  for (int count = 0; count < 4; ++count) Buff(hero, 0.25f, 3);
  EXPECT_FLOAT_EQ(foe->stats.critDamage, 0.75f);
  // A different giver has a stack of its own, so this adds to the hero's three, of which the
  // fourth had no effect: 0.75 + 0.25 = 1.
  Buff(foe, 0.25f, 3);
  EXPECT_FLOAT_EQ(foe->stats.critDamage, 1);
  EXPECT_TRUE(foe->buffController->IsReceivingBuffFrom(hero->battleId, CritDamage));
  EXPECT_FALSE(foe->buffController->IsReceivingBuffFrom(hero->battleId, Haste));
}

TEST_F(EffectsTest, ACopyOfAHeroReplacesOnlyAWeakerBuff) {
  BaseHero& twin = AddHero(HeroID::Kenji, {.isIdle = true});
  Buff(hero, 0.2f);
  Buff(&twin, 0.3f);
  EXPECT_FLOAT_EQ(foe->stats.critDamage, 0.3f);
  // The twin's 0.3 took the place of the hero's 0.2. The other way round the weaker buff cannot
  // replace the stronger and counts beside it, 0.3 + 0.2 = 0.5.
  Buff(hero, 0.2f);
  EXPECT_FLOAT_EQ(foe->stats.critDamage, 0.5f);
}

TEST_F(EffectsTest, ABuffThatLandsAsItsTypeRunsOutSurvives) {
  Buff(hero, 0.2f, 1, 0.5f);
  RunFor(0.25f);
  EXPECT_FLOAT_EQ(foe->stats.critDamage, 0.2f);
  // Lands with the first buff's 0.5 seconds half gone. When that time is up, the expiry must not
  // take this one along; it runs until 2.25, between the two checks below.
  Buff(hero, 0.3f, 1, 2);
  RunFor(1.5f);
  EXPECT_FLOAT_EQ(foe->stats.critDamage, 0.3f);
  RunFor(1);
  EXPECT_EQ(foe->stats.critDamage, 0);
}

TEST_F(EffectsTest, DebuffsOfOneStatMultiply) {
  const struct {
    StatModifierType type;
    // A pointer to member lets one loop read a different stat in each row.
    float Stats::* stat;
    std::vector<float> values;
    float result;
  } cases[] = {
      {HealReceive, &Stats::healReceive, {-0.3f, -0.3f}, -0.51f},
      {HealReceive, &Stats::healReceive, {-0.3f, -0.3f, -0.3f}, -0.51f},
      {HealReceive, &Stats::healReceive, {-1.5f}, -1},
      {HealReceive, &Stats::healReceive, {0.3f}, -0.3f},
      {BasicAttackMissRate, &Stats::basicAttackMissRate, {1}, 1},
      {AmplifyDamageTaken, &Stats::damageTakenAmplify, {0.5f}, 0.5f},
  };
  for (const auto& row : cases) {
    foe->RemoveDebuffs();
    // Two stacks at most, so a third -0.3 changes nothing: 1 - 0.7 * 0.7 = 0.51 is lost either
    // way. The loss stops at -1, and a positive HealReceive value is taken as a loss too.
    for (const float value : row.values) foe->debuffController->TakeDebuffs({hero, {row.type, value}, 9, 1, 2});
    EXPECT_NEAR(foe->stats.*row.stat, row.result, 1e-5) << ToString(row.type);
  }
}

TEST_F(EffectsTest, AUnitThatCannotTakeBuffsStillTakesDebuffs) {
  foe->stats.isUnableTakeBuff = 1;
  Buff(hero, 0.2f);
  foe->debuffController->TakeDebuffs({hero, {HealReceive, -0.5f}, 9});
  EXPECT_EQ(foe->stats.critDamage, 0);
  EXPECT_EQ(foe->stats.healReceive, -0.5f);
}

TEST_F(EffectsTest, BlocksGoFirstAndThenAbsorbShieldsInOrder) {
  Shield(ShieldId::Dante, ShieldType::Absorb, 100);
  Shield(ShieldId::Rudy, ShieldType::Absorb, 50);
  Shield(ShieldId::Nemesis, ShieldType::Block, 2);
  Shield(ShieldId::Tiny, ShieldType::Block, 1);
  // Each hit takes a charge from both blocks at once, so charges of 2 and 1 stop two hits, not
  // three.
  EXPECT_EQ(Hurt(*foe, 500), 0);
  EXPECT_EQ(Hurt(*foe, 500), 0);
  // Dante's shield gives its 100 and Rudy's the other 20. That leaves 30 for the next hit, of
  // which 70 gets through.
  EXPECT_EQ(Hurt(*foe, 120), 0);
  EXPECT_EQ(foe->shieldController->GetRemainingValue(ShieldId::Dante), nullptr);
  EXPECT_EQ(Hurt(*foe, 100), 70);
  EXPECT_EQ(foe->totalShieldAbsorbDamage, 150);
}

TEST_F(EffectsTest, AShieldYieldsOnlyToItsLevelAndGrantsItsModifiersWhileItLasts) {
  Shield(ShieldId::Selena, ShieldType::Absorb, 100, 2);
  Shield(ShieldId::Selena, ShieldType::Absorb, 900, 1);
  EXPECT_EQ(foe->shieldController->GetRemainingValue(ShieldType::Absorb), 100);
  // Same level, so it replaces the 100 points despite holding fewer. The old shield would have
  // lasted 3 seconds; finding nothing after 1.2 shows it did not stay on beside this one.
  foe->shieldController->TakeShield({hero, ShieldId::Selena, ShieldType::Absorb, 2, 70, 1, {{Haste, 10}}});
  foe->ReloadStats();
  EXPECT_EQ(foe->stats.haste, 10);
  RunFor(1.2f);
  EXPECT_EQ(foe->shieldController->GetRemainingValue(ShieldType::Absorb), 0);
  EXPECT_EQ(foe->stats.haste, 0);
}

TEST_F(EffectsTest, ShieldsAreWeakerBetweenTeams) {
  // Replaces the Trial duel that the constructor opened. In this mode shields keep 0.3 of their
  // value.
  OpenDuel(GameMode::Arena);
  Shield(ShieldId::Rudy, ShieldType::Absorb, 1000);
  EXPECT_FLOAT_EQ(foe->shieldController->GetRemainingValue(ShieldType::Absorb), 300);
  Shield(ShieldId::Tiny, ShieldType::Block, 3);
  EXPECT_FLOAT_EQ(foe->shieldController->GetRemainingValue(ShieldType::Block), 0.9f);
  // A remaining charge of 0.9 still stops a whole hit, and is then used up.
  EXPECT_EQ(Hurt(*foe, 100), 0);
  EXPECT_EQ(foe->shieldController->GetRemainingValue(ShieldId::Tiny), nullptr);
  EXPECT_EQ(Hurt(*foe, 100), 0);
  EXPECT_FLOAT_EQ(foe->shieldController->GetRemainingValue(ShieldType::Absorb), 200);
}

TEST_F(EffectsTest, OnlyTheHighestAuraOfAKindCounts) {
  const Aura weak{hero, AuraId::Ysera, 1, {{Haste, 10}}};
  const Aura strong{foe, AuraId::Ysera, 3, {{Haste, 30}}};
  // The strong aura is taken twice, yet haste is 30, not 60 or 70. One removal is enough to
  // uncover the weak aura again.
  for (const Aura& aura : {weak, strong, strong}) foe->auraController->TakeAura(aura);
  EXPECT_EQ(foe->stats.haste, 30);
  foe->auraController->RemoveAura(strong);
  EXPECT_EQ(foe->stats.haste, 10);
  foe->auraController->RemoveAura(weak);
  EXPECT_EQ(foe->stats.haste, 0);
}

}  // namespace
}  // namespace qm
