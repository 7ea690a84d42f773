#pragma once

#include <vector>

#include "common/LobbyView.h"
#include "foundation/RunState.h"

namespace qm {

class ToggleGroup;

NAMED_ENUM(MerchantTab, Featured, Gems, Packs, AdFree, Passes);

/// The merchant's five tabs. Each tab's red dot follows its view's `CheckNotify`.
class ViewLobbyMerchant final : public LobbyView {
 public:
  /// Set it before the view is shown, or use `Open`.
  static inline PerRun<MerchantTab> curTab{MerchantTab::Featured};
  /// Takes the lobby to that tab, from any view.
  static void Open(MerchantTab tab);

  bool CheckNotify() override;

  void OnCreate() override;
  void OnShow() override { ShowCurView(); }
  const Node* FirstPage() const override { return &views[ToInt(curTab.Get())]->GetNode(); }

 private:
  void ShowCurView();
  void OnClickTab(MerchantTab tab);

  Ref<ToggleGroup> tabs;
  /// Both in the order of `MerchantTab`.
  std::vector<Ref<BaseUI>> views;
  std::vector<Ref<Node>> tabDots;
  FIELDS(tabs, views, tabDots)
};

}  // namespace qm
