/*
 * Runs the weekly boss screen. Each showing asks for the league's ranking and fills in the
 * season's time and today's entries. The ranking's answer is sorted, filtered and listed, and only
 * then is the player's own row sought, through a login check, a block check and a request for the
 * stored document. That row takes its rank from the list held in dataLeaderboard, so the order
 * matters. A stored score goes into the local record before the row is made, and the record is
 * saved online again when it is ahead of the stored one.
 */
#include <algorithm>
#include <optional>

#include "battle/play/prepare/LPrepareBattle.h"
#include "common/cells/CellHero.h"
#include "common/tutorial_guide/HandNavigation.h"
#include "common/widgets/Avatar.h"
#include "data/GameData.h"
#include "data/challenges/UserChallengeData.h"
#include "data/challenges/world_boss/ModeWorldBossData.h"
#include "data/heroes/HeroRoster.h"
#include "data/online/DBService.h"
#include "data/profile/PlayerProfile.h"
#include "engine/core/Lists.h"
#include "engine/ui/ArtAhead.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/DebugCustom.h"
#include "foundation/DynamicValue.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"
#include "foundation/StaticValue.h"
#include "foundation/enums/GameMode.h"
#include "foundation/localize/Localize.h"
#include "foundation/time/TimeManager.h"
#include "foundation/ui/UIKey.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

// Ten above the cut made when exceptional users are hidden, so the list can still be full: with 7
// of 60 removed, 53 remain and are cut to 50.
constexpr int kLeaderboardRequested = 60;
constexpr size_t kLeaderboardShown = 50;

DBService& Online() { return DBService::Instance(); }
ModeWorldBossProgression& Record() { return SavePart<UserChallengeData>().worldBoss; }

/// One row of the world boss's leaderboard, as shown.
struct ElementWorldBossRankData {
  int index = -1;  ///< From 0; -1 when the player is not on the board.
  std::string userId;
  ProfileDataModel profile;
  int score = 0;
  std::optional<std::vector<HeroDataModelMinimized>> heroes;
  std::string league;
  std::string weekRange;

  // Leaves index at -1 and weekRange and league empty, so the caller has to fill them in; Ban
  // needs the last two to find the entry to delete. An entry without a team keeps heroes unset,
  // which is not the same as an empty team.
  static ElementWorldBossRankData From(const PlayerWorldBossData& entry) {
    return {.userId = entry.userId.value_or(""),
            .profile = entry.profile,
            .score = entry.score,
            .heroes = entry.teamData ? std::optional(entry.teamData->heroes) : std::nullopt};
  }
};

// The data is deleted only once the block has succeeded. The callback belongs to the service and
// holds its own copy of the row, so it depends neither on the list's row nor on the screen that
// asked.
void Ban(const ElementWorldBossRankData& row) {
  DBService& online = Online();
  online.Block(row.userId, row.profile.userName, {&online, [&online, row](bool success) {
                                                    if (!success) return;
                                                    online.DeleteUserData(row.userId);
                                                    online.DeleteWorldBossData(row.userId, row.weekRange, row.league);
                                                  }});
}

class ElementWorldBossRank final : public Component {
 public:
  void OnCreate() override {
    // The handlers read data when clicked, not when bound, so a row that has been given another
    // entry acts on the one that it shows now.
    buttonComponent->OnClick(this, [this] {
      DebugCustom::Log("name={0}, id={1}, league={2}, weekRange={3}", data.profile.userName, data.userId, data.league,
                       data.weekRange);
    });
    btBlock->OnClick(this, &ElementWorldBossRank::ClickBtBlock);
    btSearch->OnClick(this, [this] { Online().GetUserData(data.userId, {}, true); });
    // Admin rights are asked for once, when the row is created; a later change does not reach rows
    // that already exist.
    groupEditorButtons->SetActive(Online().IsAdmin());
    buttonComponent->interactable = Online().IsAdmin();
  }

