/*
 * Declares the popup for one purchase at a time: `ConfirmByCrystal` stores it and fills the view,
 * and the button later works from what was stored.
 */
#pragma once

#include <string>
#include <vector>

#include "data/items/RewardData.h"
#include "engine/core/Signal.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class CellReward;
class Text;

/// Shows goods against their price in crystals, and makes the exchange.
class LConfirmPurchase final : public BaseUI {
 public:
  void ConfirmByCrystal(std::vector<RewardData> goods, int price, std::string newSource, std::string newSourceId,
                        Callback<> onConfirmed);

  void OnCreate() override;
  void OnShow() override;

 private:
  bool HasEnough() const;
  // Updates the balance and the colour of the price, not the price's number.
  void ReloadCrystals();
  void ClickBtCrystal();

  std::vector<RewardData> rewards;
  int crystalNeed = 0;
  // Passed along with both the goods received and the crystals spent.
  std::string source, sourceId;
  // Called only after a completed exchange, not when the balance falls short.
  Callback<> confirmAction;

  Ref<Button> btCrystal;
  Ref<Text> txCrystalHave, txCrystalNeed;
  Color colorEnough, colorNotEnough;
  std::vector<Ref<CellReward>> rewardCells;
  FIELDS(btCrystal, txCrystalHave, txCrystalNeed, colorEnough, colorNotEnough, rewardCells)
};

}  // namespace qm
