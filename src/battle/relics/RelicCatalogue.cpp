/*
 * Defines what each relic grants a unit and how it describes itself at a given level. GetModifiers
 * and GetDescription check the level and then hand over to the virtual Grant and Describe, which a
 * few templates implement for the common shapes and single classes for the rest. Levels count from
 * 1 and tables from 0, so tables are read at level - 1. Kinds without a Grant give no stats of
 * their own, and RelicController reads the values of many of them to act during the battle.
 */
#include "battle/relics/RelicCatalogue.h"

#include <algorithm>

#include "battle/core/unit/BaseHero.h"
#include "battle/play/BaseMode.h"
#include "battle/play/GameController.h"
#include "battle/relics/RelicController.h"
#include "data/GameData.h"
#include "data/GameUtils.h"
#include "data/maze_conquest/maze/UserModeMazeData.h"
#include "engine/core/Lists.h"
#include "foundation/DebugCustom.h"
#include "foundation/Extensions.h"
#include "foundation/enums/GameModeType.h"
#include "foundation/localize/Localize.h"

namespace qm {
namespace {

using Stat = StatModifierType;
using Modifiers = RelicKind::Modifiers;

std::string Rate(float value) { return GameUtils::ToStringRate(value); }

// Null both for a null pointer and for a unit that is not a hero, so IsFrontline and IsBackline
// answer false in either case.
const BaseHero* AsHero(const BaseUnit* unit) { return dynamic_cast<const BaseHero*>(unit); }
bool IsHeroOf(const BaseUnit& unit, AttributeType attribute) { return AsHero(&unit) && unit.attribute == attribute; }
bool IsFrontline(const BaseUnit* unit) { return AsHero(unit) && AsHero(unit)->isFrontline(); }
bool IsBackline(const BaseUnit* unit) { return AsHero(unit) && AsHero(unit)->isBackline(); }
// Asks the RelicController of the running battle, which chose its targets in Initialize. It knows
// chosen targets for Courage and WrathOfNature only, and answers false for other relics.
bool IsPicked(RelicID relic, const BaseUnit& unit) {
  return CurrentMode().relic().IsReceivedBuff(relic, unit.battleId);
}

// The modifiers are an argument, so they are built before the condition is looked at. Table reads
// inside them therefore happen even when isMet is false, and must be valid for every unit.
Modifiers If(bool isMet, Modifiers modifiers) { return isMet ? std::move(modifiers) : Modifiers(); }

/// Raises one stat of everyone.
template <Stat stat>
class FlatRelic : public RelicKind {
  // No check of the unit is needed here, since RelicController::GetModifiers turns away units
  // outside team A.
  Modifiers Grant(const BaseUnit&, int level) const override { return {{stat, GetValue(level)}}; }
};

/// Raises one stat for each member of a faction on the team, the fallen included.
template <FactionType faction, Stat stat>
class FactionRelic : public RelicKind {
  // The bonus does not depend on the faction of the unit that receives it, only on the count among
  // its allies. A value of 0.05 with three members gives 0.15.
  Modifiers Grant(const BaseUnit& unit, int level) const override {
    const int members = CountIf(unit.GetAllies(), [](BaseUnit* ally) { return ally->faction == faction; });
    return If(members > 0, {{stat, GetValue(level) * static_cast<float>(members)}});
  }
};

/// Grows with the monsters beaten in this maze.
template <Stat stat>
class ValorRelic : public RelicKind {
 public:
  /// The most that it grows to, by level.
  std::vector<float> maxStacks;
  // Caps the finished bonus, not the number of kills. It needs an entry for each level in values,
  // because at() throws on a missing one.
  FIELDS(maxStacks)

