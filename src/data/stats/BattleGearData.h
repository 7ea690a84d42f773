#pragma once

#include <optional>
#include <vector>

#include "data/stats/StatModifier.h"
#include "engine/core/OrderedMap.h"
#include "foundation/enums/GearID.h"

namespace qm {

class UserGear;
struct GearData;
struct GearDataModel;

/// Option id to that option's level.
struct GearSubOpts : OrderedMap<int, int> {
  using OrderedMap::OrderedMap;
  GearSubOpts(OrderedMap levels) : OrderedMap(std::move(levels)) {}

  std::int64_t TotalLevel() const;
  /// The same option may be drawn again. Without options nothing happens.
  void RaiseAtRandom(int times);
  /// Starts over from level 0.
  void Redeal(int totalLevel);
};

/// A gear as battles and rewards see it: a copy that later changes to the save do not reach.
struct BattleGearData {
  GearID id = GearID::NONE;  ///< In a reward, `NONE` stands for a random gear.
  int level = 0;
  int idMainOpt = 0;  ///< 0 until the options are drawn.
  GearSubOpts subOpts;
  FIELDS(id, level, idMainOpt, subOpts)

  BattleGearData() = default;
  BattleGearData(GearID id, int level, int idMainOpt = 0, GearSubOpts subOpts = {});
  explicit BattleGearData(const UserGear& gear);
  explicit BattleGearData(const GearDataModel& model);

  const GearData* gearData() const;

  /// Draws the options, unless that has been done.
  void RandomNewOpt();
  /// Deals the sub-option levels anew unless they add up to one for every third gear level.
  void ValidateOpts();

  StatModifier GetMainModifiers() const;
  std::optional<StatModifier> GetSubModifiers(int idOpt) const;
  /// The main option, then the sub-options.
  std::vector<StatModifier> GetModifiers() const;
};

}  // namespace qm
