/*
 * Fills a gear cell in one of two ways: a gear whose id the static table knows shows its icon,
 * level and attribute, and otherwise a chest picture stands for the slot it will be drawn from.
 * Both ways end in the same background and stars, taken from a rarity record. The wearer's badge
 * is a second step with its own tap action.
 */
#include "common/cells/CellGear.h"

#include "data/GameData.h"
#include "data/gears/StaticGearData.h"
#include "data/heroes/HeroRoster.h"
#include "data/units/StaticUnitData.h"
#include "engine/core/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace qm {

REGISTER(CellGear)

void CellGear::OnCreate() { bgHeroEquipped->OnClick(this, &CellGear::ClickBtHero); }

void CellGear::Load(std::optional<CellGearData> gear, bool isClickable) {
  data = std::move(gear);
  if (!data) return Hide();

  const StaticGearData& gears = StaticTable<StaticGearData>();
  // An id that the table lacks also gives null, so it falls back to the random slot and rarity,
  // Weapon and Common unless set.
  const GearData* known = data->detail.id == GearID::NONE ? nullptr : gears.GetData(data->detail.id);
  groupNotRandom->SetActive(known != nullptr);
  icRandom->SetActive(known == nullptr);
  if (known) {
    ShowGear(*known, data->detail.level);
  } else {
    icRandom->SetPicture(gears.GetSlotData(data->randomSlotType)->iconChestRandom);
  }
  ShowRarity(known ? *known->rarityData() : *gears.GetRarityData(data->randomRarity));
  buttonComponent->ignoresPointer = !isClickable;
  bgHeroEquipped->Hide();
  Show();
}

void CellGear::SetEquippedHero(std::int64_t heroInventoryId, Callback<> onClickHero) {
  const std::shared_ptr<UserHero> hero = HeroRoster::GetData(heroInventoryId);
  bgHeroEquipped->SetActive(hero != nullptr);
  if (!hero) return;
  clickHeroAction = std::move(onClickHero);
  icHeroEquipped->SetPicture(hero->sourceData()->avatar());
  icHeroEquipped->GetNode().Parent()->Get<Widget>()->background = hero->rarityData()->bgFaction;
  // `ClickBtHero` calls the action without checking it, so the badge must ignore taps when none
  // was given.
  bgHeroEquipped->ignoresPointer = !clickHeroAction;
}

void CellGear::ShowGear(const GearData& gear, int level) {
  icGear->SetPicture(gear.icon);
  txLevel->SetText(level > 0 ? Format("+{0}", level) : "");
  icAttribute->SetActive(gear.attribute != AttributeType::None);
  if (gear.attribute == AttributeType::None) return;
  icAttribute->SetPicture(gear.attributeData()->icon);
  icAttribute->background = gear.rarityData()->baseRarityData()->bgFaction;
}

void CellGear::ShowRarity(const GearRarityData& rarity) {
  bgCell->background = rarity.baseRarityData()->bgCell;
  // The comparison includes the index itself: index 0 lights one star, index 2 lights three.
  for (int index = 0; Node * star : stars) star->SetActive(index++ <= rarity.GetRarityIndex());
}

}  // namespace qm