 private:
  Modifiers Grant(const BaseUnit&, int level) const override {
    // CurrentMode() is used below, so the existence of a battle is checked first. Outside one, the
    // call logs an error and grants nothing.
    if (!GameController::Exists() || !GameController::Instance().mode) {
      DebugCustom::LogError("[Relic] {0} outside a battle", id);
      return {};
    }
    // The kill count comes from the maze save, so it must not strengthen teams in other modes.
    if (!IsMazeMode(CurrentMode().type)) return {};
    const int kills = SavePart<UserModeMazeData>().monsterKills;
    // With a value of 0.01 and a cap of 0.5, 30 kills give 0.3 and 80 kills give 0.5.
    return If(kills > 0,
              {{stat, std::clamp(GetValue(level) * static_cast<float>(kills), 0.f, maxStacks.at(level - 1))}});
  }
  std::string Describe(int level) const override {
    return Localize(formatDescription, Rate(GetValue(level)), Rate(maxStacks.at(level - 1)));
  }
};

/// Raises one stat of the heroes of an attribute, and at its last level a second one.
template <AttributeType attribute, Stat stat>
class MasteryRelic : public RelicKind {
 public:
  // Replaces formatDescription at the last level, and is filled with two rates: the main bonus and
  // the mastery.
  std::string formatDescMaxLevel;
  FIELDS(formatDescMaxLevel)

 private:
  virtual StatModifier Mastery() const = 0;

  Modifiers Grant(const BaseUnit& unit, int level) const override {
    Modifiers modifiers{{stat, GetValue(level)}};
    // Levels start at 1, so the last level equals the number of values: with five values, level 5
    // adds the mastery. The attribute is tested afterwards and covers both modifiers.
    if (level == Count(values)) modifiers.push_back(Mastery());
    return If(IsHeroOf(unit, attribute), modifiers);
  }
  std::string Describe(int level) const override {
    if (level < Count(values)) return RelicKind::Describe(level);
    return Localize(formatDescMaxLevel, Rate(GetValue(level)), Rate(Mastery().value));
  }
};

/// Raises two stats, the second by a table of its own.
template <Stat first, Stat second>
class PairRelic : public RelicKind {
  // Must have an entry for each level in values. Grant reads it even for a unit that is not
  // favoured, since both modifiers are built before If tests the condition.
  virtual const std::vector<float>& SecondValues() const = 0;
  // Decides who receives the two stats; a relic that does not override it gives them to every unit
  // it is asked about.
  virtual bool Favours(const BaseUnit& /*unit*/) const { return true; }

  Modifiers Grant(const BaseUnit& unit, int level) const override {
    return If(Favours(unit), {{first, GetValue(level)}, {second, SecondValues().at(level - 1)}});
  }
  std::string Describe(int level) const override {
    return Localize(formatDescription, Rate(GetValue(level)), Rate(SecondValues().at(level - 1)));
  }
};

}  // namespace

// Level 1 stands for index 0. A level of 0 or one beyond the table yields no modifiers and never
// reaches Grant, so a kind with an empty values table grants nothing at all.
Modifiers RelicKind::GetModifiers(const BaseUnit& unit, int relicLevel) const {
  return HasIndex(values, relicLevel - 1) ? Grant(unit, relicLevel) : Modifiers();
}

// The two ends of the range are treated differently. With three values, level 0 logs an error,
// level 3 is described, and level 4 quietly returns an empty text.
std::string RelicKind::GetDescription(int level) const {
  if (level < 1) {
    DebugCustom::LogError("[Relic] Desc error={0}", id);
    return {};
  }
  return level <= Count(values) ? Describe(level) : "";
}

// Relics that only change stats.

class Relic_01_SpellBook final : public RelicKind {
  Modifiers Grant(const BaseUnit& unit, int level) const override {
    return If(IsHeroOf(unit, AttributeType::Intelligence), {{Stat::AttackPercent, GetValue(level)}});
  }
};

class Relic_02_SwiftDagger final : public MasteryRelic<AttributeType::Agility, Stat::AttackPercent> {
  // Comes on top of the attack bonus, at the last level only.
  StatModifier Mastery() const override { return {Stat::LeechAll, lifeLeech}; }

  float lifeLeech = 0.3f;
  FIELDS(lifeLeech)
};

class Relic_03_SteelArmor final : public MasteryRelic<AttributeType::Strength, Stat::DefencePercent> {
  StatModifier Mastery() const override { return {Stat::RegenMaxHp, maxHpRegenPerSecond}; }

