/*
 * Runs the legion war screen: one attack spends a horn, damages both legions and settles any that
 * fell. The state of the war lives in the save's record, and the Reload methods redraw the screen
 * from it after each change. An attack draws the blow first and shows the outcome of a fall half a
 * second later, while isCalculatingDamage holds back further attacks and leaving for two seconds.
 * Picks, horns and the time check must all pass before an attack starts.
 */
#include "features/events/legion_war/LEventLegionWar.h"

#include "common/cells/CellReward.h"
#include "common/popups/PopupGuide.h"
#include "data/GameData.h"
#include "data/MasterInfo.h"
#include "data/events/UserEventData.h"
#include "data/events/legion_war/EventLegionWarData.h"
#include "data/items/ItemUtils.h"
#include "engine/core/Lists.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ArtAhead.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "features/events/core/PopupEventShopItem.h"
#include "features/events/legion_war/LegionWarElements.h"
#include "foundation/AudioManager.h"
#include "foundation/EventDispatcher.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/UIKey.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

constexpr GameEvent kEvent = GameEvent::LEGION_WAR;
constexpr ItemType kHorn = ItemType::EVENT_LEGION_WAR_ITEM;
constexpr float kDamageShownSeconds = 2;
constexpr float kDamageFadeSeconds = 3;
constexpr float kRoundRewardDelay = 0.5f;

int64_t HornsHave() { return ItemUtils::GetQuantityHave(kHorn); }

// Exists for its initializer, which ties DressAhead to this screen's UI path at program start,
// before the screen is ever opened.
const bool kIsLegionWarDressedAhead =
    ArtAhead::DressWith("UI/" + std::string(UIKey::EVENT_LEGION_WAR), &LEventLegionWar::DressAhead);

}  // namespace

REGISTER(LegionWarSide)
REGISTER(LEventLegionWar)

void LegionWarSide::ShowLevel(int level) { txLevel->SetText(Localize("Lv.{0}", level)); }

void LegionWarSide::ShowHealth(int maxHp, int hp) {
  for (int bar = 0; bar < Count(hpBars); ++bar) {
    // The parent shows that the health point exists, the bar that it is still there. With a
    // maximum of 3 and 2 left, three parents are on but only the first two bars.
    hpBars[bar]->GetNode().Parent()->SetActive(bar < maxHp);
    hpBars[bar]->SetActive(bar < hp);
  }
}

void LegionWarSide::ShowPick(int pick) {
  const std::optional<RewardData> reward = EventLegionWarData::Get().GetRewardByIndex(pick);
  // An index that gives no reward hides the cell and leaves the guide hand as it was; a real pick
  // also puts the hand away.
  cellReward->SetActive(reward.has_value());
  if (!reward) return;
  cellReward->Load(*reward);
  ShowGuide(false);
}

void LegionWarSide::ShowDamage(int damage) {
  // A roll of 0 is shown as a block, and a roll of 2 as "-2".
  txDamage->SetText(damage == 0 ? Localize("Block") : Format("-{0}", damage));
  // The fade lasts 3 seconds but the next attack is possible after 2, so an old fade can still be
  // running. Left alive, it would go on dimming the new number and then hide it.
  Tween::Kill(*txDamage);
  txDamage->alpha = 1;
  txDamage->SetActive(true);
  Tween::Fade(*txDamage, 0, kDamageFadeSeconds).OnComplete(this, [this] { txDamage->SetActive(false); });
}

UserEventLegionWar& LEventLegionWar::Record() { return SavePart<UserEventData>().legionWar; }

void LEventLegionWar::OnCreate() {
  eventData = &EventLegionWarData::Get();
  btAttack->OnClick(this, &LEventLegionWar::ClickBtAttack);
  btGuide->OnClick(this, [this] { popupGuide->Show(); });
  btHorns->OnClick(this, [this] { popupShopItem->Show(); });
  angel->btSelectReward->OnClick(this, [this] { OpenPicks(true); });
  devil->btSelectReward->OnClick(this, [this] { OpenPicks(false); });
  InitializeMilestones();
  popupSelectReward->SetController(*this);
}

/// The copy shows the run as the save holds it; a new run, which the opening starts, shows only in the first frame.
void LEventLegionWar::DressAhead(Node& copy) {
  LEventLegionWar* screen = copy.Get<LEventLegionWar>();
  if (!screen) return;
  screen->InitializeMilestones();
  screen->ReloadAll();
}

void LEventLegionWar::OnShow() {
  // Must come before ReloadAll, or the screen would be drawn from the record of the previous run.
  Record().CheckNewRun();
  isCalculatingDamage = false;
  ListenWhileShown(EventID::EventItemChanged, this, [this] { ReloadHorns(); });
  ReloadAll();
}

void LEventLegionWar::InitializeMilestones() {
  // A reward's place in the list is its milestone index, so the order of the list matters.
  for (int milestone = 0; milestone < Count(milestoneRewards); ++milestone)
    milestoneRewards[milestone]->Initialize(milestone);
}

void LEventLegionWar::ReloadAll() {
  ReloadRoundAndLevels();
  ReloadHorns();
  ReloadHealth();
  ReloadPicks();
  ReloadMilestones();
}

void LEventLegionWar::Back() {
  // Ignored while a blow is being shown. Otherwise Back closes one open panel at a time, and the
  // screen itself only when none is open.
  if (isCalculatingDamage) return;
  if (popupShopItem->IsActive()) return popupShopItem->Hide();
  if (popupSelectReward->IsActive()) return popupSelectReward->Hide();
  if (popupGuide->IsActive()) return popupGuide->Hide();
  Close();
}

