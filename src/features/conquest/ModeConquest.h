#pragma once

#include <vector>

#include "battle/play/BaseModeDual.h"
#include "battle/play/hud/UIModePanel.h"
#include "data/maze_conquest/conquest/ConquestMissionData.h"
#include "foundation/RunState.h"

namespace qm {

class BossElderwood;
class Image;
class ModeConquestData;
struct ConquestStageProgression;

/// One conquest stage: the player's team against the stage's stored team, or against the conquest boss on the last
/// stage. A win tests the stage's missions, pays each star earned for the first time and moves the front on.
class ModeConquest final : public BaseModeDual {
 public:
  /// The stage (0..14) of the battle being started or just played; -1 before the first.
  static inline PerRun<int> lastPlayedStageIndex{-1};
  /// The stage lies behind the front: the player replays it for its missing stars.
  static inline PerRun<bool> isPlayingCompletedStage{false};

  void Initialize() override;
  void Home() override;
  void ShowBossHp(float hp, float maxHp) override;

  /// The conquest boss, fought on the last stage.
  Prefab prefabBoss;
  FIELDS(prefabBoss)
  /// What the missions ask about the battle as it stands.
  ConquestBattleReport GetBattleReport() const;
  /// The clock's seconds left.
  int RemainingSeconds() const { return totalBattleTime - battleTimer; }

 protected:
  Prefab GetMapPrefab() override;
  void CreateTeamB() override;
  void CalculateResult(bool isWin, float delay) override;
  int GetTrackingStageId() const override;

 private:
  void CreateBoss();
  /// Positions of the missions that this battle completed.
  std::vector<int> CompleteMissions(ConquestStageProgression& stage) const;
  std::vector<RewardData> PayNewStars(const ConquestStageProgression& stage, int previousStars) const;
  void OpenWinPopup(const std::vector<RewardData>& rewards, const std::vector<int>& newCompleted);
  static void ReturnToLobby();

  const ModeConquestData* modeData = nullptr;
  Ref<BossElderwood> boss;
};

/// The conquest panel of the battle HUD: the level and stage over the clock, and the boss's health on the last stage.
class UIModeConquest final : public UIModePanel {
 public:
  void UpdateHp(float hp, float maxHp);

 protected:
  void OnShow() override;

 private:
  void LoadInfo();

  Ref<Text> txStage, txHp;
  Ref<Image> imgHp;
  Ref<Node> groupHp;
  FIELDS(txStage, txHp, imgHp, groupHp)
};

}  // namespace qm
