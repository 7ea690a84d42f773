/*
 * Runs the arena screen as a chain of online requests. Showing it leads either to the countdown of
 * a season in preparation or to the leaderboard; after the board, a match left open is scored, and
 * then the player's own entry is loaded or created. That entry lives in
 * DynamicValue::localPlayerArenaData, outlasts the screen and is needed before opponents can be
 * sought. Once it is set, the battle group appears and last season's rewards are checked. Each
 * step starts from the answer to the one before, so their order matters.
 */
#include "features/arena/LArena.h"

#include <algorithm>
#include <utility>

#include "data/GameData.h"
#include "data/challenges/arena/ModeArenaData.h"
#include "data/challenges/arena/UserModeArenaData.h"
#include "data/heroes/UserHeroData.h"
#include "data/items/ItemUtils.h"
#include "data/online/DBService.h"
#include "data/profile/PlayerProfile.h"
#include "engine/core/Lists.h"
#include "engine/input/Input.h"
#include "engine/ui/ArtAhead.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "features/arena/ArenaOpponents.h"
#include "features/arena/ArenaPopups.h"
#include "foundation/DebugCustom.h"
#include "foundation/DynamicValue.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"
#include "foundation/enums/GameMode.h"
#include "foundation/localize/Localize.h"
#include "foundation/time/TimeManager.h"
#include "foundation/ui/UIKey.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

// Ten more than are shown, so that up to ten hidden players can be dropped from a full answer and
// 50 still remain.
constexpr int kLeaderboardRequested = 60;
constexpr size_t kLeaderboardShown = 50;

DBService& Online() { return DBService::Instance(); }
UserModeArenaData& Arena() { return SavePart<UserModeArenaData>(); }
// Shared with the battle and its result screen, and null until an entry has been loaded or
// created.
auto& LocalEntry() { return DynamicValue::localPlayerArenaData; }

bool IsHidden(const std::string& userId) {
  return Online().IsHideExceptionalUser() && Online().IsExceptionalUser(userId);
}

/// The signed-in player's entry as the save has it now, with the arena's defence or else the strongest heroes.
PlayerArenaData ConvertProfileToArenaData() {
  UserHeroData& heroes = SavePart<UserHeroData>();
  // Elo and daily battles keep their defaults here; the callers fill in what they know.
  PlayerArenaData entry{.userId = Online().GetUserId(), .profile = PlayerProfile::GetProfileDataModel()};
  for (const auto& [slot, heroId] : heroes.GetSavedTeam(GameMode::Arena).heroes) {
    // A saved slot whose hero is no longer owned is skipped, so the team can come out smaller, or
    // empty and then be replaced by the automatic one.
    if (const auto hero = heroes.GetData(heroId)) entry.heroes[std::to_string(slot)] = HeroDataModel(*hero);
  }
  if (entry.heroes.empty()) entry.heroes = heroes.AutoDualTeam();
  return entry;
}

// Name and avatar count when they differ at all, level and VIP points only when the entry is
// behind the save. An entry at level 30 is renewed for a save at 31, but one at 31 is not for a
// save at 30. A change of heroes alone does not trigger it.
bool IsNeedUpdateLocalProfile(const PlayerArenaData& entry) {
  const ProfileDataModel own = PlayerProfile::GetProfileDataModel();
  return own.userName != entry.profile.userName || own.avatarId != entry.profile.avatarId ||
         entry.profile.level < own.level || entry.profile.vipPoints < own.vipPoints;
}

// The initialiser is there for its effect: it registers DressAhead for the arena's UI during
// static initialisation.
const bool kIsArenaDressedAhead = ArtAhead::DressWith("UI/" + std::string(UIKey::ARENA), &LArena::DressAhead);

}  // namespace

REGISTER(LArena)