void LEventLegionWar::ReloadRoundAndLevels() {
  const UserEventLegionWar& record = Record();
  txRound->SetText(Localize("Round {0}", record.roundIndex + 1));
  angel->ShowLevel(record.angelLevel);
  devil->ShowLevel(record.devilLevel);
}

void LEventLegionWar::ReloadHorns() {
  txCurHorns->SetText(std::to_string(HornsHave()));
  // Refreshed together with the horns because a watched ad changes both: the shop counts the ad
  // before it posts EventItemChanged, so the mark is right when this runs.
  objNotifyAd->SetActive(PopupEventShopItem::HasAdsLeft(kEvent));
}

void LEventLegionWar::ReloadHealth() {
  const UserEventLegionWar& record = Record();
  angel->ShowHealth(EventLegionWarData::GetLegionMaxHp(record.angelLevel), record.angelCurHp);
  devil->ShowHealth(EventLegionWarData::GetLegionMaxHp(record.devilLevel), record.devilCurHp);
}

void LEventLegionWar::ReloadPicks() {
  angel->ShowPick(Record().angelRewardIndex);
  devil->ShowPick(Record().devilRewardIndex);
}

void LEventLegionWar::ReloadMilestones() {
  txCurAttacks->SetText(Localize("You attacked {0} times", Record().totalAttacks));
  for (ElementLegionAccumulateReward* milestone : milestoneRewards) milestone->Refresh();
}

void LEventLegionWar::ClickBtAttack() {
  if (isCalculatingDamage) return;
  const UserEventLegionWar& record = Record();
  const bool angelHasPick = record.angelRewardIndex != UserEventLegionWar::kNoPick;
  const bool devilHasPick = record.devilRewardIndex != UserEventLegionWar::kNoPick;
  // Both legions are hit by each attack and either may fall, so both need a pick. The hand points
  // only at the side that lacks one.
  if (!angelHasPick || !devilHasPick) {
    UIManager::ShowToastMessage("Please select Legion's reward");
    angel->ShowGuide(!angelHasPick);
    devil->ShowGuide(!devilHasPick);
    return;
  }
  // Attack spends a horn without looking at the stock, so having at least one is settled here.
  if (HornsHave() < 1) return popupShopItem->OfferWhenShort(*this);
  if (!MasterInfo::CheckTime()) return;
  // Once a battle is under way the question has been answered, and further attacks go straight
  // through.
  if (record.isBattling) return Attack();
  UIManager::ShowNotice({.content = "Begin the battle?\nYou cannot change the rewards until a legion is defeat.",
                         .popupType = PopupNoticeType::YesNo,
                         .yesCallback = {this, &LEventLegionWar::Attack}});
}

void LEventLegionWar::Attack() {
  AudioManager::PlaySfx(sfxAttack);
  UserEventLegionWar& record = Record();
  record.BattleLegionWar();
  ItemUtils::Consume(kHorn, 1, "event_legion_play");
  for (const bool isAngel : {true, false}) {
    // Each legion gets its own roll, so one horn can take different amounts from the two.
    const int damage = EventLegionWarData::RollDamage();
    SideOf(isAngel).ShowDamage(damage);
    record.LegionTakeDamage(isAngel, damage);
  }
  ReloadHorns();
  // Drawn before the fallen are settled, so that an emptied health row is seen; the delayed part
  // of CheckLegionHealth draws the new state.
  ReloadHealth();
  ReloadMilestones();
  CheckLegionHealth();
  // Clears the level-up marks of an earlier attack. Those of this one are not lost, as they are
  // set half a second later.
  angel->ShowLevelUp(false);
  devil->ShowLevelUp(false);
  isCalculatingDamage = true;
  // Longer than the 0.5 second reward delay, so the settled legions are redrawn before another
  // attack can begin.
  Delay(kDamageShownSeconds, [this] { isCalculatingDamage = false; });
}

/// The rewards of the fallen are booked with their wins at once, so that leaving the screen loses nothing; only their
/// popup waits for the blow to be seen.
void LEventLegionWar::CheckLegionHealth() {
  UserEventLegionWar& record = Record();
  // Noted before settling changes the record, since the delayed part still has to know which side
  // fell.
  const bool angelFell = record.angelCurHp <= 0;
  const bool devilFell = record.devilCurHp <= 0;
  if (!angelFell && !devilFell) return;
  UIManager::ActiveShield(true, kRoundRewardDelay);
  const std::vector<RewardData> won = record.SettleFallenLegions();
  const std::vector<RewardData> booked =
      ItemUtils::Receive(won, false, false, "event_legion_end_round", std::to_string(record.roundIndex + 1));
  // Runs after this function has ended, so the rewards and both flags are captured by value. The
  // reloads wait here too, to keep the beaten legion in view until then.
  Delay(kRoundRewardDelay, [this, booked, angelFell, devilFell] {
    if (!booked.empty()) UIManager::ShowRewards(booked);
    ReloadRoundAndLevels();
    ReloadHealth();
    ReloadPicks();
    angel->ShowLevelUp(angelFell);
    devil->ShowLevelUp(devilFell);
  });
}

void LEventLegionWar::OpenPicks(bool isAngel) { popupSelectReward->Open(isAngel); }

}  // namespace qm
