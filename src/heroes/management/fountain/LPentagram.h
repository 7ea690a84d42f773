#pragma once

#include <vector>

#include "data/heroes/UserHero.h"
#include "engine/scene/Component.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class CellHero;
class ListView;
class Text;
class UserHero;

/// One of the fountain's places: taken, free, or still to be bought.
class CellPentagram final : public Component {
 public:
  struct Data {
    std::shared_ptr<UserHero> userHeroData;
    bool isLock = false;
    /// Locked, and not the next one to buy.
    bool isDisable = false;
    bool isMaxLevel = false;
  };

  void SetData(const Data& data, Callback<> click);
  void OnCreate() override;

 private:
  Callback<> clickAction;

  Ref<Button> btSlot;
  Ref<CellHero> cellHero;
  Ref<Node> plus, iconLock, maxLevel;
  FIELDS(btSlot, cellHero, plus, iconLock, maxLevel)
};

/// Chooses the hero for a free place.
class PopupSelectHeroPentagram final : public BaseUI {
 public:
  void Open(Callback<std::shared_ptr<UserHero>> confirm);
  void OnCreate() override;

 private:
  void ClickBtConfirm();

  UserHeroList candidates;
  int selected = 0;
  Callback<std::shared_ptr<UserHero>> confirmAction;

  Ref<ListView> scroller;
  Ref<Button> btConfirm;
  FIELDS(scroller, btConfirm)
};

/// The Fountain of Life, whose heroes all have the level of the fifth best hero outside it.
class LPentagram final : public BaseUI {
 public:
  void OnShow() override;
  /// Stands the top heroes on a hidden copy of the screen with their levels, and shows the fountain's places where
  /// that orders nothing, as its opening does (`ArtAhead::Dressing`).
  static void DressAhead(Node& copy);

 private:
  void SetMainHeroes();
  /// The level of the top hero in that place, the last of them, who sets the shared level, in cyan.
  void ShowLevel(int index, const UserHeroList& top);
  void ReloadCells();
  CellPentagram::Data GetSlot(int index) const;
  void ClickSlot(int index);
  void OnBuySlot();
  void OnRemoveSlot(int index);
  void ConfirmHeroSharing(int index, const std::shared_ptr<UserHero>& hero);
  void Tracking() const;
  void OnNextHandNavigation();

  /// By place. Heroes keep theirs while the screen is open, whoever comes or goes.
  UserHeroList placed;

  Ref<Text> txSlot;
  std::vector<Ref<Text>> levelTexts;
  std::vector<Ref<Node>> heroPositions;
  Ref<ListView> scroller;
  FIELDS(txSlot, levelTexts, heroPositions, scroller)
};

}  // namespace qm
