#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace qm {

class CellGear;
class GearSubOpt;
class Text;
struct BattleGearData;

/// A gear's cell, name and options, as every gear popup shows them: "UI/Gear/Details".
class GearDetails final : public Component {
 public:
  void Load(const BattleGearData& gear);

  Ref<CellGear> cellGear;
  std::vector<Ref<GearSubOpt>> elementSubOpts;

 private:
  Ref<Text> txName, txRarity, txRequiredLevel, txMainOptLabel, txMainOptValue;
  FIELDS(cellGear, elementSubOpts, txName, txRarity, txRequiredLevel, txMainOptLabel, txMainOptValue)
};

}  // namespace qm
