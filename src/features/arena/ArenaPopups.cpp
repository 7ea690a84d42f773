/*
 * Runs the arena's popups for choosing an opponent, buying tickets, reading past battles and
 * looking up tiers. The opponent rows show the offer kept in the save; a click on one checks the
 * day's limits, then leaves the opponent and its team in `DynamicValue` for the battle preparation
 * to be opened. Bought tickets are reported to the arena controller, which reloads its count.
 * Records are asked for online and fill their rows only when the answer comes back.
 */
#include "features/arena/ArenaPopups.h"

#include <algorithm>
#include <cmath>

#include "battle/play/prepare/LPrepareBattle.h"
#include "common/cells/CellReward.h"
#include "common/widgets/Avatar.h"
#include "data/GameData.h"
#include "data/challenges/arena/UserModeArenaData.h"
#include "data/items/ItemUtils.h"
#include "data/online/DBService.h"
#include "data/stats/TeamData.h"
#include "data/vip/VipUtils.h"
#include "engine/core/Lists.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "features/arena/ArenaOpponents.h"
#include "features/arena/ArenaWidgets.h"
#include "features/arena/LArena.h"
#include "foundation/DebugCustom.h"
#include "foundation/DynamicValue.h"
#include "foundation/Extensions.h"
#include "foundation/enums/GameMode.h"
#include "foundation/localize/Localize.h"
#include "foundation/time/TimeManager.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

UserModeArenaData& Arena() { return SavePart<UserModeArenaData>(); }
// Without an arena entry of their own, the player counts as having an Elo of 0.
int OwnElo() { return DynamicValue::localPlayerArenaData ? DynamicValue::localPlayerArenaData->elo : 0; }
std::int64_t Tickets() { return ItemUtils::GetQuantityHave(ItemType::ARENA_TICKET); }

/// Cell i shows reward i; the others hide.
void ShowRewards(const std::vector<Ref<CellReward>>& cells, const std::vector<RewardData>& rewards) {
  // The loop goes over the cells, so rewards beyond the last cell are not shown.
  for (size_t index = 0; index < cells.size(); ++index) {
    cells[index]->Load(index < rewards.size() ? std::optional(rewards[index]) : std::nullopt, false);
  }
}

}  // namespace

REGISTER(ElementArenaFindOpponent)
REGISTER(PopupArenaFindOpponent)
REGISTER(PopupBuyArenaTicket)
REGISTER(ElementArenaRecord)
REGISTER(PopupArenaRecords)
REGISTER(ElementArenaTierInfo)
REGISTER(PopupArenaTierInfo)

// The opponents.

int PopupArenaFindOpponent::FreeBattles() { return VipUtils::GetDailyArenaFreeBattles(); }

int PopupArenaFindOpponent::PlayedToday() {
  return DynamicValue::localPlayerArenaData ? DynamicValue::localPlayerArenaData->GetDailyPlayed() : 0;
}

void PopupArenaFindOpponent::OnCreate() {
  btRefresh->OnClick(this, &PopupArenaFindOpponent::ClickBtRefresh);
  btBuyTicket->OnClick(this, [this] { arenaController->ShowPopupTicket(); });
}

void PopupArenaFindOpponent::OnShow() {
  LoadBattles();
  LoadTickets();
  LoadOpponents();
}

void PopupArenaFindOpponent::LoadBattles() {
  const int free = FreeBattles();
  // Battles played on tickets also count as played, so the rest is held at 0: seven played with
  // five free reads 0/5.
  txFreeBattles->SetText(Format("{0}: {1}/{2}", Localize("Free Entries"), std::max(free - PlayedToday(), 0), free));
}

void PopupArenaFindOpponent::LoadTickets() { txTickets->SetText(Extensions::ToStringN(Tickets())); }

// Rows beyond the end of the offer are given null, which hides them.
void PopupArenaFindOpponent::LoadOpponents() {
  const std::vector<PlayerArenaData>& opponents = Arena().opponents;
  for (int index = 0; index < Count(elements); ++index)
    elements[index]->Load(*this, HasIndex(opponents, index) ? &opponents[index] : nullptr);
}

