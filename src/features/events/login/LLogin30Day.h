#pragma once

#include <vector>

#include "data/events/login/LoginCalendars.h"
#include "engine/scene/Prefab.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class ElementDailyLogin;
class ScrollView;
class Text;

/// The 30-day calendar: a free reward each day, and a pass of thirty more for the cycle, bought with crystals.
class LLogin30Day final : public BaseUI {
 public:
  void OnCreate() override;
  void OnShow() override;
  void OnAnimationDone() override;
  void ReloadElements();
  void ClickBtBuyBattlePass();
  /// Grants what the day's row holds now, and records exactly that.
  void ClaimDay(int dayIndex);

 private:
  void ClickBtClaimAll();
  Routine PlaceRows();

  int priceCrystal = 0;
  std::vector<Ref<ElementDailyLogin>> elements;

  Prefab elementPrefab;
  Ref<Button> btClaimAll, btBuyBattlePass;
  Ref<Text> txPriceBattlePass;
  Ref<Node> objPurchased;
  Ref<ScrollView> scrollRect;
  FIELDS(elementPrefab, btClaimAll, btBuyBattlePass, txPriceBattlePass, objPurchased, scrollRect)
};

}  // namespace qm
