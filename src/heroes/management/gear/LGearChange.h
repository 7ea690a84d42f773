#pragma once

#include "engine/scene/Component.h"
#include "foundation/enums/GearSlotType.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class CellGear;
class ListView;
class Text;
class UserGear;
class UserHero;

/// A gear that a hero could put on.
class ElementGearChange final : public Component {
 public:
  void SetData(std::shared_ptr<UserGear> gear, std::shared_ptr<UserHero> hero);
  void OnCreate() override;

 private:
  void ClickBtChange();

  std::shared_ptr<UserGear> uGear;
  std::shared_ptr<UserHero> uHero;

  Ref<CellGear> cellGear;
  Ref<Text> txMainOptLabel, txSubOpts, txRequireLevel;
  Ref<Button> btChange;
  FIELDS(cellGear, txMainOptLabel, txSubOpts, txRequireLevel, btChange)
};

/// All the gears for one slot of one hero.
class LGearChange final : public BaseUI {
 public:
  void Open(int64_t heroId, GearSlotType slotType);
  void OnCreate() override;

  /// Opens the bag on its gear tab. The bag sets it.
  static inline void (*openBagOnGearTab)() = nullptr;

 private:
  void ClickBtBag();

  Ref<ListView> scroller;
  Ref<Button> btBag;
  FIELDS(scroller, btBag)
};

}  // namespace qm