void PopupArenaFindOpponent::ClickBtRefresh() {
  const double now = Time::RealNow();
  // A refused click leaves `lastTimeRefresh` alone, so clicking again does not lengthen the wait.
  // The time left is rounded to the nearest second for the message.
  if (now - lastTimeRefresh < INTERVAL_REFRESH) {
    const int wait = static_cast<int>(std::nearbyint(lastTimeRefresh + INTERVAL_REFRESH - now));
    return UIManager::ShowToastMessage(Localize("Please wait {0} seconds", wait), false);
  }
  lastTimeRefresh = now;
  arenaController->RefreshOpponents();
}

void ElementArenaFindOpponent::OnCreate() { btBattle->OnClick(this, &ElementArenaFindOpponent::ClickBtBattle); }

void ElementArenaFindOpponent::Load(PopupArenaFindOpponent& popup, const PlayerArenaData* opponent) {
  popupController = &popup;
  if (!opponent) return Hide();
  // The row keeps its own copy of the opponent, so what `PrepareBattle` adds to it must be written
  // back to the save separately.
  data = *opponent;
  const ModeArenaData& arena = ModeArenaData::Get();
  objBot->Hide();
  tierBadge->Load(data.elo);
  cellAvatar->SetInfo(data.profile.avatarId, data.profile.level, true);
  txName->SetText(data.profile.GetDisplayName());
  txPower->SetText(Extensions::ToStringN(data.GetPower()));
  // A win pays the tokens of the player's own tier.
  txWinToken->SetText(Format("+{0}", arena.GetWinTokens(OwnElo())));
  // The Elo won depends on both sides, unlike the tokens above.
  txWinElo->SetText(Format("+{0}", arena.GetWinElo(OwnElo(), data.elo)));
  // An opponent already beaten keeps its place in the list, but shows the victory mark in place of
  // the battle button.
  const bool isBeaten = Contains(Arena().winOpponents, data.userId);
  objVictory->SetActive(isBeaten);
  btBattle->SetActive(!isBeaten);
  // With five free battles, the ticket appears once five have been played, as the sixth is the
  // first to need one.
  icTicket->SetActive(PopupArenaFindOpponent::PlayedToday() >= PopupArenaFindOpponent::FreeBattles());
  Show();
}

// The daily limit is checked first, so a player who has used it up is not sent to buy tickets that
// could not be spent today. Tickets matter only once the free battles are gone. This method only
// checks that there is one and takes none.
void ElementArenaFindOpponent::ClickBtBattle() {
  const int played = PopupArenaFindOpponent::PlayedToday();
  const int dailyMaxEntries = ModeArenaData::Get().dailyMaxEntries;
  if (played >= dailyMaxEntries) {
    return UIManager::ShowToastMessage(Localize("You can only play {0} arena battle per day!", dailyMaxEntries), false);
  }
  if (played >= PopupArenaFindOpponent::FreeBattles() && Tickets() <= 0) {
    popupController->arenaController->ShowPopupTicket();
    return UIManager::ShowToastMessage("Not enough Arena Ticket");
  }
  PrepareBattle();
}

void ElementArenaFindOpponent::PrepareBattle() {
  DynamicValue::gameMode = GameMode::Arena;
  // A bot comes with a power figure but no heroes, so its team is drawn the first time it is
  // challenged. Real players, and bots that already have a team, skip this.
  if (data.IsBot() && data.heroes.empty()) {
    if (!ArenaOpponents::GenerateBotTeam(data)) return UIManager::ShowToastMessageError();
    // The bot keeps this team until the next offer.
    for (PlayerArenaData& saved : Arena().opponents) {
      // The row holds a copy, so the saved entry is found by its id.
      if (saved.userId == data.userId) saved.heroes = data.heroes;
    }
    // The save was changed through a reference, so it is marked as changed by hand.
    Arena().isDataChanged = true;
    // The figure on the row was set before the team existed, so it is read again.
    txPower->SetText(Extensions::ToStringN(data.GetPower()));
  }
  DebugCustom::Log("ArenaOpponent={0}", ToJson(data).Dump());
  // The battle gets its own object, so loading another opponent into this row does not replace the
  // one being fought.
  DynamicValue::opponentArenaData = std::make_shared<PlayerArenaData>(data);
  auto team = std::make_shared<TeamData>(false, data.heroes);
  team->userName = data.profile.userName;
  DynamicValue::teamB = std::move(team);
  UIManager::OpenPrepareBattle(PrepareBattleMode::DUAL, false);
}

