#pragma once

#include <vector>

#include "data/challenges/arena/ModeArenaData.h"
#include "data/challenges/arena/PlayerArenaData.h"
#include "foundation/RunState.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class ArenaTierBadge;
class Avatar;
class Button;
class CellReward;
class Widget;
class LArena;
class Text;

class PopupArenaFindOpponent;

/// One offered opponent, with what a win against it brings.
class ElementArenaFindOpponent final : public Component {
 public:
  void Load(PopupArenaFindOpponent& popup, const PlayerArenaData* opponent);

 private:
  void OnCreate() override;
  void ClickBtBattle();
  void PrepareBattle();

  PlayerArenaData data;
  Ref<PopupArenaFindOpponent> popupController;

  Ref<ArenaTierBadge> tierBadge;
  Ref<Avatar> cellAvatar;
  Ref<Text> txName, txPower, txWinToken, txWinElo;
  Ref<Button> btBattle;
  Ref<Node> icTicket, objVictory, objBot;
  FIELDS(tierBadge, cellAvatar, txName, txPower, txWinToken, txWinElo, btBattle, icTicket, objVictory, objBot)
};

/// The five opponents of the current offer, the free battles left and the tickets.
class PopupArenaFindOpponent final : public BaseUI {
 public:
  static constexpr float INTERVAL_REFRESH = 10;
  /// Real seconds since the start of the run; shared by every instance.
  static inline PerRun<double> lastTimeRefresh{-10};

  void LoadTickets();
  static int FreeBattles();
  static int PlayedToday();

  Ref<LArena> arenaController;

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void LoadBattles();
  void LoadOpponents();
  void ClickBtRefresh();

  Ref<Button> btRefresh, btBuyTicket;
  Ref<Text> txFreeBattles, txTickets;
  std::vector<Ref<ElementArenaFindOpponent>> elements;
  FIELDS(btRefresh, txFreeBattles, txTickets, btBuyTicket, elements)
};

/// Tickets for gems, as many as the player asks for.
class PopupBuyArenaTicket final : public BaseUI {
 public:
  Ref<LArena> arenaController;

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void Reload();
  void ClickBtMinus();
  void ClickBtPlus();
  void ClickBtConfirm();

  int quantity = 0;
  int price = 0;
  bool isEnoughGems = false;

  Ref<Button> btMinus, btPlus, btConfirm;
  Ref<Text> txQuantity, txPrice;
  FIELDS(btMinus, btPlus, txQuantity, txPrice, btConfirm)
};

class ElementArenaRecord final : public Component {
 public:
  void Load(const ArenaRecordData& record);
  /// "{0}d ago" down to "{0}s ago"; empty for a record that is not in the past.
  static std::string TimeSince(double recordMilliseconds, DateTime now);

 private:
  Ref<Avatar> cellAvatar;
  Ref<ArenaTierBadge> tierBadge;
  Ref<Text> txName, txTime, txElo;
  Ref<Node> objAttackWin, objAttackLose, objDefWin, objDefLose;
  FIELDS(cellAvatar, tierBadge, txName, txTime, txElo, objAttackWin, objAttackLose, objDefWin, objDefLose)
};

/// The season's latest attacks and defences.
class PopupArenaRecords final : public BaseUI {
 protected:
  void OnShow() override;

 private:
  void LoadRecords();
  void ShowRecords(const std::vector<ArenaRecordData>& records);

  Ref<Node> objLoading, objNoData;
  std::vector<Ref<ElementArenaRecord>> elements;
  FIELDS(objLoading, objNoData, elements)
};

class ListView;

class ElementArenaTierInfo final : public Component {
 public:
  void Load(const ArenaRankData& rank);

 private:
  Ref<Widget> bgCell;
  Ref<ArenaTierBadge> badge;
  Ref<Text> txElo;
  std::vector<Ref<CellReward>> cellBattleRewards, cellSeasonRewards;
  Color colorOther, colorMine;
  FIELDS(bgCell, badge, txElo, cellBattleRewards, cellSeasonRewards, colorOther, colorMine)
};

/// Every tier above 0, highest first, with what its wins and its season's end pay.
class PopupArenaTierInfo final : public BaseUI {
 public:
  void Initialize() override;

 protected:
  void OnCreate() override { Initialize(); }

 private:
  std::vector<ArenaRankData> ranks;

  Ref<ListView> elements;
  FIELDS(elements)
};

}  // namespace qm
