/*
 * Builds rewards and puts them into words for titles, descriptions and the item tooltip. The
 * factories set a type together with its matching detail; GetTitle and GetDescription switch on
 * that type and read heroes, fragments and gears from the detail, and any other type from the item
 * table. ShowTooltipsItem joins both texts and stays away when neither has anything to say.
 */
#include "data/items/RewardData.h"

#include "data/GameData.h"
#include "data/gears/StaticGearData.h"
#include "data/items/ItemData.h"
#include "data/items/ItemUtils.h"
#include "data/units/StaticUnitData.h"
#include "foundation/StaticValue.h"
#include "foundation/enums/HeroID.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

const StaticUnitData& Units() { return StaticTable<StaticUnitData>(); }

// Idle types are looked up under the currency they pay, so GOLD_IDLE shows the name and text of
// GOLD.
const ItemData* FindItem(ItemType type) { return StaticTable<StaticItemData>().GetData(ItemUtils::GetPaidType(type)); }

std::string HeroName(HeroID id) {
  const HeroData* hero = Units().GetHeroData(id);
  return hero ? hero->heroName : "";
}

std::string RarityName(Rarity type) {
  const RarityData* rarity = Units().GetRarityData(type);
  return rarity ? rarity->GetRarityName() : "";
}

std::string Describe(const RewardDetailHero& hero) {
  const std::string name = HeroName(hero.id);
  // A hero without a name gives no sentence at all rather than one with a gap.
  if (name.empty()) return "";
  return Localize("Obtain the hero {0} at the {1} level of evolution.", name, RarityName(hero.rarity));
}

std::string Describe(const RewardDetailHeroFragment& fragments, std::int64_t quantity) {
  // A known hero shows how many fragments an exchange needs, not how many this reward holds; the
  // random wordings below show the quantity.
  if (fragments.id != HeroID::None) {
    return Localize("Collect {0} fragments to exchange the hero {1}.", StaticValue::HERO_FRAGMENT_EXCHANGE,
                    HeroName(fragments.id));
  }
  const std::string rarity = RarityName(fragments.isElite ? Rarity::Elite : Rarity::Rare);
  // Any faction has no row of its own: asking for one would only log a miss.
  const FactionData* faction =
      fragments.faction == FactionType::None ? nullptr : Units().GetFactionData(fragments.faction);
  if (!faction) return Localize("Received {0} fragments of a random {1} hero.", quantity, rarity);
  return Localize("Received {0} fragments of a random {1} hero from the {2} faction.", quantity, rarity,
                  faction->GetFactionName());
}

std::string Describe(const RewardDetailGear& gear) {
  const GearSlotData* slot = StaticTable<StaticGearData>().GetSlotData(gear.randomSlotType);
  // Only a gear that is still to be drawn gets this text; a named one has no description here.
  if (gear.data.id != GearID::NONE || !slot) return "";
  return Localize("Get a random {0} {1}", RarityName(StaticGearData::ConvertRarity(gear.randomRarity)),
                  slot->GetName());
}

}  // namespace

RewardData RewardData::Hero(HeroID id, Rarity rarity, std::int64_t quantity) {
  RewardData reward(ItemType::HERO, quantity);
  reward.hero = RewardDetailHero{id, rarity};
  return reward;
}

RewardData RewardData::Fragments(RewardDetailHeroFragment detail, std::int64_t quantity) {
  RewardData reward(ItemType::HERO_FRAGMENTS, quantity);
  reward.heroFragment = detail;
  return reward;
}

// The quantity is fixed at 1 because ItemUtils makes one draw per unit and returns each gear as
// its own entry.
RewardData RewardData::Gear(GearID id, int level) {
  RewardData reward(ItemType::GEAR, 1);
  reward.gear = RewardDetailGear{.data = {id, level}};
  return reward;
}

RewardData RewardData::RandomGear(GearSlotType slot, Rarity rarity, std::int64_t quantity) {
  RewardData reward(ItemType::GEAR, quantity);
  // The empty data leaves the gear without an id, which marks it as still to be drawn.
  reward.gear = RewardDetailGear{{}, slot, rarity};
  return reward;
}

std::string RewardData::GetTitle() const {
  switch (type) {
    case ItemType::HERO: return hero ? HeroName(hero->id) : "";
    case ItemType::HERO_FRAGMENTS:
      if (!heroFragment || heroFragment->id == HeroID::None) return Localize("Random Hero Fragments");
      return Localize("Hero Fragments") + " - " + HeroName(heroFragment->id);
    case ItemType::GEAR: return gear && gear->data.id == GearID::NONE ? Localize("Gear Chest") : "";
    // This label has to stay last: a case after it would jump over the initialisation of `item`,
    // which C++ forbids.
    default: const ItemData* item = FindItem(type); return item ? item->GetName() : "";
  }
}

std::string RewardData::GetDescription() const {
  switch (type) {
    case ItemType::HERO: return hero ? Describe(*hero) : "";
    case ItemType::HERO_FRAGMENTS: return heroFragment ? Describe(*heroFragment, quantity) : "";
    case ItemType::GEAR: return gear ? Describe(*gear) : "";
    default: const ItemData* item = FindItem(type); return item ? item->GetDescription() : "";
  }
}

void UIManager::ShowTooltipsItem(const RewardData& rewardData) {
  const std::string title = rewardData.GetTitle();
  const std::string description = rewardData.GetDescription();
  // One of the two texts is enough. A named gear has neither, so no tooltip opens for it.
  if (!title.empty() || !description.empty())
    ShowTooltips(Format("<color=yellow>{0}</color>\n{1}", title, description));
}

}  // namespace qm
