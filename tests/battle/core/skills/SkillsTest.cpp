/*
 * Checks skills from their numbers up to their use: levels, descriptions, cooldowns, energy,
 * automatic and manual casts, and the areas that find units and damage them. Most tests open a
 * duel and set the hero's stats or energy directly, so that each expected value follows from a few
 * known inputs. HesitantHero stands in where a test has to see which questions the automatic
 * choice asks. Areas learn who is near only as time passes, so a short run comes between
 * activating one and reading its lists.
 */
#include "battle/core/DuelTest.h"
#include "battle/core/skills/SkillUtils.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HeroID.h"

namespace qm {
namespace {

using SkillsTest = DuelTest;

/// Refuses its second skill, and counts how often it is asked whether the moment has come.
class HesitantHero final : public BaseHeroMelee {
 public:
  int momentsAsked = 0;

 protected:
  bool CanUseSkill_1() override { return false; }
  // Says yes and leaves the refusal to CanUseSkill_1. If the refusal were looked at first and
  // ended the check, the count would stay at 0.
  bool IsTimeAutoSkill_1() override {
    ++momentsAsked;
    return true;
  }
};
// Makes the class available by name to the component attribute of the test's template.
REGISTER(HesitantHero)

TEST(SkillLevels, GrowWithTheHerosLevel) {
  // Rows sit on both sides of a step where there is one: for SSR, skill 1 is at 3 until hero level
  // 180 and at 4 from 181. A result of 0 also covers slots that a tier does not raise even at 240.
  const struct {
    Tier tier;
    int skill, heroLevel, level;
  } cases[] = {{Tier::SSR, 1, 180, 3}, {Tier::SSR, 1, 181, 4}, {Tier::SSR, 3, 60, 0},
               {Tier::SSR, 3, 61, 1},  {Tier::SR, 1, 150, 4},  {Tier::SR, 3, 240, 0},
               {Tier::R, 1, 240, 1},   {Tier::R, 2, 240, 0},   {Tier::R, 0, 0, 0}};
  for (const auto& row : cases) {
    EXPECT_EQ(SkillUtils::GetSkillLevel(row.tier, row.skill, row.heroLevel), row.level)
        << row.skill << " at " << row.heroLevel;
  }
}

TEST_F(SkillsTest, ADescriptionTakesTheArgumentsOfItsLevel) {
  OpenDuel();
  const BaseSkillData& cyclone = *hero->skillControllers[0]->skillData;
  EXPECT_NE(cyclone.GetDescription(2).find("for 1 s"), std::string::npos);
  EXPECT_NE(cyclone.GetDescription(3).find("20%"), std::string::npos);
  EXPECT_EQ(cyclone.GetDescription(4), "");
}

TEST_F(SkillsTest, HasteShortensACooldownDownToASecond) {
  OpenDuel();
  hero->stats.haste = 25;
  hero->stats.skillCooldownReduction = 0.2f;
  BaseSkillData skill;
  skill.cooldown = 10;
  // 10 s less a fifth is 8, and 25 haste divides that by 1.25: 6.4.
  EXPECT_FLOAT_EQ(skill.GetCooldown(hero, 1), 6.4f);
  skill.cooldown = 1.2f;
  // The same stats would bring 1.2 s down to 0.768, below the floor of 1.
  EXPECT_EQ(skill.GetCooldown(hero, 1), 1);
}

TEST_F(SkillsTest, EnergyComesFromBlowsCastsAndHitsThatHurt) {
  OpenDuel();
  // Starts each action from zero energy, so the value left at the end is the gain of that action
  // alone.
  const auto gained = [&](const std::function<void()>& action) {
    hero->energy = 0;
    action();
    return hero->energy;
  };
  hero->stats.gainEnergyByAttack = 0.25f;
  hero->SetTarget(foe);
  EXPECT_EQ(gained([&] { hero->OnAnimationEventExecute("attack"); }), 112);
  EXPECT_EQ(gained([&] { hero->TakeAttack(foe->SkillHit(1)); }), 60);
  // One of eight parts earns its share and not the full 60: 60 / 8 is 7.5, which counts as 8.
  EXPECT_EQ(gained([&] { hero->TakeAttack(foe->SkillHit(1).Split(8)); }), 8);
  // The shield takes in the whole of the next hit, and a hit that costs no HP earns nothing.
  hero->shieldController->TakeShield({hero, ShieldId::Rudy, ShieldType::Absorb, 1, 500, 9});
  EXPECT_EQ(gained([&] { hero->TakeAttack(foe->SkillHit(1)); }), 0);
  EXPECT_EQ(gained([&] { CastAuto(*hero, 1); }), 50);
  // Here the blow to the foe brings its attacker no energy, whereas in Tower mode, tested below, a
  // fatal one brings 200.
  EXPECT_EQ(gained([&] { Hurt(*foe, kHp); }), 0);
}

TEST_F(SkillsTest, OnlyBetweenTeamsDoesTheUltimateNeedEnergy) {
  OpenDuel();
  // Nothing has given the hero energy, and the ultimate goes off all the same.
  EXPECT_TRUE(CastAuto(*hero, 0));

  OpenDuel(GameMode::Tower);
  // One short of what the ultimate needs.
  hero->AdjustEnergy(999);
  EXPECT_FALSE(hero->CanUseSkill(0));
  EXPECT_EQ(hero->useSkillErrorType, SkillUseErrorType::NotEnoughEnergy);
  hero->AdjustEnergy(300);
  // Energy is sufficient from here on, so the refusal can only come from the silence and the
  // reported reason must change.
  hero->crowdController->TakeCC({.type = CrowdControlType::SilentUltimate, .duration = 1, .isUnableToResist = true});
  EXPECT_FALSE(hero->CanUseSkill(0));
  EXPECT_EQ(hero->useSkillErrorType, SkillUseErrorType::BeingCC);
  RunFor(1.3f);
  EXPECT_TRUE(CastAuto(*hero, 0));
  // The cast spends all of it, including what was above the need.
  EXPECT_EQ(hero->energy, 0);
  EXPECT_EQ(hero->skillControllers[0]->cooldown, 3);
  Hurt(*foe, 1e9f);
  EXPECT_EQ(hero->energy, 200);
}

TEST_F(SkillsTest, AHeroOpensWithItsUltimateAndFindsTimeForTheRestBetweenSwings) {
  BaseHero& kenji = AddHero(HeroID::Kenji, {.level = 21, .at = Vec2(0, 0), .autoCasts = true});
  AddIdleFoe({1, 0});
  // skillUses counts ultimates too: both counters at 1 mean that the first skill used was the
  // ultimate.
  ASSERT_TRUE(RunUntil([&] { return kenji.skillUses == 1; }));
  EXPECT_EQ(kenji.ultimateUses, 1);
  EXPECT_TRUE(RunUntil([&] { return kenji.skillUses == 6; }, 17));
}

TEST_F(SkillsTest, TheAutomaticChoiceAsksTheMomentEvenOfASkillThatTheHeroRefuses) {
  const Prefab hesitant = Prefab::Define(
      "Tests/hesitant-hero", R"(<use template="Prefabs/Units/hero-melee" figure="hero-11" component="HesitantHero"/>)");
  // The cast to a reference throws if the template did not yield a HesitantHero, so a wrong
  // component cannot go unnoticed.
  auto& hero = dynamic_cast<HesitantHero&>(
      AddHero(HeroID::Kenji, {.at = Vec2(0, 0), .isIdle = true, .autoCasts = true, .prefab = hesitant}));
  Begin();
  // A skill still cooling down would also be reported as not ready, and the false below would
  // prove nothing.
  ASSERT_TRUE(hero.skillControllers.at(1)->IsCooldownDone());
  // Begin may already have led to questions, so counting starts afresh.
  hero.momentsAsked = 0;
  EXPECT_FALSE(hero.skillControllers[1]->IsReadyAutoUse());
  EXPECT_EQ(hero.momentsAsked, 1);
}

TEST_F(SkillsTest, ATapOnAnAimedSkillWaitsForAGoodMomentAndAClickBorrowsItsAim) {
  OpenDuel();
  // Far below the hero, where the tap finds no good moment.
  foe->SetPosition(At({0, -9}));
  EXPECT_FALSE(CastByTap(*hero, 1));
  // Lucius's multislash has no rule of its own for a click: it turns to his target as if he cast it himself.
  BaseHero& lucius = AddHero(HeroID::Lucius, {.at = Vec2(-1, 0), .isIdle = true});
  foe->SetPosition(At({-0.2f, 0.6f}));
  ASSERT_TRUE(CastByClick(lucius, 1));
  // Seen from Lucius the foe lies at (0.8, 0.6). Aiming straight ahead would score just 0.8, so
  // only a real turn towards the foe passes.
  EXPECT_GT(Dot(Normalized(lucius.skillDirection), Normalized(foe->Position() - lucius.Position())), 0.8f);
}

TEST_F(SkillsTest, AHitBoxKnowsWhoStandsInItAndReturnsToItsPlace) {
  OpenDuel();
  BaseEnemy& second = AddIdleFoe({0.5f, 0.5f});
  AddIdleFoe({4, 0});
  // The template rests 1 above its owner, which is the place it has to return to at the end.
  auto& area =
      Prefab::Define("Tests/area", R"(<node component="HitBoxDamage" position="0 1"><collider radius="1.5"/></node>)")
          .Instantiate<HitBoxDamage>(hero);
  area.Initialize(hero);
  int found = 0;
  area.Active(hero->Position(), {hero, [&] { found = Count(area.nearbyEnemies); }});
  // Directly after activation the area has not yet gathered anyone, so nobody is hit.
  EXPECT_EQ(area.ApplyDamage(hero->SkillHit(1)), 0);
  RunFor(0.1f);
  // The foe and the second enemy; the third, at 4, is outside the radius of 1.5.
  EXPECT_EQ(found, 2);
  EXPECT_EQ(area.nearbyAllies, UnitList{hero});

  area.ApplyDamage(hero->SkillHit(0).WithExtraDamage(1e9f));
  EXPECT_TRUE(foe->isDead() && second.isDead());
  // The dead leave the list on a later step, not during the blow that kills them.
  RunFor(0.1f);
  EXPECT_TRUE(area.nearbyEnemies.empty());
  area.Deactive();
  EXPECT_EQ(area.Position(), hero->Position() + Vec2(0, 1));
}

TEST_F(SkillsTest, AnAuraAreaReportsEachComingAndGoingOnce) {
  OpenDuel();
  auto& area = Prefab::Define("Tests/aura", R"(<node component="HitBoxAura"><collider radius="1"/></node>)")
                   .Instantiate<HitBoxAura>(hero);
  // Rises on entry and falls on exit, so a repeated report would show as 2 or as a negative
  // number.
  int inside = 0;
  area.InitAuraDebuff(hero, 2, {hero, [&](BaseUnit&) { ++inside; }}, {hero, [&](BaseUnit&) { --inside; }});
  // The template's radius is 1, but the area was set up with 2: a foe at 2 is inside, one at 3 is
  // not.
  for (const auto [x, expected] : {std::pair(1.f, 1), {3.f, 0}, {2.f, 1}}) {
    foe->SetPosition(At({x, 0}));
    RunFor(0.1f);
    EXPECT_EQ(inside, expected) << x;
  }
  // The foe is still inside here, so switching the area off must itself report the exit. Otherwise
  // whatever the entry applied would stay on the unit.
  area.Deactive();
  RunFor(0.1f);
  EXPECT_EQ(inside, 0);
}

}  // namespace
}  // namespace qm