  float maxHpRegenPerSecond = 0.01f;
  FIELDS(maxHpRegenPerSecond)
};

class Relic_04_SilverBolts final : public FlatRelic<Stat::FactionalDamageBonus> {};
class Relic_05_ShieldOfValor final : public ValorRelic<Stat::DefencePercent> {};
class Relic_06_SwordOfValor final : public ValorRelic<Stat::AttackPercent> {};
class Relic_07_HelmetOfValor final : public FlatRelic<Stat::ReduceDamageTaken> {};
class Relic_08_GlovesOfValor final : public FlatRelic<Stat::CritRate> {};
class Relic_09_SpearOfValor final : public FlatRelic<Stat::CritDamage> {};
class Relic_18_Bloodthirst final : public FlatRelic<Stat::LeechAll> {};
class Relic_28_United final : public FactionRelic<FactionType::Human, Stat::DefencePercent> {};
class Relic_29_PowerOfTheWild final : public FactionRelic<FactionType::Beast, Stat::LeechAttack> {};
class Relic_30_BlessingOfNature final : public FactionRelic<FactionType::Nature, Stat::AttackPercent> {};

class Relic_10_FlagOfValor final : public PairRelic<Stat::ControlPierce, Stat::CritRate> {
  const std::vector<float>& SecondValues() const override { return critRateBonus; }

  std::vector<float> critRateBonus;
  FIELDS(critRateBonus)
};

class Relic_11_SuddenAttack final : public PairRelic<Stat::AttackPercent, Stat::CritRate> {
  const std::vector<float>& SecondValues() const override { return critRateBonus; }
  bool Favours(const BaseUnit& unit) const override { return IsBackline(&unit); }

  std::vector<float> critRateBonus;
  FIELDS(critRateBonus)
};

class Relic_12_Vanguard final : public PairRelic<Stat::DefencePercent, Stat::EnergyGainByTakingDamage> {
  const std::vector<float>& SecondValues() const override { return energyGainByTakingDamageBonus; }
  bool Favours(const BaseUnit& unit) const override { return IsFrontline(&unit); }

  std::vector<float> energyGainByTakingDamageBonus;
  FIELDS(energyGainByTakingDamageBonus)
};

class Relic_13_FieldSupport final : public RelicKind {
  Modifiers Grant(const BaseUnit& unit, int level) const override {
    // One living frontline hero among the allies is enough. The answer holds for the moment of the
    // call, so after the last of them falls the bonus lapses when the modifiers are next asked
    // for.
    const bool isCovered = AnyOf(unit.GetAllies(), [](BaseUnit* ally) { return IsFrontline(ally) && !ally->isDead(); });
    return If(IsBackline(&unit) && isCovered, {{Stat::ReduceDamageTaken, GetValue(level)}});
  }
};

class Relic_20_Berserker final : public RelicKind {
  static constexpr float HP_TRIGGER = 0.3f;

  Modifiers Grant(const BaseUnit& unit, int level) const override {
    // Exactly 30% hp still counts. Hp is read at each call, so a change of hp alters the bonus
    // only once the modifiers are worked out again.
    return If(unit.hpPercent() <= HP_TRIGGER, {{Stat::AttackPercent, GetValue(level)}});
  }
  std::string Describe(int level) const override {
    return Localize(formatDescription, Rate(GetValue(level)), Rate(HP_TRIGGER));
  }
};

class Relic_25_WrathOfNature final : public PairRelic<Stat::CritRate, Stat::CritDamage> {
  const std::vector<float>& SecondValues() const override { return critDamageBonus; }
  // One unit at most gets this: the Nature unit that RelicController drew at random in Initialize.
  bool Favours(const BaseUnit& unit) const override { return IsPicked(RelicID::WrathOfNature, unit); }

  std::vector<float> critDamageBonus;
  FIELDS(critDamageBonus)
};

class Relic_26_Assemble final : public PairRelic<Stat::DefencePercent, Stat::RegenEnergyRate> {
  const std::vector<float>& SecondValues() const override { return eneryRecoveryRate; }

  std::vector<float> eneryRecoveryRate;
  FIELDS(eneryRecoveryRate)
};

class Relic_27_Frenzy final : public PairRelic<Stat::AttackPercent, Stat::LeechAttack> {
  const std::vector<float>& SecondValues() const override { return lifeLeech; }

