#pragma once

#include <vector>

#include "engine/scene/Routine.h"
#include "features/arena/ArenaWidgets.h"
#include "foundation/ui/BaseUI.h"

namespace qm {

class Button;
class ListView;
class ModeArenaData;
class PopupArenaFindOpponent;
class PopupBuyArenaTicket;
class Text;

/// The arena: the season's leaderboard, the player's entry of the season, and the way to the opponents.
class LArena final : public BaseUI {
 public:
  void Back() override;

  void RefreshOpponents();
  void ShowPopupOpponents();
  void ShowPopupTicket();
  /// After tickets were bought.
  void ReloadTickets();
  /// Sets on the hidden copy what the arena shows before the online answer comes: the season's time left and the
  /// leaderboard's refreshing.
  static void DressAhead(Node& copy);

 protected:
  void OnCreate() override;
  void OnShow() override;
  void OnFrame() override;

 private:
  void ShowRefreshNote();
  void HideUntilAnswered();
  void ShowSeasonTime();
  void LoadSeasonTime();
  Routine RunSeasonStartCountdown();
  void GetLeaderboard();
  void ShowLeaderboard(const std::vector<PlayerArenaData>& entries);
  void ScoreUnfinishedMatch();
  void GetLocalPlayerData();
  void OnPlayerArenaData(bool success, const std::string& json);
  void LoadLastSeasonElo();
  void UseEntry(PlayerArenaData entry);
  void ShowBattleGroup();
  void SaveNewArenaData(int lastSeasonPoints);
  void CheckSeasonRewards();
  int GetPlayerRankIndex(const std::string& userId) const;
  void ShowOwnRow(const PlayerArenaData& entry, int index);
  void ClickBtBattle();
  void OnOpponentsFound(const std::vector<PlayerArenaData>& found);

  RoutineHandle seasonStartCountdown;
  std::vector<PlayerArenaData> dataLeaderboard;
  std::vector<ElementArenaRankingData> scrollerData;

  Ref<PopupArenaFindOpponent> popupFindOpponent;
  Ref<PopupBuyArenaTicket> popupTicket;
  Ref<BaseUI> popupTierInfo, popupRecords, popupGuide;
  Ref<Text> txNoteRefresh, txSeasonTime, txWaitingNewSeason;
  Ref<Node> noteNoData, noteLoading, groupBattle, groupNoteLinkAccount;
  Ref<Button> btLinkAccount, btBattle, btRecords, btStore, btTierInfo, btGuide;
  Ref<ElementArenaRanking> localPlayerInfo;
  Ref<ArenaTierBadge> badgeTier;
  Ref<ListView> scroller;
  FIELDS(popupTierInfo, popupRecords, popupFindOpponent, popupTicket, popupGuide, txNoteRefresh, txSeasonTime,
         txWaitingNewSeason, noteNoData, noteLoading, groupBattle, groupNoteLinkAccount, btLinkAccount, localPlayerInfo,
         btBattle, btRecords, btStore, btTierInfo, btGuide, badgeTier, scroller)
};

}  // namespace qm
