#pragma once

#include <memory>
#include <vector>

#include "data/BaseUserData.h"
#include "data/gears/UserGear.h"
#include "foundation/enums/Rarity.h"

namespace qm {

/// The gear bag. Its capacity is enforced by those who fill it.
class UserGearData final : public BaseUserData {
 public:
  std::vector<std::shared_ptr<UserGear>> acquiredGears;
  OrderedMap<Rarity, int> obtainRarities;  ///< Gears ever received, from Elite up.
  OrderedMap<int, int> obtainLevels;       ///< Gears enhanced to or past each milestone level.
  FIELDS(acquiredGears, obtainRarities, obtainLevels)

  void InitData() override;
  void ValidateData() override;

  std::shared_ptr<UserGear> GetData(int id) const;
  /// The lowest id that is free.
  int GetNewGearId() const;
  /// Draws the options if `data` has none.
  void ReceiveNewGear(BattleGearData data);
  void RemoveGear(int id);
  void RemoveGear(const std::vector<int>& listId);

  /// 6, 9, 12 and 15.
  static bool IsMilestoneLevel(int level);
  void AccumulateRarity(Rarity rarity);
  int GetObtainRarity(Rarity rarity) const;
  void AccumulateLevels(int enhancedLevel);
  int GetObtainLevel(int enhancedLevel) const;

 private:
  void RebuildCounters();
};

}  // namespace qm
