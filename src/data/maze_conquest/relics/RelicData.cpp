/*
 * Loads the relic tables and answers what a relic is worth at a level. Locked relics are dropped
 * while loading, so neither lookups nor offers see them, and a held one counts as absent. GetData
 * remembers plain pointers to relics that inventory owns, so inventory must keep them alive.
 */
#include "data/maze_conquest/relics/RelicData.h"

#include "data/GameUtils.h"
#include "data/Tables.h"
#include "engine/core/Lists.h"
#include "foundation/Extensions.h"
#include "foundation/localize/Localize.h"

namespace qm {
namespace {

constexpr std::string_view PATH_RELIC_DATA = "Scriptable Objects/Relics/Collection.json";
constexpr std::string_view PATH_RELIC_LEVEL_DATA = "Scriptable Objects/Relics/Levels.json";

}  // namespace

std::string RelicData::GetName() const { return Localize(Name); }

float RelicData::GetValue(int level) const { return level >= 1 && level <= Count(values) ? values[level - 1] : 0; }

int RelicData::GetMinLevel() const {
  if (minLevel > 0) return minLevel;
  for (int level = 1; level <= Count(values); ++level) {
    // The result is kept in the mutable field, so values has to be final before the first call.
    // Values 0, 0.1, 0.2 give 2 here and 3 in GetMaxLevel.
    if (GetValue(level) > 0) return minLevel = level;
  }
  return 0;
}

int RelicData::GetMaxLevel() const {
  if (maxLevel > 0) return maxLevel;
  for (int level = Count(values); level > 0; --level) {
    if (GetValue(level) > 0) return maxLevel = level;
  }
  return 0;
}

std::string RelicData::GetDescription(int level) const {
  if (level < 1 || level > Count(values)) return {};
  // A level inside the table whose value is 0 still gets a text; only levels outside it give an
  // empty one.
  return Localize(formatDescription, GameUtils::ToStringRate(GetValue(level)));
}

void StaticRelicData::Load() {
  LoadRelics();
  LoadLevels();
}

void StaticRelicData::LoadRelics() {
  LoadTable(PATH_RELIC_DATA, inventory);
  std::erase_if(inventory, [](const auto& relic) { return relic->isLocked; });
}

void StaticRelicData::LoadLevels() { LoadTable(PATH_RELIC_LEVEL_DATA, levels); }

const RelicData* StaticRelicData::GetData(RelicID id) const {
  if (const auto cached = cachedRelicData.find(id); cached != cachedRelicData.end()) return cached->second;
  const auto* relic = FindRow(inventory, &RelicData::id, id, "Relic data null=");
  if (!relic) return nullptr;
  return cachedRelicData[id] = relic->get();
}

const RelicLevelData* StaticRelicData::GetLevelData(int level) const {
  return FindRow(levels, &RelicLevelData::level, level, "Relic level data null=");
}

REGISTER_TABLE(StaticRelicData)

}  // namespace qm
