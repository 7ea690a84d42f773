/*
 * Covers Nemu's heal, whom it chooses, when she casts it unasked, and the heal on her third basic
 * attacks. Starting hp is given as a share of max hp, which is also how the heal ranks its
 * targets. Healing is read from the running totals, and the added defence by comparing the stat
 * before, during and after.
 */
#include "battle/core/SkillKit.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

using HeroNemuTest = BattleTest;

TEST_F(HeroNemuTest, TheHealGoesToTheLowestShareOfHpAndToughensIt) {
  BaseHero& nemu = AddHero(HeroID::Nemu, {.isIdle = true, .hp = 0.5f});
  // Has the lower share, 0.4 against Nemu's 0.5, so the heal must pass over the caster herself. It
  // is worth four times her attack: 50 attack would heal 200.
  BaseHero& weakest = AddHero(HeroID::Kenji, {.level = 60, .isIdle = true, .hp = 0.4f});
  AddDummy({3, 0});
  const float defence = weakest.stats.def;
  ASSERT_TRUE(CastAuto(nemu, 0));
  RunFor(1);
  EXPECT_FLOAT_EQ(weakest.totalHeal, 4 * nemu.stats.attack);
  EXPECT_GT(weakest.stats.def, defence);
  EXPECT_EQ(nemu.totalHeal, 0);
}

TEST_F(HeroNemuTest, EveryThirdBasicAttackHeals) {
  BaseHero& nemu = AddHero(HeroID::Nemu, {.at = Vec2(0, 0), .hp = 0.1f});
  AddDummy({2, 0});
  int attacks = 0;
  std::vector<int> healingAttacks;
  nemu.onNormalAttack.Connect(&nemu, [&](int) { ++attacks; });
  // Notes how many attacks had been made when a heal arrived. Running on to the seventh shows
  // heals at 3 and 6 and none in between or right after.
  nemu.onGetHeal.Connect(&nemu, [&](BaseUnit*, float, bool) { healingAttacks.push_back(attacks); });
  ASSERT_TRUE(RunUntil([&] { return attacks == 7; }));
  EXPECT_EQ(healingAttacks, (std::vector{3, 6}));
}

TEST_F(HeroNemuTest, SheCastsByHerselfOnlyOnceSomeoneIsBelowNinetyFivePercent) {
  // The limit itself does not count: at 0.95 she still waits, at 0.94 she casts.
  for (const auto [allyHp, casts] : {std::pair(1.f, false), {0.95f, false}, {0.94f, true}}) {
    OpenField();
    BaseHero& nemu = AddHero(HeroID::Nemu, {.isIdle = true});
    AddHero(HeroID::Kenji, {.isIdle = true, .hp = allyHp});
    AddDummy({3, 0});
    EXPECT_EQ(CastAuto(nemu, 0), casts) << allyHp;
  }
}

TEST_F(HeroNemuTest, AHealByHandAtFullHealthGoesToTheFirstOfEqualShares) {
  // Added first, so with both at full hp the tie goes to her.
  BaseHero& nemu = AddHero(HeroID::Nemu, {.isIdle = true});
  BaseHero& later = AddHero(HeroID::Kenji, {.isIdle = true});
  AddDummy({3, 0});
  const float defence = nemu.stats.def;
  ASSERT_TRUE(CastByTap(nemu, 0));
  RunFor(1);
  // Counts although she is at full hp, so the total records the heal given and not the hp gained.
  EXPECT_GT(nemu.totalHeal, 0);
  EXPECT_EQ(later.totalHeal, 0);
  EXPECT_FLOAT_EQ(nemu.stats.def, defence * 1.2f);
  // Six seconds after the cast the added fifth of defence must be gone again.
  RunFor(5);
  EXPECT_FLOAT_EQ(nemu.stats.def, defence);
}

}  // namespace
}  // namespace qm