  // Null shows the empty layout and leaves the former data in place. Otherwise the row is copied,
  // so the caller may pass the address of a local, as ShowOwnRow does. Show comes before the null
  // check because GetLeaderboard hides the player's own row, and the empty layout has to be seen
  // too.
  void SetData(const ElementWorldBossRankData* row) {
    groupData->SetActive(row != nullptr);
    groupDataEmpty->SetActive(row == nullptr);
    Show();
    if (!row) return;
    data = *row;
    // With three medal icons, index 1 lights the second and hides the number, index 3 lights none
    // and shows "4", and index -1 lights none and shows "?".
    for (int medal = 0; medal < Count(iconRank); ++medal) iconRank[medal]->SetActive(medal == data.index);
    txRank->SetActive(data.index < 0 || data.index >= Count(iconRank));
    txRank->SetText(data.index < 0 ? "?" : std::to_string(data.index + 1));
    cellAvatar->SetInfo(data.profile.avatarId, data.profile.level, true);
    txUserName->SetText(data.profile.GetDisplayName());
    txScore->SetText(Extensions::ToStringN(data.score));
    for (int slot = 0; slot < Count(cellHeroes); ++slot) LoadHero(slot);
  }

 private:
  void LoadHero(int slot) {
    // A missing team and a slot past the end of a short one both give null, so each cell is loaded
    // anew and keeps no hero of the row's former entry.
    cellHeroes[slot]->LoadSummary(data.heroes && HasIndex(*data.heroes, slot) ? &(*data.heroes)[slot] : nullptr);
  }

  void ClickBtBlock() {
    // The text is localized here with the name filled in, so the notice is told not to localize it
    // again. The row is copied as the question opens, so that an answer after a refresh still
    // concerns the player named in it.
    UIManager::ShowNotice({.content = Localize("Block <color=yellow>{0}</color>?", data.profile.GetDisplayName()),
                           .isLocalizeContent = false,
                           .popupType = PopupNoticeType::YesNo,
                           .yesCallback = {this, [row = data] { Ban(row); }}});
  }

  ElementWorldBossRankData data;

  Ref<Button> buttonComponent;
  Ref<Node> groupData, groupDataEmpty;
  std::vector<Ref<Node>> iconRank;
  Ref<Text> txRank, txUserName, txScore;
  Ref<Avatar> cellAvatar;
  std::vector<Ref<CellHero>> cellHeroes;
  Ref<Node> groupEditorButtons;
  Ref<Button> btBlock, btSearch;
  FIELDS(buttonComponent, groupData, groupDataEmpty, iconRank, txRank, cellAvatar, txUserName, txScore, cellHeroes,
         groupEditorButtons, btBlock, btSearch)
};

/// The weekly world boss: the season's leaderboard, the player's own row, the time left and today's entries.
class LWorldBoss final : public BaseUI {
 public:
  void OnCreate() override {
    btBattle->OnClick(this, &LWorldBoss::ClickBtBattle);
    btLinkAccount->OnClick(this, [this] {
      Close();
      UIManager::LoadUI(UIKey::SETTINGS);
    });
    LoadMode();
  }

  /// The copy shows the texts that the opening sets before the leaderboard comes, which the service answers later.
  static void DressAhead(Node& copy) {
    LWorldBoss* screen = copy.Get<LWorldBoss>();
    if (!screen) return;
    // LoadMode has to come first, since LoadEntries takes the daily limit from modeData.
    screen->LoadMode();
    screen->LoadSeasonTime();
    screen->LoadEntries();
  }

  void OnShow() override {
    ListenWhileShown(EventID::HandNavigation, this, &LWorldBoss::OnNextHandNavigation);
    GetLeaderboard();
    LoadSeasonTime();
    LoadEntries();
  }

 private:
  void LoadMode() {
    modeData = StaticTable<StaticGameModeData>().GetModeData<ModeWorldBossData>(GameMode::WorldBoss);
    txNoteRefresh->SetText(
        Localize("Leaderboard is refreshed every {0} minutes.", DBService::INTERVAL_QUERY_RANK_WORLD_BOSS / 60));
  }

  void LoadSeasonTime() {
    txSeasonTime->SetText(Format("{0}: {1}", Localize("Season ends in"),
                                 Extensions::GetFormattedTimerLong(TimeManager::GetWeekTimeLeft())));
  }

  // With a limit of 3 and 5 battles played, 3 - 5 = -2 is raised to 0 and the text reads "0/3".
  // Without mode data the limit is 0, so the text is "0/0" and the battle button refuses. The
  // clamp needs a limit that is not negative.
  void LoadEntries() {
    const int limit = modeData ? modeData->GetDailyLimitPlayed() : 0;
    remainingPlay = std::clamp(limit - Record().dailyPlayed, 0, limit);
    txEntryToday->SetText(Format("{0}/{1}", remainingPlay, limit));
  }

