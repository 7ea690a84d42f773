#pragma once

#include <optional>
#include <vector>

#include "common/popups/LQuantityInput.h"
#include "engine/scene/Component.h"
#include "foundation/enums/ItemType.h"
#include "foundation/ui/BaseUI.h"
#include "heroes/management/gear/GearEnhancement.h"

namespace qm {

class Button;
class CellGear;
class CellReward;
class GearDetails;
class Image;
class ListView;
class ParticleEffect;
class Text;
class UserGear;
struct GearSubOpts;

/// Tokens or a gear, in the grid or in a material slot. Holding a gear shows it until the press ends.
class CellGearEnhance final : public Component {
 public:
  void SetData(const GearEnhancement::Material& content, bool isSelected, Callback<> click);
  void OnCreate() override;

 private:
  Routine AwaitPreview();

  RoutineHandle preview;
  std::shared_ptr<UserGear> uGear;
  Callback<> clickAction;

  Ref<Button> btCell;
  Ref<CellGear> cellGear;
  Ref<CellReward> cellToken;
  Ref<Node> objSelect;
  FIELDS(btCell, cellGear, cellToken, objSelect)
};

/// Asks how many tokens to place, and can work out how many the next level needs.
class PopupAddGearMaterial final : public LQuantityInput {
 public:
  void OfferAutoAdd(int quantity);
  void OnCreate() override;

 private:
  int autoAddQuantity = 0;
  Ref<Button> btAutoAdd;
  FIELDS(btAutoAdd)
};

/// The forge, in which a gear gains levels from tokens and other gears.
class LGearEnhance final : public BaseUI {
 public:
  /// Closes the screen if the player has no such gear.
  void Open(int gearId);
  void OnCreate() override;

 private:
  void LoadMainGear();
  void ReloadInfo();
  void LoadSlots();
  void LoadPreview();
  void LoadCell(CellGearEnhance& cell, int index);
  void OnClickToken(ItemType token);
  void OnClickGear(const std::shared_ptr<UserGear>& gear);
  void ClickBtEnhance();
  void ShowChangedOpts(const GearSubOpts& before);

  std::optional<GearEnhancement> plan;
  std::vector<std::shared_ptr<UserGear>> candidates;

  Ref<GearDetails> details;
  std::vector<Ref<CellGearEnhance>> materialCells;
  Ref<ListView> scroller;
  Ref<Node> groupButton, groupExp, noteMaxLevel;
  Ref<Button> btEnhance, btAutoSelect, btDeselect;
  Ref<Text> txGoldNeed, txLevelAfter, txMainOptAfter, txExp;
  Ref<Image> imgExp;
  Ref<ParticleEffect> fxMainGearLevelUp;
  FIELDS(details, materialCells, scroller, groupButton, groupExp, noteMaxLevel, btEnhance, btAutoSelect, btDeselect,
         txGoldNeed, txLevelAfter, txMainOptAfter, txExp, imgExp, fxMainGearLevelUp)
};

}  // namespace qm