// Tickets.

void PopupBuyArenaTicket::OnCreate() {
  btMinus->OnClick(this, &PopupBuyArenaTicket::ClickBtMinus);
  btPlus->OnClick(this, &PopupBuyArenaTicket::ClickBtPlus);
  btConfirm->OnClick(this, &PopupBuyArenaTicket::ClickBtConfirm);
}

void PopupBuyArenaTicket::OnShow() {
  // Each opening starts from nothing, and `ClickBtConfirm` does nothing until at least one ticket
  // is chosen.
  quantity = 0;
  Reload();
}

// Sets `price` and `isEnoughGems`, which `ClickBtConfirm` relies on, so it must run after every
// change of `quantity`. At 50 gems a ticket, three cost 150, and a player with 149 sees their gems
// in red.
void PopupBuyArenaTicket::Reload() {
  const std::int64_t gems = ItemUtils::GetQuantityHave(ItemType::GEMS);
  txQuantity->SetText(std::to_string(quantity));
  price = ModeArenaData::Get().ticketPriceGems * quantity;
  isEnoughGems = gems >= price;
  txPrice->SetText(Format(isEnoughGems ? "<color=#6E4535>{0}</color>/{1}" : "<color=red>{0}</color>/{1}", gems, price));
}

void PopupBuyArenaTicket::ClickBtMinus() {
  // One is the lowest that this button reaches; zero is only the state on opening.
  if (quantity <= 1) return;
  --quantity;
  Reload();
}

void PopupBuyArenaTicket::ClickBtPlus() {
  // The quantity may go beyond what the gems can pay for. The gems then show in red and
  // `ClickBtConfirm` refuses.
  ++quantity;
  Reload();
}

void PopupBuyArenaTicket::ClickBtConfirm() {
  if (quantity <= 0) return;
  if (!isEnoughGems) return UIManager::ShowToastMessageError(MessageErrorType::NOT_ENOUGH_GEMS);
  // The gems are taken before the tickets are given, both for the quantity and price last shown by
  // `Reload`.
  ItemUtils::Consume(ItemType::GEMS, price, "buy_arena_tickets");
  ItemUtils::Receive(RewardData(ItemType::ARENA_TICKET, quantity), true, true, "buy_arena_tickets");
  Close();
  // The popup also works without a controller, in which case there is no count to reload.
  if (arenaController) arenaController->ReloadTickets();
}

// Records.

std::string ElementArenaRecord::TimeSince(double recordMilliseconds, DateTime now) {
  const DateTime recorded = Extensions::ToDateTime(recordMilliseconds);
  if (!(now > recorded)) return "";
  const TimeSpan span = now - recorded;
  if (span.TotalDays() >= 1) return Localize("{0}d ago", static_cast<int>(span.TotalDays()));
  if (span.TotalHours() >= 1) return Localize("{0}h ago", static_cast<int>(span.TotalHours()));
  if (span.TotalMinutes() >= 1) return Localize("{0}m ago", static_cast<int>(span.TotalMinutes()));
  if (span.TotalSeconds() > 0) return Localize("{0}s ago", static_cast<int>(span.TotalSeconds()));
  return "";
}

