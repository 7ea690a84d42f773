/*
 * Supplies what the shop shows and grants for an offer package: texts, crystal price, purchases
 * left and goods. Purchase counts come from the purchase record, while custom slots may draw their
 * choices from the hero table instead of their own list.
 */
#include "data/shop/offers/OfferPackageData.h"

#include <algorithm>

#include "data/GameData.h"
#include "data/Tables.h"
#include "data/shop/PurchaseRecord.h"
#include "data/units/StaticUnitData.h"
#include "data/vip/VipUtils.h"
#include "engine/core/Lists.h"
#include "foundation/enums/HeroID.h"
#include "foundation/localize/Localize.h"

namespace qm {

REGISTER(PackageWelcomeData)
REGISTER(CustomPackageData)

std::string OfferPackageData::GetName() const { return Localize(Name); }

// "Hot" is passed on as it is; other tags are localization keys.
std::string OfferPackageData::GetTag() const { return tag == "Hot" ? tag : Localize(tag); }

int OfferPackageData::GetPriceCrystal() const { return VipUtils::GetValueByPrice(price); }

// A saved count above the limit, such as 3 of 2, leaves 0 rather than a negative number.
int OfferPackageData::GetRemaining() const {
  return limit - std::clamp(PurchaseRecord::GetPurchasedTimes(*this), 0, limit);
}

// Builds a new list, so the table row stays unchanged; a hero of None adds no entry.
std::vector<RewardData> PackageWelcomeData::GetRewards() const {
  std::vector<RewardData> all;
  if (heroData != HeroID::None) all.push_back(RewardData::Hero(heroData, Rarity::Elite));
  Append(all, rewards);
  all.emplace_back(ItemType::VIP_POINT, VipUtils::GetVipPointByPrice(price));
  return all;
}

// For a hero slot `poolRewards` is ignored, and the choices are the SSR pool heroes that pass the
// faction filter.
std::vector<RewardData> CustomRewardData::GetPoolRewards() const {
  if (type == CustomRewardType::Normal) return poolRewards;
  return Mapped(StaticTable<StaticUnitData>().heroes.GetPoolHeroes(Tier::SSR, factionFilter),
                [](const HeroData* hero) { return RewardData::Hero(hero->id, Rarity::Elite); });
}

std::vector<RewardData> CustomPackageData::GetPoolCustomRewards(int index) const {
  return HasIndex(customRewards, index) ? customRewards[index].GetPoolRewards() : std::vector<RewardData>();
}

// The table keeps ownership of the package; an unknown id gives null.
const OfferPackageData* StaticOfferPackageData::GetData(OfferPackageID id) const {
  const auto* package = FindBy(*this, &OfferPackageData::id, id);
  return package ? package->get() : nullptr;
}

REGISTER_TABLE(StaticOfferPackageData, "Scriptable Objects/OfferPackages", DropLocked)

}  // namespace qm
