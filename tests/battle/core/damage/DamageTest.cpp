/*
 * Pins down how much a hit takes from a unit and what happens around it: mode scaling, leech,
 * kills, damage filters, undying and healing. The tests share the hero and foe that OpenDuel sets
 * up, change a few stats and then strike in one of two ways. TakeAttack starts from an AttackData
 * and works the damage out from the stats of both units, while Hurt passes a ready number to
 * TakeDamage, where defence plays no part. Stat changes have to follow OpenDuel, because it rounds
 * both units off as its last step.
 */
#include "battle/core/DuelTest.h"
#include "foundation/DynamicValue.h"
#include "foundation/EventDispatcher.h"
#include "foundation/enums/GameMode.h"

namespace qm {
namespace {

using DamageTest = DuelTest;

// The table's results agree with damage * damage / (damage + 5 * defence) before other factors
// apply: 100 against 20 gives 10000 / 200 = 50, and 300 gives 90000 / 400 = 225. That is why
// tripling the attack more than triples the result.
struct DamageCase {
  const char* name;
  // Both what TakeAttack must return and what the victim's hp must lose. Points soaked up by a
  // shield are left out: 50 raised by half is 75, and a shield of 10 brings it to 65.
  float damage;
  // Runs once the units are rounded off and the hit is built, and may replace the hit altogether.
  // Stats changed here still count because attack is read when the hit lands: setting it to 0
  // after Pure() gives 0.
  std::function<void(AttackData& hit, BaseUnit& attacker, BaseUnit& victim)> arrange;
};

// clang-format off
const DamageCase kDamageCases[] = {
    {"defence lowers a hit", 50, [](auto&, auto&, auto&) {}},
    {"a multiplier above 1 also helps against defence", 225, [](auto& hit, auto&, auto&) { hit.damageMultiply = 3; }},
    {"a multiplier below 1 only scales", 25, [](auto& hit, auto&, auto&) { hit.damageMultiply = 0.5f; }},
    {"extra damage adds to the attack", 225, [](auto& hit, auto&, auto&) { hit.extraDamage = 200; }},
    {"extra damage alone ignores defence", 30, [](auto& hit, auto&, auto&) { hit = hit.WithMultiply(0).WithExtraDamage(30); }},
    {"pure damage ignores defence", 100, [](auto& hit, auto&, auto&) { hit = hit.Pure(); }},
    {"pure damage of no attack is nothing", 0, [](auto& hit, auto& a, auto&) { hit = hit.Pure(); a.stats.attack = 0; }},
    {"a split divides", 12.5f, [](auto& hit, auto&, auto&) { hit = hit.Split(4); }},
    {"a split of 0 does not", 50, [](auto& hit, auto&, auto&) { hit = hit.Split(0); }},
    {"resistance less both pierces", 40, [](auto& hit, auto& a, auto& v) { v.stats.physicalResistance = 0.5f; a.stats.physicalPierce = 0.2f; hit.resistancePierce = 0.1f; }},
    {"the other resistance does not count", 50, [](auto&, auto&, auto& v) { v.stats.magicalResistance = 0.5f; }},
    {"spare pierce adds damage", 60, [](auto& hit, auto& a, auto&) { hit.damageType = DamageType::Magical; a.stats.magicalPierce = 0.2f; }},
    {"resistance above 1 does not heal", 0, [](auto&, auto&, auto& v) { v.stats.physicalResistance = 1.2f; }},
    {"a crit", 100, [](auto&, auto& a, auto&) { a.stats.critRate = 1; a.stats.critDamage = 0.5f; }},
    {"a crit's ceiling", 137.5f, [](auto& hit, auto& a, auto&) { hit.critType = CritType::AlwaysCrit; a.stats.critDamage = 2; }},
    {"a crit's floor", 62.5f, [](auto& hit, auto&, auto& v) { hit.critType = CritType::AlwaysCrit; v.stats.critDamageResistance = 1; }},
    {"a hit that cannot crit", 50, [](auto& hit, auto& a, auto&) { hit.critType = CritType::NonCrit; a.stats.critRate = 1; }},
    {"the faction advantage", 67.5f, [](auto&, auto& a, auto& v) { a.faction = FactionType::Human; v.faction = FactionType::Beast; a.stats.factionalDamageBonus = 0.1f; }},
    {"no faction disadvantage", 50, [](auto&, auto& a, auto& v) { a.faction = FactionType::Beast; v.faction = FactionType::Human; }},
    {"Dark beats Light", 62.5f, [](auto&, auto& a, auto& v) { a.faction = FactionType::Dark; v.faction = FactionType::Light; }},
    {"and Light beats Dark", 62.5f, [](auto&, auto& a, auto& v) { a.faction = FactionType::Light; v.faction = FactionType::Dark; }},
    {"but neither beats the others", 50, [](auto&, auto& a, auto& v) { a.faction = FactionType::Dark; v.faction = FactionType::Human; }},
    {"extra damage against a kind counts twice", 72, [](auto&, auto& a, auto& v) { a.stats.extraDamageToMagicHeroes = 0.2f; v.damageType = DamageType::Magical; }},
    {"and not against the other kind", 50, [](auto&, auto& a, auto&) { a.stats.extraDamageToMagicHeroes = 0.2f; }},
    {"extra damage against a shield", 65, [](auto&, auto& a, auto& v) { a.stats.extraDamageToShield = 0.5f; v.shieldController->TakeShield({&v, ShieldId::Rudy, ShieldType::Absorb, 1, 10, 9}); }},
    {"amplification and reduction multiply", 45, [](auto&, auto& a, auto& v) { a.stats.damageDealtAmplify = 0.2f; v.stats.damageTakenAmplify = 0.5f; v.stats.damageTakenReduction = 0.5f; }},
    {"a basic attack misses", 0, [](auto& hit, auto& a, auto&) { hit.attackType = AttackType::BasicAttack; a.stats.basicAttackMissRate = 1; }},
    {"a basic attack is dodged", 0, [](auto& hit, auto&, auto& v) { hit.attackType = AttackType::BasicAttack; v.stats.basicAttackDodgeRate = 1; }},
    {"a skill is neither", 50, [](auto&, auto& a, auto& v) { a.stats.basicAttackMissRate = v.stats.basicAttackDodgeRate = 1; }},
};
// clang-format on

TEST_F(DamageTest, FollowsTheFormula) {
  OpenDuel();
  for (const DamageCase& row : kDamageCases) {
    SCOPED_TRACE(row.name);
    // Undoes the stats, hp, faction and damage type of the previous row, but not its shields. The
    // shield row leaves nothing behind because its own hit uses up the 10 points.
    RoundOff(*hero);
    RoundOff(*foe);
    AttackData hit = hero->SkillHit(1);
    row.arrange(hit, *hero, *foe);
    EXPECT_NEAR(foe->TakeAttack(hit), row.damage, 1e-3);
    EXPECT_NEAR(foe->hp, kHp - row.damage, 1e-3);
  }
}

TEST_F(DamageTest, TheModeScalesIt) {
  // Trial applies just the bonus, 50 * 1.1 = 55. Tower also scales by 0.4, so 55 becomes 22, and
  // Arena scales without the bonus, 50 * 0.4 = 20.
  const std::pair<GameMode, float> cases[] = {{GameMode::Trial, 55}, {GameMode::Tower, 22}, {GameMode::Arena, 20}};
  for (const auto [mode, damage] : cases) {
    OpenDuel(mode);
    // Helps the hero's hits and not the foe's, which come to 50 or 20 without it.
    Mode().pveDamageBonus = 0.1f;
    EXPECT_NEAR(foe->TakeAttack(hero->SkillHit(1)), damage, 1e-3) << ToString(mode);
    EXPECT_NEAR(hero->TakeAttack(foe->SkillHit(1)), mode == GameMode::Trial ? 50 : 20, 1e-3) << ToString(mode);
  }
}

TEST_F(DamageTest, OverkillFeedsLeechButNotTheTotals) {
  OpenDuel();
  hero->stats.leechAll = 0.1f;
  hero->stats.leechAttack = 0.5f;
  hero->hp = 500;
  foe->hp = 100;
  // With a multiplier of 0 the extra 150 lands whole, past the defence. Leech takes 0.1 of that
  // 150, so 500 hp becomes 515, and leechAttack adds nothing for a skill hit. The totals stop at
  // the 100 hp the foe had left.
  EXPECT_EQ(foe->TakeAttack(hero->SkillHit(0).WithExtraDamage(150)), 150);
  EXPECT_TRUE(foe->isDead());
  EXPECT_FLOAT_EQ(hero->hp, 515);
  EXPECT_EQ(hero->totalDamageDealt, 100);
  EXPECT_EQ(foe->totalDamageTaken, 100);
}

TEST_F(DamageTest, AnInstantKillTakesAVictimAtItsThreshold) {
  OpenDuel();
  hero->stats.instantKillEnemy = 0.5f;
  // Leaves 501 hp, just above the threshold of 0.5 * 1000. One more point makes it 500, and
  // reaching the threshold is enough.
  Hurt(*foe, 499);
  EXPECT_FALSE(foe->isDead());
  Hurt(*foe, 1);
  EXPECT_EQ(foe->state, BattleState::Die);
}

TEST_F(DamageTest, AUnitKilledFromInsideAHitDiesOnce) {
  OpenDuel();
  int deaths = 0;
  RegisterListener(EventID::UnitDie, hero, [&] { ++deaths; });
  // Strikes a killing blow while the first Hurt is still running, so the outer call goes on with a
  // unit that is already dead and must not announce a second death.
  foe->onTakeDamage.Connect(hero, [&](int, BaseUnit*, AttackType, float) { Hurt(*foe, kHp); });
  Hurt(*foe, 1);
  EXPECT_EQ(deaths, 1);
  EXPECT_TRUE(RunUntil([&] { return !foe->IsActive(); }));
  EXPECT_EQ(GameController::Instance().GetUnitByBattleId(foe->battleId), nullptr);
}

TEST_F(DamageTest, EachFilterSeesTheWholeDamageAndTheLastCounts) {
  OpenDuel();
  foe->onPreTakeDamage.Connect(hero, [](BaseUnit*, AttackType, float damage) { return damage / 2; });
  foe->onPreTakeDamage.Connect(foe, [](BaseUnit*, AttackType, float damage) { return damage - 10; });
  // Both filters are given 100 and return 50 and 90, and the one connected later wins. Chained
  // filters would give 40.
  EXPECT_EQ(Hurt(*foe, 100), 90);
  // Connect's first argument doubles as the key for removal, so this drops the second filter and
  // leaves the halving one.
  foe->onPreTakeDamage.Disconnect(foe);
  EXPECT_EQ(Hurt(*foe, 100), 50);
}

TEST_F(DamageTest, UndyingSavesAsOftenAsGranted) {
  OpenDuel();
  foe->heroSkillEffect.LoadVanniUndying(*hero, 2, 3);
  for (int use = 0; use < 2; ++use) {
    Hurt(*foe, 1e9f);
    // Still within the 3 seconds, so the next blow does nothing. The 0.2 seconds that end the loop
    // body carry the clock past them, and the following round has to spend a new use.
    RunFor(2.9f);
    EXPECT_EQ(Hurt(*foe, 1e9f), 0);
    EXPECT_EQ(foe->hp, 1);
    RunFor(0.2f);
  }
  // Both uses are spent and 1 hp is left, so a small hit kills.
  Hurt(*foe, 5);
  EXPECT_TRUE(foe->isDead());
}

TEST_F(DamageTest, UndyingFailsAgainstTheUnblockableAndForItsGiver) {
  OpenDuel();
  foe->heroSkillEffect.LoadVanniUndying(*hero, 1, 3);
  hero->heroSkillEffect.LoadVanniUndying(*hero, 1, 3);
  foe->TakeAttack(hero->SkillHit(100).Unblockable());
  Hurt(*hero, kHp);
  EXPECT_TRUE(foe->isDead());
  EXPECT_TRUE(hero->isDead());
}

TEST_F(DamageTest, HeroesSurviveTheFirstStagesAndTheLobby) {
  OpenDuel(GameMode::Lobby);
  // The full damage is reported although the hp stays untouched.
  EXPECT_EQ(Hurt(*hero, 2 * kHp), 2 * kHp);
  EXPECT_EQ(hero->hp, kHp);

  OpenDuel(GameMode::Campaign);
  // Looked up when the blow lands, so changing it between blows switches the rule within one duel.
  // At 104 a killing blow leaves 1% of max hp, here 10; at 105 it kills.
  DynamicValue::lastPlayedCampaignStage = 104;
  Hurt(*hero, kHp);
  EXPECT_FLOAT_EQ(hero->hp, kHp / 100);
  DynamicValue::lastPlayedCampaignStage = 105;
  Hurt(*hero, kHp);
  EXPECT_TRUE(hero->isDead());
}

TEST_F(DamageTest, HealingCountsBothSidesAndStopsAtFull) {
  OpenDuel();
  hero->stats.healEffect = 0.3f;
  foe->stats.healReceive = 0.2f;
  foe->hp = 800;
  // The two bonuses add up: 100 * (1 + 0.3 + 0.2) = 150. Multiplying them would give 156.
  foe->GetHeal(hero, 100);
  EXPECT_FLOAT_EQ(foe->hp, 950);
  foe->GetHeal(hero, 100);
  EXPECT_EQ(foe->hp, kHp);
  // Brings the factor to 1 + 0.3 - 1.5, below 0, which counts as 0: the third heal takes nothing
  // off the total. The 300 are two heals of 150, including the part that went over full hp.
  foe->stats.healReceive = -1.5f;
  foe->GetHeal(hero, 100);
  EXPECT_FLOAT_EQ(foe->totalHeal, 300);
}

}  // namespace
}  // namespace qm
