#pragma once

#include <vector>

#include "battle/play/BaseModeDual.h"
#include "data/items/RewardData.h"

namespace qm {

/// A duel against another player's stored defence, or a bot's. Its outcome moves both Elo values and leaves a record
/// of the match with each player.
class ModeArena final : public BaseModeDual {
 public:
  static constexpr std::string_view PATH_MAP_ARENA = "Prefabs/Maps/map-arena";

  /// What a win grants: the first win of the day's rewards, then the tokens.
  std::vector<RewardData> endGameRewards;

 protected:
  Prefab GetMapPrefab() override;
  void LoadEnemyByMap() override {}
  void CalculateResult(bool isWin, float delay) override;
  /// Scores the match from both Elo values before it.
  virtual void CalculateElo(int myElo, int oppElo, float delayPopup);

 private:
  void AddFirstWinRewards();
  void ScoreAgainstOpponent(int myElo, int oppElo, float delayPopup);
  void SaveRecords(int myElo, int myChange, int oppElo, int oppEloChange) const;
  void OpenResult(int myElo, int myNewElo, int oppElo, int oppNewElo, std::vector<RewardData> rewards);
};

}  // namespace qm
