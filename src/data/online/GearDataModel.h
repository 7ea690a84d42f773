#pragma once

#include "data/stats/BattleGearData.h"

namespace qm {

/// A piece of gear inside a stored or uploaded hero.
struct GearDataModel {
  GearID id = GearID::NONE;
  int level = 0;
  int idMainOpt = 0;
  GearSubOpts subOpts;
  FIELDS(id, level, idMainOpt, subOpts)

  GearDataModel() = default;
  explicit GearDataModel(const BattleGearData& gear)
      : id(gear.id), level(gear.level), idMainOpt(gear.idMainOpt), subOpts(gear.subOpts) {}
  explicit GearDataModel(const UserGear& gear) : GearDataModel(BattleGearData(gear)) {}
};

}  // namespace qm
