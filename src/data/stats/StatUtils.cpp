/*
 * Folds a list of stat modifiers into a unit's base stats and words modifiers for display.
 * `Totals` first reduces the list to one sum or one product for each type, so the order of the
 * modifiers does not matter beyond float rounding. `ApplyModifiers` then adds the plain stats by
 * table, computes the percentage and scale stats by hand, and applies the limits last. The same
 * table supplies the names shown to the player.
 */
#include "data/stats/StatUtils.h"

#include <algorithm>
#include <array>

#include "engine/core/Format.h"
#include "engine/core/Lists.h"
#include "foundation/Extensions.h"
#include "foundation/localize/Localize.h"

namespace qm::StatUtils {
namespace {

using enum StatModifierType;

// Ties a modifier type to its stat and to its display name.
struct StatRule {
  StatModifierType type;
  /// The stat to which the modifier is simply added; null for those that `ApplyModifiers` folds by hand.
  float Stats::* addsTo;
  // Left empty for types that have no name to show.
  std::string_view name = {};
};

// A new type that is simply added needs just a row here. One with a null stat also needs its own
// step in `ApplyModifiers`, or it has no effect. Flat and percentage kinds share a name, as
// `Attack` and `AttackPercent` do.
constexpr StatRule kRules[] = {
    {Attack, &Stats::attack, Localizable("Attack")},
    {AttackPercent, nullptr, Localizable("Attack")},
    {AttackSpeed, nullptr, Localizable("Attack Speed")},
    {AttackRange, &Stats::attackRange, Localizable("Attack Range")},
    {CritRate, &Stats::critRate, Localizable("Crit Rate")},
    {CritDamage, &Stats::critDamage, Localizable("Crit Damage")},
    {PhysicalPierce, &Stats::physicalPierce, Localizable("Physical Pierce")},
    {MagicalPierce, &Stats::magicalPierce, Localizable("Magic Pierce")},
    {ControlPierce, &Stats::controlPierce, Localizable("CC Pierce")},
    {BasicAttackMissRate, &Stats::basicAttackMissRate},
    {FactionalDamageBonus, &Stats::factionalDamageBonus, Localizable("Factional Damage Bonus")},
    {ExtraDamageToMagicHeroes, &Stats::extraDamageToMagicHeroes, Localizable("Extra Damage To Magic Heroes")},
    {ExtraDamageToPhysicalHeroes, &Stats::extraDamageToPhysicalHeroes, Localizable("Extra Damage To Physical Heroes")},
    {InstantKillEnemy, &Stats::instantKillEnemy},
    {ExtraDamageToShield, &Stats::extraDamageToShield},
    {AmplifyDamageDeal, &Stats::damageDealtAmplify},
    {MaxHp, &Stats::maxHp, Localizable("HP")},
    {MaxHpPercent, nullptr, Localizable("HP")},
    {Defence, &Stats::def, Localizable("Defense")},
    {DefencePercent, nullptr, Localizable("Defense")},
    {PhysicalResistance, &Stats::physicalResistance, Localizable("Physical Resistance")},
    {MagicalResistance, &Stats::magicalResistance, Localizable("Magic Resistance")},
    {ControlImmune, &Stats::controlImmune, Localizable("CC Immune")},
    {ControlResistance, &Stats::controlResistance, Localizable("CC Resistance")},
    {CritDamageResistance, &Stats::critDamageResistance, Localizable("Crit Damage Resistance")},
    {ReduceDamageTaken, &Stats::damageTakenReduction, Localizable("Reduced Damage Taken")},
    {AmplifyDamageTaken, &Stats::damageTakenAmplify},
    {BasicAttackDodgeRate, &Stats::basicAttackDodgeRate},
    {UnableTakeBuff, &Stats::isUnableTakeBuff},
    {RegenHpRate, &Stats::regenHpRate, Localizable("Health Regen Rate")},
    {RegenMaxHp, &Stats::regenMaxHp},
    {MoveSpeed, nullptr, Localizable("Movement Speed")},
    {LeechAttack, &Stats::leechAttack, Localizable("Life Leech")},
    {LeechAll, &Stats::leechAll, Localizable("Life Leech")},
    {HealEffect, &Stats::healEffect, Localizable("Healing Effect")},
    {HealReceive, &Stats::healReceive, Localizable("Healing Receive")},
    {RegenEnergyRate, &Stats::regenEnergyRate, Localizable("Energy Regen Rate")},
    {RegenMaxEnergy, &Stats::regenMaxEnergy},
    {EnergyGainByTakingDamage, &Stats::gainEnergyByTakingDamage},
    {EnergyGainByAttack, &Stats::gainEnergyByAttack},
    {Haste, &Stats::haste, Localizable("Haste")},
    {SkillCooldownReduction, &Stats::skillCooldownReduction},
};

/// What a list of modifiers comes to, type by type.
class Totals {
 public:
  // Each modifier lands in `sums` or in `scales`: the index tests reject `Scale` kinds for the
  // first and all others for the second.
  explicit Totals(std::span<const StatModifier> modifiers) {
    for (const auto& [type, value] : modifiers) {
      if (HasIndex(sums, ToInt(type))) sums[ToInt(type)] += value;
      // Only defence can be scaled down to nothing.
      const bool isUsableScale = value > 0 || (value == 0 && type == ScaleDef);
      // Scales of one kind multiply: 1.2 and 1.5 come to 1.8. Negative values are skipped, and so
      // is 0 except for `ScaleDef`.
      if (isUsableScale && HasIndex(scales, ScaleIndex(type))) scales[ScaleIndex(type)] *= value;
    }
  }

