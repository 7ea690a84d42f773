/*
 * Declares the sandbox settings and the popup that edits them. The owner calls Init with a
 * callback, and the popup hands it a complete ModePrototypeConfigData once the player confirms.
 */
#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/enums/HeroIDType.h"

namespace qm {

class Button;
class ListView;
class TextInput;
class Toggle;
struct CellHeroData;

struct ModePrototypeConfigData {
  // Kept in the order of selection, which decides the slots; the first is the one that
  // ModePrototype repeats when it duplicates heroes.
  std::vector<HeroID> selectedHeroes;
  int lvHeroes = 100;
  int rarityHeroes = 4;
  int lvEnemies = 100;
  int quantitySpawn = 10;
  bool isDynamicJoystick = true;
  bool isSpawnBoss = false;
  FIELDS(selectedHeroes, lvHeroes, rarityHeroes, lvEnemies, quantitySpawn, isDynamicJoystick, isSpawnBoss)
};

/// Sets up the sandbox battle, and remembers the choices for the next one.
class PopupConfigPrototype final : public Component {
 public:
  // Changing this key makes choices saved under the old one unreachable, and the popup then starts
  // from the defaults.
  static constexpr std::string_view KEY_MODE_PROTOTYPE_CONFIG_DATA = "mode_prototype_config_data";

  // Must be called before the player can confirm, because ClickBtConfirm invokes the callback
  // without checking it.
  void Init(Callback<const ModePrototypeConfigData&> confirm) { actionConfirm = std::move(confirm); }
  void OnCreate() override;

 private:
  void LoadConfigs();
  void LoadHeroes();
  void OnClickCellHero(CellHeroData& cell);
  void ClickBtConfirm();

  ModePrototypeConfigData configData;
  Callback<const ModePrototypeConfigData&> actionConfirm;

  Ref<ListView> cells;
  Ref<TextInput> ipfLevelHero, ipfLevelEnemy, ipfQuantitySpawn;
  Ref<Toggle> toggleDynamicJoystick, toggleSpawnBoss;
  Ref<Button> btConfirm;
  FIELDS(cells, ipfLevelHero, ipfLevelEnemy, ipfQuantitySpawn, toggleDynamicJoystick, toggleSpawnBoss, btConfirm)
};

}  // namespace qm
