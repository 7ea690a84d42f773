/*
 * Fights maze battles with chosen relics and measures what they do to both teams: stat modifiers,
 * heals, energy, crowd control, damage and a rescue from death. Open stores the relics in the
 * saved maze data, sets three idle heroes against three idle rivals and begins the battle; calling
 * it again starts another battle with other relics. Most expected numbers are computed from the
 * relic table through Value, so they follow a change of balance, while heals also pass through
 * Healed.
 */
#include "battle/relics/RelicController.h"

#include "battle/core/effects/BuffController.h"
#include "battle/core/effects/CrowdControlController.h"
#include "battle/core/effects/DamageOverTimeController.h"
#include "battle/core/effects/ShieldController.h"
#include "data/GameData.h"
#include "data/maze_conquest/maze/UserModeMazeData.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {
namespace {

using enum RelicID;
using Stat = StatModifierType;

class RelicTest : public BattleTest {
 protected:
  static const RelicData& Kind(RelicID id) { return *StaticTable<StaticRelicData>().GetData(id); }
  // Uses the highest level, the same one Open hands out, so that expectations match the relics in
  // play.
  static float Value(RelicID id) { return Kind(id).GetValue(Kind(id).GetMaxLevel()); }

  /// A maze battle of three idle heroes a side, the last in the back line, with these relics at their best.
  void Open(const std::vector<RelicID>& relics, float hp = 1) {
    // Replaces any relics held before, so a second Open does not add to the first. They are stored
    // before the field opens and must be in place when the battle begins.
    RelicBattleData& held = SavePart<UserModeMazeData>().relics.emplace();
    for (const RelicID id : relics) held.AddRelic({id, Kind(id).GetMaxLevel()});
    OpenField({.mode = GameMode::Maze});
    // The pointers still refer to units of the previous battle and have to go before new ones are
    // added; index 0 must be the new front hero.
    heroes.clear();
    rivals.clear();
    for (int slot = 0; slot < 3; ++slot) {
      heroes.push_back(&AddHero(HeroID::Kenji, {.isIdle = true, .hp = hp}));
      rivals.push_back(&AddRival(HeroID::Kenji, {.isIdle = true}));
    }
    Begin();
  }

  // Adds up all modifiers of the type, so relics that feed the same stat are summed, and a stat
  // nobody grants gives 0.
  float Granted(const BaseUnit& unit, Stat stat) {
    return SumOf(Mode().relic().GetModifiers(unit),
                 [stat](const StatModifier& one) { return one.type == stat ? one.value : 0; });
  }

  /// The share of its hp that a hero gains from a heal of that share, which battles of two teams weaken.
  float Healed(float share) const { return share * (1 + heroes[0]->stats.healReceive); }

