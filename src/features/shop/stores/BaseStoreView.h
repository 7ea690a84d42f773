#pragma once

#include <vector>

#include "foundation/enums/StoreType.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class BaseElementStore;
class Button;
class LStore;
class Text;
struct StoreData;

/// One store's tab: the time to its renewal, its row of slots and, where it has one, the button that renews it for
/// gems.
class BaseStoreView : public BaseUI {
 public:
  const StoreData& Data() const;

  void OnCreate() override;
  void OnShow() override;
  /// On a hidden copy of the store, shows what the tab shows as it opens: the time to the renewal, the stock as it
  /// stands, without drawing one where there is none, and the hint.
  void DressAhead();

  StoreType type = StoreType::Standard;
  /// Set by the popup when it is made.
  LStore* storeController = nullptr;

 protected:
  /// Hides the hint, unless a store has one of its own.
  virtual void CheckGuide();

 private:
  void LoadTime();
  void LoadStoreData();
  /// The bought slot is stored sold out already.
  void OnBuyStoreItem();
  /// A day or week has gone by since the stock was shown: the view shows the new one.
  void OnStockRenewed();
  void ClickBtRefresh();
  void RefreshForGems();

  OptionalRef<Button> btRefresh;
  Ref<Text> txTimeRefresh;
  std::vector<Ref<BaseElementStore>> cells;
  FIELDS(type, btRefresh, txTimeRefresh, cells)
};

/// Gold and gems; tells at which stage better gears come.
class ViewStoreStandard final : public BaseStoreView {
 public:
  static constexpr std::string_view FORMAT_GUIDE =
      "<color=yellow>Reach stage {0}</color> and refresh the store to discover better gears.";

 protected:
  void CheckGuide() override;
};

/// Hero tokens, which dismissing heroes brings.
class ViewStoreBarracks final : public BaseStoreView {
 public:
  void OnCreate() override;

 private:
  Ref<Button> btAddToken;
  FIELDS(btAddToken)
};

}  // namespace qm
