#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "battle/core/unit/BaseEnemy.h"
#include "battle/core/unit/BaseHero.h"
#include "battle/play/BaseMode.h"
#include "foundation/enums/GameModeType.h"

namespace qm {

class SkirmishRules;

/// The trial's: one team, against what the caller adds.
GameMode DefaultSkirmishMode();

struct SkirmishOptions {
  /// Decides the rules that units go by. From `PrototypeDual` on, it is a battle of two teams.
  GameMode mode = DefaultSkirmishMode();
  /// Left out, the first campaign map or the plain field for two teams.
  std::string map = {};
  int seconds = 3600;
};

/// How a unit enters a skirmish.
struct Fighter {
  int level = 1;
  /// From the middle of the field. Left out, team A lines up on the left and team B on the right.
  std::optional<Vec2> at = {};
  /// It makes no move of its own, but is hit, controlled and told to cast like any other.
  bool isIdle = false;
  /// Held for the whole battle: `{{StatModifierType::ScaleMaxHp, 1000}}`.
  std::vector<StatModifier> modifiers = {};
  /// Of a hero: whether it casts by itself, with all skills ready at the start.
  bool autoCasts = false;
  Rarity rarity = Rarity::Elite;
  /// Of a hero: the share of its hp that it starts with.
  float hp = 1;
  /// Of an enemy; a boss is always a `BigBoss`.
  EnemyType type = EnemyType::Normal;
  /// In place of the template that its id names.
  Prefab prefab = {};
};

/// A real battle in the running game, with its map, camera and HUD, but with units of the caller's choice and no intro
/// or result. For tests and benchmarks; see docs/battle.md.
class Skirmish {
 public:
  /// Opens an empty field. Adding the first unit does so with the defaults.
  void OpenField(const SkirmishOptions& options = {});

  /// The first one added is the steered one.
  BaseHero& AddHero(HeroID id, const Fighter& fighter = {});
  /// A hero of team B.
  BaseHero& AddRival(HeroID id, const Fighter& fighter = {});
  BaseEnemy& AddEnemy(EnemyID id, const Fighter& fighter = {});
  /// An idle enemy that outlasts any blow.
  BaseEnemy& AddDummy(Vec2 at);
  template <class Hero>
  Hero& AddHero(HeroID id, const Fighter& fighter = {}) {
    return dynamic_cast<Hero&>(AddHero(id, fighter));
  }
  template <class Enemy>
  Enemy& AddEnemy(EnemyID id, const Fighter& fighter = {}) {
    return dynamic_cast<Enemy&>(AddEnemy(id, fighter));
  }

  /// Applies team passives and relics, and starts the fight. Running or casting does so by itself.
  void Begin();
  void RunFor(float seconds);
  /// False if that much time passes first.
  bool RunUntil(const std::function<bool()>& isMet, float seconds = 30);

  // None of these asks for the cooldown or lets time pass. Each tells whether the hero cast.

  /// As the hero would by itself, and so only if it finds the moment right.
  bool CastAuto(BaseHero& hero, int skillIndex);
  /// Takes control of the hero and taps the skill's button, with aiming on.
  bool CastByTap(BaseHero& hero, int skillIndex);
  /// The same with aiming off.
  bool CastByClick(BaseHero& hero, int skillIndex);
  /// `direction` is at most 1 long.
  bool CastByDrag(BaseHero& hero, int skillIndex, Vec2 direction);

  /// The point of the world that a `Fighter::at` stands for.
  Vec2 At(Vec2 offset) const;
  BaseMode& Mode() const { return CurrentMode(); }
  void SaveScreenshot(const std::string& file) const;

 private:
  SkirmishRules& Rules();
  BaseHero& AddHeroTo(TeamID team, HeroID id, const Fighter& fighter);
  Vec2 PlaceFor(TeamID team, const Fighter& fighter);
  void PrepareCast(BaseHero& hero);
  bool Request(BaseHero& hero, int skillIndex, bool isAimingOn, SkillActionType action, Vec2 direction);

  Ref<BaseMode> battle;
  Vec2 middle{0, 0};
  bool hasBegun = false;
};

}  // namespace qm
