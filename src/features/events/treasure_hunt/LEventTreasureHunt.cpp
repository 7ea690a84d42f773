/*
 * Runs the treasure hunt board: begin or reset shuffles the cells, a board is then set up with one
 * ultimate reward, and each opened cell costs event items and yields a drawn reward. The save
 * record holds the state that matters, namely the ultimate reward's index, or kNoBoard, and a map
 * from opened cell to reward slot; LoadProgression redraws the board from it on every show. The
 * cells only report presses to OpenCell, which checks, draws, grants and charges. A one-second
 * timer keeps the time left and the ad notice current.
 */
#include "features/events/treasure_hunt/LEventTreasureHunt.h"

#include "common/cells/CellReward.h"
#include "data/GameData.h"
#include "data/MasterInfo.h"
#include "data/events/UserEventData.h"
#include "data/events/treasure_hunt/EventTreasureHuntData.h"
#include "data/items/ItemUtils.h"
#include "engine/core/Lists.h"
#include "engine/ui/ArtAhead.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "features/events/core/EventItem.h"
#include "features/events/core/EventWindow.h"
#include "features/events/core/PopupEventShopItem.h"
#include "features/events/treasure_hunt/ElementTreasureHunt.h"
#include "foundation/AudioManager.h"
#include "foundation/DebugCustom.h"
#include "foundation/EventDispatcher.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/UIKey.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

constexpr GameEvent kEvent = GameEvent::TREASURE_HUNT;
constexpr ItemType kItem = ItemType::EVENT_TREASURE_HUNT_ITEM;
constexpr std::string_view kSourceOpen = "event_treasure_hunt_open_block";
constexpr float kShuffleStep = 0.01f;
constexpr float kShuffleSeconds = 1.5f;
constexpr float kRevealDelay = 1;
constexpr float kOpenNormalSeconds = 1;
constexpr float kOpenUltimateSeconds = 1.667f;

int64_t ItemsHave() { return ItemUtils::GetQuantityHave(kItem); }

const bool kIsTreasureHuntDressedAhead =
    ArtAhead::DressWith("UI/" + std::string(UIKey::EVENT_TREASURE_HUNT), &LEventTreasureHunt::DressAhead);

}  // namespace

REGISTER(LEventTreasureHunt)

UserEventTreasureHunt& LEventTreasureHunt::Record() { return SavePart<UserEventData>().treasureHunt; }

void LEventTreasureHunt::OnCreate() {
  eventData = &EventTreasureHuntData::Get();
  btUltimateReward->OnClick(this, &LEventTreasureHunt::ShowRewardList);
  btRewardList->OnClick(this, &LEventTreasureHunt::ShowRewardList);
  btBuyItems->OnClick(this, [this] { popupShopItem->Show(); });
  btBegin->OnClick(this, &LEventTreasureHunt::ClickBtBegin);
  btReset->OnClick(this, &LEventTreasureHunt::ClickBtReset);
  ShowNotes();
  // Each cell passes its own index back to OpenCell, so the order of elements is also the key used
  // in the saved record. Reordering them would move rewards already opened.
  for (int cell = 0; cell < Count(elements); ++cell)
    elements[cell]->Initialize(cell, {this, &LEventTreasureHunt::OpenCell});
}

void LEventTreasureHunt::DressAhead(Node& copy) {
  LEventTreasureHunt* screen = copy.Get<LEventTreasureHunt>();
  if (!screen) return;
  // Set here as well as in OnCreate, because the calls below read it.
  screen->eventData = &EventTreasureHuntData::Get();
  screen->ShowNotes();
  screen->ShowTimeLeft();
  screen->LoadResources();
}

void LEventTreasureHunt::ShowNotes() {
  const std::string itemName = EventItem::NameOf(kEvent);
  txNotePlay->SetText(Localize(NOTE_PLAY, eventData->itemOpen, itemName));
  txNoteReset->SetText(Localize(NOTE_RESET, eventData->itemReset, itemName));
}