  // Takes no `Scale` kind, whose number lies beyond the end of `sums`.
  float Sum(StatModifierType type) const { return sums[ToInt(type)]; }
  // Percentages add up before they multiply: 0.2 and 0.3 give 1.5, not 1.56.
  float Factor(StatModifierType percent) const { return 1 + Sum(percent); }
  float Scale(StatModifierType type) const { return scales[ScaleIndex(type)]; }

 private:
  // Gives -1 for kinds that are not scales, which `HasIndex` rejects.
  static int ScaleIndex(StatModifierType type) { return type < ScaleAttack ? -1 : ToInt(type) - ToInt(ScaleAttack); }

  std::array<float, ToInt(SkillCooldownReduction) + 1> sums{};
  // Starts at 1, so a scale that nobody offers leaves its stat unchanged.
  std::array<float, 4> scales{1, 1, 1, 1};
};

}  // namespace

// Works on a copy, so the result must not be fed back in as the base, or bonuses would count
// twice. The limits hold even without modifiers: an attack range of 0 comes out as 1.
Stats ApplyModifiers(const Stats& baseStats, std::span<const StatModifier> modifiers) {
  const Totals totals(modifiers);
  Stats stats = baseStats;
  // Must run before the steps below, which read the flat attack, hp, defence and haste that it
  // adds.
  for (const StatRule& rule : kRules) {
    if (rule.addsTo) stats.*rule.addsTo += totals.Sum(rule.type);
  }

  // With base 100, flat 20, percent 0.5 and scale 1.2, attack is 120 * 1.5 * 1.2 = 216. The floor
  // of 0 catches percentages that sum to less than -1.
  stats.attack = std::max(0.f, stats.attack * totals.Factor(AttackPercent)) * totals.Scale(ScaleAttack);
  stats.maxHp = std::max(0.f, stats.maxHp * totals.Factor(MaxHpPercent)) * totals.Scale(ScaleMaxHp);
  stats.def = std::max(0.f, stats.def * totals.Factor(DefencePercent)) * totals.Scale(ScaleDef);

  // Haste is in percent points, so 20 becomes 1.2, and it speeds up both attacks and movement. One
  // attack per second with 0.5 `AttackSpeed` and 20 haste becomes 1.8.
  const float haste = 1 + stats.haste / 100;
  const float attacks = totals.Scale(ScaleAttackSpeed) * stats.attackPerSecond * totals.Factor(AttackSpeed) * haste;
  stats.attackPerSecond = std::clamp(attacks, MIN_ATTACK_PER_SECOND, MAX_ATTACK_PER_SECOND);
  stats.moveSpeed = std::clamp(stats.moveSpeed * totals.Factor(MoveSpeed) * haste, MIN_MOVE_SPEED, MAX_MOVE_SPEED);

  stats.attackRange = std::max(stats.attackRange, DEFAUT_MELEE_ATTACK_RANGE);
  stats.basicAttackMissRate = Clamp01(stats.basicAttackMissRate);
  stats.basicAttackDodgeRate = Clamp01(stats.basicAttackDodgeRate);
  // However many reductions add up, at least a fifth of the damage remains in this stat's terms.
  stats.damageTakenReduction = std::clamp(stats.damageTakenReduction, 0.f, MAX_REDUCE_DAMAGE_TAKEN);
  return stats;
}

std::string GetStatName(StatModifierType type) {
  // `None` and the `Scale` kinds have no row and so give an empty name.
  const StatRule* rule = FindBy(kRules, &StatRule::type, type);
  return rule ? Localize(rule->name) : "";
}

std::string GetStatValue(const StatModifier& modifier) {
  // Tested first because `IsFlatValue` also holds for `Haste`, which would otherwise be formatted
  // like attack or hp.
  if (modifier.type == Haste) return Format("{0}", modifier.value);
  if (IsFlatValue(modifier.type)) return Extensions::ToStringStat(modifier.value);
  return Format("{0:p1}", modifier.value);
}

bool IsFlatValue(StatModifierType type) { return type == Attack || type == MaxHp || type == Defence || type == Haste; }

}  // namespace qm::StatUtils
