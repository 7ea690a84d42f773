/*
 * Presents a won battle: Open stores the rewards, fills the panels that fit the game mode, lists
 * the rewards and then calls the onVictory hook. Half a second after OnShow, a standard campaign
 * win may also bring up a rating request or offers. The buttons lead to the lobby, the next stage
 * or a repeat of the battle. The price of a repeat travels through DynamicValue::staminaConsume,
 * which LoadRetry writes and the click handlers check.
 */
#include "battle/play/results/LWin.h"

#include "battle/enemies/world_boss/WorldBoss.h"
#include "battle/play/BaseMode.h"
#include "battle/play/GameController.h"
#include "common/LobbyNavigation.h"
#include "common/cells/CellReward.h"
#include "common/tutorial_guide/TutorialController.h"
#include "data/GameData.h"
#include "data/campaign/CampaignUtils.h"
#include "data/challenges/BaseModeData.h"
#include "data/challenges/UserChallengeData.h"
#include "data/items/ItemUtils.h"
#include "data/profile/PlayerProfile.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/DynamicValue.h"
#include "foundation/Extensions.h"
#include "foundation/FirebaseAnalyticsHelper.h"
#include "foundation/StaticValue.h"
#include "foundation/enums/GameMode.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

constexpr int kRaidStamina = 40;
constexpr int kFirstStageToAskForRating = 220;
constexpr int kFirstStageWithOffers = 301;

bool IsStandardCampaign() {
  return DynamicValue::gameMode == GameMode::Campaign && DynamicValue::campaignMode == CampaignMode::Standard;
}

// The price is whatever staminaConsume holds at the moment of the call, so it must be set before
// this is asked.
bool HasEnoughStamina() { return ItemUtils::GetQuantityHave(ItemType::STAMINA) >= DynamicValue::staminaConsume; }

// Only the tail goes through Format, so braces in the caption are never taken for placeholders.
std::string Captioned(const std::string& caption, const std::string& value) {
  return caption + Format(": <color=yellow>{0}</color>", value);
}

void LogButtonClick(std::string_view name) {
  FirebaseAnalyticsHelper::LogEvent(
      "button_click", {{"category", "stage_end"}, {"name", name}, {"id", DynamicValue::lastPlayedCampaignStage.Get()}});
}

}  // namespace

REGISTER(LWin)

void LWin::OnCreate() {
  btHome->OnClick(this, &LWin::ClickBtHome);
  btNext->OnClick(this, &LWin::ClickBtNext);
  btRetry->OnClick(this, &LWin::ClickBtRetry);
}

void LWin::OnShow() {
  AudioManager::StopMusic();
  AudioManager::PlaySfx(sfxWin);
  Delay(0.5f, [this] { ShowRecommendPopups(); });
}

// The order matters in two places. The rewards move into the member first, because the cell
// callback reads them by index whenever the list fills a cell. onVictory runs last, once this
// popup has its sorting order, so that what it opens can lie above.
void LWin::Open(std::vector<RewardData> granted) {
  rewards = std::move(granted);
  if (DynamicValue::gameMode == GameMode::Campaign) LoadCampaign();
  if (DynamicValue::gameMode == GameMode::WorldBoss) LoadWorldBoss();
  if (CurrentMode().isRaidMode()) LoadRetry();
  scrollRect->SetActive(!rewards.empty());
  scrollRect->Show<CellReward>(this, rewards.size(),
                               [this](CellReward& cell, int index) { cell.Load(rewards[index], false); });
  SetSortingOrder(RESULT_SORTING_ORDER);
  if (DynamicValue::gameMode != GameMode::Tutorial && onVictory) onVictory();
}

void LWin::LoadWorldBoss() {
  const WorldBoss* boss = nullptr;
  for (BaseUnit* unit : CurrentMode().teamB()) {
    // The cast gives null for other units, so the search keeps the first world boss in team B.
    // Without one, the panel is left as it was.
    if (!boss) boss = dynamic_cast<const WorldBoss*>(unit);
  }
  if (!boss) return;
  uiWorldBoss->Show();
  txScoreWorldBoss->SetText(Extensions::ToStringN(boss->score()));
  const int rage = static_cast<int>(boss->rageStacks());
  txRageWorldBoss->SetText(std::to_string(rage));
  // The parent is switched, not the text alone, so whatever surrounds the number goes with it when
  // there is no rage.
  txRageWorldBoss->GetNode().Parent()->SetActive(rage > 0);
}

void LWin::LoadCampaign() {
  const int stageId = DynamicValue::lastPlayedCampaignStage;
  // A timer that has run past the limit counts as 0 seconds left, not as a negative time.
  const int secondsLeft = std::max(CampaignUtils::CAMPAIGN_BATTLE_TIME - CurrentMode().battleTimer, 0);
  uiCampaign->Show();
  txCampaignStage->SetText(Captioned(Localize("Campaign"), CampaignUtils::GetStageNameId(stageId)));
  txCampaignTime->SetText(Captioned(Localize("Time"), Extensions::ToStringTimer(secondsLeft)));
  // The index is compared with the numeric value of the mode, so the icons must be listed in the
  // order of CampaignMode.
  for (int mode = 0; mode < Count(campaignModeIcons); ++mode)
    campaignModeIcons[mode]->SetActive(mode == ToInt(DynamicValue::campaignMode.Get()));
  objNoRewardRanking->SetActive(!IsStandardCampaign());
  if (IsStandardCampaign()) LoadWayOn(stageId);
}

