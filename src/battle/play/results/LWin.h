#pragma once

#include <vector>

#include "data/items/RewardData.h"
#include "engine/audio/Sound.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

/// The victory and defeat popups lie at this order, under whatever opens after them.
inline constexpr int RESULT_SORTING_ORDER = 10;

class Button;
class ListView;
class Text;

/// The victory popup. The mode has granted the rewards already.
class LWin final : public BaseUI {
 public:
  void OnCreate() override;
  void OnShow() override;
  void Open(std::vector<RewardData> granted);

  /// What the session does when a battle outside the tutorial is won: the level-up popup, or else the advertisement
  /// that it counts the battles for. The session sets it.
  static inline void (*onVictory)() = nullptr;

 private:
  void LoadCampaign();
  void LoadWorldBoss();
  void LoadWayOn(int stageId);
  void LoadRetry();
  void ShowRecommendPopups();
  void ClickBtHome();
  void ClickBtNext();
  void ClickBtRetry();
  void Replay();

  std::vector<RewardData> rewards;

  Sound sfxWin;
  Ref<Button> btHome, btNext, btRetry;
  Ref<Node> handHome, handNext, boxStamina, btStatistics, uiCampaign, objNoRewardRanking, uiWorldBoss;
  Ref<Text> txStaminaRetry, txCampaignStage, txCampaignTime, txScoreWorldBoss, txRageWorldBoss;
  Ref<ListView> scrollRect;
  /// One for each kind of campaign battle.
  std::vector<Ref<Node>> campaignModeIcons;
  FIELDS(sfxWin, btHome, btNext, btRetry, handHome, handNext, boxStamina, btStatistics, uiCampaign, objNoRewardRanking,
         uiWorldBoss, txStaminaRetry, txCampaignStage, txCampaignTime, txScoreWorldBoss, txRageWorldBoss, scrollRect,
         campaignModeIcons)
};

}  // namespace qm
