#pragma once

#include "foundation/RunState.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class ToggleGroup;

/// Everything that the player holds and that is not a hero. It changes nothing itself; the popups that it opens do.
class LBag final : public BaseUI {
 public:
  static constexpr int kGearTab = 1;
  /// The tab that was shown last, with which the bag opens.
  static inline PerRun<int> curViewIndex{0};

  void OnCreate() override;
  void OnShow() override;
  /// Shows on the hidden copy the tab that the bag opens on, with its cells.
  static void DressAhead(Node& copy);

 private:
  static int TabToOpenOn();
  void OnSwitchTab(int index);
  void ShowTab(int index);

  Ref<ToggleGroup> groupToggle;
  std::vector<Ref<Node>> tabViews;
  FIELDS(groupToggle, tabViews)
};

}  // namespace qm
