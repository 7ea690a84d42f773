#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/maze_conquest/relics/RelicData.h"

// The kinds of relic. Those that the `RelicController` must know are declared here, and the rest in the .cpp file.
namespace qm {

/// Checks the level once, so that a kind has only to say what it does at a level that it has.
class RelicKind : public RelicData {
 public:
  using Modifiers = std::vector<StatModifier>;

  Modifiers GetModifiers(const BaseUnit& unit, int relicLevel) const final;
  std::string GetDescription(int level) const final;

 protected:
  virtual Modifiers Grant(const BaseUnit& /*unit*/, int /*level*/) const { return {}; }
  virtual std::string Describe(int level) const { return RelicData::GetDescription(level); }
};

/// Heals the weakest hero once, some way into the battle.
class Relic_14_Blessing final : public RelicKind {
 public:
  int seconds = 15;
  FIELDS(seconds)

 private:
  std::string Describe(int level) const override;
};

/// Each of the four rings is nothing alone. This one's row gives the bonuses of the set.
class Relic_21_RingOfPower : public RelicKind {
 public:
  /// What the second, the third or the fourth ring adds.
  std::optional<StatModifier> GetRingModifiers(int rings) const;

  /// A heading, and a line for each bonus.
  std::vector<std::string> formatDescriptions;
  float buffDamageReduction = 0.15f;
  float buffAttack = 0.25f;
  float buffCrit = 0.4f;
  FIELDS(formatDescriptions, buffDamageReduction, buffAttack, buffCrit)

 private:
  std::string Describe(int level) const override;
};

/// Strengthens the heroes that enter the battle all but unhurt.
class Relic_36_Courage final : public RelicKind {
 public:
  static constexpr float HP_TRIGGER = 0.95f;

 private:
  Modifiers Grant(const BaseUnit& unit, int level) const override;
  std::string Describe(int level) const override;
};

/// Gives the healthy energy; with the Moonstone, both work twice as well.
class Relic_37_Sunstone final : public RelicKind {
 public:
  static constexpr float HP_TRIGGER = 0.5f;

 private:
  std::string Describe(int level) const override;
};

/// Heals the healthy.
class Relic_38_Moonstone final : public RelicKind {
 public:
  static constexpr float HP_TRIGGER = 0.5f;

 private:
  std::string Describe(int level) const override;
};

/// Saves each hero from death once a battle.
class Relic_41_AngelProtection final : public RelicKind {
 public:
  static constexpr int DURATION = 5;
};

/// The value is the share of its hp that a frozen hero must lose to break free.
class Relic_43_FreezingField final : public RelicKind {
 public:
  float freezeDuration = 5;
  FIELDS(freezeDuration)

 private:
  std::string Describe(int level) const override;
};

class Relic_44_Earthquake final : public RelicKind {
 public:
  static constexpr int DELAY = 10;

 private:
  std::string Describe(int level) const override;
};

class Relic_45_Meteor final : public RelicKind {
 public:
  static constexpr int INTERVAL_DAMAGE = 10;

 private:
  std::string Describe(int level) const override;
};

/// The value is the energy that flows back after a hero's first ultimate.
class Relic_46_ManaFlow final : public RelicKind {
 public:
  static constexpr int DURATION = 5;

 private:
  std::string Describe(int level) const override;
};

}  // namespace qm