  void GetLeaderboard() {
    noteNoData->Hide();
    noteLoading->Show();
    localPlayerInfo->Hide();
    groupNoteLinkAccount->Hide();
    // Kept in members so that the rows made from the answer carry the same week and league as the
    // request.
    weekRange = ModeWorldBossData::GetCurrentWeek();
    league = Record().GetCurrentLeagueString();
    Online().GetWorldBossRanking(kLeaderboardRequested, weekRange, league, {this, &LWorldBoss::ShowLeaderboard});
  }

  void ShowLeaderboard(const std::vector<PlayerWorldBossData>& answer) {
    DebugCustom::Log("TopPlayers={0}", ToJson(answer).Dump());
    noteLoading->Hide();
    dataLeaderboard = answer;
    // Negating the score puts the highest first: 1200 and 900 sort as -1200 and -900. This must
    // precede the cut, which drops the tail, and the numbering, which goes by position.
    SortBy(dataLeaderboard, [](const PlayerWorldBossData& entry) { return -entry.score; });
    if (Online().IsHideExceptionalUser()) {
      std::erase_if(dataLeaderboard, [](const PlayerWorldBossData& entry) {
        return Online().IsExceptionalUser(entry.userId.value_or(""));
      });
      // The minimum keeps resize from growing the list: 12 entries stay 12 instead of gaining 38
      // blank ones.
      dataLeaderboard.resize(std::min(dataLeaderboard.size(), kLeaderboardShown));
    }
    CreateScrollerData();
    noteNoData->SetActive(dataLeaderboard.empty());
    // Comes last because the player's rank is looked up in the list as sorted and filtered above.
    // A player who was filtered out gets no rank.
    GetLocalPlayerData();
  }

  void CreateScrollerData() {
    // The list's callback reads scrollerData by index, so the rows live in a member that outlasts
    // this call. Rank is plain position, so two equal scores at the top are shown as 1 and 2.
    scrollerData.clear();
    for (int index = 0; index < Count(dataLeaderboard); ++index) {
      ElementWorldBossRankData row = ElementWorldBossRankData::From(dataLeaderboard[index]);
      row.index = index;
      row.weekRange = weekRange;
      row.league = league;
      scrollerData.push_back(std::move(row));
    }
    scroller->Show<ElementWorldBossRank>(
        this, scrollerData.size(), [this](ElementWorldBossRank& row, int index) { row.SetData(&scrollerData[index]); });
  }

  void GetLocalPlayerData() {
    // Without a login the own row stays hidden, as GetLeaderboard left it, and the note about
    // linking an account takes its place.
    if (!Online().isLoggedIn()) return groupNoteLinkAccount->Show();
    Online().CheckBlocked({this, [this](bool isAnswered, bool isBlocked) {
                             // No answer and a blocked player are different cases: the first gets
                             // a notice whose button closes the screen, the second has the screen
                             // closed at once.
                             if (!isAnswered) return ShowConnectionNotice();
                             if (isBlocked) return Close();
                             // Raised only when the document is about to be requested;
                             // OnPlayerDocument lowers it before anything else, so none of its
                             // early returns leaves it up.
                             UIManager::ShowWaiting(true);
                             // Read again because the answer to the block check may arrive after
                             // the week or the league has changed.
                             weekRange = ModeWorldBossData::GetCurrentWeek();
                             league = Record().GetCurrentLeagueString();
                             Online().GetPlayerWorldBossData(Online().GetUserId(), weekRange, league,
                                                             {this, &LWorldBoss::OnPlayerDocument});
                           }});
  }

  void ShowConnectionNotice() {
    UIManager::ShowNotice({.content = "Unable to connect. Please check your network connection.",
                           .isBackable = false,
                           .yesCallback = {this, [this] { Close(); }}});
  }

  void OnPlayerDocument(bool success, const std::string& json) {
    UIManager::ShowWaiting(false);
    if (!success) return localPlayerInfo->SetData(nullptr);
    const std::optional<PlayerWorldBossData> stored = TryFromJsonText<PlayerWorldBossData>(json);
    // A successful answer that does not parse counts as no stored document. With a week score
    // below 1 there is nothing to show or save; from 1 upwards the row appears without a rank and
    // the record is saved.
    if (!stored) {
      if (Record().weekScore < 1) return localPlayerInfo->SetData(nullptr);
      ShowOwnRow(-1);
      return Online().SavePlayerWorldBossData();
    }
    Record().SaveLocalHighScore(stored->score, stored->teamData.value_or(WorldBossTeamData{}));
    // The row is made after the stored score has been taken, so that it shows the better of the two.
    ShowOwnRow(GetPlayerRankIndex(Online().GetUserId()));
    if (IsNeedUpdateData(*stored)) Online().SavePlayerWorldBossData();
  }

