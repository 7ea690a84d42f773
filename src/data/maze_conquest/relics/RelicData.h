#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "data/stats/StatModifier.h"
#include "engine/core/Color.h"
#include "engine/render/Picture.h"

namespace qm {

class BaseUnit;

NAMED_ENUM(RelicID, None, SpellBook, SwiftDagger, SteelArmor, SilverBolts, ShieldOfValor, SwordOfValor, HelmetOfValor,
           GlovesOfValor, SpearOfValor, FlagOfValor, SuddenAttack, Vanguard, FieldSupport, Blessing, LesserHeal, Charm,
           Replenishment, Bloodthirst, Inspiration, Berserker, RingOfPower_1, RingOfPower_2, RingOfPower_3,
           RingOfPower_4, WrathOfNature, Assemble, Frenzy, United, PowerOfTheWild, BlessingOfNature, SpellBreaker,
           SwordBreaker, Firebringer, Icebringer, PoisonousEmbrace, Courage, Sunstone, Moonstone, Retribution,
           UltimateRing, AngelProtection, TheDeath, FreezingField, Earthquake, Meteor, ManaFlow);

NAMED_ENUM(RelicCategory, All, Strength, Agility, Intelligence, Human, Nature, Beast, Dark, Light);

/// A kind of relic: its class gives it behaviour, and its row the numbers. Levels count from 1.
class RelicData : public Polymorphic {
 public:
  RelicID id = RelicID::None;
  bool isLocked = false;  ///< Keeps the relic out of the game.
  int pool = 1;           ///< 1 to 3: the level at which it is first offered.
  RelicCategory category = RelicCategory::All;
  Picture icon;
  std::string Name;
  std::string formatDescription;
  std::vector<float> values;  ///< One for each level; 0 where the relic has no such level.

  std::string GetName() const;
  /// 0 outside the table.
  float GetValue(int level) const;
  // Both are 0 for a relic without any level.
  int GetMinLevel() const;
  int GetMaxLevel() const;

  /// Empty outside the table.
  virtual std::string GetDescription(int level) const;
  virtual std::vector<StatModifier> GetModifiers(const BaseUnit& /*unit*/, int /*relicLevel*/) const { return {}; }

  FIELDS(id, isLocked, pool, category, icon, Name, formatDescription, values)

 private:
  // Worked out on first use; 0 until then.
  mutable int minLevel = 0;
  mutable int maxLevel = 0;
};

struct RelicLevelData {
  int level = 0;
  Color color;
  FIELDS(level, color)
};

class StaticRelicData {
 public:
  std::vector<std::shared_ptr<const RelicData>> inventory;
  std::vector<RelicLevelData> levels;
  /// Filled as kinds are looked up; a miss is not kept.
  mutable std::unordered_map<RelicID, const RelicData*> cachedRelicData;

  void Load();
  const RelicData* GetData(RelicID id) const;
  const RelicLevelData* GetLevelData(int level) const;

 private:
  void LoadRelics();
  void LoadLevels();
};

}  // namespace qm
