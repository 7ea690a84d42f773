#include "data/GameConfig.h"
#include "data/GameData.h"
#include "data/GameUtils.h"
#include "data/campaign/StaticCampaignData.h"
#include "data/gears/StaticGearData.h"
#include "data/gears/UserGearData.h"
#include "data/heroes/UserHeroData.h"
#include "data/items/ItemData.h"
#include "data/items/UserItemData.h"
#include "data/profile/UserProfileData.h"
#include "data/units/HeroData.h"
#include "data/units/StaticUnitData.h"
#include "driver/Driver.h"
#include "engine/scene/World.h"
#include "foundation/EventDispatcher.h"
#include "foundation/EventID.h"
#include "foundation/StaticValue.h"
#include "foundation/enums/ItemType.h"
#include "foundation/enums/Rarity.h"

namespace qm {
namespace {

constexpr int kHeroes = 500;
constexpr std::int64_t kTenDigits = 9'876'543'210;
constexpr std::int64_t kFourDigits = 9'876;
constexpr int kLateExp = 100'000'000;
/// Long enough for the fade into the lobby.
constexpr float kArrivalSeconds = 1.5f;

void FillRoster() {
  const StaticUnitData& units = StaticTable<StaticUnitData>();
  UserHeroData& roster = SavePart<UserHeroData>();
  for (const HeroData& kind : units.heroes) {
    roster.RevealHero(kind.id, false);
    roster.ReceiveFragments(kind.id, 2 * StaticValue::HERO_FRAGMENT_EXCHANGE);
  }
  while (Count(roster.acquiredHeroes) < kHeroes) {
    const HeroData& kind = Random::Pick(units.heroes);
    const Rarity rarity = std::min(Random::Pick(units.rarities).type, kind.GetMaxUpgradeRarity());
    roster.ReceiveNewHero(kind.id, rarity, "")->level = units.GetRarityData(rarity)->maxLevelUpgrade;
  }
  roster.MarkOrderChanged();
}

void FillBag() {
  UserGearData& gears = SavePart<UserGearData>();
  while (Count(gears.acquiredGears) < StaticValue::MAX_CAPACITY_GEARS_BAG) {
    const GearData& kind = Random::Pick(StaticTable<StaticGearData>().inventory);
    gears.ReceiveNewGear({kind.id, kind.rarityData()->maxLevel - 1});
  }
  for (const auto& item : StaticTable<StaticItemData>()) {
    const bool isCurrency = Contains(std::array{ItemType::GOLD, ItemType::GEMS, ItemType::CRYSTAL}, item->type);
    // Each use of soulstones recruits a hero past any free slot, so ten digits of them would recruit billions at a tap.
    const bool isSoulstone =
        Contains(std::array{ItemType::HERO_SOULSTONE_RARE, ItemType::HERO_SOULSTONE_ELITE}, item->type);
    if (item->showInBag || isCurrency) {
      SavePart<UserItemData>().SetQuantity(item->type, isSoulstone ? kFourDigits : kTenDigits);
    }
  }
}

void LateGame(Driver& driver, const Arguments&) {
  RequireLoadedGame();
  FillRoster();
  FillBag();
  SavePart<UserProfileData>().userName = std::string(GameUtils::NICKNAME_MAX_LENGTH, 'W');
  SavePart<UserProfileData>().exp = kLateExp;
  driver.Run(Format("stage {0}01", GameConfig::Instance().totalCampaignMaps), "lategame");
  PostEvent(EventID::AdjustItems);
  // The lobby locks its places and shows its buttons by the stage when it is built, so it is built again, as the
  // battle that reached that stage would leave it.
  if (World::SceneName() == StaticValue::SCENE_LOBBY) {
    World::LoadScene(StaticValue::SCENE_LOBBY);
    driver.Wait(kArrivalSeconds);
  }
}

}  // namespace

REGISTER_COMMAND(LateGame, "lategame", "the last map, 500 heroes, 300 gears, ten-digit amounts and the widest name")

}  // namespace qm
