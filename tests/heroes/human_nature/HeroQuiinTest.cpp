/*
 * Covers a song that frees and heals allies, a separate heal and a wave set off by every third
 * cast. Heals are collected by a signal handler as they arrive, while damage is followed through
 * hit counters. Units first seek a target once the battle has begun, and the automatic casts come
 * after that. Timing matters throughout, since controls and casts are placed at exact points of
 * the song.
 */
#include <deque>

#include "battle/core/SkillKit.h"
#include "foundation/enums/HeroID.h"
#include "heroes/human_nature/HeroQuiin.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

/// Her song lasts 2 s, in verses of half a second.
constexpr float kSongSeconds = 2;

class HeroQuiinTest : public BattleTest {
 protected:
  HeroQuiin& AddQuiin(int level, Vec2 at = {-3, 0}) {
    const std::vector<StatModifier> noCrits{{StatModifierType::CritRate, -1}};
    return AddHero<HeroQuiin>(HeroID::Quiin, {.level = level, .at = at, .isIdle = true, .modifiers = noCrits});
  }

  /// The heals that the unit receives from now on.
  const std::vector<float>& Heals(BaseUnit& unit) {
    std::vector<float>& heals = records.emplace_back();
    unit.onGetHeal.Connect(&unit, [&heals](BaseUnit*, float amount, bool) { heals.push_back(amount); });
    return heals;
  }

  // A deque does not move its elements when one is added at the end, so the references held by
  // handlers and callers stay valid.
  std::deque<std::vector<float>> records;
};

TEST_F(HeroQuiinTest, TheSongFreesAnAllyOfEveryControlAndLeavesAnAllyInMidCastAlone) {
  HeroQuiin& quiin = AddQuiin(1);
  BaseHero& held = AddHero(HeroID::Kardel, {.at = Vec2(-2, 1), .isIdle = true});
  BaseHero& caster = AddHero(HeroID::Dante, {.level = 101, .at = Vec2(-1, 0), .isIdle = true});
  BaseEnemy& dummy = AddDummy({0, 0});
  const int& hitsOnDummy = CountHits(dummy);
  Begin();
  held.FindNextTarget();
  quiin.FindNextTarget();
  ASSERT_TRUE(CastAuto(quiin, 0));
  EXPECT_TRUE(quiin.isImmuneCC());
  // The controls land 0.3 s before the song ends and would last 5 s. If they are gone when it
  // ends, the song removed them and they did not run out.
  RunFor(kSongSeconds - 0.3f);
  for (const CrowdControlType type : {CrowdControlType::Stun, CrowdControlType::KnockBack, CrowdControlType::Taunted}) {
    held.crowdController->TakeCC(
        CrowdControlData{.attacker = &dummy, .type = type, .duration = 5, .value = 0.1f, .isUnableToResist = true});
  }
  caster.FindNextTarget();
  // This cast also starts before the song ends, so it is in progress when the allies are freed and
  // must survive that.
  ASSERT_TRUE(CastAuto(caster, 1));
  ASSERT_TRUE(RunUntil([&] { return !quiin.isImmuneCC(); }, 1));
  for (const CrowdControlType type : EnumValues<CrowdControlType>()) EXPECT_FALSE(held.crowdController->Has(type));
  EXPECT_EQ(caster.state, BattleState::Skill);
  EXPECT_TRUE(RunUntil([&] { return hitsOnDummy == 3; }, 2)) << "The swings and the smash all land.";
}

TEST_F(HeroQuiinTest, TheSongsHealIsCappedByHerAttack) {
  HeroQuiin& quiin = AddQuiin(1);
  // The huge maximum hp with only a tenth of it left makes any heal based on hp far exceed the
  // cap.
  BaseHero& ally =
      AddHero(HeroID::Kardel,
              {.at = Vec2(-2, 0), .isIdle = true, .modifiers = {{StatModifierType::ScaleMaxHp, 1000}}, .hp = 0.1f});
  AddDummy({0, 0});
  const auto& heals = Heals(ally);
  Begin();
  quiin.FindNextTarget();
  ASSERT_TRUE(CastAuto(quiin, 0));
  ASSERT_TRUE(RunUntil([&] { return !heals.empty(); }, 3));
  // The recorded amount already includes both healing bonuses. With 0.1 and 0.2 they multiply it
  // by 1.3, which is divided out before the comparison.
  const float boost = 1 + ally.stats.healReceive + quiin.stats.healEffect;
  EXPECT_FLOAT_EQ(heals.front() / boost, 2.5f * quiin.stats.attack);
}

TEST_F(HeroQuiinTest, AloneSheIsHealedAndQuickenedTwiceFromTheThirdLevel) {
  // Hero level 101 has the healing at its third level.
  HeroQuiin& quiin = AddQuiin(101);
  AddDummy({0, 0});
  const auto& heals = Heals(quiin);
  Begin();
  quiin.TakeDamage({.damage = quiin.GetMaxHp() * 0.5f}, false, false);
  quiin.FindNextTarget();
  ASSERT_TRUE(CastAuto(quiin, 1));
  ASSERT_TRUE(RunUntil([&] { return Count(heals) == 2; }, 2));
  EXPECT_EQ(heals[0], heals[1]);
}

TEST_F(HeroQuiinTest, EveryThirdSkillSetsOffAWaveWhoseFirstPulseFindsItsAreaStillEmpty) {
  // The wave of the first level pulses 6 times in its 3 s; the first finds nobody yet.
  for (const auto [level, pulses] : {std::pair(60, 0), {61, 5}}) {
    OpenField();
    HeroQuiin& quiin = AddQuiin(level, {-1, 0});
    const int& hits = CountHits(AddDummy({0, 0}));
    Begin();
    quiin.TakeDamage({.damage = 1}, false, false);  // Her healing waits for someone hurt.
    quiin.FindNextTarget();
    // Two casts must not set off the wave at either level, hence no hits before the third.
    for (const int index : {2, 1}) {
      ASSERT_TRUE(CastAuto(quiin, index));
      RunFor(1.2f);
    }
    EXPECT_EQ(hits, 0);
    CastAuto(quiin, 2);  // The cast that sets off the wave starts the count again, so it does not add to it.
    EXPECT_EQ(quiin.state, BattleState::Skill);
    RunFor(4);
    EXPECT_EQ(hits, pulses);
  }
}

}  // namespace
}  // namespace qm