void LArena::OnCreate() {
  btBattle->OnClick(this, &LArena::ClickBtBattle);
  btRecords->OnClick(this, [this] { popupRecords->Show(); });
  btTierInfo->OnClick(this, [this] { popupTierInfo->Show(); });
  btGuide->OnClick(this, [this] { popupGuide->Show(); });
  btStore->OnClick(this, [] { UIManager::OpenStore(StoreType::Arena); });
  btLinkAccount->OnClick(this, [this] {
    Close();
    UIManager::LoadUI(UIKey::SETTINGS);
  });
  // Both popups reach the arena through this pointer, so it is set before either can be opened.
  popupFindOpponent->arenaController = this;
  popupTicket->arenaController = this;
  ShowRefreshNote();
}

void LArena::OnShow() {
  ListenWhileShown(EventID::BeginBattle, this, [this] { Close(); });
  // Time may have run on in the background, even into another season phase, so the whole load is
  // started again from the season's time.
  ListenWhileShown(EventID::ReturnToForeground, this, &LArena::LoadSeasonTime);
  HideUntilAnswered();
  LoadSeasonTime();
}

void LArena::DressAhead(Node& copy) {
  LArena* arena = copy.Get<LArena>();
  if (!arena) return;
  arena->ShowRefreshNote();
  arena->HideUntilAnswered();
  arena->ShowSeasonTime();
}

void LArena::ShowRefreshNote() {
  // The interval is in seconds; 300 would read as 5 minutes.
  txNoteRefresh->SetText(
      Localize("Leaderboard is refreshed every {0} minutes.", DBService::INTERVAL_QUERY_RANK_ARENA / 60));
}

// Each part returns with its data: the row in ShowOwnRow, the badge in UseEntry and the battle
// group in ShowBattleGroup.
void LArena::HideUntilAnswered() {
  badgeTier->Hide();
  localPlayerInfo->Hide();
  groupBattle->Hide();
}

// A tester's short cut: C empties the offer and its beaten opponents.
void LArena::OnFrame() {
  if (Input::WasReleased(Key::C)) Arena().ClearOpponents();
}

// Closes one layer per call: the first open popup in the list's order, and the arena itself only
// when none is open.
void LArena::Back() {
  for (BaseUI* popup :
       std::initializer_list<BaseUI*>{popupTierInfo, popupGuide, popupTicket, popupFindOpponent, popupRecords}) {
    if (popup->IsActive()) return popup->Close();
  }
  Close();
}

void LArena::ShowSeasonTime() {
  txSeasonTime->SetText(Format("{0}: {1}", Localize("Season ends in"),
                               Extensions::GetFormattedTimerLong(ModeArenaData::GetSeasonTimeLeft())));
}

void LArena::LoadSeasonTime() {
  ShowSeasonTime();
  // During preparation no leaderboard is requested; the player's entry is still loaded.
  // StartUnlessRunning keeps a second call, as on a return to the foreground, from starting a
  // second countdown.
  if (ModeArenaData::IsPrepareNewSeason()) {
    GetLocalPlayerData();
    StartUnlessRunning(seasonStartCountdown, RunSeasonStartCountdown());
    return;
  }
  // Hidden before the requests start, because ShowBattleGroup takes a visible label to mean that
  // battles are still closed.
  txWaitingNewSeason->Hide();
  GetLeaderboard();
}

Routine LArena::RunSeasonStartCountdown() {
  const DateTime end = ModeArenaData::GetFirstDayOfSeason(TimeManager::GetTimeNow())
                           .AddHours(ModeArenaData::HOURS_PREPARE_NEW_ARENA_SEASON);
  txWaitingNewSeason->Show();
  while (true) {
    // The same reading is used for the text and for the end check after the wait, so the final
    // value stays visible for a second before the arena closes.
    const DateTime shown = TimeManager::GetTimeNow();
    txWaitingNewSeason->SetText(
        Format("{0}: {1}", Localize("Season starts in"), Extensions::GetFormattedTimerShort(end - shown)));
    co_await RealSeconds(1);
    if (shown >= end) co_return Close();
  }
}

