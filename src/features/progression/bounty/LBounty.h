#pragma once

#include <memory>
#include <vector>

#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class ListView;
class PopupBountyDispatch;
class Text;
struct UserBounty;

/// The bounty board. It closes at midnight, when its quests are replaced.
class LBounty final : public BaseUI {
 public:
  void OnCreate() override;
  void OnShow() override;
  void Back() override;

  void ReloadBoxes();
  /// Opens the hero picker for that quest.
  void Dispatch(std::shared_ptr<UserBounty> uBounty);

 private:
  void ClickBtRefresh();
  void ClickBtBoardLevel();
  void ClickBtGuide();
  void BuyRefresh();
  void OnNextHandNavigation();
  Routine RunTimer();

  /// As listed.
  std::vector<std::shared_ptr<UserBounty>> quests;

  Ref<PopupBountyDispatch> popupDispatch;
  Ref<BaseUI> popupBoardLevel, popupGuide;
  Ref<Button> btRefresh, btBoardLevel, btGuide;
  Ref<Text> txBoardLevel, txDispatched, txRefreshTime;
  Ref<ListView> scroller;
  FIELDS(popupDispatch, popupBoardLevel, popupGuide, btRefresh, btBoardLevel, btGuide, txBoardLevel, txDispatched,
         txRefreshTime, scroller)
};

}  // namespace qm
