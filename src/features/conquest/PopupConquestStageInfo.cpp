/*
 * Fills the popup from one stage's saved record and starts that stage's battle. Open keeps only
 * the index, and later steps look the record up again through Stage(), since it can disappear
 * while the popup is open. A mission box passes its refresh back to the popup, which replaces the
 * mission, takes one clock and reloads the lines. The clock count is redrawn both there and on
 * AdjustItems. ClickBtBattle leaves the mode, the stage and the enemy in static values before it
 * opens the preparation screen.
 */
#include "features/conquest/PopupConquestStageInfo.h"

#include <exception>
#include <memory>

#include "features/conquest/LConquest.h"
#include "features/conquest/ModeConquest.h"

#include "battle/play/prepare/LPrepareBattle.h"
#include "common/cells/CellHero.h"
#include "common/cells/CellReward.h"
#include "data/GameData.h"
#include "data/Tables.h"
#include "data/items/ItemData.h"
#include "data/items/ItemUtils.h"
#include "data/maze_conquest/conquest/ModeConquestData.h"
#include "data/maze_conquest/conquest/UserModeConquestData.h"
#include "data/stats/TeamData.h"
#include "engine/core/Lists.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/AudioManager.h"
#include "foundation/DebugCustom.h"
#include "foundation/DynamicValue.h"
#include "foundation/EventDispatcher.h"
#include "foundation/Extensions.h"
#include "foundation/RewardedAdRequest.h"
#include "foundation/enums/GameMode.h"
#include "foundation/localize/Localize.h"
#include "foundation/ui/UIManager.h"

