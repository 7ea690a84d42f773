#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "data/stats/BattleGearData.h"
#include "engine/scene/Component.h"
#include "foundation/enums/GearSlotType.h"
#include "foundation/enums/Rarity.h"

namespace qm {

class Button;
class Image;
class Text;
struct GearRarityData;

struct CellGearData {
  explicit CellGearData(BattleGearData detail) : detail(std::move(detail)) {}
  explicit CellGearData(const UserGear& gear) : detail(gear) {}

  BattleGearData detail;
  // These describe a gear that is still to be drawn, whose `detail` has no id.
  GearSlotType randomSlotType = GearSlotType::Weapon;
  Rarity randomRarity = Rarity::Common;
};

/// A gear with its level, stars and wearer: "UI/Cells/CellGear". The screen binds `buttonComponent`.
class CellGear final : public Component {
 public:
  /// None hides the cell.
  void Load(std::optional<CellGearData> gear, bool isClickable = true);
  /// Call it after `Load`, which hides the wearer.
  void SetEquippedHero(std::int64_t heroInventoryId, Callback<> onClickHero = {});
  void OnCreate() override;

  std::optional<CellGearData> data;
  Ref<Button> buttonComponent;
  Ref<Node> objNotify;

 private:
  void ShowGear(const GearData& gear, int level);
  void ShowRarity(const GearRarityData& rarity);
  void ClickBtHero() { clickHeroAction(); }

  Callback<> clickHeroAction;
  Ref<Node> groupNotRandom;
  Ref<Image> bgCell, icRandom, icGear, icAttribute, icHeroEquipped;
  Ref<Text> txLevel;
  Ref<Button> bgHeroEquipped;
  std::vector<Ref<Node>> stars;
  FIELDS(buttonComponent, objNotify, groupNotRandom, bgCell, icRandom, icGear, icAttribute, icHeroEquipped, txLevel,
         bgHeroEquipped, stars)
};

}  // namespace qm