  // Built from the local record, not from the ranking, so a player who is missing from the list
  // still sees a score, with "?" for the rank.
  void ShowOwnRow(int index) {
    ElementWorldBossRankData row =
        ElementWorldBossRankData::From(Record().ConvertToPlayerWorldBossData(Online().GetUserId()));
    row.index = index;
    row.weekRange = weekRange;
    row.league = league;
    localPlayerInfo->SetData(&row);
    // The board may be older than the player's own score, as it is cached.
    if (row.score > 0) noteNoData->Hide();
  }

  int GetPlayerRankIndex(const std::string& userId) const {
    // Entries without an id are compared as empty text, so an empty userId would otherwise match
    // the first of them.
    if (userId.empty()) return -1;
    const auto found = std::ranges::find_if(
        dataLeaderboard, [&](const PlayerWorldBossData& entry) { return entry.userId.value_or("") == userId; });
    return found == dataLeaderboard.end() ? -1 : static_cast<int>(found - dataLeaderboard.begin());
  }

  // Asked after the stored score has been offered to the local record. Stored 800 against a local
  // 1000 calls for a save; with equal scores, a new name, avatar, level or VIP points still does,
  // so that the ranking shows the current profile.
  static bool IsNeedUpdateData(const PlayerWorldBossData& stored) {
    const ProfileDataModel own = PlayerProfile::GetProfileDataModel();
    return stored.score < Record().weekScore || stored.profile.avatarId != own.avatarId ||
           stored.profile.userName != own.userName || stored.profile.level != own.level ||
           stored.profile.vipPoints != own.vipPoints;
  }

  void OnNextHandNavigation() {
    if (HandNavigation::currentType == HandNavigationType::BattleWorldBoss) HandNavigation::Active(btBattle);
  }

  void ClickBtBattle() {
    HandNavigation::NextIf(HandNavigationType::BattleWorldBoss);
    // The screen stays open here; it closes only on the way to a battle.
    if (remainingPlay <= 0) {
      AudioManager::PlaySfx(SoundType::Error);
      return UIManager::ShowToastMessage(MessageTemplateType::COMEBACK_TOMORROW);
    }
    OpenPrepareBattle();
  }

  // The battle begins as the challenge tab begins one: with the line-up, once there are heroes to line up.
  void OpenPrepareBattle() {
    Close();
    // Set before the two ways part, so that the line-up and the direct jump to the game scene both
    // start in this mode.
    DynamicValue::gameMode = GameMode::WorldBoss;
    if (!HeroRoster::GetAcquiredHeroes().empty()) return UIManager::OpenPrepareBattle(PrepareBattleMode::ADVENTURE);
    UIManager::FadeToLoadScene(StaticValue::SCENE_GAME);
  }

  // Null until LoadMode has run, and possibly after it, so LoadEntries checks it.
  const ModeWorldBossData* modeData = nullptr;
  int remainingPlay = 0;
  std::vector<PlayerWorldBossData> dataLeaderboard;
  std::vector<ElementWorldBossRankData> scrollerData;
  std::string weekRange, league;

  Ref<Text> txSeasonTime, txNoteRefresh, txEntryToday;
  Ref<Button> btBattle, btLinkAccount;
  Ref<Node> noteNoData, noteLoading, groupNoteLinkAccount;
  Ref<ElementWorldBossRank> localPlayerInfo;
  Ref<ListView> scroller;
  FIELDS(txSeasonTime, txNoteRefresh, btBattle, txEntryToday, noteNoData, noteLoading, groupNoteLinkAccount,
         btLinkAccount, localPlayerInfo, scroller)
};

REGISTER(ElementWorldBossRank)
REGISTER(LWorldBoss)

const bool kIsWorldBossDressedAhead =
    ArtAhead::DressWith("UI/" + std::string(UIKey::WORLD_BOSS), &LWorldBoss::DressAhead);

}  // namespace
}  // namespace qm