namespace qm {
namespace {

constexpr ItemType kClock = ItemType::TICKET_REFRESH_CONQUEST_MISSION;

UserModeConquestData& Conquest() { return SavePart<UserModeConquestData>(); }

std::int64_t ClocksHeld() { return ItemUtils::GetQuantityHave(kClock); }

}  // namespace

REGISTER(ConquestBoxMissionStageInfo)
REGISTER(CellRewardConquestMission)
REGISTER(PopupConquestStageInfo)

// A mission line.

void ConquestBoxMissionStageInfo::OnCreate() { btRefresh->OnClick(this, &ConquestBoxMissionStageInfo::ClickBtRefresh); }

// The box keeps the popup and its own position, because Refresh later names the mission by
// position and not by pointer.
void ConquestBoxMissionStageInfo::Load(PopupConquestStageInfo& popup, int missionIndex,
                                       const ConquestMissionState* mission) {
  popupInfo = &popup;
  index = missionIndex;
  // The mission is null when the stage has fewer missions than the popup has boxes. LoadMission
  // must return false for it, as the lines below dereference it.
  if (!LoadMission(mission)) return;
  ShowCompleted(mission->completed);
  // Neither a completed mission nor the victory mission can be exchanged.
  btRefresh->SetActive(!mission->completed && mission->id != ConquestMissionID::VICTORY);
}

void ConquestBoxMissionStageInfo::ClickBtRefresh() {
  AudioManager::PlaySfxClick();
  const ItemData* clock = StaticTable<StaticItemData>().GetData(kClock);
  // The question names the item, so without its table entry no notice opens and no refresh is
  // possible.
  if (!clock) return;
  UIManager::ShowNotice({.content = Localize("Use a {0} to refresh this mission?", clock->GetName()),
                         .isLocalizeContent = false,
                         .popupType = PopupNoticeType::YesNo,
                         .yesCallback = {this, [this] { Refresh(); }}});
}

void ConquestBoxMissionStageInfo::Refresh() {
  // Clocks are counted when the player agrees, not when the notice opens, so the check holds for
  // the moment of the refresh.
  if (ClocksHeld() <= 0) return UIManager::ShowToastMessageError(MessageErrorType::INSUFFICIENT_RESOURCES);
  if (popupInfo) popupInfo->RefreshMission(index);
}

// A star's reward.

void CellRewardConquestMission::Load(const RewardData& reward, int stars, bool claimed) {
  GetNode().Show();
  cellReward->Load(reward);
  objClaimed->SetActive(claimed);
  // The first nodes light up: for the reward of star 2, nodes 0 and 1 are on and node 2 is off.
  for (int star = 0; star < Count(objStars); ++star) objStars[star]->SetActive(star < stars);
  // Stars count from 1 and pictures from 0, so star 2 takes picture 1. A star without a picture
  // keeps the background it had.
  if (const Picture* background = ItemAt(spBgStars, stars - 1)) bgStars->SetPicture(*background);
}

// The popup.

void PopupConquestStageInfo::OnCreate() {
  btClose->OnClick(this, &PopupConquestStageInfo::Back);
  btBackground->OnClick(this, &PopupConquestStageInfo::Back);
  btBattle->OnClick(this, &PopupConquestStageInfo::ClickBtBattle);
  btWatchAd->OnClick(this, &PopupConquestStageInfo::ClickBtWatchAd);
}

void PopupConquestStageInfo::OnShow() {
  // Once the battle begins, the conquest screen behind the popup has to close along with it.
  ListenWhileShown(EventID::BeginBattle, this, [this] {
    Close();
    if (uiController) uiController->Close();
  });
  ListenWhileShown(EventID::AdjustItems, this, [this] { ReloadAdRenewal(); });
}

ConquestStageProgression* PopupConquestStageInfo::Stage() const { return Conquest().GetStageProgression(stageIndex); }

void PopupConquestStageInfo::Open(const ConquestStageProgression& stage, bool isBossStage) {
  // Both fields are set before the loading steps: LoadEnemies branches on isBoss, and
  // ReloadMissions finds the record by stageIndex.
  stageIndex = stage.index;
  isBoss = isBossStage;
  txStage->SetText(Localize("Stage") + Format(" {0}", stage.index + 1));
  groupBoss->SetActive(isBoss);
  groupHeroes->SetActive(!isBoss);
  LoadEnemies(stage);
  LoadRewards(stage);
  Show();
  ReloadMissions();
  ReloadAdRenewal();
}

void PopupConquestStageInfo::LoadEnemies(const ConquestStageProgression& stage) {
  if (isBoss) {
    for (Text* text : levelTexts) text->SetText(Format("Lv.{0}", stage.GetBossLevel()));
    return;
  }
  // The popup is reused between stages, so cells filled for an earlier and larger team must be
  // hidden first.
  for (CellHero* cell : cellEnemies) cell->GetNode().Hide();
  int cellIndex = 0;
  for (const auto& [slot, hero] : stage.heroes) {
    // Cells fill without gaps whatever the slots are: heroes in slots 0 and 3 take cells 0 and 1.
    // Heroes beyond the last cell are not shown.
    if (cellIndex >= Count(cellEnemies)) break;
    cellEnemies[cellIndex]->GetNode().Show();
    cellEnemies[cellIndex++]->Load(CellHeroData(hero), true);
  }
}

void PopupConquestStageInfo::LoadRewards(const ConquestStageProgression& stage) {
  for (CellRewardConquestMission* cell : cellRewards) cell->GetNode().Hide();
  int cellIndex = 0;
  for (int star = 1; star <= ModeConquestData::kMissionsPerStage; ++star) {
    // A star may pay several rewards and each takes its own cell, in star order, until the cells
    // run out. On a stage with 2 stars, the rewards of stars 1 and 2 are marked as claimed and
    // those of star 3 are not.
    for (const RewardData& reward : stage.GetRewards(star)) {
      if (cellIndex >= Count(cellRewards)) return;
      cellRewards[cellIndex++]->Load(reward, star, stage.GetStars() >= star);
    }
  }
}

void PopupConquestStageInfo::ReloadMissions() {
  // Hidden before the lookup, so a stage that is gone leaves no old mission lines on screen.
  for (ConquestBoxMissionStageInfo* box : missions) box->GetNode().Hide();
  const ConquestStageProgression* stage = Stage();
  if (!stage) return;
  for (int index = 0; index < Count(missions); ++index)
    missions[index]->Load(*this, index, ItemAt(stage->missions, index));
  txTokenRefresh->SetText(std::to_string(ClocksHeld()));
}

// Called by a mission box after the player agreed and a clock was found. The clock is taken after
// the exchange succeeds, so a refusal costs nothing. An exception is logged here and skips the
// reload, leaving the lines as they were.
void PopupConquestStageInfo::RefreshMission(int missionIndex) {
  try {
    ConquestStageProgression* stage = Stage();
    // The clock pays for a new mission only.
    if (stage && stage->RefreshMission(missionIndex)) ItemUtils::Consume(kClock, 1, "mode_conquest_refresh_mission");
    ReloadMissions();
  } catch (const std::exception& error) {
    DebugCustom::Log("[ConquestRefresh] {0}", error.what());
  }
}

void PopupConquestStageInfo::ReloadAdRenewal() {
  // Clamped so that a count above the daily limit shows 0 ads left and not a negative number.
  const int left = std::max(0, ModeConquestData::LIMIT_DAILY_AD_RENEWAL - Conquest().dailyAds);
  txAdLimit->SetText(Format("{0}/{1}", left, ModeConquestData::LIMIT_DAILY_AD_RENEWAL));
  Extensions::Active(*btWatchAd, left > 0, ColorButton::Green);
  txTokenRefresh->SetText(std::to_string(ClocksHeld()));
}

void PopupConquestStageInfo::ClickBtWatchAd() {
  // Tested before the ad is requested, so a player at the cap does not watch one for a clock that
  // would exceed it. The clock itself comes from OnAdWatched, once the ad is finished.
  if (ClocksHeld() >= ModeConquestData::MAX_CLOCK_RENEWAL) {
    UIManager::ShowToastMessage(
        Format(Localize("You cannot have more than {0} Clocks of Renewal"), ModeConquestData::MAX_CLOCK_RENEWAL),
        false);
    return;
  }
  PostEvent(EventID::WatchRewardedAd, RewardedAdRequest{.placement = "rewarded_conquest_renewal",
                                                        .onFinished = {this, &PopupConquestStageInfo::OnAdWatched}});
}

void PopupConquestStageInfo::OnAdWatched() {
  ItemUtils::Receive(RewardData(kClock, 1), true, true, "mode_conquest_ad_renewal");
  Conquest().WatchAdRenewal();
  // Redrawn at the end of the frame, when both the clock and the watched ad have been recorded.
  Delay(EndOfFrame(), [this] { ReloadAdRenewal(); });
}

void PopupConquestStageInfo::ClickBtBattle() {
  AudioManager::PlaySfxClick();
  const ConquestStageProgression* stage = Stage();
  // The record may have gone since the popup opened; there is then nothing to fight.
  if (!stage) return Close();
  DynamicValue::gameMode = GameMode::Conquest;
  ModeConquest::lastPlayedStageIndex = stage->index;
  // With the front at index 5, stage 3 counts as a replay and stage 5 does not.
  ModeConquest::isPlayingCompletedStage = stage->index < Conquest().stageIndex;
  if (isBoss) {
    LPrepareBattle::idBoss = EnemyID::BossElderwood;
    UIManager::OpenPrepareBattle(PrepareBattleMode::BOSS);
  } else {
    // An ordinary stage passes its stored heroes on as team B, while the boss is passed by id and
    // created later by the mode.
    DynamicValue::teamB = std::make_shared<TeamData>(stage->heroes);
    UIManager::OpenPrepareBattle(PrepareBattleMode::DUAL);
  }
}

}  // namespace qm
