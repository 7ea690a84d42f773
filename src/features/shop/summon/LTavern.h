#pragma once

#include <vector>

#include "engine/render/Picture.h"
#include "foundation/RunState.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class BaseBannerSummon;
class Button;
class CellReward;
class Image;
class Text;
class ToggleGroup;

/// The three summon banners under their tabs, and the reward for every hundred summons.
class LTavern final : public BaseUI {
 public:
  /// The tavern reopens on the tab on which it was left.
  static inline PerRun<int> curIndex{0};
  /// Ad summons are left today.
  static bool IsNotify();

  void Back() override;
  void OnCreate() override;
  void OnShow() override;
  /// Shows on a hidden copy of the screen the banner that it opens on and the summons accumulated, as its opening does
  /// (`ArtAhead::Dressing`).
  static void DressAhead(Node& copy);

 private:
  static int TabOpenedOn(bool isInTutorial);
  static Picture TodaysFactionBanner();
  void ShowOnly(int view);
  void ShowCurView(int index);
  void CheckTime();
  Routine CountDown();
  /// What the summons accumulated earn, and what it takes.
  void LoadAccumulationReward();
  void CheckAccumulate();
  void ClickBtClaimAccumulateRewards();
  void OnSummonDone();

  RoutineHandle countdown;
  Ref<ToggleGroup> tabs;
  std::vector<Ref<BaseBannerSummon>> views;
  Ref<Image> bannerFaction, imgAccumulate;
  Ref<Text> txTimeFaction, txDescriptionAccumulate, txAccumulate, txTotalClaimAccumulate;
  Ref<Node> objNotifyTab, groupTotalClaim;
  Ref<CellReward> rewardAccumulate;
  Ref<Button> btClaimAccumulate;
  FIELDS(tabs, views, bannerFaction, imgAccumulate, txTimeFaction, txDescriptionAccumulate, txAccumulate,
         txTotalClaimAccumulate, objNotifyTab, groupTotalClaim, rewardAccumulate, btClaimAccumulate)
};

}  // namespace qm
