#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "foundation/enums/UnitTraits.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class CellHero;
class FactionFilter;
class Image;
class ListView;
class Text;
class UserHero;
struct UserBounty;

/// A place in the party.
class CellBountyDispatch final : public Component {
 public:
  static constexpr std::int64_t kEmpty = -1;

  /// `clickAction` is given the hero of a filled slot that is tapped.
  void Initialize(Callback<std::int64_t> clickAction);
  void Reset();
  void AddHero(std::int64_t id);

  std::int64_t heroId = kEmpty;

 private:
  Ref<CellHero> cellHero;
  FIELDS(cellHero)
};

/// Picks the heroes for one quest of the board. Nothing is saved until they are dispatched.
class PopupBountyDispatch final : public BaseUI {
 public:
  void OnCreate() override;
  void Open(std::shared_ptr<UserBounty> quest);

 private:
  void LoadQuestInfo();
  void ReloadCells(FactionType faction);
  void LoadCell(CellHero& cell, const std::shared_ptr<UserHero>& hero);
  void CheckRequirements();
  void SetParty(const std::vector<std::int64_t>& heroIds);
  void AddHero(std::int64_t id);
  void RemoveHero(std::int64_t id);
  void OnClickCellHero(const UserHero& hero);
  void OnClickCellDispatch(std::int64_t id);
  void OnFilterFaction(FactionType type);
  void ClickBtAutoFill();
  void ClickBtDispatch();
  int maxHeroes() const;

  std::shared_ptr<UserBounty> uBounty;
  /// In the order chosen.
  std::vector<std::int64_t> usedHeroes;

  Ref<FactionFilter> factionFilter;
  Ref<ListView> heroList;
  Ref<Button> btSend, btAutoFill;
  Ref<Text> txRarity, txRarityMatched;
  Ref<Image> icRarity;
  Ref<Node> rarityTick;
  /// These three have an entry for each slot of the largest party.
  std::vector<Ref<Image>> factionIcons;
  std::vector<Ref<Node>> factionTicks;
  std::vector<Ref<CellBountyDispatch>> cells;
  FIELDS(factionFilter, heroList, btSend, btAutoFill, txRarity, txRarityMatched, icRarity, rarityTick, factionIcons,
         factionTicks, cells)
};

}  // namespace qm