  std::vector<BaseHero*> heroes, rivals;
};

TEST_F(RelicTest, EveryKindDescribesEachOfItsLevels) {
  for (const auto& kind : StaticTable<StaticRelicData>().inventory) {
    for (int level = kind->GetMinLevel(); level <= kind->GetMaxLevel(); ++level) {
      const std::string text = kind->GetDescription(level);
      // A brace left in the text would be a placeholder that was not filled in. Levels outside the
      // range, such as 0 and 9, give an empty text.
      EXPECT_TRUE(!text.empty() && text.find('{') == std::string::npos) << kind->Name << ": " << text;
    }
    EXPECT_EQ(kind->GetDescription(0), "");
    EXPECT_EQ(kind->GetDescription(9), "");
  }
}

TEST_F(RelicTest, StatRelicsFavourWhomTheySayAndNeverTeamB) {
  // Multiples of the relic's value for a Kenji, a Human of agility, in the front and in the back line.
  const struct {
    RelicID relic;
    Stat stat;
    float front, back;
  } kCases[] = {{SpellBook, Stat::AttackPercent, 0, 0},         {SwiftDagger, Stat::AttackPercent, 1, 1},
                {SteelArmor, Stat::DefencePercent, 0, 0},       {SilverBolts, Stat::FactionalDamageBonus, 1, 1},
                {ShieldOfValor, Stat::DefencePercent, 2, 2},    {SwordOfValor, Stat::AttackPercent, 2, 2},
                {HelmetOfValor, Stat::ReduceDamageTaken, 1, 1}, {GlovesOfValor, Stat::CritRate, 1, 1},
                {SpearOfValor, Stat::CritDamage, 1, 1},         {FlagOfValor, Stat::ControlPierce, 1, 1},
                {SuddenAttack, Stat::AttackPercent, 0, 1},      {Vanguard, Stat::DefencePercent, 1, 0},
                {FieldSupport, Stat::ReduceDamageTaken, 0, 1},  {Bloodthirst, Stat::LeechAll, 1, 1},
                {Berserker, Stat::AttackPercent, 0, 0},         {WrathOfNature, Stat::CritRate, 0, 0},
                {Assemble, Stat::DefencePercent, 1, 1},         {Frenzy, Stat::AttackPercent, 1, 1},
                {United, Stat::DefencePercent, 3, 3},           {PowerOfTheWild, Stat::LeechAttack, 0, 0},
                {BlessingOfNature, Stat::AttackPercent, 0, 0},  {Courage, Stat::AttackPercent, 1, 1},
                {Retribution, Stat::AttackPercent, 0, 0},       {TheDeath, Stat::InstantKillEnemy, 1, 1}};
  // Set once for all the cases, since Open itself rewrites the relics but not this count.
  SavePart<UserModeMazeData>().monsterKills = 2;
  for (const auto& [relic, stat, front, back] : kCases) {
    SCOPED_TRACE(ToString(relic));
    Open({relic});
    EXPECT_FLOAT_EQ(Granted(*heroes[0], stat), front * Value(relic));
    EXPECT_FLOAT_EQ(Granted(*heroes[2], stat), back * Value(relic));
    EXPECT_TRUE(Mode().relic().GetModifiers(*rivals[0]).empty());
  }
}

TEST_F(RelicTest, DeathsAndWoundsChangeWhatIsGranted) {
  // Courage is held but must add nothing in this state: the attack share below comes to exactly
  // twice Retribution's value, one for each fallen ally. FieldSupport lapses for the back hero
  // once both front heroes are dead.
  Open({FieldSupport, Retribution, Courage}, 0.94f);
  // Taken before the deaths, to show that the hero's computed stats are refreshed too and not just
  // the list of modifiers.
  const float attack = heroes[2]->stats.attack;
  heroes[0]->Die();
  heroes[1]->Die();
  EXPECT_EQ(Granted(*heroes[2], Stat::ReduceDamageTaken), 0);
  EXPECT_FLOAT_EQ(Granted(*heroes[2], Stat::AttackPercent), 2 * Value(Retribution));
  EXPECT_GT(heroes[2]->stats.attack, attack);

  // The same relic grants nothing at full hp in the table of cases above; at a quarter it gives
  // its whole value.
  Open({Berserker}, 0.25f);
  EXPECT_EQ(Granted(*heroes[0], Stat::AttackPercent), Value(Berserker));
}

TEST_F(RelicTest, RingsAddUpTierByTier) {
  // One ring alone grants nothing, while three together grant two modifiers even without
  // RingOfPower_1. Comparing the whole vector also fixes their order.
  Open({RingOfPower_3});
  EXPECT_TRUE(Mode().relic().GetModifiers(*heroes[0]).empty());
  Open({RingOfPower_2, RingOfPower_3, RingOfPower_4});
  EXPECT_EQ(Mode().relic().GetModifiers(*heroes[0]),
            (std::vector<StatModifier>{{Stat::ReduceDamageTaken, 0.15f}, {Stat::AttackPercent, 0.25f}}));
  // UltimateRing multiplies what the other rings give: at a value of 0.5, a crit rate of 0.4 would
  // become 0.6.
  Open({RingOfPower_1, RingOfPower_2, RingOfPower_3, RingOfPower_4, UltimateRing});
  EXPECT_FLOAT_EQ(Granted(*heroes[0], Stat::CritRate), 0.4f * (1 + Value(UltimateRing)));
}

TEST_F(RelicTest, TheOpeningRelicsActOnTopOfTheStartingHp) {
  // No time passes before the checks, so these relics must act while the battle begins, after the
  // starting hp of 0.4 is set. The charm takes rivals[1] and spares rivals[2].
  Open({Replenishment, Inspiration, Charm}, 0.4f);
  EXPECT_NEAR(heroes[0]->hpPercent(), 0.4f + Healed(Value(Replenishment)), 1e-4);
  EXPECT_EQ(heroes[0]->energy, Value(Inspiration));
  EXPECT_TRUE(rivals[1]->crowdController->isCharm());
  EXPECT_FALSE(rivals[2]->crowdController->isCharm());

  Open({FreezingField});
  // The freeze holds at 4.5 seconds and is over at 5.5.
  RunFor(4.5f);
  EXPECT_TRUE(rivals[2]->crowdController->isFrozen());
  RunFor(1);
  EXPECT_FALSE(rivals[2]->crowdController->isFrozen());
}

TEST_F(RelicTest, BlessingHealsTheWeakestAndLesserHealEveryone) {
  Open({Blessing, LesserHeal}, 0.4f);
  // Makes this hero the weakest, at 0.2 against 0.4. Just after 15 seconds Blessing has healed
  // that hero alone, and LesserHeal has not acted yet.
  heroes[1]->SetHp(0.2f * heroes[1]->stats.maxHp);
  RunFor(15.1f);
  EXPECT_NEAR(heroes[1]->hpPercent(), 0.2f + Healed(Value(Blessing)), 1e-4);
  EXPECT_NEAR(heroes[0]->hpPercent(), 0.4f, 1e-4);
  // LesserHeal waits for the end of the battle. It restores a share of the missing hp, which at
  // 0.4 is 0.6, hence the factor below.
  Mode().EndGame(true);
  RunFor(0.1f);
  EXPECT_NEAR(heroes[0]->hpPercent(), 0.4f + Healed(0.6f * Value(LesserHeal)), 1e-4);
}

TEST_F(RelicTest, TheTwoStonesDoubleEachOtherAboveHalfHp) {
  Open({Sunstone, Moonstone}, 0.5f);
  // Exactly half hp still counts, and holding both stones doubles each. A Sunstone value of 0.1
  // would give 2 * 0.1 * 1000 = 200 energy; at 0.49 hp it gives none.
  EXPECT_EQ(heroes[0]->energy, TruncateToInt(2 * Value(Sunstone) * 1000));
  EXPECT_NEAR(heroes[0]->hpPercent(), 0.5f + Healed(2 * Value(Moonstone)), 1e-4);
  Open({Sunstone, Moonstone}, 0.49f);
  EXPECT_EQ(heroes[0]->energy, 0);
}

TEST_F(RelicTest, TheEarthquakeStrikesOnceAndTheMeteorEveryTenSeconds) {
  Open({Earthquake, Meteor});
  RunFor(9.9f);
  EXPECT_EQ(rivals[0]->hpPercent(), 1);
  RunFor(0.3f);
  EXPECT_NEAR(rivals[0]->hpPercent(), 1 - Value(Earthquake), 1e-3);
  // At 10.2 seconds only the earthquake has landed; by 21.2 two meteors have followed. With values
  // of 0.2 and 0.1 the rival would stand at 1 - 0.2 - 0.2 = 0.6.
  RunFor(11);
  EXPECT_NEAR(rivals[0]->hpPercent(), 1 - Value(Earthquake) - 2 * Value(Meteor), 1e-3);
  EXPECT_EQ(heroes[0]->hpPercent(), 1);
}

TEST_F(RelicTest, HitsOfTeamAWearDownAndPoison) {
  Open({Firebringer, Icebringer, PoisonousEmbrace});
  // A copy, not a reference, so the later debuffs do not alter it.
  const Stats before = rivals[0]->stats;
  // The hits are tiny so that everybody survives thirty of them. Both sides strike equally often,
  // yet the heroes must stay free of debuffs.
  for (int hit = 0; hit < 30; ++hit) {
    rivals[0]->TakeAttack(heroes[0]->SkillHit(0.001f));
    heroes[0]->TakeAttack(rivals[0]->SkillHit(0.001f));
  }
  EXPECT_LT(rivals[0]->stats.attack, before.attack);
  EXPECT_LT(rivals[0]->stats.def, before.def);
  EXPECT_TRUE(rivals[0]->dotController->Has(DamageOverTimeType::Poison));
  EXPECT_TRUE(heroes[0]->debuffController->remainingDebuffs().empty());
}

TEST_F(RelicTest, AnAngelSavesEachHeroOnce) {
  Open({AngelProtection});
  const TakeDamageData fatal{.attacker = rivals[0], .damage = 1e9f};
  heroes[0]->TakeDamage(fatal);
  EXPECT_NE(heroes[0]->shieldController->GetRemainingValue(ShieldId::RelicAngelProtection), nullptr);
  RunFor(7);
  // The fatal hit leaves 1 hp, and the angel then heals half of the maximum, weakened as other
  // heals are. The rescue is spent by now, so the same damage kills.
  EXPECT_NEAR(heroes[0]->hp, 1 + Healed(0.5f) * heroes[0]->stats.maxHp, 0.1f);
  heroes[0]->TakeDamage(fatal);
  EXPECT_TRUE(heroes[0]->isDead());
}

TEST_F(RelicTest, ManaFlowsBackInFullAfterTheFirstUltimateOnly) {
  Open({ManaFlow});
  heroes[0]->SetPosition(At({-4, 2}));
  // The energy returns in five whole portions, each truncated: a value of 333 would give 5 * 66 =
  // 330. The second pass expects 0, because the first ultimate has used the relic up.
  for (const int expected : {5 * TruncateToInt(Value(ManaFlow) / 5), 0}) {
    heroes[0]->AdjustEnergy(1000);
    heroes[0]->UseSkill(0);
    RunFor(6);
    EXPECT_EQ(heroes[0]->energy, expected);
  }
}

}  // namespace
}  // namespace qm
