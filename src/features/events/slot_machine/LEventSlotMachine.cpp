/*
 * Runs the slot machine screen, from the ticket to the stars. A spin spends one ticket, draws the
 * result and credits its stars at once, then starts the reels, which merely play out that result.
 * Each reel reports back through OnColumnSpinDone, and the last one ends the spin, refreshes the
 * labels and plays the win sound. isSpinning guards the whole span: it blocks a second spin and
 * the back action.
 */
#include "features/events/slot_machine/LEventSlotMachine.h"

#include "data/GameData.h"
#include "data/MasterInfo.h"
#include "data/events/UserEventData.h"
#include "data/items/ItemUtils.h"
#include "engine/animation/Animator.h"
#include "engine/core/Lists.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/events/core/PopupEventShopItem.h"
#include "features/events/slot_machine/SlotMachineColumn.h"
#include "features/events/slot_machine/SlotMachinePopups.h"
#include "foundation/AudioManager.h"
#include "foundation/DebugCustom.h"
#include "foundation/EventDispatcher.h"
#include "platform/Preferences.h"
#include "platform/Service.h"

namespace qm {
namespace {

constexpr GameEvent kEvent = GameEvent::LUCKY_MACHINE;
constexpr ItemType kTicket = ItemType::EVENT_LUCKY_MACHINE_ITEM;
constexpr float kFastSpeed = 5;
constexpr float kSpinSoundDelay = 0.35f;
constexpr float kMinColumnDelay = 0.2f;
constexpr float kMaxColumnDelay = 1;

int64_t TicketsHave() { return ItemUtils::GetQuantityHave(kTicket); }

}  // namespace

REGISTER(LEventSlotMachine)

UserEventSlotMachine& LEventSlotMachine::Record() { return SavePart<UserEventData>().slotMachine; }

bool LEventSlotMachine::IsAnyStarRewardReady() {
  for (int index = 0; index < Count(EventSlotMachineData::Get().starRewards); ++index) {
    if (Record().IsStarRewardReady(index)) return true;
  }
  return false;
}

void LEventSlotMachine::OnCreate() {
  btSpin->OnClick(this, &LEventSlotMachine::ClickBtSpin);
  btBuyTicket->OnClick(this, [this] { popupShopItem->Show(); });
  btStarRewards->OnClick(this, [this] { popupRewardStars->Show(); });
  btHelp->OnClick(this, [this] { popupRewardSpin->Show(); });
  toggleFastSpin->OnChanged(this, [this](bool isOn) { OnToggleFastSpin(isOn); });
  popupRewardStars->SetController(*this);
  eventData = &EventSlotMachineData::Get();
  for (SlotMachineColumn* column : colums) {
    // The machine must be set first, because FirstRandomItem takes its pictures from it.
    column->SetMachine(*this);
    column->FirstRandomItem();
  }
}

void LEventSlotMachine::OnShow() {
  // Comes before the labels and notices are filled, as they read the same record.
  Record().CheckNewRun();
  ListenWhileShown(EventID::EventItemChanged, this, &LEventSlotMachine::OnItemChanged);
  InitMachine();
  ReloadResources();
  ReloadStars();
  ActiveRewardStars(false);
  isFastSpin = Service<Preferences>().GetInt(KEY_FAST_SPIN) == 1;
  // Sets the toggle without firing OnToggleFastSpin, which would write the preference back.
  toggleFastSpin->SetOnWithoutNotify(isFastSpin);
  speed = isFastSpin ? kFastSpeed : 1;
}

void LEventSlotMachine::Back() {
  if (isSpinning) return;
  // An open popup takes the back action for itself; the screen closes only when none of the three
  // is open.
  if (popupShopItem->IsActive()) return popupShopItem->Hide();
  if (popupRewardSpin->IsActive()) return popupRewardSpin->Hide();
  if (popupRewardStars->IsActive()) return popupRewardStars->Hide();
  Close();
}

/// The machine rests on three blood stones. A spin cut short by leaving the screen has paid already.
void LEventSlotMachine::InitMachine() {
  isSpinning = false;
  // One column of icons is used for every reel, so the same icons line up across the machine.
  const SlotMachineIcons::Line rest = Icons().GetColumn(indexBloodStone_1000);
  for (SlotMachineColumn* column : colums) column->ShowAtRest({rest.begin(), rest.end()});
  objHandTutorial->SetActive(TicketsHave() >= 1);
}

void LEventSlotMachine::ReloadResources() {
  txTicketHave->SetText(std::to_string(TicketsHave()));
  notifyStarReward->SetActive(IsAnyStarRewardReady());
  objNotifyAd->SetActive(PopupEventShopItem::HasAdsLeft(kEvent));
}

void LEventSlotMachine::OnItemChanged() { ReloadResources(); }

void LEventSlotMachine::ReloadStars() { txStars->SetText(std::to_string(Record().stars)); }

void LEventSlotMachine::ActiveRewardStars(bool isOn) {
  if (isOn) txLastSars->SetText(std::to_string(lastStarIncrease));
  // A gain of zero stays hidden even when the display is asked for.
  objLastStars->SetActive(isOn && lastStarIncrease > 0);
}

void LEventSlotMachine::OnToggleFastSpin(bool isOn) {
  isFastSpin = isOn;
  // Reels read the speed when they start, so a change during a spin affects only those still
  // waiting.
  speed = isOn ? kFastSpeed : 1;
  Service<Preferences>().SetInt(KEY_FAST_SPIN, isOn ? 1 : 0);
}

Picture LEventSlotMachine::GetRandomIcon() const { return Random::Pick(sprIcons); }

SlotMachineIcons LEventSlotMachine::Icons() const {
  // The icon positions come from the screen's fields, so they must match the order of sprIcons.
  return {Count(sprIcons), indexBloodStone_1000, indexAmulet_150, indexSunClock_70, indexScroll_40};
}

void LEventSlotMachine::ClickBtSpin() {
  objHandTutorial->SetActive(false);
  if (isSpinning) return;
  if (TicketsHave() < 1) return popupShopItem->OfferWhenShort(*this);
  // Checked before the ticket is consumed, so a refusal here costs nothing.
  if (!MasterInfo::CheckTime()) return;
  ItemUtils::Consume(kTicket, 1, "event_lucky_machine_play");
  isSpinning = true;
  animationButtonSpin->Play("press");
  // The counter and the result must be ready before the reels start: RunColumn reads the result,
  // and each stop adds to the counter.
  countColumnDone = 0;
  CalculateResult();
  for (int column = 0; column < Count(colums); ++column) Start(RunColumn(column));
  Delay(kSpinSoundDelay, [this] {
    // Fast spin is tested when the delay ends, so switching it on in the meantime still silences
    // the sound.
    if (!isFastSpin) AudioManager::PlaySfx(sfxSpin);
  });
  ActiveRewardStars(false);
}

void LEventSlotMachine::CalculateResult() {
  lastResult = EventSlotMachineData::GetResultByRate();
  DebugCustom::Log("result={0}", lastResult);
  if (const SlotMachineSpinReward* reward = eventData->GetSpinRewardData(lastResult)) {
    // Stars are saved here, before any reel moves; the label waits for the last stop and does not
    // give the result away.
    Record().ReceiveStars(reward->stars);
    lastStarIncrease = reward->stars;
  }
  const SlotMachineIcons icons = Icons();
  const SlotMachineIcons::Line line = icons.DrawLine(lastResult);
  for (int column = 0; column < kColumnCount; ++column) {
    // The line holds one icon per reel, and GetColumn expands it to the cells that reel shows
    // around it.
    const SlotMachineIcons::Line shown = icons.GetColumn(line[column]);
    result[column] = {shown.begin(), shown.end()};
  }
}

Routine LEventSlotMachine::RunColumn(int column) {
  // The first reel starts without a wait, the others after a random 0.2 to 1 second each; in fast
  // spin none waits.
  const float wait = isFastSpin || column == 0 ? 0 : Random::Range(kMinColumnDelay, kMaxColumnDelay);
  co_await Seconds(wait);
  colums[column]->StartRun(result[column]);
}

void LEventSlotMachine::OnColumnSpinDone() {
  // Drops a stop that arrives after InitMachine has reset the screen, so it cannot count towards a
  // spin.
  if (!isSpinning) return;
  if (!isFastSpin) AudioManager::PlaySfx(sfxStop);
  // With three reels the first two stops return here, and the third finishes the spin.
  if (++countColumnDone < Count(colums)) return;
  isSpinning = false;
  ReloadResources();
  ReloadStars();
  ActiveRewardStars(true);
  PlayWinSound();
}

void LEventSlotMachine::PlayWinSound() {
  using enum SlotMachineResult;
  switch (lastResult) {
    case SUN_CLOCK_X3:
    case AMULET_X3:
    case BLOOD_STONE_X3: return AudioManager::PlaySfx(sfxBigWin);
    case HORN_X3:
    case SCROLL_X3: return AudioManager::PlaySfx(sfxNormalWin);
    // Results not listed above end without a win sound.
    default: return;
  }
}

}  // namespace qm