void LEventTreasureHunt::ShowTimeLeft() { txTimeEnds->SetText(EventWindow::EndsIn(kEvent)); }

void LEventTreasureHunt::OnShow() {
  // Comes before the loads below, so they draw the record as it stands after the check for a new
  // run.
  Record().CheckNewRun();
  ListenWhileShown(EventID::EventItemChanged, this, &LEventTreasureHunt::LoadResources);
  LoadResources();
  LoadProgression();
  Start(RunTimer());
}

// Closes the topmost layer first: an open inner popup takes the press, and the screen itself
// closes only when neither is active.
void LEventTreasureHunt::Back() {
  if (popupRewardList->IsActive()) return popupRewardList->Hide();
  if (popupShopItem->IsActive()) return popupShopItem->Hide();
  Close();
}

bool LEventTreasureHunt::CheckNotify() {
  const bool hasAds = PopupEventShopItem::HasAdsLeft(kEvent);
  objNotifyAd->SetActive(hasAds);
  return hasAds;
}

void LEventTreasureHunt::LoadResources() {
  txItemHave->SetText(Format("{0:n0}", ItemsHave()));
  txItemHave->color = ItemsHave() < eventData->itemOpen ? colorNotEnough : colorEnough;
  // Resetting is free once the ultimate reward has been won. The price is kept in a member, so the
  // label, the check in ClickBtReset and the charge in ResetBoard agree.
  itemResetBoard = Record().IsGotUltimateReward() ? 0 : eventData->itemReset;
  txItemReset->SetText(std::to_string(itemResetBoard));
}

// Rebuilds the whole board from the save. Without a board, the begin button shows and every cell
// stays closed; otherwise the opened cells get their rewards back without an animation.
void LEventTreasureHunt::LoadProgression() {
  const UserEventTreasureHunt& record = Record();
  const bool hasBoard = record.ultimateRewardIndex != UserEventTreasureHunt::kNoBoard;
  cellUltimateReward->SetActive(hasBoard);
  btReset->SetActive(hasBoard);
  btBegin->SetActive(!hasBoard);
  // Done before the early return, so no reward from an earlier board stays on show.
  for (ElementTreasureHunt* cell : elements) cell->Reset();
  if (!hasBoard) return;
  const bool isListed = HasIndex(eventData->ultimateRewards, record.ultimateRewardIndex);
  const int ultimate = isListed ? record.ultimateRewardIndex : eventData->GetRandomUltimateRewardIndex();
  ShowUltimateReward(ultimate);
  for (const auto& [cell, slot] : record.claimedRewards) {
    // Saved cells that this layout doesn't have are skipped.
    if (!HasIndex(elements, cell)) continue;
    // The ultimate reward has a special slot value that is no index into normalRewards, so it must
    // be told apart before the lookup.
    const bool isUltimate = slot == EventTreasureHuntData::kUltimateSlot;
    elements[cell]->SetReward(isUltimate ? eventData->ultimateRewards[ultimate] : eventData->normalRewards[slot],
                              isUltimate);
  }
}

void LEventTreasureHunt::ShowUltimateReward(int ultimateIndex) {
  cellUltimateReward->Load(eventData->ultimateRewards[ultimateIndex]);
  cellUltimateReward->SetActive(true);
}

Routine LEventTreasureHunt::RunTimer() {
  while (true) {
    CheckNotify();
    ShowTimeLeft();
    co_await RealSeconds(1);
  }
}

void LEventTreasureHunt::ClickBtBegin() {
  // Hidden at once, so a second press can't start another shuffle.
  btBegin->SetActive(false);
  Start(Shuffle());
}

Routine LEventTreasureHunt::Shuffle() {
  // The shield stays up for the whole shuffle and comes down just before the board is set up.
  UIManager::ActiveShield(true);
  for (int cell = 0; cell < Count(elements); ++cell) {
    // The wait sits between cells, so they start as a ripple: 25 cells would take 24 x 0.01 = 0.24
    // seconds, and the 1.5-second wait follows the last one.
    if (cell > 0) co_await RealSeconds(kShuffleStep);
    elements[cell]->Shuffle();
  }
  co_await RealSeconds(kShuffleSeconds);
  UIManager::ActiveShield(false);
  SetUpBoard();
}

