#pragma once

#include <vector>

#include "common/LobbyView.h"
#include "data/heroes/UserHero.h"
#include "engine/scene/Component.h"
#include "foundation/RunState.h"
#include "foundation/enums/Rarity.h"

namespace qm {

class Button;
class CardHeroGallery;
class FactionFilter;
class ListView;
class Text;
class ToggleGroup;
struct CellHeroData;

/// The heroes that the player owns.
class HeroInventory final : public Component {
 public:
  static constexpr int SLOT_EXPAND_PER_PURCHASE = 5;
  static constexpr int LIMIT_PURCHASE_HERO_SLOT = 50;

  void OnCreate() override;
  void OnShow() override;

 private:
  UserHeroList GetListedHeroes() const;
  void ReloadCells();
  void ReloadSlots();
  void ClickBtPurchaseSlot();
  void PurchaseSlots();
  void OnClickCellHero(CellHeroData& cell);
  void OnNextHandNavigation();

  Ref<Text> txHeroSlot;
  Ref<Button> btnPurchaseSlot;
  Ref<FactionFilter> factionFilter;
  Ref<ListView> scroller;
  FIELDS(txHeroSlot, btnPurchaseSlot, factionFilter, scroller)
};

/// A card for every SSR and SR hero of the game.
class HeroGallery final : public Component {
 public:
  void OnCreate() override;
  void OnShow() override;

 private:
  void AddCards(Tier tier, NodeArgument group);

  std::vector<Ref<CardHeroGallery>> cards;

  Ref<Node> groupCardSSR, groupCardSR;
  FIELDS(groupCardSSR, groupCardSR)
};

/// The lobby's Heroes tab.
class ViewLobbyHero final : public LobbyView {
 public:
  static constexpr int kInventory = 0;
  static constexpr int kGallery = 1;
  static inline PerRun<int> curViewIndex{kInventory};

  void OnCreate() override;
  void OnShow() override;
  /// The gallery's cards, made as it first shows, name the hero's page from then on.
  const Node* FirstPage() const override { return pages[curViewIndex].Get(); }

 private:
  void OnClickTab(int index);

  std::vector<Ref<Node>> pages;
  Ref<ToggleGroup> toggleTabs;
  FIELDS(pages, toggleTabs)
};

}  // namespace qm
