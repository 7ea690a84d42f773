#pragma once

#include "battle/core/SkillKit.h"
#include "foundation/enums/GameMode.h"
#include "foundation/enums/HeroID.h"
#include "support/BattleTest.h"

namespace qm {

/// An idle hero and an idle enemy with round numbers: 100 attack against 1000 hp and 20 defence, so a plain hit
/// deals 50.
class DuelTest : public BattleTest {
 protected:
  static constexpr float kHp = 1000;

  /// A unit of one of the base templates, whatever the game's own enemies are like.
  static Prefab Template(std::string_view base, std::string_view attributes = "") {
    static int count = 0;
    return Prefab::Define(Format("Tests/unit-{0}", ++count),
                          Format(R"(<use template="Prefabs/Units/{0}" figure="hero-11" {1}/>)", base, attributes));
  }

  BaseEnemy& AddFoe(Fighter fighter, std::string_view base = "enemy-melee", std::string_view attributes = "") {
    fighter.prefab = Template(base, Format(R"(enemyId="Jungle_2_Wolf" {0})", attributes));
    return AddEnemy(EnemyID::Jungle_2_Wolf, fighter);
  }

  BaseEnemy& AddIdleFoe(Vec2 at) {
    return AddFoe({.at = at, .isIdle = true, .modifiers = {{StatModifierType::ScaleMaxHp, 1000}}});
  }

  void OpenDuel(GameMode mode = GameMode::Trial) {
    OpenField({.mode = mode});
    hero = &AddHero(HeroID::Kenji, {.at = Vec2(0, 0), .isIdle = true});
    foe = &AddIdleFoe({1, 0});
    if (mode >= GameMode::PrototypeDual) AddRival(HeroID::Kenji, {.at = Vec2(3, 3), .isIdle = true});
    Begin();
    RoundOff(*hero);
    RoundOff(*foe);
  }

  /// Holds until the unit next reloads its stats.
  static void RoundOff(BaseUnit& unit) {
    unit.stats = {
        .attack = 100, .attackPerSecond = 1, .attackRange = 1, .critRate = 0, .maxHp = kHp, .def = 20, .moveSpeed = 2};
    unit.hp = kHp;
    unit.faction = FactionType::None;
    unit.damageType = DamageType::Physical;
  }

  float Hurt(BaseUnit& unit, float damage) { return unit.TakeDamage({.attacker = hero, .damage = damage}); }

  Ref<BaseHero> hero;
  Ref<BaseEnemy> foe;
};

}  // namespace qm
