/*
 * Works out the store goods that depend on player state: the campaign stage sets the dust amount
 * and the gear rarity, and the purchase record supplies the heroes. Goods and price read the stage
 * afresh at each call, so an item's two answers agree only while the stage stays the same.
 */
#include "data/shop/stores/StoreItemData.h"

#include "data/GameData.h"
#include "data/Tables.h"
#include "data/campaign/CampaignUtils.h"
#include "data/shop/PurchaseRecord.h"
#include "engine/core/Lists.h"

namespace qm {
namespace {

int StageId() { return CampaignUtils::GetCurrentStageId(); }

}  // namespace

REGISTER(StoreStandard_Dust)
REGISTER(StoreStandard_Gear)

std::optional<RewardData> StoreItemData::GetHeroes(int index, StoreType storeType) const {
  const HeroID* hero = ItemAt(PurchaseRecord::GetStoreHeroes(storeType), index);
  if (!hero) return std::nullopt;
  // Any rarity but Elite, or no hero in the row, gives Rare.
  const bool isElite = receiveData.hero && receiveData.hero->rarity == Rarity::Elite;
  return RewardData::Hero(*hero, isElite ? Rarity::Elite : Rarity::Rare);
}

int StoreStandard_Dust::GetQuantity() {
  constexpr struct {
    int upTo;
    int dust;
  } kDustByStage[] = {{200, 10}, {300, 50}, {400, 100}, {500, 250}, {600, 500}};
  return BandOf(kDustByStage, StageId()).dust;
}

Rarity StoreStandard_Gear::GetRarityByCampaign() {
  if (StageId() >= STAGE_UNLOCK_GEAR_MYTHIC) return Rarity::Mythical;
  if (StageId() >= STAGE_UNLOCK_GEAR_LEGENDARY) return Rarity::Legendary;
  return StageId() >= STAGE_UNLOCK_GEAR_ELITE ? Rarity::Elite : Rarity::Rare;
}

int StoreStandard_Gear::GetPrice() const {
  // Must keep the order of `priceByRarity`: Elite is at position 2 and reads the third price.
  constexpr Rarity kPriced[] = {Rarity::Common, Rarity::Rare, Rarity::Elite, Rarity::Legendary, Rarity::Mythical};
  return priceByRarity[IndexOf(kPriced, GetRarityByCampaign())];
}

}  // namespace qm
