#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "foundation/enums/HeroIDType.h"
#include "foundation/enums/Rarity.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class CellHero;
class Image;
class Text;
class UserHero;

/// A hero at one rarity: half of the comparison that is shown before an evolution.
class EvolutionColumn final : public Component {
 public:
  void Load(const UserHero& hero, Rarity rarity);

 private:
  Ref<CellHero> cellHero;
  Ref<Image> badge;
  Ref<Text> txRarity, txMaxLevel, txHp, txAttack, txDefense;
  FIELDS(cellHero, badge, txRarity, txMaxLevel, txHp, txAttack, txDefense)
};

/// What an evolution will change, and the last chance to leave it.
class PopupEvolutionDetails final : public BaseUI {
 public:
  void Open(const UserHero& hero, Callback<> confirm);
  void OnCreate() override;

 private:
  void ClickBtConfirm();

  Callback<> confirmAction;
  Ref<EvolutionColumn> before, after;
  Ref<Button> btCancel, btConfirm;
  FIELDS(before, after, btCancel, btConfirm)
};

/// One step of the guide: hero, food and result, and the rule in words.
class ElementGuideEvolution final : public Component {
 public:
  void Initialize(Rarity rarity, HeroID heroId);

 private:
  Ref<Image> icRarity_1, icRarity_2;
  Ref<Text> txRariry_1, txRariry_2;
  Ref<CellHero> cellBefore, cellAfter;
  std::vector<Ref<CellHero>> cellCopies;
  Ref<Text> txDescription;
  FIELDS(icRarity_1, txRariry_1, icRarity_2, txRariry_2, cellBefore, cellAfter, cellCopies, txDescription)
};

/// Every step from Rare to the last ascension.
class LEvolutionGuide final : public BaseUI {
 public:
  /// With `None`, the steps are drawn for a sample hero.
  void Open(HeroID heroId);

 private:
  Ref<Node> elements;
  FIELDS(elements)
};

}  // namespace qm
