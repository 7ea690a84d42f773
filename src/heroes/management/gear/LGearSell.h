#pragma once

#include <vector>

#include "foundation/enums/Rarity.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class Toggle;
class UserGear;

/// Sells all free gears of the chosen rarities that have one of the chosen numbers of options.
class LGearSell final : public BaseUI {
 public:
  /// False, and nothing is sold, if they are worth nothing.
  static bool Sell(const std::vector<std::shared_ptr<UserGear>>& gears);
  void OnCreate() override;

 private:
  static Rarity GetRarityByIndex(int index);
  bool Matches(const UserGear& gear) const;
  void SellMatching();

  Ref<Button> btConfirm;
  std::vector<Ref<Toggle>> rarityToggles, optToggles;
  FIELDS(btConfirm, rarityToggles, optToggles)
};

}  // namespace qm
