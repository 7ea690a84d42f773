#pragma once

#include <optional>
#include <vector>

#include "data/heroes/UserHero.h"
#include "data/items/RewardData.h"
#include "engine/scene/Component.h"
#include "foundation/RunState.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class CellHero;
class FactionFilter;
class ListView;
class Text;
class Toggle;
class ToggleGroup;
class UserHero;

NAMED_ENUM(DismissalTab, Retire, Reset, Reverse);

/// What the three tabs share: a list of heroes, the selection, what it would give back, and the button that does it.
class ViewDismissal : public Component {
 public:
  void OnCreate() override;
  void OnShow() override;
  /// All the heroes of the tab, none selected.
  void ShowAllHeroes();
  /// Sets on a hidden copy what the view shows as it opens: its filter, its price and, `withHeroes`, its heroes.
  void DressAhead(bool withHeroes);

 protected:
  virtual UserHeroList GetCandidates(const UserHeroList& ownHeroes) const = 0;
  virtual std::vector<RewardData> GetReturns() const = 0;
  virtual void Dismiss() = 0;
  virtual int GetGemPrice() const { return 0; }
  /// By default a tap selects that hero alone, or deselects it.
  virtual void OnClickCellHero(const std::shared_ptr<UserHero>& hero);
  void RefreshCells();

  UserHeroList candidates;
  UserHeroList selection;

 private:
  void ReloadCells();
  void ShowGemPrice();
  void ShowReturns();
  void ClickBtDismiss();
  void Confirm();

  Ref<FactionFilter> factionFilter;
  Ref<ListView> scroller, groupRewards;
  Ref<Node> guide, groupInfo;
  Ref<CellHero> cellSelectingHero;
  Ref<Button> btDismiss;
  Ref<Text> textGemRequire;
  FIELDS(factionFilter, scroller, groupRewards, guide, groupInfo, cellSelectingHero, btDismiss, textGemRequire)
};

/// Common heroes leave for tokens and dust.
class ViewDismissalRetire final : public ViewDismissal {
 public:
  void OnCreate() override;

 private:
  UserHeroList GetCandidates(const UserHeroList& ownHeroes) const override;
  std::vector<RewardData> GetReturns() const override;
  void Dismiss() override;
  void OnClickCellHero(const std::shared_ptr<UserHero>& hero) override;
  void Select(UserHeroList heroes);

  Ref<Button> btSelectAll, btDeselect;
  Ref<Toggle> toggleAutoRetire;
  FIELDS(btSelectAll, btDeselect, toggleAutoRetire)
};

/// A hero goes back to level 1.
class ViewDismissalReset final : public ViewDismissal {
 public:
  /// Selected when the tab is next shown.
  static inline PerRun<std::optional<int64_t>> selectingHeroId;

  void OnShow() override;

 private:
  UserHeroList GetCandidates(const UserHeroList& ownHeroes) const override;
  std::vector<RewardData> GetReturns() const override;
  void Dismiss() override;
  int GetGemPrice() const override;
};

/// A spare Legendary or Mythical hero is taken apart.
class ViewDismissalReverse final : public ViewDismissal {
 private:
  UserHeroList GetCandidates(const UserHeroList& ownHeroes) const override;
  std::vector<RewardData> GetReturns() const override;
  void Dismiss() override;
  int GetGemPrice() const override;
};

/// The wagon that takes heroes away.
class LHeroDismissal final : public BaseUI {
 public:
  /// The tab on which the screen next opens.
  static inline PerRun<DismissalTab> curTab{DismissalTab::Reset};

  void OnCreate() override;
  /// Shows on a hidden copy of the screen the tab that it opens on and its heroes, as its opening does
  /// (`ArtAhead::Dressing`).
  static void DressAhead(Node& copy);

 private:
  void OnClickTab(int index);

  Ref<ToggleGroup> toggleTabs;
  std::vector<Ref<Node>> tabViews;
  FIELDS(toggleTabs, tabViews)
};

}  // namespace qm