void LEventTreasureHunt::SetUpBoard() {
  btReset->SetActive(true);
  btBegin->SetActive(false);
  const int ultimate = eventData->GetRandomUltimateRewardIndex();
  // From here on the record has a board, and OpenCell stops turning presses away.
  Record().SetUltimateRewardIndex(ultimate);
  if (!HasIndex(eventData->ultimateRewards, ultimate)) {
    DebugCustom::Log("ultimateRewardIndex={0}", ultimate);
    return cellUltimateReward->SetActive(false);
  }
  ShowUltimateReward(ultimate);
}

// All checks come before the draw, so a refused press costs nothing and changes nothing. Too few
// items leads to the shop offer instead.
void LEventTreasureHunt::OpenCell(int cell) {
  UserEventTreasureHunt& record = Record();
  if (record.ultimateRewardIndex == UserEventTreasureHunt::kNoBoard) return;
  if (ItemsHave() < eventData->itemOpen) return popupShopItem->OfferWhenShort(*this);
  if (!MasterInfo::CheckTime()) return;
  // A cell already in the record can't be drawn for or paid for twice.
  if (record.claimedRewards.contains(cell) || !HasIndex(elements, cell)) return;
  const int slot = record.GetRandomRewardIndex();
  // A negative slot means nothing was drawn; leaving here keeps the player's items.
  if (slot < 0) return;
  const bool isUltimate = slot == EventTreasureHuntData::kUltimateSlot;
  // Copied out before the record changes below, so the reward shown is also the one granted.
  const RewardData reward =
      isUltimate ? eventData->ultimateRewards[record.ultimateRewardIndex] : eventData->normalRewards[slot];
  elements[cell]->SetReward(reward, isUltimate);
  ItemUtils::Receive(reward, false, false, kSourceOpen);
  if (isUltimate) record.ClaimUltimateReward();
  record.OpenBlock(cell, slot);
  ItemUtils::Consume(kItem, eventData->itemOpen, kSourceOpen);
  // The refresh and the ultimate sound wait a second, to let the opening animation play first.
  Delay(kRevealDelay, [this, isUltimate] {
    LoadResources();
    if (isUltimate) AudioManager::PlaySfx(sfxOpenUltimate);
  });
  // The ultimate opening runs longer, so its shield lasts 1.667 seconds instead of 1.
  UIManager::ActiveShield(true, isUltimate ? kOpenUltimateSeconds : kOpenNormalSeconds);
  AudioManager::PlaySfx(sfxOpenNormal);
  elements[cell]->Open(isUltimate);
}

void LEventTreasureHunt::ClickBtReset() {
  // Only checks the price; the items are taken in ResetBoard, after the player confirms.
  if (ItemsHave() < itemResetBoard) return UIManager::ShowToastMessageError(MessageErrorType::INSUFFICIENT_RESOURCES);
  UIManager::ShowNotice({.content = "The board will be reset and you will get random Ultimate Reward.",
                         .popupType = PopupNoticeType::YesNo,
                         .yesCallback = {this, &LEventTreasureHunt::ResetBoard}});
}

void LEventTreasureHunt::ResetBoard() {
  cellUltimateReward->SetActive(false);
  btReset->SetActive(false);
  Record().ResetBoard();
  for (ElementTreasureHunt* cell : elements) cell->Reset();
  Start(Shuffle());
  // Must come before LoadResources, which works out itemResetBoard anew from the record that was
  // just reset. Charging afterwards could take the next reset's price, for instance when this one
  // was free.
  if (itemResetBoard > 0) ItemUtils::Consume(kItem, itemResetBoard, "event_treasure_hunt_reset_board");
  LoadResources();
}

void LEventTreasureHunt::ShowRewardList() { popupRewardList->Open(*eventData); }

}  // namespace qm
