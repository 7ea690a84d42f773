/*
 * Pins down how StatUtils folds a list of modifiers into base stats, how Stats turns into one
 * power number, and how single values are shown to the player. The folding test runs a table of
 * cases against one shared base, so each row states just its modifiers, the stat to look at and
 * the result.
 */
#include "data/stats/StatUtils.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

using enum StatModifierType;

TEST(StatUtilsTest, FoldsModifiers) {
  const Stats base{.attack = 100, .attackPerSecond = 1, .attackRange = 3, .maxHp = 1000, .def = 50, .moveSpeed = 2};
  const struct {
    const char* name;
    std::vector<StatModifier> modifiers;
    // A pointer to member lets each row pick the stat it checks, so one loop serves attack, speed,
    // range and the rest.
    float Stats::* stat;
    // Flat values are added first and percentages are summed: (100 + 20) * (1 + 0.3 + 0.2) = 180.
    // Haste is a factor of its own: 1 * 1.2 * 1.5 = 1.8. Limits apply to the result, so haste of
    // 2000 would give 21 attacks per second and is held at 15.
    float expected;
  } kCases[] = {
      {"percent applies to base plus flat",
       {{AttackPercent, 0.3f}, {Attack, 20}, {AttackPercent, 0.2f}},
       &Stats::attack,
       180},
      {"attack stops at zero", {{AttackPercent, -1.5f}, {Attack, 20}}, &Stats::attack, 0},
      {"scales multiply", {{ScaleAttack, 1.3f}, {ScaleAttack, 2}}, &Stats::attack, 260},
      {"a scale of zero or less is ignored", {{ScaleMaxHp, 0}, {ScaleMaxHp, -1}}, &Stats::maxHp, 1000},
      {"but defence can be scaled away", {{ScaleDef, 0}}, &Stats::def, 0},
      {"haste multiplies attack speed", {{Haste, 50}, {AttackSpeed, 0.2f}}, &Stats::attackPerSecond, 1.8f},
      {"attack speed is capped", {{Haste, 2000}}, &Stats::attackPerSecond, 15},
      {"movement never stops", {{Haste, -100}}, &Stats::moveSpeed, 0.1f},
      {"range is at least melee", {{AttackRange, -9}}, &Stats::attackRange, 1},
      {"damage reduction is capped", {{ReduceDamageTaken, 1.2f}}, &Stats::damageTakenReduction, 0.8f},
      {"dodge is a chance", {{BasicAttackDodgeRate, 3}}, &Stats::basicAttackDodgeRate, 1},
      {"unknown types are ignored", {{StatModifierType{999}, 5}, {StatModifierType{-7}, 5}}, &Stats::attack, 100},
  };
  for (const auto& test : kCases) {
    EXPECT_FLOAT_EQ(StatUtils::ApplyModifiers(base, test.modifiers).*test.stat, test.expected) << test.name;
  }
}

// Stats that are not named keep their default values, so a changed default can move this number as
// well as a changed weight.
TEST(StatUtilsTest, PowerWeighsTheMeanHitHpAndDefence) {
  EXPECT_FLOAT_EQ((Stats{.attack = 100, .critDamage = 0.5f, .maxHp = 1000, .def = 50}.GetCombatPower()), 837);
}

TEST(StatUtilsTest, ShowsValuesByKind) {
  // The half is not rounded up. Flat stats lose their fraction, while a rate is multiplied by 100
  // and keeps one decimal.
  EXPECT_EQ(StatUtils::GetStatValue({Attack, 1202.5f}), "1,202");
  EXPECT_EQ(StatUtils::GetStatValue({Haste, 15}), "15");
  EXPECT_EQ(StatUtils::GetStatValue({CritRate, 0.125f}), "12.5%");
}

}  // namespace

}  // namespace qm
