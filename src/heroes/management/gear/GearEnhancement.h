#pragma once

#include <array>
#include <vector>

#include "data/gears/UserGear.h"
#include "foundation/enums/ItemType.h"

namespace qm {

struct GearRarityData;

/// The material chosen for one gear, and what it would come to. Nothing is spent before `Apply`.
class GearEnhancement {
 public:
  static constexpr int COST_GOLD_PER_EXP = 100;
  static constexpr std::array kTokens{ItemType::GEAR_MATERIAL_RARE, ItemType::GEAR_MATERIAL_ELITE};

  /// Some tokens of one kind, or a gear.
  struct Material {
    ItemType token = ItemType::NONE;
    int quantity = 0;
    std::shared_ptr<UserGear> gear = nullptr;
    int slot = 0;  ///< It stays there when others are taken out.
  };

  /// The screen that shows the material says how many slots it has.
  GearEnhancement(std::shared_ptr<UserGear> gear, int slotCount) : uGear(std::move(gear)), slotCount(slotCount) {}

  /// The gears that may serve as material, the commonest first.
  std::vector<std::shared_ptr<UserGear>> GetCandidates() const;
  int GetTokensLeft(ItemType token) const;
  /// As many as complete the next level, or all that are left.
  int GetTokensForNextLevel(ItemType token) const;
  bool HasFreeSlot() const { return Count(materials) < slotCount; }
  bool Uses(const std::shared_ptr<UserGear>& gear) const;

  /// False if it would need a slot and there is none.
  bool AddToken(ItemType token, int quantity);
  /// False if the material fills the gear already.
  bool AddGear(std::shared_ptr<UserGear> gear);
  /// Gears up to Elite or, if there are none, tokens for at most the next level.
  void AutoSelect();

  int GetMaterialExp() const;
  /// The gear's experience afterwards.
  int GetCappedExp() const;
  int GetLevelAfter() const;
  int GetGoldNeed() const { return (GetCappedExp() - uGear->exp) * COST_GOLD_PER_EXP; }
  /// The gold is the caller's to check.
  void Apply();

  std::shared_ptr<UserGear> uGear;
  std::vector<Material> materials;

 private:
  int slotCount;

  const GearRarityData& Grade() const;
  int GetFirstFreeSlot() const;
  int GetExpRemainingNextLevel() const;
};

}  // namespace qm