void LArena::GetLeaderboard() {
  noteNoData->Hide();
  noteLoading->Show();
  localPlayerInfo->Hide();
  groupNoteLinkAccount->Hide();
  Online().GetArenaRanking(kLeaderboardRequested, ModeArenaData::GetCurrentSeason(), {this, &LArena::ShowLeaderboard});
}

void LArena::ShowLeaderboard(const std::vector<PlayerArenaData>& entries) {
  noteLoading->Hide();
  dataLeaderboard = entries;
  // Negated values sort descending: Elo first, then power. Elo 1200 with power 500 comes before
  // 1200 with power 300, and both before 1100 with power 900.
  SortBy(dataLeaderboard, [](const PlayerArenaData& entry) { return std::pair(-entry.elo, -entry.GetPower()); });
  if (Online().IsHideExceptionalUser()) {
    std::erase_if(dataLeaderboard, [](const PlayerArenaData& entry) { return IsHidden(entry.userId); });
    // The minimum keeps resize from padding a short board with blank entries: 30 stay 30, 58
    // become 50.
    dataLeaderboard.resize(std::min(dataLeaderboard.size(), kLeaderboardShown));
  }
  noteNoData->SetActive(dataLeaderboard.empty());
  scrollerData.clear();
  // Built after sorting and filtering, since the index becomes the place shown.
  for (int index = 0; index < Count(dataLeaderboard); ++index)
    scrollerData.push_back(ElementArenaRankingData::From(dataLeaderboard[index], index));
  // The callback reads scrollerData whenever a row is filled, so the rows are kept in a member
  // rather than a local.
  scroller->Show<ElementArenaRanking>(
      this, scrollerData.size(), [this](ElementArenaRanking& row, int index) { row.SetData(&scrollerData[index]); });
  // An open match is scored before the player's entry is requested; ScoreUnfinishedMatch goes on
  // to GetLocalPlayerData itself.
  if (!Online().isLoggedIn() || !Arena().isPlayingArena) return GetLocalPlayerData();
  ScoreUnfinishedMatch();
}

// A match that was left before its end costs a defeat's Elo, with no floor, no record and no change to the opponent.
void LArena::ScoreUnfinishedMatch() {
  const std::string userId = Online().GetUserId();
  // The match's own season, which may no longer be the current one.
  const std::string season = Arena().lastMatchWeekRange;
  Online().GetArenaElo(userId, season, {this, [this, userId, season](bool success, int elo) {
                                          if (success) {
                                            // SaveArenaElo takes a change, not a total. With a
                                            // loss of 20, an Elo of 50 becomes 30 and -20 is sent;
                                            // an Elo of 10 stops at 0 and only -10 is sent.
                                            const int penalised = std::max(elo - ModeArenaData::Get().eloLose, 0);
                                            Online().SaveArenaElo(userId, season, penalised - elo);
                                          }
                                          // Closed whether or not the Elo could be read, so the
                                          // same match is not scored at the next load.
                                          Arena().CompleteMatch(false);
                                          GetLocalPlayerData();
                                        }});
}

void LArena::GetLocalPlayerData() {
  // The session's entry belongs to whoever was signed in when it was loaded.
  if (LocalEntry() && LocalEntry()->userId != Online().GetUserId()) LocalEntry() = nullptr;
  // Shows the entry already in memory at once, with an unknown place, while the online one is
  // fetched.
  if (LocalEntry()) ShowOwnRow(*LocalEntry(), -1);
  if (!Online().isLoggedIn()) return groupNoteLinkAccount->Show();
  Online().CheckBlocked({this, [this](bool isAnswered, bool isBlocked) {
                           // Unanswered, the arena stays as it is: the leaderboard usable, no battle offered.
                           if (!isAnswered) return;
                           if (isBlocked) return Close();
                           UIManager::ShowWaiting(true);
                           Online().GetPlayerArenaData(Online().GetUserId(), ModeArenaData::GetCurrentSeason(),
                                                       {this, &LArena::OnPlayerArenaData});
                         }});
}