  std::vector<float> lifeLeech;
  FIELDS(lifeLeech)
};

// RelicController lists the qualifying units once, in Initialize, so a hero keeps the bonus after
// losing hp. The value is tested first, which spares the look-up when the level gives nothing.
Modifiers Relic_36_Courage::Grant(const BaseUnit& unit, int level) const {
  return If(GetValue(level) > 0 && IsPicked(RelicID::Courage, unit), {{Stat::AttackPercent, GetValue(level)}});
}

std::string Relic_36_Courage::Describe(int level) const {
  // The threshold comes before the bonus here, the reverse of Berserker, so the format text must
  // number its places accordingly.
  return Localize(formatDescription, Rate(HP_TRIGGER), Rate(GetValue(level)));
}

class Relic_39_Retribution final : public RelicKind {
  Modifiers Grant(const BaseUnit& unit, int level) const override {
    // Only heroes count, so other dead units among the allies add nothing. With a value of 0.1 and
    // two fallen heroes, each of the four stats rises by 0.2; with none fallen, the four modifiers
    // are returned with 0.
    const int fallen = CountIf(unit.GetAllies(), [](BaseUnit* ally) { return AsHero(ally) && ally->isDead(); });
    const float bonus = GetValue(level) * static_cast<float>(fallen);
    return If(GetValue(level) > 0, {{Stat::AttackPercent, bonus},
                                    {Stat::DefencePercent, bonus},
                                    {Stat::PhysicalPierce, bonus},
                                    {Stat::MagicalPierce, bonus}});
  }
};

class Relic_42_TheDeath final : public RelicKind {
  Modifiers Grant(const BaseUnit&, int level) const override {
    return If(GetValue(level) > 0, {{Stat::InstantKillEnemy, GetValue(level)}});
  }
};

// The rings.

class Relic_22_RingOfPower_2 final : public Relic_21_RingOfPower {};
// The further rings inherit the text and the default bonuses of the first, but RelicController
// asks only the row of RingOfPower_1 for the bonuses of the set.
class Relic_23_RingOfPower_3 final : public Relic_21_RingOfPower {};
class Relic_24_RingOfPower_4 final : public Relic_21_RingOfPower {};
// Grants nothing by itself. RelicController uses its value to scale up the bonuses of the other
// rings.
class Relic_40_UltimateRing final : public RelicKind {};

// Gives the bonus of one step, not the sum. The caller goes through the steps up to the number of
// rings, so three rings bring both the damage reduction and the attack. A single ring, or a number
// above 4, has no bonus.
std::optional<StatModifier> Relic_21_RingOfPower::GetRingModifiers(int rings) const {
  switch (rings) {
    case 2: return StatModifier{Stat::ReduceDamageTaken, buffDamageReduction};
    case 3: return StatModifier{Stat::AttackPercent, buffAttack};
    case 4: return StatModifier{Stat::CritRate, buffCrit};
    default: return std::nullopt;
  }
}

// The heading is read with at(0), so formatDescriptions must not be empty. The level plays no part
// in the text.
std::string Relic_21_RingOfPower::Describe(int) const {
  std::string text = Localize(formatDescriptions.at(0));
  for (int line = 1; line < Count(formatDescriptions); ++line) {
    if (const auto bonus = GetRingModifiers(line + 1))
      text += "\n" + Localize(formatDescriptions[line], Rate(bonus->value));
  }
  return text;
}

// Relics that the controller sets off.

class Relic_15_LesserHeal final : public RelicKind {};
// These need no Grant, since RelicController reads their values by id. For Firebringer, Icebringer
// and PoisonousEmbrace it only tests that the value is above 0.
class Relic_17_Replenishment final : public RelicKind {};
class Relic_33_Firebringer final : public RelicKind {};
class Relic_34_Icebringer final : public RelicKind {};
class Relic_35_PoisonousEmbrace final : public RelicKind {};

class Relic_16_Charm final : public RelicKind {
  // The value is a number of seconds, so it is shown as it is and not as a rate.
  std::string Describe(int level) const override { return Localize(formatDescription, GetValue(level)); }
};

class Relic_19_Inspiration final : public RelicKind {
  // Cut to a whole number just as RelicController does before it hands out the energy, so that
  // 12.9 reads as 12.
  std::string Describe(int level) const override { return Localize(formatDescription, TruncateToInt(GetValue(level))); }
};

std::string Relic_14_Blessing::Describe(int level) const {
  return Localize(formatDescription, seconds, Rate(GetValue(level)));
}

// Names only the hp threshold, so the text is the same at each level.
std::string Relic_37_Sunstone::Describe(int) const { return Localize(formatDescription, Rate(HP_TRIGGER)); }

std::string Relic_38_Moonstone::Describe(int) const { return Localize(formatDescription, Rate(HP_TRIGGER)); }

std::string Relic_43_FreezingField::Describe(int level) const {
  return Localize(formatDescription, freezeDuration, Rate(GetValue(level)));
}

// The delay is in whole seconds, because RelicController compares it with a timer that counts
// whole seconds.
std::string Relic_44_Earthquake::Describe(int level) const {
  return Localize(formatDescription, Rate(GetValue(level)), DELAY);
}

std::string Relic_45_Meteor::Describe(int level) const {
  return Localize(formatDescription, Rate(GetValue(level)), INTERVAL_DAMAGE);
}

// The value is the total, which RelicController spreads over DURATION seconds.
std::string Relic_46_ManaFlow::Describe(int level) const {
  return Localize(formatDescription, TruncateToInt(GetValue(level)), DURATION);
}

// These two have a description and no effect.

class Relic_31_SpellBreaker final : public RelicKind {};
class Relic_32_SwordBreaker final : public RelicKind {};

// Each concrete relic has a line here, those declared in the header included. RelicKind and the
// templates have none, being only bases.
REGISTER(Relic_01_SpellBook)
REGISTER(Relic_02_SwiftDagger)
REGISTER(Relic_03_SteelArmor)
REGISTER(Relic_04_SilverBolts)
REGISTER(Relic_05_ShieldOfValor)
REGISTER(Relic_06_SwordOfValor)
REGISTER(Relic_07_HelmetOfValor)
REGISTER(Relic_08_GlovesOfValor)
REGISTER(Relic_09_SpearOfValor)
REGISTER(Relic_10_FlagOfValor)
REGISTER(Relic_11_SuddenAttack)
REGISTER(Relic_12_Vanguard)
REGISTER(Relic_13_FieldSupport)
REGISTER(Relic_14_Blessing)
REGISTER(Relic_15_LesserHeal)
REGISTER(Relic_16_Charm)
REGISTER(Relic_17_Replenishment)
REGISTER(Relic_18_Bloodthirst)
REGISTER(Relic_19_Inspiration)
REGISTER(Relic_20_Berserker)
REGISTER(Relic_21_RingOfPower)
REGISTER(Relic_22_RingOfPower_2)
REGISTER(Relic_23_RingOfPower_3)
REGISTER(Relic_24_RingOfPower_4)
REGISTER(Relic_25_WrathOfNature)
REGISTER(Relic_26_Assemble)
REGISTER(Relic_27_Frenzy)
REGISTER(Relic_28_United)
REGISTER(Relic_29_PowerOfTheWild)
REGISTER(Relic_30_BlessingOfNature)
REGISTER(Relic_31_SpellBreaker)
REGISTER(Relic_32_SwordBreaker)
REGISTER(Relic_33_Firebringer)
REGISTER(Relic_34_Icebringer)
REGISTER(Relic_35_PoisonousEmbrace)
REGISTER(Relic_36_Courage)
REGISTER(Relic_37_Sunstone)
REGISTER(Relic_38_Moonstone)
REGISTER(Relic_39_Retribution)
REGISTER(Relic_40_UltimateRing)
REGISTER(Relic_41_AngelProtection)
REGISTER(Relic_42_TheDeath)
REGISTER(Relic_43_FreezingField)
REGISTER(Relic_44_Earthquake)
REGISTER(Relic_45_Meteor)
REGISTER(Relic_46_ManaFlow)

}  // namespace qm
