#pragma once

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/skills/EffectData.h"
#include "data/skills/SkillSimulatorType.h"
#include "engine/core/Fields.h"
#include "engine/core/Format.h"
#include "engine/render/Picture.h"

namespace qm {

NAMED_ENUM(SkillUseErrorType, None = -1, Default = 0, NoEnemyInRange = 1, BeingCC = 2, NotEnoughEnergy = 3);

/// The tuning and the texts of one hero skill, as its hero's row gives them. Levels start at 1.
class BaseSkillData : public Polymorphic {
 public:
  std::string GetSkillName() const;
  /// What that level does or adds, with its numbers filled in.
  virtual std::string GetDescription(int skillLevel) const;
  /// Localised; empty for a level without a text.
  std::string GetFormatDescription(int skillLevel) const;

  /// With a unit, shortened by its haste and cooldown reduction, but to no less than a second.
  virtual float GetCooldown(const BaseUnit* unit, int skillLevel) const;
  virtual float GetValue(int skillLevel) const { return AtLevel(values, skillLevel); }
  virtual float GetRange(int /*skillLevel*/) const { return range; }
  virtual float GetRadius(int /*skillLevel*/) const { return radius; }
  virtual CrowdControls GetCCs(int /*skillLevel*/, BaseUnit* /*unit*/) const { return {}; }
  virtual Dots GetDots(int /*skillLevel*/, BaseUnit* /*unit*/) const { return {}; }
  virtual StatAdjustments GetDebuffs(int /*skillLevel*/, BaseUnit* /*unit*/) const { return {}; }
  virtual StatAdjustments GetBuffs(int /*skillLevel*/, BaseUnit* /*unit*/) const { return {}; }

  /// `values` has one entry for each level.
  bool IsTopLevel(int skillLevel) const { return skillLevel >= static_cast<int>(values.size()); }
  /// A level beyond the table gives its last entry, and a locked skill 0.
  template <class T>
  static T AtLevel(const std::vector<T>& table, int skillLevel) {
    const int size = static_cast<int>(table.size());
    return table.empty() || skillLevel < 1 ? T{} : table[std::min(skillLevel, size) - 1];
  }

  std::string skillName;
  bool isPassive = false;
  Picture icon;
  /// One pattern for each level.
  std::vector<std::string> formatDescription;
  /// What the player is told when the hero's own test refuses the cast.
  SkillUseErrorType useErrorType = SkillUseErrorType::NoEnemyInRange;
  SkillSimulatorType simulatorType = SkillSimulatorType::None;
  float cooldown = 5;
  float range = 0;
  float radius = 0;
  float width = 1;
  float duration = 0;
  float interval = 0;
  std::vector<float> values;
  FIELDS(skillName, isPassive, icon, formatDescription, useErrorType, simulatorType, cooldown, range, radius, width,
         duration, interval, values)

 protected:
  using Arguments = std::initializer_list<FormatArgument>;

  /// A rate or a multiplier as a description shows it: in per cent, and green.
  static std::string Rate(float rate);
  /// Fills that level's pattern.
  std::string Describe(int skillLevel, Arguments arguments) const;
  /// The same from a table with one row of arguments for each level.
  std::string DescribeLevels(int skillLevel, std::initializer_list<Arguments> rows) const;
};

}  // namespace qm
