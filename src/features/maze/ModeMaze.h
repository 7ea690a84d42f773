#pragma once

#include <optional>
#include <vector>

#include "battle/play/BaseModeDual.h"
#include "battle/play/hud/UIModePanel.h"
#include "data/maze_conquest/maze/MazeBlockData.h"

namespace qm {

class Image;

/// A maze monster fought team against team. Hp and energy carry over: the heroes keep theirs after the battle, and a
/// lost battle leaves the monsters as wounded as it found them.
class ModeMaze final : public BaseModeDual {
 public:
  void Initialize() override;
  void Home() override;
  std::vector<RewardData> GetWinRewards() override;
  std::vector<StatModifier> GetModeModifiers(const BaseUnit& unit) const override;

 protected:
  Prefab GetMapPrefab() override;
  void CalculateResult(bool isWin, float delay) override;

 private:
  /// The block still stands in the run that the battle began in.
  bool IsBattleBlockInRun() const;
  void SaveHeroes() const;
  void SaveMonsters() const;
  void AddMonsterBuffs(std::vector<StatModifier>& modifiers) const;
  void OpenResult(bool isWin, const std::vector<RewardData>& rewards);

  std::optional<MazeBlockData> battleBlockData;
  std::vector<int> revealedBlocks;
  /// The run's cycle when the battle was set up; a new one by its end voids the result.
  int runDateIndex = -1;
};

/// The maze panel of the battle HUD: the monster's icon and name over the clock.
class UIModeMaze final : public UIModePanel {
 protected:
  void OnShow() override;

 private:
  Ref<Image> icon;
  Ref<Text> txName;
  Ref<Node> frameName;
  FIELDS(icon, txName, frameName)
};

}  // namespace qm
