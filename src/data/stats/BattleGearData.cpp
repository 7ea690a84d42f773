/*
 * Holds a gear's options as ids with levels, and turns them into stat modifiers through the static
 * gear tables. `RandomNewOpt` draws the main option and the sub-options at level 0, after which
 * `ValidateOpts` can deal out the levels that the gear has earned. The modifier getters look the
 * gear and option rows up at each call and tolerate an unknown id.
 */
#include "data/stats/BattleGearData.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/gears/StaticGearData.h"
#include "data/gears/UserGear.h"
#include "data/online/HeroDataModel.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"

namespace qm {
namespace {

const GearOptData* FindOpt(int id) { return StaticTable<StaticGearData>().GetOptData(id); }

}  // namespace

std::int64_t GearSubOpts::TotalLevel() const {
  return SumOf(*this, [](const value_type& opt) -> std::int64_t { return opt.second; });
}

void GearSubOpts::RaiseAtRandom(int times) {
  // The emptiness test keeps `Pick` from drawing out of an empty map.
  for (int raised = 0; raised < times && !empty(); ++raised) ++at(Random::Pick(*this).first);
}

void GearSubOpts::Redeal(int totalLevel) {
  for (auto& [id, level] : *this) level = 0;
  RaiseAtRandom(totalLevel);
}

BattleGearData::BattleGearData(GearID id, int level, int idMainOpt, GearSubOpts subOpts)
    : id(id), level(level), idMainOpt(idMainOpt), subOpts(std::move(subOpts)) {}

BattleGearData::BattleGearData(const UserGear& gear)
    : BattleGearData(gear.sourceId, gear.GetLevel(), gear.idMainOpt, gear.subOpts) {}

BattleGearData::BattleGearData(const GearDataModel& model)
    : BattleGearData(model.id, model.level, model.idMainOpt, model.subOpts) {}

const GearData* BattleGearData::gearData() const { return StaticTable<StaticGearData>().GetData(id); }

void BattleGearData::RandomNewOpt() {
  const GearData* gear = gearData();
  // A main option other than 0 marks the draw as done, so a second call changes nothing.
  if (idMainOpt != 0 || !gear) return;

  idMainOpt = Random::Pick(gear->slotData()->poolMainOpts);
  const int count = Random::Range(gear->rarityData()->minRandomOpts, gear->rarityData()->maxRandomOpts + 1);
  std::vector<int> pool = gear->slotData()->poolSubOpts;
  Random::Shuffle(pool);
  // Without the minimum, a pool smaller than `count` would be padded with option id 0.
  pool.resize(std::min(count, Count(pool)));
  for (int idOpt : pool) subOpts[idOpt] = 0;
}

void BattleGearData::ValidateOpts() {
  // Whole division drops the remainder: at three levels for each point, level 10 earns 3 points.
  // Levels that already add up to 3 keep their distribution.
  const int points = level / GearRarityData::kLevelsPerOpt;
  if (subOpts.TotalLevel() != points) subOpts.Redeal(points);
}

StatModifier BattleGearData::GetMainModifiers() const {
  const GearData* gear = gearData();
  const GearOptData* opt = FindOpt(idMainOpt);
  return gear && opt ? opt->AsMain(gear->rarityData()->GetRarityIndex(), level) : StatModifier{};
}

std::optional<StatModifier> BattleGearData::GetSubModifiers(int idOpt) const {
  const int* optLevel = subOpts.Find(idOpt);
  if (!optLevel) return std::nullopt;
  const GearData* gear = gearData();
  const GearOptData* opt = FindOpt(idOpt);
  if (!gear || !opt) return std::nullopt;
  return opt->AsSub(gear->rarityData()->GetRarityIndex(), *optLevel);
}

std::vector<StatModifier> BattleGearData::GetModifiers() const {
  // The first entry is there even when the gear or option is unknown; it then has type `None` and
  // value 0, which adds nothing to the stats. Unknown sub-options are left out instead.
  std::vector<StatModifier> modifiers{GetMainModifiers()};
  for (const auto& [idOpt, optLevel] : subOpts) {
    if (const std::optional<StatModifier> modifier = GetSubModifiers(idOpt)) modifiers.push_back(*modifier);
  }
  return modifiers;
}

}  // namespace qm
