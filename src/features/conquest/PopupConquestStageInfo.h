#pragma once

#include <vector>

#include "data/items/RewardData.h"
#include "engine/render/Picture.h"
#include "features/conquest/ConquestMissionBox.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class CellHero;
class CellReward;
class Image;
class LConquest;
class PopupConquestStageInfo;
class Text;
struct ConquestStageProgression;

/// A mission of the stage popup, with its refresh for a clock of renewal.
class ConquestBoxMissionStageInfo final : public ConquestMissionBox {
 public:
  void OnCreate() override;
  void Load(PopupConquestStageInfo& popup, int missionIndex, const ConquestMissionState* mission);

  Ref<Button> btRefresh;
  FIELDS(btRefresh)

 private:
  void ClickBtRefresh();
  void Refresh();

  Ref<PopupConquestStageInfo> popupInfo;
  int index = 0;
};

/// One reward of a star, marked once the stage has that star.
class CellRewardConquestMission final : public Component {
 public:
  void Load(const RewardData& reward, int stars, bool claimed);

  Ref<CellReward> cellReward;
  Ref<Node> objClaimed;
  Ref<Image> bgStars;
  std::vector<Picture> spBgStars;
  std::vector<Ref<Node>> objStars;
  FIELDS(cellReward, objClaimed, bgStars, spBgStars, objStars)
};

/// A stage before its battle: the enemies or the boss, the three missions and what each star pays.
class PopupConquestStageInfo final : public BaseUI {
 public:
  void OnCreate() override;
  void OnShow() override;
  void SetController(LConquest& controller) { uiController = &controller; }
  void Open(const ConquestStageProgression& stage, bool isBossStage);
  void RefreshMission(int missionIndex);
  void ReloadMissions();

  Ref<Button> btClose, btBackground, btBattle, btWatchAd;
  Ref<Text> txStage, txTokenRefresh, txAdLimit;
  std::vector<Ref<ConquestBoxMissionStageInfo>> missions;
  Ref<Node> groupHeroes, groupBoss;
  std::vector<Ref<CellHero>> cellEnemies;
  std::vector<Ref<Text>> levelTexts;
  std::vector<Ref<CellRewardConquestMission>> cellRewards;
  FIELDS(btClose, btBackground, btBattle, btWatchAd, txStage, txTokenRefresh, txAdLimit, missions, groupHeroes,
         groupBoss, cellEnemies, levelTexts, cellRewards)

 private:
  /// Null once the cycle has taken the stage.
  ConquestStageProgression* Stage() const;
  void LoadEnemies(const ConquestStageProgression& stage);
  void LoadRewards(const ConquestStageProgression& stage);
  void ReloadAdRenewal();
  void ClickBtWatchAd();
  void OnAdWatched();
  void ClickBtBattle();

  Ref<LConquest> uiController;
  int stageIndex = -1;
  bool isBoss = false;
};

}  // namespace qm