// A failed request changes nothing. An empty answer means no entry for this season yet, so last
// season's Elo decides the start; text that does not parse or has no user id starts a new entry
// from 0 points.
void LArena::OnPlayerArenaData(bool success, const std::string& json) {
  UIManager::ShowWaiting(false);
  if (!success) return;
  if (json.empty()) return LoadLastSeasonElo();
  std::optional<PlayerArenaData> entry = TryFromJsonText<PlayerArenaData>(json);
  if (!entry || entry->userId.empty()) return SaveNewArenaData(0);
  if (IsNeedUpdateLocalProfile(*entry)) {
    DebugCustom::Log("Update Arena Profile");
    // The rebuilt entry has fresh profile and heroes but default progress, so Elo and daily
    // battles are carried over from the loaded one.
    PlayerArenaData updated = ConvertProfileToArenaData();
    updated.elo = entry->elo;
    updated.dailyBattles = entry->dailyBattles;
    entry = std::move(updated);
  }
  // Must come before ShowBattleGroup, which does nothing without an entry.
  UseEntry(std::move(*entry));
  ShowBattleGroup();
}

void LArena::LoadLastSeasonElo() {
  UIManager::ShowWaiting(true);
  Online().GetArenaElo(Online().GetUserId(), ModeArenaData::GetPreviousSeason(), {this, [this](bool success, int elo) {
                                                                                    UIManager::ShowWaiting(false);
                                                                                    // Without a known Elo no entry is created, so a
                                                                                    // failed request cannot start the player in too low
                                                                                    // a tier.
                                                                                    if (success) SaveNewArenaData(elo);
                                                                                  }});
}

void LArena::UseEntry(PlayerArenaData entry) {
  LocalEntry() = std::make_shared<PlayerArenaData>(std::move(entry));
  DebugCustom::Log("[Arena] DailyPlayed={0}", LocalEntry()->GetDailyPlayed());
  // The place comes from the board loaded last; a player who is not on it gets -1.
  ShowOwnRow(*LocalEntry(), GetPlayerRankIndex(LocalEntry()->userId));
  badgeTier->Load(LocalEntry()->elo);
}

// The battle group waits for the player's entry, which every popup behind it reads.
void LArena::ShowBattleGroup() {
  if (!LocalEntry()) return;
  // While the countdown label is visible the battles stay hidden, but the daily count, best Elo
  // and rewards below are still handled.
  if (!txWaitingNewSeason->IsActive()) groupBattle->Show();
  Arena().SetDailyPlayed(LocalEntry()->GetDailyPlayed());
  Arena().SaveBestElo(LocalEntry()->elo);
  CheckSeasonRewards();
}

// A new season starts at the floor of the return tier of the tier that the last one ended in.
void LArena::SaveNewArenaData(int lastSeasonPoints) {
  const ModeArenaData& arena = ModeArenaData::Get();
  const ArenaRankData* lastRank = arena.GetRankDataByElo(lastSeasonPoints);
  // If last season's Elo falls in tier 5 and that tier returns to 3, the new entry starts at the
  // minimum Elo of tier 3.
  const ArenaRankData* startRank = lastRank ? arena.GetRankData(lastRank->returnTier) : nullptr;
  if (!startRank) return;
  PlayerArenaData entry = ConvertProfileToArenaData();
  entry.elo = startRank->minElo;
  UseEntry(std::move(entry));
  // Reads the stored entry, as the local one was moved into UseEntry.
  Online().SavePlayerArenaData(*LocalEntry(), ModeArenaData::GetCurrentSeason());
  ShowBattleGroup();
}