// Where the lobby has something new to show, the way on leads through it.
void LWin::LoadWayOn(int stageId) {
  using namespace CampaignUtils;
  // The stage just before the unlock is the one that counts: if a mode opened at stage 205,
  // winning 204 would lead home.
  const bool unlocksWorldBoss = stageId + 1 == GetStageUnlockMode(GameMode::WorldBoss) &&
                                !TutorialController::IsCompleted(TutorialType::UnlockChallenges);
  // The maze condition asks for no tutorial state, so winning that stage again leads home again.
  const bool leadsHome =
      stageId <= TUTORIAL_STAGE_SECOND_HERO || unlocksWorldBoss || stageId + 1 == GetStageUnlockMode(GameMode::Maze);
  handHome->SetActive(leadsHome);
  // The last stage of a map hides this button too, even when nothing points the player home.
  btNext->SetActive(!leadsHome && !IsLastStageInMap(stageId));
  handNext->SetActive(stageId == TUTORIAL_STAGE_UPGRADE_HEROES);
  // Home is locked on this stage, so Next has to be visible: the stage must lie above
  // TUTORIAL_STAGE_SECOND_HERO and must not end a map.
  btHome->interactable = stageId != TUTORIAL_STAGE_UPGRADE_HEROES;
  btStatistics->SetActive(stageId >= STAGE_UNLOCK_TOWN);
}

// Decides between a free repeat, a paid one and none. With a daily limit of 2, one battle played
// leaves the repeat free at 0 stamina, while two played make it cost 40. In Gems mode the paid
// case does not exist, so the button disappears instead. A mode without data leaves the button
// alone.
void LWin::LoadRetry() {
  const GameMode mode = DynamicValue::gameMode;
  const BaseModeData* modeData = StaticTable<StaticGameModeData>().GetModeData(mode);
  if (!modeData) return;
  const bool isFree = SavePart<UserChallengeData>().GetDailyPlayed(mode) < modeData->GetDailyLimitPlayed();
  const bool isPaid = !isFree && mode != GameMode::Gems;
  // Must be written before the colour below is chosen, as HasEnoughStamina compares against it.
  // ClickBtRetry reads it again later.
  DynamicValue::staminaConsume = isPaid ? kRaidStamina : 0;
  btRetry->SetActive(isFree || isPaid);
  boxStamina->SetActive(isPaid);
  txStaminaRetry->SetText(std::to_string(DynamicValue::staminaConsume));
  txStaminaRetry->color = HasEnoughStamina() ? Color::White() : Color{1, 0, 0};
  txStaminaRetry->GetNode().Parent()->SetActive(isPaid);
}

void LWin::ShowRecommendPopups() {
  if (!IsStandardCampaign()) return;
  const int stageId = DynamicValue::lastPlayedCampaignStage;
  // The rating request wins over the offers, so the two never open together. It looks at the stage
  // just won, while the offers look at the player's current stage.
  if (stageId >= kFirstStageToAskForRating && PlayerProfile::IsAvailableShowRate() &&
      !CampaignUtils::IsLastStageInMap(stageId)) {
    UIManager::LoadUI(UIKey::RATE);
    PlayerProfile::ShowPopupRate();
  } else if (CampaignUtils::GetCurrentStageId() >= kFirstStageWithOffers) {
    UIManager::ShowRecommendPopups();
  }
}

// The three conditions are not exclusive, so a later match overwrites an earlier one. A mode that
// matches none keeps the navigation it came with.
void LWin::ClickBtHome() {
  if (IsStandardCampaign()) LogButtonClick("home");
  if (CurrentMode().isRaidMode()) LobbyEntry::navigation = LobbyNavigation::Raid;
  if (DynamicValue::gameMode == GameMode::WorldBoss) LobbyEntry::navigation = LobbyNavigation::WorldBoss;
  if (DynamicValue::gameMode == GameMode::Maze) LobbyEntry::navigation = LobbyNavigation::Maze;
  UIManager::FadeToLoadScene(StaticValue::SCENE_LOBBY, {this, &LWin::Close});
}

void LWin::ClickBtNext() {
  if (!HasEnoughStamina()) return UIManager::ShowToastMessageError(MessageErrorType::NOT_ENOUGH_STAMINA);
  AudioManager::PlaySfxClick();
  // Set before the logging, so the event for "next" carries the id of the stage about to start,
  // while "home" logs the stage just won.
  DynamicValue::lastPlayedCampaignStage = CampaignUtils::GetCurrentStageId();
  LogButtonClick("next");
  UIManager::FadeToLoadScene(StaticValue::SCENE_GAME, {this, &LWin::Close});
}

// A price of 0 replays without a question. Otherwise the stamina is checked before the notice
// opens, and Replay runs only on a yes. Nothing here deducts the stamina.
void LWin::ClickBtRetry() {
  if (DynamicValue::staminaConsume == 0) return Replay();
  if (!HasEnoughStamina()) return UIManager::ShowToastMessageError(MessageErrorType::NOT_ENOUGH_STAMINA);
  UIManager::ShowNotice({.content = Localize("Spend {0} stamina to battle again?", DynamicValue::staminaConsume.Get()),
                         .isLocalizeContent = false,
                         .popupType = PopupNoticeType::YesNo,
                         .yesCallback = {this, &LWin::Replay}});
}

void LWin::Replay() {
  UIManager::FadeToLoadScene(StaticValue::SCENE_GAME, {this, [this] {
                                                         AudioManager::PlaySfxClick();
                                                         Close();
                                                       }});
}

}  // namespace qm
