#pragma once

#include <vector>

#include "common/LobbyNavigation.h"
#include "common/LobbyView.h"
#include "foundation/RunState.h"
#include "foundation/Singleton.h"
#include "foundation/enums/TutorialType.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class LobbyButtonGroup;
class LobbyFooterTab;

/// The root of the lobby scene: it switches between the five views, reads the back key, and starts the tutorials and
/// popups that are due.
class LobbyManager final : public Singleton<LobbyManager> {
 public:
  /// Where the lobby goes when it is next entered. Set it before loading the scene.
  static constexpr PerRun<LobbyNavigation>& navigation = LobbyEntry::navigation;

  /// Logs a tap on one of the lobby's own controls.
  static void LogButtonClick(std::string_view name, int id);

  void OnCreate() override;
  void OnShow() override;
  void OnFrame() override;

  void OpenMenu(LobbyTab type);
  void OpenCampaign(bool isOpenPrepareBattle);
  /// Refreshes every red dot; the session tracker calls it once a second.
  void CheckNotifications();
  /// Starts the tutorial that is due, or else recommends a popup.
  void CheckTutorials();

  template <class View = LobbyView>
  View& GetView(LobbyTab tab) const {
    return dynamic_cast<View&>(*views[ToInt(tab)]);
  }

  LobbyTab curViewIndex = LobbyTab::Campaign;

 private:
  void CheckNavigation();
  void ExpectOtherViewsOnce();
  void Navigate();
  void ShowCurrentView();
  void OnClickFooterButton(LobbyTab tab);
  void Back();
  bool BeginDueTutorial();
  void OnCompleteTutorial(TutorialType type);
  void CheckRecommendPopups();
  void Recommend(std::string_view key);
  void CheckVipLevelUp();

  RoutineHandle pendingVipLevelUp;
  bool areOtherViewsExpected = false;

  Ref<Node> outsideButtons;
  std::vector<Ref<LobbyButtonGroup>> groupButtons;
  /// Both in the order of `LobbyTab`.
  std::vector<Ref<LobbyView>> views;
  std::vector<Ref<LobbyFooterTab>> footerButtons;
  FIELDS(outsideButtons, groupButtons, views, footerButtons)
};

}  // namespace qm
