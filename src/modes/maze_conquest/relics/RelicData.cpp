/*
 * Answers what a relic is called and worth at a level, and loads the two tables behind those
 * answers. Lookups return pointers to the loaded entries, so a result must not outlive them. One
 * that finds nothing logs an error and returns null, which callers have to handle.
 */
#include "modes/maze_conquest/relics/RelicData.h"

#include "engine/core/Lists.h"
#include "foundation/DebugCustom.h"
#include "foundation/Extensions.h"
#include "foundation/localize/Localize.h"

namespace qm {
namespace {

constexpr std::string_view PATH_RELIC_DATA = "Scriptable Objects/Relics/Collection.json";
constexpr std::string_view PATH_RELIC_LEVEL_DATA = "Scriptable Objects/Relics/Levels.json";

}  // namespace

std::string RelicData::GetName() const { return Localize(Name); }

// Levels count from 1 and the list from 0; a level outside the list is worth 0.
float RelicData::GetValue(int level) const { return level >= 1 && level <= Count(values) ? values[level - 1] : 0; }

int RelicData::GetMinLevel() const {
  for (int level = 1; level <= Count(values); ++level) {
    if (GetValue(level) > 0) return level;
  }
  return 0;
}

// Trailing levels without a positive value do not count: {0, 5, 8, 0} gives 3, where GetMinLevel
// gives 2. Both give 0 if no value is positive.
int RelicData::GetMaxLevel() const {
  int level = Count(values);
  while (level > 0 && GetValue(level) <= 0) --level;
  return level;
}

std::string RelicData::GetDescription(int level) const {
  if (level < 1 || level > Count(values)) return {};
  return Localize(formatDescription, Extensions::ToStringRate(GetValue(level)));
}

void StaticRelicData::Load() {
  LoadTable(PATH_RELIC_DATA, inventory);
  // Locked relics are dropped here, so GetData reports their ids as unknown.
  std::erase_if(inventory, [](const auto& relic) { return relic->isLocked; });
  LoadTable(PATH_RELIC_LEVEL_DATA, levels);
}

const RelicData* StaticRelicData::GetData(RelicID id) const {
  if (const auto* relic = FindBy(inventory, &RelicData::id, id)) return relic->get();
  DebugCustom::LogError("Relic data null={0}", id);
  return nullptr;
}

const RelicLevelData* StaticRelicData::GetLevelData(int level) const {
  const RelicLevelData* data = FindBy(levels, &RelicLevelData::level, level);
  if (!data) DebugCustom::LogError("Relic level data null={0}", level);
  return data;
}

}  // namespace qm
