/*
 * Lets the developer pick heroes, levels and wave size for the sandbox battle. Opening restores
 * the last choices from Preferences, clicks on hero cells edit configData directly, and the text
 * fields and toggles are read only on confirmation. A confirmed setup is saved as JSON and then
 * passed to the callback given to Init.
 */
#include "battle/play/sandbox/PopupConfigPrototype.h"

#include "common/cells/CellHero.h"
#include "data/GameData.h"
#include "data/units/HeroData.h"
#include "data/units/StaticUnitData.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "foundation/DebugCustom.h"
#include "foundation/enums/Rarity.h"
#include "foundation/ui/UIManager.h"
#include "platform/Preferences.h"

namespace qm {

namespace {

constexpr int kMaxHeroes = 3;

/// 0 for an empty field.
int NumberIn(TextInput& input) { return std::atoi(input.GetText().c_str()); }

// Affects only how a cell looks in this list; the rarity used in battle is worked out from the
// level elsewhere.
Rarity RarityShownFor(Tier tier) {
  return tier == Tier::R ? Rarity::Common : tier == Tier::SR ? Rarity::Rare : Rarity::Elite;
}

}  // namespace

REGISTER(PopupConfigPrototype)

void PopupConfigPrototype::OnCreate() {
  btConfirm->OnClick(this, &PopupConfigPrototype::ClickBtConfirm);
  // Must run before LoadHeroes, whose cells mark the heroes found in configData.
  LoadConfigs();
  LoadHeroes();
}

void PopupConfigPrototype::LoadConfigs() {
  const std::string stored = Service<Preferences>().GetString(KEY_MODE_PROTOTYPE_CONFIG_DATA);
  // A missing or unreadable entry falls back to the defaults of the struct, such as level 100 and
  // 10 enemies.
  configData = TryFromJsonText<ModePrototypeConfigData>(stored).value_or(ModePrototypeConfigData{});
  ipfLevelHero->SetText(std::to_string(configData.lvHeroes));
  ipfLevelEnemy->SetText(std::to_string(configData.lvEnemies));
  ipfQuantitySpawn->SetText(std::to_string(configData.quantitySpawn));
  toggleDynamicJoystick->SetOn(configData.isDynamicJoystick);
  toggleSpawnBoss->SetOn(configData.isSpawnBoss);
}

void PopupConfigPrototype::LoadHeroes() {
  std::vector<HeroID> ids;
  for (const HeroData& hero : StaticTable<StaticUnitData>().heroes) {
    if (!hero.isLocked) ids.push_back(hero.id);
  }
  // The tier is negated to put the highest first; faction and then id settle ties.
  SortBy(ids, [](HeroID id) { return std::tuple(-ToInt(TierOf(id)), FactionOf(id), id); });
  // The ids are captured by value because the list calls this again on Refresh, long after the
  // local vector is gone.
  cells->Show<CellHero>(this, ids.size(), [this, ids](CellHero& cell, int index) {
    CellHeroData data(ids[index], RarityShownFor(TierOf(ids[index])), 1);
    data.isSelected = Contains(configData.selectedHeroes, ids[index]);
    data.clickAction = {this, &PopupConfigPrototype::OnClickCellHero};
    cell.Load(std::move(data), false);
  });
}

void PopupConfigPrototype::OnClickCellHero(CellHeroData& cell) {
  std::vector<HeroID>& heroes = configData.selectedHeroes;
  // A click toggles: erase reports how many entries it removed, and 0 means the hero was not
  // chosen yet. With three chosen, a fourth is refused, but clicking one of the three still
  // removes it.
  if (std::erase(heroes, cell.sourceId) == 0) {
    if (Count(heroes) >= kMaxHeroes) return UIManager::ShowToastMessage("Three heroes at most.", false);
    heroes.push_back(cell.sourceId);
  }
  cells->Refresh();
}

void PopupConfigPrototype::ClickBtConfirm() {
  if (configData.selectedHeroes.empty()) return UIManager::ShowToastMessage("Choose a hero.", false);
  // Text that does not begin with a number reads as 0, so this check catches it along with an
  // empty field.
  if (NumberIn(*ipfLevelHero) < 1) return UIManager::ShowToastMessage("Give the heroes a level.", false);
  if (NumberIn(*ipfLevelEnemy) < 1) return UIManager::ShowToastMessage("Give the enemies a level.", false);
  // Written only after the checks above pass, so a refused click leaves the earlier values in
  // place.
  configData.lvHeroes = NumberIn(*ipfLevelHero);
  configData.lvEnemies = NumberIn(*ipfLevelEnemy);
  configData.quantitySpawn = NumberIn(*ipfQuantitySpawn);
  configData.isDynamicJoystick = toggleDynamicJoystick->IsOn();
  configData.isSpawnBoss = toggleSpawnBoss->IsOn();
  const std::string text = ToJson(configData).Dump();
  DebugCustom::Log("configData={0}", text);
  // Saved before the callback runs, so the choices are already stored when the battle setup
  // begins.
  Service<Preferences>().SetString(KEY_MODE_PROTOTYPE_CONFIG_DATA, text);
  actionConfirm(configData);
}

}  // namespace qm
