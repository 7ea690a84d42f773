#pragma once

#include <vector>

#include "foundation/RunState.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class ToggleGroup;

NAMED_ENUM(TabQuest, Daily, Weekly, Achievement);

/// The popup of daily quests and achievements. Its weekly tab is hidden, as no weekly quests are handed out.
class LQuest final : public BaseUI {
 public:
  /// The last one chosen in this run.
  static inline PerRun<TabQuest> tab{TabQuest::Daily};

  void OnCreate() override;
  void OnShow() override;
  bool CheckNotify() override;

 private:
  void ShowView(int index);

  Ref<ToggleGroup> tabs;
  /// In the order of `TabQuest`.
  std::vector<Ref<Node>> views;
  Ref<Node> notifyDaily, notifyAchievement;
  FIELDS(tabs, views, notifyDaily, notifyAchievement)
};

}  // namespace qm
