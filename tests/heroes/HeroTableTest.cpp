#include <bit>
#include <map>
#include <string>

#include "battle/core/SkillKit.h"
#include "data/GameData.h"
#include "data/StaticGameData.h"
#include "data/units/HeroData.h"
#include "data/units/StaticUnitData.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

// What holds for every row of the hero table. A new hero joins these tests by having a row.
namespace qm {
namespace {

/// The hero levels at which each skill is first learnt, and the one at which all are at their top.
constexpr std::array kLearntAt{1, 1, 21, 61};
constexpr int kTopLevel = 240;
/// Some skills want their enemy near, others far, and some beyond a ranged hero's reach.
constexpr std::array kDistances{1.f, 2.8f, 5.5f};
/// Most want a hurt hero, and a few one who has hp to spend.
constexpr std::array kHeroHps{0.3f, 1.f};
constexpr float kLongestCast = 12;
/// A player who casts a skill herself lets the hero fight a little first.
constexpr int kBlowsBeforeTap = 3;

enum class Cast { Auto, Tap, Drag };

const StaticHeroData& Heroes() { return StaticTable<StaticUnitData>().heroes; }

class HeroTableTest : public BattleTest {
 protected:
  void ForEachActiveSkill(const std::function<void(HeroID, int)>& check) {
    for (const HeroData& row : Heroes()) {
      for (int index = 0; index < Count(row.skills); ++index) {
        SCOPED_TRACE(Format("{0}, skill {1}", row.heroName, index));
        if (!row.skills[index]->isPassive) check(row.id, index);
      }
    }
  }

  /// Sets a hero and a hurt friend before an enemy, and casts. False if the hero will not at any distance.
  bool BeginCast(HeroID id, int index, int level, Cast how) {
    if (BeginCastInAnySetting(id, index, level, how, 0)) return true;
    // A skill that the hero never casts by itself is the player's. She taps it once the hero has struck a few
    // blows, which lay what such a skill may spend, such as marks.
    return how == Cast::Auto && BeginCastInAnySetting(id, index, level, Cast::Tap, kBlowsBeforeTap);
  }

  bool BeginCastInAnySetting(HeroID id, int index, int level, Cast how, int blows) {
    return std::ranges::any_of(kHeroHps, [&](float hp) {
      return std::ranges::any_of(
          kDistances, [&](float distance) { return BeginCastAt(id, index, level, how, hp, distance, blows); });
    });
  }

  bool BeginCastAt(HeroID id, int index, int level, Cast how, float hp, float distance, int blows) {
    OpenField();
    hero = &AddHero(id, {.level = level, .at = Vec2(-1, 0), .isIdle = true, .hp = hp});
    ally = &AddHero(HeroID::Guardman, {.at = Vec2(-1.6f, 0.3f), .isIdle = true, .hp = 0.2f});
    enemy = &AddDummy({-1 + distance, 0});
    Begin();
    hero->TakeAttack(enemy->GetBasicAttackData(0.01f));  // Some skills spend what being hit has built up.
    hero->FindNextTarget();
    ally->FindNextTarget();  // Some heroes come to the aid only of an ally who is in a fight.
    if (blows > 0 && !StrikeBlows(blows)) return false;
    if (TryCast(index, how, distance)) return true;
    // It may build on what the skill before it leaves on the field.
    if (index == 0 || !TryCast(index - 1, Cast::Drag, distance)) return false;
    RunFor(2);
    hero->FindNextTarget();
    return TryCast(index, how, distance);
  }

  /// Lets the idle hero land so many basic attacks on the enemy.
  bool StrikeBlows(int blows) {
    int landed = 0;
    const auto listener = enemy->onTakeDamage.Connect(
        enemy, [&landed](int, BaseUnit*, AttackType type, float) { landed += type == AttackType::BasicAttack; });
    const bool isStruck = RunUntil([&] {
      hero->UpdateBehavior();
      return landed >= blows;
    });
    enemy->onTakeDamage.Disconnect(listener);
    hero->FindNextTarget();
    return isStruck;
  }

  bool TryCast(int index, Cast how, float distance) {
    before = TakeSnapshot();
    const float range = std::max(hero->heroData->skills[index]->GetRange(hero->SkillLevel(index)), distance);
    if (how == Cast::Drag) return CastByDrag(*hero, index, {std::sqrt(distance / range), 0});
    return how == Cast::Tap ? CastByTap(*hero, index) : CastAuto(*hero, index);
  }

  void ExpectEachSkillWorks(Cast how) {
    ForEachActiveSkill([&](HeroID id, int index) {
      for (const int level : {kLearntAt[index], kTopLevel}) {
        SCOPED_TRACE(Format("level {0}", level));
        ASSERT_TRUE(BeginCast(id, index, level, how));
        const bool isChanged = RunUntil([&] { return TakeSnapshot() != before; }, kLongestCast);
        EXPECT_TRUE(isChanged || StrikesWithSkill()) << "It has no effect.";
        EXPECT_TRUE(RunUntil([&] { return IsFree(); }, kLongestCast)) << "It never ends.";
      }
    });
  }

