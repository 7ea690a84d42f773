#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/scene/Component.h"
#include "foundation/enums/HeroIDType.h"
#include "foundation/enums/Rarity.h"

namespace qm {

class Button;
class Image;
class Text;
class UserHero;
struct HeroDataModel;

struct EvolutionRequirementData;

struct CellHeroData {
  CellHeroData() = default;
  CellHeroData(HeroID sourceId, Rarity rarity, int level) : sourceId(sourceId), rarity(rarity), level(level) {}
  explicit CellHeroData(const HeroDataModel& model);
  explicit CellHeroData(std::shared_ptr<UserHero> hero);

  /// Shows the bars of what the hero has left, in a mode that carries its wounds from battle to battle.
  void ShowVitals(float hp, float energy);

  int cellIndex = -1;
  HeroID sourceId = {};
  Rarity rarity = Rarity::Common;
  int level = 0;
  /// When set, it is shown as it is now, in place of the three above.
  std::shared_ptr<UserHero> userHeroData;

  bool isNotify = false;
  bool isSelected = false;
  bool isLocked = false;
  bool isDead = false;
  bool isFooded = false;  ///< Chosen as material for an evolution.
  bool isArrowUp = false;
  bool isMaxed = false;
  bool isShowHp = false;
  bool isShowEnergy = false;
  float hpRemaining = 0;  ///< From 0 to 1, like the energy.
  float energyRemaining = 0;
  /// Without one the cell lets taps through.
  Callback<CellHeroData&> clickAction;
};

/// A hero's portrait with faction, level, stars and marks: "UI/Cells/CellHero".
struct HeroDataModelMinimized;

class CellHero final : public Component {
 public:
  /// Shares the record, so that a screen can change its marks and then refresh. Null hides the cell.
  void Load(std::shared_ptr<CellHeroData> data, bool showLevel = true);
  void Load(CellHeroData data, bool showLevel = true);
  /// A hero of a leaderboard's line-up. The cell's parent hides for none, or for one that the tables do not know.
  void LoadSummary(const HeroDataModelMinimized* hero);
  /// What an evolution of that hero asks for: its own portrait for a copy, else a question mark with its faction.
  void LoadRequirement(HeroID hero, const EvolutionRequirementData& requirement);
  void ReloadInfo();
  /// Only the marks and the bars.
  void ReloadState();
  /// Reloads the cell if it is shown.
  void RefreshCellView();
  void SetAnimated(bool isOn);
  void OnCreate() override;

  std::shared_ptr<CellHeroData> cellData;
  bool showLevel = true;
  Ref<Button> buttonComponent;
  Ref<Text> txLevel;
  Ref<Node> objNotify, objSelected, objLocked, objDead, objFooded, objArrowUp, objMax;

 private:
  void ShowHero(const CellHeroData& hero, bool isSharedLevel);
  void OnClick();

  Ref<Node> groupInfo, groupUnknown;
  Ref<Image> bgCell, icFaction, icHero, barHp, barEnergy;
  std::vector<Ref<Node>> stars;
  FIELDS(buttonComponent, txLevel, objNotify, objSelected, objLocked, objDead, objFooded, objArrowUp, objMax, groupInfo,
         groupUnknown, bgCell, icFaction, icHero, barHp, barEnergy, stars)
};

/// Each hero of a line-up in the cell of its slot, with what it has left of its hp and energy; the other cells hide.
void ShowLineUp(const std::vector<Ref<CellHero>>& cells, const OrderedMap<std::string, HeroDataModel>& heroes);

}  // namespace qm
