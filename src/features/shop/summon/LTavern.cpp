/*
 * Runs the tavern screen: the banner tabs, the faction tab's countdown and the counter that turns
 * summons into a reward. The faction tab depends on the fetched time, so without it CheckTime
 * hides the toggle and TabOpenedOn falls back to the normal tab. OnShow and DressAhead both choose
 * the tab through TabOpenedOn, which keeps the copy in step with the real screen. While shown, it
 * updates on the SummonDone and NewDay events.
 */
#include "features/shop/summon/LTavern.h"

#include "common/cells/CellReward.h"
#include "common/tutorial_guide/TutorialController.h"
#include "data/GameData.h"
#include "data/MasterInfo.h"
#include "data/heroes/HeroRoster.h"
#include "data/items/ItemData.h"
#include "data/items/ItemUtils.h"
#include "data/shop/SummonUtils.h"
#include "data/units/FactionData.h"
#include "data/units/StaticUnitData.h"
#include "engine/ui/ArtAhead.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "features/shop/summon/BannerSummon.h"
#include "foundation/EventDispatcher.h"
#include "foundation/localize/Localize.h"
#include "foundation/time/TimeManager.h"
#include "foundation/ui/UIKey.h"

namespace qm {

namespace {

using SummonUtils::SUMMON_ACCUMULATE_GUARANTEE;

// These index the toggles, and the same numbers index views, so both lists must keep this order.
constexpr int kNormalTab = 0;
constexpr int kFactionTab = 1;

}  // namespace

REGISTER(LTavern)

namespace {

const bool kIsTavernDressedAhead = ArtAhead::DressWith("UI/" + std::string(UIKey::TAVERN), &LTavern::DressAhead);

}  // namespace

// The mark stands for ad summons still left today.
bool LTavern::IsNotify() { return BannerSummonAd::Remaining() > 0; }

void LTavern::Back() {
  BaseUI::Back();
  TutorialController::Next();
}

void LTavern::OnCreate() {
  tabs->onSelected.Connect(this, [this](int index) { ShowCurView(index); });
  btClaimAccumulate->OnClick(this, &LTavern::ClickBtClaimAccumulateRewards);
  LoadAccumulationReward();
}

void LTavern::LoadAccumulationReward() {
  txDescriptionAccumulate->SetText(Localize("Accumulate {0} summons to claim rewards.", SUMMON_ACCUMULATE_GUARANTEE));
  const ItemData& stone = *StaticTable<StaticItemData>().GetData(ItemType::HERO_SOULSTONE_ELITE);
  // The quantity shown is the number of stones that one use consumes.
  rewardAccumulate->Load(RewardData(stone.type, stone.useConsume));
}

void LTavern::OnShow() {
  ListenWhileShown(EventID::SummonDone, this, &LTavern::OnSummonDone);
  ListenWhileShown(EventID::NewDay, this, &LTavern::CheckTime);
  // Comes before the tab is selected, so that the faction toggle is already shown or hidden by
  // then.
  CheckTime();
  CheckAccumulate();
  tabs->Select(TabOpenedOn(TutorialController::isActivating()));
}

void LTavern::DressAhead(Node& copy) {
  LTavern* screen = copy.Get<LTavern>();
  if (!screen) return;
  // Without a tutorial's controller none runs, and the copy makes none.
  screen->ShowOnly(TabOpenedOn(TutorialController::IsActivatingIfMade()));
  // Today's faction is looked up only once the time has been fetched; until then the copy keeps
  // its picture.
  if (MasterInfo::isFetchedTime()) screen->bannerFaction->SetPicture(TodaysFactionBanner());
  screen->LoadAccumulationReward();
  screen->CheckAccumulate();
}

/// Tutorials point at the normal banner.
int LTavern::TabOpenedOn(bool isInTutorial) {
  // With curIndex at 1, the result is 0 if the time is missing or a tutorial is active, and 1
  // otherwise.
  const bool isTabMissing = curIndex == kFactionTab && !MasterInfo::isFetchedTime();
  return isTabMissing || isInTutorial ? kNormalTab : curIndex.Get();
}

Picture LTavern::TodaysFactionBanner() {
  return StaticTable<StaticUnitData>().factions.GetData(SummonUtils::GetTodayFaction())->summonBanner;
}

void LTavern::ShowOnly(int shown) {
  for (int view = 0; view < Count(views); ++view) views[view]->SetActive(view == shown);
}

void LTavern::ShowCurView(int index) {
  // Remembered here, so TabOpenedOn can return to this tab at the next opening.
  curIndex = index;
  ShowOnly(index);
}

void LTavern::CheckTime() {
  objNotifyTab->SetActive(IsNotify());
  tabs->Toggles()[kFactionTab]->SetActive(MasterInfo::isFetchedTime());
  if (!MasterInfo::isFetchedTime()) return;
  bannerFaction->SetPicture(TodaysFactionBanner());
  // CheckTime runs on each opening and each new day; restarting through the same handle keeps a
  // single countdown going.
  Restart(countdown, CountDown());
}

Routine LTavern::CountDown() {
  // Localized once, with {0} left in place for the time that the loop fills in each second.
  const std::string formatTimeLeft = Localize("Refresh in") + ": <color=#64FF00>{0}</color>";
  while (true) {
    txTimeFaction->SetText(Format(formatTimeLeft, TimeManager::FormattedTimeLeftNewDay()));
    co_await Seconds(1);
  }
}

void LTavern::CheckAccumulate() {
  const int summons = HeroRoster::GetSummonAccumulation();
  // Whole division, so a started batch earns nothing yet. Were the guarantee 50, 120 summons would
  // earn 2 and the label would read 120/50.
  const int earned = summons / SUMMON_ACCUMULATE_GUARANTEE;
  txAccumulate->SetText(Format("{0}/{1}", summons, SUMMON_ACCUMULATE_GUARANTEE));
  imgAccumulate->SetFill(summons, SUMMON_ACCUMULATE_GUARANTEE);
  txTotalClaimAccumulate->SetText(std::to_string(earned));
  groupTotalClaim->SetActive(earned > 0);
  btClaimAccumulate->interactable = earned > 0;
}

void LTavern::ClickBtClaimAccumulateRewards() {
  const RewardData reward = SummonUtils::GetAccumulationReward();
  // Nothing earned means nothing to receive, and the counter must keep its summons.
  if (reward.quantity == 0) return;
  ItemUtils::Receive(reward, true, true, "summon_accumulate");
  // Follows the reward, which is worked out and received first; CheckAccumulate then shows the
  // counter as the reset leaves it.
  HeroRoster::ResetSummonAccumulation();
  CheckAccumulate();
}

void LTavern::OnSummonDone() {
  CheckAccumulate();
  // An ad summon may have been the last of the day, so the mark is decided again.
  objNotifyTab->SetActive(IsNotify());
  GameData::SaveDataToServer(true);
}

}  // namespace qm
