#pragma once

#include "data/items/RewardData.h"

namespace qm {

class UserGear;

struct CellBagData {
  RewardData rwData;
  bool isNotify = false;
  std::shared_ptr<UserGear> uGearData = nullptr;
};

/// What the bag lists, and what using its items does.
namespace BagUtils {

/// Items and hero fragments. While a tutorial runs, the soulstones come first.
std::vector<CellBagData> GetMiscCells(bool isInTutorial);
std::vector<CellBagData> GetGearCells();

/// The units that one use takes; 0 for what is spent elsewhere.
int GetCostOfUse(ItemType type);
/// Only hero cards and fragments ask for free hero slots.
bool HasRoomToUse(ItemType type, std::int64_t uses);
/// Grants what the item or the fragments turn into, and spends them.
void Use(const RewardData& held, std::int64_t uses);
/// Spends a card for each pick; `picks` counts them for each reward of the card's pool.
void UseChoiceCards(ItemType card, const std::vector<int>& picks);

}  // namespace BagUtils

}  // namespace qm