  /// A skill that only readies a blow, the hero's own or a friend's, shows when the idle pair are let strike.
  bool StrikesWithSkill() {
    int skillHits = 0;
    const auto listener = enemy->onTakeDamage.Connect(
        enemy, [&skillHits](int, BaseUnit*, AttackType type, float) { skillHits += type == AttackType::Skill; });
    const float allyHeal = ally->totalHeal;
    const bool isStruck = RunUntil([&] {
      hero->UpdateBehavior();
      ally->UpdateBehavior();
      return skillHits > 0 || ally->totalHeal > allyHeal;
    });
    enemy->onTakeDamage.Disconnect(listener);
    return isStruck;
  }

  bool IsFree() const {
    const bool isResting = hero->state == BattleState::None || hero->state == BattleState::Idle;
    return isResting && hero->isTargetable() && hero->isEnableSkill();
  }

  Ref<BaseHero> hero;

 private:
  /// All that a skill could change, as numbers, the hero's next blow and guard among them.
  std::vector<float> TakeSnapshot() const {
    const AttackData blow = hero->GetBasicAttackData();
    const bool isGuarded = hero->IsBlockingDamage({.attacker = enemy, .damage = 1});
    std::vector<float> numbers{static_cast<float>(hero->GetAllies().size()), blow.damageMultiply, blow.extraDamage,
                               blow.resistancePierce, static_cast<float>(isGuarded)};
    for (const BaseUnit* unit : {static_cast<BaseUnit*>(hero.Get()), ally.Get(), enemy.Get()}) {
      numbers.insert(numbers.end(), {unit->totalDamageTaken, unit->totalHeal, unit->Position().x,
                                     unit->shieldController->GetRemainingValue(ShieldType::Absorb),
                                     unit->shieldController->GetRemainingValue(ShieldType::Block),
                                     static_cast<float>(unit != hero.Get() && unit->isEnableAttack())});
      const auto stats = std::bit_cast<std::array<float, sizeof(Stats) / sizeof(float)>>(unit->stats);
      numbers.insert(numbers.end(), stats.begin(), stats.end());
    }
    return numbers;
  }

  Ref<BaseUnit> ally, enemy;
  std::vector<float> before;
};

TEST_F(HeroTableTest, EachSkillWorksWhenCastAutomatically) { ExpectEachSkillWorks(Cast::Auto); }
TEST_F(HeroTableTest, EachSkillWorksWhenTapped) { ExpectEachSkillWorks(Cast::Tap); }
TEST_F(HeroTableTest, EachSkillWorksWhenDragged) { ExpectEachSkillWorks(Cast::Drag); }

TEST_F(HeroTableTest, AStunInMidCastLeavesNothingStuck) {
  ForEachActiveSkill([&](HeroID id, int index) {
    ASSERT_TRUE(BeginCast(id, index, kTopLevel, Cast::Drag));
    RunFor(0.15f);
    hero->crowdController->TakeCC(CrowdControlData{.attacker = hero, .duration = 0.5f, .isUnableToResist = true});
    EXPECT_TRUE(RunUntil([&] { return IsFree() && !hero->isImmuneCC(); }, 2 * kLongestCast));
  });
}

TEST_F(HeroTableTest, ADeathInMidCastTakesTheHeroOffTheField) {
  ForEachActiveSkill([&](HeroID id, int index) {
    ASSERT_TRUE(BeginCast(id, index, kTopLevel, Cast::Drag));
    RunFor(0.15f);
    hero->Die();
    EXPECT_TRUE(RunUntil([&] { return !hero->IsActive(); }, kLongestCast));
  });
}

TEST_F(HeroTableTest, EachLevelOfEachSkillHasAValueAndAText) {
  const std::map<Tier, std::vector<int>> levelsByTier{
      {Tier::R, {1, 1}}, {Tier::SR, {3, 4, 2}}, {Tier::SSR, {3, 4, 3, 3}}};
  for (const HeroData& row : Heroes()) {
    std::vector<int> levels;
    for (const auto& skill : row.skills) {
      levels.push_back(Count(skill->values));
      for (int level = 1; level <= levels.back(); ++level) {
        const std::string text = skill->GetDescription(level);
        EXPECT_TRUE(!text.empty() && text.find('{') == text.npos) << skill->skillName << " " << level << ": " << text;
      }
    }
    EXPECT_EQ(levels, levelsByTier.at(row.tier())) << row.heroName;
  }
}

TEST_F(HeroTableTest, NoTwoSkillsShareAnIcon) {
  std::map<std::string, std::string> skillByIcon;
  for (const HeroData& row : Heroes()) {
    for (int index = 0; index < Count(row.skills); ++index) {
      // The same drawing in another colour still reads as the same skill.
      const std::string& name = row.skills[index]->icon.Name();
      const std::string drawing = name.substr(0, name.find('/'));
      const std::string skill = Format("{0}, skill {1}", row.heroName, index);
      const auto [first, isNew] = skillByIcon.emplace(drawing, skill);
      EXPECT_TRUE(isNew) << skill << " shares " << drawing << " with " << first->second;
    }
  }
}

}  // namespace
}  // namespace qm
