#pragma once

#include <cstdint>

#include "data/stats/BattleGearData.h"

namespace qm {

struct GearRarityData;

/// An owned gear. Its operations mark the current save as changed.
class UserGear {
 public:
  static constexpr std::int64_t kNobody = -1;

  int id = 0;
  GearID sourceId = GearID::NONE;
  int exp = 0;
  std::int64_t equippedHeroId = kNobody;
  bool isLocked = false;
  int idMainOpt = 0;
  GearSubOpts subOpts;
  FIELDS(id, sourceId, exp, equippedHeroId, isLocked, idMainOpt, subOpts)

  UserGear() = default;
  /// Without options yet.
  UserGear(GearID sourceId, int level);

  const GearData* gearData() const;
  int GetLevel() const;
  bool IsMaxLevel() const;
  /// The experience that it gives when fed to another gear.
  int GetMaterialExp() const;

  void Enhance(int value);
  /// Deals the sub-option levels anew if they add up to more than the rarity allows.
  void Validate();
  void Unequip();
  void SetLock(bool isOn);

 private:
  const GearRarityData& Grade() const;
  void CheckUnlockNewOpt(int levelBefore);
  void AddRandomOpt();
};

}  // namespace qm