void ElementArenaRecord::Load(const ArenaRecordData& record) {
  cellAvatar->SetInfo(record.oppAvatarId, record.oppLevel, true);
  tierBadge->Load(record.oppElo);
  // The name is another player's, so any markup in it is escaped rather than applied to the text.
  txName->SetText(EscapeRichText(record.oppName));
  txTime->SetText(TimeSince(record.time, TimeManager::GetTimeNow()));
  // A negative change brings its own minus sign, while the plus must be written out. No change at
  // all shows as a green +0.
  txElo->SetText(
      Format(record.eloChange < 0 ? "<color=red>{0}</color>" : "<color=green>+{0}</color>", record.eloChange));
  // Just one of the four marks is shown. Any type other than an attack counts as a defence.
  const bool isAttack = record.type == ArenaRecordData::kAttack;
  objAttackWin->SetActive(isAttack && record.isWin);
  objAttackLose->SetActive(isAttack && !record.isWin);
  objDefWin->SetActive(!isAttack && record.isWin);
  objDefLose->SetActive(!isAttack && !record.isWin);
  Show();
}

void PopupArenaRecords::OnShow() { LoadRecords(); }

void PopupArenaRecords::LoadRecords() {
  objLoading->Show();
  objNoData->Hide();
  // `ShowRecords` only loads the rows that have a record, so rows left from an earlier showing are
  // hidden here.
  for (const Ref<ElementArenaRecord>& row : elements) row->Hide();
  // Without an entry yet, the signed-in player's records are asked for all the same.
  const auto& local = DynamicValue::localPlayerArenaData;
  const std::string userId = local ? local->userId : DBService::Instance().GetUserId();
  // Raised before the request, since `ShowRecords` takes it down again when the answer comes.
  UIManager::ShowWaiting(true);
  DBService::Instance().GetArenaRecords(userId, ModeArenaData::GetCurrentSeason(),
                                        {this, &PopupArenaRecords::ShowRecords});
}

void PopupArenaRecords::ShowRecords(const std::vector<ArenaRecordData>& answer) {
  UIManager::ShowWaiting(false);
  objLoading->Hide();
  objNoData->SetActive(answer.empty());
  // The answer is read-only, so sorting and filtering work on a copy.
  std::vector<ArenaRecordData> records = answer;
  SortBy(records, [](const ArenaRecordData& record) { return -record.time; });
  const DBService& online = DBService::Instance();
  if (online.IsHideExceptionalUser())
    std::erase_if(records, [&](const ArenaRecordData& record) { return online.IsExceptionalUser(record.oppId); });
  // Records beyond the last row are dropped. As the newest come first and hidden users are already
  // out, ten rows show the ten newest records that may be seen.
  for (int index = 0; index < Count(elements) && index < Count(records); ++index) elements[index]->Load(records[index]);
}

// Tiers.

void ElementArenaTierInfo::Load(const ArenaRankData& rank) {
  // The rank's lowest Elo stands for the whole tier when its badge is chosen.
  badge->Load(rank.minElo);
  txElo->SetText(Extensions::ToStringN(rank.minElo));
  ShowRewards(cellBattleRewards, rank.GetBattleRewards());
  ShowRewards(cellSeasonRewards, rank.GetSeasonRewards());
  // Marks the tier the player is in. Without an arena entry the cell keeps the colour it had.
  if (const auto& local = DynamicValue::localPlayerArenaData)
    bgCell->color = local->GetRankTier() == rank.tier ? colorMine : colorOther;
  Show();
}

// Tier 0 is left out and the highest tier comes first. The rows read `ranks` by index through the
// callback, so the list is filtered and sorted before `Show`, and is a member because it has to
// outlast this call if a row is loaded later.
void PopupArenaTierInfo::Initialize() {
  ranks = Filtered(ModeArenaData::Get().ranks, [](const ArenaRankData& rank) { return rank.tier > 0; });
  SortBy(ranks, [](const ArenaRankData& rank) { return -rank.tier; });
  elements->Show<ElementArenaTierInfo>(this, ranks.size(),
                                       [this](ElementArenaTierInfo& row, int index) { row.Load(ranks[index]); });
}

}  // namespace qm