void LArena::CheckSeasonRewards() {
  // Set once last season is settled, which spares the request on later loads.
  if (Arena().isRewardedSeason) return;
  const std::string userId = Online().GetUserId();
  const std::string season = ModeArenaData::GetPreviousSeason();
  DebugCustom::Log("[CheckSeasonRewards] id={0}, week={1}", userId, season);
  Online().GetArenaElo(userId, season, {this, [](bool success, int elo) {
                                          // Another load of the screen may have paid them while this one waited.
                                          if (!success || Arena().isRewardedSeason) return;
                                          const ArenaRankData* rank = ModeArenaData::Get().GetRankDataByElo(elo);
                                          // Leaves the season unclaimed, as a failed request does,
                                          // so a later load tries again.
                                          if (!rank) return;
                                          if (const auto rewards = rank->GetSeasonRewards(); !rewards.empty())
                                            ItemUtils::Receive(rewards, true, true, "arena_season_rewards");
                                          // Reached with an empty reward list too, so a tier that
                                          // pays nothing is also settled.
                                          Arena().ClaimSeasonRewards();
                                        }});
}

// The index in the sorted and filtered board, counted from 0, or -1 for an empty or absent id.
int LArena::GetPlayerRankIndex(const std::string& userId) const {
  if (userId.empty()) return -1;
  const auto found = std::ranges::find(dataLeaderboard, userId, &PlayerArenaData::userId);
  return found == dataLeaderboard.end() ? -1 : static_cast<int>(found - dataLeaderboard.begin());
}

void LArena::ShowOwnRow(const PlayerArenaData& entry, int index) {
  const ElementArenaRankingData row = ElementArenaRankingData::From(entry, index);
  // SetData copies the row, so passing the address of a local is fine.
  localPlayerInfo->SetData(&row);
  // The board may be older than the player's own entry, as it is cached.
  noteNoData->Hide();
}

void LArena::ClickBtBattle() {
  // A stored offer is shown again as it is; new opponents are sought only when there is none.
  if (!Arena().opponents.empty()) return ShowPopupOpponents();
  RefreshOpponents();
}

void LArena::RefreshOpponents() {
  if (!LocalEntry()) return;
  UIManager::ShowWaiting(true);
  Online().FindArenaOpponents(LocalEntry()->elo, ModeArenaData::GetCurrentSeason(), {this, &LArena::OnOpponentsFound});
}

void LArena::OnOpponentsFound(const std::vector<PlayerArenaData>& found) {
  UIManager::ShowWaiting(false);
  // The entry may have been dropped while the request was under way, when the signed-in user
  // changed.
  if (!LocalEntry()) return;
  // Hidden players are removed before the offer is made, so they cannot take one of its places.
  const std::vector<PlayerArenaData> visible =
      Filtered(found, [](const PlayerArenaData& entry) { return !IsHidden(entry.userId); });
  const OpponentSeeker seeker{.userId = LocalEntry()->userId,
                              .elo = LocalEntry()->elo,
                              .teamPower = SavePart<UserHeroData>().GetHighestDualTeamPower(),
                              .accountLevel = PlayerProfile::GetAccountLevel()};
  DebugCustom::Log("PlayerTier={0}, Opponents={1}", ModeArenaData::Get().GetTier(seeker.elo), visible.size());
  std::vector<PlayerArenaData> picks = ArenaOpponents::MakeOffer(ModeArenaData::Get(), visible, seeker);
  DebugCustom::Log("FinalOpponents={0}", ToJson(picks).Dump());
  // Clears the old offer along with its beaten opponents, so none of them carries over into the
  // new one.
  Arena().ClearOpponents();
  Arena().SaveOpponents(std::move(picks));
  ShowPopupOpponents();
}

void LArena::ShowPopupOpponents() {
  // Hiding first makes a popup that is already open go through showing again, now with the new
  // offer.
  popupFindOpponent->Hide();
  popupFindOpponent->Show();
}

void LArena::ShowPopupTicket() { popupTicket->Show(); }

void LArena::ReloadTickets() { popupFindOpponent->LoadTickets(); }

}  // namespace qm
