/*
 * Builds the texts of a skill from its localisation keys and its pattern for each level. The
 * virtual description is empty here; `Describe` and `DescribeLevels` fill a pattern with
 * arguments.
 */
#include "data/skills/BaseSkillData.h"

#include "data/GameUtils.h"
#include "engine/core/Lists.h"
#include "foundation/Extensions.h"
#include "foundation/localize/Localize.h"

namespace qm {

REGISTER(BaseSkillData)

std::string BaseSkillData::GetSkillName() const { return Localize(skillName); }

std::string BaseSkillData::GetDescription(int) const { return {}; }

std::string BaseSkillData::GetFormatDescription(int skillLevel) const {
  return HasIndex(formatDescription, skillLevel - 1) ? Localize(formatDescription[skillLevel - 1]) : std::string();
}

std::string BaseSkillData::Rate(float rate) { return GameUtils::ToStringRate(rate, ColorRate::Green); }

std::string BaseSkillData::Describe(int skillLevel, Arguments arguments) const {
  return FormatList(GetFormatDescription(skillLevel), arguments);
}

std::string BaseSkillData::DescribeLevels(int skillLevel, std::initializer_list<Arguments> rows) const {
  // Levels count from 1 and rows from 0: with two rows, level 2 reads the second, while levels 0
  // and 3 give an empty text.
  return HasIndex(rows, skillLevel - 1) ? Describe(skillLevel, rows.begin()[skillLevel - 1]) : std::string();
}

}  // namespace qm
