/*
 * Sells gears for gold, either a given list or those that match the toggles on the screen. The
 * confirm button asks first, then SellMatching filters the player's gears and hands them to Sell,
 * which LGearInfo also calls directly for a single gear.
 */
#include "heroes/management/gear/LGearSell.h"

#include "data/GameData.h"
#include "data/gears/StaticGearData.h"
#include "data/gears/UserGear.h"
#include "data/gears/UserGearData.h"
#include "data/items/ItemUtils.h"
#include "data/items/RewardData.h"
#include "data/units/RarityData.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "foundation/EventDispatcher.h"
#include "foundation/enums/ItemType.h"
#include "foundation/ui/UIManager.h"

namespace qm {

REGISTER(LGearSell)

bool LGearSell::Sell(const std::vector<std::shared_ptr<UserGear>>& gears) {
  const int64_t total =
      SumOf(gears, [](const auto& gear) { return int64_t{gear->gearData()->rarityData()->sellPrice}; });
  // An empty list ends here, before any gold or event, and false lets the caller say so.
  if (total < 1) return false;
  ItemUtils::Receive(RewardData(ItemType::GOLD, total), true, true, "sell_gear");
  SavePart<UserGearData>().RemoveGear(Mapped(gears, [](const auto& gear) { return gear->id; }));
  PostEvent(EventID::SellGears);
  return true;
}

void LGearSell::OnCreate() {
  btConfirm->OnClick(this, [this] {
    UIManager::ShowNotice({.content = "Sell all gears that meet the conditions?",
                           .popupType = PopupNoticeType::YesNo,
                           .yesCallback = {this, &LGearSell::SellMatching}});
  });
}

Rarity LGearSell::GetRarityByIndex(int index) {
  // After Common the toggles take every second rarity value: index 1 gives 1, index 2 gives 3,
  // index 3 gives 5.
  return index == 0 ? Rarity::Common : static_cast<Rarity>(2 * index - 1);
}

bool LGearSell::Matches(const UserGear& gear) const {
  if (gear.isLocked || gear.equippedHeroId != UserGear::kNobody) return false;
  const int options = Count(gear.subOpts);
  // The toggle's index is the number of options: a gear with two needs optToggles[2] on. A number
  // without a toggle never matches.
  if (!HasIndex(optToggles, options) || !optToggles[options]->IsOn()) return false;
  for (int index = 0; index < Count(rarityToggles); ++index) {
    if (GetRarityByIndex(index) == gear.gearData()->rarity) return rarityToggles[index]->IsOn();
  }
  // A rarity that no toggle stands for is left out of the sale.
  return false;
}

void LGearSell::SellMatching() {
  if (!Sell(Filtered(SavePart<UserGearData>().acquiredGears, [this](const auto& gear) { return Matches(*gear); })))
    UIManager::ShowToastMessage("No gears to sell!");
  Close();
}

}  // namespace qm
