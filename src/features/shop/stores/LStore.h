#pragma once

#include <vector>

#include "foundation/RunState.h"
#include "foundation/enums/StoreType.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class BaseStoreView;
class Text;
class ToggleGroup;

/// "ui_store": the five item stores as tabs, with the shopkeeper and a hint of what is to come.
class LStore final : public BaseUI {
 public:
  /// The tab that opens; `UIManager::OpenStore` sets it, and so does switching tabs.
  static inline PerRun<StoreType> curStore{StoreType::Standard};

  /// Empty hides the hint.
  void SetGuide(std::string_view message);

  void OnCreate() override;
  void OnShow() override;
  /// Shows on a hidden copy the tabs and the tab that the store opens on, as its opening does (`ArtAhead::Dressing`).
  static void DressAhead(Node& copy);

 private:
  void ShowTabs();
  void OnSwitchTab(int index);
  void ShowView(int index);

  Ref<ToggleGroup> tabs;
  /// In the order of `StoreType`.
  std::vector<Ref<BaseStoreView>> tabViews;
  Ref<Node> boxGuide;
  Ref<Text> txGuide;
  FIELDS(tabs, tabViews, boxGuide, txGuide)
};

}  // namespace qm
