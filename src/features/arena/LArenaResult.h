#pragma once

#include <string_view>
#include <vector>

#include "data/items/RewardData.h"
#include "engine/audio/Sound.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Avatar;
class Button;
class CellReward;
class Text;

/// The end of an arena battle: both players and how far their Elo moved. Home leads back to the arena.
class LArenaResult : public BaseUI {
 public:
  static constexpr std::string_view FORMAT_ELO_WIN = "{0}<color=green>(+{1})</color>";
  static constexpr std::string_view FORMAT_ELO_LOSE = "{0}<color=red>(-{1})</color>";

 protected:
  void OnCreate() override;
  void OnShow() override;
  /// The winner's side shows its gain, the loser's its loss.
  void ShowSides(bool isWin, int myElo, int myNewElo, int oppElo, int oppNewElo);

 private:
  void ClickBtHome();

  Sound sfxResult;
  Ref<Button> btHome;
  Ref<Node> btStatistics;
  Ref<Avatar> avatarUserA, avatarUserB;
  Ref<Text> txNameA, txEloA, txNameB, txEloB;
  FIELDS(sfxResult, btHome, btStatistics, avatarUserA, txNameA, txEloA, avatarUserB, txNameB, txEloB)
};

class LWinArena final : public LArenaResult {
 public:
  void Open(int myElo, int myNewElo, int oppElo, int oppNewElo, std::vector<RewardData> granted);

 private:
  std::vector<Ref<CellReward>> cellRewards;
  std::vector<RewardData> rewards;
  FIELDS(cellRewards)
};

class LLoseArena final : public LArenaResult {
 public:
  void Open(int myElo, int myNewElo, int oppElo, int oppNewElo) {
    ShowSides(false, myElo, myNewElo, oppElo, oppNewElo);
  }
};

}  // namespace qm
